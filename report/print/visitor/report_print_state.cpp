/*
 * Hands every caller the same function-local static, built on first use.
 */
#include "report/print/visitor/report_print_state.h"

ReportPrintState& GetReportPrintState()
{
    static ReportPrintState state;
    return state;
}
