#pragma once

#include <string>
#include <vector>

class CArCtrl;
class CReportRub;

// The alternatives the page's alternatives list offers for the selected
// heading, and what choosing one does.
namespace altchoice
{
struct SEntry
{
    int index = 0; // the structure control's entry: a template alternative, or the own one
    std::string title;
    bool operator==(const SEntry&) const = default;
};

struct SOffer
{
    std::vector<SEntry> entries;
    int selected = -1; // the entry that shows the heading's current alternative
};

// `k2Rules`: regime K2, or the closing's K2-alternatives setting; `regime`
// the closing's; `adoptionCertificate`: the heading is the adoption
// certificate of a digitally filed report, which offers no manual
// certificate. The own alternative (the heading's working copy) is offered
// after the template's when it or a kept alternative was changed, or when
// there are no template alternatives; it is titled by the kept changed
// alternative when only that one was changed.
SOffer OfferedAlternatives(const CArCtrl& ctrl, bool k2Rules, int regime, bool adoptionCertificate);

// The user chose entry `index`: a template alternative becomes the
// heading's own working copy (an earlier own one that was changed is kept
// aside), the own entry brings back a kept changed alternative when the
// working copy was not changed. The heading's table-empty flag follows the
// chosen alternative. False when nothing was chosen.
bool ChooseAlternative(CArCtrl& ctrl, int index);
} // namespace altchoice
