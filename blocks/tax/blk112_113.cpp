/*
 * Binds a table of text and amount cells to their ids and adds each amount column into a locked
 * sum cell. Recalculate redoes every column sum whichever cell changed. Clear empties the sums
 * too, so they stay blank until the next recalculation.
 */
#include "blocks/tax/blk112_113.h"

void CBlkPledgeList::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (int i = 0; i < kLines; ++i)
    {
        m_names[i].Bind(*this, kNames + i, 0, 9999);
        m_references[i].Bind(*this, kReferences + i, 0, 20);
        for (int c = 0; c < kAmountColumns; ++c)
            m_amounts[c][i].Bind(*this, AmountCell(c, i), 0, 99999999);
    }
    // The column sums sit at 2200, 2300, 2400 and 2500, and none can be typed.
    for (int c = 0; c < kAmountColumns; ++c)
    {
        m_sums[c].Bind(*this, SumCell(c), 0, 99999999);
        SetCellEditable(SumCell(c), false);
    }
}

void CBlkPledgeList::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int c = 0; c < kAmountColumns; ++c)
    {
        // Empty amounts count as 0; an invalid one keeps the sum invalid.
        CNum2 sum(0);
        for (const CBlkNum2E& amount : m_amounts[c])
            sum.Add(amount, sum);
        m_sums[c] = sum;
    }
}

void CBlkPledgeList::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < kLines; ++i)
    {
        m_references[i].SetText("");
        for (int c = 0; c < kAmountColumns; ++c)
            m_amounts[c][i].SetEmpty();
    }
    for (CBlkNum2E& sum : m_sums)
        sum.SetEmpty();
}
