#include "mapping/ref_mapping.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"

std::string DuplicateReferenceQuestion()
{
    return "Referensen finns redan vald för annan rad. Vill du fortsätta?";
}

CRefMapping::CRefMapping(CReportRub& heading, CRepTabell& table)
    : m_heading(heading), m_table(table), m_working(std::make_unique<CRepTabell>(table))
{
    groupAlternativeIndex = heading.m_linkAltIndex;
    rowLevel = heading.m_linkRowLevel == 1;
    rowMode = rowLevel;
    groupDocumentId = heading.GetDocId();
    m_columns.push_back({true, 0, false});
    for (int c = 0; c < m_working->GetColumnCount(); ++c)
    {
        const std::string period = m_working->GetColumnPeriod(c);
        const bool current = IsCurrentYearPeriod(period);
        if (!current && !IsPreviousYearPeriod(period))
            continue;
        m_columns.push_back({true, c, current});
        m_columns.push_back({false, c, current});
    }
}

CRefMapping::~CRefMapping() = default;

std::string CRefMapping::HeadingText() const
{
    return m_heading.GetSwedishText().empty() ? m_heading.GetName() : m_heading.GetSwedishText();
}

int CRefMapping::RowCount() const
{
    return m_working->GetRowCount() + (rowMode ? 0 : 1);
}

int CRefMapping::ColCount() const
{
    return rowMode ? 3 : static_cast<int>(m_columns.size());
}

bool CRefMapping::IsSumRow(int tableRow) const
{
    const CRepTabellRad* row = m_working->GetRow(tableRow);
    return row && (row->HasCellText("#SUM#") || row->HasCellText("#DELSUM#"));
}

std::string* CRefMapping::ReferenceAt(int row, int col)
{
    if (rowMode)
    {
        CRepTabellRad* tableRow = row >= 0 ? m_working->GetRow(row) : nullptr;
        return col == 2 && tableRow ? &tableRow->m_linkReference : nullptr;
    }
    if (row < 1 || col < 1 || col >= static_cast<int>(m_columns.size()) || m_columns[col].isName)
        return nullptr;
    CRepTabellRad* tableRow = m_working->GetRow(row - 1);
    CRepTabellCell* cell = tableRow ? tableRow->GetCell(m_columns[col].tableColumn) : nullptr;
    return cell ? &cell->linkRowReference : nullptr;
}

std::string CRefMapping::CellText(int row, int col) const
{
    if (rowMode)
    {
        const CRepTabellRad* tableRow = row >= 0 ? m_working->GetRow(row) : nullptr;
        if (!tableRow)
            return {};
        switch (col)
        {
        case 0: return tableRow->GetCellCount() > 0 ? tableRow->GetCell(0)->text : std::string();
        case 1: return GroupRowName(tableRow->m_linkReference);
        case 2: return tableRow->m_linkReference;
        default: return {};
        }
    }
    if (col < 0 || col >= static_cast<int>(m_columns.size()))
        return {};
    const CColumn& column = m_columns[col];
    if (row == 0)
        return m_working->GetColumnHeading(column.tableColumn, true);
    const CRepTabellRad* tableRow = row > 0 ? m_working->GetRow(row - 1) : nullptr;
    const CRepTabellCell* cell = tableRow ? tableRow->GetCell(column.tableColumn) : nullptr;
    if (!cell)
        return {};
    if (col == 0)
        return cell->text;
    return column.isName ? GroupRowName(cell->linkRowReference) : cell->linkRowReference;
}

std::string CRefMapping::ColumnTitle(int col) const
{
    if (col == 0)
        return "Rader i Larnex Tamrell";
    if (col < 0 || col >= ColCount())
        return {};
    const bool name = rowMode ? col == 1 : m_columns[col].isName;
    return name ? "Rader i Larnex Vadrik" : "Koppla till RadID Larnex Vadrik";
}

bool CRefMapping::IsReadOnly(int row, int col) const
{
    if (!IsReferenceCell(row, col))
        return true;
    return IsSumRow(rowMode ? row : row - 1);
}

bool CRefMapping::IsReferenceCell(int row, int col) const
{
    return const_cast<CRefMapping*>(this)->ReferenceAt(row, col) != nullptr;
}

int CRefMapping::MinColumnWidth(int col) const
{
    if (col == 0)
        return 150;
    if (rowMode)
        return 0;
    return col % 2 == 1 ? 120 : 160;
}

int CRefMapping::MaxColumnWidth(int col) const
{
    return col == 0 ? 300 : 200;
}

