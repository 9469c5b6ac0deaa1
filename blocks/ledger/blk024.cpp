/*
 * Adds up to fourteen part values, applies two additions and two deductions and settles the stock
 * value as the lower of two rules. OnChildChanged copies a linked sub-appendix into its row,
 * ClearChildRow empties such a row and OnRowsShifted moves the links; each then runs Recalculate,
 * where all sums are made. RowInfo ties rows to sub-appendices and so decides whether a row's
 * lowest value is worked out here or fetched. The reconciliation and the closing checks read the
 * finished cells.
 */
#include "blocks/ledger/blk024.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
constexpr int kLimit = 99999999;
constexpr int kType009 = 10;
// Additions and deductions: text, acquisition, fair, lowest.
constexpr int kExtras[4][4] = {{1430, 1440, 1450, 1452}, {1460, 1470, 1480, 1482},
                               {1490, 1500, 1510, 1512}, {1520, 1530, 1540, 1542}};
// The position here is also the index in m_sums, which has exactly 24 places, so a new id needs a
// larger array too. The deduction 1600 is not listed because it has its own member without
// decimals.
constexpr int kSumIds[] = {1410, 1420, 1425, 1440, 1450, 1452, 1470, 1480, 1482, 1500, 1510, 1512,
                           1530, 1540, 1542, 1550, 1560, 1562, 10000, 10001, 1590, 1610, 10003, 1620};

// Used for the alternative rule, whose amount is empty while an acquisition value is missing.
bool Missing(const CNum& n) { return n.IsEmpty() || n.IsInvalid(); }

// a + b + c - d - e with the number rules.
CNum2 Combine(const CNum& a, const CNum& b, const CNum& c, const CNum& d, const CNum& e)
{
    CNum2 r(0);
    r.Add(a, r);
    r.Add(b, r);
    r.Add(c, r);
    r.Subtract(d, r);
    r.Subtract(e, r);
    return r;
}
} // namespace

CBlk024::CBlk024()
{
    SetType(kBlk024Type);
    // One link place per row, so a row number means the same in RowInfo as in the cell arrays.
    RowInfo().SetSize(kRows, false);
}

void CBlk024::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_basis.Bind(*this, 1000, 0, 50);
    for (int i = 0; i < kRows; ++i)
    {
        m_texts[i].Bind(*this, kText + i, 0, 50);
        m_numbers[i].Bind(*this, kNumber + i, 0, 20);
        m_cost[i].Bind(*this, kCost + i, 0, kLimit);
        m_fair[i].Bind(*this, kFair + i, 0, kLimit);
        m_lowest[i].Bind(*this, kLowest + i, 0, kLimit);
    }
    for (int i = 0; i < 4; ++i)
        m_extraTexts[i].Bind(*this, kExtras[i][0], 0, 50);
    // Cells 10000 and 10001 get 0 in place of the usual limit; they only repeat the totals in 1562
    // and 1550.
    for (size_t i = 0; i < std::size(kSumIds); ++i)
        m_sums[i].Bind(*this, kSumIds[i], 0, kSumIds[i] == kMainRule || kSumIds[i] == kCostAll ? 0 : kLimit);
    m_deduction.Bind(*this, kDeduction, 0, kLimit);
    m_ruleText.Bind(*this, kRuleText, 0, 50);
    // The percentage starts at 3, but only if the cell is empty, so one that is already there
    // survives.
    if (Number(kPercent).IsEmpty())
        Number(kPercent) = CNum2(3);
    // Everything Recalculate writes below the rows is closed to typing; the percentage and the
    // additions and deductions stay open.
    for (int id : {kCostSum, kFairSum, kLowestSum, kCostTotal, kFairTotal, kLowestTotal, kMainRule, kCostAll,
                   kDeduction, kAfterDeduction, kRuleText, kLower, kStockValue})
        SetCellEditable(id, false);
}

