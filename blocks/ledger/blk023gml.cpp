/*
 * Turns quantity and unit value into each row's acquisition value, adds the 32 rows into two
 * totals and tells the parent block when a total, the heading or the number changes. The parent
 * then fetches those values through GetReferenceText and GetReferenceValues. Attach has to bind
 * the cells first, because Number finds them by id.
 */
#include "blocks/ledger/blk023gml.h"

namespace
{
constexpr int kLimit = 99999999;
} // namespace

CBlk023Gml::CBlk023Gml() { SetType(kBlk023GmlType); }

void CBlk023Gml::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_basis.Bind(*this, 1000, 0, 50);
    for (int i = 0; i < kRows; ++i)
    {
        // A cell id is the column's base plus the row index, so row 5 has its quantity in 1115 and
        // its unit value in 1315.
        m_texts[i].Bind(*this, 1010 + i, 0, 50);
        m_quantity[i].Bind(*this, 1110 + i, 0, kLimit);
        m_units[i].Bind(*this, 1210 + i, 0, 20);
        m_unitValue[i].Bind(*this, 1310 + i, 0, kLimit);
        m_cost[i].Bind(*this, 1410 + i, 0, kLimit);
        m_fair[i].Bind(*this, 1510 + i, 0, kLimit);
    }
    m_costTotal.Bind(*this, kCostTotal, 0, kLimit);
    m_fairTotal.Bind(*this, kFairTotal, 0, kLimit);
    // Both totals are calculated, so they are closed to typing.
    SetCellEditable(kCostTotal, false);
    SetCellEditable(kFairTotal, false);
}

// An id without a number cell gives one shared invalid number. It is made invalid again on each
// call, so a value written to it does not reach the next caller.
CNum& CBlk023Gml::Number(int id)
{
    const CBlkCellDesc* desc = Cells().Lookup(id);
    if (CNum* n = desc ? dynamic_cast<CNum*>(desc->value) : nullptr)
        return *n;
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

void CBlk023Gml::Recalculate(int calcKey, int cellId)
{
    // A heading changes no amount, so the parent is told and the sums are skipped.
    if (cellId == kCellHeading)
    {
        NotifyParentBlock();
        return;
    }
    if (cellId == kCellAccount || (calcKey == 0 && cellId == 0 && Account().GetState() == VALUESTATE_VALUE))
        CheckAccountCell(kCellAccount);
    // The old totals are kept so that the parent is notified at the end only if one of them
    // differs.
    const CNum2 before[2] = {CNum2(m_costTotal), CNum2(m_fairTotal)};
    auto sumCost = [this] {
        CNum2 s(0);
        for (const CBlkNum2E& c : m_cost)
            s.Add(c, s);
        m_costTotal = s;
    };
    auto sumFair = [this] {
        CNum2 s(0);
        for (const CBlkNum2E& f : m_fair)
            s.Add(f, s);
        m_fairTotal = s;
    };
    if (calcKey == kCostTotal || cellId == kCostTotal)
        sumCost();
    else if (calcKey == kFairTotal)
        sumFair();
    else if ((cellId >= 1110 && cellId < 1110 + kRows) || (cellId >= 1310 && cellId < 1310 + kRows))
    {
        // The quantity and unit value columns lie 200 ids apart, so the remainder is the row for
        // both: 1115 gives 5, and 1315 gives 205 % 200 = 5.
        const int row = (cellId - 1110) % 200;
        // Two factors with two decimals can need four, so the product is held in four and reduced
        // to two afterwards.
        CNum4 product;
        CNum::MultiplyExact(m_quantity[row], m_unitValue[row], product, false);
        CNum2 cost;
        cost.Assign(product, false, 2);
        m_cost[row] = cost;
        sumCost();
    }
    else if (cellId >= 1510 && cellId < 1510 + kRows)
        sumFair();
    if (CNum2(m_costTotal) != before[0] || CNum2(m_fairTotal) != before[1])
        NotifyParent(false);
}

const CBlkRowTable* CBlk023Gml::GetRowTables() const
{
    // Six columns from 1010 to 1541, the fair value of the last row (1510 + 31).
    static const CBlkRowTable tables[] = {{1010, 1541, 6, {1310, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk023Gml::Clear()
{
    CBlkData2::Clear();
    m_basis.SetText("");
    for (int i = 0; i < kRows; ++i)
    {
        m_texts[i].SetText("");
        m_units[i].SetText("");
        for (CNum* n : {static_cast<CNum*>(&m_quantity[i]), static_cast<CNum*>(&m_unitValue[i]),
                        static_cast<CNum*>(&m_cost[i]), static_cast<CNum*>(&m_fair[i])})
            n->SetEmpty();
    }
    m_costTotal.SetEmpty();
    m_fairTotal.SetEmpty();
    NotifyParent(false);
}

void CBlk023Gml::SetAppendixNumber(const std::string& text)
{
    CBlkData2::SetAppendixNumber(text);
    NotifyParentBlock();
}

// One call hands over both totals, acquisition in a and fair in b. Another requester type gets
// zeros, another key empty values.
void CBlk023Gml::GetReferenceValues(int requesterType, int key, CNum& a, CNum& b)
{
    if (requesterType != kBlk024GmlType)
    {
        a = CNum(0);
        b = CNum(0);
    }
    else if (key == 1210)
    {
        a = m_costTotal;
        b = m_fairTotal;
    }
    else
    {
        a.SetEmpty();
        b.SetEmpty();
    }
}

// For the valuation, a key other than 1010 and 1110 leaves the text as it was.
void CBlk023Gml::GetReferenceText(int requesterType, int key, CBlkString& text)
{
    if (requesterType != kBlk024GmlType)
        text.SetText("");
    else if (key == 1010)
        text.SetText(Heading().GetText());
    else if (key == 1110)
        text.SetText(AppendixNumber().GetText());
}
