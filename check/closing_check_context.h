#pragma once

#include <functional>

#include "check/balance_rules.h"
#include "check/check_runner.h"

class CBokfData;
class CKontoHanterare;
class CTransHanterare;

// The closing check over the open closing: its fields, its templates, its
// account store and its closing transactions.
class CClosingCheckContext : public ICheckRunContext, public IBalanceCheckFacts
{
public:
    // `closingTransactions` may be null (a closing without a voucher store).
    CClosingCheckContext(CBokfData& closing, CKontoHanterare& accounts, CTransHanterare* closingTransactions);

    // The appendix blocks' own findings (the block collection's check hook).
    std::function<void(CCheckList&)> m_appendixBlockChecks;
    // The function-divided income statement's rounding differences.
    std::function<SRoundingDifferences()> m_functionDividedRounding;
    // Raised by the digital-filing page while it checks before sending.
    bool m_reducedDigitalCheck = false;

    // ---- ICheckRunContext ----
    bool IsDigitalFilingChosen() const override;
    int GetRegime() const override;
    bool IsDigitalTemplateInUse() const override;
    void ClearDigitalTemplateMark() override;
    int GetTemplateVersion() const override;
    int GetIncomeStatementLayout() const override;
    int GetEnglishTranslation() const override;
    bool IsReducedDigitalCheck() const override { return m_reducedDigitalCheck; }
    void AddAppendixBlockChecks(CCheckList& list) override;
    IBalanceCheckFacts& BalanceFacts() override { return *this; }

    // ---- IBalanceCheckFacts ----
    SBalanceSheetTotals GetBalanceSheetTotals() override;
    SRoundingDifferences GetBalanceSheetRoundingDifferences() override;
    SRoundingDifferences GetIncomeStatementRoundingDifferences(bool noRowGivesEmpty, bool& hasResultRow) override;
    SRoundingDifferences GetFunctionDividedRoundingDifferences() override;
    int GetRoundingPlacement(ERoundingPlacement which) const override;
    bool IsLargerCompany() const override;
    CNum2 GetYearResult() override;
    void ForEachClosingTransaction(const std::function<void(const SCheckedTransaction&)>& visit) override;

private:
    CBokfData& m_closing;
    CKontoHanterare& m_accounts;
    CTransHanterare* m_transactions;
};
