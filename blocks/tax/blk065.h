#pragma once

#include <deque>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/tax/tax_ledger.h"

inline constexpr int kBlk065Type = 76;

// "065", the older tax computation: the booked column from the ledger and
// the older adjustment appendices (062, 063, and 064 or its variant by
// company form), one simulation column and a note per row; the taxable
// result cut to tens and a tax of 28 %. Both tax cells hold the tax as a
// negative amount, as the booked tax of the ledger and 074 do.
class CBlk065 : public CBlkData2
{
public:
    static constexpr int kResult = 10195, kNonTaxable = 12000, kNonDeductible = 12001, kOtherAdjustments = 12002,
                         kTaxAdjustment = 13000, kTaxable = 10234, kTax = 10237, kBookedTax = 10240,
                         kYearResult = 10243, kSimResult = 10196, kSimTaxable = 10235, kSimTax = 10238,
                         kSimBookedTax = 10241, kSimYearResult = 10244;
    // The rows top to bottom: booked, simulation and note cells.
    struct SRow
    {
        int booked, simulation, note;
    };
    static const SRow kRows[17];

    CBlk065();

    void OnCreated() override;
    void Attach(CBlkCollection* collection, int index) override;
    // cellId 10234: a source block wrote its amount; the taxable result is
    // worked out again.
    void Recalculate(int calcKey, int cellId) override;
    int OnCellCommand(int cellId) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void Clear() override;
    void OnBlockDeleted(int type, int index) override;

    void FetchBookedValues(int cellId);
    void RefreshFromAccount(int baseAccount);
    void PullFromOtherBlocks();
    // -(taxable x 0.28) cut toward zero to whole kronor; empty for a
    // taxable result of 0 or a loss, invalid for an invalid one.
    static CNum0 TaxOf(const CNum& taxable);

    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlk065*>(this)->Amount(id); }
    CBlkString& Note(int id);

private:
    void Compute();
    // The taxable result and the tax from the ledger total less the
    // adjustment appendices' amounts.
    void TakeTaxable(const CNum0& ledgerTotal);

    std::deque<CBlkNum0E> m_amounts;
    std::vector<int> m_amountIds;
    std::deque<CBlkString> m_notes;
    std::vector<int> m_noteIds;
    std::deque<CBlkNum0E> m_buttons;
    bool m_new = false;
    // Last, so that it stops listening before the cells go.
    CTaxBookedColumn m_booked;
};
