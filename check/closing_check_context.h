#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "check/account_rules.h"
#include "check/action_rules.h"
#include "check/appendix_coverage_rules.h"
#include "check/balance_rules.h"
#include "check/check_runner.h"

class CBokfData;
class CKontoHanterare;
class CActionsSection;
class CTransHanterare;
class CBrRrTreeNodePtrList;

// The closing check over the open closing: its fields, its templates, its
// account store and its closing transactions.
class CClosingCheckContext : public ICheckRunContext,
                             public IBalanceCheckFacts,
                             public IAccountCheckFacts,
                             public IActionCheckFacts
{
public:
    // `closingTransactions` may be null (a closing without a voucher store).
    CClosingCheckContext(CBokfData& closing, CKontoHanterare& accounts, CTransHanterare* closingTransactions);
    ~CClosingCheckContext() override;

    // The appendix blocks' own findings (the block collection's check hook).
    std::function<void(CCheckList&)> m_appendixBlockChecks;
    // The function-divided income statement's rounding differences; from
    // construction the statement computed from the program's accounts.
    std::function<SRoundingDifferences()> m_functionDividedRounding;
    // From construction the program-wide reduced rules, which the
    // digital-filing page raises while it checks before sending.
    bool m_reducedDigitalCheck = false;
    // The closing's action lists (null: none chosen anywhere).
    CActionsSection* m_actions = nullptr;
    // The block ids of the main appendices shown in the appendix tree.
    std::function<std::vector<int>()> m_shownMainAppendices;
    bool m_standAlone = true;
    // The main appendices and the appendix tree, when the program knows them.
    const IMainAppendixFacts* m_mainAppendices = nullptr;
    // The annual report's signatures document, when a report is loaded.
    const ISignatureDocument* m_signatures = nullptr;
    // The appendix blocks with their cells, when the program knows them.
    const IAppendixRuleContext* m_appendixRules = nullptr;
    // The board as the digital-filing rules read it, the registered office
    // and the login e-mail of the online services.
    std::function<std::vector<SDigitalSigner>()> m_board;
    std::string m_registeredOffice;
    std::string m_loginEmail;
    // What the function-divided income statement spreads over the functions.
    std::function<void(CNum2& current, CNum2& previous)> m_functionDistributed;
    std::function<CReportDoc*()> m_reportDataDoc;
    std::function<std::vector<std::string>()> m_functionRowTexts;
    bool m_hasLiquidator = false;
    // The statements and note tables the note rule compares, when a report
    // is loaded.
    INoteCheckFacts* m_noteFacts = nullptr;
    // The digital-filing data collector, when the program has one.
    const IReportCollector* m_collector = nullptr;

    // ---- ICheckRunContext ----
    bool IsDigitalFilingChosen() const override;
    int GetRegime() const override;
    bool IsDigitalTemplateInUse() const override;
    int GetTemplateVersion() const override;
    int GetIncomeStatementLayout() const override;
    int GetEnglishTranslation() const override;
    bool IsReducedDigitalCheck() const override { return m_reducedDigitalCheck; }
    void AddAppendixBlockChecks(CCheckList& list) override;
    IBalanceCheckFacts& BalanceFacts() override { return *this; }
    IAccountCheckFacts& AccountFacts() override { return *this; }
    const IActionCheckFacts& ActionFacts() override { return *this; }
    SBasicDataFacts GetBasicData() const override;
    SSigningFacts GetSigningFacts() const override;
    SDigitalBasicFacts GetDigitalBasicFacts() const override;
    SFunctionRemainderFacts GetFunctionRemainderFacts() override;
    CReportDoc* GetReportDataDoc() override { return m_reportDataDoc ? m_reportDataDoc() : nullptr; }
    std::vector<std::string> GetFunctionRowTexts() override
    {
        return m_functionRowTexts ? m_functionRowTexts() : std::vector<std::string>();
    }
    void GetAbbreviatedTexts(std::string& swedish, std::string& english) const override;
    bool HasLiquidator() const override { return m_hasLiquidator; }
    const IReportCollector* ReportCollector() override { return m_collector; }
    SReportDocumentFacts GetReportDocumentFacts() const override;
    const ISignatureDocument* SignatureDocument() override { return m_signatures; }
    const IMainAppendixFacts* MainAppendixFacts() override { return m_mainAppendices; }
    const IAppendixRuleContext* AppendixRules() override { return m_appendixRules; }
    INoteCheckFacts* NoteFacts() override { return m_noteFacts; }

    // ---- IAccountCheckFacts ----
    void ForEachTemplateAccountRow(bool balanceSheet,
                                   const std::function<void(const std::string& key, int side)>& visit) override;
    void ForEachAccount(const std::function<void(const SAccount&)>& visit) override;
    bool IsUsableBaseAccount(int baseAccount) const override;

    // ---- IActionCheckFacts ----
    bool IsStandAlone() const override { return m_standAlone; }
    int GetGeneralActionCount() const override;
    int GetAnnualReportActionCount() const override;
    void ForEachShownMainAppendix(const std::function<void(int chosenActions)>& visit) const override;

    // ---- IBalanceCheckFacts ----
    SBalanceSheetTotals GetBalanceSheetTotals() override;
    SRoundingDifferences GetBalanceSheetRoundingDifferences() override;
    SRoundingDifferences GetIncomeStatementRoundingDifferences(bool noRowGivesEmpty, bool& hasResultRow) override;
    SRoundingDifferences GetFunctionDividedRoundingDifferences() override;
    int GetRoundingPlacement(ERoundingPlacement which) const override;
    bool IsLargerCompany() const override;
    CNum2 GetYearResult() override;
    void ForEachClosingTransaction(const std::function<void(const SCheckedTransaction&)>& visit) override;
    SStatementFacts GetStatementFacts() override;
    bool StatementsHoldAmounts() override;

private:
    // The balance sheet computed once per run in the report unit, on a copy
    // so that the closing's own rows keep their amounts: its totals and rows.
    CBrRrTreeNodePtrList& ComputedBalanceSheet();
    // The statements computed in exact amounts, once.
    void ComputeExactStatements();

    CBokfData& m_closing;
    std::unique_ptr<CBrRrTreeNodePtrList> m_balanceSheet;
    // Both statements in exact amounts, for the year's results they compare.
    std::unique_ptr<CBrRrTreeNodePtrList> m_exactBalanceSheet;
    std::unique_ptr<CBrRrTreeNodePtrList> m_exactIncomeStatement;
    // The rounding differences, computed once per run on a copy of their own.
    std::unique_ptr<CBrRrTreeNodePtrList> m_roundingSheet;
    bool m_balanceRoundingComputed = false;
    CNum2 m_roundingDifferences[2];
    CKontoHanterare& m_accounts;
    CTransHanterare* m_transactions;
};
