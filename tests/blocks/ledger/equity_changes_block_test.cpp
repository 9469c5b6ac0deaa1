// The changes-in-equity appendices: 051 (limited company) with the opening
// row and summary from the balances, the closing row from the movements and
// received contributions as unrestricted equity; 053 (economic association)
// with its total column and the co-owners' shares.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk051.h"
#include "blocks/ledger/blk053.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Follows both statements from typed accounts through movements to closing rows and summaries. An
// account typed in a column head fetches last year's balance into the opening row; movements typed
// below it are added to give the closing row. Three kinds of recalculation are kept apart: a
// single cell's pass leaves the opening row alone, a full pass reads it again, and Clear also
// empties the movements. The fixture gives each account a balance for this year and one for the
// year before, both positive here.
class EquityChangesTest : public ::testing::Test
{
protected:
    EquityChangesTest()
    {
        RegisterLedgerBlockClasses();
        // Only the first entry names std::tuple; the loop's element type is deduced from it and
        // the others convert to it.
        for (auto [account, now, before] : {std::tuple{2081, "100000", "100000"}, {2086, "20000", "20000"},
                                             {2091, "350000", "300000"}, {2093, "40000", "0"},
                                             {2099, "80000", "50000"}})
        {
            ledger.balances[account] = Kr(now);
            ledger.previous[account] = Kr(before);
        }
    }
    // Block must be the class registered for the type number: the cast result is dereferenced at
    // once, and a mismatch would give a null pointer.
    template <class Block>
    Block& Make(int type)
    {
        // Fully computed once, as an opened block is.
        auto& block = *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
        block.Recalculate(0, 0);
        return block;
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string A(CCellFormBlock& block, int id) { return T(block.Amount(id)); }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(EquityChangesTest, CompanyStatementFromBalancesAndMovements)
{
    CBlk051& block = Make<CBlk051>(kBlk051Type);
    Type(block, 1000, "2081");
    Type(block, 1030, "2086");
    Type(block, 1040, "2091");
    EXPECT_EQ(A(block, 1050), "100000.00");
    EXPECT_EQ(A(block, 1090), "300000.00");
    EXPECT_EQ(block.GetCellText(1380), "2081") << "the column account joins the summary";
    EXPECT_EQ(block.GetCellText(1530), "2091");
    // The summary shows this year's balance beside last year's in 1550, whereas the opening row
    // 1090 uses last year's only.
    EXPECT_EQ(A(block, 1540), "350000.00");
    EXPECT_EQ(A(block, 1550), "300000.00");

    Type(block, 1110, "40000"); // received shareholder contributions
    Type(block, 1260, "-30000"); // dividend
    Type(block, 1320, "80000");  // the year's result
    // Lies among the movement cells, so adding it by mistake would show up as 150 too much in a
    // closing row.
    Type(block, 1120, "150");    // issue percentage: no amount
    EXPECT_EQ(A(block, 1330), "100000.00") << "contributions are not share capital";
    EXPECT_EQ(A(block, 1370), "390000.00"); // 300000 + 40000 - 30000 + 80000
    EXPECT_EQ(A(block, 1360), "20000.00");

    Type(block, 1590, "2093");
    Type(block, 1650, "2099");
    EXPECT_EQ(A(block, 1510), "120000.00"); // 2081 and 2086 from the columns
    EXPECT_EQ(A(block, 1690), "470000.00"); // 350000 + 40000 + 80000
    // Last year's figures for the same three accounts: 300000 + 0 + 50000.
    EXPECT_EQ(A(block, 1700), "350000.00");
    EXPECT_EQ(A(block, 1720), "590000.00");
    // Last year's total, 120000 + 350000. That it equals 1690, this year's unrestricted sum, is a
    // coincidence of the figures.
    EXPECT_EQ(A(block, 1730), "470000.00");

    // A movement leaves the opening row as it was read.
    ledger.previous[2081] = Kr("1");
    Type(block, 1100, "-5000");
    EXPECT_EQ(A(block, 1050), "100000.00");
    // 100000 - 5000, still from the opening balance read earlier.
    EXPECT_EQ(A(block, 1330), "95000.00");
    // A full pass reads it again but copies no account into the summary.
    Type(block, 1380, "2086");
    block.Recalculate(0, 0);
    EXPECT_EQ(A(block, 1050), "1.00");
    // Column 1000 still holds 2081, so a copy made in the full pass would have overwritten the
    // typed 2086.
    EXPECT_EQ(block.GetCellText(1380), "2086");
}

TEST_F(EquityChangesTest, CompanyStatementStartsTheNewYearWithoutMovements)
{
    CBlk051& block = Make<CBlk051>(kBlk051Type);
    Type(block, 1040, "2091");
    Type(block, 1110, "40000");
    Type(block, 1120, "150");
    Type(block, 1320, "80000");
    // Set before Clear, which reads the opening row again. With no movements left, the closing row
    // 1370 equals it.
    ledger.previous[2091] = Kr("420000");
    block.Clear();
    EXPECT_TRUE(block.Amount(1110).IsEmpty());
    EXPECT_TRUE(block.Amount(1120).IsEmpty());
    EXPECT_TRUE(block.Amount(1320).IsEmpty());
    EXPECT_EQ(A(block, 1090), "420000.00");
    EXPECT_EQ(A(block, 1370), "420000.00");
    EXPECT_EQ(block.GetCellText(1040), "2091");
}

TEST_F(EquityChangesTest, AssociationStatementAndTotalColumn)
{
    CBlk053& block = Make<CBlk053>(kBlk053Type);
    Type(block, 1000, "2081");
    Type(block, 1030, "2091");
    EXPECT_EQ(A(block, 1060), "100000.00");
    EXPECT_EQ(A(block, 1090), "300000.00");
    EXPECT_EQ(A(block, 1110), "400000.00");
    Type(block, 1120, "5000");
    Type(block, 1190, "50000");
    // A transfer between two columns: +50000 and -50000 cancel out in the total cell 1200.
    Type(block, 1195, "-50000");
    Type(block, 1230, "-20000");
    Type(block, 1270, "60000");
    EXPECT_EQ(A(block, 1290), "105000.00");
    // 300000 + 50000 - 20000.
    EXPECT_EQ(A(block, 1320), "330000.00");
    // This column has no opening balance: -50000 + 60000.
    EXPECT_EQ(A(block, 1330), "10000.00");
    EXPECT_EQ(A(block, 1240), "-20000.00");
    EXPECT_EQ(A(block, 1200), "0.00");
    // The total column agrees both ways: 105000 + 330000 + 10000 across, and 400000 + 5000 + 0 -
    // 20000 + 60000 down.
    EXPECT_EQ(A(block, 1340), "445000.00");
    EXPECT_TRUE(block.Amount(1210).IsEmpty()) << "no dividend in the first columns";

    ledger.previous[2091] = Kr("330000");
    block.Clear();
    EXPECT_EQ(A(block, 1090), "330000.00");
    EXPECT_TRUE(block.Amount(1270).IsEmpty());
    EXPECT_EQ(A(block, 1320), "330000.00") << "the closing row is the opening row";
    // 100000 + 330000; the 5000 typed in the first column is gone too.
    EXPECT_EQ(A(block, 1340), "430000.00");
}

TEST_F(EquityChangesTest, CoOwnersShares)
{
    CBlk053& block = Make<CBlk053>(kBlk053Type);
    Type(block, 1350, "Anna");
    Type(block, 1380, "1");
    Type(block, 1353, "Bo");
    Type(block, 1383, "2");
    EXPECT_EQ(A(block, 1650), "3.00");
    // 1 of 3 and 2 of 3, rounded to two decimals; together they still make 100.00.
    EXPECT_EQ(A(block, 1400), "33.33");
    EXPECT_EQ(A(block, 1403), "66.67");
    EXPECT_TRUE(block.Amount(1401).IsEmpty());
    EXPECT_EQ(A(block, 1660), "100.00");
    // A typed share computes nothing; a zero total makes the shares invalid.
    Type(block, 1401, "5");
    EXPECT_EQ(A(block, 1660), "100.00");
    // Brings the total to 1 - 1 = 0, which cannot be divided by. The same pass empties the typed
    // share in 1401, as that row has no figure of its own.
    Type(block, 1383, "-1");
    EXPECT_TRUE(block.Amount(1400).IsInvalid());
    EXPECT_TRUE(block.Amount(1401).IsEmpty());
    // Names and contributions of the co-owners survive Clear, unlike the movements.
    block.Clear();
    EXPECT_EQ(block.Text(1350).GetText(), "Anna");
    EXPECT_EQ(A(block, 1380), "1.00");
}

TEST_F(EquityChangesTest, RecordsReadBackByteForByte)
{
    CBlk051& company = Make<CBlk051>(kBlk051Type);
    Type(company, 1040, "2091");
    Type(company, 1320, "80000");
    CBlk053& association = Make<CBlk053>(kBlk053Type);
    Type(association, 1350, "Åsa Öberg");
    Type(association, 1380, "500");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk051*>(copy.GetBlockData(kBlk051Type, 0));
    ASSERT_NE(read, nullptr);
    // Opening 300000 plus the year's result 80000.
    EXPECT_EQ(T(read->Amount(1370)), "380000.00");
    // Index 0 again although this block was created second: indexes count within a type.
    auto* readAssociation = dynamic_cast<CBlk053*>(copy.GetBlockData(kBlk053Type, 0));
    ASSERT_NE(readAssociation, nullptr);
    EXPECT_EQ(readAssociation->Text(1350).GetText(), "Åsa Öberg");
    // A single co-owner holds the whole: 500 of 500.
    EXPECT_EQ(T(readAssociation->Amount(1400)), "100.00");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    EXPECT_EQ(out.Data(), again.Data());
}
