/*
 * Writes period texts into table columns by walking the report's data document with two visitors.
 * The first recognises placeholder headings and remembers their columns, so that later tables with
 * empty headings can be given the same periods. The second looks up an alternative's title in a
 * fixed map and spreads the tab-separated periods found there over the table's columns. Both write
 * through SetPeriod, which also marks what it changed.
 */
#include "report/values/year_columns.h"

#include <vector>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
constexpr const char* kCurrent = "Aktuellt";
constexpr const char* kPrevious = "Föregående";

void SetPeriod(CRepTabell& table, int column, const std::string& period)
{
    // A column that does not exist is skipped; otherwise both the column and its table are marked
    // modified, so the change is visible at either level.
    CRepTabellKol* col = table.GetColumn(column);
    if (!col)
        return;
    col->SetPeriod(period);
    col->SetModified();
    table.SetModified();
}

std::vector<std::string> SplitTabs(const std::string& text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true)
    {
        // Each tab ends one field and the rest of the text is the last, so empty fields are kept:
        // "\tAktuellt\tFöregående" gives three fields, the first of them empty.
        const size_t tab = text.find('\t', start);
        fields.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}
} // namespace

void CRepVisitorUpdateVersionAktAR2AR::VisitRub(CReportRub& heading)
{
    CRepVisitorAllData::VisitRub(heading);
    // The reset follows the base visit, so columns remembered under one heading do not reach the
    // tables of the next.
    m_yearColumn = m_previousYearColumn = m_columnCount = -1;
}

void CRepVisitorUpdateVersionAktAR2AR::VisitTabell(CRepTabell& table)
{
    const int n = table.GetColumnCount();
    bool allEmpty = true;
    for (int i = 0; i < n; ++i)
    {
        if (!table.GetColumnHeading(i, true).empty())
            allEmpty = false;
    }
    // Taken when an earlier table left a column number and this one has the same column count and
    // no heading text. With markers in columns 1 and 2 of a three-column table, an unheaded
    // three-column table gets its periods in columns 1 and 2 too.
    if ((m_yearColumn >= 0 || m_previousYearColumn >= 0) && n == m_columnCount && allEmpty)
    {
        if (m_yearColumn >= 0 && m_yearColumn < n)
            SetPeriod(table, m_yearColumn, kCurrent);
        // The bound matters because a later marked table may set a new column count but only one
        // of the two columns. If the previous year was found at 3 and a two-column table then
        // marked only the current year, 3 is outside an unheaded two-column table and is passed
        // over.
        if (m_previousYearColumn >= 0 && m_previousYearColumn < n)
            SetPeriod(table, m_previousYearColumn, kPrevious);
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        const std::string heading = table.GetColumnHeading(i, true);
        if (heading == "#AKTÅR#" || heading == "#AKTÅRRR#" || heading == "#AKTÅRBR#")
        {
            SetPeriod(table, i, kCurrent);
            m_yearColumn = i;
            m_columnCount = n;
        }
        else if (heading == "#FGÅR#" || heading == "#FGÅRRR#" || heading == "#FGÅRBR#")
        {
            SetPeriod(table, i, kPrevious);
            m_previousYearColumn = i;
            m_columnCount = n;
        }
    }
}

CRepVisitorUpdateVersionAktAR2ARSPECIAL::CRepVisitorUpdateVersionAktAR2ARSPECIAL()
{
    const std::string five = "\tAktuellt\tFöregående\tFFöregående\tFFFöregående\tFFFFöregående";
    const std::string staff = "\tAktuellt\tAktuellt\tFöregående\tFöregående";
    const std::string two = "\tAktuellt\tFöregående";
    const std::string same = "\tAktuellt\tAktuellt";
    // Each text starts with a tab, so column 0, the row captions, keeps its period. The number of
    // fields must equal the table's column count: the five-year text fits six columns, the staff
    // text five and the others three.
    m_periods = {
        {"Ekonomisk översikt", five},
        {"Medelantalet anställda, tabell", staff},
        {"Medelantalet anställda, nystartat bolag", two},
        {"Justering för poster som inte ingår i kassaflödet mm", two},
        {"Transaktioner som inte medför betalning", two},
        {"Kassaflöden i löpande verksamhet per rörelsegren", two},
        {"Förvärv av dotterföretag och andra affärsenheter", two},
        {"Avyttring av dotterföretag och andra affärsenheter", two},
        {"Operativt kassaflöde", two},
        {"Nettolåneskuldens förändring", two},
        {"Likvida medel", two},
        {"Noterade andelar", same},
        {"Kortfristiga placeringar", same},
        {"Övriga ställda panter och säkerheter", two},
        {"Övriga ställda panter och säkerheter, inga", two},
        {"Ansvarsförbindelser, med koncern- o intresseföretag", two},
        {"Ansvarsförbindelser, utan koncern- o intresseföretag", two},
        {"Ansvarsförbindelser, inga", two},
        {"Ansvarsförbindelser enl SRF", two},
    };
}

void CRepVisitorUpdateVersionAktAR2ARSPECIAL::VisitAlt(CReportAlt& alternative)
{
    // The title must match a key exactly. An alternative that is not in the map is not descended
    // into, so nothing below it is visited.
    const auto found = m_periods.find(alternative.GetTitle(false));
    if (found == m_periods.end())
        return;
    // The pointer goes into the map, which is not changed after the constructor. It is set for the
    // visit below and then cleared, so VisitTabell leaves tables outside a listed alternative
    // alone.
    m_active = &found->second;
    CRepVisitorAllData::VisitAlt(alternative);
    m_active = nullptr;
}

void CRepVisitorUpdateVersionAktAR2ARSPECIAL::VisitTabell(CRepTabell& table)
{
    if (!m_active)
        return;
    const std::vector<std::string> fields = SplitTabs(*m_active);
    // A table with another number of columns than the text has fields is left untouched rather
    // than filled in part.
    if (fields.empty() || static_cast<int>(fields.size()) != table.GetColumnCount())
        return;
    for (int i = 0; i < table.GetColumnCount(); ++i)
    {
        if (!fields[static_cast<size_t>(i)].empty())
            SetPeriod(table, i, fields[static_cast<size_t>(i)]);
    }
}

void UpdateYearColumns(CReportCtrl& ctrl)
{
    if (CReportDoc* doc = ctrl.GetDataDoc())
    {
        CRepVisitorUpdateVersionAktAR2AR visitor;
        visitor.VisitDoc(*doc);
    }
}

void UpdateYearColumnsSpecial(CReportCtrl& ctrl)
{
    // Without a data document nothing happens. The visitor is built anew for each call, so no
    // state passes from one run to the next.
    if (CReportDoc* doc = ctrl.GetDataDoc())
    {
        CRepVisitorUpdateVersionAktAR2ARSPECIAL visitor;
        visitor.VisitDoc(*doc);
    }
}
