/*
 * Implements a report table held as a list of columns and a list of rows, with the cells living in
 * the rows. Adding, inserting or deleting a column also touches the rows, so that cell i of a row
 * stays under column i. Cell edits enter through the table, which checks the row and the number
 * format, and then pass to the row, which stores the text. A table counts as modified once it or
 * one of its parts carries the mark. The index getters accept an index out of range and answer
 * null, an empty text, -1, 0 or false for it.
 */
#include "report/model/rep_tabell.h"

#include "report/model/report_closing.h"
#include "report/model/rep_visitor.h"
#include "util/value/char_case.h"
#include "util/value/str_search.h"
#include "util/value/date.h"
#include "util/value/num_types.h"

namespace
{
// Both line-break conversions go through here, so marks and breaks are searched in the same way in
// the two directions.
std::string ReplaceExact(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceText(text, from, to, true);
}

// Stands for a line break in stored texts; in memory the cells and headings hold CR LF instead.
const char* const kNewRowMark = "@NyRad";
// Cells with this element name take dates only, see CRepTabellRad::SetCellText.
const char* const kSigningDateElement = "UndertecknandeArsredovisningDatum";

// Pairs the period name that a column carries with its short code.
struct CPeriod
{
    const char* name;
    const char* code;
};
// Each further step back in time adds one F to both the name and the code, so "FF" belongs to
// "FFöregående". The two lookups below scan this table, so a new period needs just one more entry
// here.
const CPeriod kPeriods[] = {{"Aktuellt", "A"},
                            {"Föregående", "F"},
                            {"FFöregående", "FF"},
                            {"FFFöregående", "FFF"},
                            {"FFFFöregående", "FFFF"}};

// Recognises texts such as "#SUM#" and "-#SUM#", which stand for a computed value and therefore
// must get past the number check.
bool IsPlaceholder(const std::string& text)
{
    // Calling rfind with position 0 can match at the start only, which makes it a prefix test.
    const bool starts = text.rfind("#", 0) == 0 || text.rfind("-#", 0) == 0;
    // The length test keeps a single "#" from counting as both the opening and the closing mark.
    return starts && text.size() >= 2 && text.back() == '#';
}

// Sum, number-text and per-share types are left out, so cells of those types accept free text even
// in a digital closing.
bool IsCheckedNumberType(int type)
{
    return type == RepType::kNumber || type == RepType::kNumber0 || type == RepType::kNumber1 ||
           type == RepType::kNumber2 || type == RepType::kAmount;
}

// Whether a cell text reads as a number in the program's or the plain form.
bool ReadsAsNumber(const std::string& text)
{
    // A parse can succeed and still leave the number empty, so both conditions are needed before
    // the text counts as a number.
    CNum6 number;
    if (number.Parse(text, kNumSepLocale, kNumSepLocale) && !number.IsEmpty())
        return true;
    // The second attempt uses a fresh object, so nothing left by the failed first parse can affect
    // it. It takes a point as the decimal sign and no thousands separator.
    CNum6 plain;
    return plain.Parse(text, U'.', kNumSepNone) && !plain.IsEmpty();
}
} // namespace

// For example "Summa@NyRadkr" becomes "Summa", CR LF, "kr".
std::string NewRowMarksToLineBreaks(const std::string& text)
{
    return ReplaceExact(text, kNewRowMark, "\r\n");
}

// Looks for the full CR LF pair; a lone LF stays in the text as it is.
std::string LineBreaksToNewRowMarks(const std::string& text)
{
    return ReplaceExact(text, "\r\n", kNewRowMark);
}

// The name is compared without regard to case, while the reverse lookup needs the exact code:
// "aktuellt" gives "A", but "a" gives no name.
std::string PeriodCodeOfName(const std::string& name)
{
    for (const CPeriod& period : kPeriods)
    {
        if (TextEqualsNoCase(name, period.name))
            return period.code;
    }
    return std::string();
}

std::string PeriodNameOfCode(const std::string& code)
{
    for (const CPeriod& period : kPeriods)
    {
        if (code == period.code)
            return period.name;
    }
    return std::string();
}

// ---- CRepTabellCell --------------------------------------------------------

