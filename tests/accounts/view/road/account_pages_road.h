#pragma once

// The account pages of the running program as the user works them: a page
// chosen in the navigation tree, the header's "Sök:" box typed into key by
// key, a column title clicked, and the rows read as the grid shows them.
#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "app/lifecycle/work_view_header.h"
#include "app/main_window.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/grid/grid_window.h"

namespace accountroad
{
inline void ClickAt(const wxPoint& screen)
{
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    windowtest::ProcessEvents();
    sim.MouseClick();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
}

// The page chosen by a click on its line in the navigation tree; its view,
// or null when it did not come.
inline CDialogPageView* ChoosePage(CMainFrame& frame, int pageId)
{
    if (!windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId))
        return nullptr;
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    return dynamic_cast<CDialogPageView*>(frame.GetActiveView());
}

// The grid's texts in one column, top to bottom.
inline std::vector<std::string> ColumnTexts(CPGrid& grid, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        texts.push_back(grid.GetCellValue(row, column).utf8_string());
    return texts;
}

inline std::vector<std::string> RowTexts(CPGrid& grid, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < grid.GetNumberCols(); ++column)
        texts.push_back(PlainSpaces(grid.GetCellValue(row, column).utf8_string()));
    return texts;
}

// The current row's texts; empty when there is none.
inline std::vector<std::string> CurrentRowTexts(CPGrid& grid)
{
    int row = -1, column = -1;
    return grid.GetCurCell(row, column) ? RowTexts(grid, row) : std::vector<std::string>{};
}

// A click on a column's title with the mouse, long enough after the last
// click not to make a double click of it.
inline void ClickTitle(CPGrid& grid, int column)
{
    windowtest::ProcessEvents(std::chrono::milliseconds(700));
    wxWindow* titles = grid.GetGridColLabelWindow();
    const wxRect cell = grid.CellToRect(0, column);
    int x = 0;
    grid.CalcScrolledPosition(cell.x + cell.width / 2, 0, &x, nullptr);
    ClickAt(titles->ClientToScreen(wxPoint(x, titles->GetClientSize().y / 2)));
}

// The keys of the rows the open drop-down of the header's combo lists;
// empty when none is open.
inline std::vector<std::string> DropDownKeys()
{
    std::vector<std::string> keys;
    auto* open = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
    if (!open || !open->GetList())
        return keys;
    for (int row = 0; row < open->GetList()->GetCount(); ++row)
        keys.push_back(open->GetList()->GetItemKey(row));
    return keys;
}

// The header's "Sök:" box emptied and given the focus with a click, as the
// user starts a search.
inline CPDialogComboEdit* StartHeaderSearch(CDialogPageView& view)
{
    CPDialogCombo* combo = view.GetHeaderCombo();
    if (!combo || !combo->GetEditPart())
        return nullptr;
    CPDialogComboEdit::CancelOpenDropDown();
    windowtest::ProcessEvents();
    CPDialogComboEdit* edit = combo->GetEditPart();
    const wxRect rect = edit->GetScreenRect();
    ClickAt(rect.GetPosition() + wxPoint(rect.width / 4, rect.height / 2));
    edit->SetFocus();
    windowtest::WaitFor([edit] { return wxWindow::FindFocus() == edit; });
    edit->ChangeValue("");
    return edit;
}

// Types one key into the focused box and answers the rows the drop-down
// lists after it.
inline std::vector<std::string> TypeSearchKey(char key)
{
    wxUIActionSimulator sim;
    const char text[2] = {key, 0};
    sim.Text(text);
    windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown != nullptr; });
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    return DropDownKeys();
}
} // namespace accountroad
