/*
 * Corrects the print centre's option records after an edit and works out which dependent controls
 * may be used. The transaction and appendix rules change the record they are given and return
 * states read from the corrected values, while the report rules only read. The contents rule works
 * on the document lines alone and returns a message when it changed them. No state is kept between
 * calls.
 */
#include "report/print/print_tab_rules.h"

#include "util/value/res_string.h"

namespace print_tab_rules
{
namespace
{
constexpr int kTextAutoContents = 21590;

bool On(const CDInt& value) { return value.GetValue() != 0; }

// `follower` takes the value and state of `leader`.
void Follow(CDInt& follower, const CDInt& leader) { follower = leader; }

// Whether a range's end lies below its start (empty ends do not count).
bool Reversed(const CDInt& from, const CDInt& to)
{
    return !from.IsEmpty() && !to.IsEmpty() && to.GetValue() < from.GetValue();
}
} // namespace

CTransactionRows ApplyTransactionRules(CBokForPrintInfoData& r, int controlId)
{
    // The control id tells which end was just edited, and the other end gives way: 20 to 10
    // becomes 20 to 20 after control 2856 and 10 to 10 after 2857. Id 0 changes nothing.
    if (controlId == 2856 && Reversed(r.ExtFrom, r.ExtTo))
        Follow(r.ExtTo, r.ExtFrom);
    else if (controlId == 2857 && Reversed(r.ExtFrom, r.ExtTo))
        Follow(r.ExtFrom, r.ExtTo);
    else if (controlId == 2854 && Reversed(r.IntFrom, r.IntTo))
        Follow(r.IntTo, r.IntFrom);
    else if (controlId == 2855 && Reversed(r.IntFrom, r.IntTo))
        Follow(r.IntFrom, r.IntTo);
    return {r.Urval.GetValue() == 1, r.Urval.GetValue() == 2};
}

CReportEnables ReportEnables(const CRapportPrintInfoData& r)
{
    return {On(r.BalansR) || On(r.ResultatR), On(r.ResultatAnalys), On(r.BalansRMall) || On(r.ResultatRMall)};
}

bool EnglishWithAccountsEnabled(const CRapportEngPrintInfoData& r) { return On(r.BalansR) || On(r.ResultatR); }

CAppendixEnables ApplyAppendixRules(CBilagePrintInfoData& r, int controlId)
{
    const bool hasCurrent = !r.CurrentAppendixText.empty();
    // Done before the enable states are read, so a reset to 2 also enables the external documents
    // when the appendices are on.
    if (r.BlkUrval.GetValue() == 0 && !hasCurrent)
        r.BlkUrval = 2;
    const bool appendices = On(r.Bilagor);
    if (appendices)
    {
        if (controlId == 2665)
            r.BilagorUtanAtg = On(r.BilagorMedAtg) ? 0 : 1;
        else if (controlId == 1793)
            r.BilagorMedAtg = On(r.BilagorUtanAtg) ? 0 : 1;
        // Both can still be off here when neither of the two controls was edited, as with id 0.
        if (!On(r.BilagorUtanAtg) && !On(r.BilagorMedAtg))
        {
            if (controlId == 1793)
                r.BilagorMedAtg = 1;
            else
                r.BilagorUtanAtg = 1;
        }
    }
    CAppendixEnables enables;
    enables.details = appendices;
    enables.listWithSub = On(r.BilageForteckning);
    enables.currentAppendix = appendices && hasCurrent;
    enables.externalDocuments = appendices && (r.BlkUrval.GetValue() == 2 || r.BlkUrval.GetValue() == 3);
    return enables;
}

std::string ApplyAutoContentsRule(std::vector<CDocumentLine>& lines)
{
    bool allSelected = true;
    bool autoContentsSelected = false;
    for (const CDocumentLine& line : lines)
    {
        allSelected = allSelected && line.selected;
        autoContentsSelected = autoContentsSelected || (line.selected && line.autoContents);
    }
    // An empty list counts as all selected and ends here.
    if (allSelected || !autoContentsSelected)
        return std::string();
    std::size_t first = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].restartsNumbering)
        {
            first = i;
            break;
        }
    bool changed = false;
    for (std::size_t i = first; i < lines.size(); ++i)
        if (!lines[i].selected && !lines[i].adoptionCertificate)
        {
            lines[i].selected = true;
            changed = true;
        }
    return changed ? LoadResString(kTextAutoContents) : std::string();
}
} // namespace print_tab_rules
