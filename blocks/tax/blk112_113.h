#pragma once

#include <array>

#include "blocks/blk_data2.h"

inline constexpr int kBlk112Type = 104;
inline constexpr int kBlk113Type = 106;

// "112" pledged assets and "113" contingent liabilities: one line per
// pledge holder or commitment (name, sub-appendix reference, four amounts by
// kind) and the four column sums. Not reconciled against an account.
class CBlkPledgeList : public CBlkData2
{
public:
    static constexpr int kLines = 36;
    static constexpr int kNames = 1000, kReferences = 1100, kFirstAmounts = 1200, kFirstSums = 2200;
    static constexpr int kAmountColumns = 4;
    // Amount column c (0-3) of line i, and its sum.
    static int AmountCell(int column, int line) { return kFirstAmounts + 100 * column + line; }
    static int SumCell(int column) { return kFirstSums + 100 * column; }

    void Attach(CBlkCollection* collection, int index) override;
    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    // A new closing keeps the names; references, amounts and sums go.
    void Clear() override;

    CBlkNum2E& Amount(int column, int line) { return m_amounts[column][line]; }
    CBlkNum2E& Sum(int column) { return m_sums[column]; }
    CBlkString& Name(int line) { return m_names[line]; }
    CBlkString& Reference(int line) { return m_references[line]; }

private:
    std::array<CBlkString, kLines> m_names;
    std::array<CBlkString, kLines> m_references;
    std::array<std::array<CBlkNum2E, kLines>, kAmountColumns> m_amounts;
    std::array<CBlkNum2E, kAmountColumns> m_sums;
};

class CBlk112 : public CBlkPledgeList
{
public:
    CBlk112() { SetType(kBlk112Type); }
};

class CBlk113 : public CBlkPledgeList
{
public:
    CBlk113() { SetType(kBlk113Type); }
};
