// Grid data printed as a table through the line-print engine.
#include <algorithm>
#include <vector>

#include "print/line_print.h"
#include "ui/grid/grid_data.h"
#include "util/value/str_search.h"

namespace
{
constexpr int kCellInset = 25;
constexpr PrintColor kDefaultColor = 0xFF000000;

// Column start positions (percent of the text width) with one extra entry
// for the end of the last column. Every column stays inside 0 ... 100 even
// when the shares add up to more.
std::vector<int> ColumnPositions(CPGridData& data, int cols, int fill)
{
    std::vector<int> share(cols, 0);
    int sum = 0;
    for (int c = 0; c < cols; ++c)
        if (c != fill)
        {
            share[c] = std::clamp(data.GetColumnShare(c), 0, 100);
            sum += share[c];
        }
    // Capping the sum keeps the fill column's share from going negative. Shares of 30 and 50 with
    // column 2 as fill give it 20 and the positions 0, 30, 80, 100. Shares of 70 and 60 without a
    // fill column give 0, 70, 100, so the second column is cut to 30.
    sum = std::min(sum, 100);
    if (fill >= 0 && fill < cols)
        share[fill] = 100 - sum;
    std::vector<int> pos(cols + 1, 0);
    for (int c = 0; c < cols; ++c)
        pos[c + 1] = std::min(pos[c] + share[c], 100);
    return pos;
}

std::string ReplaceBreaks(const std::string& text)
{
    // The pair goes first; replacing "\n" first would leave a stray "\r" in front of every blank.
    std::string out = ReplaceText(text, "\r\n", " ", true);
    return ReplaceText(out, "\n", " ", true);
}
} // namespace

// Prints the titles, then each row in two passes: the first collects the cells and finds how many
// lines the row needs, the second draws them. Returns 0 without printing when there are no rows,
// no columns or no engine, otherwise 1.
int CPGridData::PrintContents(unsigned)
{
    const int fill = GetFillColumn();
    const int rows = GetRowCount();
    const int cols = GetColCount();
    CLinePrint* engine = GetEngine();
    if (rows <= 0 || cols <= 0 || !engine)
        return 0;

    // The engine's spacing is changed for every row below, so the caller's value is kept here and
    // put back at the end.
    const int savedSpacing = engine->GetLineSpacing();
    const double factor = GetPrintLineFactor();
    engine->SetLineSpacing(static_cast<int>(GetDefaultRowHeightPercent() * factor));
    std::string face;
    GetPrintFontName(face);
    const int size = GetPrintFontSize();
    SetFont(face.c_str(), 0x20, size, false, false);
    const std::vector<int> pos = ColumnPositions(*this, cols, fill);

    std::string text;
    if (PrintColumnTitles())
    {
        SetFont(face.c_str(), 0x20, size, false, false);
        for (int c = 0; c < cols; ++c)
        {
            // Equal positions mean the column has no room left, so its title is left out just as
            // its cells are.
            if (pos[c] == pos[c + 1])
                continue;
            GetColumnTitle(text, c);
            PrintBoxedText(pos[c], pos[c + 1], 0, 0, 0, 0, 0, text, kDefaultColor, 1, true);
        }
        NewLine(100);
    }

    struct Cell
    {
        int first, last;
        std::string text;
        CGridCellStyle style;
    };
    std::vector<Cell> cells;
    for (int r = 0; r < rows; ++r)
    {
        cells.clear();
        int lines = 1;
        for (int c = 0; c < cols;)
        {
            // Covered ranges count from 1 while r and c count from 0, hence the shifts both ways.
            // Clamping to at least c guarantees that the loop advances. For c = 1 and a range
            // ending at grid column 4, last is 3 and the next cell starts at 4.
            const CGridRange covered = GetCoveredCells(r + 1, c + 1);
            const int last = std::clamp(covered.right - 1, c, cols - 1);
            Cell cell{c, last, {}, {}};
            GetCellText(cell.text, r, c);
            cell.style.control = GetCellControl(r, c);
            StyleHook(cell.style, r, c);
            // Cells that don't wrap count as one line, and a cell without width is not measured
            // because it won't be drawn.
            if (cell.style.wrap && pos[cell.first] != pos[cell.last + 1])
            {
                const bool bold = IsCellBold(r, c);
                int n = engine->CountTextLines(cell.text, face, size, pos[cell.first], pos[cell.last + 1], bold,
                                               false, false, kCellInset);
                // A cell over the limit first gives up its own line breaks, which may be enough to
                // make it fit. The changed text stays in the cell and is what gets printed.
                if (m_maxPrintLines > 0 && n > m_maxPrintLines)
                {
                    cell.text = ReplaceBreaks(cell.text);
                    n = engine->CountTextLines(cell.text, face, size, pos[cell.first], pos[cell.last + 1], bold,
                                               false, false, kCellInset);
                    n = std::min(n, m_maxPrintLines); // the limit holds even for long single lines
                }
                lines = std::max(lines, n);
            }
            cells.push_back(std::move(cell));
            c = last + 1;
        }

        // A height of -1 means the row has none of its own and takes the default.
        int h = GetRowHeight(r);
        if (h == -1)
            h = GetDefaultRowHeightPercent();
        const int s = static_cast<int>(h * factor);
        if (lines == 1)
            engine->SetLineSpacing(s);
        else
        {
            // Each extra line adds 110 to the scaled height: at height 100, factor 1 and three
            // lines the spacing is 100 + 2 * 110 = 320. It is set before NeedLines, so the single
            // line asked for there is the whole enlarged row.
            engine->SetLineSpacing(s + (lines - 1) * 110);
            NeedLines(1);
        }

        for (Cell& cell : cells)
        {
            if (pos[cell.first] == pos[cell.last + 1])
                continue; // a column left without room would spill past the right edge
            const int c = cell.first;
            // Borders the style hook left unset fall back to 5 on each side.
            const int top = cell.style.borderTop.value_or(5);
            const int left = cell.style.borderLeft.value_or(5);
            const int bottom = cell.style.borderBottom.value_or(5);
            const int right = cell.style.borderRight.value_or(5);
            int value = 0;
            std::string note;
            if (GetCellNote(r, c, value, note) != 0 && !note.empty())
            {
                int x, y, page;
                // The note is drawn in small type slightly inside the cell's corner. The position
                // is saved and restored around it, so the cell's box still starts where the row
                // does; the font is set again before the cell text.
                GetPosition(x, y, page);
                SetFont(face.c_str(), 0x20, 4, false, false);
                MoveTo(engine->ColumnToX(pos[c]) + 25, y + 10, page);
                PrintText(note, 0);
                MoveTo(x, y, page);
            }
            std::string out = cell.text;
            // Check cells print "1" as X and "0" as nothing; any other text is printed as it is.
            if (cell.style.control == GRIDCTRL_CHECK)
            {
                if (out == "1")
                    out = "X";
                else if (out == "0")
                    out.clear();
            }
            // Comes after the check conversion, so an unchecked cell also ends up as a blank.
            if (out.empty())
                out = " ";
            int align = 0;
            // Without an alignment from the data, text goes left (0) and every other kind right
            // (2).
            if (!GetCellHorzAlignment(r, c, align))
                align = (GetCellValueKind(r, c) & 0x1F) == GRIDKIND_TEXT ? 0 : 2;
            unsigned flags = static_cast<unsigned>(align);
            // The vertical setting is added as separate bits on top of the horizontal value:
            // right-aligned (2) with vertAlignment 1 gives 6.
            if (cell.style.vertAlignment == 1)
                flags |= 4;
            else if (cell.style.vertAlignment == 2)
                flags |= 8;
            SetFont(face.c_str(), 0x20, size, IsCellBold(r, c), IsCellItalic(r, c));
            PrintBoxedText(pos[cell.first], pos[cell.last + 1], left, top, right, bottom, flags, out, kDefaultColor,
                           1, cell.style.wrap);
        }
        NewLine(100);
    }
    engine->SetLineSpacing(savedSpacing);
    return 1;
}

