#pragma once

#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk046Type = 17; // bank account, "CBlk013416"
inline constexpr int kBlk047Type = 16; // cheque account with credit, "CBlk013413"
inline constexpr int kBlk048Type = 15; // PlusGiro account, "CBlk013410"

// One group of items only one side has booked: its rows (a text or a
// cheque number, and an amount) and the sign they enter the statement
// balance with.
struct CReconciliationGroup
{
    int sign = 1;
    bool chequeNumbers = false;
    std::vector<std::pair<int, int>> rows; // (text or number cell, amount cell)
};

// The form of one reconciliation appendix: the groups in the order the
// adjusted balance takes them, the result cells and what the liquid-funds
// appendix "061" asks for.
struct CReconciliationForm
{
    int type = 0;
    std::vector<CReconciliationGroup> groups;
    int adjusted = 0, difference = 0, verification = 0;
    int answerCell = 0; // the cell of 061 it answers; 0 none
    enum class EReconcile
    {
        Adjusted,                 // the adjusted balance as it stands
        NegatedWhenBalanceBelow0, // negated while the header balance is below zero
        LedgerSignWhenCredit,     // in the ledger's sign while the account has a credit balance
    } reconcile = EReconcile::Adjusted;
};

// The bank, cheque and PlusGiro reconciliations "046", "047" and "048": the
// statement balance with the items only one side has booked gives the
// adjusted balance, compared with the ledger balance of the header account
// (cell 1000, always from the one balance of the appendix sign rule).
class CBankReconciliationBlock : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kLedgerBalance = 1000, kStatementBalance = 1010;
    explicit CBankReconciliationBlock(const CReconciliationForm& form);
    static const CReconciliationForm& Form046();
    static const CReconciliationForm& Form047();
    static const CReconciliationForm& Form048();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    void GetReferenceText(int requesterType, int key, CBlkString& text) override;
    void SetAppendixNumber(const std::string& text) override;

    CNum& Amount(int id);

private:
    void FetchLedgerBalance();
    CNum2 Adjusted();

    const CReconciliationForm& m_form;
    std::vector<std::unique_ptr<CBlkField>> m_fields;
    CBlkNum2E m_ledger, m_statement, m_adjusted, m_difference;
    CBlkString m_verification;
};

void RegisterBankReconciliationClasses();
