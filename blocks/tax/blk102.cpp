#include "blocks/tax/blk102.h"

#include "util/value/str_fields.h"
#include "util/value/text_or_id.h"

namespace
{
constexpr int kLabelsText = 61082;

// The label cells: the percentage lines, then the amount lines; the upper
// half's id first, the lower half's 2000 higher.
int LabelCell(int k) { return k < CBlk102::kPercentLines ? 1000 + k : 2000 + (k - CBlk102::kPercentLines); }

// The percentage cells of column c: 0-5 January-June, 6-11 July-December,
// 12 "Summa".
int PercentCell(int column, int line)
{
    return (column < 6 ? 1010 + 10 * column : 3010 + 10 * (column - 6)) + line;
}
} // namespace

CBlk102::CBlk102() { SetType(kBlk102Type); }

void CBlk102::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    constexpr int kLabels = kPercentLines + kAmountLines;
    for (int k = 0; k < kLabels; ++k)
    {
        m_labels[k].Bind(*this, LabelCell(k), 0, 50);
        m_labels[kLabels + k].Bind(*this, LabelCell(k) + 2000, 0, 50);
        SetCellEditable(LabelCell(k), false);
        SetCellEditable(LabelCell(k) + 2000, false);
    }
    for (int c = 0; c < 13; ++c)
        for (int j = 0; j < kPercentLines; ++j)
        {
            m_percents[c][j].Bind(*this, PercentCell(c, j), 0, 50);
            SetCellEditable(PercentCell(c, j), false);
        }
    for (int m = 0; m < kMonths; ++m)
        for (int i = 0; i < kAmountLines; ++i)
            m_months[m][i].Bind(*this, MonthCell(m, i), 0, 99999999);
    for (int i = 0; i < kAmountLines; ++i)
    {
        m_sums[i].Bind(*this, SumCell(i), 0, 99999999);
        SetCellEditable(SumCell(i), false);
    }
    if (!m_labelsWritten)
        WriteLabels();
}

void CBlk102::WriteLabels()
{
    // Written once; a record read afterwards brings back its own labels.
    m_labelsWritten = true;
    constexpr int kLabels = kPercentLines + kAmountLines;
    for (int k = 0; k < kLabels; ++k)
    {
        m_labels[k].SetText(GetDelimitedField(CTextOrId(kLabelsText), k));
        m_labels[kLabels + k].SetText(m_labels[k].GetText());
    }
}

const CBlkString& CBlk102::Label(int id) const
{
    constexpr int kLabels = kPercentLines + kAmountLines;
    for (int k = 0; k < kLabels; ++k)
    {
        if (LabelCell(k) == id)
            return m_labels[k];
        if (LabelCell(k) + 2000 == id)
            return m_labels[kLabels + k];
    }
    static const CBlkString none;
    return none;
}

void CBlk102::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int i = 0; i < kAmountLines; ++i)
    {
        if (i == kPaymentDayLine)
            continue;
        // A line without any month stays empty; an empty month counts 0
        // and an invalid one makes the sum invalid.
        CNum0 sum;
        sum.SetEmpty();
        for (int m = 0; m < kMonths; ++m)
            if (!m_months[m][i].IsEmpty())
            {
                if (sum.IsEmpty())
                    sum = CNum0(0);
                sum.Add(m_months[m][i], sum);
            }
        m_sums[i] = sum;
    }
}
