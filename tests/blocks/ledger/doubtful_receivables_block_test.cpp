// The old list of doubtful receivables "012Gml": the receivable left with
// the year's VAT from the shipped rates file, the totals, the proposals
// against the ledger, clearing and the record read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk012gml.h"
#include "blocks/ledger/ledger_blocks.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// Runs the list with real VAT rates, so the constant store, the ledger fake and the block's
// closing date must all be in place before amounts are typed. The closing date picks the year of
// the rate; the net after write-down and that rate give the receivable left, which feeds the
// totals, the closing check and the proposals. Rows lie side by side in the cell ids: 1300, 1400
// and 1500 belong to the first row, 1301, 1401 and 1501 to the second.
class DoubtfulReceivablesTest : public ::testing::Test
{
protected:
    DoubtfulReceivablesTest()
    {
        RegisterLedgerBlockClasses();
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        // Ignores which file is asked for and answers with the rates file each time.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        ledger.balances[1515] = Kr("0");
    }
    // The store is shared by the whole program, so its contents and path function are reset here;
    // otherwise they would carry over into later tests.
    ~DoubtfulReceivablesTest() override
    {
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    CBlk012Gml& Make(int year)
    {
        const int index = blocks.CreateBlock(kBlk012GmlType, false, true);
        auto& block = *dynamic_cast<CBlk012Gml*>(blocks.GetBlockData(kBlk012GmlType, index));
        // Set before any amount is typed, since the rate depends on it: 2025 has one in the file,
        // 2027 does not.
        block.ClosingDate() = CPDate(year, 12, 31);
        return block;
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(DoubtfulReceivablesTest, ReceivableLeftCarriesTheYearsVat)
{
    CBlk012Gml& block = Make(2025);
    Type(block, 1300, "1000");
    Type(block, 1400, "800");
    EXPECT_EQ(T(block.Amount(1500)), "1000.00") << "800 with 25 % VAT";
    // A later change of the net before write-down derives it again from
    // the amount after it; a typed receivable stays as typed.
    Type(block, 1500, "999");
    // Typing in the first row's 1300 replaces the 999 with 800 x 1.25 = 1000.
    Type(block, 1300, "1100");
    EXPECT_EQ(T(block.Amount(1500)), "1000.00");
    Type(block, 1501, "77,77");
    EXPECT_EQ(T(block.Amount(1501)), "77.77");
    // Rounded once, half away from zero: 0.02 x 1.25 = 0.025.
    Type(block, 1402, "0,02");
    EXPECT_EQ(T(block.Amount(1502)), "0.03");

    EXPECT_EQ(T(block.Amount(1600)), "1100.00");
    EXPECT_EQ(T(block.Amount(1610)), "800.02");
    // 1000 + 77.77 + 0.03, so typed and derived receivables are summed alike.
    EXPECT_EQ(T(block.Amount(1620)), "1077.80");
    // The VAT part: 1077.80 - 800.02.
    EXPECT_EQ(T(block.Amount(1630)), "277.78");
    // The write-down: 1100 - 800.02.
    EXPECT_EQ(T(block.Amount(1640)), "299.98");
    EXPECT_EQ(T(block.GetReconcileAmount()), "0.00") << "never part of the account's sum";
}

TEST_F(DoubtfulReceivablesTest, AMissingYearsRateLeavesTheReceivableUnknown)
{
    CBlk012Gml& block = Make(2027);
    Type(block, 1400, "800");
    EXPECT_TRUE(block.Amount(1500).IsInvalid());
    // One unknown receivable makes the whole total invalid instead of being counted as zero.
    EXPECT_TRUE(block.Amount(1620).IsInvalid());
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 1);
}

TEST_F(DoubtfulReceivablesTest, ProposesTheDifferenceThenTheVatAndTheWriteDown)
{
    CBlk012Gml& block = Make(2025);
    Type(block, kCellAccount, "1515");
    Type(block, 1300, "1000");
    Type(block, 1400, "800");
    // Changed after the typing, yet the proposals below must reflect it: the ledger balance is
    // read when they are collected.
    ledger.balances[1515] = Kr("1250");
    BookingProposals out;
    ASSERT_EQ(3, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 1515);
    // The list's 1000 less the ledger's 1250; a negative amount goes on the credit side.
    EXPECT_EQ(T(out[0].amount), "-250.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 0);
    EXPECT_EQ(T(out[1].amount), "200.00") << "VAT part 1000 - 800";
    EXPECT_EQ(out[2].account, 0);
    EXPECT_EQ(T(out[2].amount), "200.00") << "written down 1000 - 800";
    EXPECT_EQ(out[2].side, kSideDebit);

    // A ledger that agrees gets nothing, the VAT and write-down included.
    ledger.balances[1515] = Kr("1000");
    BookingProposals none;
    EXPECT_EQ(0, block.CollectBookingProposals(none));
}

TEST_F(DoubtfulReceivablesTest, ClearedAndReadBack)
{
    CBlk012Gml& block = Make(2025);
    Type(block, 1000, "Kund Å AB");
    Type(block, 1100, "F-1001");
    Type(block, 1200, "2025-03-04");
    Type(block, 1300, "1000");
    Type(block, 1401, "400");

    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk012Gml*>(copy.GetBlockData(kBlk012GmlType, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCellText(1000), "Kund Å AB");
    // Comes from the second row alone: 400 x 1.25. The first row has no net after write-down.
    EXPECT_EQ(T(read->Amount(1620)), "500.00");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Writing the copy again and comparing bytes also catches fields that no single expectation
    // above looks at.
    EXPECT_EQ(out.Data(), again.Data());
    // The record fuzz target's seed of this block, written on request.
    if (const char* folder = std::getenv("TAMRELL_WRITE_012GML_SEED"))
    {
        // Binary mode keeps the bytes as they are on platforms that translate line ends. The
        // folder must exist already, since std::ofstream creates only the file.
        std::ofstream file(std::string(folder) + "/ledger_012Gml_v280.bin", std::ios::binary);
        file.put(13);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }

    block.Clear();
    EXPECT_EQ(block.GetCellText(1000), "");
    EXPECT_EQ(block.GetCellText(1200), "");
    // Typed amounts, derived amounts and totals all end up empty, not zero.
    for (int id : {1300, 1401, 1501, 1600, 1610, 1620, 1630, 1640})
        EXPECT_TRUE(block.Amount(id).IsEmpty()) << id;
}