std::unique_ptr<CRepTabellCell> CRepTabellCell::FromDefinition(const std::string& storedText)
{
    // Just the two texts are filled here. Formats and type keep their -1 defaults, so the caller
    // sets them afterwards if the definition has them.
    auto cell = std::make_unique<CRepTabellCell>();
    SplitBilingualText(storedText, cell->text, cell->english);
    cell->text = NewRowMarksToLineBreaks(cell->text);
    cell->english = NewRowMarksToLineBreaks(cell->english);
    return cell;
}

// Copies all fields and then drops the computed value, since that belongs to the table it was
// computed in.
std::unique_ptr<CRepTabellCell> CRepTabellCell::Copy() const
{
    auto copy = std::make_unique<CRepTabellCell>(*this);
    copy->value.clear();
    return copy;
}

// A cell has no modified mark of its own, so the caller passes the element that is to carry it.
// The block is replaced as a whole: an argument of -1 resets its field to not set.
void CRepTabellCell::SetCellFormat(CReportElement& owner, const std::string& font_, int size_, int bold_,
                                   int italic_, int underline_, const std::string& placement_,
                                   int noteReconcile_, int previousNoteReconcile_, int roundingCell_, int type_)
{
    font = font_;
    size = size_;
    bold = bold_;
    italic = italic_;
    underline = underline_;
    placement = placement_;
    noteReconcile = noteReconcile_;
    previousNoteReconcile = previousNoteReconcile_;
    roundingCell = roundingCell_;
    type = type_;
    owner.SetModified();
}

// ---- CRepTabellKol ---------------------------------------------------------

CRepTabellKol::CRepTabellKol(int type, const std::string& heading, int width, const std::string& period)
    : m_type(type), m_period(period), m_width(width)
{
    // The stored heading holds both languages in one text. It is split first, and then the
    // line-break marks are turned in each half.
    SplitBilingualText(heading, m_headingSwedish, m_headingEnglish);
    m_headingSwedish = NewRowMarksToLineBreaks(m_headingSwedish);
    m_headingEnglish = NewRowMarksToLineBreaks(m_headingEnglish);
}

// Delegates type, heading, width and period to the other constructor, so the heading is split and
// converted there, and then fills in the format and taxonomy fields.
CRepTabellKol::CRepTabellKol(const CRepColumnValues& v) : CRepTabellKol(v.type, v.heading, v.width, v.period)
{
    m_font = v.font;
    m_size = v.size;
    m_bold = v.bold;
    m_italic = v.italic;
    m_underline = v.underline;
    m_placement = v.placement;
    m_xbrlElement = v.taxonomyElement;
    m_xbrlInstant = v.instant;
    m_xbrlCredit = v.credit;
    m_tupleElementName = v.tupleElementName;
    m_xbrlShares = v.shares;
    m_xbrlPercent = v.percent;
}

void CRepTabellKol::SetType(int type)
{
    m_type = type;
    SetModified();
}

void CRepTabellKol::SetWidth(int width)
{
    m_width = width;
    SetModified();
}

// Sets one language and leaves the other. The text is stored as given, without the splitting and
// mark conversion of the constructor, so it should already hold one language with CR LF breaks.
void CRepTabellKol::SetHeading(const std::string& text, bool swedish)
{
    (swedish ? m_headingSwedish : m_headingEnglish) = text;
    SetModified();
}

void CRepTabellKol::SetPeriod(const std::string& text)
{
    m_period = text;
    SetModified();
}

// The mark goes to the owner that is passed in, not to this column, unless the caller passes the
// column itself.
void CRepTabellKol::SetColumnFormat(CReportElement& owner, const std::string& font, int size, int bold,
                                    int italic, int underline, const std::string& placement, int extraFormat)
{
    m_font = font;
    m_size = size;
    m_bold = bold;
    m_italic = italic;
    m_underline = underline;
    m_placement = placement;
    m_extraFormat = extraFormat;
    owner.SetModified();
}

// ---- CRepTabellRad ---------------------------------------------------------

CRepTabellRad::CRepTabellRad(int cellCount)
{
    EnsureCells(cellCount);
}

// Takes over the row formats but creates no cells; they are added afterwards with AppendCell or
// EnsureCells.
CRepTabellRad::CRepTabellRad(const CRepRowValues& v)
    : m_elementName(v.elementName), m_font(v.font), m_size(v.size), m_bold(v.bold), m_italic(v.italic),
      m_placement(v.placement), m_rowSpacing(v.rowSpacing), m_newSum(v.newSum), m_notInSum(v.notInSum),
      m_subHeading(v.subHeading), m_subSubHeading(v.subSubHeading), m_linkReference(v.linkReference)
{
}

