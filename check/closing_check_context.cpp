#include "check/closing_check_context.h"

#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"

CClosingCheckContext::CClosingCheckContext(CBokfData& closing, CKontoHanterare& accounts,
                                           CTransHanterare* closingTransactions)
    : m_closing(closing), m_accounts(accounts), m_transactions(closingTransactions)
{
}

bool CClosingCheckContext::IsDigitalFilingChosen() const
{
    return m_closing.m_eFiling.GetValue() == 1;
}

int CClosingCheckContext::GetRegime() const
{
    return m_closing.m_framework;
}

bool CClosingCheckContext::IsDigitalTemplateInUse() const
{
    return m_closing.m_digitalReport;
}

void CClosingCheckContext::ClearDigitalTemplateMark()
{
    m_closing.m_digitalReport = false;
}

int CClosingCheckContext::GetTemplateVersion() const
{
    return m_closing.GetTemplateVersion();
}

int CClosingCheckContext::GetIncomeStatementLayout() const
{
    return m_closing.m_incomeStatementForm.GetValue();
}

int CClosingCheckContext::GetEnglishTranslation() const
{
    return m_closing.m_englishReport.GetValue();
}

void CClosingCheckContext::AddAppendixBlockChecks(CCheckList& list)
{
    if (m_appendixBlockChecks)
        m_appendixBlockChecks(list);
}

SBalanceSheetTotals CClosingCheckContext::GetBalanceSheetTotals()
{
    // A copy, so that the closing's own rows keep their amounts.
    CBrRrTreeNodePtrList copy;
    copy.CopyFrom(BrRr().balanceSheet);
    SBalanceSheetTotals totals;
    if (copy.IsEmpty())
        return totals;
    copy.CalculateRowAmounts(kCalcReportUnit | 2);
    if (const CBrRrMallNodeInfo* row = copy.FindAssetTotalRow())
    {
        totals.assetsCurrent = row->m_current;
        totals.assetsPrevious = row->m_previous;
    }
    if (const CBrRrMallNodeInfo* row = copy.FindEquityAndLiabilitiesTotalRow())
    {
        totals.liabilitiesCurrent = row->m_current;
        totals.liabilitiesPrevious = row->m_previous;
    }
    return totals;
}

SRoundingDifferences CClosingCheckContext::GetBalanceSheetRoundingDifferences()
{
    CBrRrTreeNodePtrList copy;
    copy.CopyFrom(BrRr().balanceSheet);
    SRoundingDifferences result;
    result.computed = copy.CalculateBalanceSheetRoundingDifferences();
    result.current = BrRr().diffCur;
    result.previous = BrRr().diffPrev;
    return result;
}

SRoundingDifferences CClosingCheckContext::GetIncomeStatementRoundingDifferences(bool noRowGivesEmpty,
                                                                                 bool& hasResultRow)
{
    SRoundingDifferences result;
    bool currentFlagged = false;
    bool previousFlagged = false;
    hasResultRow = CalculateIncomeStatementRoundingDifference(result.current, result.previous, currentFlagged,
                                                              previousFlagged, noRowGivesEmpty);
    result.computed = true;
    return result;
}

SRoundingDifferences CClosingCheckContext::GetFunctionDividedRoundingDifferences()
{
    if (m_functionDividedRounding)
        return m_functionDividedRounding();
    // Without the function-divided statement there is nothing to place.
    return SRoundingDifferences{};
}

int CClosingCheckContext::GetRoundingPlacement(ERoundingPlacement which) const
{
    const CBrRrState& s = BrRr();
    // The templates keep 0 for "not placed".
    const auto placed = [](int id) { return id == 0 ? -1 : id; };
    switch (which)
    {
    case kPlacementBalanceAssetsCurrent:
        return placed(s.brRoundCur);
    case kPlacementBalanceLiabilitiesCurrent:
        return placed(s.brRoundCurOther);
    case kPlacementIncomeCurrent:
        return placed(s.rrRoundCur);
    case kPlacementBalanceAssetsPrevious:
        return placed(s.brRoundPrev);
    case kPlacementBalanceLiabilitiesPrevious:
        return placed(s.brRoundPrevOther);
    case kPlacementIncomePrevious:
        return placed(s.rrRoundPrev);
    }
    return -1;
}

bool CClosingCheckContext::IsLargerCompany() const
{
    return m_closing.m_classification.size == 1;
}

CNum2 CClosingCheckContext::GetYearResult()
{
    return m_accounts.GetArsResultat();
}

void CClosingCheckContext::ForEachClosingTransaction(const std::function<void(const SCheckedTransaction&)>& visit)
{
    if (!m_transactions)
        return;
    for (int i = 0; i < m_transactions->GetCount(); ++i)
    {
        CTrans* trans = m_transactions->GetTransAt(i);
        if (!trans)
            continue;
        trans->RecalcBalances();
        SCheckedTransaction checked;
        checked.numberText = trans->FormatVerNr();
        checked.difference = trans->difference;
        checked.navigationKey = trans->GetSignedNumber().GetValue();
        visit(checked);
    }
}
