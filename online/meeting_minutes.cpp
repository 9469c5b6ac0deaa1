/*
 * Finds the closing's report through its hooks and looks there for the minutes' signature part;
 * without report data or a report link the answer is false.
 */
#include "online/meeting_minutes.h"

#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/report_lookups.h"

bool HasMeetingMinutesDocument(CBokfData& closing)
{
    auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    return closing.HasReportData() && link && ReportHasDocument(link->Ctrl().GetDataDoc(), kMeetingMinutesSignaturesId);
}