// Written by hand because the cells are held by unique_ptr, which can't be copied.
CRepTabellRad::CRepTabellRad(const CRepTabellRad& other)
    : CReportElement(other), m_elementName(other.m_elementName), m_font(other.m_font), m_size(other.m_size),
      m_bold(other.m_bold), m_italic(other.m_italic), m_placement(other.m_placement),
      m_rowSpacing(other.m_rowSpacing), m_newSum(other.m_newSum), m_notInSum(other.m_notInSum),
      m_subHeading(other.m_subHeading), m_subSubHeading(other.m_subSubHeading),
      m_linkReference(other.m_linkReference)
{
    // Each cell is duplicated through Copy, so the new row starts without computed values. An
    // empty slot becomes a blank cell, which keeps the later cells at their column index.
    for (const auto& cell : other.m_cells)
        m_cells.push_back(cell ? cell->Copy() : std::make_unique<CRepTabellCell>());
}

CRepTabellCell* CRepTabellRad::GetCell(int i) const
{
    return i >= 0 && i < GetCellCount() ? m_cells[i].get() : nullptr;
}

std::string CRepTabellRad::GetCellEnglish(int i) const
{
    const CRepTabellCell* cell = GetCell(i);
    return cell ? cell->english : std::string();
}

// Compares whole cell texts, not parts of them: a cell "#sum#" matches "#SUM#", but "Total #SUM#"
// does not. An empty slot counts as an empty text.
bool CRepTabellRad::HasCellText(const std::string& text) const
{
    for (const auto& cell : m_cells)
    {
        if (TextEqualsNoCase(cell ? cell->text : std::string(), text))
            return true;
    }
    // Reached when no cell matched, so an empty probe is answered with true even for a row without
    // cells.
    return text.empty();
}

// Grows the row and never shortens it. With 2 cells and n = 5 it adds 3 blank ones; with 5 cells
// and n = 2 it does nothing. The row isn't marked as modified here.
void CRepTabellRad::EnsureCells(int n)
{
    while (GetCellCount() < n)
        m_cells.push_back(std::make_unique<CRepTabellCell>());
}

void CRepTabellRad::AppendCell(std::unique_ptr<CRepTabellCell> cell)
{
    m_cells.push_back(std::move(cell));
}

// An index outside the row means append, so the call always adds exactly one cell and returns
// true.
bool CRepTabellRad::InsertCell(int at)
{
    if (at < 0 || at >= GetCellCount())
        m_cells.push_back(std::make_unique<CRepTabellCell>());
    else
        m_cells.insert(m_cells.begin() + at, std::make_unique<CRepTabellCell>());
    SetModified();
    return true;
}

bool CRepTabellRad::DeleteCell(int i)
{
    if (i < 0 || i >= GetCellCount())
        return false;
    m_cells.erase(m_cells.begin() + i);
    SetModified();
    return true;
}

// Stores the text by the rules of the cell's element name and returns 1, or returns 0 for a bad
// index or an unreadable date. The number check is not made here but in CRepTabell::SetCellText.
int CRepTabellRad::SetCellText(int i, const std::string& text)
{
    if (i < 0 || i >= GetCellCount())
        return 0;
    CRepTabellCell* cell = m_cells[i].get();
    if (!cell)
    {
        SetModified();
        return 1;
    }
    if (TextEqualsNoCase(cell->elementName, GetReportClosing().GetSigningPlaceElementName()))
    {
        // The signing place reads the same in both languages, so the English text follows. The
        // common assignment at the end then sets the Swedish one.
        cell->english = text;
    }
    else if (TextEqualsNoCase(cell->elementName, kSigningDateElement))
    {
        // An empty text has to be handled before parsing, since it clears the date and is not an
        // invalid one.
        if (text.empty())
        {
            cell->text.clear();
            cell->english.clear();
            return 1;
        }
        CPDate date;
        // On failure the cell keeps its former date.
        if (!date.Parse(text) || !date.IsValid())
            return 0;
        // The date is written back in one fixed form, whatever form was typed, and the same text
        // serves both languages.
        cell->text = date.ToText(2, '-');
        cell->english = cell->text;
        return 1;
    }
    cell->text = text;
    SetModified();
    return 1;
}

// Changes the English text alone. The element name rules of SetCellText do not apply here.
int CRepTabellRad::SetCellTextEnglish(int i, const std::string& text)
{
    CRepTabellCell* cell = GetCell(i);
    if (!cell)
        return 0;
    cell->english = text;
    SetModified();
    return 1;
}

