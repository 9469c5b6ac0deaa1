#pragma once

#include <map>
#include <string>

#include "report/model/rep_visitor.h"

class CRepTabell;

// How often each group reference is used in the annual report, for the
// current year and the previous year (a reference not in a map is unused).
using CRefUsage = std::map<std::string, int>;

// Counts the references of every table of the report it walks: a heading
// whose row-level flag is 1 maps its tables row by row, any other heading
// cell by cell; `table`, when given, is counted row by row exactly when
// `tableRowLevel` says so, whatever its heading's flag. A row-level row
// counts once per year its table has a column of; a cell counts for the
// year of its column.
class CRepVisitorKopplingRef : public CRepVisitorAllData
{
public:
    CRepVisitorKopplingRef(CRefUsage& currentYear, CRefUsage& previousYear, const CRepTabell* table = nullptr,
                           bool tableRowLevel = false);
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;

private:
    CRefUsage& m_current;
    CRefUsage& m_previous;
    const CRepTabell* m_table;
    bool m_tableRowLevel;
    bool m_rowLevel = false;
};

// A column's period is the current ("Aktuellt") or previous ("Föregående")
// year, letter case ignored.
bool IsCurrentYearPeriod(const std::string& period);
bool IsPreviousYearPeriod(const std::string& period);

// Counts of `reference` up or down by one; a count that reaches 0 leaves
// the map.
void RaiseUsage(CRefUsage& usage, const std::string& reference);
void LowerUsage(CRefUsage& usage, const std::string& reference);
