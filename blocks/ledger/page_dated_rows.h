#pragma once

#include <vector>

#include "blocks/ledger/column_page.h"
#include "blocks/routines/blk_routines.h"

// The dated-row table of a page for the shared row routines: the routines
// work on columns of plain values, so the page's columns are copied out
// and the computed row and the page total written back.
class CPageDatedRows
{
public:
    // bases: {first dates, second dates or rates, amounts, results}; with
    // `rateColumn` the second column holds rates (the interest row), else
    // dates (the period rows). `sumCell` takes the sum of the results.
    CPageDatedRows(CColumnPage& page, const int (&bases)[4], bool rateColumn, int sumCell);

    const CDatedRowTable& Table() const { return m_table; }
    // The result of the row of page-relative `local` (none when it lies in
    // the result column or in none of the columns) and the page total back
    // into the page.
    void WriteBack(int local);

private:
    CColumnPage& m_page;
    int m_sumCell = 0;
    std::vector<CPDate> m_first;
    std::vector<CPDate> m_second;
    std::vector<CNum> m_rates;
    std::vector<CNum> m_amounts;
    std::vector<CNum> m_results;
    CNum m_sum;
    CDatedRowTable m_table;
};
