/*
 * Values the stock from an acquisition side and a fair side, each with its rows, two additions and
 * two deductions. Recalculate works out only the side that the changed cell belongs to, or both
 * when called with 0 and 0, and then compares the results. Linked sub-appendices feed the rows
 * through OnChildChanged, and RowInfo remembers which row each one has. The stock value is kept in
 * its own member, which the reconciliation reads.
 */
#include "blocks/ledger/blk024gml.h"

#include <iterator>

namespace
{
constexpr int kLimit = 99999999;
constexpr int kType009 = 10;
constexpr int kExtraTexts[] = {1430, 1460, 1490, 1520};
// Each id shares its position with a place in m_sums, which holds exactly these 20. The stock
// value 1620 is bound and cleared separately.
constexpr int kSumIds[] = {1410, 1420, 1440, 1450, 1470, 1480, 1500, 1510, 1530, 1540,
                           1550, 1560, 1570, 1580, 10000, 10001, 1590, 1600, 1610, 10003};
constexpr int kStockValue = 1620;

// The first three are added and the last two taken off: 1000, 50, 0, 30 and 20 give 1000.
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

CBlk024Gml::CBlk024Gml()
{
    SetType(kBlk024GmlType);
    RowInfo().SetSize(kRows, false);
}

void CBlk024Gml::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_basis.Bind(*this, 1000, 0, 50);
    for (int i = 0; i < kRows; ++i)
    {
        m_texts[i].Bind(*this, 1010 + i, 0, 50);
        m_numbers[i].Bind(*this, 1110 + i, 0, 20);
        m_cost[i].Bind(*this, 1210 + i, 0, kLimit);
        m_fair[i].Bind(*this, 1310 + i, 0, kLimit);
    }
    for (int i = 0; i < 4; ++i)
        m_extraTexts[i].Bind(*this, kExtraTexts[i], 0, 50);
    for (size_t i = 0; i < std::size(kSumIds); ++i)
        m_sums[i].Bind(*this, kSumIds[i], 0, kLimit);
    m_ruleText.Bind(*this, 10002, 0, 50);
    m_stock.Bind(*this, kStockValue, 0, kLimit);
    // Only an empty percentage gets the default of 3, so an existing one is kept.
    if (Number(1590).IsEmpty())
        Number(1590) = CNum2(3);
    for (int id : {1410, 1420, 1550, 1560, 1570, 1580, 10000, 10001, 1600, 1610, 10002, 10003, kStockValue})
        SetCellEditable(id, false);
}