void CRepTabellRad::SetRowFormat(CReportElement& owner, const std::string& font, int size, int bold, int italic,
                                 const std::string& placement, int rowSpacing, bool notInSum, bool subHeading,
                                 int newSum)
{
    m_font = font;
    m_size = size;
    m_bold = bold;
    m_italic = italic;
    m_placement = placement;
    m_rowSpacing = rowSpacing;
    // The two flags are stored as 1 or -1, so false becomes the same value as not set and never 0.
    // Readers such as IsSubHeadingRow test for 1.
    m_notInSum = notInSum ? 1 : -1;
    m_subHeading = subHeading ? 1 : -1;
    m_newSum = newSum;
    owner.SetModified();
}

// ---- CRepTabell ------------------------------------------------------------

CRepTabell::CRepTabell(int lines) : CRepAltItem(kTable), m_lines(lines) {}

// Rebuilds the table through AppendColumn and AppendRow, so each copied part is adopted by this
// table. The columns come first, while there are no rows yet to pad; the copied rows then bring
// their own cells.
CRepTabell::CRepTabell(const CRepTabell& other)
    : CRepAltItem(other), m_tupleName(other.m_tupleName), m_period(other.m_period), m_lines(other.m_lines)
{
    for (const auto& column : other.m_columns)
        AppendColumn(std::make_unique<CRepTabellKol>(*column));
    // A missing row is replaced by one without cells, so the row numbers of the copy match those
    // of the source.
    for (const auto& row : other.m_rows)
        AppendRow(row ? std::make_unique<CRepTabellRad>(*row) : std::make_unique<CRepTabellRad>(0));
}

CRepTabell::~CRepTabell()
{
    m_columns.clear();
    m_rows.clear();
}

// Gives a new part the table's data flag and, if the table is tracking, switches tracking on for
// it. It must run before the part is moved into its list, since the caller's pointer is null after
// the move.
void CRepTabell::Adopt(CReportElement& part) const
{
    part.SetDataFlag(m_data);
    if (m_tracking)
        part.SetTracking(1);
}

// Asks the table first and then its columns and rows. The first modified part found also marks the
// table, so the next call answers at once without a search. This is why the method is not const.
bool CRepTabell::IsModified()
{
    if (m_modified)
        return true;
    for (const auto& column : m_columns)
    {
        if (column->IsModified())
        {
            MarkModified();
            return true;
        }
    }
    for (const auto& row : m_rows)
    {
        if (row->IsModified())
        {
            MarkModified();
            return true;
        }
    }
    return false;
}

// Covers the parts present now; those added later get tracking from Adopt.
void CRepTabell::StartTracking()
{
    m_tracking = 1;
    for (const auto& column : m_columns)
        column->SetTracking(1);
    for (const auto& row : m_rows)
        row->SetTracking(1);
}

// Compares sizes, column types, widths and headings, and the cell texts in both languages. Fonts,
// periods, cell types and computed values play no part, so tables that differ just in these count
// as the same.
bool CRepTabell::IsSameLayout(const CRepTabell& other) const
{
    if (GetColumnCount() != other.GetColumnCount() || GetRowCount() != other.GetRowCount())
        return false;
    for (int i = 0; i < GetColumnCount(); ++i)
    {
        const CRepTabellKol& a = *m_columns[i];
        const CRepTabellKol& b = *other.m_columns[i];
        if (a.GetType() != b.GetType() || a.GetWidth() != b.GetWidth() || a.GetHeading(true) != b.GetHeading(true) ||
            a.GetHeading(false) != b.GetHeading(false))
            return false;
    }
    for (int j = 0; j < GetRowCount(); ++j)
    {
        for (int i = 0; i < GetColumnCount(); ++i)
        {
            // The getters give an empty text for a missing cell, so a short row equals one padded
            // with blank cells.
            if (GetCellText(i, j) != other.GetCellText(i, j) ||
                GetCellTextEnglish(i, j) != other.GetCellTextEnglish(i, j))
                return false;
        }
    }
    return true;
}

void CRepTabell::Accept(CRepVisitorBase& visitor)
{
    visitor.VisitTabell(*this);
}

CRepTabellRad* CRepTabell::GetRow(int j) const
{
    return j >= 0 && j < GetRowCount() ? m_rows[j].get() : nullptr;
}

