// The year's purchases "017" and sales "018" of a fixed-asset account:
// totals over pages, gain or loss, the disposal proposals, the import from
// the fixed-asset register (its mark, the question before a change, rows it
// refuses), project appendices on rows, and the records read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk016.h"
#include "blocks/ledger/blk017.h"
#include "blocks/ledger/blk018.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// The year runs from the day after 2024-12-31 up to 2025-12-31, which decides the dates the tests
// below expect to be reported. While locked is set, a request to unlock the closing for a change
// is refused.
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
    bool ConfirmUnlockForChange() override { return !locked; }
    bool locked = false;
};

// A project appendix "009" as the purchase and sale rows read it.
class CFakeProject : public CBlkData2
{
public:
    void GetReferenceText(int, int, CBlkString& text) override { text.SetText("P-7 Ombyggnad"); }
    // The text and this amount are what a purchase row must show once the project is linked to it,
    // so a test can tell a linked row from a typed one.
    void GetReferenceAmount(int, int, CNum& a) override { a = Kr("42000"); }
};

// Added to a cell id it addresses the same cell on the second page: P1 + 1501 is the second row of
// column 1500 there.
constexpr int P1 = kPageIdStep;

// Sets up the closing, the presenter, the ledger and the block collection that the tests share.
// Members are destroyed in reverse order, so the blocks go first, while the ledger and the
// presenter they may use still exist.
class AssetMovementTest : public ::testing::Test
{
protected:
    AssetMovementTest()
    {
        RegisterLedgerBlockClasses();
        SetBlkClosingInfo(&closing);
        // A zero balance puts the account in the chart. That differs from an account with no
        // entry, which the disposal test gets by erasing one.
        for (int account : {1220, 1229, 3973, 7973, 3974, 7974})
            ledger.balances[account] = CNum2(0);
    }
    // The closing is registered by address in a global place, so it must be withdrawn before the
    // member is destroyed. A destructor's body runs before its members go.
    ~AssetMovementTest() override { SetBlkClosingInfo(nullptr); }

    // Creates a block and returns it as its own class. The collection keeps ownership, so the
    // reference is good while the block stays in it.
    template <class Block>
    Block& Create(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<Block*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr);
        return *block;
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Each call adds one more sales block, with the accounts for acquisition value, depreciation,
    // gain and loss typed on its first page.
    CBlk018& Sales()
    {
        auto& block = Create<CBlk018>(kBlk018Type);
        Type(block, 1000, "1220");
        Type(block, 1010, "1229");
        Type(block, 1030, "3973");
        Type(block, 1040, "7973");
        return block;
    }
    // A register row that fits account 1220 in 2025. The kind is the type of the block meant to
    // take it, and tests change single fields to make a row unfit.
    static CAssetMovementRecord Record(int kind, const char* number, const char* price)
    {
        CAssetMovementRecord r;
        r.kind = kind;
        r.account = 1220;
        r.number = number;
        r.name = "Svarv";
        r.voucher = "V12";
        r.acquisitionDate = "2025-03-01";
        r.acquisitionPrice = price;
        return r;
    }

