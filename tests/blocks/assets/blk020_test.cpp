// The tax depreciation of equipment "020": year fractions, the main and the
// complementary rule, the choice between them, the new year's shift and
// the stored record.
#include <gtest/gtest.h>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk020.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/document/fake_doc_view.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// The dates are open fields, so a test can change the fiscal year while a block exists. The block
// notices only when RefreshHeaderCells is called. The default is a twelve-month year.
class CClosing020 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return end; }
    CPDate GetPreviousClosingDate() const override { return previous; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate previous{2024, 12, 31};
    CPDate end{2025, 12, 31};
};

// Declaration order matters: the scoped presenter holds the address of the presenter above it, and
// members are destroyed in reverse order.
class Blk020Test : public ::testing::Test
{
protected:
    Blk020Test()
    {
        // Must happen before the first Make, because a new block fills its percentages from these
        // dates at creation.
        SetBlkClosingInfo(&closing);
        RegisterAssetBlockClasses();
    }
    // The global pointer refers to a member. A destructor's body runs before the members go, so
    // the pointer is cleared while its target still exists.
    ~Blk020Test() override { SetBlkClosingInfo(nullptr); }
    CBlk020& Make()
    {
        const int index = blocks.CreateBlock(kBlk020Type, false, true);
        return *dynamic_cast<CBlk020*>(blocks.GetBlockData(kBlk020Type, index));
    }
    // Imitates a user's entry: the text is stored first, then the recalculation runs with that
    // cell as its origin, so that the cells depending on it follow.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    static std::string P(CBlk020& b, int row) { return T(b.Num(CBlk020::kRowBase[row] + CBlk020::kP)); }
    CClosing020 closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST(YearFraction020, CutAtEveryYearEnd)
{
    // 184/365 + 182/366 = 1.0014; 1 + 182/366 = 1.4973.
    EXPECT_EQ(T(YearFractionRounded(CPDate(2023, 7, 1), CPDate(2024, 6, 30))), "1.00");
    EXPECT_EQ(T(YearFractionRounded(CPDate(2023, 1, 1), CPDate(2024, 6, 30))), "1.50");
    // January to June has 181 days with both end dates counted: 181/365 = 0.4959, rounded to 0.50.
    EXPECT_EQ(T(YearFractionRounded(CPDate(2025, 1, 1), CPDate(2025, 6, 30))), "0.50");
    // An unset start gives exactly 0, which callers can tell from a real year length.
    EXPECT_EQ(YearFraction(CPDate(EDateInit::Unset), CPDate(2025, 6, 30)), 0);
}

TEST(YearFraction020, AYearEndingOnTheLeapDayCountsItOnce)
{
    // 306/365 + 60/366 = 1.0023; 306/365 + 59/365 = 1 (the leap day lies
    // before the year); 122/365 + 60/366 = 0.4982; the leap day alone 1/366.
    EXPECT_EQ(T(YearFractionRounded(CPDate(2023, 3, 1), CPDate(2024, 2, 29))), "1.00");
    EXPECT_DOUBLE_EQ(YearFraction(CPDate(2024, 3, 1), CPDate(2025, 2, 28)), 1.0);
    EXPECT_EQ(T(YearFractionRounded(CPDate(2023, 9, 1), CPDate(2024, 2, 29))), "0.50");
    EXPECT_NEAR(YearFraction(CPDate(2024, 2, 29), CPDate(2024, 2, 29)), 1.0 / 366, 1e-12);
}

TEST_F(Blk020Test, PercentagesFollowTheYearLengths)
{
    CBlk020& b = Make();
    // The main rule keeps 100 % less 30 % for a year of length 1, hence 70. The rows of the other
    // rule lose 20 % for each year: 80, 60, 40, 20.
    EXPECT_EQ(T(b.Num(CBlk020::kMainPercent)), "70.00");
    EXPECT_EQ(P(b, 0), "80.00");
    EXPECT_EQ(P(b, 1), "60.00");
    EXPECT_EQ(P(b, 2), "40.00");
    EXPECT_EQ(P(b, 3), "20.00");
    EXPECT_TRUE(b.Num(CBlk020::kRowBase[4] + CBlk020::kP).IsEmpty()) << "untouched at creation";
    closing.previous = CPDate(2024, 6, 30); // an 18-month year
    // The longer year measures 184/366 + 1 = 1.5027, rounded to 1.50. The main percentage becomes
    // 100 - 30 x 1.5 = 55 and the first row 100 - 20 x 1.5 = 70.
    b.RefreshHeaderCells();
    EXPECT_EQ(T(b.Num(CBlk020::kMainPercent)), "55.00");
    EXPECT_EQ(P(b, 0), "70.00");
    // Unlike creation, a refresh also writes the last row, so it turns from empty into 0.
    EXPECT_EQ(T(b.Num(CBlk020::kRowBase[4] + CBlk020::kP)), "0.00");
}

TEST_F(Blk020Test, MainRuleComplementaryRuleAndTheChoice)
{
    CBlk020& b = Make();
    Type(b, CBlk020::kOpening, "100000");
    Type(b, CBlk020::kBought, "50000");
    Type(b, CBlk020::kSold, "20000");
    // 100 000 + 50 000 - 20 000 = 130 000, and 70 % of that is the 91 000 below.
    EXPECT_EQ(T(b.Num(CBlk020::kRest)), "130000");
    EXPECT_EQ(T(b.Num(CBlk020::kMainValue)), "91000");
    // 1020 is copied as the year's remaining value: 50 000 x 80 % = 40 000.
    EXPECT_EQ(T(b.Num(1060)), "50000");
    EXPECT_EQ(T(b.Num(1100)), "40000");
    EXPECT_EQ(b.Text(CBlk020::kChoice).GetText(), "2");
    // The lower of the two values wins: 40 000 against 91 000, so the choice is "2".
    EXPECT_EQ(T(b.Num(CBlk020::kChosen)), "40000");
    // Grants count with their absolute value: 50 000 - 5 000 = 45 000 at 60 %.
    Type(b, 1110, "50000");
    Type(b, 1120, "-5000");
    EXPECT_EQ(T(b.Num(1130)), "45000");
    EXPECT_EQ(T(b.Num(1150)), "27000");
    // A base typed by hand stays through a full pass; 1 001 x 50 % = 501 (half up).
    Type(b, 1180, "1001");
    // Set directly on the cell, so nothing is recalculated until the full pass on the next line,
    // which cell id 0 asks for.
    b.Num(1190) = CNum2(50);
    b.Recalculate(0, 0);
    EXPECT_EQ(T(b.Num(1200)), "501");
    // More sold than there was: 150 000 - 200 000 would be -50 000, but the rest stops at 0. The
    // main rule then gives the lowest value and the choice moves to "1".
    Type(b, CBlk020::kSold, "200000");
    EXPECT_EQ(T(b.Num(CBlk020::kRest)), "0");
    EXPECT_EQ(b.Text(CBlk020::kChoice).GetText(), "1");
}

TEST_F(Blk020Test, AnInvalidProductChoosesNoRule)
{
    CBlk020& b = Make();
    Type(b, CBlk020::kOpening, "100000");
    Type(b, 1060, "1000");
    // Only the main rule is broken. The other rule still has a valid 80 % of 1 000 = 800, yet it
    // must not win by default, since the comparison has an unknown side.
    b.Num(CBlk020::kMainPercent).SetInvalid();
    b.Recalculate(0, 0);
    EXPECT_TRUE(b.Num(CBlk020::kMainValue).IsInvalid()) << "never a valid 0";
    EXPECT_TRUE(b.Num(CBlk020::kChosen).IsInvalid());
    EXPECT_EQ(b.Text(CBlk020::kChoice).GetText(), "");
    CBlkCollection& all = blocks;
    CCheckContextFake context(all, ledger);
    CCheckList list;
    b.AddClosingChecks(list, context);
    EXPECT_EQ(CheckCodes(list), std::vector<int>{38});
}

// A closing without the fiscal year's start gives no year length: the
// percentages of both rules are unknown ("#"), never 100 %, and the check
// lists the missing date until it is entered.
TEST_F(Blk020Test, MissingFiscalYearStartLeavesThePercentagesUnknownAndListed)
{
    // Removed before Make, so that the block is already created without a year length.
    closing.previous = CPDate(EDateInit::Unset);
    CBlk020& b = Make();
    EXPECT_TRUE(b.Num(CBlk020::kMainPercent).IsInvalid());
    EXPECT_TRUE(b.Num(CBlk020::kRowBase[0] + CBlk020::kP).IsInvalid());
    Type(b, CBlk020::kOpening, "100000");
    Type(b, 1060, "1000");
    EXPECT_TRUE(b.Num(CBlk020::kMainValue).IsInvalid()) << "not 100 % of 100 000";
    EXPECT_TRUE(b.Num(CBlk020::kRowBase[0] + CBlk020::kL).IsInvalid()) << "not 100 % of 1 000";
    EXPECT_TRUE(b.Num(CBlk020::kChosen).IsInvalid());
    CCheckContextFake context(blocks, ledger);
    {
        CCheckList list;
        b.AddClosingChecks(list, context);
        EXPECT_EQ(CheckCodes(list), (std::vector<int>{38, 38})) << "the missing date and the value it leaves open";
    }
    // The new year's shift keeps them unknown while the date is missing.
    b.Clear();
    // All five rows are checked, including the last one, which a normal creation leaves empty.
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(b.Num(CBlk020::kRowBase[row] + CBlk020::kP).IsInvalid()) << row;

    closing.previous = CPDate(2024, 12, 31);
    // The same block recovers once the date is there; it does not have to be created anew.
    b.RefreshHeaderCells();
    EXPECT_EQ(T(b.Num(CBlk020::kMainPercent)), "70.00");
    EXPECT_EQ(P(b, 0), "80.00");
    EXPECT_EQ(P(b, 1), "60.00");
    CCheckList list;
    b.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 0);
}

