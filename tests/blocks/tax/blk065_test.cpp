// The older tax computation "065": the taxable result cut to tens, 28 %
// tax held negative in both columns, the adjustments of the real 062 and
// 063 (pushed and pulled alike) and of 064 (a stand-in), the booked rows of
// the ledger and the refresh of one account, clearing and the record.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk062_063.h"
#include "blocks/tax/blk065.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "blocks/tax/tax_ledger.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// A fixed closing on the last day of 2008; no test here moves the date.
class COlderClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2008, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2007, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// 064 as far as 065 reads it: its total.
class CFakeAdjustments : public CBlkData2
{
public:
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        // 10193 is the cell that 065 reads as the total of the other adjustments.
        total.Bind(*this, 10193, 0, 0);
    }
    CBlkNum2E total;
};

// Empty gives "" and zero gives "0", a difference the expectations below rely on.
std::string V(const CNum& n) { return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone); }

class Blk065Test : public ::testing::Test
{
protected:
    // Installs a ledger that the tests change directly. Nothing announces such a change: a block
    // sees it when it is created, cleared, told to fetch, or called through a listener.
    Blk065Test()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        CTaxLedger facts;
        // The lambda returns a copy of the map as it is at the time of the call.
        facts.baseBalances = [this] { return ledger; };
        // An account number is its base with one more digit: 88970 belongs to base 8897. The
        // second base is 0 here.
        facts.basesOfAccount = [](int account) { return std::make_pair(account / 10, 0); };
        facts.listen = [this](std::function<void(int)> changed) {
            listeners.push_back(std::move(changed));
            // The token is the position counted from 1, which is why stopListening subtracts one.
            return static_cast<int>(listeners.size());
        };
        // The slot is emptied, not erased, so that the tokens of the other listeners keep pointing
        // at their own slots.
        facts.stopListening = [this](int token) { listeners[token - 1] = nullptr; };
        SetTaxLedger(std::move(facts));
        SetLedgerFacts({nullptr, nullptr, [] { return 1; }, nullptr, nullptr});
    }
    // The blocks go first, while the facts are still installed, so that a block which stops
    // listening as it dies still reaches the listener list.
    ~Blk065Test() override
    {
        blocks.reset();
        SetTaxLedger({});
        SetLedgerFacts({});
        SetTaxFacts({});
        SetBlkClosingInfo(nullptr);
        RegisterTaxBlockClasses();
    }
    template <class Block>
    Block& Make(int type)
    {
        return *dynamic_cast<Block*>(blocks->GetBlockData(type, blocks->CreateBlock(type, false, true)));
    }
    // The edit must be accepted with 1 before the block recalculates from the typed cell.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    // Revenue is a credit and credits are negative in the ledger: a profit of 12 345 is booked as
    // -12 345 on base 3000, and a loss of 500 as +500.
    void Profit(long long kronor) { ledger[3000] = CNum2(static_cast<double>(-kronor)); }

    COlderClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    std::map<int, CNum2> ledger;
    std::vector<std::function<void(int)>> listeners;
    // Held by pointer so that the destructor can delete the blocks before it withdraws the facts.
    std::unique_ptr<CBlkCollection> blocks = std::make_unique<CBlkCollection>();
};
} // namespace

