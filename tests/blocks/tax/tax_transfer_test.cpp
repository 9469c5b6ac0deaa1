// The tax appendices of one small closing handing amounts to the tax
// calculation 074 and the older computation 065: the real 072, 073, 064, 060,
// 015 and the real-estate summary 126 of the asset family; what a deleted
// source leaves behind (nothing) and the deficit typed once for all three
// holders.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk126.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/blk015.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk064.h"
#include "blocks/tax/blk065.h"
#include "blocks/tax/blk072_073.h"
#include "blocks/tax/blk074.h"
#include "blocks/tax/blk121.h"
#include "blocks/tax/blk_schablon_pfond.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "blocks/tax/tax_ledger.h"
#include "blocks/tax/tax_transfer.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Types amounts into source blocks of one closing and checks what turns up in the blocks that
// receive them, in both directions of creation: source last, and receiver last. The fixture feeds
// the blocks through shared hooks (closing info, tax facts, tax ledger, ledger facts, the constant
// store), and a test that needs other figures swaps the hooks before it makes its blocks. Amounts
// are compared as text, where "" stands for an empty amount; that is how the tests see that a
// deleted source leaves no trace.
class CSmallClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// Gives "#" for an invalid number and "" for an empty one before any formatting, so a test can
// tell these from a real amount. The rest comes without decimals or grouping, such as 7500 or
// -97302.
std::string V(const CNum& n) { return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone); }

class TaxTransferTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the collection already exists here; its
    // blocks come later, through Make, once classes and hooks are in place.
    TaxTransferTest()
    {
        RegisterLedgerBlockClasses();
        RegisterAssetBlockClasses();
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2027);
        store.SetReportFunc([](const std::string&) {});
        // Answers with the same constants file whatever number is asked for. The macro is a string
        // literal, joined to the rest of the path at compile time.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        CTaxFacts facts;
        facts.resultBeforeAllocation = [] { return CNum2(1000000); };
        facts.sumBySru = [](int) { return CNum2(0); };
        SetTaxFacts(std::move(facts));
        CTaxLedger tax;
        // Credit is negative: income of 1 000 000 on 3000 is the same profit that the tax facts
        // above and the ledger facts below give as a positive result. Change one and the others
        // must follow.
        tax.baseBalances = [] { return std::map<int, CNum2>{{3000, CNum2(-1000000)}}; };
        SetTaxLedger(std::move(tax));
        SetLedgerFacts({[] { return CNum2(1000000); }, nullptr, [] { return 1; }, nullptr, nullptr});
    }
    ~TaxTransferTest() override
    {
        // The blocks go first, while the hooks they may consult are still set. Left to the
        // members' own destruction they would outlive this body, and with it the hooks.
        blocks.reset();
        SetLedgerFacts({});
        SetTaxLedger({});
        SetTaxFacts({});
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Block must be the class registered for the code, as the cast pointer is used at once. The
    // block stays in the collection, so the reference must not be used after Delete has taken that
    // block out.
    template <class Block>
    Block& Make(const char* code)
    {
        const int type = FindBlockTypeByCode(code);
        return *dynamic_cast<Block*>(blocks->GetBlockData(type, blocks->CreateBlock(type, false, true)));
    }
    // Edits a cell in two steps: the text must be accepted (1) before the recalculation that
    // carries it on to other cells and blocks.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    // As the closing deletes a block: it leaves its list, then every block
    // hears of it.
    void Delete(const char* code)
    {
        const int type = FindBlockTypeByCode(code);
        // Index 0 is enough because no test keeps two blocks of one code at a time. Removing comes
        // before telling, so a receiver that looks for the source while it recalculates no longer
        // finds it.
        blocks->RemoveBlock(type, 0);
        for (int t = 1; t <= 139; ++t)
            for (int i = 0; i < blocks->GetBlockCount(t); ++i)
                if (CBlkData* block = blocks->GetBlockData(t, i))
                    block->OnBlockDeleted(type, 0);
    }

    CSmallClosing closing;
    CScriptedPresenter presenter;
    // Declared after the presenter whose address it takes, so it is destroyed before it.
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake accounts;
    // Held by pointer so that the destructor can drop the blocks ahead of the other members.
    std::unique_ptr<CBlkCollection> blocks = std::make_unique<CBlkCollection>();
};
} // namespace

