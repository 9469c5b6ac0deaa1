#pragma once

// Steps the appendix road tests take in the running program: a page chosen
// in the navigation tree, a main appendix chosen on the appendix page, a
// click into a cell of an appendix window, the program quit.

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_descr.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/navigate_bar.h"

// A click on the page's line in the navigation tree.
inline void OpenNavigationPage(CMainFrame& frame, int pageId)
{
    windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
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

namespace appendixroad
{
// The appendix page's line of the first main appendix with an account row,
// chosen as a click chooses it; its block, or null.
inline CBlk000* ChooseMainAppendix(CMainFrame& frame)
{
    OpenNavigationPage(frame, kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    CAppendixWork* work = GetAppendixWork();
    if (!page || !work)
        return nullptr;
    CPTreeList& list = page->GetTreeList();
    for (int line = 0; line < list.GetLineCount(); ++line)
    {
        auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(line));
        if (!node || node->m_blockType != 1)
            continue;
        for (CBlk000* block : work->GetMainAppendices())
            if (block->GetId() == node->m_blockId && !block->GetAccountRows().empty() &&
                !block->GetAccountRows().front()->textRows.empty())
            {
                CTamrellsBilListBox* box = page->GetListBox();
                box->SetSelection(line);
                wxCommandEvent select(wxEVT_LISTBOX, box->GetId());
                select.SetEventObject(box);
                select.SetInt(line);
                box->ProcessWindowEvent(select);
                windowtest::ProcessEvents();
                return block;
            }
    }
    return nullptr;
}
} // namespace appendixroad
