// The older account lists "068" (whole kronor) and "069" (two decimals):
// lines fetched from their accounts, results accounts 8000-8999 in 068, the
// sum, the new closing and the stored record.
#include <gtest/gtest.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk068_069.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class CListClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

class OldAccountListTest : public ::testing::Test
{
protected:
    OldAccountListTest()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        // Only the name lookup is supplied. 8310 has a name of its own and other numbers answer
        // "Bank".
        SetLedgerFacts({nullptr, [](int account) { return account == 8310 ? "Ränteintäkter" : "Bank"; }, nullptr, nullptr, nullptr});
        // One credit and one debit, with decimals that show how each list rounds: 068 makes 1
        // 200.40 into 1200 and 53 000.75 into 53001.
        ledger.balances = {{8310, CNum2(-1200.4)}, {1930, CNum2(53000.75)}};
    }
    // The facts are global, so they are cleared for the tests that follow.
    ~OldAccountListTest() override
    {
        SetBlkClosingInfo(nullptr);
        SetLedgerFacts({});
    }
    template <class Block>
    Block& Make(int type)
    {
        return *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        // An edit that isn't accepted ends the helper before the recalculation.
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    static std::string V(const CNum& n)
    {
        // Empty and zero must differ here: an unused line shows "", but a sum without lines shows
        // "0".
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    CListClosing closing;
    CLedgerFake ledger;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(OldAccountListTest, LinesFromTheirAccountsAndTheSum)
{
    CBlk068& whole = Make<CBlk068>(kBlk068Type);
    CBlk069& cents = Make<CBlk069>(kBlk069Type);
    EXPECT_FALSE(whole.UsesAccountCell());
    whole.Recalculate(0, 0);
    EXPECT_EQ(V(whole.Sum()), "0") << "no balances still sum to zero";
    // The casts give the two blocks a common pointer type, which the braced list needs.
    for (CBlkData* block : {static_cast<CBlkData*>(&whole), static_cast<CBlkData*>(&cents)})
    {
        Type(*block, 1000, "8310");
        Type(*block, 1036, "1930");
        Type(*block, 1101, "Kassa enligt räkning");
        Type(*block, 1301, "500");
    }
    EXPECT_EQ(whole.NameCell(0).GetText(), "Ränteintäkter");
    // A credit balance of a result account reads as revenue in 068.
    EXPECT_EQ(V(whole.Balance(0)), "1200");
    EXPECT_EQ(V(whole.Balance(36)), "53001");
    // 1 200 + 53 001 + 500, added from the rounded and sign-turned balances.
    EXPECT_EQ(V(whole.Sum()), "54701") << "the 37th line and a line without an account count";
    EXPECT_EQ(V(cents.Balance(0)), "-1200.40");
    // 069 keeps the credit negative: -1 200.40 + 53 000.75 + 500 = 52 300.35.
    EXPECT_EQ(V(cents.Sum()), "52300.35");
}

TEST_F(OldAccountListTest, ANewClosingFetchesAgainWithTheSameSign)
{
    CBlk068& block = Make<CBlk068>(kBlk068Type);
    Type(block, 1000, "8310");
    Type(block, 1101, "Kassa");
    Type(block, 1301, "500");
    // Changed before the clearing, so that the old 1 200 can't pass for a fetched amount.
    ledger.balances[8310] = CNum2(-3000);
    block.Clear();
    EXPECT_EQ(V(block.Balance(0)), "3000") << "negated as after a typed account";
    EXPECT_EQ(block.NameCell(1).GetText(), "");
    EXPECT_EQ(V(block.Balance(1)), "");
    EXPECT_EQ(V(block.Sum()), "3000");
}

TEST_F(OldAccountListTest, RecordRoundTripIsExact)
{
    CBlk069& block = Make<CBlk069>(kBlk069Type);
    Type(block, 1000, "1930");
    Type(block, 1105, "Övrigt");
    // The decimal comma is accepted as typed, and the line has no account.
    Type(block, 1305, "12,5");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk069*>(read.GetBlockData(kBlk069Type, 0));
    ASSERT_NE(again, nullptr);
    // 53 000.75 + 12.50, asked of the block that was read and without a recalculation in the test.
    EXPECT_EQ(V(again->Sum()), "53013.25");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());
}