// An id without a number cell yields a shared number, set to invalid on every call so that no
// earlier write shows through.
CNum& CBlk024Gml::Number(int id)
{
    const CBlkCellDesc* desc = Cells().Lookup(id);
    if (CNum* n = desc ? dynamic_cast<CNum*>(desc->value) : nullptr)
        return *n;
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

void CBlk024Gml::Recalculate(int calcKey, int cellId)
{
    if (cellId == kCellAccount || (calcKey == 0 && cellId == 0 && Account().GetState() == VALUESTATE_VALUE))
        CheckAccountCell(kCellAccount);
    // A call with 0 and 0 stands for no particular cell and recomputes both sides.
    const bool full = calcKey == 0 && cellId == 0;
    bool costSide = full, fairSide = full;
    // The id only tells which column changed; the sum is always taken over all 14 rows.
    if (full || (cellId >= 1210 && cellId < 1210 + kRows))
    {
        CNum2 s(0);
        for (const CBlkNum2E& c : m_cost)
            s.Add(c, s);
        Number(1410) = s;
        costSide = true;
    }
    if (full || (cellId >= 1310 && cellId < 1310 + kRows))
    {
        CNum2 s(0);
        for (const CBlkNum2E& f : m_fair)
            s.Add(f, s);
        Number(1420) = s;
        fairSide = true;
    }
    // The additions, deductions and the percentage are not part of the row sum, but they change
    // what follows from it. The percentage touches the acquisition side alone.
    for (int id : {1440, 1470, 1500, 1530, 1590})
        costSide = costSide || cellId == id;
    for (int id : {1450, 1480, 1510, 1540})
        fairSide = fairSide || cellId == id;
    if (costSide)
    {
        Number(1550) = Combine(Number(1410), Number(1440), Number(1470), Number(1500), Number(1530));
        // 1580 and 10001 repeat the total 1550, and the deduction is taken from the last of them.
        // It keeps two decimals: 3 percent of 12,345 is 370.35, which leaves 11,974.65 in 1610.
        Number(1580) = Number(1550);
        Number(10001) = Number(1580);
        CNum2 product;
        CNum::MultiplyExact(Number(10001), Number(1590), product, false);
        CNum2 deduction;
        CNum::Divide(product, CNum2(100), deduction, false);
        Number(1600) = deduction;
        CNum2 after(0);
        after.Add(Number(10001), after);
        after.Subtract(deduction, after);
        Number(1610) = after;
    }
    if (fairSide)
    {
        Number(1560) = Combine(Number(1420), Number(1450), Number(1480), Number(1510), Number(1540));
        Number(1570) = Number(1560);
    }
    const CNum& a = Number(1550);
    const CNum& f = Number(1560);
    // The lower of the two totals. Invalid numbers are not compared; if either is invalid, the
    // fair total is taken as it is.
    Number(10000) = a.IsInvalid() || f.IsInvalid() ? f : (a < f ? a : f);
    // A change that touches neither side, such as a text, leaves the rule and the stock value
    // alone.
    if (!costSide && !fairSide)
        return;
    const CNum& fair = Number(1570);
    // The acquisition value after deduction is set against the fair total: 11,974.65 against
    // 12,000 gives "Alt." and 11,974.65, against 11,000 it gives "Huv." and 11,000. Equal amounts
    // count as "Huv.". Without a fair value above zero there is nothing to compare, and the stock
    // value is the amount after deduction.
    if (fair.IsValue() && fair > CNum2(0))
    {
        const bool alternative = Number(1610) < fair;
        m_ruleText.SetText(alternative ? "Alt." : "Huv.");
        Number(10003) = alternative ? Number(1610) : fair;
        Number(kStockValue) = Number(10003);
    }
    else
        Number(kStockValue) = Number(1610);
}

// Types that cannot fill a row pass without a test; the two that can are judged by the base class.
bool CBlk024Gml::MayLinkChild(int childType, int childIndex, int childId)
{
    if (childType != kBlk023GmlType && childType != kType009)
        return true;
    return CBlkData2::MayLinkChild(childType, childIndex, childId);
}

void CBlk024Gml::OnChildChanged(int childType, int childIndex, int /*flag*/)
{
    if (childType != kBlk023GmlType && childType != kType009)
        return;
    CBlkData2* child = GetBlockAt(childType, childIndex);
    // A block without a row here gives -1; the sums are still run, but no cell is overwritten.
    const int row = child ? RowInfo().Find(childType, child->GetId()) : -1;
    if (row >= 0)
    {
        child->GetReferenceText(GetType(), 1010, m_texts[row]);
        child->GetReferenceText(GetType(), 1110, m_numbers[row]);
        // The old inventory list delivers both values in one call. A project delivers only the
        // acquisition value, so the fair value in its row stays as it was.
        if (childType == kBlk023GmlType)
            child->GetReferenceValues(GetType(), 1210, m_cost[row], m_fair[row]);
        else
            child->GetReferenceAmount(GetType(), 1210, m_cost[row]);
    }
    // One call for each side. The fair side comes second and so meets the new amount after
    // deduction.
    Recalculate(0, 1210);
    Recalculate(0, 1310);
}

void CBlk024Gml::ClearChildRow(int /*childType*/, int /*childIndex*/, int row)
{
    // A row outside 0 to 13 would index past the arrays.
    if (row < 0 || row >= kRows)
        return;
    m_texts[row].SetText("");
    m_numbers[row].SetText("");
    m_cost[row].SetEmpty();
    m_fair[row].SetEmpty();
    Recalculate(0, 1210 + row);
    Recalculate(0, 1310 + row);
}

void CBlk024Gml::OnRowsShifted(int row, bool deleted)
{
    // Moving the links along with the rows keeps each sub-appendix tied to its own values.
    RowInfo().ShiftRows(row, deleted, 0);
    Recalculate(0, 0);
}

const CBlkRowTable* CBlk024Gml::GetRowTables() const
{
    // Four columns from 1010 to 1323, the fair value of the last row (1310 + 13).
    static const CBlkRowTable tables[] = {{1010, 1323, 4, {1210, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk024Gml::Clear()
{
    CBlkData2::Clear();
    m_basis.SetText("");
    for (int i = 0; i < kRows; ++i)
    {
        m_texts[i].SetText("");
        m_numbers[i].SetText("");
        m_cost[i].SetEmpty();
        m_fair[i].SetEmpty();
    }
    for (CBlkString& t : m_extraTexts)
        t.SetText("");
    // The percentage is spared, so a valuation that has been cleared goes on with the rate it had.
    // The row links are not touched here either.
    for (size_t i = 0; i < std::size(kSumIds); ++i)
        if (kSumIds[i] != 1590)
            m_sums[i].SetEmpty();
    Number(kStockValue).SetEmpty();
    m_ruleText.SetText("");
}

CNum2 CBlk024Gml::GetReconcileAmount() const
{
    // Number is not const, hence the cast; nothing is changed.
    return CNum2(const_cast<CBlk024Gml*>(this)->Number(kStockValue));
}

int CBlk024Gml::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}
