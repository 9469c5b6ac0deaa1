#pragma once

#include <array>

#include "blocks/blk_data2.h"

inline constexpr int kBlk102Type = 50;

// "102", the monthly table of employer's contributions and payroll tax:
// two percentage lines and fifteen amount lines, January to June above,
// July to December and "Summa" below. The user types the months; the block
// sums each amount line into "Summa".
class CBlk102 : public CBlkData2
{
public:
    static constexpr int kAmountLines = 15, kPercentLines = 2, kMonths = 12;
    // The payment day's line has no sum.
    static constexpr int kPaymentDayLine = 14;
    // The cell of month m (0 January ... 11 December) on amount line i.
    static int MonthCell(int month, int line)
    {
        return (month < 6 ? 2100 + 100 * month : 4100 + 100 * (month - 6)) + line;
    }
    static int SumCell(int line) { return 4700 + line; }

    CBlk102();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;

    CBlkNum0E& Month(int month, int line) { return m_months[month][line]; }
    CBlkNum0E& Sum(int line) { return m_sums[line]; }
    const CBlkString& Label(int id) const;

private:
    void WriteLabels();

    std::array<CBlkString, 2 * (kPercentLines + kAmountLines)> m_labels;
    std::array<std::array<CBlkString, kPercentLines>, 13> m_percents;
    std::array<std::array<CBlkNum0E, kAmountLines>, kMonths> m_months;
    std::array<CBlkNum0E, kAmountLines> m_sums;
    bool m_labelsWritten = false;
};
