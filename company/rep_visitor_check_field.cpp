#include "company/rep_visitor_check_field.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"

bool CRepVisitorCheckField::AlternativeUsesFields(CReportRub& heading)
{
    CReportAlt* alternative = heading.GetActiveAlt();
    if (!alternative)
        return false;
    // Every table, then every text: a field may be in any of them.
    for (int i = 0; i < alternative->GetPartCount(); ++i)
    {
        CRepAltItem* part = alternative->GetPart(i);
        if (part && part->IsTable() && m_test.TableUsesFields(static_cast<CRepTabell&>(*part), m_names))
            return true;
    }
    for (int i = 0; i < alternative->GetPartCount(); ++i)
    {
        CRepAltItem* part = alternative->GetPart(i);
        if (part && !part->IsTable() &&
            m_test.TextUsesFields(static_cast<CRepText&>(*part).GetBilingualText(), m_names))
            return true;
    }
    return false;
}

void CRepVisitorCheckField::VisitRub(CReportRub& heading)
{
    if (!heading.GetDocId().empty() && heading.m_status == kHeadingReady && AlternativeUsesFields(heading))
    {
        heading.m_status = kHeadingChanged;
        ++m_marked;
        return;
    }
    CRepVisitorAllData::VisitRub(heading);
}
