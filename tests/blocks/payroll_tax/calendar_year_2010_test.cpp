// Block "117": the 2010 calendar-year form with the yield taxes: the share
// of the year, the payroll tax split into rows A and B, the yield taxes on
// pension provisions and foreign capital insurance in whole hundreds, the
// debt that holds both, the three tax-return fields, and the declaration
// item that the roll-over keeps in the record for the 2011 form.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/blk_021nh_2010.h"
#include "blocks/payroll_tax/blk_021nh_2011.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// Blocks read the closing period through a global pointer to the member `closing`, and rates
// through the program-wide constant store. A test therefore sets the dates in `closing` before it
// makes a block.
class CalendarYear2010Test : public ::testing::Test
{
protected:
    using Form = CBlk021NH_2010;
    CalendarYear2010Test()
    {
        RegisterPayrollTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~CalendarYear2010Test() override
    {
        // The closing pointer refers to a member of this fixture, so it is taken back before that
        // member is destroyed. The constant store outlives the test and must not keep this
        // fixture's path function.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    Form& Make(CBlkCollection& in)
    {
        return *dynamic_cast<Form*>(in.GetBlockData(kBlk021NH2010Type, in.CreateBlock(117, false, true)));
    }
    // Goes through the two calls an edit needs: OnCellChanged stores the text, Recalculate carries
    // it to the dependent cells. ASSERT_TRUE requires a void function and on failure leaves this
    // helper, not the calling test.
    static void Type(CPayrollTaxBlock& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    // Keeps the states apart in the comparisons: "#" is an invalid number and "" an empty one, so
    // an expected "" does not match a zero. The point and the missing thousands separator keep the
    // text independent of display settings.
    static std::string V(const CPayrollTaxBlock& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }

    CPayrollClosing closing{CPDate(2009, 12, 31), CPDate(2010, 12, 31)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(CalendarYear2010Test, ShareOfTheYearWithADissolution)
{
    // 2012 is a leap year, so the year length in the share must be 366 and not a fixed 365.
    closing.previous = CPDate(2011, 12, 31);
    closing.closing = CPDate(2012, 12, 31);
    Form& block = Make(blocks);
    EXPECT_EQ(V(block, 1150), "85") << "366 of 366 days";
    Type(block, 1160, "2012-06-30");
    // 85 x 182 / 366 = 42.267. Rounding would give 42.27, so this value tells the two apart.
    EXPECT_EQ(V(block, 1150), "42.26") << "182 days: 42.267... cut";
    EXPECT_EQ(DateText(block.Date(2140)), "2012-06-30") << "the second dissolution date follows";
}

TEST_F(CalendarYear2010Test, PayrollAndYieldTaxes)
{
    Form& block = Make(blocks);
    EXPECT_EQ(V(block, 1140), "3.1");
    EXPECT_EQ(V(block, 2170), "15");
    EXPECT_EQ(V(block, 2230), "27");
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {2120, "1000000"}, {2190, "500000"}, {2250, "100"}, {2260, "1000"}, {1020, "50000"}, {1030, "2000"}})
        Type(block, cell, text);
    // At 3.1 %, 1 000 000 gives 31 000 in 2150, and 85 % of that is 26 350 in 1170. The yield
    // taxes are 15 % of 31 000 = 4 650 and 27 % of 15 500 = 4 185; 4 650 + 4 185 + 100 - 1 000 = 7
    // 935. The payroll base is 50 000 + 2 000 - 26 350 = 25 650, of which row B is 2 000.
    const std::pair<int, const char*> expected[] = {
        {1130, "1000000"}, {1170, "26350"}, {2150, "31000"}, {2180, "4650"}, {2210, "15500"}, {2220, "15500"},
        {2240, "4185"},    {2270, "7935"},  {2300, "7935"},  {1200, "25650"}, {1210, "23650"}, {1220, "2000"},
        {1240, "6222"},    {1270, "5737"},  {1300, "485"},   {1310, "485"}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;

    const STaxReturnFields limited = block.GetTaxReturnFields(1);
    // A fatal check, because the next line indexes the amounts, which run parallel to the codes.
    ASSERT_EQ(limited.codes, (std::vector<std::string>{"1.4", "1.6", "1.7"}));
    EXPECT_EQ(limited.amounts[1].ToInt(), 31000);
    EXPECT_EQ(block.GetTaxReturnFields(3).codes, (std::vector<std::string>{"71", "72", "74"}));
}

TEST_F(CalendarYear2010Test, TheKeptItemSurvivesReopeningAndReachesThe2011Form)
{
    Form& block = Make(blocks);
    Type(block, 1030, "2000"); // row B: 485
    // Clear empties 1310 but first moves its value to the kept item, the one place from which the
    // 2011 form below can still get 485.
    block.Clear();
    EXPECT_EQ(V(block, 1310), "");
    EXPECT_EQ(V(block, Form::kPreviousDeclarationItem), "485");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<Form*>(read.GetBlockData(117, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, Form::kPreviousDeclarationItem), "485");
    // The new year must be set before the 2011 form is created, since the test expects 1305 to be
    // filled by the creation alone.
    closing.previous = CPDate(2010, 12, 31);
    closing.closing = CPDate(2011, 12, 31);
    auto& newer = *dynamic_cast<CBlk021NH_2011*>(read.GetBlockData(122, read.CreateBlock(122, false, true)));
    EXPECT_EQ(V(newer, 1305), "485");
}