    CClosing2025 closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(AssetMovementTest, SalesGiveGainOrLossAndTheDisposalProposals)
{
    struct Case
    {
        const char *cost, *depreciation, *price, *gain, *loss, *sold, *scrapped;
    } cases[] = {
        // Book value 20000 sold for 25000.
        {"50000", "30000", "25000", "5000.00", "", "50000.00", "0.00"},
        // Scrapped: no price, book value 0 gives a loss of a valid 0.
        {"10000", "10000", "", "", "0.00", "0.00", "10000.00"},
        // Sold below the book value.
        {"8000", "2000", "1500", "", "4500.00", "8000.00", "0.00"},
    };
    for (const Case& c : cases)
    {
        // Every case gets a block of its own, so sums do not mix. The first case's block has index
        // 0 and is fetched again after the loop.
        CBlk018& block = Sales();
        Type(block, 1350, c.cost);
        Type(block, 1450, c.depreciation);
        Type(block, 1550, c.price);
        EXPECT_EQ(T(block.LastPageNum(1680)), c.gain) << c.cost;
        // One of the two result cells is filled and the other stays blank. In the last case the
        // book value is 8000 - 2000 = 6000, and a price of 1500 gives a loss of 4500.
        EXPECT_EQ(T(block.LastPageNum(1690)), c.loss) << c.cost;
        CNum2 sold, scrapped;
        // The price decides where the cost is counted: with a price it is sold, with none it is
        // scrapped. The reconcile amount below is the cost in both cases.
        block.GetReferenceValues(kBlk016Type, 1035, sold, scrapped);
        EXPECT_EQ(T(sold), c.sold) << c.cost;
        EXPECT_EQ(T(scrapped), c.scrapped) << c.cost;
        EXPECT_EQ(T(block.GetReconcileAmount()), T(Kr(c.cost)));
    }

    CBlk018& block = *dynamic_cast<CBlk018*>(blocks.GetBlockData(kBlk018Type, 0));
    BookingProposals out;
    // The blank loss gives no proposal. Credits of 50000 and 5000 less the debit of 30000 leave
    // 25000, the sale price, which is not proposed.
    ASSERT_EQ(3, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 1220);
    EXPECT_EQ(T(out[0].amount), "50000.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 1229);
    EXPECT_EQ(T(out[1].amount), "30000.00");
    EXPECT_EQ(out[1].side, kSideDebit);
    EXPECT_EQ(out[2].account, 3973);
    EXPECT_EQ(T(out[2].amount), "5000.00");
    EXPECT_EQ(out[2].side, kSideCredit);

    // Without one of the four accounts in the chart nothing is proposed.
    ledger.balances.erase(7973);
    BookingProposals none;
    // This block has a gain and no loss, yet the missing loss account stops all its proposals. The
    // accounts are required as a set, whatever the result.
    EXPECT_EQ(0, block.CollectBookingProposals(none));
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 1) << "the loss account is missing";

    // A new year: the rows go, the accounts stay.
    block.Clear();
    EXPECT_TRUE(block.PageAt(0).NumAt(1350, 0).IsEmpty());
    EXPECT_EQ(T(block.LastPageNum(1650)), "0.00");
    // With no rows the result is zero, and zero is shown as a loss of 0.00, as for the scrapped
    // asset above.
    EXPECT_EQ(T(block.LastPageNum(1690)), "0.00");
    EXPECT_EQ(block.AccountOf(0, 1000), 1220);
}

TEST_F(AssetMovementTest, PurchasesRunOverPagesIntoTheAccountBlock)
{
    auto& account = Create<CBlk016>(kBlk016Type);
    auto& block = Create<CBlk017>(kBlk017Type);
    // The link lets the purchases reach the account block: cell 1030 there follows this block's
    // total without any call from the test.
    block.SetParent(kBlk016Type, account.GetIndex());
    // 36 purchases of 100 kr: the 36th is on the second page, after the
    // carried row.
    for (int i = 0; i < 35; ++i)
        Type(block, 1500 + i, "100");
    block.AddPage(false);
    // Row 1500 of the second page holds the sum carried from the first, 35 * 100 = 3500, so the
    // first row free for typing is 1501.
    Type(block, P1 + 1501, "100");
    EXPECT_EQ(block.PageAt(1).Text(1100)->GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(T(*block.PageAt(1).Num(1500)), "3500.00");
    EXPECT_EQ(T(*block.PageAt(1).Num(1600)), "3600.00");
    EXPECT_EQ(T(account.Amount(1030)), "3600.00");
    // The carried row is read-only, since a typed value there would break the running total.
    EXPECT_EQ(block.Cells().Lookup(P1 + 1500)->status, kCellStatusReadOnly);
    EXPECT_EQ(T(block.GetReconcileAmount()), "0.00") << "purchases are not reconciled";

    // A new year empties the rows and tells the account block.
    block.Clear();
    EXPECT_EQ(T(account.Amount(1030)), "0.00");
    // Clearing keeps the second page and its carried row, although no amounts are left to carry.
    EXPECT_EQ(block.PageAt(1).Text(1100)->GetText(), "TRANSPORTSUMMA");
}

TEST_F(AssetMovementTest, ThePageButtonWaitsForALockedClosing)
{
    auto& block = Create<CBlk018>(kBlk018Type);
    closing.locked = true;
    // The command returns 0 and adds no page while the closing refuses to be unlocked. The same
    // command succeeds once it is open.
    EXPECT_EQ(0, block.OnCellCommand(300));
    EXPECT_EQ(block.GetPageCount(), 1);
    closing.locked = false;
    EXPECT_EQ(1, block.OnCellCommand(300));
    EXPECT_EQ(block.GetPageCount(), 2);
    // The row entries must grow with the pages: 27 rows on each of two pages make 54.
    EXPECT_EQ(block.RowInfo().GetCount(), 2 * 27) << "a row entry for every row of every page";
}

TEST_F(AssetMovementTest, DatesOutsideTheYearAreReportedAndKept)
{
    auto& block = Create<CBlk017>(kBlk017Type);
    Type(block, 1000, "2025-06-30");
    EXPECT_TRUE(presenter.boxes.empty());
    // Two days after the closing date. The message is a warning and not a refusal: the date stays
    // in the cell, and the closing check has to report it again.
    Type(block, 1401, "2026-01-02");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Felaktigt datum.\n\nDatum ska ligga inom räkenskapsåret/perioden");
    EXPECT_EQ(block.GetCellText(1401), "2026-01-02");

    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    // One entry for two typed dates: 2025-06-30 lies within the year and is not reported.
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_NE(list.GetAt(0)->GetText().find("Datumet 2026-01-02 måste ligga inom"), std::string::npos)
        << list.GetAt(0)->GetText();
}

TEST_F(AssetMovementTest, AnImportedBlockAsksBeforeItIsChanged)
{
    auto& block = Create<CBlk017>(kBlk017Type);
    block.AddPage(false);
    block.SetImported(true);
    // This page is added after the mark was set, unlike the one before it, so it tests that a new
    // page inherits the mark.
    block.AddPage(false);
    EXPECT_TRUE(block.IsImported());
    EXPECT_TRUE(block.IsFilledByImport(CBlkData2::EImportSource::AssetRegister));
    EXPECT_EQ(block.PageAt(2).Text(16010)->GetText(), "Bilagan är uppdaterad från Larnex Ormaro")
        << "a page added later takes the mark";

    presenter.answers = {2}; // "Avbryt"
    // After a cancel the edit is refused and the mark stays, so the next attempt asks again.
    EXPECT_FALSE(block.MayEdit(1500, 0));
    EXPECT_TRUE(block.IsImported());
    presenter.answers = {1}; // "OK"
    EXPECT_TRUE(block.MayEdit(1500, 0));
    EXPECT_FALSE(block.IsImported());
    // Accepting must clear the mark on all three pages, not just on the page being edited.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(T(*block.PageAt(p).Num(16000)), "0") << p;
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_TRUE(block.MayEdit(1501, 0));
    // Still two boxes, one for each earlier question: without the mark there is nothing left to
    // confirm.
    EXPECT_EQ(presenter.boxes.size(), 2u) << "later changes are not questioned";
}

TEST_F(AssetMovementTest, ImportFillsFreeRowsAndRefusesWhatTheCellsCannotHold)
{
    auto& block = Create<CBlk018>(kBlk018Type);
    Type(block, 1000, "1220");
    Type(block, 1030, "3973");
    Type(block, 1040, "7973");
    // The block is already marked when the import starts, and both imports below must leave the
    // mark in place.
    block.SetImported(true);
    std::vector<CAssetMovementRecord> records;
    for (int i = 0; i < 35; ++i)
    {
        CAssetMovementRecord r = Record(kBlk018Type, std::to_string(100 + i).c_str(), "1000");
        r.disposalDate = "2025-09-30";
        r.openingDepreciation = "200";
        r.yearDepreciation = "50.5";
        r.salePrice = "900";
        // The last three are booked on accounts of their own.
        r.gainAccount = i < 32 ? 3973 : 3974;
        r.lossAccount = i < 32 ? 7973 : 7974;
        records.push_back(r);
    }
    // Records 3 to 7 are made unfit in five ways. The first three are refused with a message each.
    // The wrong kind and the wrong account are passed over without one, as they belong to another
    // block.
    records[3].name = std::string(60, 'x');
    records[4].acquisitionPrice = "123456789";
    // A record's number needs a decimal point, as in the 50.5 above. A comma is accepted when a
    // user types in a cell, but not here.
    records[5].salePrice = "12,5";
    records[6].kind = kBlk017Type;
    records[7].account = 1230;
    const std::vector<CAssetMovementRecord> first(records.begin(), records.begin() + 32);
    std::vector<std::string> refused;
    // -1 means that every record was dealt with, whether written, refused or passed over. Of 32
    // records 5 drop out, and the other 27 just fill the page.
    EXPECT_EQ(-1, block.ImportAssetRows(1220, first, 0, refused));
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_NE(refused[0].find("längre än 50 tecken"), std::string::npos) << refused[0];
    EXPECT_NE(refused[1].find("större än 99999999"), std::string::npos) << refused[1];
    EXPECT_NE(refused[2].find("\"12,5\" är inget tal"), std::string::npos) << refused[2];
    // 27 written, the first page full.
    EXPECT_EQ(block.GetPageCount(), 1);
    EXPECT_EQ(block.PageAt(0).Text(1150)->GetText(), "100 Svarv");
    EXPECT_EQ(block.GetCellText(1050), "2025-09-30");
    // The opening depreciation and the year's are added into one cell: 200 + 50.5.
    EXPECT_EQ(T(block.PageAt(0).NumAt(1450, 0)), "250.50");
    EXPECT_EQ(T(block.LastPageNum(1650)), "27000.00");
    EXPECT_TRUE(block.IsImported());

    // The rest continues on a new page, after its carried row.
    EXPECT_EQ(-1, block.ImportAssetRows(1220, records, 32, refused));
    ASSERT_EQ(block.GetPageCount(), 2);
    EXPECT_EQ(block.PageAt(1).Text(1150)->GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(block.PageAt(1).Text(1151)->GetText(), "132 Svarv");
    EXPECT_EQ(T(block.LastPageNum(1650)), "30000.00");
    EXPECT_TRUE(block.IsImported());
    // The second page keeps the accounts the import wrote on it; the first
    // page's accounts do not replace them, on any later recalculation.
    EXPECT_EQ(block.AccountOf(1, 1030), 3974);
    // A full recalculation is where accounts are copied from page 1 to later pages, so it would
    // show a page losing its own.
    block.Recalculate(0, 0);
    EXPECT_EQ(block.AccountOf(1, 1030), 3974);
    EXPECT_EQ(block.AccountOf(1, 1040), 7974);
    EXPECT_EQ(block.AccountOf(1, 1000), 1220) << "an account the page had not is page 1's";
    Type(block, 1000, "1229");
    EXPECT_EQ(block.AccountOf(1, 1000), 1229) << "a copied account follows page 1";
    EXPECT_EQ(block.AccountOf(1, 1030), 3974);
}

TEST_F(AssetMovementTest, ImportStopsAtTheRecordAFullBlockCannotTake)
{
    auto& block = Create<CBlk017>(kBlk017Type);
    // 35 rows on the first page, 34 on each of the 60 others.
    std::vector<CAssetMovementRecord> records(35 + 60 * 34 + 1, Record(kBlk017Type, "1", "10"));
    std::vector<std::string> refused;
    // The result is the index of the first record not taken, 2075, so a caller can go on from
    // there. A full block is not a refusal, and the list stays empty.
    EXPECT_EQ(35 + 60 * 34, block.ImportAssetRows(1220, records, 0, refused));
    EXPECT_EQ(block.GetPageCount(), 61);
    // 2075 rows of 10 each.
    EXPECT_EQ(T(block.Total()), "20750.00");
    EXPECT_TRUE(refused.empty());
}

TEST_F(AssetMovementTest, AProjectAppendixTakesAFreeRowWhileOneIsLeft)
{
    // Must be in place before the first project block is created, since the factory decides which
    // class the collection makes for that type.
    CScopedBlockFactory project{kProjectBlockType,
                                [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CFakeProject>(); }};
    auto& block = Create<CBlk017>(kBlk017Type);
    Type(block, 1100, "Typed row");
    const int first = blocks.CreateBlock(kProjectBlockType, false, true);
    // SetParent returns 1 when the purchase block has taken the child. Linking also fills the row,
    // with no further call.
    ASSERT_EQ(1, blocks.GetBlockData(kProjectBlockType, first)->SetParent(kBlk017Type, block.GetIndex()));
    EXPECT_EQ(block.PageAt(0).Text(1101)->GetText(), "P-7 Ombyggnad") << "the typed row stays";
    EXPECT_EQ(T(block.Total()), "42000.00");
    EXPECT_FALSE(block.MayLinkChild(kBlk016Type, 0, 99)) << "only project appendices";

    // Rows 3 to 35 get a text and no amount. With the typed first row and the linked second one
    // the page is full, so a text alone makes a row taken.
    for (int i = 2; i < 35; ++i)
        Type(block, 1100 + i, "Rad");
    const int second = blocks.CreateBlock(kProjectBlockType, false, true);
    // The link is refused: the block does not add a page to make room for the child.
    EXPECT_EQ(0, blocks.GetBlockData(kProjectBlockType, second)->SetParent(kBlk017Type, block.GetIndex()))
        << "no free row is left";

    // Only the linked row loses its content. The total falls to zero because the typed rows have
    // no amounts.
    block.ClearChildRow(kProjectBlockType, first, 1);
    EXPECT_TRUE(block.PageAt(0).Text(1101)->IsEmpty());
    EXPECT_EQ(T(block.Total()), "0.00");
}

TEST_F(AssetMovementTest, RecordsReadBackByteForByte)
{
    auto& purchases = Create<CBlk017>(kBlk017Type);
    purchases.AddPage(false);
    Type(purchases, 1100, "Fräs ÅÄÖ");
    Type(purchases, 1000, "2025-02-03");
    Type(purchases, P1 + 1502, "1234,56");
    purchases.SetImported(true);
    CBlk018& sales = Sales();
    sales.AddPage(false);
    Type(sales, 1350, "5000");
    Type(sales, P1 + 1351, "700");
    Type(sales, P1 + 1551, "900");
    // Page 1 has 3973 here. A different account on page 2 shows whether reading takes it for a
    // copy and replaces it.
    sales.PageAt(1).Account(1030)->SetValue(3974);

    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read017 = dynamic_cast<CBlk017*>(copy.GetBlockData(kBlk017Type, 0));
    auto* read018 = dynamic_cast<CBlk018*>(copy.GetBlockData(kBlk018Type, 0));
    ASSERT_TRUE(read017 && read018);
    EXPECT_TRUE(read017->IsImported());
    EXPECT_EQ(T(read017->Total()), "1234.56");
    EXPECT_EQ(read017->PageAt(0).Text(1100)->GetText(), "Fräs ÅÄÖ");
    read018->Recalculate(0, 0);
    EXPECT_EQ(read018->AccountOf(1, 1030), 3974) << "page 2's own account survives the reading";
    // Costs of 5000 and 700 with no depreciation make 5700, and the one price is 900.
    EXPECT_EQ(T(read018->LastPageNum(1690)), "4800.00") << "5700 less 900";
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // The sales block was recalculated after reading, so equal bytes also show that a
    // recalculation changes nothing in the record.
    EXPECT_EQ(out.Data(), again.Data());

    // The record fuzz target's seeds of these blocks, written on request.
    if (const char* folder = std::getenv("TAMRELL_WRITE_ASSET_MOVEMENT_SEEDS"))
        for (int type : {kBlk017Type, kBlk018Type})
        {
            CBlkCollection one;
            CBlkReader again(out.Data().data(), out.Size());
            ASSERT_TRUE(one.ReadBlocks(again, 280));
            // Each seed starts from the whole record and drops the other block, which leaves one
            // type for each file.
            one.RemoveBlock(type == kBlk017Type ? kBlk018Type : kBlk017Type, 0);
            CBlkWriter seed;
            ASSERT_TRUE(one.WriteBlocks(seed));
            std::ofstream file(std::string(folder) + (type == kBlk017Type ? "/ledger_017_v280.bin"
                                                                          : "/ledger_018_v280.bin"),
                               std::ios::binary);
            // The version byte comes first, ahead of the record, as in the other ledger seeds.
            file.put(13);
            file.write(reinterpret_cast<const char*>(seed.Data().data()),
                       static_cast<std::streamsize>(seed.Size()));
        }
}
