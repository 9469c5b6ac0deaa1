// Every kind of cell the grid draws keeps its text inside the cell: a text
// longer than its column is cut at the cell's edge and does not run into
// the next column. Each cell is drawn by the renderer the grid gives it,
// with the grid's own look for it, into a picture larger than the cell;
// nothing may be drawn outside the cell's rectangle.
#include <gtest/gtest.h>

#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "tests/support/window_test.h"
#include "ui/grid/grid_window.h"

namespace
{
constexpr const char* kLong = "8170 Nedskrivningar av andelar i och långfristiga fordringar hos intresseföretag";

enum Column
{
    COL_TEXT,   // a plain text cell
    COL_CHECK,  // a check box with its choice text
    COL_BUTTON, // a text with a small button at its end
    COL_PLAIN,  // the same without the button
    COL_COMBO,  // a list cell
    COL_COUNT
};

class CLongTexts : public CPGridData
{
public:
    int GetRowCount() override { return 2; }
    int GetColCount() override { return COL_COUNT; }
    void GetCellText(std::string& out, int, int c) override { out = c == COL_CHECK ? "1" : kLong; }
    bool IsCellReadOnly(int, int) override { return false; }
    int GetCellControl(int, int c) override
    {
        static const int kControls[] = {GRIDCTRL_EDIT, GRIDCTRL_CHECK, GRIDCTRL_BTN_STATIC, GRIDCTRL_BTN_STATIC_PLAIN,
                                        GRIDCTRL_COMBO_LIST};
        return kControls[c];
    }
    void GetCheckChoiceList(std::string& out, int, int) override { out = kLong; }
    void GetChoiceList(std::string& out, int, int) override { out = kLong; }
    int GetColumnWidthMode() override { return 1; }
    int GetColumnPercent(int) override { return 20; }
};

// The grid with the look it gives a cell (its own attributes over the
// grid's defaults), as it draws the cell.
class CLookingGrid : public CPGrid
{
public:
    using CPGrid::CPGrid;
    using wxGrid::GetCellAttrPtr;
};

// The pixels of the picture outside `cell` that are not the background.
int InkOutside(const wxImage& image, const wxRect& cell)
{
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!cell.Contains(x, y) &&
                (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 0 || image.GetBlue(x, y) != 255))
                ++ink;
    return ink;
}

int InkInside(const wxImage& image, const wxRect& cell, const wxColour& background)
{
    int ink = 0;
    for (int y = cell.y; y < cell.GetBottom(); ++y)
        for (int x = cell.x; x < cell.GetRight(); ++x)
            if (image.GetRed(x, y) != background.Red() || image.GetGreen(x, y) != background.Green() ||
                image.GetBlue(x, y) != background.Blue())
                ++ink;
    return ink;
}
} // namespace

TEST(GridCellRenderers, ALongTextStaysInsideItsCell)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Koppling", wxDefaultPosition, wxSize(700, 240));
    auto* grid = new CLookingGrid(frame, wxID_ANY);
    CLongTexts data;
    ASSERT_TRUE(grid->AttachData(&data));
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    // The cursor stands elsewhere: each cell is drawn as a cell that is not current.
    grid->SetGridCursor(1, 0);

    static const char* const kNames[] = {"text", "check box", "button text", "plain button text", "list"};
    for (int col = 0; col < COL_COUNT; ++col)
    {
        SCOPED_TRACE(kNames[col]);
        const wxRect rect = grid->CellToRect(0, col);
        ASSERT_GT(rect.width, 20);
        // The cell stands in the middle of a magenta picture.
        const wxRect cell(40, 20, rect.width, rect.height);
        wxBitmap bitmap(cell.width + 80, cell.height + 40, 24);
        const wxGridCellAttrPtr attr = grid->GetCellAttrPtr(0, col);
        const wxGridCellRendererPtr renderer = attr->GetRendererPtr(grid, 0, col);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
            dc.Clear();
            dc.SetFont(attr->GetFont());
            renderer->Draw(*grid, *attr, dc, cell, 0, col, false);
        }
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_GT(InkInside(image, cell, attr->GetBackgroundColour()), 0) << "the cell shows its text";
        EXPECT_EQ(InkOutside(image, cell), 0) << "drawn outside the cell";
    }
    frame->Destroy();
    windowtest::ProcessEvents();
}
