/*
 * Checks CBlk111, which spreads the fiscal year over pages of six months, each with a sum column.
 * The callback reads g_start and g_end, and the fixture puts both back to 2024 when a test ends.
 * The tests change the year to see pages come and go, fill in figures and check the derived rows
 * after one full recalculation, and write a block out and read it back.
 */
#include "blocks/vat/blk111.h"

#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/vat/blk111_2.h"
#include "blocks/vat/vat_fiscal_year.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
CPDate g_start(2024, 1, 1), g_end(2024, 12, 31);

bool FiscalYear(CPDate& start, CPDate& end)
{
    start = g_start;
    end = g_end;
    return true;
}

std::string Text(const CNum& n)
{
    return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone);
}

class Blk111Test : public ::testing::Test
{
protected:
    Blk111Test() { SetVatFiscalYearSource(&FiscalYear); }
    // The dates are globals that the tests overwrite, so they are restored here to keep one test's
    // year out of the next.
    ~Blk111Test() override
    {
        SetVatFiscalYearSource(nullptr);
        g_start = CPDate(2024, 1, 1);
        g_end = CPDate(2024, 12, 31);
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};
} // namespace

TEST_F(Blk111Test, PagesAndHeadingsFollowTheFiscalYear)
{
    // Two pages are the minimum: even a year of four months gets headings up to December. A year
    // that runs past December takes a third page, which starts with "Jan 2025".
    struct
    {
        CPDate start, end;
        int pages;
        const char* lastPageFirst;
        const char* secondPageLast;
    } cases[] = {{CPDate(2024, 1, 1), CPDate(2024, 12, 31), 2, "Jul ", "Dec "},
                 {CPDate(2024, 1, 1), CPDate(2025, 3, 31), 3, "Jan 2025", "Dec "},
                 {CPDate(2024, 1, 1), CPDate(2024, 4, 30), 2, "Jul ", "Dec "},
                 {CPDate(2024, 1, 1), CPDate(2025, 6, 30), 3, "Jan 2025", "Dec "}};
    for (const auto& c : cases)
    {
        g_start = c.start;
        g_end = c.end;
        CBlk111 block;
        block.RefreshHeaderCells();
        ASSERT_EQ(block.GetPageCount(), c.pages);
        EXPECT_EQ(block.PageAt(0).Heading(0).GetText(), "Jan 2024");
        EXPECT_EQ(block.PageAt(c.pages - 1).Heading(0).GetText(), c.lastPageFirst);
        EXPECT_EQ(block.PageAt(1).Heading(5).GetText(), c.secondPageLast);
    }
    // A fiscal year that shrinks takes the third page away, never the second.
    g_start = CPDate(2024, 1, 1);
    g_end = CPDate(2025, 3, 31);
    CBlk111 block;
    ASSERT_EQ(block.GetPageCount(), 3);
    // Changing the year does nothing to an existing block by itself; the pages are adjusted when
    // RefreshHeaderCells is called.
    g_end = CPDate(2024, 12, 31);
    block.RefreshHeaderCells();
    EXPECT_EQ(block.GetPageCount(), 2);
    // A second call with the same year must not take yet another page.
    block.RefreshHeaderCells();
    EXPECT_EQ(block.GetPageCount(), 2);
}

TEST_F(Blk111Test, TaxDifferencesAndTheYearsSum)
{
    CBlk111 block;
    CBlk111Variabler& first = block.PageAt(0);
    first.Amount(8, 0) = CNum0(1000);  // output VAT 25 %
    first.Amount(14, 0) = CNum0(400);  // input VAT
    first.Amount(18, 0) = CNum0(-600); // paid
    first.Amount(0, 1) = CNum0(900);
    first.Amount(5, 1) = CNum0(100);
    first.Amount(1, 1) = CNum0(5000); // margin scheme: not turnover here
    first.Amount(22, 1) = CNum0(950);
    first.Amount(2, 2) = CNum0(70);
    first.Amount(24, 2) = CNum0(50);
    first.Amount(26, 1) = CNum0(60);
    block.PageAt(1).Amount(8, 3) = CNum0(10);
    // The figures were written without recalculating in between, so this one call has to derive
    // every row on both pages.
    block.Recalculate(0, 0);
    // 1000 - 400 = 600, and the payment of -600 brings the next difference to 0.
    EXPECT_EQ(Text(first.Amount(15, 0)), "600");
    EXPECT_EQ(Text(first.Amount(19, 0)), "0");
    // 900 + 100 - 950 = 50. The 5000 in row 1 is left out; with it the result would be 5050.
    EXPECT_EQ(Text(first.Amount(23, 1)), "50");
    EXPECT_EQ(Text(first.Amount(25, 2)), "20");
    // Row 5 is used a second time, on its own: 100 - 60 = 40.
    EXPECT_EQ(Text(first.Amount(27, 1)), "40");
    EXPECT_EQ(Text(first.Amount(8, 6)), "1000");
    // The sum on the second page includes the first: 1000 + 10 = 1010, and for the tax 600 + 10 =
    // 610.
    EXPECT_EQ(Text(block.PageAt(1).Amount(8, 6)), "1010");
    EXPECT_EQ(Text(block.PageAt(1).Amount(15, 6)), "610");
    // The "Summa" of the payment dates carries no sum of its own.
    EXPECT_EQ(Text(first.Amount(16, 6)), "");
    // Cell ids do not rise evenly along a row: column 3 has a lower id than column 0 here. Take
    // them from CellOf instead of counting from the first column.
    EXPECT_EQ(CBlk111Variabler::CellOf(25, 0), 3160);
    EXPECT_EQ(CBlk111Variabler::CellOf(25, 3), 1460);
}

TEST_F(Blk111Test, RecordRoundTripAndClear)
{
    RegisterVatBlockClasses();
    CBlkCollection collection;
    collection.CreateBlock(kBlk111Type, false, true);
    auto* block = dynamic_cast<CBlk111*>(collection.GetBlockData(kBlk111Type, 0));
    ASSERT_NE(block, nullptr);
    block->PageAt(1).Amount(22, 4) = CNum0(321);
    block->Recalculate(0, 0);
    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk111*>(copy.GetBlockData(kBlk111Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Text(read->PageAt(1).Amount(22, 4)), "321");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // A second write must give the same bytes, which covers the fields not compared one by one.
    EXPECT_EQ(again.Data(), out.Data());
    read->Clear();
    EXPECT_EQ(Text(read->PageAt(1).Amount(22, 4)), "");
    // Clear empties the amounts but the month headings are still in place.
    EXPECT_EQ(read->PageAt(0).Heading(0).GetText(), "Jan 2024");
}
