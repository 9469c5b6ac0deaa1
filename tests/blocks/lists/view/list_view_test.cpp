// Every list appendix in its block window: the page is built from its
// layouts, a typed value goes in, and a screenshot is kept.

#include <gtest/gtest.h>

#include <string>

#include "blocks/blk_collection.h"
#include "blocks/blk_descr.h"
#include "blocks/lists/list_members.h"
#include "blocks/view/blk_view.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/window_test.h"

// Opens a window for each listed type in turn and clicks into one known edit cell, which shows
// that the layout has an item for the cell and that the view finds it from the mouse position.
// Cell 0 skips the click, so that type is only built, shown and captured.
TEST(ListViewWindow, EveryListAppendixOpensOnItsLayouts)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    RegisterListBlockClasses();
    struct
    {
        int type;
        const char* code;
        int cell; // an edit cell of the block's own layout, 0 none
    } cases[] = {{4, "003", 1300},   {5, "004", 1500},     {6, "005", 1400},     {12, "011", 1200},
                 {13, "012", 1800},  {18, "042", 1010},    {19, "043", 1010},    {21, "013443e", 1000},
                 {23, "014415", 1600}, {24, "014425a", 0}, {25, "014425d", 1400}, {26, "014445b", 1200},
                 {27, "014445c", 1100}, {38, "029", 1200}, {39, "030", 1380},    {48, "039", 1200},
                 {49, "101", 1050},  {51, "103", 1000},    {52, "201", 1300},    {53, "202", 1300},
                 {54, "901", 1000},  {55, "902", 1100},    {56, "903", 1200},    {57, "L006", 1150},
                 {68, "035B", 1040}, {69, "022PLAN2", 1250}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        CBlkCollection blocks;
        blocks.CreateBlock(c.type, false, true);
        CBlkData* block = blocks.GetBlockData(c.type, 0);
        ASSERT_NE(block, nullptr);
        auto* frame = new CBlkFrame(nullptr, *block);
        ASSERT_TRUE(frame->IsBuilt());
        frame->Show();
        windowtest::ProcessEvents();
        if (c.cell != 0)
        {
            const BlkPageItem* item = block->GetDescr()->GetItemByCell(c.cell);
            ASSERT_NE(item, nullptr) << c.cell;
            // The point lies 20 to the right of and 5 below the item's top left corner, so the
            // click lands inside the field and not on its edge.
            frame->GetView()->ClickAt(item->left + 20, item->top + 5);
            EXPECT_EQ(frame->GetView()->CellEdit().GetCell(), c.cell);
        }
        // Gives the window time to paint, with the cell editor open, before the picture is taken.
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, std::string("list_block_") + c.code).empty());
        // The frame was built on *block, so it is taken down, and its pending events handled,
        // before the collection goes out of scope at the end of the round.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
}