CRepTabellKol* CRepTabell::GetColumn(int i) const
{
    return IsValidColumn(i) ? m_columns[i].get() : nullptr;
}

// The column index comes first and the row index second, here and in the other cell methods.
CRepTabellCell* CRepTabell::GetCell(int i, int j) const
{
    const CRepTabellRad* row = GetRow(j);
    return row ? row->GetCell(i) : nullptr;
}

std::string CRepTabell::GetCellText(int i, int j) const
{
    const CRepTabellCell* cell = GetCell(i, j);
    return cell ? cell->text : std::string();
}

std::string CRepTabell::GetCellTextEnglish(int i, int j) const
{
    const CRepTabellRad* row = GetRow(j);
    return row ? row->GetCellEnglish(i) : std::string();
}

std::string CRepTabell::GetCellValue(int i, int j) const
{
    const CRepTabellCell* cell = GetCell(i, j);
    return cell ? cell->value : std::string();
}

int CRepTabell::GetColumnType(int i) const
{
    return IsValidColumn(i) ? m_columns[i]->GetType() : -1;
}

// The type of the cell wins over that of its column. In a kText column a cell with type kAmount
// gives kAmount, and a cell with type -1 gives kText. Where the cell is missing, the column
// decides.
int CRepTabell::GetCellType(int i, int j) const
{
    if (!IsValidColumn(i))
        return -1;
    const CRepTabellCell* cell = GetCell(i, j);
    if (cell && cell->type != -1)
        return cell->type;
    return GetColumnType(i);
}

int CRepTabell::GetColumnWidth(int i) const
{
    return IsValidColumn(i) ? m_columns[i]->GetWidth() : 0;
}

int CRepTabell::GetTotalWidth() const
{
    int total = 0;
    for (const auto& column : m_columns)
        total += column->GetWidth();
    return total;
}

std::string CRepTabell::GetColumnHeading(int i, bool swedish) const
{
    return IsValidColumn(i) ? m_columns[i]->GetHeading(swedish) : std::string();
}

std::string CRepTabell::GetColumnPeriod(int i) const
{
    return IsValidColumn(i) ? m_columns[i]->GetPeriod() : std::string();
}

bool CRepTabell::IsSubHeadingRow(int j) const
{
    const CRepTabellRad* row = GetRow(j);
    return row && row->m_subHeading == 1;
}

bool CRepTabell::IsSubSubHeadingRow(int j) const
{
    const CRepTabellRad* row = GetRow(j);
    return row && row->m_subSubHeading == 1;
}

bool CRepTabell::RowHasSum(int j) const
{
    const CRepTabellRad* row = GetRow(j);
    return row && row->HasSum();
}

bool CRepTabell::RowHasDelSum(int j) const
{
    const CRepTabellRad* row = GetRow(j);
    return row && row->HasDelSum();
}

// Looks at the first column only; an element name on a later column doesn't count.
bool CRepTabell::HasTupleColumnElement() const
{
    return !m_columns.empty() && !m_columns[0]->m_tupleElementName.empty();
}

bool CRepTabell::IsInterestIncomeSubHeading(int j) const
{
    if (!IsSubHeadingRow(j))
        return false;
    // The row can be indexed directly because IsSubHeadingRow has already refused a j out of
    // range.
    const std::string& name = m_rows[j]->m_elementName;
    return TextEqualsNoCase(name, "ResultatOvrigaFinansiellaAnlaggningstillgangarRanteintakterAbstract") ||
           TextEqualsNoCase(name, "OvrigaRanteintakterLiknandeResultatposterRanteintakterAbstract");
}

int CRepTabell::AppendColumn(std::unique_ptr<CRepTabellKol> column)
{
    Adopt(*column);
    m_columns.push_back(std::move(column));
    // Has to follow the push, because PadRows fills the rows up to the new column count.
    PadRows();
    SetModified();
    return 1;
}

int CRepTabell::AddColumn(const std::string& heading, int type, int width, const std::string& period)
{
    return AppendColumn(std::make_unique<CRepTabellKol>(type, heading, width, period));
}

// An index out of range appends. With 3 columns, at = 7 becomes 3, and rows of 3 cells get their
// new cell at the end as well.
int CRepTabell::InsertColumn(int at, const std::string& heading, int type, int width, const std::string& period)
{
    auto column = std::make_unique<CRepTabellKol>(type, heading, width, period);
    Adopt(*column);
    // The index is settled before it is used, since the same value then places the cells in the
    // rows.
    if (at < 0 || at >= GetColumnCount())
        at = GetColumnCount();
    m_columns.insert(m_columns.begin() + at, std::move(column));
    return InsertCellInAllRows(at);
}

