// The amount breakdown "001" and the balance breakdowns "002" and
// "002B": rows over pages with carried totals, the roll-forward of a new
// year, proposals against the ledger and the check's findings.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk001.h"
#include "blocks/ledger/blk002.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Fixture for the three list appendices. A test creates blocks in one shared collection, edits
// them through Type, which stores a value and then recalculates, and reads the cells back as text
// through T. Cells are addressed either by full id on the block or by page and in-page id through
// PageAt.
class ListBlockTest : public ::testing::Test
{
protected:
    // The classes are registered in the constructor, so this is done before a test body asks the
    // collection for its first block.
    ListBlockTest() { RegisterLedgerBlockClasses(); }

    // Makes an empty appendix in the collection and hands it back as its own class. Pages are
    // added until the wanted count is reached, so the pages a new block starts with are counted
    // too. Repeated calls with one type give separate blocks, as the index from CreateBlock picks
    // the new one.
    template <class Block>
    Block& Create(int type, int pages = 1)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<Block*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr);
        while (block->GetPageCount() < pages)
            block->AddPage(false);
        return *block;
    }
    // Types the value into a cell (full id) as an edit does.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        // The value has to be stored before the recalculation, which reads it from the cell. The
        // id passed on tells Recalculate which row was edited; 0 in its place means a full pass.
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }

    // Declared before the collection, so it is constructed first and destroyed last: the fake
    // registers itself as the account source in its constructor and withdraws in its destructor,
    // and the blocks live inside that span.
    CLedgerFake ledger;
    CBlkCollection blocks;
};

// A full cell id is the page index times kPageIdStep plus the id within the page, so P1 + 1100 is
// cell 1100 of PageAt(1), the second page.
constexpr int P1 = kPageIdStep, P2 = 2 * kPageIdStep;
} // namespace

// Row 0 of a later page shows the total of the page before, and cell 1200 sums the page with that
// row included. The last page's total is therefore the sum of the whole block.
TEST_F(ListBlockTest, AmountBreakdownCarriesEveryPageTotalToTheLast)
{
    auto& block = Create<CBlk001>(kBlk001Type, 3);
    Type(block, 1100, "100");
    // Typed text takes a decimal comma, while T prints a point.
    Type(block, 1134, "50,25");
    Type(block, P1 + 1101, "10");
    Type(block, P2 + 1105, "-1");
    // Page 2 (the third) holds 160.25 carried and -1 of its own.
    EXPECT_EQ(T(*block.NumCell(P1 + 1100)), "150.25");
    // 150.25 carried in row 0 plus the 10 typed in row 1.
    EXPECT_EQ(T(*block.NumCell(P1 + 1200)), "160.25");
    EXPECT_EQ(T(*block.NumCell(P2 + 1100)), "160.25");
    // The amount to reconcile is the last page's total: 160.25 - 1.
    EXPECT_EQ(T(block.GetReconcileAmount()), "159.25");
    // A carried row is labelled in its text cell 1000. The label of the total, cell 1300, depends
    // on the page's place: one wording while a page follows, another on the last page.
    EXPECT_EQ(block.PageAt(1).Text(1000)->GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(block.PageAt(0).Text(1300)->GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(block.PageAt(2).Text(1300)->GetText(), "SUMMA");
    // The carried row is closed to input; the first page's row 0 is not.
    EXPECT_EQ(block.Cells().Lookup(P1 + 1100)->status, kCellStatusReadOnly);
    EXPECT_EQ(block.Cells().Lookup(1100)->status, kCellStatusNormal);

    // A change on the first page reaches the last total at once.
    Type(block, 1100, "200");
    // 100 more on the first page, 159.25 + 100, with one recalculation running through both later
    // pages.
    EXPECT_EQ(T(block.GetReconcileAmount()), "259.25");
}

// Clearing keeps the row texts and empties the typed amounts, but the totals are computed again
// and become a real zero.
TEST_F(ListBlockTest, AmountBreakdownClearedKeepsItsTexts)
{
    auto& block = Create<CBlk001>(kBlk001Type, 2);
    block.PageAt(0).Text(1003)->SetText("Hyra");
    Type(block, 1103, "4500");
    block.Clear();
    EXPECT_EQ(block.PageAt(0).Text(1003)->GetText(), "Hyra");
    EXPECT_TRUE(block.PageAt(0).Num(1103)->IsEmpty());
    for (int page = 0; page < 2; ++page)
    {
        // IsValue tells a computed 0 from an empty cell, which T would print as an empty string.
        const CNum& total = *block.PageAt(page).Num(1200);
        EXPECT_TRUE(total.IsValue()) << page;
        EXPECT_EQ(T(total), "0.00") << page;
    }
}

// The edited cell decides which way a row is derived. Opening, increase or decrease gives closing
// = opening + increase - decrease. A typed closing balance instead replaces both change cells with
// the net difference: with 1000, 100 and 30 the closing is 1070, and typing 1200 over it gives
// 1200 - 1000 = 200 as increase and an empty decrease.
TEST_F(ListBlockTest, BalanceBreakdownDerivesTheEditedRow)
{
    struct Case
    {
        const char* opening;
        const char* increase;
        const char* decrease;
        const char* closing; // typed last when not empty
        const char* wantIncrease;
        const char* wantDecrease;
        const char* wantClosing;
    } cases[] = {
        {"1000", "", "", "1250", "250.00", "", "1250.00"},
        // A typed increase and decrease both stay.
        {"1000", "100", "300", "", "100.00", "300.00", "800.00"},
        {"1000", "100", "30", "", "100.00", "30.00", "1070.00"},
        // A typed closing balance gives the change on one side.
        {"1000", "100", "30", "1200", "200.00", "", "1200.00"},
        {"1000", "", "", "900", "", "100.00", "900.00"},
        {"1000", "", "", "1000", "", "", "1000.00"},
        {"", "", "", "", "", "", ""},
    };
    // The first row and a later one follow the same rules.
    for (int row : {0, 1})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(row) + ": " + c.opening + " " + c.increase + " " + c.decrease + " " + c.closing);
            // A new block for each case, so nothing typed in an earlier one is left in the row.
            auto& block = Create<CBlk002>(kBlk002Type);
            Type(block, 1100 + row, c.opening);
            Type(block, 1200 + row, c.increase);
            Type(block, 1300 + row, c.decrease);
            // The closing balance comes last, because the cell edited last rules the row; a later
            // opening or change would derive it anew.
            if (*c.closing)
                Type(block, 1400 + row, c.closing);
            CColumnPage& page = block.PageAt(0);
            EXPECT_EQ(T(*page.Num(1200 + row)), c.wantIncrease);
            EXPECT_EQ(T(*page.Num(1300 + row)), c.wantDecrease);
            EXPECT_EQ(T(*page.Num(1400 + row)), c.wantClosing);
        }
}

