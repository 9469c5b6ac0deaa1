// The right-click menus of the text fields that show a menu of their own
// window, clicked with the mouse in the running program: the tool bar's
// help search field, and on the annual report's page its text box, its
// heading box and a cell of its table. Each opens the program's menu, its
// Swedish edit entries first and then the window's own entries, never the
// toolkit's English menu; an edit entry chosen on a table cell is carried
// out on the cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/srchctrl.h>
#include <wx/uiaction.h>

#include "closing/bokf_data.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/alt_grid.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/support/window_test.h"

namespace
{
const std::vector<std::string> kEditEntries = {"Klipp ut ...", "Kopiera ...", "Klistra in ...", "Radera ...",
                                               "Ångra ..."};
const std::vector<std::string> kToolkitEntries = {"Cut", "Copy", "Paste", "Delete", "Undo", "Select All",
                                                  "Insert Emoji", "Redo"};

class RoadTextMenusTest : public CRoadProgramTest
{
};

// A right-click at the point (screen coordinates); the menu that opened.
CShownPopupMenu* RightClickAt(const wxPoint& screen, CShownPopupMenu& menu)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    windowtest::ProcessEvents();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    windowtest::WaitFor([&] { return menu.seen; });
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    return &menu;
}

wxPoint Middle(wxWindow* window)
{
    const wxRect rect = window->GetScreenRect();
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// The program's edit entries first, then at least one entry of the window
// itself, and nothing of the toolkit's menu. `entries`: the whole menu.
void ExpectEditEntriesFirst(const CShownPopupMenu& menu, const std::string& where, bool ownEntries)
{
    ASSERT_TRUE(menu.seen) << where << ": no menu opened";
    std::vector<std::string> texts = menu.Texts();
    ASSERT_GE(texts.size(), kEditEntries.size()) << where << ": " << testing::PrintToString(texts);
    std::vector<std::string> first(texts.begin(), texts.begin() + kEditEntries.size());
    // A field that cannot undo leaves "Ångra ..." out.
    if (first.back() != kEditEntries.back())
        first.pop_back();
    EXPECT_TRUE(std::equal(first.begin(), first.end(), kEditEntries.begin()))
        << where << ": " << testing::PrintToString(texts);
    for (const std::string& english : kToolkitEntries)
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), english) == texts.end()) << where << " shows " << english;
    if (ownEntries)
    {
        EXPECT_GT(std::count_if(texts.begin() + static_cast<long>(first.size()), texts.end(),
                                [](const std::string& text) { return text != "-"; }),
                  0)
            << where << ": the window's own entries are missing: " << testing::PrintToString(texts);
    }
}
} // namespace

TEST_F(RoadTextMenusTest, TheSearchFieldAndTheReportPagesBoxesShowTheEditEntriesFirst)
{
    InstallShippedTemplates();
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    CBaseDialog2* page = OpenReportPage(CArDlg::kPageId);
    auto* editor = dynamic_cast<CArDlg*>(page);
    ASSERT_NE(editor, nullptr) << (page ? typeid(*page).name() : "no page") << " " << m_frame->GetCurrentPageId();
    editor->SetReviewMode(false);
    windowtest::ProcessEvents();
    // A document with a text box, and one with a table cell that takes text.
    int textLine = -1, tableLine = -1, tableRow = -1, tableCol = -1;
    for (int i = 0; i < static_cast<int>(editor->GetLines().size()) && (textLine < 0 || tableLine < 0); ++i)
    {
        if (!editor->GetLines()[static_cast<std::size_t>(i)].heading || !editor->SelectLine(i))
            continue;
        windowtest::ProcessEvents();
        if (textLine < 0 && editor->GetBodyBox()->IsShownOnScreen() && editor->GetBodyBox()->IsEditable())
            textLine = i;
        CAltGrid* grid = editor->GetGrid();
        if (tableLine >= 0 || !grid->IsShownOnScreen() || !grid->IsEditable())
            continue;
        for (int r = 0; r < grid->GetNumberRows() && tableLine < 0; ++r)
            for (int c = 0; c < grid->GetNumberCols() && tableLine < 0; ++c)
                if (!grid->IsReadOnly(r, c) && !grid->GetCellValue(r, c).empty() && grid->GetColSize(c) > 20 &&
                    grid->GetRowSize(r) > 8)
                {
                    tableLine = i;
                    tableRow = r;
                    tableCol = c;
                }
    }
    ASSERT_GE(textLine, 0) << "no document with a text box";
    ASSERT_TRUE(editor->SelectLine(textLine));
    windowtest::ProcessEvents();
    {
        CShownPopupMenu menu;
        RightClickAt(Middle(editor->GetBodyBox()), menu);
        ExpectEditEntriesFirst(menu, "text box", true);
    }
    {
        CShownPopupMenu menu;
        RightClickAt(Middle(editor->GetHeadingBox()), menu);
        ExpectEditEntriesFirst(menu, "Rubrik", true);
    }

    ASSERT_GE(tableLine, 0) << "no document with a table cell that takes text";
    ASSERT_TRUE(editor->SelectLine(tableLine));
    windowtest::ProcessEvents();
    CAltGrid* grid = editor->GetGrid();
    grid->MakeCellVisible(tableRow, tableCol);
    windowtest::ProcessEvents();
    const wxRect cell = grid->CellToRect(tableRow, tableCol);
    const wxPoint cellPoint = grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)));
    {
        CShownPopupMenu menu;
        RightClickAt(cellPoint, menu);
        ExpectEditEntriesFirst(menu, "table cell", true);
    }
    // "Radera ..." on the cell empties it as the keys would.
    {
        CShownPopupMenu menu("Radera ...");
        RightClickAt(cellPoint, menu);
        EXPECT_TRUE(menu.chosen) << "table cell: no enabled \"Radera ...\"";
        windowtest::ProcessEvents();
        if (grid->IsCellEditControlEnabled())
            grid->CommitCurrentCell();
        windowtest::ProcessEvents();
        EXPECT_EQ(grid->GetCellValue(tableRow, tableCol), wxString()) << "the cell kept its text";
    }
    // The tool bar's help search field.
    wxSearchCtrl* search = frame->GetSearchBox();
    ASSERT_NE(search, nullptr);
    {
        CShownPopupMenu menu;
        RightClickAt(Middle(search), menu);
        ExpectEditEntriesFirst(menu, "Sök i hjälpen", false);
    }

    GetClosing().SetModified(false);
}
