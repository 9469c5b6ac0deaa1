// The block window on its shipped layouts: the page is drawn, a click puts
// the editor on a cell, typed text is stored on Tab, a row is inserted.

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_descr.h"
#include "blocks/view/blk_view.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/text_amount_block.h"
#include "tests/support/window_test.h"

namespace
{
TEST(BlkViewWindow, TypingIntoCellsOfTheTextAndAmountForm)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTextAmountBlock>(); }};
    CBlkCollection blocks;
    blocks.CreateBlock(2, false, true);
    CBlkData* block = blocks.GetBlockData(2, 0);
    ASSERT_NE(block, nullptr);

    auto* frame = new CBlkFrame(nullptr, *block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents();
    CBlkView* view = frame->GetView();
    CBlkDescr* descr = block->GetDescr();

    // A click on the first text cell puts the editor there.
    const BlkPageItem* first = descr->GetItemByCell(1000);
    ASSERT_NE(first, nullptr);
    view->ClickAt(first->left + 20, first->top + 5);
    EXPECT_EQ(view->CellEdit().GetCell(), 1000);
    EXPECT_TRUE(view->CellEdit().IsShown());

    // Typed text goes in with Tab; the editor moves to the amount.
    wxUIActionSimulator sim;
    view->CellEdit().SetFocus();
    windowtest::ProcessEvents();
    sim.Text("Kassa");
    windowtest::ProcessEvents();
    EXPECT_EQ(view->CellEdit().GetText(), "Kassa");
    sim.Char(WXK_TAB);
    windowtest::WaitFor([&] { return view->CellEdit().GetCell() == 1100; });
    EXPECT_EQ(block->GetCellText(1000), "Kassa");
    EXPECT_EQ(view->CellEdit().GetCell(), 1100);
    sim.Text("1500");
    sim.Char(WXK_TAB);
    windowtest::WaitFor([&] { return view->CellEdit().GetCell() == 1001; });
    EXPECT_EQ(block->GetCellText(1100), "1\xC2\xA0" "500,00");
    EXPECT_EQ(block->GetCellText(1200), "1\xC2\xA0" "500,00");

    // A row inserted above the first moves it down.
    frame->GetDocument().InsertOrDeleteRow(*view, 1000, false);
    EXPECT_EQ(block->GetCellText(1000), "");
    EXPECT_EQ(block->GetCellText(1001), "Kassa");
    view->ClickAt(first->left + 20, first->top + 5);
    sim.Text("Bank");
    sim.Char(WXK_TAB);
    windowtest::WaitFor([&] { return view->CellEdit().GetCell() == 1100; });
    EXPECT_EQ(block->GetCellText(1000), "Bank");
    view->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "block_view_layout_101").empty());
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace
