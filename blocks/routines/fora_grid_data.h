#pragma once

#include "util/value/num_types.h"

#include <string>
#include <vector>

class CPDate;

// The monthly premiums of the pension payroll-tax appendix: one whole-krona
// amount per month of the fiscal year but the last two, kept by the block as
// one text of TAB-prefixed amounts, and the grid answers of the month dialog
// (a column of month labels, a column of amounts and a sum row).
class CForaGridData
{
public:
    // Rebuilds the months from the fiscal-year start and the closing date
    // and reads the amounts from the month text by position.
    void Parse(const std::string& monthText, const CPDate& fiscalStart, const CPDate& closingDate);
    std::string Format() const;
    CNum0E GetSum() const;

    int GetMonthCount() const { return static_cast<int>(m_entries.size()); }
    int GetRowCount() const { return GetMonthCount() + 1; }
    static constexpr int kColumnCount = 2;
    static int GetColumnWidthPercent(int column) { return column == 0 ? 30 : 70; }

    std::string GetCellText(int row, int column) const;
    bool StoreCellText(int row, int column, const std::string& text);
    bool IsCellReadOnly(int row, int column) const;
    bool IsCellBold(int row) const { return row >= GetMonthCount(); }

    // The month label of a year and month: the first three letters of the
    // locale's month name, the first upper-case.
    static std::string MonthLabel(int year, int month);

private:
    struct SEntry
    {
        CNum0E amount;
        std::string label;
    };
    static std::string AmountText(const CNum& amount);
    std::vector<SEntry> m_entries;
};
