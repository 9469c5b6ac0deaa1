#include "report/editor/alt_grid_data.h"

#include "report/editor/column_widths.h"
#include "report/model/rep_tabell.h"
#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/num_types.h"
#include "util/value/str_util.h"

namespace
{
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && TextEqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string FormatDateCell(const std::string& text)
{
    if (TrimWhite(text).empty())
        return std::string();
    CPDate date(EDateInit::Unset);
    if (!date.Parse(TrimWhite(text)) || !date.HasValue())
        return "#";
    return date.ToText(2, '-');
}
} // namespace

bool IsSumRowText(const std::string& text)
{
    return TextEqualsNoCase(text, "Summa") || TextEqualsNoCase(text, "Summa eventualförpliktelser") ||
           StartsWithNoCase(text, "Summa specifikation uppskjuten");
}

bool IsFixedStatementDocId(const std::string& docId)
{
    for (const char* id : {"S1900", "S1910", "S1920", "S5005", "S5010", "S1980"})
    {
        if (TextEqualsNoCase(docId, id))
            return true;
    }
    return false;
}

CAltGridData::CAltGridData(CRepTabell* table, CAltGridContext context)
    : m_table(table), m_context(std::move(context))
{
    if (m_table && m_context.signatures &&
        IsSignatureDocId(m_context.docId, m_context.regime, m_context.digital, m_context.templateVersion))
        m_signature = std::make_unique<CSignatureTable>(*m_context.signatures, m_table->GetColumnCount(),
                                                        m_context.alternativeName);
    RefreshColumnWidths();
}

CAltGridData::~CAltGridData() = default;

void CAltGridData::RefreshColumnWidths()
{
    m_widths.clear();
    std::vector<int> types;
    for (int i = 0; m_table && i < m_table->GetColumnCount(); ++i)
    {
        m_widths.push_back(m_table->GetColumnWidth(i));
        types.push_back(m_table->GetColumnType(i));
    }
    NormaliseColumnWidths(m_widths, types, m_context.regime, m_context.digital);
}

bool CAltGridData::IsSignatureLike() const
{
    return TextEqualsNoCase(m_context.docId, "s1880Stem") || m_signature != nullptr;
}

int CAltGridData::GetRowCount() const
{
    if (!m_table)
        return 0;
    if (m_signature)
        return m_signature->GetRowCount();
    const int rows = m_table->GetRowCount();
    if (m_context.digital && m_context.tupleTable && rows > 0 && IsSumRowText(m_table->GetCellText(0, rows - 1)))
        return rows + 1;
    return rows + 2;
}

int CAltGridData::GetColCount() const
{
    return m_table ? m_table->GetColumnCount() : 0;
}

std::string CAltGridData::OwnCellText(int tableRow, int column, bool english) const
{
    return FormatCellText(tableRow + 1, column, english);
}

std::string CAltGridData::FormatCellText(int row, int column, bool english) const
{
    if (!m_table || row < 0)
        return std::string();
    if (m_signature)
    {
        return m_signature->GetCellText(row, column, english, [&](int tableRow, int col) -> std::string {
            if (tableRow < 0)
                return m_table->GetColumnHeading(col, !english);
            return english ? m_table->GetCellTextEnglish(col, tableRow) : m_table->GetCellText(col, tableRow);
        });
    }
    if (row == 0)
        return m_table->GetColumnHeading(column, !english);
    const int tableRow = row - 1;
    const int kind = m_table->GetCellType(column, tableRow);
    const std::string text = english ? m_table->GetCellTextEnglish(column, tableRow)
                                     : m_table->GetCellText(column, tableRow);
    if (kind == RepType::kDate)
        return FormatDateCell(text);
    if (kind == RepType::kChoiceList || text.empty())
        return text;
    if (kind == RepType::kNoteRef)
    {
        for (const CNoteChoice& note : m_context.notes)
        {
            if (!note.value.empty() && TextEqualsNoCase(note.value, text))
                return note.text;
        }
        return std::string();
    }
    CNum6 six;
    if (kind == RepType::kText || kind == RepType::kNumberText || !six.Parse(text, kNumSepLocale, kNumSepLocale) ||
        !six.IsValue())
        return text;
    if (kind == RepType::kNumber1)
    {
        CNum1 one;
        one = six;
        if (one.Compare(six) == 0)
            return one.FormatText(3, kNumSepLocale, kNumSepLocale);
    }
    else if (kind == RepType::kNumber2)
    {
        CNum2 two;
        two = six;
        if (two.Compare(six) == 0)
            return two.FormatText(1, kNumSepLocale, kNumSepLocale);
    }
    return six.FormatText(3, kNumSepLocale, kNumSepLocale);
}

bool CAltGridData::IsSumRowInTupleTable(int row) const
{
    if (!m_context.digital || !m_context.tupleTable || !m_table)
        return false;
    return IsSumRowText(FormatCellText(row, 0, false));
}