bool CRefMapping::Store(int row, int col, const std::string& text)
{
    std::string* place = ReferenceAt(row, col);
    if (!place || IsSumRow(rowMode ? row : row - 1))
        return false;
    if (*place == text)
        return true;
    bool current = false;
    bool previous = false;
    if (rowMode)
        for (int c = 0; c < m_working->GetColumnCount(); ++c)
        {
            current = current || IsCurrentYearPeriod(m_working->GetColumnPeriod(c));
            previous = previous || IsPreviousYearPeriod(m_working->GetColumnPeriod(c));
        }
    else
    {
        current = m_columns[col].currentYear;
        previous = !current;
    }
    if (!text.empty())
    {
        const bool taken = (current && currentYear.count(text)) || (previous && previousYear.count(text));
        if (taken && !(ask && ask(DuplicateReferenceQuestion())))
            return false;
        if (current)
            RaiseUsage(currentYear, text);
        if (previous)
            RaiseUsage(previousYear, text);
    }
    if (!place->empty())
    {
        if (current)
            LowerUsage(currentYear, *place);
        if (previous)
            LowerUsage(previousYear, *place);
    }
    *place = text;
    return true;
}

void CRefMapping::Recount(CReportDoc* report, bool withTable)
{
    CRepVisitorKopplingRef visitor(currentYear, previousYear, withTable ? &m_table : nullptr, rowMode);
    if (report)
        visitor.VisitDoc(*report);
}

std::string CRefMapping::GroupRowName(const std::string& reference) const
{
    if (reference.empty())
        return {};
    for (const CNotRadInfo& row : lists.rows)
        if (row.KopplingsRef == reference)
            return row.RadNamn;
    return {};
}

std::vector<CNotRadInfo> CRefMapping::ReferenceRows() const
{
    std::vector<CNotRadInfo> rows;
    if (selectedDocument < 0 || selectedDocument >= static_cast<int>(lists.documents.size()))
        return rows;
    std::pair<int, int> range;
    if (!groupForm)
        range = lists.RowsOfNoteDocument(selectedDocument);
    else
    {
        const auto [first, end] = lists.AlternativesOf(selectedDocument);
        const int alternative = first + (selectedAlternative < 0 ? 0 : selectedAlternative);
        if (alternative >= end)
            return rows;
        range = lists.RowsOfAlternative(alternative);
    }
    for (int i = range.first; i < range.second; ++i)
        rows.push_back(lists.rows[static_cast<std::size_t>(i)]);
    return rows;
}

int CRefMapping::MatchingDocument() const
{
    int found = -1;
    for (int i = 0; i < static_cast<int>(lists.documents.size()); ++i)
        if (IsSameHeading(lists.documents[static_cast<std::size_t>(i)], HeadingText(), groupDocumentId))
            found = i;
    return found;
}

int CRefMapping::DefaultAlternative(int document) const
{
    const auto [first, end] = lists.AlternativesOf(document);
    if (first >= end)
        return -1;
    int chosen = 0;
    for (int i = first; i < end; ++i)
        if (lists.alternatives[static_cast<std::size_t>(i)].Default)
            chosen = i - first;
    return chosen;
}

std::string CRefMapping::SeveralYearColumnsQuestion() const
{
    int current = 0;
    int previous = 0;
    for (int c = 0; c < m_working->GetColumnCount(); ++c)
    {
        current += IsCurrentYearPeriod(m_working->GetColumnPeriod(c));
        previous += IsPreviousYearPeriod(m_working->GetColumnPeriod(c));
    }
    if (current <= 1 && previous <= 1)
        return {};
    const std::string which = current > 1 && previous > 1 ? "'Aktuellt' och 'Föregående'"
                              : current > 1               ? "'Aktuellt'"
                                                          : "'Föregående'";
    return "Tabellen i dokumentet innehåller flera kolumner med " + which +
           " år.\r\nExport på radnivå av kopplingsreferenser till Larnex Vadrik kan bli ofullständig för detta "
           "dokument.\r\n\r\nFortsätt ändå?";
}

void CRefMapping::SetRowMode(bool on)
{
    rowMode = on;
    rowLevel = on;
}

void CRefMapping::WriteBack()
{
    m_heading.m_linkAltIndex = groupAlternativeIndex;
    m_heading.m_linkRowLevel = rowLevel ? 1 : 0;
    if (!digitalFiling && !TextEqualsNoCase(m_heading.m_docId, groupDocumentId))
        m_heading.m_docId = groupDocumentId;
    for (int r = 0; r < m_table.GetRowCount() && r < m_working->GetRowCount(); ++r)
    {
        CRepTabellRad* target = m_table.GetRow(r);
        const CRepTabellRad* source = m_working->GetRow(r);
        if (!target || !source)
            continue;
        target->m_linkReference = source->m_linkReference;
        for (int c = 0; c < source->GetCellCount() && c < target->GetCellCount(); ++c)
            target->GetCell(c)->linkRowReference = source->GetCell(c)->linkRowReference;
    }
    // The report changed: marked, so that it is saved with the closing.
    m_heading.MarkActiveAltModified();
}
