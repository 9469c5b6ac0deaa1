#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk015Type = 28;

// "015", the year's income tax: the booked result before tax, the tax
// adjustments of the tax-adjustment appendices and of the user, the deficit
// carried forward (shared with 060 and 074), the taxable result, the tax at
// the corporate rate, the preliminary tax paid and the tax debt or claim
// (cell 1560) that is reconciled with the header account.
class CBlk015 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kDeficit = 2141, kTaxable = 2170, kRate = 1510, kBase = 1520, kTax = 1530, kPaid = 1540,
                         kDebt = 1560, kBookedResult = 1050;
    CBlk015();

    void Attach(CBlkCollection* collection, int index) override;
    void OnCreated() override;
    void OnLoaded() override;
    // The header, then a rate for a new closing date.
    void RefreshHeaderCells() override;
    // (0, 0) recomputes all; calcKey -99: the deficit was pushed into this
    // block, 1050: the booked result was just fetched.
    void Recalculate(int calcKey, int cellId) override;
    int OnCellCommand(int cellId) override;
    // The header cell and the cells of an account row show that account.
    int ShowFocusAccount(int cellId) override;
    void Clear() override;
    // A deleted appendix this block takes an adjustment from leaves nothing.
    void OnBlockDeleted(int type, int index) override;
    CNum2 GetReconcileAmount() const override;
    // One proposal when the header account's balance differs in whole kronor.
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    // The tax addition of the tax return appendix "060" without another
    // adjustment that carries it.
    void AddTaxAdditionCheck(CCheckList& list, const IAppendixRuleContext& context);
    static constexpr int kTaxAdditionCell = 10030;

    CNum& Cell(int id);
    const CNum& Cell(int id) const { return const_cast<CBlk015*>(this)->Cell(id); }
    // The corporate tax rate for the closing date (missing: empty).
    void PresetRate();

private:
    void FetchLinkedAmounts();
    void FetchAccountRow(int accountCell, bool negate);
    void FetchBookedResult();

    CBlkIntE m_year1, m_year2;
    CBlkNum0E m_kronor[40];
    CBlkNum0E m_commands[5];
    CBlkString m_refs[4], m_texts[9], m_name1462;
    CBlkLongE m_accounts[7];
    CBlkNum2E m_rate;
    CNum0E m_storedTaxable; // 2170 as read, for the next year's deficit
    bool m_new = false;     // made now, not read: takes the shared deficit
};