// The first row of the first page is no carried row: edits of other cells,
// a later page and a full pass (as on opening) leave what was typed in it.
TEST_F(ListBlockTest, BalanceBreakdownKeepsWhatWasTypedInTheFirstRow)
{
    auto& block = Create<CBlk002>(kBlk002Type, 2);
    Type(block, 1100, "1000");
    Type(block, 1200, "500");
    Type(block, 1300, "200");
    // Stored as an older version kept it: a closing balance of its own.
    Type(block, 1101, "40");
    // Parsed straight into the cell, past Type, so that no recalculation derives the row from the
    // stored figures at this point.
    block.PageAt(0).Num(1401)->Parse("45", '.', kNumSepNone);
    block.PageAt(0).Num(1201)->Parse("5", '.', kNumSepNone);
    // The edits cover a text, another row's opening, the account, a row on the next page and, as
    // 0, the full pass. None of them touches rows 0 and 1, whose figures must stay after each
    // step.
    for (int edited : {1000, 1105, kCellAccount, P1 + 1103, 0})
    {
        SCOPED_TRACE(edited);
        // 0 is no cell to type in; it stands for the full pass.
        if (edited == 0)
            block.Recalculate(0, 0);
        else
            Type(block, edited, edited % kPageIdStep == 1000 ? "Lån" : "7");
        // Row 0 closes at 1000 + 500 - 200 = 1300. Row 1 keeps the 5 and 45 that were put in
        // directly.
        CColumnPage& page = block.PageAt(0);
        EXPECT_EQ(T(*page.Num(1100)), "1000.00");
        EXPECT_EQ(T(*page.Num(1200)), "500.00");
        EXPECT_EQ(T(*page.Num(1300)), "200.00");
        EXPECT_EQ(T(*page.Num(1400)), "1300.00");
        EXPECT_EQ(T(*page.Num(1201)), "5.00");
        EXPECT_EQ(T(*page.Num(1401)), "45.00");
    }
    // The totals are the columns' sums: 1000 + 40 + 7, 505, 200, 1345 + 7.
    CColumnPage& page = block.PageAt(0);
    // The 7 in these sums was typed in cell 1105. The one typed on the second page is not part of
    // the first page's totals, and the one in the account cell is no amount.
    EXPECT_EQ(T(*page.Num(1050)), "1047.00");
    EXPECT_EQ(T(*page.Num(1060)), "505.00");
    EXPECT_EQ(T(*page.Num(1070)), "200.00");
    EXPECT_EQ(T(*page.Num(1080)), "1352.00");
}

