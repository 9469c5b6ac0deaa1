#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/value/num_types.h"

struct BlkLayoutItem;

// The arithmetic, captions and layout rules that every version of the
// employer-contribution appendix ("070" and its later layouts) shares.

// -(base x percent / 100) in whole kronor, half away from zero, at most the
// cap in magnitude. The deduction is held as a negative amount. An empty
// operand counts as 0; an invalid operand gives invalid; an invalid cap is
// never taken. A negative base or percentage gives no deduction (0): a
// deduction never adds to the contributions.
CNum0 CalcCappedDeduction(const CNum& base, const CNum& cap, const CNum& percent);
// The same over two bases with their own percentages, capped together.
CNum0 CalcCappedDeduction2(const CNum& base1, const CNum& base2, const CNum& cap, const CNum& percent1,
                           const CNum& percent2);
// The same computation as CalcCappedDeduction (the 2016 layout's name).
CNum0 CalcCappedDeduction3(const CNum& base, const CNum& cap, const CNum& percent);
// The capped amount itself, not negated.
CNum0 CalcCappedDeduction4(const CNum& base, const CNum& cap, const CNum& percent);
// The name the 2019 layout uses for CalcCappedDeduction4.
inline CNum0 CappedPercentOfBase(const CNum& base, const CNum& cap, const CNum& percent)
{
    return CalcCappedDeduction4(base, cap, percent);
}

// The caption of one payroll-period column. `month` (1-12, or 13 for a
// January after a December) and `year` are counters the caller keeps over
// the six columns of a page: the year is shown in the first column of page
// 0 (when `firstColumn` is set) and at every January, and then advances.
// The older layouts put the year first ("2015 Nov", " Dec"); the 2019 layout
// puts the month first ("Jan 2019", "Feb ").
enum class EPeriodLabelOrder
{
    YearFirst,
    MonthFirst,
};
std::string FormatPeriodLabel(int page, bool firstColumn, int& month, int& year,
                              EPeriodLabelOrder order = EPeriodLabelOrder::YearFirst);
// The year counter FormatPeriodLabel starts a page with, given the month
// and year of the page's first column: the first year printed is that
// column's on page 0 or at a January, else the next year's January.
int FirstLabelYear(int page, int month, int year);
// "Jan" … "Dec" for 1-12 (13 is January).
std::string ShortMonthName(int month);

// Section lists of the combined layout list (header, body, footer per page,
// each list ended by 255, the whole by 0). Section 200 of a body is the frame
// of the reconciliation note, drawn on the last page only.
std::vector<std::uint8_t> ContributionLayoutStyle(int pageCount);
// The printed pages of two and three: the status field (119) everywhere
// and, while the print centre runs, the prepared-by fields (127) as well.
// Other page counts answer as ContributionLayoutStyle.
std::vector<std::uint8_t> ContributionPrintStyle(int pageCount, bool printCentre);

// One band of the item order: the ids start[k] .. start[k] + width - 1 of
// period column k.
struct SContributionBand
{
    int start[6];
    int width;
};
// Puts the items of a body layout in column order, so that the cursor moves
// down a period column before the next: per column each band (items before
// the first item with `stopId` only), then the column's own id
// (`columnIds[k]`, looked for over all items, or before the stop id when
// `columnIdBeforeStop`), then every other item in its order. Layouts of fewer
// than 30 items (header, footer) stay as they are. Every item is kept once.
void OrderItemsByColumn(BlkLayoutItem* items, int count, const std::vector<SContributionBand>& bands,
                        const int (&columnIds)[6], int stopId, bool columnIdBeforeStop);
