// The tax cost appendix "015": taxable result, base and tax by the rules of
// its form, the amounts of the tax-adjustment appendices (fakes here), the
// deficit shared with 060 and 074, clearing into next year's deficit.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/blk015.h"
#include "blocks/ledger/blk015gml.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/ledger/ledger_facts.h"
#include "closing/constants/rate_functions.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// A later family's appendix: answers 015's questions by cell id and keeps
// the deficit in 3510.
class CFakeTaxAppendix : public CBlkData2
{
public:
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        deficit.Bind(*this, 3510, 0, 999999999);
        taxAddition.Bind(*this, 10030, 0, 999999999);
    }
    // The key is 015's own cell id. An id with no entry, or a requester of another type, still
    // writes 0 into a, so the caller's old value never survives the call.
    void GetReferenceAmount(int requesterType, int key, CNum& a) override
    {
        const auto it = answers.find(key);
        a = requesterType == kBlk015Type && it != answers.end() ? it->second : CNum2(0);
    }
    // Computes nothing and just logs the call, so a test can count how often another block pushed
    // a change to this one.
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    std::map<int, CNum2> answers;
    CBlkNum0E deficit, taxAddition;
    std::vector<std::pair<int, int>> recalcs;
};

// One class stands in for five appendix codes. The type passed in is what tells the instances
// apart, so it is set before the block is handed over.
std::unique_ptr<CBlkData> MakeFake(int type)
{
    auto block = std::make_unique<CFakeTaxAppendix>();
    block->SetType(type);
    return block;
}

class TaxBlockTest : public ::testing::Test
{
protected:
    // The callbacks capture the fixture and read booked and form when they are called. A test can
    // therefore change either one after the block exists, and the next Recalculate sees the new
    // value.
    TaxBlockTest()
    {
        RegisterLedgerBlockClasses();
        SetLedgerFacts({[this] { return booked; }, nullptr, [this] { return form; }, nullptr, nullptr});
    }
    // The installed callbacks point into this fixture, so they are replaced before its members go
    // away.
    ~TaxBlockTest() override { SetLedgerFacts({}); }

    // The closing date comes before PresetRate because the rate depends on the year: 2025 gives
    // 20.60.
    CBlk015& Make015()
    {
        const int index = blocks.CreateBlock(kBlk015Type, false, true);
        auto& block = *dynamic_cast<CBlk015*>(blocks.GetBlockData(kBlk015Type, index));
        block.ClosingDate() = CPDate(2025, 12, 31);
        block.PresetRate();
        return block;
    }
    // Works for the codes that have a factory member below. For another code the block would not
    // be a CFakeTaxAppendix, and the cast would give null.
    CFakeTaxAppendix& Fake(const char* code)
    {
        const int type = FindBlockTypeByCode(code);
        return *dynamic_cast<CFakeTaxAppendix*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    // Follows the path of a typed entry: the text goes into the cell first, then the block
    // recalculates with that cell as the cause.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }

    // Member initializers run before the constructor body, so these codes must resolve before
    // RegisterLedgerBlockClasses is called. Standing above blocks also means the factories are
    // removed after the collection is destroyed.
    CScopedBlockFactory f060{FindBlockTypeByCode("060"), &MakeFake};
    CScopedBlockFactory f074{FindBlockTypeByCode("074"), &MakeFake};
    CScopedBlockFactory f064{FindBlockTypeByCode("064"), &MakeFake};
    CScopedBlockFactory f064hb{FindBlockTypeByCode("064HB"), &MakeFake};
    CScopedBlockFactory f072{FindBlockTypeByCode("072"), &MakeFake};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    CNum2 booked{0};
    int form = 1;
};
} // namespace

TEST(CorporateTaxRate, AgreesWithThePublishedRates)
{
    // bolagsskatt of resources/tables/rates.tsv, 2000-2026.
    const struct
    {
        int from, to;
        const char* rate;
    } spans[] = {{2000, 2008, "28.00"}, {2009, 2012, "26.30"}, {2013, 2018, "22.00"}, {2019, 2020, "21.40"},
                 {2021, 2026, "20.60"}};
    // Both ends of a span count and the spans leave no gap, so 27 years are checked, each with a
    // date in the middle of the year.
    for (const auto& span : spans)
        for (int year = span.from; year <= span.to; ++year)
            EXPECT_EQ(T(CorporateTaxRateForYear(CPDate(year, 6, 30))), span.rate) << year;
}

