#pragma once

// The user's way to an appendix window of the running program: a click on
// a page's line in the navigation tree, and a main appendix chosen on the
// appendix page.
#include "app/main_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "tests/support/window_test.h"
#include "ui/frame/navigate_bar.h"

namespace appendixroad
{
// A click on the page's line in the navigation tree.
inline void OpenPage(CMainFrame& frame, int pageId)
{
    CNavigateBar* bar = frame.GetNavigateBar();
    if (!bar->SelectPageId(pageId))
        return;
    const wxTreeItemId item = bar->GetTree()->GetSelection();
    bar->ClearSelection();
    bar->GetTree()->SelectItem(item);
    windowtest::ProcessEvents();
}

// The appendix page's line of the first main appendix with an account row,
// chosen as a click chooses it; its block, or null.
inline CBlk000* ChooseMainAppendix(CMainFrame& frame)
{
    OpenPage(frame, kAppendixPageId);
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
