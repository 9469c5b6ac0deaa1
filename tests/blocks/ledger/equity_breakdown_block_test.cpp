// The breakdown of equity 035: account rows with their balances (credit
// balances of equity positive), the group sums and totals, "Hämta konton"
// from the base-account mapping (what does not fit is named in a warning),
// one proposal per row that differs from the ledger.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk035.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/ledger/ledger_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class CLockedClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Test AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return ""; }
    bool ConfirmUnlockForChange() override
    {
        ++asked;
        return unlock;
    }
    bool unlock = false;
    int asked = 0;
};

// Sets up four equity accounts with credit balances, which are negative in the ledger and shown as
// positive on the page.
class EquitySpecTest : public ::testing::Test
{
protected:
    EquitySpecTest()
    {
        RegisterLedgerBlockClasses();
        CLedgerFacts facts;
        facts.accountName = [](int account) { return "Konto " + std::to_string(account); };
        // The lambda reads mapping through this, so tests can fill the map after construction. A
        // base account without an entry gets an empty list.
        facts.accountsForBase = [this](int base) { return mapping[base]; };
        SetLedgerFacts(std::move(facts));
        ledger.balances[2081] = Kr("-100000");
        ledger.balances[2091] = Kr("-50000");
        ledger.balances[2099] = Kr("-20000");
        ledger.balances[2086] = Kr("-20000");
    }
    ~EquitySpecTest() override
    {
        // Must happen while the fixture still exists, because the registered facts point into it.
        SetLedgerFacts({});
        SetBlkClosingInfo(nullptr);
    }
    CBlk035& Make()
    {
        const int index = blocks.CreateBlock(kBlk035Type, false, true);
        return *dynamic_cast<CBlk035*>(blocks.GetBlockData(kBlk035Type, index));
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        // ASSERT_EQ needs a void function, and on failure it leaves Type only; the test body
        // carries on.
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string A(CBlk035& block, int id) { return T(block.Amount(id)); }

    std::map<int, std::vector<int>> mapping;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(EquitySpecTest, RowsTakeTheirBalancesAndTheTotalsFollow)
{
    CBlk035& block = Make();
    Type(block, 1000, "2081");
    Type(block, 1180, "2086");
    Type(block, 1580, "2091");
    Type(block, 1650, "2099");
    EXPECT_EQ(block.Name(1010).GetText(), "Konto 2081");
    EXPECT_EQ(A(block, 1040), "100000.00");
    EXPECT_EQ(A(block, 1170), "100000.00");
    EXPECT_EQ(A(block, 1270), "20000.00");
    // 100000 + 20000, the two groups above it.
    EXPECT_EQ(A(block, 1720), "120000.00");
    EXPECT_EQ(A(block, 1640), "50000.00");
    EXPECT_EQ(A(block, 1710), "20000.00");
    EXPECT_EQ(A(block, 1730), "70000.00");
    // 120000 + 70000, the two subtotals.
    EXPECT_EQ(A(block, 1740), "190000.00");
    // Shares and quota value are never summed.
    Type(block, 1020, "1000");
    Type(block, 1030, "100");
    EXPECT_EQ(A(block, 1740), "190000.00");

    // A typed amount stays until its row is refreshed, and is a proposal.
    Type(block, 1200, "25000");
    EXPECT_EQ(A(block, 1270), "25000.00");
    BookingProposals out;
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2086);
    // The page has 25000 and the ledger 20000 in credit; 5000 more equity is a credit, hence the
    // minus sign.
    EXPECT_EQ(T(out[0].amount), "-5000.00");
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 1);
    // A full pass refreshes each row from the ledger, so the typed 25000 gives way to 20000 and
    // the proposal disappears.
    block.Recalculate(0, 0);
    EXPECT_EQ(A(block, 1200), "20000.00");
    out.clear();
    EXPECT_EQ(0, block.CollectBookingProposals(out));

    // A new year: the rows take the new balances.
    ledger.balances[2091] = Kr("-80000");
    // Clear keeps the account numbers and reads their balances anew: 190000 + 30000 gives the
    // total below.
    block.Clear();
    EXPECT_EQ(A(block, 1600), "80000.00");
    EXPECT_EQ(A(block, 1740), "220000.00");
}

TEST_F(EquitySpecTest, FetchFillsTheGroupsAndNamesWhatDidNotFit)
{
    // Four share-capital accounts with balances, one without.
    mapping[2080] = {2080, 2084};
    mapping[2081] = {2081, 2089, 2079};
    ledger.balances[2080] = Kr("-1");
    ledger.balances[2084] = Kr("0");
    ledger.balances[2089] = Kr("-3");
    ledger.balances[2079] = Kr("-4");
    // The result group has two rows and the first is taken below, so 2099 gets the last one and
    // 2199 is left over.
    mapping[2099] = {2099, 2199};
    ledger.balances[2199] = Kr("-5");
    CBlk035& block = Make();
    Type(block, 1650, "2099"); // a result row filled does not stop the fetch
    EXPECT_EQ(block.OnCellCommand(CBlk035::kFetchButton), 1);
    EXPECT_EQ(block.GetCellText(1000), "2080");
    EXPECT_EQ(block.GetCellText(1050), "2081");
    EXPECT_EQ(block.GetCellText(1100), "2089");
    EXPECT_EQ(block.GetCellText(1680), "2099") << "the result's accounts go to the free row";
    // 1 + 100000 + 3. Account 2084 is passed over for its zero balance, and 2079 finds no row, so
    // its 4 is not in the sum.
    EXPECT_EQ(A(block, 1170), "100004.00");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("2079, 2199"), std::string::npos) << presenter.boxes[0].text;

    // With accounts on the page nothing changes.
    EXPECT_EQ(block.OnCellCommand(CBlk035::kFetchButton), 1);
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].text, "Hämta konton kräver att det inte står några konton på bilagan.");
}

TEST_F(EquitySpecTest, ALockedClosingThatStaysLockedFetchesNothing)
{
    CLockedClosing closing;
    SetBlkClosingInfo(&closing);
    mapping[2080] = {2081};
    CBlk035& block = Make();
    // A refused unlock returns 0 and leaves the rows empty; the question is put once for the
    // click.
    EXPECT_EQ(block.OnCellCommand(CBlk035::kFetchButton), 0);
    EXPECT_EQ(closing.asked, 1);
    EXPECT_EQ(block.GetCellText(1000), "");
    closing.unlock = true;
    EXPECT_EQ(block.OnCellCommand(CBlk035::kFetchButton), 1);
    EXPECT_EQ(block.GetCellText(1000), "2081");
}

TEST_F(EquitySpecTest, RecordsReadBackByteForByte)
{
    CBlk035& block = Make();
    Type(block, 1000, "2081");
    Type(block, 1020, "1000");
    Type(block, 1615, "2091");
    Type(block, 1635, "45000"); // typed over the balance of 2091
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk035*>(copy.GetBlockData(kBlk035Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(T(read->Amount(1635)), "45000.00") << "a typed amount survives reopening";
    // 100000 + 45000. Reading must not refresh the rows, or 2091 would go back to 50000.
    EXPECT_EQ(T(read->Amount(1740)), "145000.00");
    // A number of shares has no decimals, unlike the amounts.
    EXPECT_EQ(T(read->Amount(1020)), "1000");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    EXPECT_EQ(out.Data(), again.Data());
}