// Removes the column and then the cell at the same index in every row, so the cells to the right
// move along with their columns.
int CRepTabell::DeleteColumn(int i)
{
    if (!IsValidColumn(i))
        return 0;
    m_columns.erase(m_columns.begin() + i);
    return DeleteCellInAllRows(i);
}

// The row is taken as it is and not padded, so it may have fewer cells than there are columns
// until PadRows or AppendColumn runs.
int CRepTabell::AppendRow(std::unique_ptr<CRepTabellRad> row)
{
    Adopt(*row);
    m_rows.push_back(std::move(row));
    SetModified();
    return 1;
}

int CRepTabell::AddRow()
{
    return AppendRow(std::make_unique<CRepTabellRad>(GetColumnCount()));
}

// The new row gets one blank cell per column. An index out of range puts it last.
int CRepTabell::InsertRow(int at)
{
    auto row = std::make_unique<CRepTabellRad>(GetColumnCount());
    Adopt(*row);
    if (at < 0 || at >= GetRowCount())
        m_rows.push_back(std::move(row));
    else
        m_rows.insert(m_rows.begin() + at, std::move(row));
    SetModified();
    return 1;
}

int CRepTabell::DeleteRow(int j)
{
    if (j < 0 || j >= GetRowCount())
        return 0;
    m_rows.erase(m_rows.begin() + j);
    SetModified();
    return 1;
}

void CRepTabell::PadRows()
{
    for (const auto& row : m_rows)
        row->EnsureCells(GetColumnCount());
}

int CRepTabell::InsertCellInAllRows(int at)
{
    // A row too short to have a cell at this index gets -1, which InsertCell takes as append.
    for (const auto& row : m_rows)
        row->InsertCell(at >= row->GetCellCount() ? -1 : at);
    SetModified();
    return 1;
}

int CRepTabell::DeleteCellInAllRows(int i)
{
    // DeleteCell refuses an index the row doesn't have, so shorter rows stay unchanged.
    for (const auto& row : m_rows)
        row->DeleteCell(i);
    SetModified();
    return 1;
}

int CRepTabell::SetColumnType(int i, int type)
{
    if (!IsValidColumn(i))
        return 0;
    // SetType marks the column; the table is marked as well below, so its own check needs no
    // search. The other column setters follow the same pattern.
    m_columns[i]->SetType(type);
    SetModified();
    return 1;
}

int CRepTabell::SetColumnWidth(int i, int width)
{
    if (!IsValidColumn(i))
        return 0;
    m_columns[i]->SetWidth(width);
    SetModified();
    return 1;
}

int CRepTabell::SetColumnHeading(int i, const std::string& text, bool swedish)
{
    if (!IsValidColumn(i))
        return 0;
    m_columns[i]->SetHeading(text, swedish);
    SetModified();
    return 1;
}

int CRepTabell::SetColumnPeriod(int i, const std::string& text)
{
    if (!IsValidColumn(i))
        return 0;
    m_columns[i]->SetPeriod(text);
    SetModified();
    return 1;
}

// Returns 0 if the row is missing, if the text is refused as no number, or if the row itself turns
// it down. The text reaches the row only after the number check.
int CRepTabell::SetCellText(int i, int j, const std::string& text)
{
    CRepTabellRad* row = GetRow(j);
    if (!row)
        return 0;
    SetModified();
    if (IsNumberRefused(i, j, text))
        return 0;
    return row->SetCellText(i, text);
}

bool CRepTabell::IsNumberRefused(int i, int j, const std::string& text) const
{
    // The conditions run from cheap to costly, and the text is parsed last. An empty text passes
    // so that a number cell can be cleared, and "#SUM#" passes as a placeholder.
    return GetReportClosing().IsDigitalClosing() && !text.empty() && !IsPlaceholder(text) &&
           IsCheckedNumberType(GetCellType(i, j)) && !ReadsAsNumber(text);
}

int CRepTabell::SetCellTextEnglish(int i, int j, const std::string& text)
{
    CRepTabellRad* row = GetRow(j);
    if (!row || !row->GetCell(i))
        return 0;
    SetModified();
    return row->SetCellTextEnglish(i, text);
}
