/*
 * Walks a data tree from the controller through headings and alternatives down to tables and
 * texts. The base walk steps down through virtual calls, so a subclass overrides only the node it
 * needs and calls the base method to keep descending.
 */
#include "report/model/rep_visitor.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "util/value/char_case.h"

void CRepVisitorAllData::VisitCtrl(CReportCtrlBase& controller)
{
    if (CReportDoc* document = controller.GetDataDoc())
        VisitDoc(*document);
}

void CRepVisitorAllData::VisitDoc(CReportDoc& document)
{
    for (int i = 0; i < document.GetHeadingCount(); ++i)
        VisitRub(*document.GetHeading(i));
}

void CRepVisitorAllData::VisitRub(CReportRub& heading)
{
    if (CReportAlt* alternative = heading.GetActiveAlt())
        VisitAlt(*alternative);
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        VisitRub(*heading.GetSubHeading(i));
}

void CRepVisitorAllData::VisitAlt(CReportAlt& alternative)
{
    for (int i = 0; i < alternative.GetPartCount(); ++i)
    {
        CRepAltItem* part = alternative.GetPart(i);
        // The casts rest on the kind alone, so a part of kind 0 must be a CRepTabell.
        if (part->IsTable())
            VisitTabell(static_cast<CRepTabell&>(*part));
        else
            VisitText(static_cast<CRepText&>(*part));
    }
}

void CRepVisitorGetNotSiffra::VisitRub(CReportRub& heading)
{
    if (!heading.GetDocId().empty() && heading.GetNoteFlag() && TextEqualsNoCase(heading.GetDocId(), m_docId))
    {
        m_result = std::to_string(heading.m_noteNumber);
        // Sub-headings of a match are not searched, but the walk goes on, and a later match
        // elsewhere replaces the result.
        return;
    }
    CRepVisitorAllData::VisitRub(heading);
}