TEST_F(Blk065Test, BothColumnsTax28PercentWithOneSign)
{
    // Both steps cut and don't round: 12 345 gives 12 340 taxable, 28 % of that is 3 455.20, and
    // the tax is -3 455. The year's result starts from the uncut profit: 12 345 - 3 455 = 8 890.
    // For 10 the tax of 2.80 becomes -2. Zero or a loss leaves the tax empty, not zero.
    const struct
    {
        long long profit;
        const char *taxable, *tax, *yearResult;
    } cases[] = {
        {10, "10", "-2", "8"},
        {12345, "12340", "-3455", "8890"},
        {0, "0", "", "0"},
        {-500, "-500", "", "-500"},
    };
    for (const auto& c : cases)
    {
        // Booked before the block is made, since the block reads the ledger as it is created.
        Profit(c.profit);
        CBlk065& block = Make<CBlk065>(kBlk065Type);
        EXPECT_EQ(V(block.Amount(CBlk065::kTaxable)), c.taxable) << c.profit;
        EXPECT_EQ(V(block.Amount(CBlk065::kTax)), c.tax) << "booked, " << c.profit;
        EXPECT_EQ(V(block.Amount(CBlk065::kSimTaxable)), c.taxable) << c.profit;
        EXPECT_EQ(V(block.Amount(CBlk065::kSimTax)), c.tax) << "simulated, " << c.profit;
        EXPECT_EQ(V(block.Amount(CBlk065::kSimYearResult)), c.yearResult) << c.profit;
        EXPECT_EQ(V(block.Amount(CBlk065::kSimBookedTax)), "");
        // Ends the life of the block that the reference names; the next pass makes its own from
        // the new profit.
        blocks->RemoveBlock(kBlk065Type, 0);
    }

    // The tax adjustment stays in the simulated year's result; the other
    // adjustments do not.
    Profit(100000);
    CBlk065& block = Make<CBlk065>(kBlk065Type);
    // Both amounts lower the taxable result, 100 000 - 10 000 - 5 000 = 85 000, but only 10199 is
    // added back for the year's result. 13020 is the tax adjustment that stays in it.
    Type(block, 10199, "-10000");
    Type(block, 13020, "-5000");
    EXPECT_EQ(V(block.Amount(CBlk065::kSimTaxable)), "85000");
    EXPECT_EQ(V(block.Amount(CBlk065::kSimTax)), "-23800");
    // 85 000 + 10 000 - 23 800
    EXPECT_EQ(V(block.Amount(CBlk065::kSimYearResult)), "71200");
}

TEST_F(Blk065Test, TheAdjustmentAppendicesArriveAsTheyPushAndAsItPulls)
{
    CTaxFacts facts;
    // Zero for each code, so the appendices hold nothing but what the test types.
    facts.sumBySru = [](int) { return CNum2(0); };
    SetTaxFacts(std::move(facts));
    Profit(100000);
    CBlk065& block = Make<CBlk065>(kBlk065Type);
    auto& income = Make<CBlk062>(kBlk062Type);
    // Entered positive with a decimal comma; 065 receives it negative and in whole kronor: 1
    // 000,40 becomes -1 000.
    Type(income, 10113, "1000,40");
    EXPECT_EQ(V(block.Amount(CBlk065::kNonTaxable)), "-1000") << "non-taxable income lowers the result";
    auto& costs = Make<CBlk063>(kBlk063Type);
    Type(costs, 10133, "300");
    // This amount counts twice in 065: in the non-deductible costs, 300 + 500 = 800, and with the
    // opposite sign as the tax adjustment, -500.
    Type(costs, 10129, "500");
    EXPECT_EQ(V(block.Amount(CBlk065::kNonDeductible)), "800");
    EXPECT_EQ(V(block.Amount(CBlk065::kTaxAdjustment)), "-500");
    CScopedBlockFactory fake064(FindBlockTypeByCode("064"),
                                [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CFakeAdjustments>(); });
    auto& other = Make<CFakeAdjustments>(FindBlockTypeByCode("064"));
    // The fake pushes nothing when its total is set, so the 2 000 can reach 065 only through the
    // fetch below.
    other.total = Kr("2000");
    block.FetchBookedValues(-1);
    EXPECT_EQ(V(block.Amount(CBlk065::kNonTaxable)), "-1000") << "the pull agrees with the push";
    EXPECT_EQ(V(block.Amount(CBlk065::kOtherAdjustments)), "2000");
    // 100 000 - 1 000 + 800 + 2 000 - 500
    EXPECT_EQ(V(block.Amount(CBlk065::kTaxable)), "101300");
    // 28 % of 101 300 is exactly 28 364, so no cutting is involved.
    EXPECT_EQ(V(block.Amount(CBlk065::kTax)), "-28364");

    costs.Clear();
    // Zero and not empty, because 063 still exists and has reported an empty page. The row of a
    // deleted appendix turns empty instead, as 062 shows below.
    EXPECT_EQ(V(block.Amount(CBlk065::kNonDeductible)), "0") << "063's clearing reaches 065";
    blocks->RemoveBlock(kBlk062Type, 0);
    // The test passes on the news of the deletion itself, after the block is gone, so the fetch
    // finds no 062.
    block.OnBlockDeleted(kBlk062Type, 0);
    EXPECT_EQ(V(block.Amount(CBlk065::kNonTaxable)), "");
    // Only the profit and 064's 2 000 remain; the tax adjustment of -500 went with 063's rows.
    EXPECT_EQ(V(block.Amount(CBlk065::kTaxable)), "102000");
}

