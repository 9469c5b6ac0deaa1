// The deferred-tax appendix "075": the three fiscal years and their
// statutory rates, the differences, sums and deferred taxes with the change
// from year to year, the second page's header, a new closing and the record.
#include <gtest/gtest.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/tax/blk075.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// Stands in for the program's closing. The dates are public members, so a test can move the fiscal
// year while a block already exists. The previous closing is worked out as the day before start:
// 2025-01-01 gives 2024-12-31, which the second page's header shows.
class CDeferredClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return end; }
    CPDate GetPreviousClosingDate() const override { return start - 1; }
    CPDate GetFiscalYearStart() const override { return start; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate start{2025, 1, 1};
    CPDate end{2025, 12, 31};
};

// The closing is handed over by pointer to shared state, so the destructor takes it back. Its body
// runs before the members are destroyed, and no later test can reach a closing that is gone.
class Blk075Test : public ::testing::Test
{
protected:
    Blk075Test()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
    }
    ~Blk075Test() override { SetBlkClosingInfo(nullptr); }
    CBlk075& Make()
    {
        const int index = blocks.CreateBlock(kBlk075Type, false, true);
        auto& block = *dynamic_cast<CBlk075*>(blocks.GetBlockData(kBlk075Type, index));
        // Fills the labels and rates from the closing's dates. A test must therefore set
        // closing.start and closing.end before Make, or call RefreshHeaderCells again afterwards.
        block.RefreshHeaderCells();
        return block;
    }
    // Enters text as a user would: the block must accept the change by returning 1, then the
    // dependent cells are recalculated. A failed ASSERT leaves this helper alone, not the test
    // that called it.
    static void Type(CBlk075& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    static std::string V(CBlk075& block, int id)
    {
        // Keeps three states apart that are easily confused: "#" is invalid, "" is empty and
        // "0.00" is a real zero. Amounts are typed with a decimal comma but compared with a point.
        const CNum& n = block.Amount(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    CDeferredClosing closing;
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk075Test, ThreeYearsWithTheirStatutoryRates)
{
    // The rate goes by the day each year starts. 2018-07-01 - 2019-06-30 has 22.00 and 2020-07-01
    // - 2021-06-30 still has 21.40, while a year starting in March 2021 has 20.60.
    const struct
    {
        CPDate start, end;
        const char* labels[3];
        const char* rates[3];
    } cases[] = {
        {{2025, 1, 1}, {2025, 12, 31},
         {"2023-01-01 - 2023-12-31", "2024-01-01 - 2024-12-31", "2025-01-01 - 2025-12-31"},
         {"20.60", "20.60", "20.60"}},
        {{2020, 7, 1}, {2021, 6, 30},
         {"2018-07-01 - 2019-06-30", "2019-07-01 - 2020-06-30", "2020-07-01 - 2021-06-30"},
         {"22.00", "21.40", "21.40"}},
        // A year back from 29 February is 28 February.
        {{2023, 3, 1}, {2024, 2, 29},
         {"2021-03-01 - 2022-02-28", "2022-03-01 - 2023-02-28", "2023-03-01 - 2024-02-29"},
         {"20.60", "20.60", "20.60"}},
    };
    for (const auto& c : cases)
    {
        closing.start = c.start;
        closing.end = c.end;
        CBlk075& block = Make();
        // Table 0 is the oldest year and table 2 the closing's own. The same period text stands in
        // the summary label and in the table's heading.
        for (int t = 0; t < 3; ++t)
        {
            EXPECT_EQ(block.Text(CBlk075::kLabels + t).GetText(), c.labels[t]);
            EXPECT_EQ(block.Text(CBlk075::Base(t)).GetText(), std::string("Inventering ") + c.labels[t]);
            EXPECT_EQ(V(block, CBlk075::RateCell(t)), c.rates[t]) << c.labels[t];
        }
    }
}

TEST_F(Blk075Test, ATypedRateStaysWhileItsYearStays)
{
    CBlk075& block = Make();
    Type(block, CBlk075::RateCell(2), "25");
    // A refresh with unchanged dates must leave the typed 25 alone; putting the statutory rate
    // back here would lose the user's entry.
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, CBlk075::RateCell(2)), "25.00");
    // The next closing: every table's year changes.
    closing.start = CPDate(2026, 1, 1);
    closing.end = CPDate(2026, 12, 31);
    // Table 2 now covers 2026 instead of 2025, so the 25 typed for the old year gives way to the
    // statutory rate.
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, CBlk075::RateCell(2)), "20.60");
}

