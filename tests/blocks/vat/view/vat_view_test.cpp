// The VAT and reconciliation appendices in their block windows: the page is
// built from the layouts, an edit cell takes the editor, and a screenshot
// is kept.

#include <gtest/gtest.h>

#include <string>

#include "blocks/blk_collection.h"
#include "blocks/blk_descr.h"
#include "blocks/vat/blk111_2.h"
#include "blocks/view/blk_view.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/window_test.h"

TEST(VatViewWindow, EveryVatAppendixOpensOnItsLayouts)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    RegisterVatBlockClasses();
    // The block type, the code that names the trace and the screenshot, and an edit cell that must
    // be on the page.
    struct
    {
        int type;
        const char* code;
        int cell;
    } cases[] = {{120, "111_2", 1510}, {77, "066", 1100}, {64, "050", 1000}, {128, "128", 1050}, {72, "061", 10079}, {78, "067", 1160}, {102, "111", 1300}, {131, "131", 1100}, {132, "132", 1040}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        CBlkCollection blocks;
        blocks.CreateBlock(c.type, false, true);
        CBlkData* block = blocks.GetBlockData(c.type, 0);
        ASSERT_NE(block, nullptr);
        // The block is calculated before its window is made, so the page is drawn from calculated
        // values.
        block->RecalculateAll();
        auto* frame = new CBlkFrame(nullptr, *block);
        ASSERT_TRUE(frame->IsBuilt());
        frame->Show();
        windowtest::ProcessEvents();
        const BlkPageItem* item = block->GetDescr()->GetItemByCell(c.cell);
        ASSERT_NE(item, nullptr) << c.cell;
        // The point lies 20 to the right of and 5 below the cell's upper left corner, inside the
        // cell rather than on its border. The click must move the editor to exactly this cell.
        frame->GetView()->ClickAt(item->left + 20, item->top + 5);
        EXPECT_EQ(frame->GetView()->CellEdit().GetCell(), c.cell);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, std::string("vat_block_") + c.code).empty());
        // Destroy only queues a top-level window for deletion. The events are handled here so that
        // the window is gone before the block collection ends with this round of the loop.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
}