TEST_F(Blk065Test, BookedRowsFollowTheLedgerAccountByAccount)
{
    Profit(100000);
    // The sign decides between two rows for an account. The credit on 8875 lands in 10220 and
    // leaves 10217 at zero; the debit on 8810 lands negative in 10231 and leaves 10228 at zero.
    ledger[8875] = CNum2(-3000);
    ledger[8810] = CNum2(4000);
    CBlk065& block = Make<CBlk065>(kBlk065Type);
    EXPECT_EQ(V(block.Amount(10220)), "3000") << "a credit on 8875 is a reversal";
    EXPECT_EQ(V(block.Amount(10217)), "0");
    EXPECT_EQ(V(block.Amount(10231)), "-4000");
    EXPECT_EQ(V(block.Amount(10228)), "0");
    EXPECT_EQ(V(block.Amount(10195)), "100000");

    ledger[8897] = CNum2(-2000);
    ledger[4010] = CNum2(1000);
    ASSERT_FALSE(listeners.empty());
    // Reports one account, 88970, which the facts turn into base 8897. Its row 10224 is refreshed,
    // while the profit row 10195 keeps its old figure although 4010 has changed too.
    listeners.back()(88970);
    EXPECT_EQ(V(block.Amount(10224)), "2000");
    EXPECT_EQ(V(block.Amount(10195)), "100000") << "not refetched";
    // 100 000 + 3 000 - 4 000 + 2 000 - 1 000
    EXPECT_EQ(V(block.Amount(10234)), "100000");
    EXPECT_EQ(V(block.Amount(10243)), "100000");
}

TEST_F(Blk065Test, ClearingEmptiesThePageAndStoredRecordsReadBackExactly)
{
    Profit(100000);
    CBlk065& block = Make<CBlk065>(kBlk065Type);
    Type(block, 10199, "-2500");
    Type(block, 10200, "Utdelning");
    Type(block, 13040, "Skatt");
    CBlkWriter out;
    // Written before the clearing below, so the record holds the typed amount and notes.
    ASSERT_TRUE(blocks->WriteBlocks(out));
    {
        // The second collection lives in a scope of its own and is gone, with its 065, before the
        // ledger changes and the block is cleared.
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 280));
        auto* again = dynamic_cast<CBlk065*>(read.GetBlockData(kBlk065Type, 0));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(V(again->Amount(10199)), "-2500");
        EXPECT_EQ(again->Note(10200).GetText(), "Utdelning");
        CBlkWriter second;
        ASSERT_TRUE(read.WriteBlocks(second));
        EXPECT_EQ(second.Data(), out.Data());
    }
    Profit(40000);
    block.Clear();
    EXPECT_EQ(V(block.Amount(10199)), "");
    EXPECT_EQ(block.Note(10200).GetText(), "");
    // This note goes back to a single space and not to an empty string, unlike 10200 above.
    EXPECT_EQ(block.Note(13040).GetText(), " ");
    // Clear fetches by itself: no recalculation or listener is called between the new profit and
    // this check.
    EXPECT_EQ(V(block.Amount(10195)), "40000") << "the new year's ledger at once";
}
