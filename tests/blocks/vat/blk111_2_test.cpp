/*
 * Checks CBlk111_2, whose pages hold six period columns and a sum column, and whose page count
 * follows the fiscal year and the choice of monthly, quarterly or yearly periods. The fixture's
 * callback hands out g_start and g_end, so a test calls Year before NewBlock. Type writes an
 * amount and recalculates with that cell's id, and Value reads the result back. Questions from the
 * block are answered by the scripted presenter, which also records them. The remaining tests cover
 * record versions, damaged records, print offsets and Clear.
 */
#include "blocks/vat/blk111_2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/vat/vat_fiscal_year.h"
#include "tests/blocks/blocks_test_support.h"

using namespace vat111;

namespace
{
CPDate g_start(EDateInit::Unset), g_end(EDateInit::Unset);

bool TestFiscalYear(CPDate& start, CPDate& end)
{
    start = g_start;
    end = g_end;
    return true;
}

class Blk111_2Test : public ::testing::Test
{
protected:
    Blk111_2Test()
    {
        SetVatFiscalYearSource(&TestFiscalYear);
        RegisterVatBlockClasses();
        // The dates are globals that outlive a test, so each test starts again from the calendar
        // year 2024.
        Year(CPDate(2024, 1, 1), CPDate(2024, 12, 31));
    }
    ~Blk111_2Test() override { SetVatFiscalYearSource(nullptr); }
    void Year(const CPDate& start, const CPDate& end)
    {
        g_start = start;
        g_end = end;
    }
    // The block is fetched by the index CreateBlock returned, so one test can create several, as
    // the headings test does for its cases.
    CBlk111_2& NewBlock()
    {
        const int index = collection.CreateBlock(kBlk111_2Type, false, true);
        return *dynamic_cast<CBlk111_2*>(collection.GetBlockData(kBlk111_2Type, index));
    }
    static std::vector<std::string> Headings(CBlk111_2& block)
    {
        std::vector<std::string> out;
        // Lists six headings for each page in page order, with "" for a column that has no period.
        // The sum column is left out.
        for (int p = 0; p < block.GetPageCount(); ++p)
            for (int c = 0; c < 6; ++c)
                out.push_back(block.PageAt(p).Heading(c).GetText());
        return out;
    }
    static void Type(CBlk111_2& block, int page, int row, int column, int value)
    {
        block.PageAt(page).Amount(row, column) = CNum0(value);
        // Cell ids are numbered within a page, and the page number times kPageIdStep is added to
        // make them unique in the block.
        block.Recalculate(0, page * kPageIdStep + CellOf(row, column));
    }
    static std::string Value(CBlk111_2& block, int page, int row, int column)
    {
        const CNum& n = block.PageAt(page).Amount(row, column);
        // The raw value is the amount times 1000000, so 900 is held as 900000000. The integer
        // division drops decimals, so Value suits whole amounts only.
        return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : std::to_string(n.GetRaw() / 1000000);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection collection;
};
} // namespace

TEST_F(Blk111_2Test, MonthHeadingsAndPagesFollowTheFiscalYear)
{
    // The year is written on the first heading and on each January. A page always has six columns:
    // 14 months need three pages with four blank headings on the last, and 4 months need one page
    // with two blanks.
    struct
    {
        CPDate start, end;
        std::vector<std::string> headings;
    } cases[] = {
        {CPDate(2024, 1, 1), CPDate(2024, 12, 31),
         {"Jan 2024", "Feb ", "Mar ", "Apr ", "Maj ", "Jun ", "Jul ", "Aug ", "Sep ", "Okt ", "Nov ", "Dec "}},
        {CPDate(2023, 7, 1), CPDate(2024, 6, 30),
         {"Jul 2023", "Aug ", "Sep ", "Okt ", "Nov ", "Dec ", "Jan 2024", "Feb ", "Mar ", "Apr ", "Maj ", "Jun "}},
        {CPDate(2023, 8, 1), CPDate(2025, 1, 31),
         {"Aug 2023", "Sep ", "Okt ", "Nov ", "Dec ", "Jan 2024", "Feb ", "Mar ", "Apr ", "Maj ", "Jun ", "Jul ",
          "Aug ", "Sep ", "Okt ", "Nov ", "Dec ", "Jan 2025"}},
        {CPDate(2024, 1, 1), CPDate(2024, 4, 30), {"Jan 2024", "Feb ", "Mar ", "Apr ", "", ""}},
        {CPDate(2024, 1, 1), CPDate(2025, 2, 28),
         {"Jan 2024", "Feb ", "Mar ", "Apr ", "Maj ", "Jun ", "Jul ", "Aug ", "Sep ", "Okt ", "Nov ", "Dec ",
          "Jan 2025", "Feb ", "", "", "", ""}},
    };
    for (const auto& c : cases)
    {
        Year(c.start, c.end);
        CBlk111_2& block = NewBlock();
        EXPECT_TRUE(block.IsMonthly());
        EXPECT_EQ(Headings(block), c.headings);
    }
}

TEST_F(Blk111_2Test, Box49TheDifferencesAndTheYearsSum)
{
    CBlk111_2& block = NewBlock();
    ASSERT_EQ(block.GetPageCount(), 2);
    // An untouched period shows 0 in every computed row.
    block.Recalculate(0, 0);
    EXPECT_EQ(Value(block, 0, 24, 0), "0");
    EXPECT_EQ(Value(block, 0, 34, 3), "0");
    Type(block, 0, 4, 0, 1000); // box 10
    Type(block, 0, 38, 0, 300); // box 60
    Type(block, 0, 23, 0, 400); // box 48
    // 1000 + 300 - 400 = 900: boxes 10 and 60 add, box 48 is subtracted.
    EXPECT_EQ(Value(block, 0, 24, 0), "900");
    Type(block, 0, 27, 0, -900); // paid
    // The payment is typed as a negative amount, so 900 - 900 leaves 0.
    EXPECT_EQ(Value(block, 0, 28, 0), "0");
    Type(block, 0, 37, 1, 500); // box 50 only
    EXPECT_EQ(Value(block, 0, 35, 1), "500");
    Type(block, 0, 29, 1, 450);
    // The base of 500 comes from box 50 alone, and 500 - 450 = 50.
    EXPECT_EQ(Value(block, 0, 30, 1), "50");
    Type(block, 0, 7, 2, 80);
    Type(block, 0, 31, 2, 100);
    // 80 - 100 = -20; the sign is kept when the check figure is the larger one.
    EXPECT_EQ(Value(block, 0, 32, 2), "-20");
    Type(block, 0, 15, 2, 70);
    Type(block, 0, 19, 2, 30);
    Type(block, 0, 33, 2, 90);
    // Two rows are added before the comparison: 70 + 30 - 90 = 10.
    EXPECT_EQ(Value(block, 0, 34, 2), "10");
    // The second page's Summa runs over the whole year.
    Type(block, 1, 4, 5, 250);
    // The first page's sum stops at its own months and stays at 1000, while the second page
    // carries it on: 1000 + 250 = 1250. In row 24 it is 900 + 250 = 1150.
    EXPECT_EQ(Value(block, 0, 4, 6), "1000");
    EXPECT_EQ(Value(block, 1, 4, 6), "1250");
    EXPECT_EQ(Value(block, 1, 24, 6), "1150");
}

TEST_F(Blk111_2Test, LeavingMonthlyAsksAndRemovesTheLaterPages)
{
    CBlk111_2& block = NewBlock();
    // This figure sits on the page that would disappear, so it shows whether a refusal really
    // leaves the data alone.
    Type(block, 1, 4, 0, 77);
    // "Nej": still monthly with both pages.
    presenter.answers = {2};
    // Setting the box only changes its value. The block reacts when Recalculate is called with
    // that box's cell id, which tells it which period type was picked.
    block.PageAt(0).Box(1).SetValue(true);
    block.Recalculate(0, kQuarterlyCell);
    // The next line reads the first message, so the test must stop if none was shown.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("sidan 2"), std::string::npos) << presenter.boxes[0].text;
    EXPECT_TRUE(block.IsMonthly());
    // A refusal has to undo the tick as well, or two period types would be marked at once.
    EXPECT_FALSE(block.IsQuarterly());
    EXPECT_EQ(block.GetPageCount(), 2);
    EXPECT_EQ(Value(block, 1, 4, 0), "77");
    // "Ja": one page of quarters.
    presenter.answers = {1};
    block.PageAt(0).Box(1).SetValue(true);
    block.Recalculate(0, kQuarterlyCell);
    EXPECT_TRUE(block.IsQuarterly());
    EXPECT_EQ(block.GetPageCount(), 1);
    // Quarterly still uses the six columns of the one page, now with the same heading in each.
    EXPECT_EQ(Headings(block), std::vector<std::string>(6, "Kv "));
    // Quarterly to yearly asks too, then empties columns 2-6.
    Type(block, 0, 4, 1, 5);
    presenter.answers = {1};
    block.PageAt(0).Box(2).SetValue(true);
    block.Recalculate(0, kYearlyCell);
    EXPECT_TRUE(block.IsYearly());
    // The count runs through the whole test: one refused question, one accepted, and this one.
    EXPECT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(Headings(block), (std::vector<std::string>{"År ", "", "", "", "", ""}));
    EXPECT_EQ(Value(block, 0, 4, 1), "");
    // The typed 5 is gone, but the computed row in the closed column shows 0 rather than nothing.
    EXPECT_EQ(Value(block, 0, 24, 1), "0");
    Type(block, 0, 4, 0, 9);
    EXPECT_EQ(Value(block, 0, 4, 6), "9");
    // Back to monthly: the pages the year needs, asked nothing.
    block.PageAt(0).Box(0).SetValue(true);
    block.Recalculate(0, kMonthlyCell);
    EXPECT_TRUE(block.IsMonthly());
    // The second page is created again, and the message count stays at 3 because this change puts
    // no question.
    EXPECT_EQ(block.GetPageCount(), 2);
    EXPECT_EQ(presenter.boxes.size(), 3u);
}

TEST_F(Blk111_2Test, OlderRecordsKeepTheQuarterlyChoiceInTheirExtraData)
{
    CBlk111_2& block = NewBlock();
    Type(block, 0, 4, 0, 1234);
    Type(block, 1, 23, 3, 55);
    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    // Read back at the current version: the same pages, cells and bytes.
    {
        CBlkCollection copy;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(copy.ReadBlocks(in, 280));
        auto* read = dynamic_cast<CBlk111_2*>(copy.GetBlockData(kBlk111_2Type, 0));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetPageCount(), 2);
        EXPECT_EQ(Value(*read, 0, 4, 0), "1234");
        EXPECT_EQ(Value(*read, 1, 23, 3), "55");
        CBlkWriter again;
        ASSERT_TRUE(copy.WriteBlocks(again));
        // Equal bytes mean that reading lost or altered nothing that writing puts out.
        EXPECT_EQ(again.Data(), out.Data());
    }
    // The same record from a file of version 120 has one more field.
    CBlkWriter record;
    // WriteData gives the block's own record without what the collection writes around it, so a
    // field appended to these bytes lands right after the block's last one.
    ASSERT_TRUE(block.WriteData(record));
    for (const char* field : {"1", "0"})
    {
        // A fresh copy for each pass, so that each record gets exactly one extra field.
        std::vector<std::uint8_t> bytes = record.Data();
        AppendCounted(bytes, field);
        CBlk111_2 older;
        CBlkReader in(bytes.data(), bytes.size());
        ASSERT_TRUE(older.ReadData(in, 120, "test"));
        // ReadData is called directly here, so the test makes the OnLoaded call itself before it
        // looks at the period type and the pages.
        older.OnLoaded();
        EXPECT_EQ(older.IsQuarterly(), *field == '1');
        // "1" means quarterly and leaves one page; "0" leaves the block monthly with the two pages
        // of 2024.
        EXPECT_EQ(older.GetPageCount(), *field == '1' ? 1 : 2);
        // Nothing may be left unread: a field left behind would be taken for the start of whatever
        // follows in a file.
        EXPECT_EQ(in.Remaining(), 0u);
    }
    // Other versions read no such field.
    {
        CBlk111_2 current;
        CBlkReader in(record.Data().data(), record.Size());
        // The same bytes without an extra field are complete at version 123.
        ASSERT_TRUE(current.ReadData(in, 123, "test"));
    }
}

