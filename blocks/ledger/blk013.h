#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk013Type = 14;

// "013", accruals: per row a payment for a period that straddles the
// closing date, and the whole-kronor part of it to accrue (the share of its
// days up to and including the closing date: all of a period that ends by
// then, nothing of one wholly after it). Editing a row computes that row; a
// change of the closing date computes every row. The last page's total is
// reconciled with the header account; the proposals book each row on its
// counter-account.
class CBlk013 : public CColumnListBlock
{
public:
    static constexpr int kVoucher = 1500, kName = 1600, kFrom = 1700, kTo = 1800, kCounter = 1900, kPaid = 2000,
                         kAccrue = 2100, kPageTotal = 2200;
    CBlk013();
    static const CColumnPageDef& PageDef();

    void Recalculate(int calcKey, int cellId) override;
    void OnRowsShifted(int /*row*/, bool /*deleted*/) override { Recalculate(0, 0); }
    void Recalc(bool /*markModified*/) override { Recalculate(0, kPaid); }
    // A closing date other than the one the rows were computed for
    // recomputes every row with both dates.
    void RefreshHeaderCells() override;
    int ReconcileCell() const override { return kPageTotal; }
    // A row with a counter-account shows it, any other cell the header account.
    int ShowFocusAccount(int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
    int CollectBookingProposals(BookingProposals& out) override;
    // Besides account and balance: rows with an amount but no whole period.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    // The part of `paid` to accrue; false (the row keeps what it has)
    // without both dates.
    // Every row with both dates from the closing date, then the page totals.
    void RecomputeEveryRow();

    static bool AccrualOfRow(const CPDate& from, const CPDate& to, const CPDate& closing, const CNum& paid,
                             CNum0& accrue);
};

// The rows of a list whose amount has no whole period: a finding each,
// pointing at the row's first date.
void AddMissingPeriodChecks(CColumnListBlock& block, CCheckList& list, const IAppendixRuleContext& context,
                            int fromBase, int toBase, int amountBase);
