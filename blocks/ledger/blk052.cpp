/*
 * Keeps a table of partners' capital in which a changed movement cell updates its column sum, its
 * row's closing balance and the sum of the closings. OnCellCommand fills the rows from ledger
 * balances and then calls Recalculate cell by cell, as there is no full pass here. Clear turns the
 * closings into openings and works out the sums itself for the same reason.
 */
#include "blocks/ledger/blk052.h"

#include <algorithm>

#include "blocks/blk_accounts.h"
#include "blocks/ledger/ledger_facts.h"

namespace
{
using EKind = CCellFormBlock::EKind;
constexpr int kMovementColumns[4] = {CBlk052::kOpening, CBlk052::kDeposits, CBlk052::kFees, CBlk052::kResult};
constexpr int kPartnerBases[4] = {2010, 2020, 2030, 2040};
} // namespace

CBlk052::CBlk052()
{
    SetType(kBlk052Type);
    // The ids already rise from slot to slot, so no sort is needed. The last slot steps by 10 and
    // gives 1600 to 1640, the cells of kSums.
    DefineCells({{kPropose, EKind::Whole},
                 {kName, EKind::Text, kRows},
                 {kOpening, EKind::Amount, kRows},
                 {kDeposits, EKind::Amount, kRows},
                 {kFees, EKind::Amount, kRows},
                 {kResult, EKind::Amount, kRows},
                 {kClosing, EKind::Amount, kRows},
                 {1600, EKind::Amount, 5, 10}});
}

void CBlk052::Attach(CBlkCollection* collection, int index)
{
    CCellFormBlock::Attach(collection, index);
    // Partners' accounts are many: the header's account is unused.
    SetCellEditable(kCellAccount, false);
}

void CBlk052::Recalculate(int /*calcKey*/, int cellId)
{
    int column = -1, row = 0;
    // Cell 1203 gives column 1 and row 3: the sum goes to 1610 and the closing to 1503, from 1103,
    // 1203, 1303 and 1403.
    for (int c = 0; c < 4; ++c)
        if (cellId >= kMovementColumns[c] && cellId < kMovementColumns[c] + kRows)
        {
            column = c;
            row = cellId - kMovementColumns[c];
        }
    // Cell 0, names, closings and sums end here with nothing changed.
    if (column < 0)
        return;
    CNum2 sum(0);
    for (int i = 0; i < kRows; ++i)
        sum.Add(Amount(kMovementColumns[column] + i), sum);
    Amount(kSums[column]) = sum;
    SetSum(kClosing + row, {kOpening + row, kDeposits + row, kFees + row, kResult + row});
    // Must follow the row's new closing, which is part of this sum.
    CNum2 closing(0);
    for (int i = 0; i < kRows; ++i)
        closing.Add(Amount(kClosing + i), closing);
    Amount(kSums[4]) = closing;
}

CNum2 CBlk052::BaseAccountsAmount(std::initializer_list<int> bases)
{
    CNum2 sum(0);
    // Without accounts the sum stays 0. A credit balance of -500 comes back as 500.
    IBlkAccounts* accounts = GetBlkAccounts();
    for (int base : bases)
        for (int account : LedgerAccountsForBase(base))
            if (accounts)
                sum.Add(accounts->GetSaldo(account), sum);
    CNum2 turned;
    CNum::Negate(sum, turned);
    return turned;
}

int CBlk052::OnCellCommand(int cellId)
{
    if (cellId != kPropose)
        return 0;
    // The proposal changes the closing: a locked one is unlocked first (or
    // the ready mark given up), as a typed change would.
    if (!MayEdit(cellId, 0))
        return 0;
    int row = 0;
    // row moves on only for a partner with mapped accounts, so the rows fill without gaps: with
    // 2010 and 2030 mapped, they take rows 0 and 1. The group's first base account alone decides
    // whether it counts.
    for (int g : kPartnerBases)
    {
        if (LedgerAccountsForBase(g).empty())
            continue;
        Amount(kOpening + row) = BaseAccountsAmount({g});
        Amount(kDeposits + row) = BaseAccountsAmount({g + 1, g + 3, g + 7, g + 8});
        Amount(kFees + row) = BaseAccountsAmount({g + 2, g + 4});
        Amount(kResult + row) = BaseAccountsAmount({g + 9});
        // All four amounts are in place by now, so each call gives the row the same closing; four
        // calls are needed for the four column sums.
        for (int base : kMovementColumns)
            Recalculate(0, base + row);
        ++row;
    }
    return 1;
}

const CBlkRowTable* CBlk052::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1000, 1419, 6, {1200, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk052::Clear()
{
    CBlkData2::Clear();
    for (int r = 0; r < kRows; ++r)
    {
        // The closing must be read before the loop below empties it.
        Amount(kOpening + r) = Amount(kClosing + r);
        for (int base : {kDeposits, kFees, kResult, kClosing})
            Amount(base + r).SetEmpty();
    }
    for (int c = 0; c < 5; ++c)
    {
        CNum2 sum(0);
        for (int i = 0; i < kRows; ++i)
            sum.Add(Amount(c < 4 ? kMovementColumns[c] + i : kClosing + i), sum);
        Amount(kSums[c]) = sum;
    }
}