// The four columns are carried separately. If the net change of -100 were carried instead, the
// closing balance would still be right but the increase and decrease totals would be lost.
TEST_F(ListBlockTest, BalanceBreakdownKeepsTheCarriedIncreaseAndDecrease)
{
    auto& block = Create<CBlk002>(kBlk002Type, 3);
    Type(block, 1100, "1000");
    Type(block, 1200, "100");
    Type(block, 1101, "500");
    Type(block, 1301, "200");
    block.Recalculate(0, 0);
    // Page 0: opening 1500, increase 100, decrease 200, closing 1400; the
    // later pages carry all four, none netted into the other.
    for (int page = 1; page < 3; ++page)
    {
        CColumnPage& p = block.PageAt(page);
        // The later pages have no rows of their own here, so their totals equal what was carried:
        // 1500 + 100 - 200 = 1400.
        EXPECT_EQ(T(*p.Num(1060)), "100.00") << page;
        EXPECT_EQ(T(*p.Num(1070)), "200.00") << page;
        EXPECT_EQ(T(*p.Num(1050)), "1500.00") << page;
        EXPECT_EQ(T(*p.Num(1080)), "1400.00") << page;
    }
    EXPECT_EQ(T(block.GetReconcileAmount()), "1400.00");
}

// In a new year the closing balance becomes the opening one, so it must be taken over before the
// changes it was derived from are emptied.
TEST_F(ListBlockTest, ClearedBalanceBreakdownsRollForward)
{
    auto& full = Create<CBlk002>(kBlk002Type);
    full.PageAt(0).Text(1000)->SetText("Lån");
    Type(full, 1100, "1000");
    Type(full, 1200, "250");
    full.Clear();
    CColumnPage& p = full.PageAt(0);
    EXPECT_EQ(p.Text(1000)->GetText(), "Lån");
    // 1000 + 250, last year's closing balance.
    EXPECT_EQ(T(*p.Num(1100)), "1250.00");
    EXPECT_TRUE(p.Num(1200)->IsEmpty());
    EXPECT_TRUE(p.Num(1300)->IsEmpty());
    EXPECT_EQ(T(*p.Num(1060)), "0.00");

    // The other form keeps 450 as closing balance as well as moving it to the opening column,
    // where it replaces the 300.
    auto& two = Create<CBlk002B>(kBlk002BType);
    Type(two, 1100, "300");
    Type(two, 1400, "450");
    two.Clear();
    EXPECT_EQ(T(*two.PageAt(0).Num(1100)), "450.00");
    EXPECT_EQ(T(*two.PageAt(0).Num(1400)), "450.00");
    EXPECT_EQ(T(*two.PageAt(0).Num(1050)), "450.00");
}

// An edit sums its own page and those after it. Earlier pages are not summed again, and their
// stored total is what gets carried.
TEST_F(ListBlockTest, OpeningClosingBreakdownSumsFromTheEditedPageOn)
{
    auto& block = Create<CBlk002B>(kBlk002BType, 3);
    Type(block, 1400, "100");
    block.PageAt(0).Num(1401)->Parse("7", '.', kNumSepNone); // not yet summed
    Type(block, P1 + 1401, "20");
    EXPECT_EQ(T(*block.PageAt(0).Num(1080)), "100.00") << "the page before keeps its total";
    // 100 carried + 20. The unsummed 7 on the first page would have made it 127.
    EXPECT_EQ(T(*block.PageAt(1).Num(1080)), "120.00");
    EXPECT_EQ(T(block.GetReconcileAmount()), "120.00");
}

