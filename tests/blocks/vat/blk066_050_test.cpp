/*
 * Exercises CBlk066 and CBlk050 by writing values into numbered cells and reading back what
 * Recalculate derives from them. The months of the first block come from a fiscal-year callback
 * that reads g_start, so a test sets that date before it constructs the block. Amounts are
 * compared as text, which keeps empty, invalid and zero apart.
 */
#include "blocks/vat/blk066_050.h"

#include <gtest/gtest.h>

#include <string>

#include "blocks/vat/vat_fiscal_year.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
CPDate g_start(EDateInit::Unset);

bool FiscalYear(CPDate& start, CPDate& end)
{
    start = g_start;
    // The end is the first day of the start month one year later: a start of 2024-09-01 gives
    // 2025-09-01.
    end = CPDate(g_start.GetYear() + 1, g_start.GetMonth(), 1);
    return true;
}

std::string Text(const CNum& n)
{
    // The decimals follow the number itself: the same call gives "12000" for a cell here and
    // "0.00" for the reconcile amount.
    return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone);
}

void Set(CListBlock& block, int cell, int value)
{
    block.Num(cell) = CNum0(value);
    block.Recalculate(0, cell);
}
} // namespace

TEST(Blk066, MonthsOfTheFiscalYearLabelTheRows)
{
    SetVatFiscalYearSource(&FiscalYear);
    struct
    {
        int month;
        std::string row0, row4, row11;
    } cases[] = {{1, "Jan", "Maj", "Dec"}, {9, "Sep", "Jan", "Aug"}, {5, "Maj", "Sep", "Apr"}};
    for (const auto& c : cases)
    {
        // The labels are read straight after construction, with no Recalculate between, so the
        // date must be in place first. With a start in September, row 4 is January and row 11
        // August.
        g_start = CPDate(2024, c.month, 1);
        CBlk066 block;
        EXPECT_EQ(block.Text(1000).GetText(), c.row0);
        EXPECT_EQ(block.Text(1004).GetText(), c.row4);
        EXPECT_EQ(block.Text(1011).GetText(), c.row11);
    }
    SetVatFiscalYearSource(nullptr);
}

TEST(Blk066, DifferencesAndSums)
{
    CBlk066 block;
    Set(block, 1100, 12000);
    EXPECT_EQ(Text(block.Num(1300)), "12000");
    EXPECT_EQ(Text(block.Num(1610)), "12000");
    EXPECT_EQ(Text(block.Num(1620)), "0");
    EXPECT_EQ(Text(block.Num(1630)), "12000");
    // Row 3 gets the same amount on both sides: its own difference is 0, the first total grows to
    // 24000 and the total difference stays at 12000.
    Set(block, 1103, 12000);
    Set(block, 1203, 12000);
    EXPECT_EQ(Text(block.Num(1303)), "0");
    EXPECT_EQ(Text(block.Num(1630)), "12000");
    // A payment day or a comment changes nothing; a full recalculation neither.
    block.Text(1500).SetText("OK");
    block.Recalculate(0, 1500);
    block.Recalculate(0, 0);
    EXPECT_EQ(Text(block.Num(1610)), "24000");
    EXPECT_EQ(Text(block.GetReconcileAmount()), "0.00");
    // Clear leaves the sums empty, not 0, and keeps the month names.
    block.Clear();
    EXPECT_EQ(Text(block.Num(1100)), "");
    EXPECT_EQ(Text(block.Num(1610)), "");
    // The labels are there although this test installs no fiscal-year source.
    EXPECT_FALSE(block.Text(1000).GetText().empty());
}

TEST(Blk050, EachSectionShowsItsDifference)
{
    CBlk050 block;
    auto set = [&](int cell, const char* value) {
        CNum2 n;
        n.Parse(value, '.', kNumSepNone);
        block.Num(cell) = n;
        block.Recalculate(0, cell);
    };
    EXPECT_EQ(Text(block.Num(1070)), "");
    set(1000, "1500.00");
    set(1030, "1000.00");
    set(1060, "400.00");
    // 1500 - 1000 - 400 = 100.
    EXPECT_EQ(Text(block.Num(1070)), "100.00");
    set(1180, "300.00");
    set(1210, "200.00");
    set(1240, "500.00");
    EXPECT_EQ(Text(block.Num(1280)), "0.00");
    set(1400, "50.00");
    // A figure typed only in the subtracted row gives a negative difference, while the untouched
    // section behind cell 1150 stays empty instead of showing 0.
    EXPECT_EQ(Text(block.Num(1410)), "-50.00");
    EXPECT_EQ(Text(block.Num(1150)), "");
    EXPECT_EQ(Text(block.GetReconcileAmount()), "0.00");
    BookingProposals out;
    // Differences of 100.00 and -50.00 are standing at this point, and still nothing is proposed
    // for booking.
    EXPECT_EQ(block.CollectBookingProposals(out), 0);
    // A new closing keeps what was typed.
    block.Clear();
    EXPECT_EQ(Text(block.Num(1000)), "1500.00");
}

TEST(Blk050, FocusingACellShowsNoAccountEvenWithAHeaderAccount)
{
    CBlk050 block050;
    CBlk066 block066;
    for (CBlkData2* block : {static_cast<CBlkData2*>(&block050), static_cast<CBlkData2*>(&block066)})
    {
        // With a header account set, a result of 0 cannot come from the account merely being
        // empty.
        block->Account().SetValue(1930);
        for (int cell : {60, 1000, 1030})
            EXPECT_EQ(block->ShowFocusAccount(cell), 0) << block->GetType() << " " << cell;
    }
}
