#include "check/check_runner.h"

#include <memory>

#include "check/balance_rules.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "check/ready_marks.h"
#include "util/value/res_string.h"

void CCheckRunner::AddHeading(int titleId)
{
    m_list.AddCheck(std::make_unique<CHeaderCheck>(LoadResString(titleId)));
}

void CCheckRunner::RunAllSections(bool digitalOnly)
{
    CheckDigitalFiling();
    if (digitalOnly)
        return;
    CheckChartOfAccounts();
    CheckAppendices();
    CheckBalanceAndIncome(true, true);
    CheckUncheckedAppendices();
    CheckAnnualReport();
    CheckClosingTransactions();
    CheckGeneralActions();
    CheckAnnualReportActions();
    CheckAppendixActions();
}

void CCheckRunner::CheckDigitalFiling()
{
    // Without digital filing the section adds nothing, not even its heading.
    if (!m_context.IsDigitalFilingChosen())
        return;
    AddHeading(check_text::kSectionDigitalFiling);
    // A closing without a regime cannot use the digital templates.
    if (m_context.GetRegime() == 0 && m_context.IsDigitalTemplateInUse())
        m_context.ClearDigitalTemplateMark();
}

void CCheckRunner::CheckChartOfAccounts()
{
    AddHeading(check_text::kSectionChartOfAccounts);
}

void CCheckRunner::CheckAppendices()
{
    AddHeading(check_text::kSectionAppendices);
    m_context.AddAppendixBlockChecks(m_list);
}

void CCheckRunner::CheckBalanceAndIncome(bool balanceSheet, bool incomeStatement)
{
    AddHeading(check_text::kSectionBalanceAndIncome);
    IBalanceCheckFacts& facts = m_context.BalanceFacts();
    CheckBalanceSheetTotals(balanceSheet, m_list, incomeStatement, facts);
    CheckResultAccountRow(m_list, facts);
    if (balanceSheet)
        CheckResultBooked(m_list, facts);
    CheckAbbreviatedIncomeStatement(m_list, facts);
}

void CCheckRunner::CheckUncheckedAppendices()
{
    AddHeading(check_text::kSectionUncheckedAppendices);
}

void CCheckRunner::CheckAnnualReport()
{
    AddHeading(check_text::kSectionAnnualReport);
    if (m_context.GetRegime() == 3 && m_context.IsDigitalTemplateInUse())
        return;
    if (m_context.GetRegime() == 0 && m_context.IsDigitalTemplateInUse())
        m_context.ClearDigitalTemplateMark();
}

void CCheckRunner::CheckClosingTransactions()
{
    AddHeading(check_text::kSectionClosingTransactions);
    CheckTransactionsBalance(m_list, m_context.BalanceFacts());
}

void CCheckRunner::CheckGeneralActions()
{
    AddHeading(check_text::kSectionGeneralActions);
}

void CCheckRunner::CheckAnnualReportActions()
{
    AddHeading(check_text::kSectionAnnualReportActions);
}

void CCheckRunner::CheckAppendixActions()
{
    AddHeading(check_text::kSectionAppendixActions);
}

int CountClosingCheckFindings(ICheckRunContext& context, const CReadyMarks& marks, bool digitalOnly, int& errors,
                              int& warnings)
{
    CCheckList list;
    CCheckRunner(context, list).RunAllSections(digitalOnly);
    marks.ApplyTo(list);
    return list.CountErrorsAndWarnings(errors, warnings);
}