// Prints the titles as one row as high as the tallest wrapped title. All titles are measured
// before any is drawn, since they share one line spacing. Does nothing without rows, even if there
// are columns.
void CPGridData::PrintTitleRow()
{
    const int rows = GetRowCount();
    const int cols = GetColCount();
    CLinePrint* engine = GetEngine();
    if (rows <= 0 || cols <= 0 || !engine)
        return;
    const int savedSpacing = engine->GetLineSpacing();
    const double factor = GetPrintLineFactor();
    const int oneLine = static_cast<int>(GetDefaultRowHeightPercent() * factor);
    engine->SetLineSpacing(oneLine);
    std::string face;
    GetPrintFontNameCopy(face);
    const int size = GetPrintFontSizeCopy();
    SetFont(face.c_str(), 0x20, size, false, false);
    const std::vector<int> pos = ColumnPositions(*this, cols, GetFillColumn());

    const bool bold = AreTitlesBold();
    std::string text;
    int lines = 1;
    for (int c = 0; c < cols; ++c)
    {
        GetColumnTitle(text, c);
        // Measured with the same bold flag the titles are drawn with, so that the line count
        // matches the print.
        lines = std::max(lines, engine->CountTextLines(text, face, size, pos[c], pos[c + 1], bold, false, false,
                                                       kCellInset));
    }
    if (lines > 1)
    {
        engine->SetLineSpacing(GetDefaultRowHeightPercent());
        NeedLines(lines);
        // Only the first line carries the print factor; further lines add the plain default
        // height. At 100 percent and factor 1, three lines give 300.
        engine->SetLineSpacing(oneLine + (lines - 1) * GetDefaultRowHeightPercent());
    }
    SetFont(face.c_str(), 0x20, size, bold, false);
    for (int c = 0; c < cols; ++c)
    {
        GetColumnTitle(text, c);
        if (text.empty())
            text = " ";
        // Bit 8 is the one PrintContents uses for vertAlignment 2, so all titles share that
        // vertical placement whatever their horizontal alignment.
        PrintBoxedText(pos[c], pos[c + 1], 5, 5, 0, 5, static_cast<unsigned>(GetColumnTitleAlignment(c)) | 8, text,
                       kDefaultColor, 1, true);
    }
    NewLine(100);
    engine->SetLineSpacing(savedSpacing);
}