CNum& CBlk024::Number(int id)
{
    // The deduction is answered directly from its member. Other ids go through the cell lookup,
    // and one without a number cell gives a shared number that is made invalid again on each call.
    if (id == kDeduction)
        return m_deduction;
    const CBlkCellDesc* desc = Cells().Lookup(id);
    if (CNum* n = desc ? dynamic_cast<CNum*>(desc->value) : nullptr)
        return *n;
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

std::string CBlk024::Text(int id) { return GetCellText(id); }

// Looks through the rows first, then the additions and deductions, and returns the id of the empty
// acquisition cell, not of the fair value. A fair value in 1313 beside an empty 1213 gives 1213;
// one in 1480 beside an empty 1470 gives 1470.
int CBlk024::FindMissingCost()
{
    for (int i = 0; i < kRows; ++i)
        if (m_cost[i].IsEmpty() && !m_fair[i].IsEmpty())
            return kCost + i;
    for (const auto& extra : kExtras)
        if (Number(extra[1]).IsEmpty() && !Number(extra[2]).IsEmpty())
            return extra[1];
    return -1;
}

void CBlk024::Recalculate(int calcKey, int cellId)
{
    // Asked once for the whole run, which holds because the steps below write no acquisition or
    // fair value of a row or of an addition or deduction.
    const int missing = FindMissingCost();
    if (cellId == kCellAccount || (calcKey == 0 && cellId == 0 && GetHeaderAccount(*this) != 0))
        CheckAccountCell(kCellAccount);
    // A row typed by hand is no longer offered to a sub-appendix.
    for (int base : {kText, kNumber, kCost, kFair, kLowest})
        if (cellId >= base && cellId < base + kRows)
            RowInfo().Reserve(cellId - base); // only a free row changes
    // A typed row gets its lowest value from its own values (without one
    // the main rule would count the row as 0); a typed lowest value stays
    // until the row's acquisition or fair value changes.
    int row = -1;
    if (cellId >= kCost && cellId < kCost + kRows)
        row = cellId - kCost;
    else if (cellId >= kFair && cellId < kFair + kRows)
        row = cellId - kFair;
    // A linked row keeps the lowest value its sub-appendix delivered. The smaller of the two row
    // totals could be too high: items of 100/120 and 80/50 (acquisition/fair) total 180/170, but
    // their lowest values add up to 100 + 50 = 150.
    if (row >= 0 && !RowInfo().HasKey(row))
    {
        m_lowest[row] = MinOfAmounts(m_cost[row], m_fair[row]);
    }

    CNum2 fair(0), cost(0), lowest(0);
    for (int i = 0; i < kRows; ++i)
    {
        fair.Add(m_fair[i], fair);
        cost.Add(m_cost[i], cost);
        lowest.Add(m_lowest[i], lowest);
    }
    Number(kFairSum) = fair;
    // With an acquisition value missing the sum would be too low, so it is emptied rather than
    // shown.
    if (missing < 0)
        Number(kCostSum) = cost;
    else
        Number(kCostSum).SetEmpty();
    Number(kLowestSum) = lowest;

    // The alternative rule needs a complete acquisition side. At 3 percent, 12,345 gives 37,035 /
    // 100 = 370.35, held without decimals as 370, which leaves 11,975. If a value is missing, all
    // four cells are emptied, which also takes the alternative out of the comparison below.
    if (missing < 0)
    {
        Number(kCostTotal) = Combine(Number(kCostSum), Number(1440), Number(1470), Number(1500), Number(1530));
        Number(kCostAll) = Number(kCostTotal);
        CNum2 product;
        CNum::MultiplyExact(Number(kCostAll), Number(kPercent), product, false);
        CNum0 deduction;
        CNum::Divide(product, CNum2(100), deduction, false);
        m_deduction = deduction;
        CNum2 after(0);
        after.Add(Number(kCostAll), after);
        after.Subtract(m_deduction, after);
        Number(kAfterDeduction) = after;
    }
    else
        for (int id : {kCostTotal, kCostAll, kDeduction, kAfterDeduction})
            Number(id).SetEmpty();
    // The fair and lowest sides do not depend on the acquisition side and are totalled even when a
    // value is missing there.
    Number(kFairTotal) = Combine(Number(kFairSum), Number(1450), Number(1480), Number(1510), Number(1540));
    Number(kLowestTotal) = Combine(Number(kLowestSum), Number(1452), Number(1482), Number(1512), Number(1542));
    Number(kMainRule) = Number(kLowestTotal);

    const CNum& alternative = Number(kAfterDeduction);
    const CNum& main = Number(kMainRule);
    // The alternative wins only when it is strictly lower: 11,975 against 12,000 gives "Alt.",
    // while equal amounts give "Huv.". An empty or invalid alternative leaves the main rule
    // standing.
    if (!Missing(alternative) && !main.IsInvalid() && alternative < main)
    {
        m_ruleText.SetText("Alt.");
        Number(kLower) = alternative;
    }
    else
    {
        m_ruleText.SetText("Huv.");
        Number(kLower) = main;
    }
    Number(kStockValue) = Number(kLower);
}

// Only the two sub-appendix types are put to the base class's test; OnChildChanged ignores the
// others.
bool CBlk024::MayLinkChild(int childType, int childIndex, int childId)
{
    if (childType != kBlk023Type && childType != kType009)
        return true;
    return CBlkData2::MayLinkChild(childType, childIndex, childId);
}

void CBlk024::OnChildChanged(int childType, int childIndex, int /*flag*/)
{
    if (childType != kBlk023Type && childType != kType009)
        return;
    CBlkData2* child = GetBlockAt(childType, childIndex);
    // The index finds the block, but the row is found by the block's id. A block that is not
    // linked to a row gives -1 and nothing is copied.
    const int row = child ? RowInfo().Find(childType, child->GetId()) : -1;
    if (row >= 0)
    {
        // The keys are this block's own column bases, so the sub-appendix can tell which column is
        // being filled.
        child->GetReferenceText(GetType(), 1010, m_texts[row]);
        child->GetReferenceText(GetType(), 1110, m_numbers[row]);
        child->GetReferenceAmount(GetType(), 1210, m_cost[row]);
        child->GetReferenceAmount(GetType(), 1310, m_fair[row]);
        child->GetReferenceAmount(GetType(), 1350, m_lowest[row]);
    }
    Recalculate(0, kCost);
    Recalculate(0, kFair);
}

void CBlk024::ClearChildRow(int /*childType*/, int /*childIndex*/, int row)
{
    // Keeps the arrays from being indexed outside rows 0 to 13.
    if (row < 0 || row >= kRows)
        return;
    m_texts[row].SetText("");
    m_numbers[row].SetText("");
    m_cost[row].SetEmpty();
    m_fair[row].SetEmpty();
    m_lowest[row].SetEmpty();
    Recalculate(0, kCost + row);
    Recalculate(0, kFair + row);
}

void CBlk024::OnRowsShifted(int row, bool deleted)
{
    // The links move with the rows, so a sub-appendix that changes later still lands in its own
    // row. Cell 0 belongs to no row, so the sums are rebuilt without setting any row's lowest
    // value.
    RowInfo().ShiftRows(row, deleted, 0);
    Recalculate(0, 0);
}

const CBlkRowTable* CBlk024::GetRowTables() const
{
    // Five columns from 1010 to 1363, the lowest value of the last row (1350 + 13).
    static const CBlkRowTable tables[] = {{1010, 1363, 5, {1210, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk024::Clear()
{
    CBlkData2::Clear();
    m_basis.SetText("");
    for (int i = 0; i < kRows; ++i)
    {
        m_texts[i].SetText("");
        m_numbers[i].SetText("");
        m_cost[i].SetEmpty();
        m_fair[i].SetEmpty();
        m_lowest[i].SetEmpty();
    }
    for (CBlkString& text : m_extraTexts)
        text.SetText("");
    // The obsolescence percentage and the row links stay.
    for (size_t i = 0; i < std::size(kSumIds); ++i)
        if (kSumIds[i] != kPercent)
            m_sums[i].SetEmpty();
    // Not covered by the loop above, since the deduction is no part of m_sums.
    m_deduction.SetEmpty();
    m_ruleText.SetText("");
}

// The cast is needed because Number is not const; the cell is only read.
CNum2 CBlk024::GetReconcileAmount() const { return CNum2(const_cast<CBlk024*>(this)->Number(kStockValue)); }

int CBlk024::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CBlk024::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddAccountAndBalanceChecks(*this, list, context);
    const int missing = FindMissingCost();
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    // The account and balance checks are already in the list here. The extra one needs the checked
    // block for its number and heading, and it carries the id of the empty cell.
    if (missing < 0 || !self)
        return;
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckError, 38, self->GetAppendixNumber() + "\tAnskaffningsvärde saknas för delpost i varulager",
        self->GetAppendixNumber() + " " + self->GetHeading(), 61160, GetType(), GetIndex(), missing, 2));
}
