/*
 * Turns a PrintOptionSet into what the print centre displays and writes the page edits back into
 * it. The report list, its captions and its check marks all follow EPrintTab, and ChosenFlag ties
 * each tab to a field of the set, so the tab order, the caption ids and that switch must agree.
 * The draft question, the statement line and the closing-check area are worked out from findings
 * alone and leave the options untouched.
 */
#include "report/print/print_centre_model.h"

#include "util/value/format.h"
#include "util/value/res_string.h"

#include <cstdlib>

namespace print_centre
{
namespace
{
constexpr int kFirstCaption = 21600;
constexpr int kTextCheckResult = 27300;

// strtol stops at the first character that does not belong to the number and saturates at the
// limits of long; where long is wider than int, the clamp keeps the cast from changing the value.
int IntValue(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}
} // namespace

std::string TabCaption(EPrintTab tab, const std::string& actionStandard)
{
    // Caption ids follow the enum without gaps: Reports is 3, so its caption is 21603. A tab
    // inserted in the middle shifts the ids of those after it.
    const int id = kFirstCaption + static_cast<int>(tab);
    if (tab == EPrintTab::GeneralActions || tab == EPrintTab::AnnualReportActions)
        return FormatResArgs(id, actionStandard);
    return LoadResString(id);
}

// The reference points into the set itself, so a caller can set the choice as well as read it.
// AccountSummary leaves the switch and ends at Konto.
bool& ChosenFlag(PrintOptionSet& o, EPrintTab tab)
{
    switch (tab)
    {
    case EPrintTab::ClosingTransactions: return o.Transaktioner.Vald;
    case EPrintTab::VoucherList: return o.Verifikationslista.Vald;
    case EPrintTab::GeneralLedger: return o.Huvudbok.Vald;
    case EPrintTab::Reports: return o.Rapport.Vald;
    case EPrintTab::ReportsEnglish: return o.RapportEng.Vald;
    case EPrintTab::ControlBalance: return o.KontrollBalansrakning.Vald;
    case EPrintTab::Appendices: return o.Bilage.Vald;
    case EPrintTab::AnnualReport: return o.ArsRedovisning.Vald;
    case EPrintTab::AnnualReportEnglish: return o.ArsRedovisningEng.Vald;
    case EPrintTab::GeneralActions: return o.Atgarder.Vald;
    case EPrintTab::AnnualReportActions: return o.AtgarderAR.Vald;
    case EPrintTab::MappingTable: return o.KopplingsTabell.Vald;
    case EPrintTab::ClosingCheck: return o.Kontroll.Vald;
    case EPrintTab::AccountSummary: break;
    }
    return o.Konto.Vald;
}

std::vector<CReportLine> BuildReportList(PrintOptionSet& options, bool englishAvailable,
                                         const std::string& actionStandard)
{
    std::vector<CReportLine> lines;
    // AccountSummary has to stay the last enum value, as it ends the loop. Without English two
    // tabs are skipped, so a line's index may differ from its tab's value: AnnualReport is 7 but
    // then has index 6.
    for (int t = 0; t <= static_cast<int>(EPrintTab::AccountSummary); ++t)
    {
        const auto tab = static_cast<EPrintTab>(t);
        if (!englishAvailable && (tab == EPrintTab::ReportsEnglish || tab == EPrintTab::AnnualReportEnglish))
            continue;
        lines.push_back({tab, TabCaption(tab, actionStandard), ChosenFlag(options, tab)});
    }
    return lines;
}

// A later checked line overrides an earlier one: with 2 and 5 checked the answer is 5. An empty
// list also gives 0.
int InitiallySelectedLine(const std::vector<CReportLine>& lines)
{
    int selected = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].checked)
            selected = static_cast<int>(i);
    return selected;
}

bool RangeChosen(const std::string& firstPage, const std::string& lastPage)
{
    // Page 1 with an open end is the same as all pages, so "1" and "" is no range, while "1" and
    // "5" or "2" and "" is one.
    if (!firstPage.empty() && firstPage != "1")
        return true;
    return !lastPage.empty();
}

void StoreRange(PrintOptionSet& options, bool allPages, const std::string& firstPage, const std::string& lastPage,
                const std::string& copies)
{
    // The numbers are stored even when all pages are chosen; an empty last page becomes 0.
    options.AllPages = allPages;
    options.FromPage = IntValue(firstPage);
    options.ToPage = IntValue(lastPage);
    options.Copies = IntValue(copies);
}

namespace
{
constexpr int kTextDraftForErrors = 27315;
constexpr int kTextDraftForWarnings = 27316;
constexpr int kTextDraftLine = 27318;

std::string Lines(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "\n") + text;
    return joined;
}
} // namespace

// One error is enough for the stricter question, and the text lists errors before warnings. The
// answers are button positions counted from 1, so the button strings and these numbers must change
// together.
CDraftQuestion MakeDraftQuestion(const CStatementWarnings& found)
{
    CDraftQuestion question;
    if (found.Empty())
        return question;
    std::vector<std::string> all = found.errors;
    all.insert(all.end(), found.warnings.begin(), found.warnings.end());
    if (!found.errors.empty())
    {
        question.text = FormatResArgs(kTextDraftForErrors, Lines(all));
        question.buttons = "Skriv ut som &utkast;Avbryt";
        // Button 2 cancels; finalAnswer stays 0, so no answer prints a final copy.
        question.draftAnswer = 1;
        return question;
    }
    question.text = FormatResArgs(kTextDraftForWarnings, Lines(all));
    // Warnings alone do not keep the report from being signed.
    question.buttons = "Skriv ut &ändå;Skriv ut som &utkast;Avbryt";
    question.finalAnswer = 1;
    question.draftAnswer = 2;
    return question;
}

std::string StatementWarningLine(const CStatementWarnings& found)
{
    if (found.errors.empty())
        return std::string();
    // The first error is named; the check lists them all.
    const std::string& first = found.errors.front();
    // "A: b" is shortened to "A"; without a colon find gives npos and the whole text is used.
    return FormatResArgs(kTextDraftLine, first.substr(0, first.find(':')));
}

CClosingCheckArea MakeClosingCheckArea(bool checkBeforePrint, const ClosingCheckCounter& count)
{
    CClosingCheckArea area;
    // Calling an empty std::function throws, so it is tested together with the setting.
    if (!checkBeforePrint || !count)
        return area;
    area.showsResult = true;
    int errors = 0;
    int warnings = 0;
    count(errors, warnings);
    // The counts come from the two out parameters, not from the returned sum. Negative ones become
    // 0; otherwise -2 and 2 would cancel out below and hide the findings.
    area.errors = errors < 0 ? 0 : errors;
    area.warnings = warnings < 0 ? 0 : warnings;
    area.canShowFindings = area.errors + area.warnings > 0;
    area.resultText = FormatResArgs(kTextCheckResult, area.errors, area.warnings);
    return area;
}
} // namespace print_centre
