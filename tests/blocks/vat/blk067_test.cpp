/*
 * Checks how CBlk067 derives its tax, payment and check rows on two pages of six period columns
 * each. A test writes to a cell on a page and then recalculates the whole block. The fixture
 * installs a fiscal-year callback that reads g_startMonth, and removes it again afterwards. Other
 * tests cover the conversion of records by file version, the write and read round trip, and the
 * order AdjustLayout gives the input cells.
 */
#include "blocks/vat/blk067.h"

#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_layout.h"
#include "blocks/vat/blk111_2.h"
#include "blocks/vat/vat_fiscal_year.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
int g_startMonth = 1;

bool FiscalYear(CPDate& start, CPDate& end)
{
    // The month is read at each call, so changing g_startMonth affects the next block that asks
    // for the year.
    start = CPDate(2024, g_startMonth, 1);
    end = CPDate(2025, g_startMonth, 1);
    return true;
}

std::string Text(const CNum& n)
{
    return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone);
}

// The block as read from a file of `version`.
class CReadBlk067 : public CBlk067
{
public:
    // Sets the version directly, so the upgrade can be tested without building a file of that age.
    void AsReadAt(int version) { m_fileVersion = version; }
};

class Blk067Test : public ::testing::Test
{
protected:
    Blk067Test() { SetVatFiscalYearSource(&FiscalYear); }
    ~Blk067Test() override { SetVatFiscalYearSource(nullptr); }
    // The cell arrives as a reference without its id, so the recalculation is given cell 1
    // whatever was edited. The derived rows the tests read are updated all the same.
    static void Set(CBlk067& block, CNum& cell, int value)
    {
        cell = CNum0(value);
        block.Recalculate(0, 1);
    }
    // Declared before the scoped object that takes its address: members are destroyed in reverse
    // order, so the presenter outlives its use.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};
} // namespace

TEST_F(Blk067Test, MonthHeadingsFromTheFiscalYear)
{
    g_startMonth = 9;
    CBlk067 block;
    block.RefreshHeaderCells();
    // The loop below reads page 1, so a wrong page count has to stop the test here.
    ASSERT_EQ(block.GetPageCount(), 2);
    const char* first[] = {"Sep", "Okt", "Nov", "Dec", "Jan", "Feb"};
    const char* second[] = {"Mar", "Apr", "Maj", "Jun", "Jul", "Aug"};
    for (int c = 0; c < 6; ++c)
    {
        EXPECT_EQ(block.PageAt(0).Heading(c).GetText(), first[c]);
        EXPECT_EQ(block.PageAt(1).Heading(c).GetText(), second[c]);
    }
    g_startMonth = 1;
}

TEST_F(Blk067Test, TaxPaymentAndCheckDifferences)
{
    CBlk067 block;
    block.Recalculate(0, 0);
    for (int c = 0; c < 6; ++c)
    {
        // In an untouched block the computed rows show 0, while rows without a computed value,
        // such as Return 7 and Check 2, stay empty.
        EXPECT_EQ(Text(block.PageAt(1).Return(6, c)), "0");
        EXPECT_EQ(Text(block.PageAt(1).Payment(1, c)), "0");
        EXPECT_EQ(Text(block.PageAt(0).Check(6, c)), "0");
        EXPECT_EQ(Text(block.PageAt(0).Return(7, c)), "");
        EXPECT_EQ(Text(block.PageAt(0).Check(2, c)), "");
    }
    CBlk067Variabler& page = block.PageAt(0);
    Set(block, page.Return(0, 0), 10000);
    Set(block, page.Return(5, 0), 4000);
    // 10000 - 4000 = 6000.
    EXPECT_EQ(Text(page.Return(6, 0)), "6000");
    // Payments are typed as negative amounts and added to the tax: 6000 - 6000 = 0, and after the
    // change to -5000 a difference of 1000 remains.
    Set(block, page.Payment(0, 0), -6000);
    EXPECT_EQ(Text(page.Payment(1, 0)), "0");
    Set(block, page.Payment(0, 0), -5000);
    EXPECT_EQ(Text(page.Payment(1, 0)), "1000");
    Set(block, page.Return(11, 1), 50000);
    Set(block, page.Check(0, 1), 48000);
    EXPECT_EQ(Text(page.Check(1, 1)), "2000");
    Set(block, page.Return(8, 1), 100000);
    Set(block, page.Check(3, 1), 140000);
    // 100000 + 50000 - 140000 = 10000, so the 50000 typed in Return row 11 above counts here as
    // well.
    EXPECT_EQ(Text(page.Check(4, 1)), "10000");
    // An invalid entry must spread to the rows computed from it, first the tax and then the
    // payment difference, instead of counting as 0.
    page.Return(2, 2).SetInvalid();
    block.Recalculate(0, 1);
    EXPECT_EQ(Text(page.Return(6, 2)), "#");
    EXPECT_EQ(Text(page.Payment(1, 2)), "#");
    EXPECT_EQ(page.Label(5).GetText(), "6. Avdragsgill ingående moms (-)  ");
    EXPECT_EQ(block.Cells().Lookup(101160 + 6)->status, kCellStatusReadOnly);
}