// One appendix is asked, but the amounts of the appendices with the same account are added up
// before the comparison. The proposal is that sum less the ledger balance.
TEST_F(ListBlockTest, ProposalComparesEveryAppendixOfTheAccountWithTheLedger)
{
    // The entry also makes the account exist, since the fake looks for it among the balances.
    ledger.balances[1510] = Kr("1000");
    auto& amounts = Create<CBlk001>(kBlk001Type);
    auto& balances = Create<CBlk002B>(kBlk002BType);
    Type(amounts, kCellAccount, "1510");
    Type(balances, kCellAccount, "1510");
    Type(amounts, 1100, "700");
    Type(balances, 1400, "200");

    BookingProposals out;
    ASSERT_EQ(1, amounts.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 1510);
    // 700 + 200 - 1000. A negative difference is proposed on the credit side.
    EXPECT_EQ(T(out[0].amount), "-100.00");
    EXPECT_EQ(out[0].side, kSideCredit);

    Type(balances, 1400, "300");
    // Proposals are appended to the list, so it is emptied before the next call.
    out.clear();
    EXPECT_EQ(0, amounts.CollectBookingProposals(out)) << "700 + 300 agree with the ledger";
    amounts.OnCellChanged(kCellAccount, "1511", true); // no question asked: not recalculated
    EXPECT_EQ(0, amounts.CollectBookingProposals(out)) << "no such account";
}

// The findings follow from two comparisons: the closing total with the ledger balance (code 21)
// and the opening total with last year's balance (code 24). Without an account there is nothing to
// compare and 23 comes alone.
TEST_F(ListBlockTest, CheckNamesAMissingAccountOrTheDifference)
{
    ledger.balances[1930] = Kr("500");
    ledger.previous[1930] = Kr("400");
    auto& block = Create<CBlk002>(kBlk002Type, 2);
    // The context holds references to the collection and the ledger, so one context serves the
    // whole test and sees what is typed later.
    CCheckContextFake context(blocks, ledger);

    CCheckList missing;
    block.AddClosingChecks(missing, context);
    EXPECT_EQ(CheckCodes(missing), (std::vector<int>{23})) << "no account typed";

    Type(block, kCellAccount, "1930");
    Type(block, 1100, "400");
    Type(block, 1200, "50");
    // The check adds to the list it is given; a fresh one per stage keeps the findings apart.
    CCheckList differs;
    block.AddClosingChecks(differs, context);
    EXPECT_EQ(CheckCodes(differs), (std::vector<int>{21})) << "closing 450 against 500, opening agrees";

    // A second increase of 50 brings the closing total from 450 to the ledger's 500.
    Type(block, 1201, "50");
    CCheckList agrees;
    block.AddClosingChecks(agrees, context);
    EXPECT_TRUE(agrees.GetSize() == 0);

    // A lower opening also moves the closing total, to 300 + 50 + 50 = 400 against 500, so both
    // findings appear.
    Type(block, 1100, "300");
    CCheckList previous;
    block.AddClosingChecks(previous, context);
    EXPECT_EQ(CheckCodes(previous), (std::vector<int>{21, 24})) << "opening 300 against last year's 400";
}

// The check reads the proposals of a sub-appendix the same way.
TEST_F(ListBlockTest, ASubAppendixsProposalsReachTheCheck)
{
    ledger.balances[1630] = Kr("80");
    auto& block = Create<CBlk001>(kBlk001Type);
    // The parent link makes the block a sub-appendix; its own account and amounts are still what
    // is compared.
    block.SetParentLink(1, 0);
    Type(block, kCellAccount, "1630");
    Type(block, 1100, "100");
    CBlkCheckedBlock checked(block, "Skattekonto");
    const std::vector<CNum2> amounts = checked.CollectBookingProposals();
    // Stops the test on another count, as the first element is read next.
    ASSERT_EQ(amounts.size(), 1u);
    // 100 in the appendix less 80 in the ledger, so an excess is positive.
    EXPECT_EQ(T(amounts[0]), "20.00");
}

// Blocks of the three types are written, read into a second collection and written again.
TEST_F(ListBlockTest, RecordsReadBackByteForByte)
{
    auto& a = Create<CBlk001>(kBlk001Type, 2);
    // Letters outside ASCII on the second page put both the text conversion and the page order to
    // the test.
    a.PageAt(1).Text(1003)->SetText("Övrigt å ä ö");
    Type(a, P1 + 1103, "12,34");
    auto& b = Create<CBlk002>(kBlk002Type);
    Type(b, 1100, "5");
    Type(b, 1401, "9");
    auto& c = Create<CBlk002B>(kBlk002BType);
    Type(c, 1400, "-3");

    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk001*>(copy.GetBlockData(kBlk001Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPageCount(), 2);
    EXPECT_EQ(read->PageAt(1).Text(1003)->GetText(), "Övrigt å ä ö");
    EXPECT_EQ(T(read->GetReconcileAmount()), "12.34");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Equal bytes also cover the two balance breakdowns, whose cells are not looked at one by one.
    EXPECT_EQ(out.Data(), again.Data());
}
