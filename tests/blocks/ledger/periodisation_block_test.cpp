// The periodisation appendix "019": the share of each row by kind, the kind
// from the appendix code and stored with the block, proposals per row.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk019.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class PeriodisationTest : public ::testing::Test
{
protected:
    PeriodisationTest() { RegisterLedgerBlockClasses(); }
    CBlk019& Make(const char* code)
    {
        const int index = blocks.CreateBlock(kBlk019Type, false, true);
        auto& block = *dynamic_cast<CBlk019*>(blocks.GetBlockData(kBlk019Type, index));
        block.SetCreateParameter(code);
        block.ClosingDate() = CPDate(2024, 12, 31);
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

TEST(Periodisation, ShareOfARowByKind)
{
    const CPDate end(2024, 12, 31);
    struct Case
    {
        int kind;
        CPDate from, to;
        int total;
        const char* share;
    } cases[] = {
        // 2024-10-01..2025-03-31: 182 days, 92 of them up to the period end.
        {CBlk019::kKindA, CPDate(2024, 10, 1), CPDate(2025, 3, 31), 18200, "9000"},
        {CBlk019::kKindC, CPDate(2024, 10, 1), CPDate(2025, 3, 31), 18200, "9000"},
        {CBlk019::kKindB, CPDate(2024, 10, 1), CPDate(2025, 3, 31), 18200, "9200"},
        {CBlk019::kKindD, CPDate(2024, 10, 1), CPDate(2025, 3, 31), 18200, "9200"},
        // Wholly after the period end: all of it after, nothing up to it.
        {CBlk019::kKindA, CPDate(2025, 1, 1), CPDate(2025, 6, 30), 5000, "5000"},
        {CBlk019::kKindB, CPDate(2025, 1, 1), CPDate(2025, 6, 30), 5000, "0"},
        {CBlk019::kKindD, CPDate(2025, 1, 1), CPDate(2025, 6, 30), 5000, "0"},
        // Wholly before: nothing after it, all of it up to it.
        {CBlk019::kKindA, CPDate(2024, 3, 1), CPDate(2024, 5, 31), 5000, "0"},
        {CBlk019::kKindB, CPDate(2024, 3, 1), CPDate(2024, 5, 31), 5000, "5000"},
    };
    for (const Case& c : cases)
    {
        CNum0 share;
        ASSERT_TRUE(CBlk019::ShareOfRow(c.kind, c.from, c.to, end, CNum2(c.total), share)) << c.kind;
        EXPECT_EQ(T(share), c.share) << "kind " << c.kind << " from " << c.from.GetYear();
    }
    // An empty date gives no share: the row keeps what it has.
    CNum0 share;
    EXPECT_FALSE(CBlk019::ShareOfRow(CBlk019::kKindA, CPDate(EDateInit::Unset), CPDate(2025, 3, 31), end,
                                     CNum2(100), share));
}

TEST_F(PeriodisationTest, KindComesFromTheCodeAndIsStored)
{
    CBlk019& none = Make("019");
    EXPECT_EQ(none.GetKind(), CBlk019::kNoKind);
    Type(none, 1500, "100");
    EXPECT_TRUE(none.PageAt(0).Num(1600)->IsEmpty()) << "no kind computes nothing";

    CBlk019& fromDialog = Make("D"); // the text after the code's "."
    EXPECT_EQ(fromDialog.GetKind(), CBlk019::kKindD);

    CBlk019& kindC = Make("019.c");
    kindC.SetCreateParameter("019.A");
    EXPECT_EQ(kindC.GetKind(), CBlk019::kKindC) << "set once";

    // Computed as reading recomputes them, the records read back byte for byte.
    none.RecalculateAll();
    fromDialog.RecalculateAll();
    kindC.RecalculateAll();
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    EXPECT_EQ(dynamic_cast<CBlk019*>(copy.GetBlockData(kBlk019Type, 2))->GetKind(), CBlk019::kKindC);
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    ASSERT_EQ(out.Size(), again.Size());
    for (size_t i = 0; i < out.Size(); ++i)
        ASSERT_EQ(out.Data()[i], again.Data()[i]) << "byte " << i;
}

TEST_F(PeriodisationTest, EmptyDateKeepsTheAmountAndTheCheckNamesTheRow)
{
    ledger.balances[1790] = Kr("0");
    CBlk019& block = Make("019.A");
    Type(block, kCellAccount, "1790");
    Type(block, 1603, "700");
    Type(block, 1503, "1000");
    EXPECT_EQ(T(*block.PageAt(0).Num(1603)), "700") << "kept";
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(T(*block.PageAt(0).Num(1503)), "1000.00");
    EXPECT_EQ(CheckCodes(list), (std::vector<int>{21, 38}));
}

TEST_F(PeriodisationTest, ProposalsBookEveryRowOnItsCounterAccount)
{
    ledger.balances[1710] = Kr("0");
    ledger.balances[5010] = Kr("0");
    CBlk019& block = Make("019.A");
    Type(block, kCellAccount, "1710");
    Type(block, 1200, "2024-10-01");
    Type(block, 1300, "2025-03-31");
    Type(block, 1400, "5010");
    Type(block, 1500, "18200");
    EXPECT_EQ(T(block.GetReconcileAmount()), "9000.00");
    BookingProposals out;
    ASSERT_EQ(2, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 1710);
    EXPECT_EQ(T(out[0].amount), "9000.00");
    EXPECT_EQ(out[0].side, kSideDebit);
    EXPECT_EQ(out[1].account, 5010);
    EXPECT_EQ(out[1].side, kSideCredit) << "kind A books the rows on the credit side";

    ledger.balances[1710] = Kr("9000");
    out.clear();
    EXPECT_EQ(0, block.CollectBookingProposals(out)) << "the ledger agrees";

    // Once proposed, the block proposes what is left on the account to the
    // öre, and not its rows again; row by row a difference below half a
    // krona is none.
    ledger.balances[1710] = Kr("8999.60");
    block.SetProposalFlag(true);
    out.clear();
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 1710);
    EXPECT_EQ(T(out[0].amount), "0.40");
    EXPECT_EQ(out[0].side, kSideDebit);
    block.SetProposalFlag(false);
    out.clear();
    EXPECT_EQ(0, block.CollectBookingProposals(out));
}

TEST_F(PeriodisationTest, AKindOutsideItsRangeFailsTheOpen)
{
    Make("019.B");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    std::vector<std::uint8_t> bytes = out.Data();
    // The kind is the last four bytes of the block's extra data: find the
    // value 1 (B) written last and make it 7.
    bool patched = false;
    for (size_t i = bytes.size() - 4; i-- > 0;)
        if (bytes[i] == 1 && bytes[i + 1] == 0 && bytes[i + 2] == 0 && bytes[i + 3] == 0)
        {
            CBlkWriter probe;
            bytes[i] = 7;
            CBlkCollection copy;
            CBlkReader in(bytes.data(), bytes.size());
            if (!copy.ReadBlocks(in, 280))
            {
                patched = true;
                break;
            }
            bytes[i] = 1;
        }
    EXPECT_TRUE(patched);
    EXPECT_FALSE(presenter.boxes.empty()) << "the core's message";
}
