/*
 * Counts how often each reference occurs in a report's tables, separately for the current and the
 * previous year. The walk over the headings decides whether a table counts by row or by cell, and
 * the table then raises counts in the two maps that the caller owns. RaiseUsage and LowerUsage
 * also work on such a map by themselves, for a single change without a new walk.
 */
#include "mapping/ref_usage.h"

#include "mapping/ref_template.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"

bool IsCurrentYearPeriod(const std::string& period)
{
    return SameIgnoringCase(period, "Aktuellt");
}

bool IsPreviousYearPeriod(const std::string& period)
{
    return SameIgnoringCase(period, "Föregående");
}

void RaiseUsage(CRefUsage& usage, const std::string& reference)
{
    ++usage[reference];
}

void LowerUsage(CRefUsage& usage, const std::string& reference)
{
    const auto found = usage.find(reference);
    // A reference without an entry is left alone. Lowering a count of 2 leaves 1; lowering 1
    // removes the entry, so an unused reference is not kept with a zero.
    if (found != usage.end() && --found->second <= 0)
        usage.erase(found);
}

CRepVisitorKopplingRef::CRepVisitorKopplingRef(CRefUsage& currentYear, CRefUsage& previousYear,
                                               const CRepTabell* table, bool tableRowLevel)
    : m_current(currentYear), m_previous(previousYear), m_table(table), m_tableRowLevel(tableRowLevel)
{
    m_current.clear();
    m_previous.clear();
}

void CRepVisitorKopplingRef::VisitRub(CReportRub& heading)
{
    // The flag applies while this heading's content is visited and is then put back, so a heading
    // visited inside another does not change how the outer one's later tables count.
    const bool saved = m_rowLevel;
    m_rowLevel = heading.m_linkRowLevel == 1;
    CRepVisitorAllData::VisitRub(heading);
    m_rowLevel = saved;
}

void CRepVisitorKopplingRef::VisitTabell(CRepTabell& table)
{
    const bool rowLevel = &table == m_table ? m_tableRowLevel : m_rowLevel;
    if (rowLevel)
    {
        // The years are looked up once for the table, so a row in a table with three "Aktuellt"
        // columns raises its reference by one, not three.
        bool current = false;
        bool previous = false;
        for (int c = 0; c < table.GetColumnCount(); ++c)
        {
            current = current || IsCurrentYearPeriod(table.GetColumnPeriod(c));
            previous = previous || IsPreviousYearPeriod(table.GetColumnPeriod(c));
        }
        for (int r = 0; r < table.GetRowCount(); ++r)
        {
            const CRepTabellRad* row = table.GetRow(r);
            if (!row || row->m_linkReference.empty())
                continue;
            if (current)
                RaiseUsage(m_current, row->m_linkReference);
            if (previous)
                RaiseUsage(m_previous, row->m_linkReference);
        }
        return;
    }
    for (int r = 0; r < table.GetRowCount(); ++r)
    {
        const CRepTabellRad* row = table.GetRow(r);
        for (int c = 0; row && c < row->GetCellCount(); ++c)
        {
            const CRepTabellCell* cell = row->GetCell(c);
            if (!cell || cell->linkRowReference.empty() || !table.IsValidColumn(c))
                continue;
            const std::string period = table.GetColumnPeriod(c);
            if (IsCurrentYearPeriod(period))
                RaiseUsage(m_current, cell->linkRowReference);
            else if (IsPreviousYearPeriod(period))
                RaiseUsage(m_previous, cell->linkRowReference);
        }
    }
}
