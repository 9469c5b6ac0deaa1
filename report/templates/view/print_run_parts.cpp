#include "report/templates/view/print_run_parts.h"

#include "report/print/print_run.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/page/brrr_tree_list.h"
#include "report/templates/page/brrr_tree_list_print.h"
#include "report/templates/print/brrr_print.h"
#include "report/templates/template_loading.h"

#include <memory>

namespace
{
// Flags 1 (and 3) are the income statement, the others the balance sheet;
// 2 leaves out the account rows, 64 prints in English.
PrintRunPartFactory Statement()
{
    return [](const PrintOptionSet&, const CPrintRunRow& row) {
        CBrRrState& s = BrRr();
        CBrRrTreeNodePtrList& list = (row.flags & kPrintIncomeStatement) ? s.incomeStatement : s.balanceSheet;
        if (list.IsEmpty())
            return std::vector<CPrintRunPart>();
        return OnePrintRunPart(row, std::make_unique<CBrRrPrint>(list, static_cast<int>(row.flags)));
    };
}

// The list is rebuilt with every row or with the used rows only, then the
// templates' show-all setting is as it was.
PrintRunPartFactory TemplateList(bool balanceSheet)
{
    return [balanceSheet](const PrintOptionSet& options, const CPrintRunRow& row) {
        CBrRrState& s = BrRr();
        if ((balanceSheet ? s.balanceSheet : s.incomeStatement).IsEmpty())
            return std::vector<CPrintRunPart>();
        auto print = std::make_unique<CPrintoutWithData<CBrRrTreeList, CBrRrTreeListPrint>>(std::make_tuple(balanceSheet));
        const bool savedShowAll = s.showAllRows;
        s.showAllRows = options.Rapport.MallEndastAnv.GetValue() == 0;
        RebuildAccountRows(print->GetData().GetList());
        print->GetData().RecalculateAmounts(balanceSheet);
        print->GetData().RebuildLines();
        s.showAllRows = savedShowAll;
        return OnePrintRunPart(row, std::move(print));
    };
}
} // namespace

void RegisterTemplatePrinting(CPrintRunRegistry& registry)
{
    for (EPrintReport report : {EPrintReport::BalanceReport, EPrintReport::IncomeReport,
                                EPrintReport::BalanceSheetEnglish, EPrintReport::IncomeStatementEnglish})
        registry.Register(report, Statement());
    registry.Register(EPrintReport::BalanceTemplate, TemplateList(true));
    registry.Register(EPrintReport::IncomeTemplate, TemplateList(false));
}