TEST_F(Blk075Test, DifferencesSumsDeferredTaxAndTheYearlyChange)
{
    CBlk075& block = Make();
    for (int t = 0; t < 3; ++t)
    {
        EXPECT_EQ(V(block, CBlk075::SumCell(t)), "0.00") << "no lines still sum to zero";
        EXPECT_EQ(V(block, CBlk075::DeferredCell(t)), "0.00");
    }
    // Two years back: 100 000 at 20.6 %; last year 1 234.55; this year
    // 150 000 - 30 000 + 0 at a typed 0 %, then an emptied rate.
    Type(block, CBlk075::BookedCell(0, 0), "400000");
    Type(block, CBlk075::TaxValueCell(0, 0), "300000");
    // The last line tried, with no tax value: the empty cell counts as zero, so the whole 1234.55
    // is the difference.
    Type(block, CBlk075::BookedCell(1, 14), "1234,55");
    Type(block, CBlk075::BookedCell(2, 3), "150000");
    // Only the tax value is filled in on this line, which gives 0 - 30000 = -30000. Differences
    // keep their sign, and the sum nets them: 150000 - 30000 = 120000.
    Type(block, CBlk075::TaxValueCell(2, 4), "30000");
    EXPECT_EQ(V(block, CBlk075::DifferenceCell(0, 0)), "100000.00");
    EXPECT_EQ(V(block, CBlk075::DifferenceCell(2, 4)), "-30000.00");
    EXPECT_EQ(V(block, CBlk075::DeferredCell(0)), "20600.00");
    EXPECT_EQ(V(block, CBlk075::DeferredCell(1)), "254.32") << "254.3173 rounded";
    EXPECT_EQ(V(block, CBlk075::SumCell(2)), "120000.00");
    EXPECT_EQ(V(block, CBlk075::DeferredCell(2)), "24720.00");
    EXPECT_EQ(V(block, CBlk075::kSummaryTax + 2), "24720.00");
    // The oldest year has nothing to be compared with, so its change is empty and not zero.
    EXPECT_EQ(V(block, CBlk075::kSummaryChange + 0), "");
    // The change is taken between the rounded taxes: 254.32 - 20600.00 = -20345.68, and for the
    // next year 24720.00 - 254.32 = 24465.68.
    EXPECT_EQ(V(block, CBlk075::kSummaryChange + 1), "-20345.68");
    EXPECT_EQ(V(block, CBlk075::kSummaryChange + 2), "24465.68");

    Type(block, CBlk075::RateCell(2), "0");
    EXPECT_EQ(V(block, CBlk075::DeferredCell(2)), "0.00");
    Type(block, CBlk075::RateCell(2), "");
    EXPECT_EQ(V(block, CBlk075::DeferredCell(2)), "0.00") << "an empty rate counts as 0";

    // An invalid value or rate shows "#", not a tax of 0.00.
    block.Amount(CBlk075::TaxValueCell(0, 5)).SetInvalid();
    block.Amount(CBlk075::RateCell(1)).SetInvalid();
    // SetInvalid writes straight to the cell and goes past the edit path, so the recalculation has
    // to be started by hand.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, CBlk075::SumCell(0)), "#");
    EXPECT_EQ(V(block, CBlk075::DeferredCell(0)), "#");
    // Table 1 has valid amounts and an invalid rate; that alone is enough to make its tax invalid.
    EXPECT_EQ(V(block, CBlk075::DeferredCell(1)), "#");
    EXPECT_EQ(V(block, CBlk075::kSummaryChange + 1), "#");
}

TEST_F(Blk075Test, TheSecondPageCarriesTheHeader)
{
    CBlk075& block = Make();
    block.SetAppendixNumber("14");
    block.Page().SetValue(3);
    // No recalculation follows, so the second page's number must come out right without one: 3 + 1
    // = 4.
    block.OnCellChanged(50, "3", true);
    EXPECT_EQ(block.Text(5000).GetText(), "Testbolaget AB");
    EXPECT_EQ(block.GetCellText(5030), "14");
    EXPECT_EQ(block.GetCellText(5050), "4") << "the page after the first";
    EXPECT_EQ(block.Text(5090).GetText(), "Saldo 2025-12-31");
    EXPECT_EQ(block.Text(5080).GetText(), "Saldo 2024-12-31");
    EXPECT_FALSE(block.UsesAccountCell());
}

TEST_F(Blk075Test, ANewClosingKeepsTheLinesAndEmptiesTheResults)
{
    CBlk075& block = Make();
    Type(block, CBlk075::ItemCell(2, 0), "Byggnader");
    Type(block, CBlk075::BookedCell(2, 0), "500000");
    Type(block, CBlk075::RateCell(2), "25");
    // Clear stands for the start of a new closing. Entered values and the typed rate survive, but
    // the results become empty, not 0.00, until the next recalculation.
    block.Clear();
    EXPECT_EQ(V(block, CBlk075::BookedCell(2, 0)), "500000.00");
    EXPECT_EQ(V(block, CBlk075::RateCell(2)), "25.00");
    for (int id : {CBlk075::DifferenceCell(2, 0), CBlk075::SumCell(2), CBlk075::DeferredCell(2),
                   CBlk075::kSummaryTax + 2, CBlk075::kSummaryChange + 2})
        EXPECT_EQ(V(block, id), "") << id;

    CBlkWriter out;
    // Fills the results again before they are written: 500000 at 25 % gives the 125000.00 expected
    // after reading.
    block.Recalculate(0, 0);
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk075*>(read.GetBlockData(kBlk075Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, CBlk075::DeferredCell(2)), "125000.00");
    EXPECT_EQ(again->GetCellText(CBlk075::ItemCell(2, 0)), "Byggnader");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Writing what was read must give the same bytes, which also covers the cells not compared one
    // by one above.
    EXPECT_EQ(second.Data(), out.Data());
}
