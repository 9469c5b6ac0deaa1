#pragma once

// Typing into a cell of a block window as the user does: a click into the
// cell (unless the editor is already there), the text typed over what the
// editor holds, and Enter.

#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "blocks/blk_descr.h"
#include "blocks/view/blk_view.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace blockwindow
{
// False when the click did not put the editor on the cell.
inline bool TypeAndEnter(CBlkFrame& frame, int cell, const std::string& text)
{
    CBlkView* view = frame.GetView();
    if (view->CellEdit().GetCell() != cell)
    {
        const BlkPageItem* item = frame.GetBlock().GetDescr()->GetItemByCell(cell);
        if (!item)
            return false;
        view->ClickAt((item->left + item->right) / 2, (item->top + item->bottom) / 2);
        if (view->CellEdit().GetCell() != cell)
            return false;
    }
    view->CellEdit().SetFocus();
    view->CellEdit().SelectAll();
    windowtest::ProcessEvents();
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents();
    return true;
}

// A cell typed into and a cell computed from it.
struct STypedCell
{
    const char* what;
    int cell;
    int computed;
};

// Each text typed into each cell is refused with `message`: the editor stays
// on the cell, and once the window is closed with the refused text in it
// (and a new one opened in `frame`) both cells are as they were.
inline void ExpectRefused(CBlkFrame*& frame, const std::vector<STypedCell>& cells,
                          const std::vector<const char*>& texts, CScriptedPresenter& presenter,
                          const std::string& message)
{
    CBlkData& block = frame->GetBlock();
    for (const STypedCell& c : cells)
        for (const char* typed : texts)
        {
            SCOPED_TRACE(std::string(c.what) + ": " + typed);
            const std::string before = block.GetCellText(c.cell);
            const std::string computed = block.GetCellText(c.computed);
            presenter.boxes.clear();
            ASSERT_TRUE(TypeAndEnter(*frame, c.cell, typed));
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].text, message);
            EXPECT_EQ(frame->GetView()->CellEdit().GetCell(), c.cell) << "back to the cell";
            frame->Destroy();
            windowtest::ProcessEvents();
            frame = new CBlkFrame(nullptr, block);
            frame->Show();
            windowtest::ProcessEvents();
            EXPECT_EQ(block.GetCellText(c.cell), before);
            EXPECT_EQ(block.GetCellText(c.computed), computed);
        }
}
} // namespace blockwindow
