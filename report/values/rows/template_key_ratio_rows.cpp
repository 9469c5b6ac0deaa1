/*
 * Gives the key ratios their amounts from the rows of the statement templates. The recalculations
 * run the installed calculator over the shared balance sheet and income statement lists, and the
 * lookups then read the amounts standing in those rows. A lookup thus depends on which
 * recalculation ran last, exact or as printed. Until a calculator is installed the recalculations
 * do nothing.
 */
#include "report/values/rows/template_key_ratio_rows.h"

#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/funk_data.h"
#include "report/values/key_ratios.h"
#include "report/values/values_state.h"

namespace
{
TemplateAmountCalculator g_calculator = nullptr;

void Calculate(CBrRrTreeNodePtrList& list, int flags)
{
    if (g_calculator)
        g_calculator(list, flags);
}

// The first row in list order wins when several carry the same text. Without a match both amounts
// keep what the caller had in them.
bool FindByText(const CBrRrTreeNodePtrList& list, const std::string& text, CNum2& current, CNum2& previous)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        if (row && RowTextEquals(row->m_text, text))
        {
            current = row->m_current;
            previous = row->m_previous;
            return true;
        }
    }
    return false;
}

class CProgramRows : public IKeyRatioRows
{
public:
    // Forms other than 0 and 2 leave the income statement list alone and renew only the balance
    // sheet; FindRr reads form 1 from the statement by function instead.
    void RecalculateAll(int incomeForm) override
    {
        // Exact amounts: the report unit plays no part in the values.
        if (incomeForm == 0)
            Calculate(BrRr().incomeStatement, kCalcIncomeStatement | 2);
        else if (incomeForm == 2)
            Calculate(BrRr().incomeStatement, kCalcIncomeStatement | 2 | kCalcAbridged);
        Calculate(BrRr().balanceSheet, 2);
    }
    void RecalculateBalanceSheet() override { Calculate(BrRr().balanceSheet, 0); }
    int RecalculateAllAsPrinted(int incomeForm) override
    {
        // 0 tells the caller that nothing was calculated, not even the balance sheet. It cannot be
        // mistaken for a divisor, which is at least 1.
        if (incomeForm != 0 && incomeForm != 2)
            return 0;
        // The amounts in the report unit go into the same list that RecalculateAll uses, so exact
        // amounts need a new exact calculation afterwards.
        Calculate(BrRr().incomeStatement,
                  kCalcIncomeStatement | kCalcReportUnit | 2 | (incomeForm == 2 ? kCalcAbridged : 0));
        return RecalculateBalanceSheetAsPrinted();
    }
    int RecalculateBalanceSheetAsPrinted() override
    {
        Calculate(BrRr().balanceSheet, kCalcReportUnit | 2);
        // A divisor of 1000 is returned as it is, while 0 or 1 gives 1, so the caller can divide
        // or multiply by the result.
        return BrRr().unitDivisor > 1 ? BrRr().unitDivisor : 1;
    }
    bool FindBr(const std::string& text, CNum2& current, CNum2& previous) override
    {
        return FindByText(BrRr().balanceSheet, text, current, previous);
    }
    bool FindBrByElement(const std::string& element, CNum2& current, CNum2& previous) override
    {
        const CBrRrTreeNodePtrList& list = BrRr().balanceSheet;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            const CBrRrMallNodeInfo* row = list.Row(i);
            if (row && RowTextEquals(row->m_elementName, element))
            {
                current = row->m_current;
                previous = row->m_previous;
                return true;
            }
        }
        return false;
    }
    // Forms 0 and 2 share one list, so the row amounts belong to whichever of the two was
    // calculated last. An unknown form answers false and leaves the amounts untouched.
    bool FindRr(int incomeForm, const std::string& text, CNum2& current, CNum2& previous) override
    {
        if (incomeForm == 0 || incomeForm == 2)
            return FindByText(BrRr().incomeStatement, text, current, previous);
        if (incomeForm != 1)
            return false;
        return FindFunkRowAmounts(text, current, previous);
    }
    CNum2 UnbookedYearResult(bool asPrinted) override
    {
        // The leading colons are needed, as the plain name would find this method instead of the
        // global function.
        const CNum2 result = ::UnbookedYearResult();
        if (!asPrinted)
            return result;
        // Scaling comes before rounding: if it gives 1499.6, the result is 1500. Rounding first
        // would leave the decimals that scaling produces.
        CNum2 printed = ScaleToTemplateUnit(result);
        printed.Round(0);
        return printed;
    }
    // The exact amounts of the asset total row as the last calculation left
    // them (the stored totals hold the report unit's rounding differences
    // beside them and are only filled by the rounding check).
    void TotalAssets(CNum2& current, CNum2& previous) override
    {
        // Unlike the lookups, this always sets both amounts: a missing row or an empty amount
        // gives 0.
        current = CNum2(0);
        previous = CNum2(0);
        if (const CBrRrMallNodeInfo* row = BrRr().balanceSheet.FindAssetTotalRow())
        {
            if (!row->m_current.IsEmpty())
                current = row->m_current;
            if (!row->m_previous.IsEmpty())
                previous = row->m_previous;
        }
    }
};

} // namespace

// The rows object is static because its address is handed on and has to stay valid after the call.
// A second call replaces the calculator and registers the same object again.
void InstallTemplateKeyRatioRows(TemplateAmountCalculator calculator)
{
    g_calculator = calculator;
    static CProgramRows rows;
    SetKeyRatioRows(&rows);
}
