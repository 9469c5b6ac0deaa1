/*
 * Passes the file version and both fiscal years' start years to ConvertReportAfterOpen, with 0 for
 * a missing date, and reports success whatever the conversions did.
 */
#include "report/convert/report_conversion_hook.h"

#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"

namespace
{
int YearOf(const CDDate& date) { return date.HasValue() ? date.GetYear() : 0; }
} // namespace

bool CReportConversionHook::ConvertAfterRead(int fileVersion)
{
    CBokfData& closing = m_link.Closing();
    ConvertReportAfterOpen(m_link.Ctrl(), fileVersion, true, YearOf(closing.m_yearStart[0]),
                           YearOf(closing.m_yearStart[1]), m_steps);
    return true;
}