TEST_F(Blk067Test, OlderFilesGetTheNewRowFiveByTheirVersion)
{
    // The two versions lie on either side of the limit: records of 57 are converted, those of 58
    // are left as they are.
    for (int version : {57, 58})
    {
        SCOPED_TRACE(version);
        CReadBlk067 block;
        block.PageAt(0).Return(4, 0) = CNum0(700);
        block.PageAt(0).Return(11, 0) = CNum0(900);
        block.AsReadAt(version);
        block.UpgradeAfterRead(1);
        if (version == 57)
        {
            // The conversion moves the figures from row 4 on one step down, 700 to row 5 and 900
            // to row 12. Row 5 is subtracted, so with nothing else typed the tax becomes -700.
            EXPECT_EQ(Text(block.PageAt(0).Return(4, 0)), "");
            EXPECT_EQ(Text(block.PageAt(0).Return(5, 0)), "700");
            EXPECT_EQ(Text(block.PageAt(0).Return(12, 0)), "900");
            EXPECT_EQ(Text(block.PageAt(0).Return(6, 0)), "-700");
        }
        else
        {
            EXPECT_EQ(Text(block.PageAt(0).Return(4, 0)), "700");
            EXPECT_EQ(Text(block.PageAt(0).Return(11, 0)), "900");
        }
        // Once converted, a second upgrade changes nothing.
        block.UpgradeAfterRead(1);
        // A repeated shift would carry the empty row 11 into row 12 and lose the 900. For version
        // 58 row 12 is empty because nothing was moved.
        EXPECT_EQ(Text(block.PageAt(0).Return(12, 0)), version == 57 ? "900" : "");
    }
}

TEST_F(Blk067Test, RecordRoundTripAndClear)
{
    // Registered before the collections are used, so that they can create the block from its type
    // number.
    RegisterVatBlockClasses();
    CBlkCollection collection;
    collection.CreateBlock(kBlk067Type, false, true);
    auto* block = dynamic_cast<CBlk067*>(collection.GetBlockData(kBlk067Type, 0));
    ASSERT_NE(block, nullptr);
    Set(*block, block->PageAt(1).Return(0, 3), 1234);
    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk067*>(copy.GetBlockData(kBlk067Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Text(read->PageAt(1).Return(0, 3)), "1234");
    EXPECT_EQ(Text(read->PageAt(1).Return(6, 3)), "1234");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Comparing the bytes of a second write also catches fields that no expectation above looks
    // at.
    EXPECT_EQ(again.Data(), out.Data());

    read->Clear();
    EXPECT_EQ(Text(read->PageAt(1).Return(0, 3)), "");
    // The typed cell is empty after Clear, but the computed row is back at 0.
    EXPECT_EQ(Text(read->PageAt(1).Return(6, 3)), "0");
    EXPECT_EQ(read->GetPageCount(), 2);
}

TEST_F(Blk067Test, KeyboardOrderRunsDownEachPeriodColumn)
{
    CBlk067 block;
    std::vector<BlkLayoutItem> items;
    for (int cell : {1160, 1260, 1161, 1760, 1260 + 1, 2020, 2050, 2600})
    {
        BlkLayoutItem item;
        item.cell = static_cast<std::uint16_t>(cell);
        items.push_back(item);
    }
    // Items with cell 0 are put both among the real ones and after them, since the reordering has
    // to cope with both. The comparison further down skips them.
    items.insert(items.begin() + 2, BlkLayoutItem{}); // a label or frame
    items.resize(30);                                  // the rest empty items
    // The block gets a bare pointer and a count, so it can only rearrange the items in place.
    block.AdjustLayout(false, 179, items.data(), static_cast<int>(items.size()), 0);
    std::vector<int> cells;
    for (const BlkLayoutItem& item : items)
        if (item.cell != 0)
            cells.push_back(item.cell);
    // Sorting by cell number would not give this order: 2050 belongs to the first column and comes
    // before 1260, while 2020 comes after 1261.
    EXPECT_EQ(cells, (std::vector<int>{1160, 1161, 1760, 2050, 1260, 1261, 2020, 2600}));
    EXPECT_EQ(items.size(), 30u);
}
