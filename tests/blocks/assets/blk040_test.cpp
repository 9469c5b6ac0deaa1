// Excess and under depreciation "040": the book value by plan against the
// lowest tax value of its sub-appendices, and the proposal of the year's
// choice less what is already booked.
#include <gtest/gtest.h>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk020.h"
#include "blocks/assets/blk022.h"
#include "blocks/assets/blk040.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// No closing information is set here. A test that needs the fiscal year, as the tax blocks below
// block 040 do, has to provide and remove its own.
class Blk040Test : public ::testing::Test
{
protected:
    Blk040Test() { RegisterAssetBlockClasses(); }
    // The class given must be the one the factory makes for the type, since the result of the cast
    // is dereferenced directly.
    template <class Block>
    Block& Make(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        return *dynamic_cast<Block*>(blocks.GetBlockData(type, index));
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

TEST_F(Blk040Test, BookValueAgainstTheLowestTaxValue)
{
    ledger.balances = {{1220, Kr("500000")}, {1229, Kr("-200000")}, {2150, Kr("-150000")}, {8850, Kr("0")}};
    CBlk040& b = Make<CBlk040>(kBlk040TypeIndex);
    Type(b, CBlk040::kBalanceAccount, "2150");
    Type(b, CBlk040::kResultAccount, "8850");
    Type(b, 2300, "1220");
    Type(b, 3100, "1229");
    // No child block exists in this test, so the tax value is put in by hand and the full pass
    // works from it.
    b.Num(CBlk040::kTaxValue) = Kr("200000");
    b.Recalculate(0, 0);
    EXPECT_EQ(T(b.Num(CBlk040::kCost)), "500000.00");
    EXPECT_EQ(T(b.Num(CBlk040::kDepreciation)), "-200000.00");
    // Cost and depreciation are added with their signs: 500 000 - 200 000 = 300 000. Less the tax
    // value of 200 000, that leaves room for an excess of 100 000.
    EXPECT_EQ(T(b.Num(CBlk040::kBookCopy)), "300000.00");
    EXPECT_EQ(T(b.Num(CBlk040::kMaxExcess)), "100000.00");
    // The balance account already carries 150 000 in credit, more than the 100 000 allowed, so 50
    // 000 has to be taken back.
    EXPECT_EQ(T(b.Num(CBlk040::kRemaining)), "-50000.00");
}

TEST_F(Blk040Test, ChildrenGiveTheTaxValueByAbsoluteSums)
{
    struct CCalendarYear : IBlkClosingInfo
    {
        std::string GetCompanyName() const override { return "Testab"; }
        CPDate GetClosingDate() const override { return {2025, 12, 31}; }
        CPDate GetPreviousClosingDate() const override { return {2024, 12, 31}; }
        std::string GetUserName() const override { return "Anna"; }
    } closing;
    // Set before the blocks are made, because the 020 blocks take their percentages from the dates
    // at creation.
    SetBlkClosingInfo(&closing);
    CBlk040& b = Make<CBlk040>(kBlk040TypeIndex);
    CBlk020& first = Make<CBlk020>(kBlk020Type);
    CBlk020& second = Make<CBlk020>(kBlk020Type);
    CBlk022DPlan& building = Make<CBlk022DPlan>(kBlk022DPlanType);
    // The link names the parent by type and index; 0 is the only 040 block in this collection.
    for (CBlkData* child : std::initializer_list<CBlkData*>{&first, &second, &building})
        child->SetParentLink(kBlk040TypeIndex, 0);
    // A twelve-month year: the complementary rule keeps 80 % of the
    // year's remaining value, 96 000 and 64 000.
    Type(first, 1060, "120000");
    Type(second, 1060, "80000");
    Type(building, 1150, "30000");
    b.OnChildChanged(kBlk020Type, 0, 0);
    // 96 000 + 64 000 from the two equipment blocks and 30 000 from the building plan.
    EXPECT_EQ(T(b.Num(CBlk040::kTaxValue)), "190000.00");
    // A marker value: had the next call summed the children again, it would be back at 190 000.
    b.Num(CBlk040::kTaxValue) = Kr("5");
    b.OnChildChanged(12, 0, 0);
    EXPECT_EQ(T(b.Num(CBlk040::kTaxValue)), "5.00") << "another type only recalculates";
    // The closing object is local to this test, so the global pointer must be cleared before it
    // goes out of scope.
    SetBlkClosingInfo(nullptr);
}

TEST_F(Blk040Test, ProposalBooksWhatIsNotYetBooked)
{
    ledger.balances = {{2150, Kr("0")}, {8850, Kr("0")}};
    CBlk040& b = Make<CBlk040>(kBlk040TypeIndex);
    Type(b, CBlk040::kBalanceAccount, "2150");
    Type(b, CBlk040::kResultAccount, "8850");
    // The amount is the choice less what is booked, with its sign: 25 000 - 10 000 = 15 000. Equal
    // values, an empty choice and a choice of 0 give no entries, the last even when 300 is booked.
    struct Case
    {
        const char* chosen;
        const char* booked;
        int entries;
        const char* amount;
        int balanceSide;
    } cases[] = {
        {"-50000", "0", 2, "-50000.00", kSideDebit},
        {"25000", "0", 2, "25000.00", kSideCredit},
        {"25000", "10000", 2, "15000.00", kSideCredit}, // partly booked: the rest
        {"-50000", "-50000", 0, "", 0},
        {"", "0", 0, "", 0},
        {"0", "300", 0, "", 0},
    };
    for (const Case& c : cases)
    {
        // What counts as booked is the balance of the result account; the balance account stays at
        // 0 in every case.
        ledger.balances[8850] = Kr(c.booked);
        b.Num(CBlk040::kChosen) = Kr(c.chosen);
        BookingProposals out;
        ASSERT_EQ(b.CollectBookingProposals(out), c.entries) << c.chosen << " " << c.booked;
        if (c.entries == 0)
            continue;
        EXPECT_EQ(out[0].account, 2150);
        EXPECT_EQ(T(out[0].amount), c.amount);
        EXPECT_EQ(out[0].side, c.balanceSide);
        EXPECT_EQ(out[1].account, 8850);
        // The two lines must balance, so the second takes the opposite side of the first.
        EXPECT_NE(out[1].side, c.balanceSide);
    }
    b.Num(CBlk040::kChosen).SetInvalid();
    BookingProposals out;
    EXPECT_EQ(b.CollectBookingProposals(out), 0) << "an invalid choice is not booked";
}
