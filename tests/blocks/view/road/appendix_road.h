#pragma once

// Steps the appendix road tests take in the running program: a page chosen
// in the navigation tree, a click into a cell of an appendix window, the
// program quit.

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "blocks/blk_descr.h"
#include "blocks/view/blk_view.h"
#include "tests/support/window_test.h"
#include "ui/frame/navigate_bar.h"

// A click on the page's line in the navigation tree.
inline void OpenNavigationPage(CMainFrame& frame, int pageId)
{
    CNavigateBar* bar = frame.GetNavigateBar();
    if (!bar->SelectPageId(pageId))
        return;
    const wxTreeItemId item = bar->GetTree()->GetSelection();
    bar->ClearSelection();
    bar->GetTree()->SelectItem(item);
    windowtest::ProcessEvents();
}

// A click into the cell of the window, the cell's editor focused; false
// when the click did not open the cell.
inline bool ClickIntoCell(CBlkFrame& window, int cell)
{
    const BlkPageItem* item = window.GetBlock().GetDescr()->GetItemByCell(cell);
    if (!item)
        return false;
    CBlkView* view = window.GetView();
    view->ClickAt((item->left + item->right) / 2, (item->top + item->bottom) / 2);
    if (view->CellEdit().GetCell() != cell)
        return false;
    view->CellEdit().SetFocus();
    windowtest::ProcessEvents();
    return true;
}

// The main window closed and the closing with it.
inline void QuitProgram(CMainFrame* frame)
{
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
