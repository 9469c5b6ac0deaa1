/*
 * Lays out and prints tables as rows of bordered cells. DefineColumns sets up two column sets, one
 * for the header and one for the rows, and makes the table the active one by registering a hook
 * with CLinePrint. Cells gather through AddCell or SetCell until PrintRow copies their texts into
 * the row set. Header and rows both go through PrintColumns, which measures, breaks the page if
 * needed and draws. A page break leads back to PrintHeaderRow through the hook, except while a row
 * is being drawn.
 */
#include "print/column_table.h"

#include "print/line_print.h"
#include "print/print_data.h"

#include <algorithm>

namespace
{
// Not owned. DefineColumns points it at the table defined last, taking over from another, and
// Deactivate, which the destructor calls, clears it, so the hook is not left with a destroyed
// table.
CLPTable* g_activeTable = nullptr;
// Set while a row prints: a break inside it must not print the header again.
bool g_inTableRow = false;
}

void CLPColInfo::ResetColumns()
{
    for (auto& column : columns)
        column = CLPCol();
}

// An empty face marks the header font as unset, so the next PrintHeaderRow records the page's
// current font instead. DefineColumns comes through here, so a header font has to be set after the
// columns are defined.
void CLPColInfoHeader::ResetColumns()
{
    CLPColInfo::ResetColumns();
    font.face.clear();
}

CLPTable::CLPTable(CPrintData* owner) : m_owner(owner) { g_inTableRow = false; }

CLPTable::CLPTable(CPrintData* owner, const CLPColumnDef* definitions, int count) : m_owner(owner)
{
    DefineColumns(definitions, count);
}

CLPTable::~CLPTable() { Deactivate(); }

bool CLPTable::IsActive() const { return g_activeTable == this; }

void CLPTable::DefineColumns(const CLPColumnDef* definitions, int count)
{
    count = std::max(0, count);
    m_header.columns.assign(count, CLPCol());
    m_header.ResetColumns();
    for (int i = 0; i < count; ++i)
    {
        const CLPColumnDef& d = definitions[i];
        CLPCol& c = m_header.columns[i];
        c.left = d.left;
        c.alignment = d.alignment;
        c.text = d.header ? d.header : "";
        const int kind = d.borderKind;
        c.borderLeft = c.borderTop = c.borderRight = c.borderBottom = kind == 1 ? 0 : 5;
        if (kind == 2)
            c.borderBottom = 0;
        if (d.right > 0)
            c.right = d.right;
    }
    // Needs all the lefts in place, since an open right edge is taken from the next column: lefts
    // 0, 40 and 70 without rights give 0-40, 40-70 and 70-100. The last column ends at 100 even
    // when its definition names another right.
    for (int i = 0; i < count; ++i)
        if (m_header.columns[i].right <= 0 && i + 1 < count)
            m_header.columns[i].right = m_header.columns[i + 1].left;
    if (count > 0)
        m_header.columns.back().right = 100;
    m_rows.columns = m_header.columns;
    m_cells.assign(count + 1, CLPCell());
    m_columnCount = count;
    m_filled = 0;
    g_activeTable = this;
    CLinePrint::SetColumnTableHook(&CLPTable::ReprintActiveHeader);
}

void CLPTable::Reset()
{
    m_header.columns.clear();
    m_header.font = CLPFontDef();
    m_rows.columns.clear();
    m_cells.clear();
    m_columnCount = 0;
    m_filled = 0;
    m_cellFont = CLPFontDef();
}

// The hook and the active pointer go only if this table holds them, so that ending an older table
// leaves the header reprinting of a newer one working. Columns and cells are dropped in either
// case.
bool CLPTable::Deactivate()
{
    if (g_activeTable == this)
    {
        g_activeTable = nullptr;
        CLinePrint::SetColumnTableHook(nullptr);
    }
    Reset();
    return true;
}

void CLPTable::SetColumnText(int index, const std::string& text)
{
    if (index >= 0 && index < m_columnCount)
        m_header.columns[index].text = text;
}

std::string CLPTable::GetColumnText(int index) const
{
    return index >= 0 && index < m_columnCount ? m_header.columns[index].text : std::string();
}

