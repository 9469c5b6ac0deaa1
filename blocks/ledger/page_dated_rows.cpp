/*
 * Copies four columns of a page into vectors and lends them to the row routines as raw pointers in
 * one table. A caller builds the object, lets a routine work on Table(), then calls WriteBack to
 * move the results to the page. The table points into this object's own vectors and m_sum, so a
 * copied object would still point at the original's data.
 */
#include "blocks/ledger/page_dated_rows.h"

#include "blocks/blk_data.h"

CPageDatedRows::CPageDatedRows(CColumnPage& page, const int (&bases)[4], bool rateColumn, int sumCell)
    : m_page(page), m_sumCell(sumCell)
{
    const auto rows = static_cast<size_t>(page.Rows());
    m_first.assign(rows, CPDate(EDateInit::Unset));
    m_amounts.resize(rows);
    m_results.resize(rows);
    if (rateColumn)
        m_rates.resize(rows);
    else
        m_second.assign(rows, CPDate(EDateInit::Unset));
    for (size_t i = 0; i < rows; ++i)
    {
        const int row = static_cast<int>(i);
        m_first[i] = *page.Date(bases[0] + row);
        if (rateColumn)
            m_rates[i] = page.NumAt(bases[1], row);
        else
            m_second[i] = *page.Date(bases[1] + row);
        m_amounts[i] = page.NumAt(bases[2], row);
        m_results[i] = page.NumAt(bases[3], row);
    }
    m_table.bases[0] = bases[0];
    m_table.bases[1] = bases[1];
    m_table.bases[2] = bases[2];
    m_table.bases[3] = bases[3];
    m_table.rows = page.Rows();
    m_table.firstDates = m_first.data();
    m_table.secondDates = rateColumn ? nullptr : m_second.data();
    m_table.rates = rateColumn ? m_rates.data() : nullptr;
    m_table.amounts = m_amounts.data();
    m_table.results = m_results.data();
    m_table.sum = &m_sum;
}

void CPageDatedRows::WriteBack(int local)
{
    int row = 0, base = 0;
    // The count 3 stops the search before the result column, while the page total below is written
    // whatever cell was edited.
    if (CBlkData::FindRowBase(local, row, base, m_table.bases, 3, m_table.rows) && row >= 0 && row < m_table.rows)
        m_page.NumAt(m_table.bases[3], row) = m_results[static_cast<size_t>(row)];
    *m_page.Num(m_sumCell) = m_sum;
}
