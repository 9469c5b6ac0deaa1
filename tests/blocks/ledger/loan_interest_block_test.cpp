// The accrued loan interest appendix 034: interest of a loan row up to the
// closing date in whole kronor, computed for the edited row only; carried
// page totals; the reconciliation with the accrued-interest account.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk034.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Offsets of the second and third page, added to an in-page cell id to get the full id.
constexpr int P1 = kPageIdStep, P2 = 2 * kPageIdStep;

// Fixture for the loan interest appendix. Its rows have a base id per column plus the row number,
// so cell 1403 is the debt of row 3 and NumAt(CBlk034::kInterest, 3) is the cell with id 1503.
class LoanInterestTest : public ::testing::Test
{
protected:
    LoanInterestTest() { RegisterLedgerBlockClasses(); }
    CBlk034& Make(int pages = 1)
    {
        const int index = blocks.CreateBlock(kBlk034Type, false, true);
        auto& block = *dynamic_cast<CBlk034*>(blocks.GetBlockData(kBlk034Type, index));
        // Set before anything is typed, because the days of interest are counted up to this date
        // as soon as a row is edited.
        block.ClosingDate() = CPDate(2025, 12, 31);
        while (block.GetPageCount() < pages)
            block.AddPage(false);
        return block;
    }
    // The edit must be accepted, that is return 1. A failed ASSERT leaves this function, so a
    // rejected value is not recalculated, but the calling test goes on.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string Interest(CBlk034& block, int page, int row)
    {
        return T(block.PageAt(page).NumAt(CBlk034::kInterest, row));
    }

    // Declared before the scoped object that holds its address, so it outlives it. The ledger
    // likewise outlives the blocks.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

// Interest is debt x rate / 100 x days / 365, rounded to whole kronor. A start after the closing
// date gives no negative interest, and a row that lacks one of its three inputs gets 0.
TEST_F(LoanInterestTest, InterestOfALoanUpToTheClosingDate)
{
    // Closing date 2025-12-31; days counted with both ends.
    struct Case
    {
        const char* debt;
        const char* rate;
        const char* from;
        const char* interest;
    } cases[] = {
        {"100000", "5", "2025-12-01", "425"},  // 5000 x 31 / 365 = 424.66
        {"100000", "5", "2025-12-31", "14"},   // one day: 13.70
        {"100000", "5", "2026-01-01", "0"},    // the day after: 0 days
        {"100000", "5", "2026-01-02", "0"},    // later still
        {"100000", "", "2025-12-01", "0"},     // no rate
        {"", "5", "2025-12-01", "0"},          // no debt
        {"100000", "5", "", "0"},              // no date
        {"-36500", "10", "2025-01-01", "-3650"}, // a whole year, a negative debt
        {"73", "1", "2025-07-03", "0"},        // 0.36 rounds down
        {"182500", "1", "2025-12-31", "5"},    // 5.00 exactly
    };
    // One block takes the cases in separate rows, which also lets the total over them be checked
    // at the end.
    CBlk034& block = Make();
    int row = 0;
    for (const Case& c : cases)
    {
        // An empty input is not typed at all. The row is still computed by the edits of its other
        // cells, so the interest reads 0 and not empty.
        if (*c.debt)
            Type(block, CBlk034::kDebt + row, c.debt);
        if (*c.rate)
            Type(block, CBlk034::kRate + row, c.rate);
        if (*c.from)
            Type(block, CBlk034::kFrom + row, c.from);
        EXPECT_EQ(Interest(block, 0, row), c.interest) << row;
        ++row;
    }
    // 425 + 14 - 3650 + 5
    EXPECT_EQ(T(*block.PageAt(0).Num(CBlk034::kTotal)), "-3206");
}

// A figure that cannot be computed must stay visible as invalid, in the row and in the total,
// since a 0 would pass for a loan without interest.
TEST_F(LoanInterestTest, InvalidInputGivesAnInvalidInterestNotZero)
{
    CBlk034& block = Make();
    Type(block, 1400, "100000");
    Type(block, 1200, "2025-12-01");
    // Set directly in the cell, then recalculated as if the rate had been edited; with the date
    // and debt in place, the rate alone spoils the row.
    block.PageAt(0).NumAt(CBlk034::kRate, 0).SetInvalid();
    block.Recalculate(0, 1300);
    EXPECT_TRUE(block.PageAt(0).NumAt(CBlk034::kInterest, 0).IsInvalid());
    EXPECT_TRUE(block.GetReconcileAmount().IsInvalid()) << "the total over it is invalid";
    // A valid rate repairs the row: 5000 x 31 / 365 again.
    Type(block, 1300, "5");
    EXPECT_EQ(Interest(block, 0, 0), "425");
    // An interest beyond what the cell holds is invalid too, and so is one
    // whose product of debt and rate is beyond any number.
    Type(block, 1401, "99999999");
    // From 1 January the whole year counts, so the interest is debt x rate / 100: at 200 percent
    // that is 199999998.
    Type(block, 1201, "2025-01-01");
    for (const char* rate : {"200", "99999999"})
    {
        Type(block, 1301, rate);
        EXPECT_TRUE(block.PageAt(0).NumAt(CBlk034::kInterest, 1).IsInvalid()) << rate;
        // Row 0 still holds its valid 425, but one invalid row is enough to make the total
        // invalid.
        EXPECT_TRUE(block.GetReconcileAmount().IsInvalid()) << rate;
    }
}

// Interest is computed when a loan cell of the row is edited, so an interest typed by hand
// survives edits elsewhere and full passes, which renew just the totals and carried rows.
TEST_F(LoanInterestTest, OnlyTheEditedRowIsComputedAndTotalsCarryOverThreePages)
{
    CBlk034& block = Make(3);
    // Row 3 on page 0 has its interest typed by hand.
    Type(block, 1003, "Nordbanken");
    // The row has no debt, rate or date, so computing it would turn the 777 into 0.
    Type(block, 1503, "777");
    // Row 3 on page 1 is a loan from 1 December.
    Type(block, P1 + 1403, "100000");
    Type(block, P1 + 1203, "2025-12-01");
    Type(block, P1 + 1303, "5");
    EXPECT_EQ(Interest(block, 1, 3), "425");
    EXPECT_EQ(Interest(block, 0, 3), "777") << "the same row of another page stays as typed";
    // Empty and not 0: the row has never been computed.
    EXPECT_EQ(Interest(block, 2, 3), "");
    block.Recalculate(0, 0);
    EXPECT_EQ(Interest(block, 0, 3), "777") << "a full pass computes no row";

    // An interest typed on the last page. Page 1 carries 777, page 2 carries 777 + 425 = 1202, and
    // the final total is 1302.
    Type(block, P2 + 1510, "100");
    EXPECT_EQ(block.GetCellText(P1 + 1000), "TRANSPORTSUMMA");
    EXPECT_EQ(Interest(block, 1, 0), "777");
    EXPECT_EQ(Interest(block, 2, 0), "1202");
    // The amount to reconcile has two decimals, while the interest cells hold whole kronor.
    EXPECT_EQ(T(block.GetReconcileAmount()), "1302.00");
    EXPECT_EQ(block.GetCellText(P1 + CBlk034::kLabel), "TRANSPORTSUMMA");
    EXPECT_EQ(block.GetCellText(P2 + CBlk034::kLabel), "SUMMA");
}

// The account is a debt with a negative ledger balance, while the appendix shows the interest as
// positive. The sign is turned before comparing: -425 - (-400) = -25.
TEST_F(LoanInterestTest, ProposalChecksAndANewYear)
{
    ledger.balances[2960] = Kr("-400");
    CBlk034& block = Make(2);
    Type(block, kCellAccount, "2960");
    Type(block, 1000, "Nordbanken");
    Type(block, 1100, "L-1");
    Type(block, 1400, "100000");
    Type(block, 1300, "5");
    // With the last of the three inputs in place the row computes its 425.
    Type(block, 1200, "2025-12-01");
    BookingProposals out;
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2960);
    EXPECT_EQ(T(out[0].amount), "-25.00") << "425 accrued against 400 booked";
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 1) << "the difference, once for both pages";

    // A new year keeps the lender and loan number but empties the date, debt and interest. The
    // carried row's label stays, and the total is a computed 0.
    block.Clear();
    EXPECT_EQ(block.GetCellText(1000), "Nordbanken");
    EXPECT_EQ(block.GetCellText(1100), "L-1");
    EXPECT_EQ(block.GetCellText(1200), "");
    EXPECT_TRUE(block.PageAt(0).NumAt(CBlk034::kDebt, 0).IsEmpty());
    EXPECT_TRUE(block.PageAt(0).NumAt(CBlk034::kInterest, 0).IsEmpty());
    EXPECT_EQ(block.GetCellText(P1 + 1000), "TRANSPORTSUMMA");
    EXPECT_EQ(T(block.GetReconcileAmount()), "0.00");
}