TEST_F(TaxTransferTest, TheSourcesReachBothTaxCalculationsAndLeaveNothingWhenDeleted)
{
    CBlk074& calc = Make<CBlk074>("074");
    CBlk065& older = Make<CBlk065>("065");
    CBlk060& reserves = Make<CBlk060>("060");
    CBlk064& other = Make<CBlk064>("064");
    Type(other, 10150, "4000,50");
    // The expected text comes from 064's own total, so the test does not fix how the 50 öre are
    // rounded. The check for "" below keeps two empty amounts from passing as equal.
    const std::string total = V(TaxWholeKronor(other.Amount(CBlk064::kTotal)));
    ASSERT_NE(total, "");
    EXPECT_EQ(V(calc.Amount(CBlk074::kOtherAdjustments)), total);
    EXPECT_EQ(V(older.Amount(CBlk065::kOtherAdjustments)), total);
    EXPECT_EQ(V(reserves.Amount(CBlk060::kOtherAdjustments)), total);

    auto& property = Make<CBlkFastighetSamling>("126");
    Type(property, 32646, "1000000");
    // 0.75 % of the 1 000 000 typed in 126.
    EXPECT_EQ(V(calc.Amount(CBlk074::kPropertyTax)), "7500");
    // 1 004 000 taxed at 20.6 % and the property tax.
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "1004000");
    EXPECT_EQ(V(calc.Amount(5082)), std::to_string(206824 + 7500));

    Delete("064");
    EXPECT_EQ(V(calc.Amount(CBlk074::kOtherAdjustments)), "");
    EXPECT_EQ(V(older.Amount(CBlk065::kOtherAdjustments)), "");
    EXPECT_EQ(V(reserves.Amount(CBlk060::kOtherAdjustments)), "");
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "1000000");
    Delete("126");
    EXPECT_EQ(V(calc.Amount(CBlk074::kPropertyTax)), "");
    // 1 000 000 x 20.6 %: both the 824 of tax on the adjustment and the 7 500 are gone.
    EXPECT_EQ(V(calc.Amount(5082)), "206000");
}

TEST_F(TaxTransferTest, TheDeficitTypedInTheTaxCalculationReachesEveryHolder)
{
    auto& cost = Make<CBlk015>("015");
    CBlk060& reserves = Make<CBlk060>("060");
    CBlk074& calc = Make<CBlk074>("074");
    Type(calc, CBlk074::kDeficit, "-25000");
    // 074 holds the deficit as a negative amount, 015 and 060 as a positive one, so the sign turns
    // on the way.
    EXPECT_EQ(V(cost.Cell(CBlk015::kDeficit)), "25000");
    EXPECT_EQ(V(reserves.Amount(CBlk060::kDeficit)), "25000");
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "975000");
    Type(cost, CBlk015::kDeficit, "10000");
    EXPECT_EQ(V(calc.Amount(CBlk074::kDeficit)), "-10000");
    // The second entry replaces the first: 1 000 000 - 10 000, not a further cut from 975 000.
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "990000");
}

TEST_F(TaxTransferTest, StandardIncomeAndYieldTaxArriveAndGoWithTheirBlocks)
{
    CTaxFacts facts;
    facts.resultBeforeAllocation = [] { return CNum2(1000000); };
    // Only base 2110 has an account; its balances below go from 1 000 000 in credit to zero over
    // the year.
    facts.accountsOfBase = [](int base) { return base == 2110 ? std::vector<int>{2110} : std::vector<int>{}; };
    SetTaxFacts(std::move(facts));
    accounts.previous[2110] = Kr("-1000000");
    accounts.balances[2110] = Kr("0");
    CBlk074& calc = Make<CBlk074>("074");

    auto& income = Make<CBlkSchablonPFond>("110");
    income.ClosingDate() = CPDate(2025, 12, 31);
    income.UpdatePeriod();
    // 110 supplies the expected figure itself, so the two asserts must first rule out an empty or
    // invalid result, which would match an equally empty cell in 074.
    const std::string standard = V(TaxWholeKronor(income.Amount(CBlkSchablonPFond::kResult)));
    ASSERT_NE(standard, "");
    ASSERT_NE(standard, "#");
    EXPECT_EQ(V(calc.Amount(CBlk074::kStandardIncome)), standard);

    auto& yield = Make<CBlk121>("121");
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {2120, "1000000"}, {3000, "100000"}, {2296, "50000"}, {2250, "10"}})
        Type(yield, cell, text);
    const std::string tax = V(TaxWholeKronor(yield.Amount(CBlk121::kBooking)));
    ASSERT_NE(tax, "");
    EXPECT_EQ(V(calc.Amount(CBlk074::kYieldTax)), tax);

    Delete("121");
    EXPECT_EQ(V(calc.Amount(CBlk074::kYieldTax)), "");
    Delete("110");
    EXPECT_EQ(V(calc.Amount(CBlk074::kStandardIncome)), "");
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "1000000");
}

