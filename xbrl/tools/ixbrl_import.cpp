/*
 * Fills a report template with the values of an iXBRL file and saves the result.
 * ImportIxbrlIntoTemplate reads the facts before it loads the template, then InsertFactValues
 * sends one visitor through the document. The visitor looks facts up by the element name of a row
 * or text, and ColumnYear decides which year's value a table column takes. The current heading is
 * remembered on the way, so a written value is credited to the document it stands in.
 */
#include "xbrl/tools/ixbrl_import.h"

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "xbrl/ixbrl_facts.h"

namespace xbrl::tools {

namespace {

// A column's year: 0 the closing's year, 1 the year before, -1 neither.
int ColumnYear(const CRepTabellKol* column)
{
    // Other periods and a missing column give -1, and VisitTabell leaves such columns alone.
    const std::string period = column ? column->GetPeriod() : std::string();
    if (TextEqualsNoCase(period, "Aktuellt") || TextEqualsNoCase(period, "A"))
        return 0;
    if (TextEqualsNoCase(period, "Föregående") || TextEqualsNoCase(period, "F"))
        return 1;
    return -1;
}

// Expects bare line feeds; an existing "\r\n" would come out as "\r\r\n".
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

class CVisitorInsertValues : public CRepVisitorAllData
{
public:
    CVisitorInsertValues(const CXBRLFacts& facts, int scale, CImportResult& result)
        : m_facts(facts), m_scale(scale), m_result(result)
    {
    }

    void VisitRub(CReportRub& heading) override
    {
        // Kept and put back, so that values following a nested heading are credited to the outer
        // one again.
        const std::string outer = m_document;
        m_document = heading.GetDocId();
        CRepVisitorAllData::VisitRub(heading);
        m_document = outer;
    }

    void VisitTabell(CRepTabell& table) override
    {
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            const CRepTabellRad* row = table.GetRow(j);
            if (!row || row->m_elementName.empty() || !m_facts.HasFact(row->m_elementName))
                continue;
            std::string values[2] = {m_facts.GetFactValue(row->m_elementName, 0, m_scale),
                                     m_facts.GetFactValue(row->m_elementName, 1, m_scale)};
            // Last year's closing amount opens this year. With facts 500 for year 0 and 400 for
            // year 1, the current column gets 400, and the column of the year before keeps its
            // text because values[1] is cleared.
            if (MatchPrefixNoCase(table.GetCellText(0, j), "Ingående") != std::string::npos)
            {
                values[0] = values[1];
                values[1].clear();
            }
            for (int i = 0; i < table.GetColumnCount(); ++i)
            {
                const int year = ColumnYear(table.GetColumn(i));
                // The year test comes first, since -1 must not index values. An empty value leaves
                // the cell as it is.
                if (year < 0 || values[year].empty() || !table.GetCell(i, j) || IsSumPlaceholder(table.GetCellText(i, j)))
                    continue;
                table.SetCellText(i, j, values[year]);
                Count();
            }
        }
    }

    void VisitText(CRepText& text) override
    {
        const std::string& name = text.GetElementName();
        if (name.empty() || !m_facts.HasFact(name))
            return;
        // A text has no column, so it takes the value of year 0; unlike in a table, an empty fact
        // value is written too.
        text.SetSwedishText(WithCrLf(m_facts.GetFactValue(name, 0, m_scale)));
        Count();
    }

private:
    void Count()
    {
        ++m_result.valuesWritten;
        if (!m_document.empty())
            m_result.documents.insert(m_document);
    }

    const CXBRLFacts& m_facts;
    int m_scale;
    CImportResult& m_result;
    std::string m_document;
};

} // namespace

void InsertFactValues(CReportDoc& document, const CXBRLFacts& facts, int reportScale, CImportResult& result)
{
    CVisitorInsertValues visitor(facts, reportScale, result);
    document.Accept(visitor);
}

bool ImportIxbrlIntoTemplate(const std::string& templatePath, const std::string& ixbrlPath, int reportScale,
                             const std::string& outputPath, CImportResult& result, std::string& error)
{
    CXBRLFacts facts;
    if (!facts.ReadIxbrlFile(ixbrlPath, error))
        return false;
    if (!FileExists(templatePath))
    {
        error = "Kan inte läsa '" + templatePath + "'.";
        return false;
    }
    CReportCtrl report;
    if (!report.LoadTemplate(templatePath) || !report.GetTemplateDoc())
    {
        error = "Mallen '" + templatePath + "' kan inte läsas.";
        return false;
    }
    // Counted in a local result, so the caller's stays unchanged when the save fails.
    CImportResult filled;
    InsertFactValues(*report.GetTemplateDoc(), facts, reportScale, filled);
    if (!report.SaveTemplateFile(outputPath))
    {
        error = "Kan inte skriva '" + outputPath + "'.";
        return false;
    }
    result = std::move(filled);
    return true;
}

} // namespace xbrl::tools
