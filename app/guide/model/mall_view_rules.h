#pragma once

#include <string>

// What the template view (the pages of the balance-sheet template, the
// income-statement template and the income statement by function) decides
// without its windows: which page a chosen id shows, the page's links to
// its neighbours, and which of the view's commands run and are enabled.
namespace mallview
{
constexpr int kPageBalanceSheet = 11005;
constexpr int kPageIncomeStatement = 11006;
constexpr int kPageByFunction = 11007;

// The view's commands.
enum ECommand : int
{
    kCmdCreate = 40800,
    kCmdChange = 40801,
    kCmdDelete = 40803,
    kCmdSave = 40804,
    kCmdUndo = 40805,
    kCmdImport = 32814,
    kCmdExport = 32828,
    kCmdRounding = 32815,
    kCmdTranslate = 45023,
    kCmdPrintCentre = 33056,
};

// Regime of the annual-report template that swaps the by-function page.
constexpr int kRegimeK3 = 3;
// The template row kind that cannot be removed from the view (an account row).
constexpr int kRowKindAccount = 2;

// The page the view shows for a chosen id: with regime K3 the closing's
// income-statement form decides between the by-function page (form 1) and
// the plain income-statement page; 0 for an id the view does not show.
int ResolvePage(int pageId, int regime, int incomeStatementForm);

// The links of a page to the pages before and after it.
struct SPageLink
{
    std::string text;
    int pageId = 0;
};
struct SPageLinks
{
    SPageLink previous;
    SPageLink next;
};
// Empty links for an id the view does not show.
SPageLinks PageLinks(int pageId);

// The state the command rules look at.
struct SViewState
{
    bool templateHosted = false;   // the hosted page edits a balance-sheet or income-statement template
    bool byFunctionHosted = false; // the hosted page is the income statement by function
    bool digitalSubmission = false;
    int selectedRowKind = -1;      // -1: no template row selected
    int regime = 0;
    bool digitalReport = false;
    int englishReport = 0;         // the closing's English-report setting
};

// Whether the command reaches the hosted page at all (translate needs an
// English report and no digital K3 report); false for a command the view
// does not own.
bool RoutesCommand(int command, const SViewState& state);
// Whether the command is enabled (a menu item or header button).
bool IsCommandEnabled(int command, const SViewState& state);
// Whether a header button of the view is shown.
bool IsHeaderButtonShown(int command, const SViewState& state);
// The command a text link of the header sends: 1 export, 2 import; 0 else.
int LinkCommand(int linkNumber);
} // namespace mallview
