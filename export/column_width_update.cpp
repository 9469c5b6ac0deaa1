/*
 * Walks the tables of a report's data document, widens year-value columns from 15 to 17 and then
 * takes any excess over 100 from a single column. Changed columns are marked as modified.
 */
#include "export/column_width_update.h"

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"

namespace {

bool IsYearValueColumn(int type)
{
    return (type >= 63041 && type <= 63044) || (type >= 63079 && type <= 63081);
}

} // namespace

void CRepVisitorUpdateVersion2NewKolBredd::VisitTabell(CRepTabell& table)
{
    // The sum is taken after the widening: 55, 15, 15, 15 becomes 55, 17, 17, 17 = 106, so the
    // excess is 6 and the first column ends at 49.
    int sum = 0;
    for (int i = 0; i < table.GetColumnCount(); ++i)
    {
        if (IsYearValueColumn(table.GetColumnType(i)) && table.GetColumnWidth(i) == 15)
        {
            table.SetColumnWidth(i, 17);
            if (CRepTabellKol* column = table.GetColumn(i))
                column->SetModified();
        }
        sum += table.GetColumnWidth(i);
    }
    if (sum <= 100)
        return;
    const int excess = sum - 100;
    for (int i = 0; i < table.GetColumnCount(); ++i)
        if (table.GetColumnWidth(i) > excess)
        {
            table.SetColumnWidth(i, table.GetColumnWidth(i) - excess);
            if (CRepTabellKol* column = table.GetColumn(i))
                column->SetModified();
            return;
        }
}

void UpdateReportColumnWidths(CReportCtrl& ctrl)
{
    if (CReportDoc* doc = ctrl.GetDataDoc())
    {
        CRepVisitorUpdateVersion2NewKolBredd visitor;
        visitor.VisitDoc(*doc);
    }
}
