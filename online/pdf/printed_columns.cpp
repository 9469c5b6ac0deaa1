/*
 * Puts the question's facts into a table selection context and lets SelectPrintedColumns, from the
 * report's print code, pick the columns.
 */
#include "online/pdf/printed_columns.h"

#include <optional>

#include "report/print/visitor/report_print_settings.h"
#include "report/print/visitor/table_selection.h"

std::vector<bool> PrintedColumnsOf(const CRepTabell& table, const STableColumnQuestion& question)
{
    CTableSelectionContext context;
    context.regime = question.regime;
    context.digital = question.digital;
    context.version = question.version;
    context.headingName = question.headingName;
    context.fields = question.fields;
    // Without settings the printout takes a previous year as given.
    std::optional<CReportPrintSettings> firstYear;
    if (!question.hasPreviousYear)
    {
        firstYear.emplace();
        firstYear->hasPreviousYear = false;
        // The context holds a bare pointer, so firstYear is declared outside this block to live
        // until the selection is done.
        context.settings = &*firstYear;
    }
    std::vector<bool> printed;
    // The call demands this count; the answer leaves it out.
    int hidden = 0;
    SelectPrintedColumns(table, context, printed, hidden);
    return printed;
}
