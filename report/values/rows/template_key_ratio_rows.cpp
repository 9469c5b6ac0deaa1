#include "report/values/rows/template_key_ratio_rows.h"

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
    bool FindRr(int incomeForm, const std::string& text, CNum2& current, CNum2& previous) override
    {
        if (incomeForm == 0 || incomeForm == 2)
            return FindByText(BrRr().incomeStatement, text, current, previous);
        if (incomeForm != 1)
            return false;
        return FindFunkRowAmounts(text, current, previous);
    }
    void TotalAssets(CNum2& current, CNum2& previous) override
    {
        current = BrRr().balanceSheet.m_totals[3];
        previous = BrRr().balanceSheet.m_totals[4];
    }
};

} // namespace

void InstallTemplateKeyRatioRows(TemplateAmountCalculator calculator)
{
    g_calculator = calculator;
    static CProgramRows rows;
    SetKeyRatioRows(&rows);
}