CLPCol CLPTable::GetColumn(int index, bool headerSet) const
{
    if (index < 0 || index >= m_columnCount)
        return CLPCol();
    return headerSet ? m_header.columns[index] : m_rows.columns[index];
}

void CLPTable::SetAllBorders(int left, int top, int right, int bottom)
{
    for (auto& c : m_header.columns)
    {
        c.borderLeft = left;
        c.borderTop = top;
        c.borderRight = right;
        c.borderBottom = bottom;
    }
}

void CLPTable::SetAllBordersOfRows(int left, int top, int right, int bottom)
{
    for (auto& c : m_rows.columns)
    {
        c.borderLeft = left;
        c.borderTop = top;
        c.borderRight = right;
        c.borderBottom = bottom;
    }
}

void CLPTable::AddCell(const std::string& text)
{
    if (m_filled >= m_columnCount)
        return;
    m_cells[m_filled].text = text;
    m_cells[m_filled].font = m_cellFont;
    ++m_filled;
}

// Does not move m_filled, so a following AddCell still writes at its own next position, even over
// a cell set here.
void CLPTable::SetCell(int index, const std::string& text, const CLPFontDef& font)
{
    if (index < 0 || index >= static_cast<int>(m_cells.size()))
        return;
    m_cells[index].text = text;
    m_cells[index].font = font;
}

void CLPTable::SetFirstEmptyCell(const std::string& text, const CLPFontDef& font)
{
    int index = 0;
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i)
        if (m_cells[i].text.empty())
        {
            index = i;
            break;
        }
    SetCell(index, text, font);
}

std::string CLPTable::GetCellText(int index) const
{
    return index >= 0 && index < static_cast<int>(m_cells.size()) ? m_cells[index].text : std::string();
}

void CLPTable::ClearCells()
{
    for (auto& cell : m_cells)
        cell.text.clear();
    m_filled = 0;
}

void CLPTable::SetCellFont(const std::string& face, int pitchAndFamily, int size, bool bold, bool italic,
                           bool underline)
{
    m_cellFont = CLPFontDef{face, pitchAndFamily, size, bold, italic, underline};
    if (m_owner)
        m_owner->SetFont(face.empty() ? nullptr : face.c_str(), pitchAndFamily, size, bold, italic, underline);
}

void CLPTable::ResetCellFont()
{
    m_cellFont = CLPFontDef();
    if (m_owner)
        m_owner->SetTextStyle(0);
}

void CLPTable::SetCellBold()
{
    m_cellFont.bold = true;
    if (m_owner)
        m_owner->SetTextStyle(1);
}

void CLPTable::SetCellItalic()
{
    m_cellFont.italic = true;
    if (m_owner)
        m_owner->SetTextStyle(2);
}

void CLPTable::SetCellUnderline()
{
    m_cellFont.underline = true;
    if (m_owner)
        m_owner->SetTextStyle(0);
}

void CLPTable::ReprintActiveHeader()
{
    if (g_activeTable && !g_inTableRow)
        g_activeTable->PrintHeaderRow(true, false, 0);
}

void CLPTable::PrintHeaderRow(bool headerMode, bool useFlags, unsigned flags)
{
    CLinePrint* engine = m_owner ? m_owner->GetEngine() : nullptr;
    if (!engine || m_columnCount == 0)
        return;
    CPCFont* pageFont = engine->CurrentPage().currentFont;
    const CPrintFont previous = pageFont ? pageFont->GetFont() : CPrintFont();
    bool exchanged = false;
    // On the first print without a set font, the current one is recorded and is already in use, so
    // nothing is exchanged. Later reprints find the face filled and select that font, whatever the
    // rows have switched to since.
    if (pageFont && m_header.font.face.empty())
    {
        m_header.font.face = previous.face;
        // Twips to points: a height of 200 gives 200 * 72 / 1440 = 10.
        m_header.font.size = previous.height * 72 / 1440;
        m_header.font.bold = previous.bold;
        m_header.font.italic = previous.italic;
        m_header.font.underline = previous.underline;
    }
    else if (!m_header.font.face.empty())
    {
        const CLPFontDef& f = m_header.font;
        m_owner->SetFont(f.face.c_str(), f.pitchAndFamily, f.size, f.bold, f.italic, f.underline);
        exchanged = true;
    }
    PrintColumns(m_header.columns, headerMode, useFlags, flags);
    // A reprint can come just before a waiting row is drawn, so that row's font has to be selected
    // again here.
    if (exchanged)
        m_owner->SetFont(previous.face.c_str(), previous.pitchAndFamily, previous.height * 72 / 1440, previous.bold,
                         previous.italic, previous.underline, previous.strikeout);
}

