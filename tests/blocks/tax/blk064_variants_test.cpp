// The tax-return adjustments of a partnership ("064HB") and of a foundation
// ("064Stift"): their signed totals and where they go (074 as a fake, the
// real 060), 064Stift's surcharge row by declaration period, 064HB's old
// cells merged by the file's version, the proposal and the form check.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk064_variants.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Closing facts with a date that a test may move, as the declaration period test does; the names
// are fixed.
class CVariantClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget HB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    // Derived from the year alone: a closing on 2019-08-31 gives 2018-12-31, whatever its month.
    CPDate GetPreviousClosingDate() const override { return CPDate(closingDate.GetYear() - 1, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2025, 12, 31};
};

// Receives what 064HB pushes and logs the recalculations asked of it instead of computing, so a
// test can check both the amount and the call.
class CFakeCalculation : public CBlkData2
{
public:
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        other.Bind(*this, 12002, 0, 0);
    }
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    CBlkNum0E other;
    std::vector<std::pair<int, int>> recalcs;
};

std::unique_ptr<CBlkData> MakeCalculation(int type)
{
    auto block = std::make_unique<CFakeCalculation>();
    // The class carries no type number of its own, so the one asked for is set here.
    block->SetType(type);
    return block;
}

class VariantTest : public ::testing::Test
{
protected:
    // The facts are closures over the fixture that look in sums when called, so a test may fill
    // sums after its blocks exist.
    VariantTest()
    {
        SetBlkClosingInfo(&closing);
        CTaxFacts facts;
        facts.resultBeforeAllocation = [] { return CNum2(0); };
        facts.sumBySru = [this](int sru) {
            const auto it = sums.find(sru);
            // A code without an entry answers zero, not empty.
            return it == sums.end() ? CNum2(0) : it->second;
        };
        SetTaxFacts(std::move(facts));
    }
    // Both facts point into this fixture, so they are withdrawn before its members are destroyed.
    ~VariantTest() override
    {
        SetBlkClosingInfo(nullptr);
        SetTaxFacts({});
    }
    template <class Block>
    Block& Make(CBlkCollection& into, int type)
    {
        // The cast gives null when the type and Block don't belong together, so the caller must
        // pass a matching pair.
        return *dynamic_cast<Block*>(into.GetBlockData(type, into.CreateBlock(type, false, true)));
    }
    // Plays a user's edit in two steps: the cell must accept the text by answering 1, and the
    // recalculation then gets the cell as its second argument.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    static std::string V(const CNum& n)
    {
        // Keeps three states apart in the comparisons: invalid is "#", empty is "", and zero is
        // printed as a number.
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }

    CVariantClosing closing;
    // Members are initialised in declaration order: the real classes are registered first, and
    // only then does the fake take over "074".
    bool registered = (RegisterTaxBlockClasses(), true);
    CScopedBlockFactory f074{FindBlockTypeByCode("074"), &MakeCalculation};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    std::map<int, CNum2> sums;
};
} // namespace

TEST_F(VariantTest, ThePartnershipsTotalReachesTheTaxCalculationAndTheReserves)
{
    // The receivers exist before anything is typed, so the partnership has somewhere to push its
    // total.
    auto& calculation = Make<CFakeCalculation>(blocks, FindBlockTypeByCode("074"));
    auto& reserve = Make<CBlk060>(blocks, kBlk060Type);
    auto& block = Make<CBlk064HB>(blocks, kBlk064HBType);
    // - 4.7 1 000 + 4.8 c 2 500 + 4.6 c 300 - 4.4 a 65.50 = 1 734.50
    Type(block, 10150, "1000");
    Type(block, 10170, "2500");
    Type(block, 10182, "300");
    Type(block, 10188, "65,50");
    EXPECT_EQ(V(block.Amount(CBlk064Variant::kTotal)), "1734.50");
    // The block keeps two decimals while the receivers hold whole kronor: 1 734.50 arrives as
    // 1735.
    EXPECT_EQ(V(calculation.other), "1735");
    ASSERT_FALSE(calculation.recalcs.empty());
    EXPECT_EQ(calculation.recalcs.back(), std::make_pair(0, 10234));
    EXPECT_EQ(V(reserve.Amount(CBlk060::kOtherAdjustments)), "1735");

    // The proposal fills the rows with a source and leaves the typed ones.
    sums[7766] = Kr("-400");
    sums[7641] = Kr("900");
    EXPECT_EQ(block.OnCellCommand(CBlk064Variant::kPropose), 1);
    // The sign turns for this row: -400 on 7766 replaces the typed 1 000 with 400, while 900 on
    // 7641 enters 10170 as it stands.
    EXPECT_EQ(V(block.Amount(10150)), "400.00");
    EXPECT_EQ(V(block.Amount(10170)), "900.00");
    EXPECT_EQ(V(block.Amount(10182)), "300.00") << "4.6 c has no source";
}

