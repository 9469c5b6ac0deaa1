#include "blocks/ledger/blk001.h"

namespace
{
constexpr int kAmountLimit = 99999999;
} // namespace

const CColumnPageDef& CBlk001::PageDef()
{
    static const CColumnPageDef def{
        {{kText, EPageCellKind::Text, 50, -1}, {kAmount, EPageCellKind::Amount2, kAmountLimit, kTotal}},
        {{kTotal, EPageCellKind::Amount2, kAmountLimit, false}},
        kLabel};
    return def;
}

CBlk001::CBlk001() : CColumnListBlock(kBlk001Type, PageDef()) {}

void CBlk001::Recalculate(int calcKey, int cellId)
{
    CheckAccountOnChange(calcKey, cellId);
    // Every page in order, so that a change reaches the last total at once.
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        PageAt(p).SumInto(kAmount, kTotal);
    }
}

void CBlk001::ClearPageValues(CColumnPage& page)
{
    // The texts stay: next year's appendix starts with the same rows.
    EmptyPageNumbers(page, {kAmount}, {kTotal});
}

const CBlkRowTable* CBlk001::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1000, 1134, 2, {1100, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}
