// A block printed through the print engine: one block page per printed
// layout page, from the first page the request names.

#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_descr.h"
#include "blocks/print/blk_print_source.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
class CRecordingSource : public CBlkPrintSource
{
public:
    using CBlkPrintSource::CBlkPrintSource;
    void StartBlockPage(CPrintData* object, int page, int arg) override
    {
        EXPECT_EQ(object, this);
        pages.push_back({page, arg});
    }
    std::vector<std::pair<int, int>> pages;
};

TEST(BlkPrintSourceTest, BlockPagesOfAPrintJob)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    blocks.CreateBlock(2, false, true);
    auto* block = dynamic_cast<CBlkData2Multi*>(blocks.GetBlockData(2, 0));
    block->AddPage(false);
    block->AddPage(false);
    CRecordingSource source(*block);
    EXPECT_FALSE(source.BeginPrintWithSettings(nullptr, nullptr));
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    ASSERT_NE(block->GetPrintDescr(), nullptr);
    EXPECT_EQ(block->GetPrintDescr()->GetPageCount(), 3);
    EXPECT_EQ(source.PrintContents(201), 1); // from page 1, argument 2
    EXPECT_EQ(source.pages, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}));
    source.pages.clear();
    EXPECT_EQ(source.PrintContents(5), 1); // beyond the last page: nothing
    EXPECT_TRUE(source.pages.empty());
    EXPECT_EQ(source.EndPrint(), 1);
    EXPECT_EQ(block->GetPrintDescr(), nullptr);

    // A block whose layout is missing cannot begin.
    blocks.CreateBlock(24, false, true);
    CRecordingSource missing(*blocks.GetBlockData(24, 0));
    EXPECT_FALSE(missing.BeginPrint(0, nullptr));
    EXPECT_EQ(presenter.boxes.size(), 1u);
}
} // namespace
