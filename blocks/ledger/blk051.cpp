/*
 * Builds the cell table of the equity statement and fills its opening row, summary and closing row
 * from account balances and typed movements. Recalculate gets the changed cell, or 0 for a full
 * pass, and works in a fixed order: openings, summary balances, summary sums, closing row. Clear
 * relies on that full pass to refill what depends on the new year.
 */
#include "blocks/ledger/blk051.h"

#include <algorithm>
#include <iterator>

namespace
{
using EKind = CCellFormBlock::EKind;

int IndexIn(const int* ids, int count, int id)
{
    const int* at = std::find(ids, ids + count, id);
    return at == ids + count ? -1 : static_cast<int>(at - ids);
}
} // namespace

CBlk051::CBlk051()
{
    SetType(kBlk051Type);
    // In id order.
    std::vector<CSlot> slots = {{1000, EKind::Account, 5, 10}, {1050, EKind::Amount, 33, 10}};
    for (int row = 0; row < 9; ++row)
    {
        // A summary account brings the two cells after it: 1380 has 1390 for this year's balance
        // and 1400 for last year's.
        const int account = kSummaryAccounts[row];
        slots.push_back({account, EKind::Account});
        slots.push_back({account + 10, EKind::Amount, 2, 10});
    }
    slots.push_back({1510, EKind::Amount, 2, 10});
    slots.push_back({1690, EKind::Amount, 2, 10});
    slots.push_back({1720, EKind::Amount, 2, 10});
    // 1510 and 1520 are added after 1670, so the sort is what puts them between 1490 and 1530.
    std::sort(slots.begin(), slots.end(), [](const CSlot& a, const CSlot& b) { return a.id < b.id; });
    DefineCells(std::move(slots));
}

void CBlk051::Recalculate(int /*calcKey*/, int cellId)
{
    const bool full = cellId == 0;
    // -1 for 0 and for a cell that is no column account. 1020 gives 2, which leads to opening cell
    // 1070 and summary account 1440.
    const int column = IndexIn(kColumnAccounts, 5, cellId);
    // Opening row from last year's balances of the column accounts.
    for (int c = 0; c < 5; ++c)
        if (full || c == column)
        {
            CheckAccountCell(kColumnAccounts[c]);
            Amount(kOpening[c]) = GetFgSaldo(AccountOf(kColumnAccounts[c]));
            // A full pass leaves the summary account as it stands. The copy must come before the
            // summary loop, which looks up the balances by it.
            if (c == column)
                Account(kSummaryOfColumn[c]) = Account(kColumnAccounts[c]);
        }
    // The summary is read on every pass.
    for (int account : kSummaryAccounts)
    {
        CheckAccountCell(account);
        const int number = AccountOf(account);
        Amount(account + 10) = GetSaldo(number);
        Amount(account + 20) = GetFgSaldo(number);
    }
    SetSum(1510, {1390, 1420, 1450, 1480});
    SetSum(1520, {1400, 1430, 1460, 1490});
    SetSum(1690, {1540, 1570, 1600, 1630, 1660});
    SetSum(1700, {1550, 1580, 1610, 1640, 1670});
    // The totals add the two subtotals, so 1510 to 1700 must be set first.
    SetSum(1720, {1510, 1690});
    SetSum(1730, {1520, 1700});

    // The gap in the ranges leaves out 1120, a percentage that is in no closing sum.
    const bool movement = (cellId >= 1050 && cellId <= 1110) || (cellId >= 1130 && cellId <= 1320);
    if (full || column >= 0 || movement)
    {
        // Received shareholder contributions (1110) are unrestricted equity:
        // they join the retained earnings, not the share capital.
        SetSum(1330, {1050, 1100, 1130, 1150});
        SetSum(1340, {1060, 1140, 1160, 1280});
        SetSum(1350, {1070, 1170, 1200, 1220, 1290});
        SetSum(1360, {1080, 1180, 1240, 1300});
        SetSum(1370, {1090, 1110, 1190, 1210, 1230, 1250, 1260, 1270, 1310, 1320});
    }
}

void CBlk051::Clear()
{
    CBlkData2::Clear();
    for (int id : kMovements)
        Amount(id).SetEmpty();
    Recalculate(0, 0);
}

int CBlk051::ShowFocusAccount(int cellId)
{
    for (int id : {1000, 1010, 1020, 1030, 1040, 1380, 1410, 1440, 1470, 1530, 1560, 1590, 1620})
    {
        if (cellId == id)
            return AccountInCell(id);
    }
    return 0;
}
