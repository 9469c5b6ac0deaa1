// A combo cell's editor in a narrow column whose choices are long, opened
// by the user's click and key again and again: it stands over its own cell,
// as wide as it, and shows its text, in both grid families, for an
// editable combo and a fixed list alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/grid/grid2_window.h"
#include "ui/grid/grid_window.h"

namespace
{
// The longest choice is far wider than its column.
constexpr const char* kChoices[] = {"Kassa", "Bank",
                                    "Övriga förutbetalda kostnader och upplupna intäkter hos koncernföretag"};
constexpr int kComboColumn = 1;

// The separator goes in front of each choice but the first, so none trails at the end. The test
// for an empty result works because the first choice is not itself empty. The two grid families
// split their lists at different characters, hence the parameter.
std::string JoinedChoices(char separator)
{
    std::string out;
    for (const char* choice : kChoices)
        out += (out.empty() ? "" : std::string(1, separator)) + choice;
    return out;
}

// Accounts with their kind in the narrow middle column.
class CKinds : public CPGridData
{
public:
    explicit CKinds(bool editable) : m_editable(editable) {}
    int GetRowCount() override { return 4; }
    int GetColCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override
    {
        out = c == kComboColumn ? kinds[static_cast<size_t>(r)] : (c == 0 ? "Konto " + std::to_string(r) : "");
    }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        if (c == kComboColumn)
            kinds[static_cast<size_t>(r)] = text;
        // Text for the other columns is accepted but not kept; GetCellText makes those texts up
        // anew on each call.
        return true;
    }
    bool IsCellReadOnly(int, int) override { return false; }
    int GetCellControl(int, int c) override
    {
        return c != kComboColumn ? GRIDCTRL_EDIT : (m_editable ? GRIDCTRL_COMBO : GRIDCTRL_COMBO_LIST);
    }
    void GetChoiceList(std::string& out, int, int) override { out = JoinedChoices('\n'); }
    int GetColumnWidthMode() override { return 1; }
    // The shares add up to 42 + 16 + 42 = 100. In a frame 720 pixels wide the combo column gets
    // about 115 at most, far less than the longest choice needs.
    int GetColumnPercent(int c) override { return c == kComboColumn ? 16 : 42; }

    std::vector<std::string> kinds{"Kassa", "Bank", "Kassa", "Bank"};

private:
    bool m_editable;
};

// The same on the older grid-data interface.
class CKinds2 : public CPGridData2
{
public:
    explicit CKinds2(bool editable) : m_editable(editable) {}
    int GetRowCount() override { return 4; }
    int GetColCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override
    {
        out = c == kComboColumn ? kinds[static_cast<size_t>(r)] : (c == 0 ? "Konto " + std::to_string(r) : "");
    }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        if (c == kComboColumn)
            kinds[static_cast<size_t>(r)] = text;
        return true;
    }
    int GetCellControl(int, int c) override
    {
        return c != kComboColumn ? GRID2CTRL_EDIT : (m_editable ? GRID2CTRL_COMBO : GRID2CTRL_COMBO_LIST);
    }
    // This family takes its choices separated by tabs, where CKinds uses line breaks.
    void GetChoiceList(std::string& out, int, int) override { out = JoinedChoices('\t'); }
    bool IsWidthModeFixed() override { return false; }
    int GetColumnPercent(int c) override { return c == kComboColumn ? 16 : 42; }

    std::vector<std::string> kinds{"Kassa", "Bank", "Kassa", "Bank"};

private:
    bool m_editable;
};

struct SComboCase
{
    const char* name;
    bool secondFamily;
    bool editable;
};

// What one opening showed.
struct SOpening
{
    // The defaults describe an opening that failed: if no combo box is found, shown stays false
    // and the checks at the end report it.
    int row = 0;
    bool shown = false;
    wxRect editor, cell;
    std::string text, expected;
};

// CellToRect counts from the top of the whole grid, while a child window's rectangle counts from
// the visible corner. The conversion makes the two comparable: scrolled down by 50 pixels, a cell
// at y 80 is seen at y 30.
wxRect CellInGridWindow(CPGrid& grid, int row, int col)
{
    wxRect cell = grid.CellToRect(row, col);
    cell.SetPosition(grid.CalcScrolledPosition(cell.GetPosition()));
    return cell;
}
} // namespace

