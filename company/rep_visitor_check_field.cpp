/*
 * Marks report headings as changed when their active alternative uses one of the given field
 * names. CReportFieldMarks starts a CRepVisitorCheckField over the controller; VisitRub picks the
 * headings and asks the field test, for which CPlaceholderFieldUse looks for "#name#".
 */
#include "company/rep_visitor_check_field.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"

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
        // A part that is not a table is cast to CRepText unchecked, so these two kinds must be the
        // only ones.
        if (part && !part->IsTable() &&
            m_test.TextUsesFields(static_cast<CRepText&>(*part).GetBilingualText(), m_names))
            return true;
    }
    return false;
}

void CRepVisitorCheckField::VisitRub(CReportRub& heading)
{
    // The cheap tests come first, so texts are searched only for ready headings with a document
    // id. A heading marked here skips the base visit.
    if (!heading.GetDocId().empty() && heading.m_status == kHeadingReady && AlternativeUsesFields(heading))
    {
        heading.m_status = kHeadingChanged;
        ++m_marked;
        return;
    }
    CRepVisitorAllData::VisitRub(heading);
}

bool CPlaceholderFieldUse::TextUsesFields(const std::string& text, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        // The enclosing signs prevent partial hits: "Ort" matches "#ort#" but not "#Orten#". An
        // empty name would search for "##" and is skipped.
        if (!name.empty() && FindNoCase(text, "#" + name + "#") != std::string::npos)
            return true;
    }
    return false;
}

bool CPlaceholderFieldUse::TableUsesFields(CRepTabell& table, const std::vector<std::string>& names)
{
    for (int column = 0; column < table.GetColumnCount(); ++column)
    {
        // Headings are tested outside the row loop, so a table without rows can still match.
        if (TextUsesFields(table.GetColumnHeading(column, true), names) ||
            TextUsesFields(table.GetColumnHeading(column, false), names))
            return true;
        for (int row = 0; row < table.GetRowCount(); ++row)
        {
            if (TextUsesFields(table.GetCellText(column, row), names) ||
                TextUsesFields(table.GetCellTextEnglish(column, row), names))
                return true;
        }
    }
    return false;
}

void CReportFieldMarks::MarkHeadingsUsingField(const std::string& name)
{
    CRepVisitorCheckField visitor(m_test, {name});
    visitor.VisitCtrl(m_controller);
}
