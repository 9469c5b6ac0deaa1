// The real-estate summary "126": the year's fee and tax by category from a
// typed basis or from the property lists, the liability and its proposal.
#include <gtest/gtest.h>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk126.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// A fixed calendar year 2025. The year matters beyond the dates, since the rates are looked up for
// it.
class CClosing126 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// The constant store is shared by the whole process, so the fixture sets it up from the real rates
// file for each test and empties it again afterwards.
class SummaryTest : public ::testing::Test
{
protected:
    SummaryTest()
    {
        SetBlkClosingInfo(&closing);
        RegisterAssetBlockClasses();
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // Cleared before it is configured, so that no constants loaded earlier can answer for the
        // file named below.
        store.Clear();
        store.SetProgramYear(2027);
        store.SetReportFunc([](const std::string&) {});
        // Whatever number the store asks with, it gets the same file.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~SummaryTest() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        // The path callback is dropped as well; otherwise later tests in the process would go on
        // reading this file.
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Each call adds another summary to the collection, so a test that calls it twice has two of
    // them side by side.
    CBlkFastighetSamling& Summary()
    {
        const int index = blocks.CreateBlock(kBlk126Type, false, true);
        return *dynamic_cast<CBlkFastighetSamling*>(blocks.GetBlockData(kBlk126Type, index));
    }
    CClosing126 closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(SummaryTest, TypedBasisTimesTheRateAndTheLiability)
{
    CBlkFastighetSamling& s = Summary();
    EXPECT_EQ(s.Text(32645).GetText(), "0,75 %");
    Type(s, 32646, "1000000");
    // 0.75 % of 1 000 000.
    EXPECT_EQ(T(s.Num(CBlkFastighetSamling::kYearTotal)), "7500");
    Type(s, 32646, "1333333");
    Type(s, CBlkFastighetSamling::kLeftOver, "2000");
    Type(s, CBlkFastighetSamling::kPaid, "3000");
    // 0.75 % of 1 333 333 = 9 999.99, cut to 9 999; + 2 000 - 3 000.
    EXPECT_EQ(T(s.Num(CBlkFastighetSamling::kYearTotal)), "9999");
    EXPECT_EQ(T(s.Num(CBlkFastighetSamling::kLiability)), "8999");
}

TEST_F(SummaryTest, ListsGiveTheCategoryAndLockItsBasis)
{
    CBlkFastighetSamling& s = Summary();
    const int index = blocks.CreateBlock(kBlk127Type, false, true);
    auto& list = *dynamic_cast<CBlkFastighetUB*>(blocks.GetBlockData(kBlk127Type, index));
    // The parameter decides the list's category and with it the rate; this one makes it an
    // industrial property.
    list.SetCreateParameter("127.H");
    Type(list, CPropertyPage::kAssessed, "1000000");
    // Nothing is typed into the summary itself. The list's own recalculation carries the amount
    // over: 1 000 000 x 100 % x 0.5 % = 5 000.
    Type(list, CPropertyPage::kShare, "100");
    // Industry at 0.5 %: the list's 5 000 and its basis.
    EXPECT_EQ(T(s.Num(CBlkFastighetSamling::kYearTotal)), "5000");
    EXPECT_EQ(T(s.Num(21015)), "1000000");
}

TEST_F(SummaryTest, ProposalsLeaveOutLinesWithoutAmount)
{
    // Both accounts stand at 8 000, the liability as a negative balance because it is a credit.
    // Against a computed 10 000, each lacks 2 000.
    ledger.balances = {{5191, Kr("8000")}, {2513, Kr("-8000")}};
    CBlkFastighetSamling& s = Summary();
    Type(s, CBlkFastighetSamling::kCostAccount, "5191");
    Type(s, CBlkFastighetSamling::kLiabilityAccount, "2513");
    // 1 333 334 x 0.75 % = 10 000.
    Type(s, 32646, "1333334");
    BookingProposals out;
    ASSERT_EQ(s.CollectBookingProposals(out), 2);
    EXPECT_EQ(out[0].account, 5191);
    EXPECT_EQ(T(out[0].amount), "2000.00");
    EXPECT_EQ(out[0].side, kSideDebit);
    EXPECT_EQ(out[1].account, 2513);
    EXPECT_EQ(T(out[1].amount), "2000.00");
    EXPECT_EQ(out[1].side, kSideCredit);
    // The cost booked, the liability not: one line only.
    ledger.balances[5191] = Kr("10000");
    // Emptied so that the first entry checked below can only come from the second call.
    out.clear();
    ASSERT_EQ(s.CollectBookingProposals(out), 1);
    EXPECT_EQ(out[0].account, 2513);
}

namespace
{
// The tax calculation as far as the summary writes into it.
class CTaxCalculationFake : public CBlkData2
{
public:
    // The base class attaches first, then the one cell the summary writes to is bound, so the
    // number belongs to a block that already has its place in the collection.
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        propertyTax.Bind(*this, CBlkFastighetSamling::kTaxBlockCell, 0, 999999999);
    }
    // Computes nothing; it only notes which cell caused the call, so that the test can see whether
    // the summary asked for a recalculation.
    void Recalculate(int /*calcKey*/, int cellId) override { recalculated.push_back(cellId); }
    CBlkNum0E propertyTax;
    std::vector<int> recalculated;
};
} // namespace

TEST_F(SummaryTest, YearAmountReachesTheTaxCalculation)
{
    // The replacement must be registered before the block is created, and it applies only as long
    // as this object lives.
    CScopedBlockFactory fake(CBlkFastighetSamling::kTaxBlockType,
                             [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTaxCalculationFake>(); });
    // The tax block has to exist before anything is typed into the summary, or there would be
    // nowhere to write the amount.
    const int index = blocks.CreateBlock(CBlkFastighetSamling::kTaxBlockType, false, true);
    auto& tax = *dynamic_cast<CTaxCalculationFake*>(blocks.GetBlockData(CBlkFastighetSamling::kTaxBlockType, index));
    CBlkFastighetSamling& s = Summary();
    Type(s, 32646, "1000000");
    EXPECT_EQ(T(tax.propertyTax), "7500");
    // Stops the test here when no call was recorded, as back() on an empty vector is undefined.
    ASSERT_FALSE(tax.recalculated.empty());
    EXPECT_EQ(tax.recalculated.back(), CBlkFastighetSamling::kTaxBlockCell);
}

TEST_F(SummaryTest, NewSummaryTakesTheMappedAccountsAndABookedLiabilityPassesTheCheck)
{
    // The chart maps one account to 5191 and several (none found) to 2513.
    ledger.balances = {{5190, Kr("0")}};
    // Answers 5190 for base account 5191 and 0, meaning no single account, for any other.
    SetPropertyBaseAccountFinder([](int base) { return base == 5191 ? 5190 : 0; });
    CBlkFastighetSamling& mapped = Summary();
    // The accounts are taken when the summary is created, so the finder can go at once. It is
    // global and would otherwise also affect the second summary below.
    SetPropertyBaseAccountFinder(nullptr);
    EXPECT_EQ(mapped.AccountIn(CBlkFastighetSamling::kCostAccount), 5190);
    EXPECT_EQ(mapped.AccountIn(CBlkFastighetSamling::kLiabilityAccount), 0);

    // Booked as computed: no proposal, and the liability account's balance
    // is the liability on the credit side, so the check finds nothing.
    ledger.balances = {{5191, Kr("7500")}, {2513, Kr("-7500")}};
    // A second summary, made without a finder; its accounts are typed in by hand.
    CBlkFastighetSamling& s = Summary();
    Type(s, CBlkFastighetSamling::kCostAccount, "5191");
    Type(s, CBlkFastighetSamling::kLiabilityAccount, "2513");
    Type(s, 32646, "1000000");
    BookingProposals out;
    // Computed and booked are both 7 500, so neither line has a difference left to propose.
    EXPECT_EQ(s.CollectBookingProposals(out), 0);
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    s.AddClosingChecks(list, context);
    EXPECT_TRUE(CheckCodes(list).empty());
}

TEST_F(SummaryTest, AnAmountThatCannotBeComputedIsACheckFinding)
{
    // The rates file has no rate for small-house sites of 2025: the typed
    // basis leaves the year's amount invalid, and the check names the
    // category and the year; a bad basis is named as such.
    CBlkFastighetSamling& s = Summary();
    Type(s, 32646, "1000000");
    CCheckContextFake context(blocks, ledger);
    {
        CCheckList list;
        s.AddClosingChecks(list, context);
        // Other findings are allowed at this point; only the message about an amount that cannot
        // be computed must be absent.
        for (int i = 0; i < list.GetSize(); ++i)
            EXPECT_EQ(list.GetAt(i)->GetReferenceField(1).find("kan inte beräknas"), std::string::npos);
    }
    Type(s, 32644, "200000");
    // One category without a rate makes the whole total invalid, although the other still gives a
    // valid 7 500. A missing rate is not counted as 0.
    EXPECT_TRUE(s.Num(CBlkFastighetSamling::kYearTotal).IsInvalid());
    CCheckList list;
    s.AddClosingChecks(list, context);
    // An ASSERT, because the next line takes the first entry of the list.
    ASSERT_GE(list.GetSize(), 1);
    const auto* finding = dynamic_cast<const CBilageCheck*>(list.GetAt(0));
    ASSERT_NE(finding, nullptr);
    EXPECT_EQ(finding->GetReferenceField(1), "Fastighetsavgift/fastighetsskatt kan inte beräknas: Småhus/Ägarlägenhet: "
                                             "tomtmark, byggnad under uppförande: procentsatsen för 2025 saknas");
    // The finding points at the cell with the typed basis, not at the total that became invalid.
    EXPECT_EQ(finding->GetCellId(), 32644);
}

TEST_F(SummaryTest, RatesAreWrittenForDisplayAndForFiles)
{
    // Rates of 2025 from the rates table: 0.75 % small houses, 1.0 % rental
    // premises, 0.3 % rental dwellings; small-house sites have none.
    const struct
    {
        int constant;
        const char* display;
        const char* machine;
    } cases[] = {{33, "0,75 %", "0.75"}, {39, "1,0 %", "1.0"}, {35, "0,3 %", "0.3"}, {37, "#", "#"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(FormatPropertyRate(c.constant, 2025), c.display) << c.constant;
        // The third argument switches to the form for files: a decimal point and no percent sign.
        // A missing rate is "#" in both forms, so it cannot be taken for 0.
        EXPECT_EQ(FormatPropertyRate(c.constant, 2025, true), c.machine) << c.constant;
    }
}