TEST_F(Blk111_2Test, ADamagedRecordFailsTheOpen)
{
    CBlk111_2& block = NewBlock();
    CBlkWriter record;
    ASSERT_TRUE(block.WriteData(record));
    // A bad extra field.
    {
        std::vector<std::uint8_t> bytes = record.Data();
        // The field must be "0" or "1" to be accepted.
        AppendCounted(bytes, "x");
        CBlk111_2 older;
        CBlkReader in(bytes.data(), bytes.size());
        EXPECT_FALSE(older.ReadData(in, 120, "test"));
    }
    // The field missing.
    {
        CBlk111_2 older;
        CBlkReader in(record.Data().data(), record.Size());
        // At version 120 the reader expects one more field and meets the end of the data.
        EXPECT_FALSE(older.ReadData(in, 120, "test"));
    }
    // A page count no block can have (the count follows the 70 header bytes).
    {
        std::vector<std::uint8_t> bytes = record.Data();
        // The rest of the record is intact, so the refusal comes from the page count alone.
        bytes[70] = 62;
        CBlk111_2 damaged;
        CBlkReader in(bytes.data(), bytes.size());
        EXPECT_FALSE(damaged.ReadData(in, 280, "test"));
    }
    // At least one of the three failures must have told the user; which one is not checked.
    EXPECT_FALSE(presenter.boxes.empty());
}

