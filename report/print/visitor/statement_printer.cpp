#include "report/print/visitor/statement_printer.h"

#include "closing/base_bokf_data.h"
#include "report/print/visitor/rep_visitor_print.h"
#include "report/print/visitor/report_print_texts.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/print/brrr_print.h"
#include "report/values/funk_data.h"
#include "report/values/statement_headings.h"
#include "report/values/table_values.h"
#include "report/values/values_state.h"

namespace
{
// The title of the statement that is printing, for the pages it goes on to;
// the headings repeat only once they have printed on the first page (the
// first page's own top comes while they print).
std::string& CurrentStatementTitle()
{
    static std::string title;
    return title;
}
bool g_headingsPrinted = false;

// The unit text alone ("kkr", "KSEK") of the report's amount unit.
std::string UnitText(int unit, bool swedish)
{
    const std::string caption = FormatAmountCaption("", swedish, unit);
    const std::size_t skip = swedish ? 3 : 4; // " i " / " in "
    return caption.size() > skip ? caption.substr(skip) : caption;
}

CStatementHeadingFacts HeadingFacts(const CRepVisitorPrint& visitor, const CReportPrintSettings& settings)
{
    CStatementHeadingFacts facts;
    facts.start[0] = settings.yearStart;
    facts.end[0] = settings.yearEnd;
    if (settings.hasPreviousYear)
    {
        facts.start[1] = settings.previousYearStart;
        facts.end[1] = settings.previousYearEnd;
    }
    for (int y = 0; y < 2; ++y)
        facts.remark[y] = settings.columnAddition[y];
    facts.digitalTemplates = visitor.Digital();
    facts.euro = settings.amountUnit >= 4 && settings.amountUnit <= 6;
    facts.reportUnit[0] = UnitText(settings.amountUnit, true);
    facts.reportUnit[1] = UnitText(settings.amountUnit, false);
    facts.yearsOnly = ShortStatementHeadings();
    return facts;
}

// The function-divided income statement: its own rows, the same headings.
bool PrintFunctionDivided(CRepVisitorPrint& visitor, int headerMode, const std::string& title,
                          const CStatementHeadingFacts& facts)
{
    // Inside a printed report the statement shows income positive and costs
    // negative.
    const bool savedPrintMode = ReportPrintMode();
    ReportPrintMode() = true;
    CRRFunkData statement;
    statement.SetSwedish(visitor.IsSwedish());
    statement.ShareOutput(visitor, headerMode);
    PrintAmountColumnHeadings(statement, headerMode, false, title, false, facts);
    statement.NewLine(100);
    const bool printed = statement.PrintBody(headerMode);
    statement.DetachOutput();
    ReportPrintMode() = savedPrintMode;
    return printed;
}
} // namespace

bool PrintReportStatement(CRepVisitorPrint& visitor, int kind, int headerMode, const std::string& title,
                          bool withTitle)
{
    const CReportPrintSettings& settings = visitor.Settings();
    const CStatementHeadingFacts facts = HeadingFacts(visitor, settings);
    if (kind == kDocFunctionIncome)
        return PrintFunctionDivided(visitor, headerMode, title, facts);

    CBrRrState& templates = BrRr();
    const bool income = kind == kDocIncomeStatement || kind == kDocShortIncome;
    if (!income && kind != kDocBalanceSheet && kind != kDocShortBalance)
        return false;
    CBrRrTreeNodePtrList& list = income ? templates.incomeStatement : templates.balanceSheet;
    if (list.IsEmpty())
        return false;

    // The printout reads last year's column and the report unit from the
    // templates' shared state: the report's own hold while the statement
    // prints, and the state is as it was afterwards.
    CBrRrPrintContext& context = BrRrPrintContext();
    const bool savedPreviousYear = context.previousYear;
    const int savedDivisor = templates.unitDivisor;
    const std::string savedShares[2] = {context.shareCount, context.shareCountB};
    const std::string savedZero = context.zeroAmountText;
    context.zeroAmountText = GetZeroText();
    context.previousYear = settings.hasPreviousYear;
    context.shareCount = settings.shareCount;
    context.shareCountB = settings.shareCountB;
    templates.unitDivisor = CBaseBokfData::UnitDivisor(settings.amountUnit);

    CBrRrPrint statement(list, headerMode);
    statement.ShareOutput(visitor, headerMode);
    // The balance sheet's columns are the closing days, the income
    // statement's the fiscal years.
    CurrentStatementTitle() = withTitle ? title : std::string();
    g_headingsPrinted = false;
    PrintAmountColumnHeadings(statement, headerMode, !income, CurrentStatementTitle(), false, facts);
    g_headingsPrinted = true;
    statement.NewLine(100);
    const bool printed = statement.PrintBody(headerMode);
    g_headingsPrinted = false;
    CurrentStatementTitle().clear();
    statement.DetachOutput();
    context.previousYear = savedPreviousYear;
    context.shareCount = savedShares[0];
    context.shareCountB = savedShares[1];
    context.zeroAmountText = savedZero;
    templates.unitDivisor = savedDivisor;
    return printed;
}

void PrintStatementPageHeadings(CRepVisitorPrint& visitor, int headerMode)
{
    if (!g_headingsPrinted)
        return;
    const bool income = (headerMode & kPrintIncomeStatement) != 0;
    PrintAmountColumnHeadings(visitor, headerMode, !income, CurrentStatementTitle(), false,
                              HeadingFacts(visitor, visitor.Settings()));
}

void InstallReportStatementPrinter(CReportPrintSettings& settings)
{
    if (settings.printStatement)
        return;
    settings.printStatement = [](CPrintDataRTF& out, int kind, int headerMode, const std::string& title,
                                 bool withTitle) {
        auto* visitor = dynamic_cast<CRepVisitorPrint*>(&out);
        return visitor && PrintReportStatement(*visitor, kind, headerMode, title, withTitle);
    };
}
