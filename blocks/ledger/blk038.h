#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk038Type = 47;

// "038", work in progress on own account: up to 33 projects with material,
// labour, indirect costs, their sum and the invoiced advances, against a
// work-in-progress account and an advances account of its own. A project
// appendix ("009") filed under it fills one row, whose amounts it locks.
class CBlk038 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kRows = 33;
    static constexpr int kWipAccount = 1000, kAdvanceAccount = 1010;
    static constexpr int kProject = 1020, kMaterial = 1120, kLabour = 1220, kIndirect = 1320, kRowSum = 1420,
                         kAdvance = 1520;
    static constexpr int kMaterialSum = 1620, kLabourSum = 1630, kIndirectSum = 1640, kWipSum = 1650,
                         kAdvanceSum = 1660;
    CBlk038();
    // The two account cells show their account; other cells nothing.
    int ShowFocusAccount(int cellId) override;
    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void OnRowsShifted(int row, bool deleted) override;
    bool MayLinkChild(int childType, int childIndex, int childId) override;
    void OnChildChanged(int childType, int childIndex, int flag) override;
    void ClearChildRow(int childType, int childIndex, int row) override;
    int OnCellCommand(int /*cellId*/) override { return 1; }
    void Clear() override;
    // The block reconciles through its two proposals.
    CNum2 GetReconcileAmount() const override { return CNum2(0); }
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    CNum& Amount(int id);
    CBlkString& Project(int row) { return m_projects[row]; }
    // Amount cells of a linked row are locked, of the others open.
    void UpdateRowStates();

private:
    int AccountOf(int cellId) const;

    CBlkLongE m_wipAccount, m_advanceAccount;
    CBlkString m_projects[kRows];
    CBlkNum2E m_columns[5][kRows]; // material, labour, indirect, row sum, advance
    CBlkNum2E m_sums[5];
};