TEST_F(Blk111_2Test, PrintPlacementOnlyForThePagesThatExist)
{
    CBlk111_2& block = NewBlock();
    std::vector<int> margins = block.GetLayoutOffsets(true);
    ASSERT_EQ(margins.size(), 369u);
    // The entries checked lie six apart, one for each page: 3 and 9 belong to the two pages of a
    // 2024 block, 15 to a third page it does not have.
    EXPECT_EQ(margins[3], -10);
    EXPECT_EQ(margins[9], -10);
    EXPECT_NE(margins[15], -10);
    EXPECT_EQ(margins.back(), -1);
}

TEST_F(Blk111_2Test, ClearEmptiesTheFiguresAndKeepsThePeriodType)
{
    CBlk111_2& block = NewBlock();
    Type(block, 0, 4, 0, 10);
    block.PageAt(0).Voucher(0).SetText("V1");
    block.Clear();
    EXPECT_EQ(Value(block, 0, 4, 0), "");
    // No separate Recalculate is needed: Clear itself leaves the computed row at 0.
    EXPECT_EQ(Value(block, 0, 24, 0), "0");
    EXPECT_EQ(block.PageAt(0).Voucher(0).GetText(), "");
    EXPECT_TRUE(block.IsMonthly());
    EXPECT_EQ(Headings(block)[0], "Jan 2024");
}