TEST_F(TaxBlockTest, TaxableBaseAndTaxFollowTheirRules)
{
    struct Case
    {
        int booked;
        const char* base;
        const char* tax;
    } cases[] = {
        {199, "0", "0"}, {200, "200", "41"}, {1234, "1230", "253"}, {-5000, "0", "0"}, {1000009, "1000000", "206000"},
    };
    // The base drops to whole tens and is 0 below 200. For 1234 it is 1230, and 20.60 % of that is
    // 253.38, shown as 253. A loss gives 0, not a negative tax.
    CBlk015& block = Make015();
    EXPECT_EQ(T(block.Cell(CBlk015::kRate)), "20.60");
    for (const Case& c : cases)
    {
        booked = CNum2(c.booked);
        block.Recalculate(0, 0);
        EXPECT_EQ(T(block.Cell(CBlk015::kBookedResult)), std::to_string(c.booked));
        EXPECT_EQ(T(block.Cell(CBlk015::kBase)), c.base) << c.booked;
        EXPECT_EQ(T(block.Cell(CBlk015::kTax)), c.tax) << c.booked;
    }
    // Tax debt: tax of the year less preliminary tax (an account row and a
    // product row) and the "Övrigt" rows.
    booked = CNum2(100000);
    // The product row gives 12 x 1500 = 18000 in cell 1475. The last row is added with its own
    // sign, so the debt is 20600 - 18000 - 300 = 2300.
    Type(block, 1471, "12");
    Type(block, 1473, "1500");
    Type(block, 1555, "-300");
    EXPECT_EQ(T(block.Cell(1475)), "18000");
    EXPECT_EQ(T(block.Cell(CBlk015::kTax)), "20600");
    EXPECT_EQ(T(block.Cell(CBlk015::kDebt)), "2300");
}

TEST_F(TaxBlockTest, AdjustmentsComeFromTheFormsAppendixOnly)
{
    CBlk015& block = Make015();
    booked = CNum2(50000);
    // Both 064 and 064HB exist and answer the same cell with different amounts, so the value in
    // 2140 shows which of them the company form picked.
    CFakeTaxAppendix& general = Fake("064");
    general.answers[2140] = Kr("7000.40");
    CFakeTaxAppendix& partnership = Fake("064HB");
    partnership.answers[2140] = Kr("3000");
    CFakeTaxAppendix& income = Fake("072");
    income.answers[2000] = Kr("1000");

    form = 3;
    block.Recalculate(0, 0);
    EXPECT_EQ(T(block.Cell(2140)), "3000") << "a partnership's 064HB stays";
    EXPECT_EQ(T(block.Cell(2000)), "1000") << "072 counts as a main appendix too";
    // The link turns 072 from a main appendix into a linked one. Its 1000 must count in both
    // states, unlike 2140, which moves from 3000 to 7000 with the form.
    income.SetParentLink(1, 0);
    form = 1;
    block.Recalculate(0, 0);
    EXPECT_EQ(T(block.Cell(2140)), "7000");
    EXPECT_EQ(T(block.Cell(2000)), "1000");
    // 50000 - 1000 + 7000 = 56000
    EXPECT_EQ(T(block.Cell(CBlk015::kTaxable)), "56000");
}

TEST_F(TaxBlockTest, DeficitIsSharedWithTheTaxReturnAppendices)
{
    CFakeTaxAppendix& ret74 = Fake("074");
    // 074 keeps the deficit with the opposite sign of 015 and 060. It is set before Make015
    // because the new block takes its starting value from it.
    ret74.deficit = CNum0(-30000);
    CBlk015& block = Make015();
    EXPECT_EQ(T(block.Cell(CBlk015::kDeficit)), "30000") << "a new 015 starts from 074's value";

    CFakeTaxAppendix& ret60 = Fake("060");
    CBlk015& second = Make015();
    // One edit has to reach three other blocks: the second 015, 060 with the same sign, and 074
    // with the sign turned.
    Type(block, CBlk015::kDeficit, "50000");
    EXPECT_EQ(T(second.Cell(CBlk015::kDeficit)), "50000");
    EXPECT_EQ(T(ret60.deficit), "50000");
    EXPECT_EQ(T(ret74.deficit), "-50000");
    ASSERT_EQ(ret60.recalcs.size(), 1u) << "pushed once, not sent back";
    // The shared deficit is deducted from the result: 60000 - 50000 = 10000.
    booked = CNum2(60000);
    block.Recalculate(0, 0);
    EXPECT_EQ(T(block.Cell(CBlk015::kTaxable)), "10000");
}

// The closing check's view with a fiscal year of its own.
class CYearContext : public CCheckContextFake
{
public:
    // companyForm belongs to the base class, so it is set in the body and not in the initializer
    // list.
    CYearContext(CBlkCollection& blocks, const CLedgerFake& ledger, int year, int form)
        : CCheckContextFake(blocks, ledger), m_year(year)
    {
        companyForm = form;
    }
    CPDateEx GetFiscalYearStart() const override { return CPDateEx(m_year, 1, 1); }

private:
    int m_year;
};

