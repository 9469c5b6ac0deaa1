// The block collection as the block section of a closing's record file.

#include <gtest/gtest.h>

#include <fstream>

#include "blocks/blk_closing_link.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "closing/bokf_data.h"
#include "tests/blocks/blocks_test_support.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"

namespace
{
// Saves a closing that has blocks attached to a temporary record file and opens it again in a
// second closing, so the block section is tested through the closing's own write and open. A test
// joins a closing and a collection with a CBlkClosingLink before it calls Write or Read. Both
// helpers work on the one file in m_path, which lets a test change its bytes between them.
class BlkClosingTest : public ::testing::Test
{
protected:
    BlkClosingTest()
    {
        m_path = m_tmp.Create() + "BlkData.bin";
        closing.Clear();
        closing.SetOpen(true);
        closing.m_yearEnd[0].Parse("2024-12-31");
        closing.m_yearEnd[1].Parse("2023-12-31");
    }

    // Hands back the closing's own result instead of asserting on it, because one test expects a
    // refused save; opening and closing the file must succeed even then.
    bool Write()
    {
        CPWriteFile file;
        EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        const bool ok = closing.WriteBlkData(file);
        EXPECT_TRUE(file.Close());
        return ok;
    }

    int Read(CBokfData& target)
    {
        CPReadFile file;
        EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
        target.Clear();
        return target.Open(file, false, true, true, nullptr, nullptr, false, "", "", false);
    }

    std::string Bytes() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CTmpDirectory m_tmp;
    std::string m_path;
    CBokfData closing;
    CBlkCollection blocks;
};

TEST_F(BlkClosingTest, BlocksTravelThroughTheRecordFile)
{
    CBlkClosingLink link(closing, blocks);
    ASSERT_EQ(blocks.CreateBlock(4, false, true), 0);
    auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(4, 0));
    block->OnCellChanged(40, "Kundfordringar", true);
    block->Account().SetValue(1510);
    EXPECT_EQ(block->GetCellText(20), "2024-12-31");
    ASSERT_TRUE(Write());

    CBokfData reread;
    CBlkCollection readBlocks;
    {
        // The link ends with this inner scope, so the checks below show that the blocks stay in
        // readBlocks without it.
        CBlkClosingLink readLink(reread, readBlocks);
        ASSERT_EQ(Read(reread), kReadOk);
    }
    ASSERT_EQ(readBlocks.GetBlockCount(4), 1);
    auto* copy = dynamic_cast<CBlkData2*>(readBlocks.GetBlockData(4, 0));
    EXPECT_EQ(copy->GetTreeHeading(), "Kundfordringar");
    EXPECT_EQ(copy->Account().GetValue(), 1510);
    EXPECT_EQ(copy->GetId(), 2);
}

TEST_F(BlkClosingTest, ABlockThatCannotBeStoredFailsTheSave)
{
    CBlkClosingLink link(closing, blocks);
    blocks.CreateBlock(4, false, true);
    auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(4, 0));
    block->Heading().SetText(std::string(5000, 'x'));
    EXPECT_FALSE(Write());
    EXPECT_FALSE(presenter.boxes.empty());
}

TEST_F(BlkClosingTest, ADamagedBlockSectionFailsTheOpen)
{
    CBlkClosingLink link(closing, blocks);
    blocks.CreateBlock(4, false, true);
    blocks.CreateBlock(4, false, true);
    ASSERT_TRUE(Write());
    // The second block's type word becomes 200: no such block type.
    std::string bytes = Bytes();
    // The length 8 is given because the literal holds zero bytes, which would otherwise end it.
    // The last two bytes are the type word, 4 with the low byte first.
    const std::string marker("\x78\x56\x34\x12\x01\x00\x04\x00", 8);
    const std::size_t first = bytes.find(marker);
    // If the first search finds nothing, first + 1 wraps to 0 and this search fails too, so the
    // one assertion covers both.
    const std::size_t second = bytes.find(marker, first + 1);
    ASSERT_NE(second, std::string::npos);
    bytes[second + 6] = static_cast<char>(200);
    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;

    CBokfData reread;
    CBlkCollection readBlocks;
    CBlkClosingLink readLink(reread, readBlocks);
    EXPECT_EQ(Read(reread), kReadFailed);
    // The first block's record is intact, but a failed open must leave no blocks from it either.
    EXPECT_EQ(readBlocks.GetBlockCount(4), 0);
}
} // namespace

TEST_F(BlkClosingTest, TheLinkAnswersTheClosingsLockAndFiscalYearChange)
{
    CBlkClosingLink link(closing, blocks);
    closing.m_yearStart[0].Parse("2024-01-01");
    // Sets the dates that FiscalYearChanged compares with; the new year end further down then
    // differs from them.
    closing.ConfirmFiscalYearDates();
    EXPECT_FALSE(link.IsClosingLocked());
    EXPECT_FALSE(link.FiscalYearChanged());
    closing.m_closingLocked.SetValue(1);
    EXPECT_TRUE(link.IsClosingLocked());
    closing.m_closingLocked.SetValue(0);
    closing.m_writeAccess = false;
    EXPECT_TRUE(link.IsClosingLocked()) << "a read-only closing counts as locked";
    closing.m_yearEnd[0].Parse("2025-06-30");
    EXPECT_TRUE(link.FiscalYearChanged());
}