TEST_F(Blk020Test, NewYearShiftsTheTableAndTheParentGetsTheValue)
{
    CBlk020& b = Make();
    Type(b, 1060, "10000");
    CNum2 offered;
    // The first row's 80 % of 10 000 is offered to type 58.
    b.GetReferenceAmount(58, 5040, offered);
    EXPECT_EQ(T(offered), "8000.00");
    // Starts at 3 so that the empty result shows the call clears its output for a type it does not
    // serve, rather than leaving the old number.
    CNum2 other(3);
    b.GetReferenceAmount(29, 5040, other);
    EXPECT_TRUE(other.IsEmpty());
    b.Clear();
    EXPECT_TRUE(b.Num(1060).IsEmpty());
    // The amount moves one row down, from 1060 to 1110, while the percentages stay with their
    // rows: it now stands at 60 %.
    EXPECT_EQ(T(b.Num(1110)), "10000");
    EXPECT_EQ(P(b, 0), "80.00");
    EXPECT_EQ(P(b, 1), "60.00");
    EXPECT_EQ(P(b, 3), "20.00");
    EXPECT_EQ(T(b.Num(CBlk020::kRowBase[4] + CBlk020::kP)), "0.00");
}

TEST_F(Blk020Test, RecordReadsBackByteForByte)
{
    CBlk020& b = Make();
    Type(b, CBlk020::kOpening, "100000");
    Type(b, 1060, "4000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    // The reader is given a pointer into the first writer's data, so that writer has to stay alive
    // and unchanged while reading.
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Sizes are compared first, as the loop indexes both buffers by the length of the first. A
    // field left out by both the writing and the reading would not show in this comparison.
    ASSERT_EQ(out.Size(), again.Size());
    for (size_t i = 0; i < out.Size(); ++i)
        ASSERT_EQ(out.Data()[i], again.Data()[i]) << "byte " << i;
}

// A percentage typed into the supplementary rule's column (or the main
// rule's) outside 0-100 % is refused with the range; the one before stays.
TEST_F(Blk020Test, ATypedPercentageOutsideItsRangeIsRefused)
{
    CBlk020& b = Make();
    CBlkDocument document;
    document.SetBlock(&b);
    CFakeView view;
    document.AddView(&view);
    const int cell = CBlk020::kRowBase[2] + CBlk020::kP;
    const std::string before = T(b.Num(cell));
    // One text above the range, typed with thousands spaces, and one below it.
    for (const char* text : {"1 234 567", "-5"})
    {
        SCOPED_TRACE(text);
        // Emptied for each text, so the count of one box below belongs to this attempt alone.
        presenter.boxes.clear();
        view.editor.cell = cell;
        view.editor.Type(text);
        EXPECT_FALSE(document.CommitEdit(view, false)) << "back to the cell";
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Ange en procentsats mellan 0 och 100.");
        EXPECT_EQ(T(b.Num(cell)), before);
    }
    presenter.boxes.clear();
    view.editor.cell = cell;
    view.editor.Type("50");
    EXPECT_TRUE(document.CommitEdit(view, false));
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(T(b.Num(cell)), "50.00");
    // The view is declared after the document and so destroyed before it; taking it off the list
    // keeps the document from holding a pointer to a dead view.
    document.RemoveView(&view);
}
