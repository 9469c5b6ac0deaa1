/*
 * Builds the filtered list of alternatives for the selected heading and carries out a choice from
 * it. Filtering leaves gaps in the entry indexes, so ChooseAlternative must be given an entry's
 * `index`, while `selected` is a position in the filtered list.
 */
#include "report/editor/alternative_choice.h"

#include "report/editor/ar_ctrl.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"

namespace altchoice
{
namespace
{
// `k2Rules` wins over `regime`: with both K2 rules and regime 3, only alternatives with marker 2
// pass. Outside these two cases only the K3-only ones are held back.
bool IsOffered(const CReportAlt& alt, bool k2Rules, int regime, bool adoptionCertificate)
{
    if (k2Rules)
    {
        if (alt.m_regimeMarker != 2)
            return false;
    }
    else if (regime == 3)
    {
        if (alt.m_regimeMarker != 3)
            return false;
    }
    else if (alt.m_k3Only)
        return false;
    if (adoptionCertificate)
    {
        static const std::string kManual = "Fastställelseintyg - manuellt alternativ";
        const std::string& name = alt.GetName();
        if (name.size() >= kManual.size() && TextEqualsNoCase(name.substr(0, kManual.size()), kManual))
            return false;
    }
    return true;
}
} // namespace

SOffer OfferedAlternatives(const CArCtrl& ctrl, bool k2Rules, int regime, bool adoptionCertificate)
{
    SOffer offer;
    CReportRub* heading = ctrl.GetSelectedHeading();
    if (!heading)
        return offer;
    const int templates = heading->GetAlternativeCount();
    for (int i = 0; i < templates; ++i)
    {
        const CReportAlt* alt = heading->GetAlternative(i);
        if (alt && IsOffered(*alt, k2Rules, regime, adoptionCertificate))
            offer.entries.push_back({i, alt->GetName()});
    }
    if (heading->HasActiveAlt() && (heading->IsActiveAltModified() || heading->HasSavedAlt() || templates == 0))
    {
        CReportAlt* own = heading->GetActiveAlt();
        CReportAlt* shown = !own->IsModified() && heading->HasSavedAlt() ? heading->GetSavedAlt() : own;
        // The filter looks at the working copy even when the kept alternative gives the title.
        // Without templates it is bypassed, so the own entry is still offered.
        if (IsOffered(*own, k2Rules, regime, adoptionCertificate) || templates == 0)
            offer.entries.push_back({templates, shown->GetTitle(true)});
    }
    CReportAlt* peeked = ctrl.GetCurrentAlt() ? nullptr : heading->PeekActiveAlt();
    if (ctrl.GetCurrentAlt() || peeked)
    {
        const std::string title = peeked ? peeked->GetTitle(true) : ctrl.GetCurrentAltTitle();
        // Matching is by title and the first match wins; `selected` stays -1 when the current
        // alternative was filtered out.
        for (int i = 0; i < static_cast<int>(offer.entries.size()) && offer.selected < 0; ++i)
            if (offer.entries[static_cast<std::size_t>(i)].title == title)
                offer.selected = i;
    }
    return offer;
}

bool ChooseAlternative(CArCtrl& ctrl, int index)
{
    CReportRub* heading = ctrl.GetSelectedHeading();
    if (!heading || !ctrl.IsValidAlternativeEntry(index))
        return false;
    ctrl.SelectAlternative(index, true);
    if (!ctrl.GetCurrentAlt())
        return false;
    // A template alternative is taken as the heading's own at once.
    ctrl.MakeCurrentAltOwn();
    // Fetched again because MakeCurrentAltOwn may have replaced the template by the heading's
    // working copy.
    const CReportAlt* current = ctrl.GetCurrentAlt();
    bool hasTable = false;
    for (int i = 0; current && i < current->GetPartCount(); ++i)
        hasTable = hasTable || current->IsTableAt(i);
    // Without a table the flag is left alone; updating it would mark the heading's table as empty.
    if (hasTable)
        ctrl.UpdateTableEmptyFlag();
    return true;
}
} // namespace altchoice
