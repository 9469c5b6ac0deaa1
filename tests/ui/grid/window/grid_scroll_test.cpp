#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "tests/support/window_test.h"
#include "ui/grid/grid_window.h"

namespace
{
// A large model that records every row it is asked about.
class CCountingData : public CPGridData
{
public:
    int GetRowCount() override { return 100000; }
    int GetColCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override
    {
        asked.insert(r);
        ++queries;
        out = std::to_string(r) + ":" + std::to_string(c);
    }
    bool IsCellReadOnly(int r, int) override
    {
        asked.insert(r);
        return false;
    }
    int GetRowHeight(int r) override
    {
        asked.insert(r);
        return -1;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = "K" + std::to_string(c); }
    int GetColumnWidthMode() override { return 4; }
    int GetColumnPercent(int) override { return 30; }

    std::set<int> asked;
    long queries = 0;
};

// The rows of the grid window that are on screen now.
std::pair<int, int> VisibleRows(CPGrid& grid)
{
    int x = 0, y = 0;
    grid.CalcUnscrolledPosition(0, 0, &x, &y);
    const int height = grid.GetGridWindow()->GetClientSize().y;
    int first = grid.YToRow(y);
    int last = grid.YToRow(y + height - 1);
    if (last < 0)
        last = grid.GetNumberRows() - 1;
    return {first, last};
}
} // namespace

TEST(GridScrolling, PaintAndScrollAskOnlyTheVisibleRows)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kontoplan", wxDefaultPosition, wxSize(500, 400));
    auto* grid = new CPGrid(frame, wxID_ANY);
    CCountingData data;
    ASSERT_TRUE(grid->AttachData(&data));
    frame->Show();
    windowtest::WaitFramed(*frame);
    ASSERT_EQ(grid->GetNumberRows(), 100000);

    for (int target : {50000, 99990, 1234})
    {
        data.asked.clear();
        data.queries = 0;
        grid->MakeCellVisible(target, 0);
        grid->Refresh();
        grid->Update();
        windowtest::ProcessEvents();
        const auto [first, last] = VisibleRows(*grid);
        ASSERT_GE(first, 0);
        ASSERT_FALSE(data.asked.empty()) << "the paint asked nothing at row " << target;
        // Only the page on screen (and the current cell at row 0) is asked.
        std::set<int> outside;
        for (int r : data.asked)
            if ((r < first - 1 || r > last + 1) && r != grid->GetGridCursorRow())
                outside.insert(r);
        EXPECT_TRUE(outside.empty()) << outside.size() << " rows asked outside " << first << "-" << last
                                     << ", first of them " << *outside.begin();
        EXPECT_LE(data.asked.size(), static_cast<size_t>(last - first + 4));
    }
    grid->SetData(nullptr);
    frame->Destroy();
    windowtest::ProcessEvents();
}

namespace
{
// Three columns, the middle one's title on two lines.
class CTwoLineTitles : public CPGridData
{
public:
    int GetRowCount() override { return 3; }
    int GetColCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override { out = std::to_string(r * 10 + c); }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 1 ? "Kontroll-\r\nbalansräkning" : "Not"; }
};
} // namespace

// The title row is as high as its title of most lines needs: a title on two
// lines is not cut to one.
TEST(GridTitles, TheTitleRowFitsATitleOnTwoLines)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kontrollbalansräkning", wxDefaultPosition, wxSize(500, 300));
    auto* grid = new CPGrid(frame, wxID_ANY);
    CTwoLineTitles data;
    ASSERT_TRUE(grid->AttachData(&data));
    frame->Show();
    windowtest::ProcessEvents();
    wxClientDC dc(grid);
    dc.SetFont(grid->GetLabelFont());
    EXPECT_GE(grid->GetColLabelSize(), 2 * dc.GetCharHeight());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "grid_two_line_titles").empty());
    grid->SetData(nullptr);
    frame->Destroy();
    windowtest::ProcessEvents();
}

namespace
{
// A list whose rows come and go.
class CRowsData : public CPGridData
{
public:
    int GetRowCount() override { return rows; }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override { out = std::to_string(r) + ":" + std::to_string(c); }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 0 ? "Nr" : "Text"; }
    int rows = 0;
};

// The pixels of a saved picture of the window that differ from its top left one.
int MarkedPixels(wxWindow* window, const std::string& name)
{
    const std::filesystem::path file = windowtest::SaveScreenshot(window, name);
    wxImage image;
    if (file.empty() || !image.LoadFile(file.string(), wxBITMAP_TYPE_PNG))
        return -1;
    const unsigned char* rgb = image.GetData();
    int marked = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        if (std::abs(rgb[i * 3] - rgb[0]) + std::abs(rgb[i * 3 + 1] - rgb[1]) + std::abs(rgb[i * 3 + 2] - rgb[2]) > 60)
            ++marked;
    return marked;
}
} // namespace

// A grid without rows shows its hint where the rows would stand; a grid
// without a hint stays blank, and rows replace the hint.
TEST(GridEmptyHint, AGridWithoutRowsSaysWhatToDo)
{
    wxInitAllImageHandlers();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Åtgärder", wxDefaultPosition, wxSize(500, 300));
    auto* grid = new CPGrid(frame, wxID_ANY);
    CRowsData data;
    ASSERT_TRUE(grid->AttachData(&data));
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    ASSERT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(MarkedPixels(grid->GetGridWindow(), "grid_without_hint"), 0);

    grid->SetEmptyText("Inga åtgärder. Välj Ny för att lägga till.");
    grid->GetGridWindow()->Update();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_GT(MarkedPixels(grid->GetGridWindow(), "grid_empty_hint"), 50);
    windowtest::SaveScreenshot(frame, "grid_empty_hint_frame");

    EXPECT_TRUE(grid->IsEmptyHintShown());

    data.rows = 3;
    grid->RefreshFromData();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_FALSE(grid->IsEmptyHintShown());
    windowtest::SaveScreenshot(frame, "grid_rows_without_hint");

    // A grid that keeps a row for a new entry is empty by its data: the hint
    // stands under that row, which stays in view.
    data.rows = 1;
    grid->SetEmptyText("Inga åtgärder. Välj Ny för att lägga till.", [] { return true; });
    grid->RefreshFromData();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    ASSERT_TRUE(grid->IsEmptyHintShown());
    int x = 0, rowBottom = 0;
    grid->CalcScrolledPosition(0, grid->CellToRect(0, 0).GetBottom(), &x, &rowBottom);
    wxWindow* hint = nullptr;
    for (wxWindow* child : grid->GetGridWindow()->GetChildren())
        if (child->IsShown())
            hint = child;
    ASSERT_NE(hint, nullptr);
    EXPECT_GE(hint->GetPosition().y, rowBottom);
    windowtest::SaveScreenshot(frame, "grid_entry_row_with_hint");
    grid->SetData(nullptr);
    frame->Destroy();
    windowtest::ProcessEvents();
}
