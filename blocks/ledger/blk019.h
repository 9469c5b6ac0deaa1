#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk019Type = 32;

// "019", periodisation at the period end: per row a voucher, a period, a
// counter-account and a total, and the part of the total on the other side
// of the period end by the block's kind:
//   A, C  the part after the period end
//   B, D  the part up to the period end (nothing for a period wholly after it)
// The kind comes from the appendix code ("019.A" ... "019.D") once and is
// stored after the common extra data; without a kind the block computes
// and proposes nothing.
class CBlk019 : public CColumnListBlock
{
public:
    static constexpr int kVoucher = 1000, kText = 1100, kFrom = 1200, kTo = 1300, kCounter = 1400,
                         kTotal = 1500, kShare = 1600, kLabel = 1700, kPageTotal = 1800;
    enum EKind
    {
        kNoKind = -1,
        kKindA = 0,
        kKindB = 1,
        kKindC = 2,
        kKindD = 3,
    };
    CBlk019();
    static const CColumnPageDef& PageDef();

    // "019.A" or "A" (the text after the code's "."): kinds A-D, either case.
    void SetCreateParameter(const std::string& codeText) override;
    int GetKind() const { return m_kind; }
    bool WriteExtraData(CBlkWriter& out) override;
    // A kind outside -1..3 is refused: the record is damaged.
    bool ReadExtraData(CBlkReader& in, int version) override;

    void Recalculate(int calcKey, int cellId) override;
    // A new closing date moves every row's share across the period end.
    void RefreshHeaderCells() override;
    void OnRowsShifted(int /*row*/, bool /*deleted*/) override { Recalculate(0, 0); }
    // A row with a counter-account shows it, any other cell the header account.
    int ShowFocusAccount(int cellId) override;
    int ReconcileCell() const override { return kPageTotal; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
    int CollectBookingProposals(BookingProposals& out) override;
    // Besides account and balance: rows with a total but no whole period.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    // The part of `total` for the period from-to by the kind and the period
    // end; no value (the row keeps what it has) without both dates.
    static bool ShareOfRow(int kind, const CPDate& from, const CPDate& to, const CPDate& periodEnd, const CNum& total,
                           CNum0& share);

private:
    // The (counter-account, share) rows of a page, its carried row 0 first.
    std::vector<CRowBooking> PageRows(int page) const;
    int m_kind = kNoKind;
};
