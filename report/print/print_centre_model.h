#pragma once

#include "report/print/print_option_set.h"

#include <functional>
#include <string>
#include <vector>

// What the print centre shows of the option set: its report list (one
// checked line per tab) and its page range.
namespace print_centre
{
// The tabs in the order the print centre creates them.
enum class EPrintTab
{
    ClosingTransactions,
    VoucherList,
    GeneralLedger,
    Reports,
    ReportsEnglish,
    ControlBalance,
    Appendices,
    AnnualReport,
    AnnualReportEnglish,
    GeneralActions,
    AnnualReportActions,
    MappingTable,
    ClosingCheck,
    AccountSummary,
};

struct CReportLine
{
    EPrintTab tab;
    std::string caption;
    bool checked = false;
};

// The tab's caption ("Generella åtgärder, Reko" ...).
std::string TabCaption(EPrintTab tab, const std::string& actionStandard);
// The chosen flag of a tab's report.
bool& ChosenFlag(PrintOptionSet& options, EPrintTab tab);

// One line per tab, the English tabs only when English is available; each
// checked as its report is chosen.
std::vector<CReportLine> BuildReportList(PrintOptionSet& options, bool englishAvailable,
                                         const std::string& actionStandard);
// The line selected when the list is filled: the last chosen report's, or
// the first line.
int InitiallySelectedLine(const std::vector<CReportLine>& lines);

// Whether the page range (rather than all pages) is meant by the edits.
bool RangeChosen(const std::string& firstPage, const std::string& lastPage);
// Stores the page choice, range and copies (integer values of the edits;
// no digits give 0).
void StoreRange(PrintOptionSet& options, bool allPages, const std::string& firstPage, const std::string& lastPage,
                const std::string& copies);

// The closing-check area: with the setting "CheckBeforePrint" on, the
// check runs silently as the print centre opens and the area shows what it
// found, with "Vis&a..." enabled only when it found anything; with the
// setting off (or no check to run) the area offers the button that runs the
// check instead.
struct CClosingCheckArea
{
    bool showsResult = false;
    bool canShowFindings = false;
    int errors = 0;
    int warnings = 0;
    std::string resultText;
};
// What the closing check finds in the statements before the annual report
// is printed: errors keep it from being signed (only a draft is printed),
// warnings leave the choice to the user (the report as it is first).
struct CStatementWarnings
{
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool Empty() const { return errors.empty() && warnings.empty(); }
};
// How the annual report may be output with such findings: the question
// (empty: none), its buttons, and the answers that print a draft and a
// final copy (0: that answer does not exist).
struct CDraftQuestion
{
    std::string text;
    std::string buttons;
    int draftAnswer = 0;
    int finalAnswer = 0;
};
CDraftQuestion MakeDraftQuestion(const CStatementWarnings& found);
// The line the print centre shows about them; empty without findings.
std::string StatementWarningLine(const CStatementWarnings& found);

// Counts the findings not marked ready: answers errors + warnings.
using ClosingCheckCounter = std::function<int(int& errors, int& warnings)>;
CClosingCheckArea MakeClosingCheckArea(bool checkBeforePrint, const ClosingCheckCounter& count);
} // namespace print_centre
