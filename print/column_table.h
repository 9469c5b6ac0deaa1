#pragma once

#include <string>
#include <vector>

class CPrintData;

// Column tables: rows of cells between column positions (percent of the text
// width), each row as high as its tallest cell, with a header row that is
// printed again at the top of every new page while the table is active. At
// most one table is active in the process.

struct CLPFontDef
{
    std::string face; // empty: the default face
    int pitchAndFamily = 0x20;
    int size = 10;    // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct CLPCol
{
    int left = -1;
    int right = -1;
    unsigned alignment = 0; // DrawText flags of the column's cells
    std::string text;       // the header text, or the cell text of the row being printed
    int borderLeft = 5, borderTop = 5, borderRight = 5, borderBottom = 5; // 5 none, 0 solid, others dotted
};

class CLPColInfo
{
public:
    virtual ~CLPColInfo() = default;
    virtual void ResetColumns();
    std::vector<CLPCol> columns;
};

class CLPColInfoHeader : public CLPColInfo
{
public:
    void ResetColumns() override;
    CLPFontDef font;
};

struct CLPCell
{
    std::string text;
    CLPFontDef font;
};

// One column of a definition: border kind 0 none, 1 all solid, 2 a solid
// bottom only; a right of 0 or less ends the column where the next begins.
struct CLPColumnDef
{
    int left = 0;
    unsigned alignment = 0;
    const char* header = nullptr;
    int borderKind = 0;
    int right = 0;
    int reserved = 0;
};

class CLPTable
{
public:
    explicit CLPTable(CPrintData* owner);
    CLPTable(CPrintData* owner, const CLPColumnDef* definitions, int count);
    ~CLPTable();
    CLPTable(const CLPTable&) = delete;
    CLPTable& operator=(const CLPTable&) = delete;

    void DefineColumns(const CLPColumnDef* definitions, int count);
    bool Deactivate();
    bool IsActive() const;

    void SetColumnText(int index, const std::string& text);
    std::string GetColumnText(int index) const;
    CLPCol GetColumn(int index, bool headerSet = true) const;
    void SetAllBorders(int left, int top, int right, int bottom);
    void SetAllBordersOfRows(int left, int top, int right, int bottom);
    void SetHeaderFont(const CLPFontDef& font) { m_header.font = font; }
    void SetHeading(const std::string& heading) { m_heading = heading; }

    void AddCell(const std::string& text);
    void SetCell(int index, const std::string& text, const CLPFontDef& font);
    void SetFirstEmptyCell(const std::string& text, const CLPFontDef& font);
    std::string GetCellText(int index) const;
    void ClearCells();
    void SetCellFont(const std::string& face, int pitchAndFamily, int size, bool bold, bool italic, bool underline);
    void ResetCellFont();
    void SetCellBold();
    void SetCellItalic();
    void SetCellUnderline();

    // Prints the header row (header mode) with its own font when one is set.
    void PrintHeaderRow(bool headerMode, bool useFlags, unsigned flags);
    // Prints the filled cells as one row and empties them. A row that does
    // not fit the page starts a new one, below the reprinted header.
    void PrintRow(bool useFlags = false, unsigned flags = 0);
    // The page-break hook: reprints the active table's header row.
    static void ReprintActiveHeader();

private:
    void PrintColumns(const std::vector<CLPCol>& columns, bool headerMode, bool useFlags, unsigned flags);
    void Reset();

    CLPColInfoHeader m_header;
    CLPColInfo m_rows;
    std::vector<CLPCell> m_cells;
    int m_columnCount = 0;
    int m_filled = 0;
    CPrintData* m_owner;
    std::string m_heading;
    CLPFontDef m_cellFont;
};