TEST_F(TaxTransferTest, TheFieldCodeTotalsReachTheTaxCalculationSignedAsTheReturnCountsThem)
{
    // A result of 500 000 that holds 40 000 of tax-free dividends (credit)
    // and 12 345.50 of non-deductible costs (debit).
    struct SAccount
    {
        int number, base, sru;
        const char* name;
        double balance;
    };
    // Static, so the lambdas below can read it without a capture and stay valid after the test
    // body, until the destructor clears the hooks. The balances add up to -500 000 (-472 345.50 -
    // 40 000 + 12 345.50), which is the result with its credit sign.
    static const SAccount kAccounts[] = {{3010, 3000, 0, "Försäljning", -472345.50},
                                         {8250, 8250, 7753, "Utdelning på aktier", -40000},
                                         {6072, 6072, 7653, "Representation", 12345.50}};
    CTaxFacts facts;
    facts.resultBeforeAllocation = [] { return CNum2(500000); };
    facts.chartKind = [] { return 2; };
    facts.sumBySru = [](int sru) {
        // Starts at zero, so a field code without accounts sums to 0 and not to an empty amount.
        CNum2 sum(0);
        for (const SAccount& a : kAccounts)
            if (a.sru == sru)
                sum.Add(CNum2(a.balance), sum);
        return sum;
    };
    facts.accountsOfSru = [](int sru) {
        std::vector<CTaxSruAccount> list;
        for (const SAccount& a : kAccounts)
            if (a.sru == sru)
                list.push_back({a.number, a.name, CNum2(a.balance)});
        return list;
    };
    SetTaxFacts(std::move(facts));
    CTaxLedger tax;
    tax.baseBalances = [] {
        std::map<int, CNum2> balances;
        for (const SAccount& a : kAccounts)
            balances[a.base] = CNum2(a.balance);
        return balances;
    };
    SetTaxLedger(std::move(tax));
    SetLedgerFacts({[] { return CNum2(500000); }, nullptr, [] { return 1; }, nullptr, nullptr});

    // The receivers first: 072 and 073 push their totals in.
    Make<CBlk074>("074");
    auto& reserves = Make<CBlk060>("060");
    auto& cost = Make<CBlk015>("015");
    Make<CBlk064>("064");
    auto& income = Make<CBlk072>("072");
    Make<CBlk073>("073");
    // Looks 074 up on each call because the test deletes and remakes it; a kept reference would
    // point to the old block. 060 and 015 stay throughout, so plain references do for them.
    const auto calc = [this] {
        return dynamic_cast<CBlk074*>(blocks->GetBlockData(kBlk074Type, 0));
    };
    struct SExpected
    {
        const char* nonTaxable;    // 074's 12000, negative: it lowers the result
        const char* nonDeductible; // 074's 12001
        const char* taxable;       // 074's 10234, cut to tens
        const char* tax;           // 074's 10237 at 20.6 %
        const char* reserveBase;   // 060's 10014
        const char* costTaxable;   // 015's 2170
    };
    const auto expect = [&](const SExpected& e, const char* step) {
        // A failed assert leaves only this lambda; the test goes on with its next step.
        ASSERT_NE(calc(), nullptr) << step;
        EXPECT_EQ(V(calc()->Amount(CBlk074::kNonTaxable)), e.nonTaxable) << step;
        EXPECT_EQ(V(calc()->Amount(CBlk074::kNonDeductible)), e.nonDeductible) << step;
        EXPECT_EQ(V(calc()->Amount(CBlk074::kTaxable)), e.taxable) << step;
        EXPECT_EQ(V(calc()->Amount(CBlk074::kTax)), e.tax) << step;
        EXPECT_EQ(V(reserves.Amount(CBlk060::kBase)), e.reserveBase) << step;
        EXPECT_EQ(V(cost.Cell(CBlk015::kTaxable)), e.costTaxable) << step;
    };
    // 500 000 - 40 000 + 12 346 = 472 346; 472 340 x 20.6 % = 97 302.04.
    const SExpected worked{"-40000", "12346", "472340", "-97302", "472346", "472346"};
    expect(worked, "pushed");
    // 060 and 015 show the tax-free income as positive, where 074 shows -40000.
    EXPECT_EQ(V(reserves.Amount(CBlk060::kNonTaxable)), "40000");
    EXPECT_EQ(V(cost.Cell(2000)), "40000");
    EXPECT_EQ(V(cost.Cell(2070)), "12346");

    // A change in 072 reaches every receiver at once.
    Type(income, CFieldCodeCells::kPart, "300");
    // 500 000 - 40 300 + 12 346 = 472 046, cut to 472 040 for the tax: 97 240.24.
    expect({"-40300", "12346", "472040", "-97240", "472046", "472046"}, "typed");
    Type(income, CFieldCodeCells::kPart, "");
    expect(worked, "cleared");

    // A tax calculation made after them pulls the same amounts.
    Delete("074");
    Make<CBlk074>("074");
    expect(worked, "pulled");

    Delete("072");
    EXPECT_EQ(V(reserves.Amount(CBlk060::kNonTaxable)), "");
    EXPECT_EQ(V(cost.Cell(2000)), "");
    // Without the income, 500 000 + 12 346 = 512 346, cut to 512 340; the tax is 105 542.04.
    expect({"", "12346", "512340", "-105542", "512346", "512346"}, "072 deleted");
    Delete("073");
    EXPECT_EQ(V(reserves.Amount(CBlk060::kNonDeductible)), "");
    EXPECT_EQ(V(cost.Cell(2070)), "");
    expect({"", "", "500000", "-103000", "500000", "500000"}, "073 deleted");
}
