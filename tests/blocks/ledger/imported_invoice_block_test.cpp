// The invoice appendices as the ledger import fills them: rows over pages of
// 35 with the carried row, the page totals, the import marker and its note,
// and the marker kept through the block record.
#include <gtest/gtest.h>

#include <string>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk006.h"
#include "blocks/ledger/blk031.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
CNum2E Amount(int kronor)
{
    CNum2E n;
    n = CNum2(kronor);
    return n;
}

class InvoiceBlockTest : public ::testing::Test
{
protected:
    InvoiceBlockTest() { RegisterLedgerBlockClasses(); }
    CBlkCollection collection;
};

TEST_F(InvoiceBlockTest, RowsRunOverPagesPastTheCarriedRows)
{
    const int index = collection.CreateBlock(kBlk031Type, false, true);
    auto* block = dynamic_cast<CBlk031*>(collection.GetBlockData(kBlk031Type, index));
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->IsImportedFromLedger()) << "a new block carries a valid 0";

    // 70 invoices of 1..70 kronor: the caller skips a number whenever a row
    // had to go past a carried row.
    int row = 0;
    int skipped = 0;
    std::vector<int> rowOf;
    for (int k = 1; k <= 70; ++k)
    {
        rowOf.push_back(row);
        const bool past = block->ImportInvoiceRow(row, "Lev " + std::to_string(k), std::to_string(k),
                                                  CPDate(2024, 12, 1), CPDate(EDateInit::Unset), CNum2E(),
                                                  CNum2E(), CNum2E(), Amount(k));
        skipped += past ? 1 : 0;
        row += past ? 2 : 1;
    }
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(rowOf[35], 35) << "the 36th invoice is asked for page 1, row 0 ...";
    EXPECT_EQ(rowOf[36], 37);
    ASSERT_EQ(block->GetPageCount(), 3);
    // ... and lands on row 1; row 0 carries.
    EXPECT_EQ(block->PageAt(1).party[1].GetText(), "Lev 36");
    EXPECT_EQ(block->PageAt(1).party[0].GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(block->PageAt(1).party[2].GetText(), "Lev 37");

    block->SetImportedFromLedger(true);
    block->RecalcImportedTotals();
    EXPECT_TRUE(block->IsImportedFromLedger());
    // 1 + ... + 35 = 630 on page 0; the last page carries everything before it.
    EXPECT_EQ(block->PageAt(0).grossTotal, CNum2(630));
    EXPECT_EQ(block->PageAt(1).gross[0], CNum2(630));
    EXPECT_EQ(block->GetLastGrossTotal(), CNum2(70 * 71 / 2));
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(block->PageAt(page).note.GetText(), "Bilagan är uppdaterad från Larnex Fendral/Pyldra") << page;
}

TEST_F(InvoiceBlockTest, TheMarkerIsStoredWithTheBlock)
{
    const int index = collection.CreateBlock(kBlk006Type, false, true);
    auto* block = dynamic_cast<CBlk006*>(collection.GetBlockData(kBlk006Type, index));
    ASSERT_NE(block, nullptr);
    CNum0E number;
    number = CNum0(1042);
    EXPECT_FALSE(block->SetImportedRow(0, "Kund AB", number, CPDate(2024, 11, 30), CPDate(2025, 1, 15), Amount(800),
                                       Amount(200), CNum2E(), Amount(1000)));
    block->SetImported(true);
    block->RecalcAfterImport();

    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk006*>(copy.GetBlockData(kBlk006Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsImported());
    EXPECT_EQ(read->PageAt(0).number[0].GetText(), "1042");
    EXPECT_EQ(read->PageAt(0).party[0].GetText(), "Kund AB");
    EXPECT_EQ(read->PageAt(0).vatTotal, CNum2(200));
    EXPECT_EQ(read->GetLastGrossTotal(), CNum2(1000));
}

// An invoice whose text or amount its cell cannot hold is refused whole:
// it takes no row (the next one moves up into its place), and the end of
// the import names it.
TEST_F(InvoiceBlockTest, InvoicesTheCellsCannotHoldAreRefusedAndReported)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    const int index = collection.CreateBlock(kBlk031Type, false, true);
    auto* block = dynamic_cast<CBlk031*>(collection.GetBlockData(kBlk031Type, index));
    ASSERT_NE(block, nullptr);
    CNum2E huge;
    huge.Parse("100000000", '.', kNumSepNone);
    struct Invoice
    {
        std::string supplier, number;
        CNum2E gross;
    } invoices[] = {
        {"Lev A", "1", Amount(100)},
        {std::string(51, 'L'), "2", Amount(200)},             // name longer than 50
        {"Lev C", "123456789012345678901", Amount(300)},      // number longer than 20
        {"Lev D", "4", huge},                                 // above 99 999 999
        {"Lev Ö", "5", Amount(500)},
    };
    int row = 0;
    for (const Invoice& invoice : invoices)
        row += block->ImportInvoiceRow(row, invoice.supplier, invoice.number, CPDate(2024, 12, 1),
                                       CPDate(EDateInit::Unset), CNum2E(), CNum2E(), CNum2E(), invoice.gross)
                   ? 2
                   : 1;
    block->RecalcImportedTotals();
    EXPECT_EQ(block->PageAt(0).party[1].GetText(), "Lev Ö");
    EXPECT_TRUE(block->PageAt(0).party[2].IsEmpty());
    EXPECT_EQ(block->GetLastGrossTotal(), CNum2(600));
    ASSERT_EQ(block->RefusedRows().size(), 3u);
    EXPECT_NE(block->RefusedRows()[0].find("längre än 50 tecken"), std::string::npos);
    EXPECT_NE(block->RefusedRows()[1].find("Faktura 123456789012345678901"), std::string::npos);
    EXPECT_NE(block->RefusedRows()[2].find("större än 99999999"), std::string::npos);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("har inte lästs in"), std::string::npos);
    EXPECT_NE(presenter.boxes[0].text.find("Lev D"), std::string::npos);
}

// Past a carried row the count still lines up after a refused invoice.
TEST_F(InvoiceBlockTest, ARefusedInvoiceBeforeAPageBreakKeepsTheCarriedRow)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    const int index = collection.CreateBlock(kBlk031Type, false, true);
    auto* block = dynamic_cast<CBlk031*>(collection.GetBlockData(kBlk031Type, index));
    ASSERT_NE(block, nullptr);
    int row = 0;
    for (int k = 1; k <= 37; ++k)
        row += block->ImportInvoiceRow(row, k == 20 ? std::string(60, 'x') : "Lev " + std::to_string(k),
                                       std::to_string(k), CPDate(2024, 12, 1), CPDate(EDateInit::Unset), CNum2E(),
                                       CNum2E(), CNum2E(), Amount(k))
                   ? 2
                   : 1;
    ASSERT_EQ(block->GetPageCount(), 2);
    EXPECT_EQ(block->PageAt(0).party[34].GetText(), "Lev 36");
    EXPECT_EQ(block->PageAt(1).party[0].GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(block->PageAt(1).party[1].GetText(), "Lev 37");
}
} // namespace
