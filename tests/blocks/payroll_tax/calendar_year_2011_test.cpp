// Block "122": the 2011 calendar-year form: periods and rates of any fiscal
// year within one calendar year, the tax base and its split, the transfer
// from the accrued-fee forms "124" and "116", roll-over and the record.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/blk_021nh_2011.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// The form under test is real, while the appendices it fetches from are fakes whose cells and
// flags a test sets directly. The form reads `closing` and the older form when it is created, so
// both must be in place before Make.
class CalendarYear2011Test : public ::testing::Test
{
protected:
    using Form = CBlk021NH_2011;
    CalendarYear2011Test()
    {
        RegisterPayrollTaxBlockClasses();
        // Must follow the registration above, which also registers the real 117 and would
        // otherwise take the fake's place.
        fake117 = std::make_unique<CScopedBlockFactory>(117, &MakeFakeSource);
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // Zero balances keep booked amounts out of the results, so in the split test the tax
        // account 1520 equals the tax in 1270.
        for (int account : {7533, 2514, 7532, 2943})
            ledger.balances[account] = CNum2(0);
    }
    ~CalendarYear2011Test() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    Form& Make(CBlkCollection& in)
    {
        return *dynamic_cast<Form*>(in.GetBlockData(kBlk021NH2011Type, in.CreateBlock(122, false, true)));
    }
    Form& Make() { return Make(blocks); }
    // Creates an appendix of a type that has a fake factory. For a type with a real class the cast
    // would give null, and the dereference would be undefined.
    CFakeSourceBlock& Source(CBlkCollection& in, int type)
    {
        return *dynamic_cast<CFakeSourceBlock*>(in.GetBlockData(type, in.CreateBlock(type, false, true)));
    }
    static void Type(Form& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string V(const Form& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }

    CPayrollClosing closing{CPDate(2010, 12, 31), CPDate(2011, 12, 31)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    CScopedBlockFactory fake124{124, &MakeFakeSource};
    CScopedBlockFactory fake116{116, &MakeFakeSource};
    CScopedBlockFactory fake125{125, &MakeFakeSource};
    // The 2010 form stands in as a fake: registered after the real classes.
    std::unique_ptr<CScopedBlockFactory> fake117;
};
} // namespace

TEST_F(CalendarYear2011Test, YearsWithinOneCalendarYear)
{
    // One row is one fiscal year with what the form should show for it. Zero in `year` and
    // `months` stands for a cell without a value.
    struct SCase
    {
        CPDate previous, closing;
        const char* period;
        int year, months;
        const char* share; // 85 x days / year length, by hand
        const char* rate;
    };
    const SCase cases[] = {
        {CPDate(2010, 12, 31), CPDate(2011, 12, 31), "2011-01-01 - 2011-12-31", 2011, 12, "85", "24.26"},
        // A short first year: 306 days of 365 = 71.26, ten months.
        {CPDate(2011, 2, 28), CPDate(2011, 12, 31), "2011-01-01 - 2011-12-31", 2011, 10, "71.26", "24.26"},
        // A year over the new year is the broken-year form's: nothing fetched.
        {CPDate(2011, 6, 30), CPDate(2012, 6, 30), "", 0, 0, "", ""},
    };
    for (const SCase& c : cases)
    {
        closing.previous = c.previous;
        closing.closing = c.closing;
        // A fresh collection for each case, so that no form made for an earlier period is present.
        CBlkCollection in;
        Form& block = Make(in);
        SCOPED_TRACE(c.period);
        EXPECT_EQ(block.Text(1000).GetText(), c.period);
        // The state is looked at first, so a cell that was never filled compares as 0, which is
        // what the broken-year row expects.
        EXPECT_EQ(block.Int(1325).GetState() == VALUESTATE_VALUE ? block.Int(1325).GetValue() : 0, c.year);
        EXPECT_EQ(block.Int(1350).GetState() == VALUESTATE_VALUE ? block.Int(1350).GetValue() : 0, c.months);
        EXPECT_EQ(V(block, 1150), c.share);
        EXPECT_EQ(V(block, 1230), c.rate);
    }
    // The loop leaves `closing` on the broken year, so the dates are set back before the next form
    // is made.
    closing.previous = CPDate(2010, 12, 31);
    closing.closing = CPDate(2011, 12, 31);
    Form& block = Make();
    EXPECT_EQ(block.Cells().Lookup(1640)->status, kCellStatusHidden) << "rows 3 and 4 are 2013's";
    closing.previous = CPDate(2012, 12, 31);
    closing.closing = CPDate(2013, 12, 31);
    CBlkCollection in2013;
    EXPECT_EQ(Make(in2013).Cells().Lookup(1640)->status, kCellStatusNormal);
}

TEST_F(CalendarYear2011Test, TaxBaseAndSplit)
{
    Form& block = Make();
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {1020, "10000"}, {1030, "500"}, {1040, "300"}, {1330, "20000"}, {1470, "-1000"}, {1130, "100000"}})
        Type(block, cell, text);
    // The adjustment -1 000 turns 20 000 into 19 000 in 1480 and enters part B as +1 000 in 1055.
    // The base is 10 000 + 500 + 300 + 19 000 + 1 000 - 2 346 = 28 454, and part B is 500 + 300 +
    // 1 000 = 1 800. At 24.26 % the whole gives 6 902 and part A 6 466; 1300 is the difference,
    // 436.
    const std::pair<int, const char*> expected[] = {
        {1460, "20000"}, {1480, "19000"}, {1050, "19000"}, {1055, "1000"}, {1170, "2346"}, {1200, "28454"},
        {1210, "26654"}, {1220, "1800"},  {1240, "6902"},  {1270, "6466"}, {1300, "436"},  {1520, "6466"}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;
    // The deduction makes the base negative, -11 546. Clear carries it to the new year as a
    // positive deduction in the same cell, and the declaration item goes from 1310 to 1305.
    Type(block, 1190, "40000");
    block.Clear();
    EXPECT_EQ(V(block, 1190), "11546") << "the negative base 28 454 - 40 000";
    EXPECT_EQ(V(block, 1305), "436");
    EXPECT_EQ(V(block, 1330), "");
}

