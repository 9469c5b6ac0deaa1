// The customer invoice appendices: 006 splits the edited row at the VAT rate
// of the closing year from the shipped rates file, keeps typed VAT, asks
// before an imported block is edited; 007 sums its gross amounts.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk006.h"
#include "blocks/ledger/blk007.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Page offsets for cell ids: P1 + 1303 is row 3 of the second page, the same row as 1303 on the
// first.
constexpr int P1 = kPageIdStep, P2 = 2 * kPageIdStep;

// These tests depend on VAT rates as well as on blocks. The rates come from a store shared by the
// whole program, so the fixture fills it before a test and empties it afterwards.
class InvoiceRulesTest : public ::testing::Test
{
protected:
    InvoiceRulesTest()
    {
        RegisterLedgerBlockClasses();
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // Drops what an earlier test may have left in the store before the year and the file path
        // are set.
        store.Clear();
        store.SetProgramYear(2026);
        // Takes the store's reports and discards them, so they do not disturb the tests.
        store.SetReportFunc([](const std::string&) {});
        // The same file is named whatever id is asked for, so the tests follow the rates in the
        // program's own resource file; a changed rate for 2025 there changes the amounts expected
        // below.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~InvoiceRulesTest() override
    {
        // The store outlives the fixture, so its contents and the path function are removed for
        // the tests that follow.
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    CBlk006& Make006(int year, int pages = 1)
    {
        const int index = blocks.CreateBlock(kBlk006Type, false, true);
        auto& block = *dynamic_cast<CBlk006*>(blocks.GetBlockData(kBlk006Type, index));
        // The year of this date picks the VAT rate: 2025 has one in the file, 2031 has none. It
        // must be set before amounts are typed, because the split happens at the edit.
        block.ClosingDate() = CPDate(year, 12, 31);
        while (block.GetPageCount() < pages)
            block.AddPage(false);
        return block;
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        // The cell id matters here: the row it names is the one split into net and VAT. With 0 the
        // pass adds up without splitting any row.
        block.Recalculate(0, cellId);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

// A net amount gets VAT on top, a gross amount is divided: 99.99 / 1.25 = 79.992 gives 79.99 net,
// and the remaining 20.00 is VAT, so the parts add up to the typed gross.
TEST_F(InvoiceRulesTest, TypedNetOrGrossIsSplitAtTheYearsRate)
{
    // Each row typed into a fresh row of one block; 25 % VAT from the file.
    struct Case
    {
        int cell;
        const char* typed;
        const char* net;
        const char* vat;
        const char* gross;
    } cases[] = {
        {1300, "1000", "1000.00", "250.00", "1250.00"},
        {1501, "1250", "1000.00", "250.00", "1250.00"},
        {1502, "99,99", "79.99", "20.00", "99.99"},
    };
    CBlk006& block = Make006(2025);
    for (const Case& c : cases)
    {
        Type(block, c.cell, c.typed);
        // Holds for the net and gross columns, where the last two digits are the row: 1502 is row
        // 2. Rounding cells start at 1450 and do not fit this.
        const int row = c.cell % 100;
        EXPECT_EQ(T(block.PageAt(0).net[row]), c.net) << c.cell;
        EXPECT_EQ(T(block.PageAt(0).vat[row]), c.vat) << c.cell;
        EXPECT_EQ(T(block.PageAt(0).gross[row]), c.gross) << c.cell;
    }
    // 1250 + 1250 + 99.99.
    EXPECT_EQ(T(block.PageAt(0).grossTotal), "2599.99");

    // A rounding joins the gross amount and its total.
    Type(block, 1300, "100");
    Type(block, 1450, "0,40");
    // The new net of 100 replaces the 1000 from the table: 100 + 25 VAT + 0.40 rounding.
    EXPECT_EQ(T(block.PageAt(0).gross[0]), "125.40");
    EXPECT_EQ(T(block.PageAt(0).roundingTotal), "0.40");
}

// VAT is worked out only when net or gross in that row is edited; typed VAT changes the gross and
// nothing else. Row 3 is used on two pages to show that the page counts too, not just the row
// number.
TEST_F(InvoiceRulesTest, TypedVatStaysAndOnlyTheEditedRowIsSplit)
{
    CBlk006& block = Make006(2025, 3);
    // 12 % typed on page 0 row 3; the same row of the later pages holds its
    // own typed amounts.
    Type(block, 1303, "1000");
    Type(block, 1403, "120");
    EXPECT_EQ(T(block.PageAt(0).gross[3]), "1120.00");
    // VAT typed before the net is replaced by the split that follows, which is why 6 is typed
    // again further down.
    Type(block, P1 + 1403, "6");
    Type(block, P1 + 1303, "100");
    EXPECT_EQ(T(block.PageAt(1).vat[3]), "25.00") << "a net typed on page 1 is split";
    Type(block, P1 + 1403, "6");
    EXPECT_EQ(T(block.PageAt(1).gross[3]), "106.00");

    // Editing page 0's net again leaves page 1's typed 6 % row alone.
    Type(block, 1303, "2000");
    // The new net of 2000 is split at 25 %, and the 120 typed earlier in this same row gives way.
    EXPECT_EQ(T(block.PageAt(0).vat[3]), "500.00");
    EXPECT_EQ(T(block.PageAt(1).vat[3]), "6.00");
    EXPECT_EQ(T(block.PageAt(1).gross[3]), "106.00");
    block.Recalculate(0, 0);
    EXPECT_EQ(T(block.PageAt(1).vat[3]), "6.00") << "nor does a full pass";
    // The totals still carry: 2500 + 106 on page 1, the same carried to page 2.
    EXPECT_EQ(T(block.PageAt(1).grossTotal), "2606.00");
    // The third page holds no invoices of its own, so the last total equals the one carried into
    // it: 506 VAT in row 0 is 500 + 6.
    EXPECT_EQ(T(block.GetLastGrossTotal()), "2606.00");
    EXPECT_EQ(T(block.PageAt(2).vat[0]), "506.00");
    EXPECT_EQ(block.PageAt(2).party[0].GetText(), "TRANSPORTSUMMA");
    (void)P2;
}

// A missing rate makes VAT and gross invalid, which is different from empty or 0: the amounts
// cannot be taken for an invoice without VAT, and the closing check has something to report.
TEST_F(InvoiceRulesTest, AYearWithoutARateShowsItMissingAndTheCheckListsIt)
{
    // The account and its zero balance are given so that the missing rate is the single entry in
    // the list.
    ledger.balances[1510] = Kr("0");
    CBlk006& block = Make006(2031);
    Type(block, kCellAccount, "1510");
    Type(block, 1300, "1000");
    EXPECT_TRUE(block.PageAt(0).vat[0].IsInvalid());
    EXPECT_TRUE(block.PageAt(0).gross[0].IsInvalid());
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    // ASSERT stops the test before GetAt(0) when the list is empty.
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_NE(list.GetAt(0)->GetText().find("Momssatsen saknas"), std::string::npos) << list.GetAt(0)->GetText();
}

TEST_F(InvoiceRulesTest, AnImportedBlockAsksOnceBeforeItsFirstEdit)
{
    CBlk006& block = Make006(2025);
    CNum0E number;
    number = CNum0(7);
    block.SetImportedRow(0, "Kund AB", number, CPDate(2025, 11, 3), CPDate(2025, 12, 3), Kr("80"), Kr("20"),
                         Kr(""), Kr("100"));
    block.SetImported(true);
    block.RecalcAfterImport();

    // Answers are queued before the call that shows the question.
    presenter.answers.push_back(2); // Avbryt
    EXPECT_FALSE(block.MayEdit(1300, 0));
    EXPECT_TRUE(block.IsImported());
    // No answer is queued for this call: the account cell can be edited without the marker being
    // touched.
    EXPECT_TRUE(block.MayEdit(kCellAccount, 0)) << "header cells need no question";

    presenter.answers.push_back(1); // OK
    EXPECT_TRUE(block.MayEdit(1300, 0));
    // Consent turns the marker off and empties the note, and the missing marker is what keeps the
    // next edit from asking.
    EXPECT_FALSE(block.IsImported());
    EXPECT_EQ(block.PageAt(0).note.GetText(), "");
    EXPECT_EQ(T(block.PageAt(0).vat[0]), "20.00") << "imported VAT stays";
    // The number of boxes is remembered and compared, so the test does not depend on how many came
    // before.
    const size_t asked = presenter.boxes.size();
    EXPECT_TRUE(block.MayEdit(1300, 0));
    EXPECT_EQ(presenter.boxes.size(), asked) << "asked no more";
}

// Clear empties the invoices but keeps the pages, and the carried row on the second page is
// written again. The totals end as 0.00, not empty.
TEST_F(InvoiceRulesTest, ClearedInvoiceBlocksKeepPagesButNoInvoice)
{
    CBlk006& block = Make006(2025, 2);
    Type(block, 1000, "Kund AB");
    Type(block, 1300, "400");
    block.Clear();
    EXPECT_EQ(block.GetPageCount(), 2);
    EXPECT_EQ(block.PageAt(0).party[0].GetText(), "");
    EXPECT_TRUE(block.PageAt(0).net[0].IsEmpty());
    EXPECT_EQ(block.PageAt(1).party[0].GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(T(block.GetLastGrossTotal()), "0.00");

    const int index = blocks.CreateBlock(kBlk007Type, false, true);
    auto& hand = *dynamic_cast<CBlk007*>(blocks.GetBlockData(kBlk007Type, index));
    hand.AddPage(false);
    Type(hand, 1000, "Kund AB");
    Type(hand, 1300, "1250");
    // Row 1 of the second page, because row 0 there is taken by the carried sum. 1250 + 50 gives
    // the 1300.00 below.
    Type(hand, P1 + 1301, "50");
    EXPECT_EQ(T(hand.GetReconcileAmount()), "1300.00");
    hand.Clear();
    EXPECT_EQ(hand.PageAt(0).Text(1000)->GetText(), "");
    EXPECT_EQ(hand.PageAt(1).Text(1000)->GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(T(hand.GetReconcileAmount()), "0.00");
}

TEST_F(InvoiceRulesTest, TheCustomerInvoicesQuestionHasOkAsDefault)
{
    CBlk006& block = Make006(2025);
    // The marker alone brings up the question; no imported row is needed.
    block.SetImported(true);
    presenter.answers.push_back(1);
    EXPECT_TRUE(block.MayEdit(1300, 0));
    // Exactly one box, and ASSERT so that boxes[0] exists for the checks that follow.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].defaultButton, 1);
    EXPECT_EQ(presenter.boxes[0].escapeResult, -1);
}
