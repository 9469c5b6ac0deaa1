/*
 * Fills an equity statement with a total column from last year's balances and typed movements, and
 * works out the owners' shares in per cent. Recalculate has two independent parts: the statement,
 * which also runs on a full pass (cell 0), and the owner list, which runs only when a contribution
 * changes. The id lists at the top decide which cells exist, which of them start the statement's
 * sums and which are emptied for a new year, so a new cell has to be entered in each list that
 * concerns it.
 */
#include "blocks/ledger/blk053.h"

#include <algorithm>
#include <cmath>

#include "check/appendix_rules.h"

namespace
{
using EKind = CCellFormBlock::EKind;

constexpr int kInputs[] = {1060, 1070, 1080, 1090, 1100, 1120, 1125, 1130, 1140, 1145, 1160, 1170,
                           1180, 1190, 1195, 1230, 1235, 1250, 1255, 1260, 1265, 1270};
// The closing row, 1290 to 1340, is not listed: the full pass at the end of Clear writes it again.
constexpr int kYearCells[] = {1060, 1070, 1080, 1090, 1100, 1110, 1120, 1125, 1130, 1140, 1145, 1150,
                              1160, 1170, 1180, 1190, 1195, 1200, 1230, 1235, 1240, 1250, 1255, 1260,
                              1265, 1270, 1280};
constexpr int kStatement[] = {1060, 1070, 1080, 1090, 1100, 1110, 1120, 1125, 1130, 1140, 1145, 1150,
                              1160, 1170, 1180, 1190, 1195, 1200, 1210, 1215, 1220, 1230, 1235, 1240,
                              1250, 1255, 1260, 1265, 1270, 1280, 1290, 1300, 1310, 1320, 1330, 1340};
} // namespace

CBlk053::CBlk053()
{
    SetType(kBlk053Type);
    std::vector<CSlot> slots = {{1000, EKind::Account, 5, 10}, {kOwnerName, EKind::Text, kOwners},
                                {kContribution, EKind::Amount, kOwners}, {kShare, EKind::Amount, kOwners},
                                {kContributionTotal, EKind::Amount}, {kShareTotal, EKind::Amount}};
    for (int id : kStatement)
        slots.push_back({id, EKind::Amount});
    std::sort(slots.begin(), slots.end(), [](const CSlot& a, const CSlot& b) { return a.id < b.id; });
    DefineCells(std::move(slots));
}

void CBlk053::Attach(CBlkCollection* collection, int index)
{
    CCellFormBlock::Attach(collection, index);
    // The block keeps the accounts of its columns: the header's is unused.
    SetCellEditable(kCellAccount, false);
}

void CBlk053::Recalculate(int /*calcKey*/, int cellId)
{
    const bool full = cellId == 0;
    const int* at = std::find(std::begin(kColumnAccounts), std::end(kColumnAccounts), cellId);
    // Account cell 1010 gives column 1, so last year's balance goes to 1070 and on into the
    // closing 1300. Cell 0 gives -1 and is caught by the full flag.
    const int column = at == std::end(kColumnAccounts) ? -1 : static_cast<int>(at - std::begin(kColumnAccounts));
    for (int c = 0; c < 5; ++c)
        if (full || c == column)
        {
            CheckAccountCell(kColumnAccounts[c]);
            Amount(kOpening[c]) = GetFgSaldo(AccountOf(kColumnAccounts[c]));
        }
    // Totals and closings such as 1110 and 1290 are results and not inputs, so a call with one of
    // them leaves the sums alone.
    const bool input = std::find(std::begin(kInputs), std::end(kInputs), cellId) != std::end(kInputs);
    if (full || column >= 0 || input)
    {
        SetSum(1290, {1060, 1120, 1160, 1250});
        SetSum(1300, {1070, 1125, 1170, 1255});
        SetSum(1310, {1080, 1130, 1180, 1260});
        SetSum(1320, {1090, 1140, 1190, 1230, 1265});
        SetSum(1330, {1100, 1145, 1195, 1235, 1270});
        SetSum(1110, {1060, 1070, 1080, 1090, 1100});
        SetSum(1150, {1120, 1125, 1130, 1140, 1145});
        SetSum(1200, {1160, 1170, 1180, 1190, 1195});
        SetSum(1240, {1230, 1235});
        SetSum(1280, {1250, 1255, 1260, 1265, 1270});
        // Adds up the closing row, so it must come after 1290 to 1330 are set.
        SetSum(1340, {1290, 1300, 1310, 1320, 1330});
    }
    if (cellId >= kContribution && cellId < kContribution + kOwners)
    {
        // The total must be complete before the first share is worked out, and one changed
        // contribution changes the share of every owner who has paid.
        CNum2 total(0);
        for (int r = 0; r < kOwners; ++r)
            total.Add(Amount(kContribution + r), total);
        Amount(kContributionTotal) = total;
        CNum2 shares(0);
        for (int r = 0; r < kOwners; ++r)
        {
            CNum& share = Amount(kShare + r);
            const CNum& paid = Amount(kContribution + r);
            // An owner without a contribution gets an empty share. A total of 0, as from 100 and
            // -100, would mean dividing by zero, so the share becomes invalid; an invalid
            // contribution spoils the total and with it the other filled shares. Otherwise 250 of
            // 750 gives 33.33.
            if (paid.IsEmpty())
                share.SetEmpty();
            else if (!total.IsValue() || total.GetRaw() == 0 || paid.IsInvalid())
                share.SetInvalid();
            else
                share = CNum2(std::round(paid.ToDouble() / total.ToDouble() * 100.0 * 100.0) / 100.0);
            // Adds the rounded shares, so three equal owners come to 99.99 and not 100.
            shares.Add(share, shares);
        }
        Amount(kShareTotal) = shares;
    }
}

const CBlkRowTable* CBlk053::GetRowTables() const
{
    // Static because the caller gets a pointer to it. The range spans names, contributions and
    // shares, 1350 to 1409.
    static const CBlkRowTable tables[] = {{1350, 1409, 3, {1380, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk053::Clear()
{
    CBlkData2::Clear();
    for (int id : kYearCells)
        Amount(id).SetEmpty();
    Recalculate(0, 0);
}

void CBlk053::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    // The check works on the block as the context knows it, found by type and index; when the
    // context has none, no check is added.
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        AddBilageSaldoDiffCheck(list, *self);
}

int CBlk053::ShowFocusAccount(int cellId)
{
    for (int id : kColumnAccounts)
    {
        if (cellId == id)
            return AccountInCell(id);
    }
    return 0;
}