// The loan sits on the second page, so the record must bring back both pages for the total to come
// out right.
TEST_F(LoanInterestTest, RecordsReadBackByteForByte)
{
    CBlk034& block = Make(2);
    Type(block, P1 + 1001, "Sparbanken Öst");
    Type(block, P1 + 1401, "50000");
    Type(block, P1 + 1301, "3,5");
    Type(block, P1 + 1201, "2025-10-01");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk034*>(copy.GetBlockData(kBlk034Type, 0));
    ASSERT_NE(read, nullptr);
    // 50000 x 3.5 % x 92 / 365 = 441.10
    EXPECT_EQ(T(read->GetReconcileAmount()), "441.00");
    EXPECT_EQ(read->GetCellText(P1 + 1001), "Sparbanken Öst");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    EXPECT_EQ(out.Data(), again.Data());
}

// RowInfo counts the rows through the pages, 35 to a page, so index 35 is row 0 of the second
// page. That row is marked used from the start because it holds the carried total.
TEST_F(LoanInterestTest, SubAppendicesGetRowsButNeverACarriedRow)
{
    // A separate one-page block, made just for this count.
    EXPECT_EQ(Make().RowInfo().GetCount(), 35);
    CBlk034& block = Make(2);
    ASSERT_EQ(block.RowInfo().GetCount(), 70);
    EXPECT_TRUE(block.RowInfo().IsUsed(35)) << "page 1's carried row";
    EXPECT_FALSE(block.RowInfo().IsUsed(36));
    // 35 children fill page 0; the 36th goes past the carried row.
    for (int id = 1; id <= 36; ++id)
        ASSERT_TRUE(block.MayLinkChild(99, id, id)) << id;
    // A linked child takes the first free row: child 35 gets index 34, the last row of page 0, and
    // child 36 skips index 35.
    EXPECT_EQ(block.RowInfo().Find(99, 35), 34);
    EXPECT_EQ(block.RowInfo().Find(99, 36), 36);
    // A page added later brings 35 more rows, with its own carried row, index 70, taken at once.
    block.AddPage(false);
    EXPECT_EQ(block.RowInfo().GetCount(), 105);
    EXPECT_EQ(block.RowInfo().Find(99, 1), 0) << "the links stay";
    EXPECT_TRUE(block.RowInfo().IsUsed(70));
}
