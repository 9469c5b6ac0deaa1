/*
 * Finds repeated element names in a report template and unnumbered rows in an element table. The
 * template check loads the report and sends a visitor through it, which gathers names from tables
 * and texts into one set and lists each repetition. The row check reads the table's rows and stops
 * at the first bad ID. In both, a false return means unreadable input, while findings come back
 * through the output parameters with a true return.
 */
#include "xbrl/tools/template_doublets.h"

#include <cstdlib>
#include <set>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_element.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "xbrl/template_files.h"

namespace xbrl::tools {

namespace {

// One object serves one whole template: the set of seen names spans tables and texts, so a name
// used once in a table and once in a text counts as repeated.
class CVisitorDoubletsElementNames : public CRepVisitorAllData
{
public:
    explicit CVisitorDoubletsElementNames(bool k2Mode) : m_k2(k2Mode) {}

    void VisitTabell(CRepTabell& table) override
    {
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            const CRepTabellRad* row = table.GetRow(j);
            if (!row)
                continue;
            // A row's own element name stands for its year columns: once a row.
            CheckName(row->m_elementName);
            // The row's own cell count also limits the loop, so a row with fewer cells than the
            // table has columns is not read past its end.
            for (int i = 0; i < table.GetColumnCount() && i < row->GetCellCount(); ++i)
            {
                const CRepTabellKol* column = table.GetColumn(i);
                const std::string period = column ? column->GetPeriod() : std::string();
                // A missing column gives an empty period, which matches neither spelling, so its
                // cells are checked.
                if (TextEqualsNoCase(period, "Föregående") || TextEqualsNoCase(period, "F"))
                    continue; // repeats the current year's names
                if (const CRepTabellCell* cell = row->GetCell(i))
                    CheckName(cell->elementName);
            }
        }
    }

    void VisitText(CRepText& text) override { CheckName(text.GetElementName()); }

    void CheckName(const std::string& name)
    {
        if (name.empty() || IsExcluded(name))
            return;
        // The insert reports false for a name already in the set. The names A, B, A, A give TAB A
        // TAB A: the first use is silent, each later one is listed.
        if (!m_seen.insert(name).second)
            m_doublets += "\t" + name;
    }

    const std::string& Doublets() const { return m_doublets; }

private:
    bool IsExcluded(const std::string& name) const
    {
        // These lists are matched without regard to case, whereas the set of seen names tells
        // upper and lower case apart.
        static const char* const kEquity[] = {"Aktiekapital",        "ForandringEgetKapitalTotalt",
                                              "AretsResultatEgetKapital", "BalanseratResultat",
                                              "Overkursfond",        "ReservFond",
                                              "Uppskrivningsfond",   "EjRegistreratAktiekapital"};
        static const char* const kK2[] = {"StyrelsensYttrandeVinstutdelning", "DispositionerVinstForlustKommentar"};
        for (const char* excluded : kEquity)
            if (TextEqualsNoCase(name, excluded))
                return true;
        if (m_k2)
            for (const char* excluded : kK2)
                if (TextEqualsNoCase(name, excluded))
                    return true;
        return false;
    }

    bool m_k2;
    std::set<std::string> m_seen;
    std::string m_doublets;
};

} // namespace

bool FindTemplateDoublets(const std::string& templatePath, bool k2Mode, std::string& doublets, std::string& error)
{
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
    CVisitorDoubletsElementNames visitor(k2Mode);
    report.GetTemplateDoc()->Accept(visitor);
    doublets = visitor.Doublets();
    return true;
}

bool CheckTemplateRowIds(const std::string& tablePath, bool& allNumbered, std::string& firstBad, std::string& error)
{
    TemplateColumns columns;
    std::vector<CNumberedRow> rows;
    if (!ReadElementTable(tablePath, columns, rows, error))
        return false;
    allNumbered = true;
    firstBad.clear();
    for (const CNumberedRow& numbered : rows)
    {
        // Text that is no number counts as 0.
        const long id = std::strtol(numbered.row.id.c_str(), nullptr, 10);
        // An empty ID reads as 0 and fails here, as does a negative one.
        if (id < 1)
        {
            allNumbered = false;
            firstBad = tablePath + ", rad " + std::to_string(numbered.line) + ": ID '" + numbered.row.id + "'";
            break;
        }
    }
    return true;
}

} // namespace xbrl::tools
