// The broken-year form "125": Fora's settlement of the calendar year in
// which the fiscal year starts, the premiums of the closing's own calendar
// year, the accrued premiums, the totals and the declaration item, its
// proposals, the reversed item from the older form 118, roll-over and the
// stored record.
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011b.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/social_fees/fee_seed.h"

namespace
{
// A fiscal year from July 2023 to June 2024.
class CBrokenClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2024, 6, 30); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2023, 6, 30); }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    // Tests flip this while a form already exists. The form notices at once, since it asks the
    // closing through the pointer registered in the fixture's constructor.
    bool locked = false;
};

// The registered closing and the program's constant store are shared by the whole process, so the
// fixture installs both in its constructor and withdraws both in its destructor. A test gets a
// form from Make or Filled, enters values with Type and compares what V returns.
class BrokenYearFormTest : public ::testing::Test
{
protected:
    using Form = CBlkUpplupnaSocAvg_2011b;
    BrokenYearFormTest()
    {
        RegisterSocialFeeBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        // The argument is ignored, so each lookup reads the same rates file. The expected figures
        // below hold its values for 2023 and 2024 and have to change together with them.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // A zero balance still puts the account in the fake chart, which a new form needs in order
        // to propose it. Zero also means nothing is booked yet, so a proposal equals the full
        // computed amount.
        for (int account : {7571, 2951, 7572, 2959, 1689, 1688})
            ledger.balances[account] = Kr("0");
    }
    ~BrokenYearFormTest() override
    {
        // A destructor body runs before the members are destroyed, so the pointer is withdrawn
        // while the closing still exists, and the blocks are torn down afterwards with no closing
        // registered.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // The class and the type number must belong together, because the cast result is dereferenced
    // without a check. The collection owns the block. Tests keep the returned reference while they
    // create further blocks, so they rely on its address staying the same.
    template <class Block = Form> Block& Make(int type = kBlkSocAvg2011bType)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<Block*>(blocks.GetBlockData(type, index));
        // The date goes in before the refresh, because the period captions and the years of the
        // rates are derived from it.
        block.ClosingDate() = closing.GetClosingDate();
        block.RefreshHeaderCells();
        return block;
    }
    // Imitates a user's entry: the text is stored first and the form then recalculated for that
    // cell. Decimals are typed with a comma, while V prints them with a point.
    static void Type(CFeeBlock& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Keeps three states apart that a plain number would merge: "#" for an invalid value such as a
    // missing rate, an empty string for an empty cell, and the number itself. A computed "0" is
    // therefore a different result from "".
    static std::string V(CFeeBlock& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // 2023 has no SAF-LO rate in the file (typed); 2024 has SAF-LO 4.5 % and
    // the member firms' transition insurance 0.49 %.
    Form& Filled()
    {
        Form& block = Make();
        Type(block, 1330, "4,5");
        Type(block, 1110, "100000"); // 4 500
        Type(block, 1320, "0,4");
        Type(block, 1100, "50000"); // 200
        Type(block, 1750, "300");   // dI = -100
        Type(block, 1770, "4000");  // dP = 500
        Type(block, 3090, "40000"); // 1 800
        Type(block, 3510, "2000");  // dP = -200
        Type(block, 6170, "20000"); // 900
        Type(block, 6140, "100000"); // 490
        // Last year's item. This year's comes to 500 - 200 + 900 = 1 200, so the form has to
        // report a decrease of 300.
        Type(block, Form::kReversedItem, "1500");
        return block;
    }

    CBrokenClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(BrokenYearFormTest, NewFormTakesBothYearsAndTheirRates)
{
    Form& block = Make();
    EXPECT_TRUE(block.Switch(Form::kUpdateRates));
    EXPECT_FALSE(block.Switch(Form::kPaidPages12));
    EXPECT_FALSE(block.Switch(Form::kPaidPage3));
    EXPECT_EQ(block.Text(1000).GetText(), "2023-01-01 - 2023-12-31");
    EXPECT_EQ(block.Text(1740).GetText(), "2023-01-01 - 2023-12-31");
    EXPECT_EQ(block.Text(3770).GetText(), "2024-01-01 - 2024-06-30");
    EXPECT_EQ(block.Text(3450).GetText(), "2024-01-01 - 2024-06-30");
    EXPECT_EQ(block.Text(1868).GetText(), "År 2023");
    EXPECT_EQ(block.Text(1869).GetText(), "År 2024");
    // The base amounts come in pairs, each followed by 7.5 times itself: 52 500 gives 393 750 for
    // 2023, and 74 300 gives 557 250. The same insurance can differ between the years: cell 1280
    // is missing for 2023 while its 2024 counterpart 3260 holds 0.1.
    const std::pair<int, const char*> values[] = {
        {1870, "52500"}, {1910, "393750"}, {1890, "74300"}, {1930, "557250"}, {1880, "57300"}, {1900, "76200"},
        {1330, "4.5000"}, {3320, "4.5000"}, {6420, "4.5000"}, {1280, "#"},     {3260, "0.1000"}, {6390, "0.4900"},
        {3250, "0.0000"}}; // AGS alone (0 % in 2024), not the older forms' combined 0.26 %
    for (const auto& [cell, text] : values)
        EXPECT_EQ(V(block, cell), text) << cell;
    EXPECT_EQ(block.Cells().Lookup(1280)->status, 0) << "a rate missing for 2023 is open for typing";
    EXPECT_NE(block.Cells().Lookup(3320)->status, 0);
    // Account cells on later pages repeat those of the first, so one account number is expected in
    // several cells.
    const std::pair<int, int> accounts[] = {{1830, 2951}, {3710, 2951}, {6260, 2951}, {1820, 1688},
                                            {3600, 1688}, {3740, 7572}, {6050, 7572}};
    for (const auto& [cell, account] : accounts)
        EXPECT_EQ(block.Long(cell).GetValue(), account) << cell;
    EXPECT_EQ(V(block, Form::kReversedItem), "") << "no older form to take last year's item from";
}

TEST_F(BrokenYearFormTest, ThreePagesTotalsAndTheDeclarationItem)
{
    Form& block = Filled();
    // Page 1: 4 700 less the advances 300 and 4 000 leaves 400, made up of a pension debt of 500
    // and a fee claim of 100. The closing totals add the pages by kind: fees 490 - 100 = 390,
    // pension 500 - 200 + 900 = 1 200, together 1 590. Debts and claims have separate cells, and
    // the one that does not apply stays empty.
    const std::pair<int, const char*> expected[] = {
        {1550, "4500"}, {1540, "200"},  {1730, "4700"}, {1780, "400"},  {1950, ""},     {1970, "100"},
        {1960, "500"},  {1980, ""},     {3640, "1800"}, {3430, "1800"}, {4000, "-200"}, {3850, ""},
        {3870, "0"},    {3860, ""},     {3880, "200"},  {6640, "900"},  {6610, "490"},  {6810, "490"},
        {6820, "900"},  {6800, "1390"}, {6830, "490"},  {6840, "900"},  {6000, "390"},  {6010, "1200"},
        {6020, "1590"}, {6060, "1200"}, {6070, ""},     {6071, "300"}};
    for (const auto& [cell, text] : expected)
        EXPECT_EQ(V(block, cell), text) << cell;

    BookingProposals out;
    // Four bookings of two entries each. The assertion has to stop the test on another count,
    // since the loop below indexes the expected entries by position.
    ASSERT_EQ(8, block.CollectBookingProposals(out));
    // Debts and claims are not netted against each other: the pension debt is 500 + 900 = 1 400,
    // and the claim of 200 is booked on its own. Fee claims go to 1689 and pension claims to 1688,
    // both with negative amounts.
    const std::tuple<int, const char*> entries[] = {
        {2951, "490.00"}, {7571, "490.00"}, {2959, "1400.00"}, {7572, "1400.00"},
        {1689, "-100.00"}, {7571, "-100.00"}, {1688, "-200.00"}, {7572, "-200.00"}};
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        EXPECT_EQ(out[i].account, std::get<0>(entries[i])) << i;
        EXPECT_EQ(T(out[i].amount), std::get<1>(entries[i])) << i;
    }
    EXPECT_EQ(out[4].side, kSideDebit) << "a claim debits the claim account";
}

TEST_F(BrokenYearFormTest, PaidSwitchesMergeThePensionParts)
{
    Form& block = Filled();
    Type(block, Form::kPaidPages12, "J");
    // Without the pension advance page 1 owes 4 700 - 300 = 4 400, now entirely in the fee row.
    // Page 2 likewise shows its full 1 800. The declaration item keeps only the 900 from page 3,
    // whose switch is still off.
    const std::pair<int, const char*> expected[] = {
        {1770, ""}, {3510, ""}, {1730, "4700"}, {1780, "4400"}, {1950, "4400"}, {1970, "0"}, {1960, ""},
        {1980, ""}, {3850, "1800"}, {3870, "0"}, {3880, ""}, {6060, "900"}};
    for (const auto& [cell, text] : expected)
        EXPECT_EQ(V(block, cell), text) << cell;
    EXPECT_EQ(block.Text(4004).GetText(), "Summa skuld Fora");
    EXPECT_NE(block.Cells().Lookup(1770)->status, 0) << "the pension advance is locked";
    // Both switches are on from here, so no pension part is left to form totals of its own.
    Type(block, Form::kPaidPage3, "J");
    EXPECT_EQ(V(block, 6800), "1390");
    EXPECT_EQ(V(block, 6830), "1390");
    EXPECT_EQ(V(block, 6840), "");
    for (int id : {6810, 6820, 6000, 6010})
        EXPECT_EQ(V(block, id), "") << id;
    EXPECT_EQ(V(block, 6020), "7590") << "4 400 + 1 800 + 1 390, all of it insurance fees now";
}

TEST_F(BrokenYearFormTest, OlderFormsItemIsReversedAndRollOverCarriesTheYearsItem)
{
    COldFeeForm& older = Make<COldFeeForm>(kBlkSocAvg2010bType);
    // Written straight into the cell, past OnCellChanged and Recalculate, so the older form needs
    // no premiums of its own to hold an item.
    older.Num(COldFeeForm::kCarriedItem).SetFromDouble(false, 0, 777.0);
    Form& block = Filled();
    EXPECT_EQ(V(block, Form::kReversedItem), "1500") << "typed";
    // Created without Make on purpose: the item has to arrive at creation, with no header refresh
    // to help. The form from Filled cannot show this, since 1 500 was typed over its cell.
    const int index = blocks.CreateBlock(kBlkSocAvg2011bType, false, true);
    auto& fresh = *dynamic_cast<Form*>(blocks.GetBlockData(kBlkSocAvg2011bType, index));
    EXPECT_EQ(V(fresh, Form::kReversedItem), "777");

    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    WriteFeeSeed("TAMRELL_WRITE_FEE_125_SEED", out);
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    // Two forms of this type were stored. Index 0 is the filled one, as the claim of 200 confirms.
    auto* again = dynamic_cast<Form*>(read.GetBlockData(kBlkSocAvg2011bType, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, 3880), "200");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Comparing bytes catches a field that is read but written differently, even if no cell
    // checked here shows it.
    EXPECT_EQ(second.Data(), out.Data());

    // The roll-over moves this year's item, 1 200, into the cell for last year's. With the wage
    // sums emptied the new item is 0, so the whole 1 200 appears as a decrease.
    block.Clear();
    EXPECT_EQ(V(block, Form::kReversedItem), "1200");
    EXPECT_EQ(V(block, 1110), "");
    EXPECT_EQ(V(block, 1320), "") << "typed rates go";
    EXPECT_EQ(V(block, 1330), "4.5000") << "a typed value of a rate the file lacks stays for the user";
    EXPECT_EQ(V(block, 3320), "4.5000");
    EXPECT_EQ(V(block, 6060), "0");
    EXPECT_EQ(V(block, 6071), "1200");
    EXPECT_EQ(block.Text(3770).GetText(), "2024-01-01 - 2024-06-30");
}

TEST_F(BrokenYearFormTest, LockedClosingKeepsCaptionsAndRates)
{
    Form& block = Filled();
    closing.locked = true;
    // Fetching is turned off so that the typed 5 can stand. Turning it on again would normally
    // bring back the file's 4.5, which makes the lock the only reason for 5 to remain.
    Type(block, Form::kUpdateRates, "N");
    Type(block, 3320, "5");
    Type(block, Form::kUpdateRates, "J");
    EXPECT_EQ(V(block, 3320), "5.0000") << "no rates are fetched in a locked closing";
    block.Text(1000).SetText("typed");
    block.Clear();
    EXPECT_EQ(block.Text(1000).GetText(), "") << "the roll-over empties, the locked refresh writes nothing";
    closing.locked = false;
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, 3320), "4.5000");
}

TEST_F(BrokenYearFormTest, ThirdPageInputsAreTheK2GuardedCells)
{
    for (int id : {6030, 6080, 6190, 6210, 6250, 6270, 6290, 6520, 6540, 6200, 6300, 6320, 6330, 6510, 6740, 6760})
        EXPECT_TRUE(Form::IsThirdPageInput(id)) << id;
    // The cells refused include page-3 cells that are not inputs, such as account cell 6260 and
    // total 6800, and wage sums of the earlier pages. Being an input or being on page 3 is not
    // enough by itself.
    for (int id : {6082, 6260, 6280, 6550, 6800, 1110, 3090, 6215})
        EXPECT_FALSE(Form::IsThirdPageInput(id)) << id;
}

TEST_F(BrokenYearFormTest, CheckListsMissingRatesAndTheProposal)
{
    Form& block = Filled();
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    const std::vector<int> codes = CheckCodes(list);
    // One finding per missing rate, counted against the form's own list so that the test does not
    // fix a number that depends on the rates file. The cast keeps both sides signed, as std::count
    // returns a signed type.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 38), static_cast<long>(block.MissingRates().size()));
    EXPECT_EQ(codes.back(), 21) << "the proposals are not booked yet";
}