TEST_F(TaxBlockTest, ATaxAdditionOfTheTaxReturnNeedsItsAdjustmentAppendix)
{
    CBlk015& block = Make015();
    CFakeTaxAppendix& ret60 = Fake("060");
    // Each call builds its own context and list, so findings from one call never leak into the
    // next. The blocks are captured by reference, and edits made between calls take effect.
    auto findings = [&](int year, int companyForm) {
        CYearContext context(blocks, ledger, year, companyForm);
        CCheckList list;
        block.AddTaxAdditionCheck(list, context);
        std::vector<int> help;
        for (int i = 0; i < list.GetSize(); ++i)
            help.push_back(list.GetAt(i)->GetAdviceTextId());
        return help;
    };
    EXPECT_TRUE(findings(2025, 1).empty()) << "060 holds no tax addition";
    ret60.taxAddition = CNum0(0);
    EXPECT_TRUE(findings(2025, 1).empty()) << "a tax addition of 0";
    ret60.taxAddition = CNum0(1200);
    EXPECT_EQ(findings(2025, 1), (std::vector<int>{60135}));
    // 2019 is the first year that gives a finding. The year before gives none, so this line and
    // the next pin the limit from both sides.
    EXPECT_EQ(findings(2019, 2), (std::vector<int>{60136})) << "a foundation's help text";
    EXPECT_TRUE(findings(2018, 1).empty()) << "before the fiscal year 2019";
    {
        CYearContext context(blocks, ledger, 2025, 1);
        CCheckList list;
        block.AddTaxAdditionCheck(list, context);
        ASSERT_EQ(list.GetSize(), 1);
        // The search starts at the colon, which leaves the text in front of it free to vary.
        EXPECT_NE(list.GetAt(0)->GetText().find(": Uppgift om skattemässigt tillägg vid återföring av periodiseringsfond saknas."),
                  std::string::npos)
            << list.GetAt(0)->GetText();
    }
    block.Cell(2140) = CNum0(1200); // what an adjustment appendix gives
    EXPECT_TRUE(findings(2025, 1).empty()) << "the other adjustments are filled in";
    // Emptying the cell brings back the state that gave a finding, so the empty result below is
    // due to the 064 alone. That 064 has no answers: its existence is enough.
    block.Cell(2140).SetEmpty();
    Fake("064");
    EXPECT_TRUE(findings(2025, 1).empty()) << "a 064 exists";
}

TEST_F(TaxBlockTest, ClearingCarriesTheYearsLossForward)
{
    CBlk015& block = Make015();
    booked = CNum2(-80000);
    Type(block, 1565, "5");
    block.Recalculate(0, 0);
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk015*>(copy.GetBlockData(kBlk015Type, 0));
    ASSERT_NE(read, nullptr);
    // The second write has to come before Clear, which changes the cells and would make the two
    // records differ.
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    EXPECT_EQ(out.Data(), again.Data()) << "the record reads back byte for byte";

    // With the booked result now 0, the 80000 can only come from what the record carried, not from
    // a fresh look at the ledger facts. The loss turns into a positive deficit.
    booked = CNum2(0);
    read->Clear();
    EXPECT_EQ(T(read->Cell(CBlk015::kDeficit)), "80000");
    EXPECT_EQ(T(read->Cell(1565)), "5") << "the Övrigt rows stay";

    CBlk015& profit = Make015();
    booked = CNum2(1000);
    profit.Recalculate(0, 0);
    profit.OnLoaded();
    profit.Clear();
    // After a profit the deficit cell is empty, which is not the same as holding 0.
    EXPECT_TRUE(profit.Cell(CBlk015::kDeficit).IsEmpty());
}

TEST_F(TaxBlockTest, NoProposalForLessThanAKrona)
{
    ledger.balances[2510] = Kr("-20600.40");
    CBlk015& block = Make015();
    Type(block, kCellAccount, "2510");
    booked = CNum2(100000);
    block.Recalculate(0, 0);
    // The header account is a liability: the debt of 20600 is a credit
    // balance of 20600 in the ledger, 0.40 off.
    BookingProposals out;
    EXPECT_EQ(0, block.CollectBookingProposals(out));
    // The block is not recalculated here; the balance is read when proposals are collected. The
    // wanted balance is -20600 and the ledger has -20000, so the proposal is -600.
    ledger.balances[2510] = Kr("-20000");
    EXPECT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(T(out[0].amount), "-600.00");
}

TEST_F(TaxBlockTest, OldFormComputesItsOwnWay)
{
    // The balances must be in place before the account numbers are typed, since typing 6072 or
    // 8254 makes the block fetch the amount.
    ledger.balances[6072] = Kr("500");
    ledger.balances[8254] = Kr("-300");
    auto& block = *dynamic_cast<CBlk015Gml*>(
        blocks.GetBlockData(kBlk015GmlType, blocks.CreateBlock(kBlk015GmlType, false, true)));
    Type(block, 1050, "10009");
    Type(block, 1060, "6072");  // non-deductible cost 500
    Type(block, 1370, "8254");  // non-taxable income, turned positive: 300
    Type(block, 1500, "1000");
    Type(block, 1510, "28");
    // 10009 + 500 - 300 - 1000 = 9209 -> 9200 (no 200-kronor rule) x 28 %
    EXPECT_EQ(T(block.Amount(1390)), "300.00");
    EXPECT_EQ(T(block.Amount(1520)), "9200");
    EXPECT_EQ(T(block.Amount(1530)), "2576.00");
    // The sum takes the year's tax with the two new amounts: 3000 - 2500 + 2576 = 3076.
    Type(block, 1010, "3000");
    Type(block, 1020, "2500");
    EXPECT_EQ(T(block.Amount(1560)), "3076.00");
}
