#pragma once

#include <deque>
#include <vector>

#include "blocks/blk_data2.h"

inline constexpr int kBlk062Type = 73;
inline constexpr int kBlk063Type = 74;

// "062" (non-taxable income) and "063" (non-deductible costs) of the older
// tax computation: fixed rows per tax-form code with a note and an amount, a
// list of 28 rows and the total, which goes in whole kronor to the
// tax computation "065" after every recalculation. 063's list also
// works out the non-deductible VAT of each row.
class CBlkNonTaxSpec : public CBlkData2
{
public:
    static constexpr int kRows = 28;
    // One fixed row: its note and amount cells and the code its proposal
    // sums (negated in 062).
    struct SFixedRow
    {
        int note, amount, code;
    };
    struct SDesign
    {
        int type;
        std::vector<SFixedRow> fixedRows;
        int proposeButton, computationButton;
        std::vector<int> otherButtons;
        int listRow;  // the fixed row that holds the list's total (note, amount)
        int listNote;
        int total;
        int listTotal;  // the sum of the list's last column
        bool costs;     // 063: the VAT columns and the tax row
    };

    explicit CBlkNonTaxSpec(const SDesign& design);
    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    // No account: focusing a cell leaves the account analysis alone.
    int ShowFocusAccount(int /*cellId*/) override { return 0; }
    int OnCellCommand(int cellId) override;
    void Clear() override;

    // The total (062's negated, and for 063 the negated tax row) into the
    // first 065; that block recalculates from 10234 when `recalc`.
    void TransferToTaxComputation(bool recalc);
    void Propose();

    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlkNonTaxSpec*>(this)->Amount(id); }
    CBlkString& Text(int id);

private:
    const SDesign& m_design;
    // Deques: the cells stay where they were bound.
    std::deque<CBlkNum2E> m_amounts;
    std::vector<int> m_amountIds;
    std::deque<CBlkString> m_texts;
    std::vector<int> m_textIds;
    std::deque<CBlkNum0E> m_buttons;
};

class CBlk062 : public CBlkNonTaxSpec
{
public:
    CBlk062();
};

class CBlk063 : public CBlkNonTaxSpec
{
public:
    CBlk063();
};