void CLPTable::PrintRow(bool useFlags, unsigned flags)
{
    // Columns without a filled cell get an empty text but are still drawn. A header reprinted on
    // the way uses m_header and leaves these texts alone.
    for (int i = 0; i < m_columnCount; ++i)
        m_rows.columns[i].text = m_cells[i].text;
    PrintColumns(m_rows.columns, false, useFlags, flags);
    ClearCells();
}

void CLPTable::PrintColumns(const std::vector<CLPCol>& columns, bool headerMode, bool useFlags, unsigned flags)
{
    CLinePrint* engine = m_owner ? m_owner->GetEngine() : nullptr;
    if (!engine || columns.empty())
        return;
    // A break already requested has to happen before measuring, because the fit is judged by the
    // current page's font and position.
    engine->ApplyPendingPageBreak();
    auto measure = [&](std::vector<int>& heights) {
        CPCFont* f = engine->CurrentPage().currentFont;
        const CPrintFont font = f ? f->GetFont() : CPrintFont();
        int rowHeight = 0;
        heights.clear();
        for (const CLPCol& c : columns)
        {
            const int h = engine->MeasureTextHeight(c.text, font.face, font.height * 72 / 1440, c.left, c.right,
                                                    font.bold, font.italic, font.underline, 25);
            heights.push_back(h);
            // The tallest text sets the row: heights of 200 and 400 give 475. The single heights
            // are kept for PrintCell.
            rowHeight = std::max(rowHeight, h + 75);
        }
        return rowHeight;
    };
    std::vector<int> heights;
    int rowHeight = measure(heights);
    CPCFont* f = engine->CurrentPage().currentFont;
    // The heading above a row is one line of the current font (points to twips).
    const int fontHeight = f ? f->GetFont().height : 200;
    const int headingHeight = m_heading.empty() ? 0 : fontHeight + (headerMode ? 20 : 0);
    // With Y at 15000, a limit of 15200 and a row of 275, the sum 15275 reaches the limit and the
    // row moves. At the top of the body it stays, since a row taller than the page would fit no
    // better on the next one.
    if (!engine->IsFooterMode() && !CLinePrint::IsInPageBreak() &&
        engine->GetY() + rowHeight + headingHeight >= engine->GetLimit() && engine->GetY() > engine->GetBodyTop())
    {
        // The row goes to the next page, where the header is printed first.
        engine->RequestPageBreak();
        engine->ApplyPendingPageBreak();
        // The break may have left another font current, so the heights measured on the old page no
        // longer count.
        rowHeight = measure(heights);
    }
    const bool wasInRow = g_inTableRow;
    g_inTableRow = true;
    if (!m_heading.empty())
    {
        m_owner->PrintCell(columns.front().left, columns.back().right, headingHeight + 50, headingHeight, m_heading,
                           0, 5, 5, 5, 5);
        m_owner->NewLine(100);
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
    {
        const CLPCol& c = columns[i];
        m_owner->PrintCell(c.left, c.right, rowHeight, heights[i], c.text, useFlags ? flags : c.alignment,
                           c.borderLeft, c.borderTop, c.borderRight, c.borderBottom);
    }
    // The cells of a row share one top, so the position moves once, after the last of them.
    engine->AddY(rowHeight);
    if (columns.back().borderBottom != 5)
        m_owner->DrawHorizontalLine(columns.front().left, columns.back().right, 0, 0);
    // Cleared when the row ends, so that later page breaks print the header.
    g_inTableRow = wasInRow;
}