TEST_F(VariantTest, OldPartnershipFilesMergeTheirThreeAmountsOnce)
{
    // At version 118 the old cells are added in: 10182 becomes 10 + 100 + 50 = 160 and 10184
    // becomes 0 + 30 = 30. At 119 both keep their own amounts, so an amount merged earlier isn't
    // counted again.
    for (const auto& [version, surcharge, costs] : {std::tuple{118, "160.00", "30.00"}, {119, "10.00", "0.00"}})
    {
        // A collection for each pass keeps the amounts of the first version out of the second.
        CBlkCollection own;
        auto& block = Make<CBlk064HB>(own, kBlk064HBType);
        block.Amount(10148) = CNum2(100);
        block.Amount(10178) = CNum2(50);
        block.Amount(10180) = CNum2(30);
        block.Amount(10182) = CNum2(10);
        block.Amount(10184) = CNum2(0);
        block.ApplyFileVersion(version);
        EXPECT_EQ(V(block.Amount(10182)), surcharge) << version;
        EXPECT_EQ(V(block.Amount(10184)), costs) << version;
        EXPECT_EQ(V(block.Amount(10148)), "100.00") << "the old cells stay";
    }
}

TEST_F(VariantTest, TheFoundationsSurchargeRowFollowsTheDeclarationPeriod)
{
    // The two dates lie on either side of the change. For August 2019 the typed 700 stands; for
    // September the row gets another label and takes 6 000 from 060's supplement, overwriting the
    // 700.
    for (const auto& [date, label, amount] :
         {std::tuple{CPDate(2019, 8, 31), "Intäkt negativ justerad anskaffningsutgift", "700.00"},
          {CPDate(2019, 9, 30), "Uppräknat belopp vid återföring av periodiseringsfond", "6000.00"}})
    {
        closing.closingDate = date;
        CBlkCollection own;
        auto& reserve = Make<CBlk060>(own, kBlk060Type);
        reserve.Amount(CBlk060::kSupplement) = CNum0(6000);
        auto& block = Make<CBlk064Stift>(own, kBlk064StiftType);
        // The block has a date cell of its own, set here to the same day as the closing facts.
        block.ClosingDate() = date;
        block.Amount(CBlk064Stift::kSurcharge) = CNum2(700);
        block.Recalculate(CBlk064Stift::kSurcharge, 0);
        EXPECT_EQ(block.Text(CBlk064Stift::kSurchargeLabel).GetText(), label);
        EXPECT_EQ(V(block.Amount(CBlk064Stift::kSurcharge)), amount);
        // The surcharge is the only filled row, so the total must equal it with its sign
        // unchanged.
        EXPECT_EQ(V(block.Amount(CBlk064Variant::kTotal)), amount);
    }
}

TEST_F(VariantTest, EachVariantIsCheckedAgainstTheCompanyForm)
{
    auto& partnership = Make<CBlk064HB>(blocks, kBlk064HBType);
    auto& foundation = Make<CBlk064Stift>(blocks, kBlk064StiftType);
    CCheckContextFake context(blocks, ledger);
    // Form 1 suits neither variant and gives both code 35. Form 2 stops only the partnership, with
    // 49, and form 3 only the foundation, with 36.
    const struct
    {
        int form;
        std::vector<int> partnershipCodes, foundationCodes;
    } cases[] = {{1, {35}, {35}}, {2, {49}, {}}, {3, {}, {36}}};
    for (const auto& c : cases)
    {
        context.companyForm = c.form;
        // New lists for each form, so codes from the previous case can't linger in the comparison.
        CCheckList first, second;
        partnership.AddClosingChecks(first, context);
        foundation.AddClosingChecks(second, context);
        EXPECT_EQ(CheckCodes(first), c.partnershipCodes) << c.form;
        EXPECT_EQ(CheckCodes(second), c.foundationCodes) << c.form;
    }
}

TEST_F(VariantTest, StoredRecordsReadBackExactly)
{
    auto& block = Make<CBlk064Stift>(blocks, kBlk064StiftType);
    Type(block, 10159, "Fastighet 1:2");
    Type(block, 10160, "25000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk064Stift*>(read.GetBlockData(kBlk064StiftType, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Text(10159).GetText(), "Fastighet 1:2");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Comparing the bytes of a second write also covers the cells that aren't looked at one by
    // one.
    EXPECT_EQ(second.Data(), out.Data());
}