TEST(GridComboCell, TheEditorStandsOnItsCellAtEveryOpening)
{
    const SComboCase cases[] = {{"combo", false, true},
                                {"list", false, false},
                                {"combo, older grid", true, true},
                                {"list, older grid", true, false}};
    for (const SComboCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Konton", wxDefaultPosition, wxSize(720, 300));
        CKinds data(test.editable);
        CKinds2 data2(test.editable);
        CPGrid* grid = nullptr;
        if (test.secondFamily)
        {
            // AttachData is called through the CPGrid2 pointer because this family takes a
            // CPGridData2. After that the base pointer serves both families in the same steps.
            auto* grid2 = new CPGrid2(frame, wxID_ANY);
            ASSERT_TRUE(grid2->AttachData(&data2));
            grid = grid2;
        }
        else
        {
            grid = new CPGrid(frame, wxID_ANY);
            ASSERT_TRUE(grid->AttachData(&data));
        }
        frame->Show();
        windowtest::WaitFramed(*frame);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        // Read now because the frame is already gone when the openings are checked.
        const int gridWidth = grid->GetGridWindow()->GetClientSize().x;

        std::vector<SOpening> openings;
        // Several rows in a row show whether a second or third opening still lands on its cell.
        // Row 0 matters by itself, as there is no room above it for a combo taller than the row.
        for (int row : {0, 1, 2})
        {
            SOpening opening;
            opening.row = row;
            gridtest::ClickCell(grid, row, kComboColumn);
            wxUIActionSimulator sim;
            // A key opens the editor; an editable combo takes it as its
            // text, a fixed list shows the cell's choice.
            sim.Text("K");
            windowtest::WaitFor([grid] { return grid->IsCellEditControlShown(); });
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            // In row 1 the editable combo must show "K", but the fixed list must still show
            // "Bank", not jump to "Kassa" because of the key.
            opening.expected = test.editable ? "K" : grid->GetCellValue(row, kComboColumn).utf8_string();
            opening.cell = CellInGridWindow(*grid, row, kComboColumn);
            wxGridCellEditor* editor = grid->GetCellEditor(row, kComboColumn);
            // An editor has no window until it has been created, so IsCreated is asked before
            // GetWindow. The cast then leaves combo null for an editor that is not a combo box.
            if (auto* combo = editor && editor->IsCreated() ? dynamic_cast<wxComboBox*>(editor->GetWindow()) : nullptr)
            {
                // IsShownOnScreen also requires the parents to be visible, which the grid's own
                // flag does not tell.
                opening.shown = grid->IsCellEditControlShown() && combo->IsShownOnScreen();
                opening.editor = combo->GetRect();
                opening.text = combo->GetValue().utf8_string();
            }
            // GetCellEditor hands out a counted reference, which has to be given back once the
            // window has been read.
            if (editor)
                editor->DecRef();
            openings.push_back(opening);
            // The edit is given up before the next cell.
            grid->DropCellEdit();
            windowtest::ProcessEvents();
        }
        // Destroy only schedules the frame's deletion, and the events processed next carry it out
        // while data and data2 still exist. The checks below therefore work on the copies in
        // openings, not on windows.
        frame->Destroy();
        windowtest::ProcessEvents();

        for (const SOpening& seen : openings)
        {
            SCOPED_TRACE("row " + std::to_string(seen.row));
            EXPECT_TRUE(seen.shown) << "the editor is open";
            // A few pixels of play allow for borders; an editor placed by another column or as
            // wide as its longest choice falls well outside them.
            EXPECT_NEAR(seen.editor.x, seen.cell.x, 3) << "it starts at its cell's left edge";
            EXPECT_NEAR(seen.editor.width, seen.cell.width, 4) << "it is as wide as its cell";
            EXPECT_GE(seen.editor.x, 0) << "it starts inside the grid";
            EXPECT_LE(seen.editor.GetRight(), gridWidth) << "it ends inside the grid";
            // A combo taller than its row stands out of it on both sides,
            // in the first row below it only.
            EXPECT_LE(seen.editor.y, seen.cell.y + 1) << "it covers its cell's top";
            EXPECT_GE(seen.editor.GetBottom(), seen.cell.GetBottom() - 1) << "it covers its cell's bottom";
            // A native combo may be taller than a low row: with a row of 25 pixels up to 40 is
            // accepted, while a row of 50 allows 50.
            EXPECT_LE(seen.editor.height, std::max(seen.cell.height, 40)) << "it keeps to its row";
            EXPECT_EQ(seen.text, seen.expected) << "what it shows";
        }
    }
}