bool CAltGridData::StoreCellTextEx(int row, int column, const std::string& input, bool english)
{
    if (!m_table || row < 0)
        return false;
    if (m_signature && m_context.signatures)
    {
        return m_signature->StoreCellText(*m_context.signatures, row, column, input,
                                          [&](int tableRow, int col, const std::string& text) {
                                              return StoreCellTextEx(tableRow + 1, col, text, english);
                                          });
    }
    if (row == 0)
    {
        if (!m_table->IsValidColumn(column))
            return false;
        std::string title = input;
        if (TextEqualsNoCase(m_context.docId, "S4003") && title.size() >= 13 && title.size() % 2 == 1 &&
            title[title.size() / 2] == '-')
            title.replace(title.size() / 2, 1, "\r\n");
        m_table->SetColumnHeading(column, title, !english);
        m_table->SetModified();
        return true;
    }
    const int rows = m_table->GetRowCount();
    const int lastGridRow = rows; // grid row of the last table row
    if (m_context.digital && m_context.tupleTable && rows > 0 && IsSumRowInTupleTable(lastGridRow) &&
        row == lastGridRow - 1)
    {
        m_table->InsertRow(rows - 1);
    }
    else if (row == rows + 1)
    {
        m_table->AddRow();
        m_table->SetModified();
    }
    std::string text = input;
    if (m_table->GetCellType(column, row - 1) == RepType::kNoteRef)
    {
        std::string value;
        for (const CNoteChoice& note : m_context.notes)
        {
            if (!note.text.empty() && TextEqualsNoCase(note.text, text))
            {
                value = note.value;
                break;
            }
        }
        text = value;
    }
    if (m_context.digital)
    {
        if (column == 0 && TextEqualsNoCase(text, "Summa"))
            text += " ";
        if (TextEqualsNoCase(text, "#SUM#") || TextEqualsNoCase(text, "#DELSUM#"))
            text.clear();
    }
    if (!english)
        return m_table->SetCellText(column, row - 1, text) != 0;
    CRepTabellCell* cell = m_table->GetCell(column, row - 1);
    if (!cell)
        return false;
    cell->english = text;
    if (CRepTabellRad* tableRow = m_table->GetRow(row - 1))
        tableRow->SetModified();
    return true;
}

bool CAltGridData::IsCellReadOnly(int row, int column) const
{
    if (m_context.unrestricted)
        return false;
    if (m_signature)
    {
        return m_signature->IsCellReadOnly(
            row, column,
            [&](int tableRow, int col) -> std::string {
                return tableRow < 0 ? m_table->GetColumnHeading(col, true) : m_table->GetCellText(col, tableRow);
            },
            [&](int gridRow, int col) {
                // Rows outside the table's own rows are read-only.
                const int tableRow = gridRow - 1;
                return tableRow < 0 || tableRow >= m_table->GetRowCount() || col >= m_table->GetColumnCount();
            });
    }
    if (!m_table)
        return true;
    if (!m_context.digital && !IsSignatureLike())
        return false;
    if (m_context.tupleTable && row == 0)
        return true;
    if (IsFixedStatementDocId(m_context.docId))
        return false;
    if (column == 0)
    {
        static const char* const kFirstColumnDocs[] = {"Flerarsoversikt2", "MedelDisponeraAbstract",
                                                       "UtdelningBeslutadExtraBolagsstammaAbstract",
                                                       "ForslagDispositionAbstract", "ForandringEgetKapital"};
        const bool k2v21 = m_context.regime == 2 && m_context.digital && m_context.templateVersion == 21;
        const bool k3 = m_context.regime == 3;
        for (const char* id : kFirstColumnDocs)
        {
            if ((k2v21 || k3) && TextEqualsNoCase(m_context.docId, id))
                return false;
        }
    }
    if (!m_context.tupleTable && (row == 0 || row > m_table->GetRowCount()))
        return true;
    if (m_context.tupleTable && row == m_table->GetRowCount() && IsSumRowInTupleTable(row))
        return true;
    const int tableRow = row - 1;
    if (tableRow < 0 || tableRow >= m_table->GetRowCount())
        return !m_context.tupleTable;
    const std::string text = m_table->GetCellText(column, tableRow);
    if (m_context.digital && (TextEqualsNoCase(text, "#SUM#") || TextEqualsNoCase(text, "#DELSUM#")))
        return true;
    // The deciding element name: the cell's, else the row's (column 0 is then
    // read-only), else the column's; "...Abstract" and no name are read-only.
    std::string name;
    const CRepTabellCell* cell = m_table->GetCell(column, tableRow);
    const CRepTabellRad* tableRowData = m_table->GetRow(tableRow);
    if (cell && !cell->elementName.empty())
    {
        name = cell->elementName;
        if (name == "_InsattEgetKapital")
            return false;
    }
    else if (tableRowData && !tableRowData->m_elementName.empty())
    {
        if (column == 0)
            return true;
        name = tableRowData->m_elementName;
    }
    else if (const CRepTabellKol* col = m_table->GetColumn(column))
    {
        name = col->m_xbrlElement;
    }
    if (name.empty())
        return true;
    return name.size() >= 8 && name.compare(name.size() - 8, 8, "Abstract") == 0;
}

std::string CAltGridData::GetCellElementName(int tableRow, int column) const
{
    if (!m_table || tableRow < 0 || tableRow >= m_table->GetRowCount())
        return std::string();
    if (const CRepTabellCell* cell = m_table->GetCell(column, tableRow); cell && !cell->elementName.empty())
        return cell->elementName;
    if (const CRepTabellRad* row = m_table->GetRow(tableRow); row && !row->m_elementName.empty())
        return row->m_elementName;
    if (const CRepTabellKol* col = m_table->GetColumn(column))
        return col->m_xbrlElement;
    return std::string();
}