TEST_F(CalendarYear2011Test, TransferFromTheAccruedFeeForms)
{
    {
        CBlkCollection in;
        CFakeSourceBlock& fee = Source(in, 124);
        // With both flags off, 1770 goes to row 1020, 1940 less 1960 (300 - 100) to row 1030 and
        // 3720 to row 1040. The 4 000 in 1550 must not show up yet.
        fee[1770] = CNum2(900);
        fee[1940] = CNum2(300);
        fee[1960] = CNum2(100);
        fee[3720] = CNum2(50);
        fee[1550] = CNum2(4000);
        Form& block = Make(in);
        block.OnCellCommand(Form::kTransferButton);
        EXPECT_EQ(V(block, 1020), "900");
        EXPECT_EQ(V(block, 1030), "200");
        EXPECT_EQ(V(block, 1040), "50");
        // With the flags set, row 1020 becomes 1550 + 3540 = 4 000 + 60. The rows 1030 and 1040
        // must be emptied, or the amounts from the first transfer would be counted as well.
        fee.flags.at(1005)->SetValue(true);
        fee.flags.at(3005)->SetValue(true);
        fee[3540] = CNum2(60);
        block.OnCellCommand(Form::kTransferButton);
        EXPECT_EQ(V(block, 1020), "4060") << "the final premiums of both pages";
        EXPECT_EQ(V(block, 1030), "");
        EXPECT_EQ(V(block, 1040), "");
        // A second 124 is refused, not chosen silently.
        Source(in, 124);
        block.OnCellCommand(Form::kTransferButton);
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_EQ(presenter.boxes.back().text.rfind("Du har två bilagor", 0), 0u);
        // The refused transfer leaves the earlier amount as it was instead of clearing it.
        EXPECT_EQ(V(block, 1020), "4060");
    }
    {
        CBlkCollection in;
        CFakeSourceBlock& fee = Source(in, 116);
        // Form 116 has other cell numbers, and each of these three goes to its row unchanged,
        // including the negative one.
        fee[1450] = CNum2(700);
        fee[1702] = CNum2(80);
        fee[4190] = CNum2(-20);
        Form& block = Make(in);
        block.OnCellCommand(Form::kTransferButton);
        EXPECT_EQ(V(block, 1020), "700");
        EXPECT_EQ(V(block, 1030), "80");
        EXPECT_EQ(V(block, 1040), "-20");
    }
    {
        CBlkCollection in;
        // 125 gives no amounts here; the user gets a message about the broken year instead.
        Source(in, 125);
        Make(in).OnCellCommand(Form::kTransferButton);
        EXPECT_NE(presenter.boxes.back().text.find("för brutet år"), std::string::npos);
    }
}

TEST_F(CalendarYear2011Test, CarriedItemAndRoundTrip)
{
    CFakeSourceBlock& older = Source(blocks, 117);
    // The half is rounded away from zero: -99.5 becomes -100, while cutting would give -99.
    older[1310] = CNum2(-99.5);
    Form& block = Make();
    EXPECT_EQ(V(block, 1305), "-100");
    Type(block, 1340, "250"); // real head counts, beyond 100
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<Form*>(read.GetBlockData(122, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Int(1340).GetValue(), 250);
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Comparing the bytes of a second write covers the whole collection, the older form included,
    // so a field that changes when read shows up even if no line here names it.
    EXPECT_EQ(second.Data(), out.Data());
}
