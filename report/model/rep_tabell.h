/*
 * Declares the table of a report with its columns, rows and cells, and the plain value structs
 * from which columns and rows are built. The table owns columns and rows, and each row owns its
 * cells, so a cell is reached by column index within a row. Cell i of a row belongs to column i,
 * and the column methods of the table keep that match. Format fields use -1 or an empty text for
 * not set, which lets a cell without a type fall back on its column.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/model/report_element.h"

// Column and cell type codes of report tables.
namespace RepType
{
constexpr int kText = 63040;
// kNumber, kNumber0, kNumber1, kNumber2 and kAmount are the types whose texts are checked as
// numbers in a digital closing.
constexpr int kNumber = 63041;
constexpr int kNumberSum = 63042;
constexpr int kAmount = 63043;
constexpr int kAmountSum = 63044;
constexpr int kNumber0 = 63079;
constexpr int kNumber1 = 63080;
constexpr int kNumber2 = 63081;
constexpr int kNumberText = 63099;
constexpr int kNoteRef = 63101;
constexpr int kDate = 63134;
constexpr int kChoiceList = 63135;
constexpr int kAmountPerShare = 63151;
} // namespace RepType

// Format block of a table (all not set; nothing in this system sets it).
struct CRepTableFormat
{
    std::string font;
    // -1 means not set, as in the row and cell formats, which keeps 0 free as a real value.
    int size = -1;
    int bold = -1;
    int italic = -1;
    std::string placement;
    int rowSpacing = -1;
    int newSum = -1;
    int notInSum = -1;
    int subHeading = -1;
};

// One cell: its texts and formats; the value is computed at run time.
struct CRepTabellCell
{
    // The Swedish text, with CR LF as line break; english holds its counterpart.
    std::string text;
    std::string english;
    // Left empty by Copy, so a copied table has to be computed again before GetCellValue gives
    // anything.
    std::string value;
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    std::string placement;
    int noteReconcile = -1;
    int previousNoteReconcile = -1;
    // -1 leaves the type to the column, see CRepTabell::GetCellType.
    int type = -1;
    int roundingCell = -1;
    std::string linkRowReference;
    // Steers SetCellText: a signing date cell accepts dates only, and a signing place cell keeps
    // both languages alike.
    std::string elementName;

    CRepTabellCell() = default;
    // From a definition record: the stored text is split into its two
    // languages and "@NyRad" becomes CR LF in both.
    static std::unique_ptr<CRepTabellCell> FromDefinition(const std::string& storedText);
    // A copy starts with an empty value.
    std::unique_ptr<CRepTabellCell> Copy() const;
    void SetCellFormat(CReportElement& owner, const std::string& font, int size, int bold, int italic,
                       int underline, const std::string& placement, int noteReconcile,
                       int previousNoteReconcile, int roundingCell, int type);
};

// Column values as the definition text carries them.
struct CRepColumnValues
{
    int type = RepType::kText;
    // Still one text with line-break marks; the column constructor splits it and converts the
    // marks.
    std::string heading; // bilingual
    int width = 0;
    std::string period;
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    std::string placement;
    std::string taxonomyElement;
    int instant = 0;
    int credit = 0;
    std::string tupleElementName;
    int shares = 0;
    int percent = 0;
};

// One column of a table: its type, width, period and headings, which change through setters that
// mark the column, and its format and taxonomy fields, which are open to direct access. It holds
// no cells; those are in the rows.
class CRepTabellKol : public CReportElement
{
public:
    CRepTabellKol(int type, const std::string& heading, int width, const std::string& period);
    explicit CRepTabellKol(const CRepColumnValues& values);
    // A memberwise copy is enough, since the column holds no pointers of its own. The copy
    // constructor of the table relies on it.
    CRepTabellKol(const CRepTabellKol& other) = default;

    void SetType(int type);
    void SetWidth(int width);
    void SetHeading(const std::string& text, bool swedish);
    void SetPeriod(const std::string& text);
    void SetColumnFormat(CReportElement& owner, const std::string& font, int size, int bold, int italic,
                         int underline, const std::string& placement, int extraFormat);

    int GetType() const { return m_type; }
    int GetWidth() const { return m_width; }
    const std::string& GetHeading(bool swedish) const { return swedish ? m_headingSwedish : m_headingEnglish; }
    const std::string& GetPeriod() const { return m_period; }

    // Writing to these public fields directly sets no modified mark; SetColumnFormat sets it on
    // the owner it is given.
    std::string m_font;
    int m_size = -1;
    int m_bold = -1;
    int m_italic = -1;
    int m_underline = -1;
    int m_extraFormat = -1;
    std::string m_placement;
    std::string m_xbrlElement;
    int m_xbrlInstant = 0;
    int m_xbrlShares = 0;
    int m_xbrlPercent = 0;
    int m_xbrlCredit = 0;
    std::string m_tupleElementName;

private:
    int m_type;
    std::string m_period;
    // Both headings are kept apart and have CR LF breaks after construction. GetHeading picks one
    // by its flag.
    std::string m_headingSwedish;
    std::string m_headingEnglish;
    int m_width;
};

// Row values as the definition text carries them.
struct CRepRowValues
{
    std::string elementName;
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    std::string placement;
    int rowSpacing = -1;
    // 1 means yes and -1 not set; the same holds for the two heading flags.
    int notInSum = -1;
    int subHeading = -1;
    int newSum = -1;
    std::string linkReference;
    int subSubHeading = -1;
};

// One row of a table and the owner of its cells. A row can exist with fewer cells than the table
// has columns, so code that reads by column index goes through GetCell, which answers null for a
// missing cell.
class CRepTabellRad : public CReportElement
{
public:
    explicit CRepTabellRad(int cellCount = 0);
    // Explicit like the constructor above, so neither a number nor a value struct turns into a row
    // by accident.
    explicit CRepTabellRad(const CRepRowValues& values);
    CRepTabellRad(const CRepTabellRad& other);

    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    // The row keeps ownership; the pointer is valid until the cell is deleted or the row is
    // destroyed.
    CRepTabellCell* GetCell(int i) const;
    std::string GetCellEnglish(int i) const;
    // Case-blind; an empty probe answers true.
    bool HasCellText(const std::string& text) const;
    // True if one cell holds exactly this mark, in upper or lower case. "#DELSUM#" is a different
    // text and doesn't count as a sum.
    bool HasSum() const { return HasCellText("#SUM#"); }
    bool HasDelSum() const { return HasCellText("#DELSUM#"); }

    void EnsureCells(int n);
    void AppendCell(std::unique_ptr<CRepTabellCell> cell);
    bool InsertCell(int at);
    bool DeleteCell(int i);
    int SetCellText(int i, const std::string& text);
    int SetCellTextEnglish(int i, const std::string& text);
    void SetRowFormat(CReportElement& owner, const std::string& font, int size, int bold, int italic,
                      const std::string& placement, int rowSpacing, bool notInSum, bool subHeading, int newSum);

    std::string m_elementName;
    std::string m_font;
    int m_size = -1;
    int m_bold = -1;
    int m_italic = -1;
    std::string m_placement;
    int m_rowSpacing = -1;
    int m_newSum = -1;
    // Read the flags by testing for 1: SetRowFormat stores false as -1, so a test for non-zero
    // would take false for true.
    int m_notInSum = -1;
    int m_subHeading = -1;
    int m_subSubHeading = -1;
    std::string m_linkReference;

private:
    // The position in this list is the column index, so a cell can't be removed from one row alone
    // without shifting its later cells under other columns.
    std::vector<std::unique_ptr<CRepTabellCell>> m_cells;
};

// The table as one item of a report. Change its structure through its own methods: they adopt new
// parts, keep cells and columns aligned and set the modified mark. The column operations return 1
// when done and 0 when an index is refused.
class CRepTabell : public CRepAltItem
{
public:
    explicit CRepTabell(int lines);
    CRepTabell(const CRepTabell& other);
    ~CRepTabell() override;

    // May set the table's own mark when a part is found modified, hence not const.
    bool IsModified() override;
    void StartTracking();
    bool IsSameLayout(const CRepTabell& other) const;
    void Accept(CRepVisitorBase& visitor) override;

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Row, column and cell pointers stay owned by the table. Inserting other rows or columns
    // leaves them valid, since the lists hold pointers, but deleting the part ends them.
    CRepTabellRad* GetRow(int j) const;
    CRepTabellKol* GetColumn(int i) const;
    const CRepTableFormat& GetTableFormat() const { return m_format; }
    // Stores the whole table format (nothing in the report sets it yet).
    void SetTableFormat(const CRepTableFormat& format)
    {
        m_format = format;
        SetModified();
    }
    CRepTabellCell* GetCell(int i, int j) const;
    std::string GetCellText(int i, int j) const;
    std::string GetCellTextEnglish(int i, int j) const;
    std::string GetCellValue(int i, int j) const;
    int GetColumnType(int i) const;
    int GetCellType(int i, int j) const;
    // 0 for a column that doesn't exist, so it adds nothing to a sum of widths.
    int GetColumnWidth(int i) const;
    int GetTotalWidth() const;
    std::string GetColumnHeading(int i, bool swedish) const;
    std::string GetColumnPeriod(int i) const;
    bool IsValidColumn(int i) const { return i >= 0 && i < GetColumnCount(); }
    bool IsSubHeadingRow(int j) const;
    bool IsSubSubHeadingRow(int j) const;
    bool RowHasSum(int j) const;
    bool RowHasDelSum(int j) const;
    bool HasTupleColumnElement() const;
    bool IsInterestIncomeSubHeading(int j) const;

    int AppendColumn(std::unique_ptr<CRepTabellKol> column);
    int AddColumn(const std::string& heading, int type, int width, const std::string& period);
    int InsertColumn(int at, const std::string& heading, int type, int width, const std::string& period);
    int DeleteColumn(int i);
    int AppendRow(std::unique_ptr<CRepTabellRad> row);
    int AddRow();
    int InsertRow(int at);
    int DeleteRow(int j);
    // Fills short rows with blank cells up to the column count; longer rows keep their extra
    // cells.
    void PadRows();
    // This and DeleteCellInAllRows change the rows only. InsertColumn and DeleteColumn call them
    // after changing the column list, and called alone they shift cells against the columns.
    int InsertCellInAllRows(int at);
    int DeleteCellInAllRows(int i);
    int SetColumnType(int i, int type);
    int SetColumnWidth(int i, int width);
    int SetColumnHeading(int i, const std::string& text, bool swedish);
    int SetColumnPeriod(int i, const std::string& text);
    int SetCellText(int i, int j, const std::string& text);
    // Whether SetCellText refuses the text as no number: a number column of
    // a digitally filed report takes numbers and placeholders only.
    bool IsNumberRefused(int i, int j, const std::string& text) const;
    int SetCellTextEnglish(int i, int j, const std::string& text);

    int GetLines() const { return m_lines; }
    void SetLines(int lines)
    {
        m_lines = lines;
        SetModified();
    }
    const std::string& GetTupleName() const { return m_tupleName; }
    const std::string& GetPeriod() const { return m_period; }
    // This setter and SetPeriod store the value without setting the modified mark, unlike
    // SetLines.
    void SetTupleName(const std::string& name) { m_tupleName = name; }
    void SetPeriod(const std::string& period) { m_period = period; }

private:
    void Adopt(CReportElement& part) const;

    CRepTableFormat m_format;
    std::string m_tupleName;
    std::string m_period;
    int m_lines;
    // Row order is the order in the table, and j in the methods above is the index here; i is the
    // index in the column list.
    std::vector<std::unique_ptr<CRepTabellRad>> m_rows;
    std::vector<std::unique_ptr<CRepTabellKol>> m_columns;
};

// "@NyRad" <-> CR LF inside cell and column texts.
std::string NewRowMarksToLineBreaks(const std::string& text);
std::string LineBreaksToNewRowMarks(const std::string& text);
// Period name of a column <-> its short code ("Aktuellt" "A", ...); empty when unknown.
std::string PeriodCodeOfName(const std::string& name);
// Needs the exact code, so "FF" gives "FFöregående" while "ff" gives an empty text.
std::string PeriodNameOfCode(const std::string& code);
