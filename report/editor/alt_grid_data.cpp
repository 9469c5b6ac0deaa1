/*
 * Stands between the editor's grid and one report table: it gives the grid its texts, rights,
 * controls, looks and menu, and writes edits back. Grid row 0 is the column headings, grid row n
 * is table row n - 1, and a row past the table can take new input. Methods that write call
 * BeginChange before they touch the table; it can swap m_table for another table, so cell pointers
 * are fetched after it. When a CSignatureTable exists, texts, storing and read-only questions go
 * to it, and it calls back for the table's own cells.
 */
#include "report/editor/alt_grid_data.h"

#include <algorithm>

#include "report/editor/ar_font_settings.h"
#include "report/editor/column_widths.h"
#include "report/editor/period_dates.h"
#include "report/model/rep_tabell.h"
#include "util/value/res_string.h"
#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/num_types.h"
#include "util/value/str_util.h"
#include "util/value/utf8.h"

namespace
{
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && TextEqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// The four documents of other provisions ("OvrigaAvsattningar_Typ_0" to "_3").
bool IsOtherProvisionsDocId(const std::string& docId)
{
    for (const char* id : {"OvrigaAvsattningar_Typ_0", "OvrigaAvsattningar_Typ_1", "OvrigaAvsattningar_Typ_2",
                           "OvrigaAvsattningar_Typ_3"})
    {
        if (TextEqualsNoCase(docId, id))
            return true;
    }
    return false;
}

std::string FormatDateCell(const std::string& text)
{
    // Blank stays blank; a text that is no date shows as "#".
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
    // The first two texts must match as a whole, the third only needs to be the start.
    // StoreOwnCell relies on this when it adds a blank to a typed "Summa".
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
{
    SetSource(table, std::move(context));
}

CAltGridData::CAltGridData() = default;

CAltGridData::~CAltGridData() = default;

void CAltGridData::SetSource(CRepTabell* table, CAltGridContext context)
{
    m_table = table;
    m_context = std::move(context);
    m_signature.reset();
    // Digital submission counts only with a regime.
    const bool submission = m_context.digitalSubmission && m_context.regime != 0;
    // The presence of m_signature switches the other methods to the signature page; it takes a
    // table, signature data and a matching document id.
    if (m_table && m_context.signatures &&
        IsSignatureDocId(m_context.docId, m_context.regime, submission, m_context.templateVersion))
        m_signature = std::make_unique<CSignatureTable>(*m_context.signatures, m_table->GetColumnCount(),
                                                        m_context.alternativeName);
    RefreshColumnWidths();
}

void CAltGridData::RefreshColumnWidths()
{
    // The report keeps widths in hundredths of a per cent.
    m_widths.clear();
    // Types and widths are gathered in step, one entry for each column, because
    // NormaliseColumnWidths gets both lists. The division drops the remainder: 1250 becomes 12.
    // Without a table both lists stay empty.
    std::vector<int> types;
    for (int i = 0; m_table && i < m_table->GetColumnCount(); ++i)
    {
        m_widths.push_back(m_table->GetColumnWidth(i) / 100);
        types.push_back(m_table->GetColumnType(i));
    }
    NormaliseColumnWidths(m_widths, types, m_context.regime, m_context.digitalSubmission);
}

bool CAltGridData::BeginChange()
{
    if (!m_context.beginChange)
        return m_table != nullptr;
    CRepTabell* writable = m_context.beginChange();
    if (!writable)
        return false;
    // From here on m_table is the writable table; pointers to rows or cells fetched before the
    // call may belong to the other one.
    m_table = writable;
    return true;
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
    // With 5 table rows the grid normally has 7: the headings, the rows and an empty one for
    // input. When a sum row ends a digital tuple table the count is 6, as new rows go in above the
    // sum.
    if (m_context.digital && m_context.tupleTable && rows > 0 && IsSumRowText(m_table->GetCellText(0, rows - 1)))
        return rows + 1;
    return rows + 2;
}

int CAltGridData::GetColCount() const
{
    return m_table ? m_table->GetColumnCount() : 0;
}

std::string CAltGridData::FormatCellText(int row, int column, bool english) const
{
    if (!m_table || row < 0)
        return std::string();
    if (m_signature)
    {
        // The signature page calls back for texts of the table itself; a negative table row asks
        // for the column heading. GetColumnHeading takes the opposite of the english flag.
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
    // Must come before the formatting, so that a closed cell shows nothing whatever its type and
    // stored text are.
    if (IsClosedPaidInEquityCell(row, column))
        return std::string();
    if (kind == RepType::kDate)
        return FormatDateCell(text);
    if (kind == RepType::kChoiceList || text.empty())
        return text;
    if (kind == RepType::kNoteRef)
    {
        // The cell stores the note's value and shows its text. A value that no note carries shows
        // as empty.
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
        // The narrower type is used only if the value comes through the conversion unchanged.
        // Otherwise the original value is formatted at the end, not a rounded one.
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
    // Takes a grid row and reads its text with english off, so the answer does not change with the
    // grid's language.
    return IsSumRowText(FormatCellText(row, 0, false));
}

bool CAltGridData::StoreCellTextEx(int row, int column, const std::string& input, bool english)
{
    if (!m_table || row < 0)
        return false;
    if (m_signature && m_context.signatures)
    {
        // The generated cells store into the closing's values; the table's
        // own rows go the ordinary way.
        return m_signature->StoreCellText(*m_context.signatures, row, column, input,
                                          [&](int tableRow, int col, const std::string& text) {
                                              // The signature page counts table rows from 0, while
                                              // StoreOwnCell expects a grid row.
                                              return StoreOwnCell(tableRow + 1, col, text, english);
                                          });
    }
    return StoreOwnCell(row, column, input, english);
}

bool CAltGridData::StoreOwnCell(int row, int column, const std::string& input, bool english)
{
    if (!m_table || row < 0 || !m_table->IsValidColumn(column))
        return false;
    if (!BeginChange())
        return false;
    if (row == 0)
    {
        std::string title = input;
        // A long title of two halves joined by "-" (counted in characters)
        // breaks at the "-".
        const std::size_t length = utf8::CharCount(title);
        // Only an odd length has a middle character. For ABCDEF-GHIJKL the length is 13, 13 / 2 is
        // 6, and character 6 is the "-" that becomes a line break. The byte offset is needed
        // because a character can take several bytes in UTF-8, and the length test runs before
        // title[middle] is read.
        const std::size_t middle = utf8::ByteOffsetOfChar(title, length / 2);
        if (TextEqualsNoCase(m_context.docId, "S4003") && length >= 13 && length % 2 == 1 && title[middle] == '-')
            title.replace(middle, 1, "\r\n");
        m_table->SetColumnHeading(column, title, !english);
        if (CRepTabellKol* col = m_table->GetColumn(column))
            col->SetModified();
        m_table->SetModified();
        if (m_context.changed)
            m_context.changed(false);
        return true;
    }
    const int rows = m_table->GetRowCount();
    const int lastGridRow = rows; // grid row of the last table row
    bool rowAdded = false;
    // Example with 4 table rows and the sum in grid row 4: an edit in grid row 3 inserts a row at
    // table index 3. The edited row keeps its place, the empty row becomes grid row 4 and the sum
    // moves to 5.
    if (m_context.digital && m_context.tupleTable && rows > 0 && IsSumRowInTupleTable(lastGridRow) &&
        row == lastGridRow - 1)
    {
        // An empty row stays between the edited row and the sum row.
        m_table->InsertRow(rows - 1);
        rowAdded = true;
    }
    else if (row == rows + 1)
    {
        // The grid's empty last row has no table row yet, so one is made before the text is
        // stored.
        m_table->AddRow();
        m_table->SetModified();
        rowAdded = true;
    }
    if (row - 1 >= m_table->GetRowCount())
        return false;
    std::string text = input;
    // The reverse of FormatCellText: the chosen text is turned back into the note's value. A text
    // that is not in the list stores an empty reference.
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
        // A typed "Summa" must not turn the row into a sum row; with the blank it no longer equals
        // the text that IsSumRowText looks for.
        if (column == 0 && TextEqualsNoCase(text, "Summa"))
            text += " ";
        // IsOwnCellReadOnly locks cells that hold these placeholders, so a typed one is emptied;
        // otherwise the cell could not be edited again.
        if (TextEqualsNoCase(text, "#SUM#") || TextEqualsNoCase(text, "#DELSUM#"))
            text.clear();
    }
    bool stored = false;
    if (!english)
        stored = m_table->SetCellText(column, row - 1, text) != 0;
    else if (CRepTabellCell* cell = m_table->GetCell(column, row - 1))
    {
        // Written to the cell directly, so the row has to be marked as modified by hand.
        cell->english = text;
        if (CRepTabellRad* tableRow = m_table->GetRow(row - 1))
            tableRow->SetModified();
        stored = true;
    }
    // A new row is a change in itself and is reported even when its text was not stored.
    if ((stored || rowAdded) && m_context.changed)
        m_context.changed(rowAdded);
    return stored;
}

bool CAltGridData::IsCellReadOnly(int row, int column) const
{
    // Comes first, so it lifts the signature page's rules too.
    if (m_context.unrestricted)
        return false;
    if (m_signature)
    {
        return m_signature->IsCellReadOnly(
            row, column,
            [&](int tableRow, int col) -> std::string {
                return tableRow < 0 ? m_table->GetColumnHeading(col, true) : m_table->GetCellText(col, tableRow);
            },
            [&](int gridRow, int col) { return IsOwnCellReadOnly(gridRow, col); });
    }
    if (!m_table)
        return true;
    // Outside digital filing an ordinary table is open throughout, headings and the empty row
    // included.
    if (!m_context.digital && !IsSignatureLike())
        return false;
    // The order matters: the headings of a tuple table stay locked even in the fixed statement
    // documents that the next test opens.
    if (m_context.tupleTable && row == 0)
        return true;
    if (IsFixedStatementDocId(m_context.docId))
        return false;
    if (column == 0)
    {
        static const char* const kFirstColumnDocs[] = {"Flerarsoversikt2", "MedelDisponeraAbstract",
                                                       "UtdelningBeslutadExtraBolagsstammaAbstract",
                                                       "ForslagDispositionAbstract", "ForandringEgetKapital"};
        // These documents open their first column in regime 3, or in digital regime 2 with
        // template version 21. A cell that meets neither falls through to the rules for own cells.
        const bool k2v21 = m_context.regime == 2 && m_context.digital && m_context.templateVersion == 21;
        const bool k3 = m_context.regime == 3;
        for (const char* id : kFirstColumnDocs)
        {
            if ((k2v21 || k3) && TextEqualsNoCase(m_context.docId, id))
                return false;
        }
    }
    return IsOwnCellReadOnly(row, column);
}

bool CAltGridData::IsOwnCellReadOnly(int row, int column) const
{
    if (!m_table || !m_table->IsValidColumn(column))
        return true;
    // A table without tuples has a fixed set of rows: its headings and the row below the last are
    // locked.
    if (!m_context.tupleTable && (row == 0 || row > m_table->GetRowCount()))
        return true;
    if (m_context.tupleTable && row == m_table->GetRowCount() && IsSumRowInTupleTable(row))
        return true;
    const int tableRow = row - 1;
    // A tuple table leaves the row below its last one open, so a new row can be typed there.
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
        if (name == kPaidInEquityElement)
            return !m_context.paidInEquityOpen;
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
    // The length test keeps size() - 8 from wrapping round. EquityAbstract has 14 characters, so
    // the 8 from position 6 are compared and the cell is read-only; the comparison is
    // case-sensitive.
    return name.size() >= 8 && name.compare(name.size() - 8, 8, "Abstract") == 0;
}

bool CAltGridData::IsClosedPaidInEquityCell(int row, int column) const
{
    // The cell is blanked only where it is also read-only, so in an unrestricted or ordinary grid
    // its stored text stays visible.
    if (m_context.paidInEquityOpen || !m_table || row < 1)
        return false;
    const CRepTabellCell* cell = m_table->GetCell(column, row - 1);
    return cell && cell->elementName == kPaidInEquityElement && IsCellReadOnly(row, column);
}

std::string CAltGridData::GetCellElementName(int tableRow, int column) const
{
    // Takes a table row, not a grid row. The search order is that of IsOwnCellReadOnly, without
    // its locking rules.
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

// ---- look, controls and lists ----------------------------------------------------------

bool CAltGridData::IsColoured() const
{
    return IsSignatureLike() || m_context.digital || (m_context.regime == 3 && m_context.digitalSubmission);
}

AltColor CAltGridData::GetCellTextColor(int row, int column) const
{
    if (!IsCellReadOnly(row, column))
        return kAltBaseText;
    return IsSignatureLike() || m_context.digital ? kAltBaseText : kAltGreyText;
}

AltColor CAltGridData::GetEditableCellBackColor(int row, int) const
{
    return row == 0 ? kAltTitleBack : kAltBaseBack;
}

bool CAltGridData::IsDeviationCell(int row, int column) const
{
    return m_signature && m_signature->IsDeviationCell(row, column);
}

int CAltGridData::GetCellControl(int row, int column) const
{
    if (m_context.regime == 3 && m_context.digitalSubmission)
    {
        if (IsCellReadOnly(row, column))
            return AltGridControl::kPlain;
        // Column 1 of these documents keeps a control in grid row 1 alone; the other rows are
        // plain.
        if (column == 1 && row != 1 && IsOtherProvisionsDocId(m_context.docId))
            return AltGridControl::kPlain;
    }
    const bool inTable = m_table && row >= 1 && row - 1 < m_table->GetRowCount();
    // The headings and the empty last row have no cell, so the column's type stands in; -1 means
    // there is no table.
    const int kind = inTable ? m_table->GetCellType(column, row - 1) : (m_table ? m_table->GetColumnType(column) : -1);
    if (row >= 1 && kind == RepType::kChoiceList)
        return AltGridControl::kChoiceList;
    // Headings are handled before the note type, so a note column gets its list in the rows and
    // not in its title.
    if (row == 0)
        return IsDeviationCell(row, column) ? AltGridControl::kDeviationList : AltGridControl::kEdit;
    if (kind == RepType::kNoteRef)
        return AltGridControl::kNoteList;
    return IsDeviationCell(row, column) ? AltGridControl::kDeviationList : AltGridControl::kEdit;
}

std::vector<std::string> CAltGridData::GetDeviationTexts() const
{
    std::vector<std::string> texts;
    if (!m_context.signatures)
        return texts;
    const bool single = m_context.signatures->GetAuditors(false).size() == 1 && !m_context.signatures->IsAuditFirm();
    // Version 21 counts with regime 2 and version 33 with regime 3; the number alone is not
    // enough.
    const bool latest = m_context.digitalSubmission && ((m_context.regime == 2 && m_context.templateVersion == 21) ||
                                                        (m_context.regime == 3 && m_context.templateVersion == 33));
    for (const auto& entry : DeviationTexts(single, latest))
        texts.push_back(entry.second);
    return texts;
}

std::string CAltGridData::GetListEntries(int row, int column) const
{
    std::string list;
    auto add = [&list](const std::string& entry, bool first) {
        // The caller says which entry is first, because testing for an empty list would fail on an
        // empty first entry: "" and "A" must give a line break and then A.
        if (!first)
            list += '\n';
        list += entry;
    };
    switch (GetCellControl(row, column))
    {
    case AltGridControl::kNoteList:
        for (std::size_t i = 0; i < m_context.notes.size(); ++i)
            add(m_context.notes[i].text, i == 0);
        return list;
    case AltGridControl::kDeviationList:
    {
        const std::vector<std::string> texts = GetDeviationTexts();
        for (std::size_t i = 0; i < texts.size(); ++i)
            add(texts[i], i == 0);
        return list;
    }
    case AltGridControl::kChoiceList:
        return GetChoiceList(row - 1, column);
    default:
        return list;
    }
}

std::string CAltGridData::GetChoiceList(int, int column) const
{
    const std::string& id = m_context.docId;
    if (id.empty() || !m_table)
        return std::string();
    // With the newest template the element name found in the column's first table row decides the
    // list, so the clicked row has no influence.
    if (m_context.digitalSubmission && m_context.regime != 0 && m_context.newestTemplate)
    {
        // The element's own choices, after an empty entry.
        return m_context.elementChoices ? m_context.elementChoices(GetCellElementName(0, column)) : std::string();
    }
    // The lists count their columns from 1.
    const int listColumn = column + 1;
    // Other templates have fixed lists, found by the document id; a document without one gives an
    // empty list.
    if (TextEqualsNoCase(id, "NotErsattningRevisorer"))
        return LoadResString(28420);
    if (TextEqualsNoCase(id, "StalldaSakerheterEgnaSkulderAvsattningarTuple"))
        return listColumn == 1 ? LoadResString(28421) : listColumn == 2 ? LoadResString(28422) : std::string();
    for (const char* securities : {"OvrigaStalldaSakerheterEgnaSkulderAvsattningarTuple",
                                   "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagTuple",
                                   "StalldaSakerheterFormanAndraTuple"})
    {
        if (TextEqualsNoCase(id, securities))
            return LoadResString(28422);
    }
    if (TextEqualsNoCase(id, "NotTillgangarAvsattningarSkulderAvserFleraPoster"))
        return LoadResString(28423);
    if (TextEqualsNoCase(id, "UpplysningModerforetagTuple"))
        return LoadResString(28424);
    return IsOtherProvisionsDocId(id) ? LoadResString(28425) : std::string();
}

bool CAltGridData::ResolveCellFormat(CTextFormatInfo& format, int tableRow, int column, bool keep) const
{
    if (!m_table)
        return false;
    const ArFontSettings& fonts = m_context.fonts ? *m_context.fonts : GetReportFontSettings();
    // A signature-like table leaves the format as the caller set it up and still counts as
    // success.
    if (!IsSignatureLike())
    {
        CTableLookRules rules;
        rules.regime = m_context.regime;
        rules.digitalSubmission = m_context.digitalSubmission;
        rules.templateVersion = m_context.templateVersion;
        rules.docId = m_context.docId;
        FormatReportTableCell(fonts, format, *m_table, tableRow, column, rules, keep);
    }
    return true;
}

CAltCellLook CAltGridData::GetCellLook(int row, int column, bool current) const
{
    CAltCellLook look;
    if (!m_table || row < 0 || column < 0 || column >= GetColCount())
        return look;
    const bool readOnly = IsCellReadOnly(row, column);
    look.background = readOnly ? GetReadOnlyCellBackColor(row, column) : GetEditableCellBackColor(row, column);
    look.text = GetCellTextColor(row, column);
    const int tableRows = m_table->GetRowCount();
    // The empty row for new input has no table row and keeps the default format. For the title
    // row, row - 1 is -1.
    if (row <= tableRows)
    {
        CTextFormatInfo format;
        format.Init(false);
        ResolveCellFormat(format, row - 1, column, false);
        look.bold = format.bold == 1;
        look.italic = format.italic == 1;
        look.underline = format.underline == 1;
        if (!current && !IsSignatureLike())
            look.alignment = format.GetAlignmentCode(ColumnAlignment(m_table->GetColumnType(column)));
        // Format marks: the row (the table's level for the title row) and the cell.
        CTextFormatInfo marks;
        // Kept apart from the format above, because here the results of the two calls are wanted.
        // The row's step comes first and the cell's is applied on top of it.
        marks.Init(false);
        look.rowMark = ResolveTableCellFormat(marks, *m_table, row - 1);
        look.cellMark = ApplyCellFormat(marks, *m_table, row - 1, column);
        if (row >= 1)
        {
            const CRepTabellRad* tableRow = m_table->GetRow(row - 1);
            look.indent = tableRow && tableRow->m_subSubHeading == 1 ? 8 : 0;
        }
    }
    if (IsColoured())
    {
        look.coloured = true;
        look.hasBorders = true;
        if (row == 0)
        {
            look.background = kAltColouredTitle;
            look.borderTop = look.borderLeft = look.borderBottom = look.borderRight = kAltColouredTitle;
        }
        else if (readOnly)
        {
            look.borderTop = look.borderLeft = look.borderBottom = look.borderRight = kAltBaseBack;
        }
        else
        {
            look.background = kAltEditableBack;
            look.borderTop = look.borderLeft = look.borderBottom = look.borderRight = kAltEditableBack;
            // A grey edge marks where an open cell meets a locked one below or to the right. The
            // bounds are tested first, so the neighbour asked about is inside the grid.
            if (row + 1 < GetRowCount() && IsCellReadOnly(row + 1, column))
            {
                look.bottomEdge = true;
                look.borderBottom = kAltEdgeGrey;
            }
            if (column + 1 < GetColCount() && IsCellReadOnly(row, column + 1))
            {
                look.rightEdge = true;
                look.borderRight = kAltEdgeGrey;
            }
        }
    }
    return look;
}

// ---- context menu ----------------------------------------------------------------------

std::string CopyBalanceAmount(const std::string& result)
{
    // The zero text "-" stays as it is (no balance to copy).
    if (TrimWhite(result) == "-")
        return "-";
    CNum2 amount;
    // An empty result stays empty, which tells the menu to offer nothing; another text that is no
    // number becomes "#".
    if (!amount.Parse(TrimWhite(result), kNumSepLocale, kNumSepLocale) || !amount.IsValue())
        return TrimWhite(result).empty() ? std::string() : "#";
    std::string text = amount.FormatText(1, kNumSepLocale, kNumSepLocale);
    // Whole amounts lose their decimals: 250,00 has 6 characters, ends in 00 after a comma and is
    // cut to 250, while 250,50 stays.
    if (text.size() >= 3 && text.compare(text.size() - 2, 2, "00") == 0 &&
        (text[text.size() - 3] == ',' || text[text.size() - 3] == '.'))
        text.resize(text.size() - 3);
    return text;
}

bool CAltGridData::RowsMayChange(int clickedRow) const
{
    if (IsSignatureLike())
        return false;
    if (!m_context.digital)
        return true;
    // Under digital filing a tuple table is open except for its closing sum row, and another table
    // only if its document id is one of the fixed statements.
    if (IsTupleTable())
        return !(m_table && clickedRow == m_table->GetRowCount() && IsSumRowInTupleTable(clickedRow));
    return IsFixedStatementDocId(m_context.docId);
}

std::vector<CAltMenuItem> CAltGridData::BuildContextMenu(const CAltMenuRequest& request,
                                                          std::string& copiedBalance) const
{
    std::vector<CAltMenuItem> menu;
    auto separator = [&menu] {
        // Adds no line at the top of the menu, so the first call below has no effect.
        if (!menu.empty())
            menu.push_back({std::string(), 0, false, true});
    };
    auto item = [&menu](int textId, int command, bool enabled) {
        menu.push_back({LoadResString(textId), command, enabled, false});
    };
    const bool rows = RowsMayChange(request.clickedRow);
    separator();
    item(28400, AltGridCommand::kInsertRow, rows);
    item(28401, AltGridCommand::kDeleteRow, rows);
    item(28402, AltGridCommand::kLineBreak, rows);
    separator();
    item(28403, AltGridCommand::kLinkReferences, true);
    item(28404, AltGridCommand::kTraceAccount, true);
    item(28405, AltGridCommand::kBasicData, true);
    if (request.currentRow >= 0 && request.currentColumn >= 0)
    {
        // The balance of a placeholder cell, offered for copying.
        const int tableRow = request.currentRow - 1;
        // The stored text is used, not the formatted one, because the placeholder itself goes to
        // evaluate.
        const std::string cellText =
            m_table && tableRow >= 0 && tableRow < m_table->GetRowCount()
                ? (m_context.english ? m_table->GetCellTextEnglish(request.currentColumn, tableRow)
                                     : m_table->GetCellText(request.currentColumn, tableRow))
                : std::string();
        // A # marks a placeholder; sum placeholders such as #SUM# and #DELSUM# are left out, as
        // both contain Sum when case is ignored.
        if (cellText.find('#') != std::string::npos && FindNoCase(cellText, "Sum") == std::string::npos &&
            request.evaluate)
        {
            const std::string result = CopyBalanceAmount(request.evaluate(cellText));
            if (!result.empty() && result != "-")
            {
                std::string name = cellText;
                name.erase(std::remove(name.begin(), name.end(), '#'), name.end());
                std::string caption = LoadResString(28406);
                // The first %s takes the amount and the last one left takes the name, so the
                // caption must have them in that order.
                if (const std::size_t at = caption.find("%s"); at != std::string::npos)
                    caption.replace(at, 2, result);
                if (const std::size_t at = caption.rfind("%s"); at != std::string::npos)
                    caption.replace(at, 2, name);
                menu.push_back({caption, AltGridCommand::kCopyBalance, true, false});
                std::string plain;
                for (std::size_t i = 0; i < result.size(); ++i)
                {
                    // A no-break space is two bytes in UTF-8 and both are skipped, so the copied
                    // amount holds no group separators of that kind.
                    if (result.compare(i, 2, "\xC2\xA0") == 0)
                        ++i;
                    else
                        plain += result[i];
                }
                // Set together with the menu item; without it the caller's string is not touched.
                copiedBalance = plain;
            }
        }
        // Only a row of the table takes a picture, not the grid's row for a new one.
        const bool inTable = m_table && request.currentRow >= 1 && request.currentRow <= m_table->GetRowCount();
        item(28407, AltGridCommand::kInsertPicture, inTable && !IsSignatureLike());
        separator();
        item(28408, AltGridCommand::kRowProperties, true);
        item(28409, AltGridCommand::kCellProperties, true);
        separator();
        item(28410, AltGridCommand::kBold, rows);
        item(28411, AltGridCommand::kItalic, rows);
        item(28412, AltGridCommand::kUnderline, rows);
        if (request.englishTranslation == 1 && !(m_context.regime == 3 && m_context.digitalSubmission))
            item(28413, AltGridCommand::kTranslate, true);
    }
    if (m_context.digital && request.showCreateJson)
        item(28414, AltGridCommand::kCreateJson, true);
    return menu;
}

std::string CAltGridData::GetStoredText(int row, int column) const
{
    // Gives the unformatted text in the grid's language, which is the form RestoreStoredText
    // writes back. The headings and the empty last row give an empty string.
    const int tableRow = row - 1;
    if (!m_table || tableRow < 0 || tableRow >= m_table->GetRowCount() || !m_table->IsValidColumn(column))
        return std::string();
    return m_context.english ? m_table->GetCellTextEnglish(column, tableRow) : m_table->GetCellText(column, tableRow);
}

bool CAltGridData::ToggleCellStyle(int row, int column, int command)
{
    if (!m_table || row < 1 || row > m_table->GetRowCount() || !m_table->IsValidColumn(column) ||
        !RowsMayChange(row) || IsCellReadOnly(row, column))
        return false;
    // Checked before BeginChange, so an unknown command does not ask for a writable table.
    if (command != AltGridCommand::kBold && command != AltGridCommand::kItalic &&
        command != AltGridCommand::kUnderline)
        return false;
    CTextFormatInfo format;
    format.Init(false);
    // Toggles against the same resolved style that GetCellLook shows, not the cell's own setting.
    // A cell shown bold gets an explicit 0, even if its own value was never set.
    ResolveCellFormat(format, row - 1, column, false);
    if (!BeginChange())
        return false;
    CRepTabellCell* cell = m_table->GetCell(column, row - 1);
    if (!cell)
        return false;
    if (command == AltGridCommand::kBold)
        cell->bold = format.bold == 1 ? 0 : 1;
    else if (command == AltGridCommand::kItalic)
        cell->italic = format.italic == 1 ? 0 : 1;
    else
        cell->underline = format.underline == 1 ? 0 : 1;
    if (CRepTabellRad* tableRow = m_table->GetRow(row - 1))
        tableRow->SetModified();
    m_table->SetModified();
    if (m_context.changed)
        m_context.changed(false);
    return true;
}

bool CAltGridData::RestoreStoredText(int row, int column, const std::string& text, bool removeRow)
{
    const int tableRow = row - 1;
    // BeginChange stands last in the test, so wrong coordinates do not ask for a writable table.
    if (!m_table || tableRow < 0 || tableRow >= m_table->GetRowCount() || !m_table->IsValidColumn(column) ||
        !BeginChange())
        return false;
    // A row is deleted only while it is the last one; otherwise the row stays and gets its text
    // back.
    if (removeRow && tableRow == m_table->GetRowCount() - 1)
        m_table->DeleteRow(tableRow);
    else if (m_context.english)
        m_table->SetCellTextEnglish(column, tableRow, text);
    else
        m_table->SetCellText(column, tableRow, text);
    m_table->SetModified();
    if (m_context.changed)
        m_context.changed(removeRow);
    return true;
}
