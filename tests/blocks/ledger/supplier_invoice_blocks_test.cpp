// The supplier invoice appendices: 031 splits the edited row at the VAT rate
// of the closing year, keeps typed VAT, asks before an imported block is
// edited; 032 sums its gross amounts. Both carry their totals over the pages
// and reconcile the last page's total with the supplier-debt account.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk031.h"
#include "blocks/ledger/blk032.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Added to a page-0 cell id, these give the same cell on a later page: P1 + 1203 is row 3 of
// column 1200 on page 1.
constexpr int P1 = kPageIdStep, P2 = 2 * kPageIdStep;

// A cell that is not found counts as unlocked, so a true result also proves that the cell exists.
bool IsLocked(const CBlkData& block, int cellId)
{
    const CBlkCellDesc* cell = block.Cells().Lookup(cellId);
    return cell && cell->status == kCellStatusReadOnly;
}

// The VAT rates come from a program-wide constant store, which the constructor fills and the
// destructor empties. A test that needs a ledger balance sets it itself.
class SupplierInvoiceTest : public ::testing::Test
{
protected:
    SupplierInvoiceTest()
    {
        RegisterLedgerBlockClasses();
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // Cleared first, so that no constant loaded by an earlier test is used here. The program
        // year stays 2026 while the blocks close in 2025 or 2031; the rate has to follow the
        // closing year.
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        // The argument is ignored: every path the store asks for leads to the same rates file.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~SupplierInvoiceTest() override
    {
        // The store outlives the fixture, so both the loaded values and the path function are
        // taken out again.
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // The type number and the template argument have to name the same block class, as the cast
    // relies on it. The closing date is set before anything is typed, because the VAT split looks
    // up its rate by that year.
    template <class Block>
    Block& Make(int type, int year, int pages = 1)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<Block*>(blocks.GetBlockData(type, index));
        block.ClosingDate() = CPDate(year, 12, 31);
        while (block.GetPageCount() < pages)
            block.AddPage(false);
        return block;
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        // The cell id tells the block which row was edited, and only that row is split. Passing 0
        // instead asks for a full pass.
        block.Recalculate(0, cellId);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(SupplierInvoiceTest, TypedAmountsOfARowGiveItsVatAndGross)
{
    // Each case typed into a fresh row: 25 % VAT from the rates file; the
    // cells typed first, then the one whose edit is tested.
    struct Case
    {
        // Column 1200 is the net amount, 1300 the VAT, 1400 the gross amount and 1700 the
        // rounding. A typed gross is split backwards: 99.99 x 25 / 125 = 19.998 gives VAT 20.00,
        // and the net is the remaining 79.99.
        std::vector<std::pair<int, const char*>> typed; // page-0 column base, text
        // An empty text means that the number is still empty, not zero: VAT typed alone gives a
        // gross amount but leaves the net blank.
        const char* net;
        const char* vat;
        const char* gross;
    } cases[] = {
        {{{1200, "100"}}, "100.00", "25.00", "125.00"},
        {{{1400, "125"}}, "100.00", "25.00", "125.00"},
        {{{1200, "100"}, {1300, "10"}}, "100.00", "10.00", "110.00"},
        {{{1300, "10"}}, "", "10.00", "10.00"},
        {{{1200, "100"}, {1300, "12"}, {1700, "0,50"}}, "100.00", "12.00", "112.50"},
        {{{1400, "99,99"}}, "79.99", "20.00", "99.99"},
    };
    auto& block = Make<CBlk031>(kBlk031Type, 2025);
    // Every case takes the next row, so an edit that touched an earlier row would show in the
    // totals checked after the loop.
    int row = 0;
    for (const Case& c : cases)
    {
        for (const auto& [base, text] : c.typed)
            Type(block, base + row, text);
        EXPECT_EQ(T(block.PageAt(0).net[row]), c.net) << row;
        EXPECT_EQ(T(block.PageAt(0).vat[row]), c.vat) << row;
        EXPECT_EQ(T(block.PageAt(0).gross[row]), c.gross) << row;
        ++row;
    }
    // 125 + 125 + 110 + 10 + 112.50 + 99.99; the empty net counts as 0.
    EXPECT_EQ(T(block.PageAt(0).grossTotal), "582.49");
    // 100 + 100 + 100 + 100 + 79.99, with nothing from the row that has VAT only.
    EXPECT_EQ(T(block.PageAt(0).netTotal), "479.99");
    EXPECT_EQ(T(block.PageAt(0).roundingTotal), "0.50");
}

TEST_F(SupplierInvoiceTest, OnlyTheEditedRowIsSplitAndTotalsCarryOverThreePages)
{
    auto& block = Make<CBlk031>(kBlk031Type, 2025, 3);
    // Row 3 on page 1 typed at 6 %, then the same row on page 0 edited.
    Type(block, P1 + 1203, "100");
    // The net typed just before gave VAT 25.00; the typed 6 replaces it, and the gross follows as
    // 106.00.
    Type(block, P1 + 1303, "6");
    EXPECT_EQ(T(block.PageAt(1).gross[3]), "106.00");
    // Same row number, other page: 2000 x 25 % = 500 belongs to page 0 alone. Splitting row 3 on
    // every page would turn the 6.00 on page 1 back into 25.00.
    Type(block, 1203, "2000");
    EXPECT_EQ(T(block.PageAt(0).vat[3]), "500.00");
    EXPECT_EQ(T(block.PageAt(1).vat[3]), "6.00") << "a later page's typed VAT stays";
    block.Recalculate(0, 0);
    EXPECT_EQ(T(block.PageAt(1).vat[3]), "6.00") << "nor does a full pass split it";

    // Page 2 row 5: 40 gross; the carried rows hold the totals before them.
    Type(block, P2 + 1405, "40");
    EXPECT_EQ(block.PageAt(1).party[0].GetText(), "TRANSPORTSUMMA");
    // Row 0 of a later page is taken by the carried totals, so invoices there start at row 1. Page
    // 1 carries 2500, page 2 carries 2500 + 106 = 2606, and the last total is 2606 + 40 = 2646.
    EXPECT_EQ(T(block.PageAt(1).gross[0]), "2500.00");
    EXPECT_EQ(T(block.PageAt(2).gross[0]), "2606.00");
    EXPECT_EQ(T(block.PageAt(2).vat[0]), "506.00");
    EXPECT_EQ(T(block.GetReconcileAmount()), "2646.00");
    // Editing the carried row's cell of page 1 is no split: it keeps page 0's totals.
    block.Recalculate(0, P1 + 1200);
    EXPECT_EQ(T(block.PageAt(1).vat[0]), "500.00");
    EXPECT_TRUE(IsLocked(block, P1 + 1200));
}

TEST_F(SupplierInvoiceTest, AYearWithoutAVatRateShowsItMissingAndTheCheckListsIt)
{
    // The account has to exist in the ledger, or the check would report the missing account and
    // nothing else.
    ledger.balances[2440] = Kr("0");
    auto& block = Make<CBlk031>(kBlk031Type, 2031);
    Type(block, kCellAccount, "2440");
    Type(block, 1200, "1000");
    // Without a rate the row turns invalid instead of being computed with 0 % VAT, which would
    // look like a proper gross of 1000.
    EXPECT_TRUE(block.PageAt(0).vat[0].IsInvalid());
    EXPECT_TRUE(block.PageAt(0).gross[0].IsInvalid());
    Type(block, 1301, "120");
    EXPECT_EQ(T(block.PageAt(0).vat[1]), "120.00") << "a typed VAT needs no rate";
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    // The gross total is invalid, so no difference against the ledger is listed beside the missing
    // rate.
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_NE(list.GetAt(0)->GetText().find("Momssatsen saknas"), std::string::npos)
        << list.GetAt(0)->GetText();
}

TEST_F(SupplierInvoiceTest, AnImportedBlockAsksOnceAndThenIsEditedByHand)
{
    auto& block = Make<CBlk031>(kBlk031Type, 2025, 2);
    // Filled as the ledger import fills it: row 35 goes to page 1, row 1.
    EXPECT_FALSE(block.ImportInvoiceRow(0, "Lev AB", "F-1", CPDate(2025, 11, 3), CPDate(2025, 12, 3), Kr("80"),
                                        Kr("20"), Kr(""), Kr("100")));
    // Page 0 holds rows 0 to 34, and row 0 of page 1 is the carried one, so row 35 lands in row 1.
    // The result does not tell whether an invoice was stored: it is false for row 0, which is
    // written, and also for the refused invoices in the last test.
    EXPECT_TRUE(block.ImportInvoiceRow(35, "Lev 2 AB", "F-2", CPDate(2025, 11, 4), CPDate(EDateInit::Unset),
                                       Kr("8"), Kr("2"), Kr(""), Kr("10")));
    block.SetImportedFromLedger(true);
    // Imported rows bypass the cell edits, so the totals and carried rows have to be computed once
    // after the last row.
    block.RecalcImportedTotals();
    ASSERT_TRUE(block.IsImportedFromLedger());
    EXPECT_EQ(block.PageAt(1).note.GetText(), "Bilagan är uppdaterad från Larnex Fendral/Pyldra");

    EXPECT_TRUE(block.MayEdit(kCellAccount, 0)) << "a header cell needs no question";
    // The page part of the id has to be taken off before the cell is judged; otherwise a header
    // cell on page 1 would pass for an invoice cell.
    EXPECT_TRUE(block.MayEdit(P1 + 40, 0)) << "nor on a later page";
    EXPECT_TRUE(presenter.boxes.empty());

    presenter.answers.push_back(2); // Avbryt
    // A refusal changes nothing: the block stays marked as imported, so the next attempt asks
    // again.
    EXPECT_FALSE(block.MayEdit(1200, 0));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].defaultButton, 2) << "Avbryt is the default";
    EXPECT_EQ(presenter.boxes[0].escapeResult, 2);
    EXPECT_TRUE(block.IsImportedFromLedger());

    presenter.answers.push_back(1); // OK
    // The consent is given on page 1 but holds for the whole block, so the note and the mark
    // disappear from both pages.
    EXPECT_TRUE(block.MayEdit(P1 + 1201, 0));
    EXPECT_FALSE(block.IsImportedFromLedger());
    for (int page = 0; page < 2; ++page)
    {
        EXPECT_EQ(block.PageAt(page).note.GetText(), "") << page;
        EXPECT_EQ(T(block.PageAt(page).mark), "0") << page;
    }
    EXPECT_EQ(T(block.PageAt(1).vat[1]), "2.00") << "imported VAT stays through the recalculation";
    EXPECT_EQ(T(block.GetReconcileAmount()), "110.00");
    EXPECT_TRUE(block.MayEdit(1200, 0));
    // The two boxes are the cancelled and the accepted question; the last MayEdit added none.
    EXPECT_EQ(presenter.boxes.size(), 2u) << "asked no more";
}

TEST_F(SupplierInvoiceTest, ProposalAndChecksAgainstTheSupplierDebtAccount)
{
    ledger.balances[2440] = Kr("0");
    auto& block = Make<CBlk031>(kBlk031Type, 2025);
    Type(block, kCellAccount, "2440");
    Type(block, 1200, "1000"); // gross 1250
    auto& hand = Make<CBlk032>(kBlk032Type, 2025);
    Type(hand, kCellAccount, "2440");
    Type(hand, 1200, "250");

    // The context is built once, before the ledger changes below, and the checks still have to see
    // each new balance.
    CCheckContextFake context(blocks, ledger);
    ledger.balances.erase(2440);
    {
        CCheckList list;
        block.AddClosingChecks(list, context);
        EXPECT_EQ(list.GetSize(), 1) << "the account is missing: only that is reported";
    }
    // Both appendices together specify 1500 of debt; the ledger holds 1400.
    ledger.balances[2440] = Kr("-1400");
    BookingProposals out;
    // The appendices sharing an account are added before the comparison: 1250 + 250 against 1400
    // leaves 100 more debt to book, a negative amount. Taken alone, this block's 1250 would
    // suggest that the ledger holds 150 too much.
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2440);
    EXPECT_EQ(T(out[0].amount), "-100.00");
    {
        CCheckList list;
        hand.AddClosingChecks(list, context);
        EXPECT_EQ(list.GetSize(), 1) << "the difference";
    }
    ledger.balances[2440] = Kr("-1500");
    out.clear();
    // This block specifies only 250 of the 1500 and still proposes nothing, as the sum of both
    // agrees with the ledger.
    EXPECT_EQ(0, hand.CollectBookingProposals(out));
    CCheckList none;
    block.AddClosingChecks(none, context);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(SupplierInvoiceTest, GrossOnlyListCarriesOverThreePages)
{
    auto& block = Make<CBlk032>(kBlk032Type, 2025, 3);
    Type(block, 1000, "Lev AB");
    Type(block, 1200, "1250,50");
    // Row 34 is the last one on the page and has to be part of the carried sum: 1250.50 + 49.50 =
    // 1300.00.
    Type(block, 1234, "49,50");
    Type(block, P1 + 1210, "200");
    Type(block, P2 + 1201, "-100");
    EXPECT_EQ(block.PageAt(1).Text(1000)->GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(T(*block.PageAt(1).Num(1200)), "1300.00");
    EXPECT_EQ(T(*block.PageAt(2).Num(1200)), "1500.00");
    // 1300 + 200 = 1500 is carried to page 2, where the credit of -100 brings the final total to
    // 1400.
    EXPECT_EQ(T(block.GetReconcileAmount()), "1400.00");
    EXPECT_TRUE(IsLocked(block, P2 + 1200));
    // The label of the sum row depends on the page's position: a page with another after it
    // carries its sum on, and the last page closes the list.
    EXPECT_EQ(block.GetCellText(1280), "TRANSPORTSUMMA");
    EXPECT_EQ(block.GetCellText(P2 + 1280), "SUMMA");
}

TEST_F(SupplierInvoiceTest, ANewYearKeepsThePagesButNoInvoice)
{
    ledger.balances[2440] = Kr("-400");
    auto& block = Make<CBlk031>(kBlk031Type, 2025, 2);
    Type(block, kCellAccount, "2440");
    Type(block, 1000, "Lev AB");
    Type(block, 1200, "400");
    // A lone invoice number on a later page, with no amount beside it, shows that clearing reaches
    // every page and the text columns too.
    Type(block, P1 + 1101, "F-9");
    block.Clear();
    EXPECT_EQ(block.GetPageCount(), 2);
    EXPECT_EQ(block.GetCellText(kCellAccount), "2440");
    EXPECT_EQ(block.PageAt(0).party[0].GetText(), "");
    EXPECT_TRUE(block.PageAt(0).net[0].IsEmpty());
    EXPECT_EQ(block.PageAt(1).number[1].GetText(), "");
    // The carried label has to be back after the clearing, now standing for a total of zero.
    EXPECT_EQ(block.PageAt(1).party[0].GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(T(block.GetReconcileAmount()), "0.00");

    auto& hand = Make<CBlk032>(kBlk032Type, 2025, 2);
    Type(hand, 1000, "Lev AB");
    Type(hand, 1100, "2025-11-30 / 77");
    // In this appendix column 1400 holds a date, while in 031 the same number is the gross amount,
    // so cell ids cannot be moved between the two.
    Type(hand, 1400, "2026-01-15");
    Type(hand, P1 + 1201, "50");
    hand.Clear();
    EXPECT_EQ(hand.GetCellText(1000), "");
    EXPECT_EQ(hand.GetCellText(1100), "");
    EXPECT_EQ(hand.GetCellText(1400), "");
    EXPECT_EQ(hand.PageAt(1).Text(1000)->GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(T(hand.GetReconcileAmount()), "0.00");
}

TEST_F(SupplierInvoiceTest, RecordsReadBackByteForByte)
{
    auto& block = Make<CBlk031>(kBlk031Type, 2025, 2);
    // The row combines what a record could easily lose: letters outside ASCII, a due date, and a
    // rounding of 0.40 that makes the gross 100.40. It is placed on page 1, so the second page has
    // to be stored as well.
    block.ImportInvoiceRow(36, "Leverantör åäö", "F-1", CPDate(2025, 11, 3), CPDate(2025, 12, 3), Kr("80"),
                           Kr("20"), Kr("0.40"), Kr("100.40"));
    block.SetImportedFromLedger(true);
    block.RecalcImportedTotals();
    auto& hand = Make<CBlk032>(kBlk032Type, 2025, 2);
    Type(hand, P1 + 1005, "Lev AB");
    Type(hand, P1 + 1205, "12,34");

    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk031*>(copy.GetBlockData(kBlk031Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsImportedFromLedger());
    EXPECT_EQ(read->PageAt(1).party[1].GetText(), "Leverantör åäö");
    EXPECT_EQ(T(read->GetReconcileAmount()), "100.40");
    // Index 0 again, since blocks are numbered within their own type.
    auto* readHand = dynamic_cast<CBlk032*>(copy.GetBlockData(kBlk032Type, 0));
    ASSERT_NE(readHand, nullptr);
    // The amount was typed on page 1, so the total is right only if the later page was read back.
    EXPECT_EQ(T(readHand->GetReconcileAmount()), "12.34");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    EXPECT_EQ(out.Data(), again.Data());
}

TEST_F(SupplierInvoiceTest, AnImportedInvoiceThatDoesNotFitIsRefusedAndNamed)
{
    auto& block = Make<CBlk031>(kBlk031Type, 2025);
    // One krona above the largest amount that fits, 99999999, which the third invoice uses in
    // full. The second one is refused for the length of its number.
    EXPECT_FALSE(block.ImportInvoiceRow(0, "Stor AB", "F-1", CPDate(2025, 11, 3), CPDate(EDateInit::Unset),
                                        Kr(""), Kr(""), Kr(""), Kr("100000000")));
    EXPECT_FALSE(block.ImportInvoiceRow(1, "Lev AB", "F-2-med-ett-mycket-langt-nummer", CPDate(2025, 11, 3),
                                        CPDate(EDateInit::Unset), Kr(""), Kr(""), Kr(""), Kr("10")));
    EXPECT_FALSE(block.ImportInvoiceRow(2, "Åsa Öberg", "F-3", CPDate(2025, 11, 3), CPDate(EDateInit::Unset),
                                        Kr(""), Kr(""), Kr(""), Kr("99999999")));
    // The invoice was passed as row 2 but stands in row 0: refused invoices leave no gaps in the
    // list.
    EXPECT_EQ(block.PageAt(0).party[0].GetText(), "Åsa Öberg") << "the limit itself fits, in the first free row";
    EXPECT_EQ(T(block.PageAt(0).gross[0]), "99999999.00");
    EXPECT_EQ(block.PageAt(0).party[1].GetText(), "") << "nothing of the refused ones is written";
    EXPECT_TRUE(block.PageAt(0).gross[1].IsEmpty());
    block.SetImportedFromLedger(true);
    block.RecalcImportedTotals();
    EXPECT_EQ(T(block.GetReconcileAmount()), "99999999.00");
    // Both refusals share one box, which names each by invoice number and supplier so that the
    // user can enter them by hand.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("F-1 (Stor AB)"), std::string::npos) << presenter.boxes[0].text;
    EXPECT_NE(presenter.boxes[0].text.find("F-2-med-ett-mycket-langt-nummer (Lev AB)"), std::string::npos) << presenter.boxes[0].text;
}
