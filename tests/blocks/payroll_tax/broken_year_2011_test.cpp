// Block "123": periods and rates from the closing's broken fiscal year, the
// tax base with its split, tax and declaration item, the proposals against
// the ledger, the transfer from the accrued social-fee block, the
// tax-return field, roll-over and the stored record.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <memory>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/standard_list.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// Runs the form against a scripted presenter, a fake ledger and the rates file. The closing covers
// July 2011 to June 2012, so part 1 takes the rates of 2011 and part 2 those of 2012. Source
// blocks of other types are fakes whose cells a test fills directly.
class BrokenYear2011Test : public ::testing::Test
{
protected:
    using Form = CBlk021NB_2011;
    BrokenYear2011Test()
    {
        RegisterPayrollTaxBlockClasses();
        // Created here and not as a member initializer, because initializers run before the
        // registration above.
        fake119 = std::make_unique<CScopedBlockFactory>(119, &MakeFakeSource);
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // The accounts exist with a zero balance unless set otherwise. 2514 then gets a debt of 8
        // 000, which the ledger holds as a negative amount, both now and in the previous year.
        for (int account : {7533, 2514, 7532, 2943})
            ledger.balances[account] = CNum2(0);
        ledger.balances[2514] = CNum2(-8000);
        ledger.previous[2514] = CNum2(-8000);
    }
    // The closing and the constant store are reached through globals that outlive the fixture, so
    // the pointer and the path function are reset before the members go.
    ~BrokenYear2011Test() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // A new block takes its periods, rates and previous item while it is created. Closing dates
    // and source blocks that should affect them must therefore be in place before this call.
    Form& Make()
    {
        const int index = blocks.CreateBlock(kBlk021NB2011Type, false, true);
        return *dynamic_cast<Form*>(blocks.GetBlockData(kBlk021NB2011Type, index));
    }
    // Works for the types replaced by MakeFakeSource: 118, 119, 124 and 125. Another type would
    // fail the cast.
    CFakeSourceBlock& Source(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        return *dynamic_cast<CFakeSourceBlock*>(blocks.GetBlockData(type, index));
    }
    // Enters text the way a user does and then recalculates from that cell. A refused entry ends
    // this helper before the recalculation, but the calling test goes on.
    static void Type(Form& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    // Gives "#" for an invalid number and an empty string for an empty one, so that neither can be
    // confused with a real "0". Other values keep their own decimals, without thousand separators.
    static std::string V(const Form& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // Premiums of both parts, an ITP page, typed rows and the provision.
    Form& Filled()
    {
        Form& block = Make();
        Type(block, 3130, "100000"); // 4.300 % of 2011: 4 300
        Type(block, 3190, "10000");  // 24.000 %: 2 400
        Type(block, 3440, "50000");  // 4.500 % of 2012: 2 250
        Type(block, 3140, "20000");  // estimate at 4.500 %: 900
        Type(block, 3620, "1000");
        Type(block, 5120, "30000");
        Type(block, 5380, "-2000");
        Type(block, 1070, "5000");
        Type(block, 1150, "100000"); // x 2.76 % x 85.00 %: 2 346
        return block;
    }

    // The constructor passes on the address of this object, so a test can change its dates later
    // and blocks created afterwards see the new ones.
    CPayrollClosing closing{CPDate(2011, 6, 30), CPDate(2012, 6, 30)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    CScopedBlockFactory fake125{125, &MakeFakeSource};
    CScopedBlockFactory fake118{118, &MakeFakeSource};
    // The 2010 form stands in as a fake: registered after the real classes.
    std::unique_ptr<CScopedBlockFactory> fake119;
    CScopedBlockFactory fake124{124, &MakeFakeSource};
};
} // namespace

// Checks a form nobody has typed in: what it shows comes from the closing dates, the rates file
// and its default accounts.
TEST_F(BrokenYear2011Test, NewBlockTakesPeriodsRatesAndAccounts)
{
    Form& block = Make();
    EXPECT_EQ(block.Text(1000).GetText(), "2011-07-01 - 2012-06-30");
    EXPECT_EQ(block.Text(3120).GetText(), "2011-07-01 - 2011-12-31");
    EXPECT_EQ(block.Text(3430).GetText(), "2012-01-01 - 2012-06-30");
    EXPECT_EQ(block.Text(5250).GetText(), block.Text(3430).GetText());
    EXPECT_EQ(block.Int(5150).GetValue(), 6);
    EXPECT_EQ(block.Int(5270).GetValue(), 6);
    EXPECT_EQ(V(block, 1160), "2.76") << "the average government borrowing rate of 2010";
    EXPECT_EQ(V(block, 1260), "24.26");
    EXPECT_EQ(V(block, 1170), "85");
    EXPECT_EQ(V(block, 3150), "4.3");
    EXPECT_EQ(V(block, 3210), "24");
    EXPECT_EQ(V(block, 3310), "0.12");
    EXPECT_EQ(V(block, 3450), "4.5");
    EXPECT_EQ(V(block, 3480), "30");
    EXPECT_EQ(V(block, 3530), "#") << "the premium waiver of 2012 is not in the rates file";
    EXPECT_EQ(block.Cells().Lookup(3530)->status, 0) << "open for typing";
    // A rate found in the file is locked, in contrast to the missing one above.
    EXPECT_NE(block.Cells().Lookup(3450)->status, 0);
    EXPECT_EQ(block.Long(1280).GetValue(), 7533);
    EXPECT_EQ(block.Long(1320).GetValue(), 2943);
    EXPECT_EQ(block.Long(1401).GetValue(), 2514);
    // Entries pair a rate number with a year. The last check makes sure that a rate that was found
    // is not listed as well.
    const auto& missing = block.MissingRates();
    EXPECT_NE(std::find(missing.begin(), missing.end(), std::make_pair(1006, 2012)), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), std::make_pair(2, 2011)), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), std::make_pair(15, 2011)), missing.end());
}

// Follows the amounts of Filled through the form. The premiums 4 300 + 2 400 + 2 250 give 8 950,
// and the typed 1 000 makes 9 950. The base is 9 950 - 1 000 + 900 + 28 000 + 2 000 + 5 000 - 2
// 346 = 42 504, which splits into 40 604 and 1 900.
TEST_F(BrokenYear2011Test, TaxBaseSplitTaxAndLiability)
{
    Form& block = Filled();
    const std::pair<int, const char*> expected[] = {
        {3170, "4300"},  {3230, "2400"}, {3460, "2250"},  {3180, "900"},   {3610, "8950"},  {3640, "9950"},
        {3650, "900"},   {5370, "30000"}, {5390, "28000"}, {1020, "9950"},  {1030, "-1000"}, {1040, "900"},
        {1050, "28000"}, {1060, "2000"},  {1190, "2346"},  {1230, "42504"}, {1240, "40604"}, {1250, "1900"},
        {1270, "10311"}, {1300, "9850"},  {1330, "461"},   {1350, "461"},   {1360, "461"},   {1361, ""},
        {1370, "8000"},  {1380, "9850"},  {1390, "17850"}};
    // The tax splits like the base: 42 504 x 24.26 % is cut to 10 311, of which 9 850 belongs to
    // 1240 and the remaining 461 to 1250. The debt 17 850 is the 8 000 in the ledger plus 9 850.
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;
    EXPECT_EQ(block.Text(4000).GetText(), "Summa skuld Fora avtalspension, deklarationspost");

    // 99 999 x 4.3 % is 4 299.957, so rounding would show 4300.
    Type(block, 3130, "99999");
    EXPECT_EQ(V(block, 3170), "4299") << "cut, not rounded";
    Type(block, 3130, "100000");

    // A previous item of 800 against the new 461 is a decrease of 339. It goes to 1361, and 1360,
    // which showed the increase, becomes empty.
    Type(block, 1340, "800");
    EXPECT_EQ(V(block, 1361), "339");
    EXPECT_EQ(V(block, 1360), "");

    // Paid by the tax return: the estimate moves from part B to part A.
    Type(block, Form::kPaidAtDeclaration, "J");
    // The 900 leaves 1040 and raises 1020 from 9 950 to 10 850. The whole base stays at 42 504
    // while its parts become 41 504 and 1 000.
    EXPECT_EQ(V(block, 1040), "0");
    EXPECT_EQ(V(block, 1020), "10850");
    EXPECT_EQ(V(block, 1230), "42504");
    EXPECT_EQ(V(block, 1240), "41504");
    EXPECT_EQ(V(block, 1250), "1000");
    EXPECT_EQ(block.Text(4000).GetText(), "Summa skuld Fora");
}

// Checks two pairs of bookings: 2514 against 7533 for the tax debt and 2943 against 7532 for the
// declaration item. The order of the proposals is part of what is tested.
TEST_F(BrokenYear2011Test, ProposalsBringAccountsToTheComputedDebt)
{
    Form& block = Filled();
    BookingProposals out;
    ASSERT_EQ(block.CollectBookingProposals(out), 4);
    // 17 850 less the 8 000 the liability account already holds.
    EXPECT_EQ(out[0].account, 2514);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[0].amount.FormatText(2, '.', kNumSepNone), "9850");
    EXPECT_EQ(out[1].account, 7533);
    EXPECT_EQ(out[1].side, kSideDebit);
    EXPECT_EQ(out[2].account, 2943);
    EXPECT_EQ(out[2].amount.FormatText(2, '.', kNumSepNone), "461");
    EXPECT_EQ(out[3].account, 7532);

    // An untouched form proposes nothing, although 2514 already holds 8 000.
    Form& empty = Make();
    BookingProposals none;
    EXPECT_EQ(empty.CollectBookingProposals(none), 0);
}

// The field code depends on the company form and on the sign of the base. The same code can mean
// different things: 1.4 is the negative field of form 2 but the positive field of form 1.
TEST_F(BrokenYear2011Test, TaxReturnFieldByCompanyForm)
{
    Form& block = Make();
    Type(block, 1220, "800");
    EXPECT_EQ(V(block, 1240), "-800");
    EXPECT_EQ(V(block, 1270), "0") << "no tax on a negative base";
    struct SCase
    {
        int form;
        const char* code;
    };
    for (const SCase& c : {SCase{3, "1.2"}, SCase{2, "1.4"}, SCase{1, "1.5"}})
    {
        const STaxReturnFields f = block.GetTaxReturnFields(c.form);
        ASSERT_EQ(f.codes.size(), 1u);
        EXPECT_EQ(f.codes[0], c.code) << c.form;
        EXPECT_EQ(f.amounts[0].ToInt(), -800);
    }
    // With the deduction gone the base is no longer negative, and the form reports under the other
    // set of codes. Form 0 gets the same code as form 1.
    Type(block, 1220, "");
    for (const SCase& c : {SCase{3, "1.1"}, SCase{2, "1.3"}, SCase{1, "1.4"}, SCase{0, "1.4"}})
        EXPECT_EQ(block.GetTaxReturnFields(c.form).codes.at(0), c.code) << c.form;

    // A wage sum at the missing 2012 premium-waiver rate: no base, no field.
    Type(block, 3500, "1000");
    // The invalid rate spreads through the premium into the base. An invalid base must give no
    // field at all, not a field of 0.
    EXPECT_EQ(V(block, 1240), "#");
    EXPECT_TRUE(block.GetTaxReturnFields(1).codes.empty());
    EXPECT_TRUE(block.GetOwnSruItems(0, 1).empty());
}

// Walks through the outcomes of the transfer button in one form: no source, a source of the wrong
// kind, one usable source and two of them. Messages are compared by their beginning, so the text
// after it may vary.
TEST_F(BrokenYear2011Test, TransferFromTheAccruedFeeBlock)
{
    const char* notCreated = "Du har inte skapat bilagan Upplupna avtalade soc avgifter (Fora).";
    const char* calendar = "Du har skapat bilagan Upplupna avtalade soc avgifter (Fora) för kalenderår";
    const char* two = "Du har två bilagor av Upplupna avtalade soc avgifter (Fora).";
    Form& block = Make();
    block.OnCellCommand(Form::kTransferButton);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes.back().text.rfind(notCreated, 0), 0u);

    Source(124);
    block.OnCellCommand(Form::kTransferButton);
    EXPECT_EQ(presenter.boxes.back().text.rfind(calendar, 0), 0u);

    // The calendar-year block from the step above is still there and must not prevent the transfer
    // from this one.
    CFakeSourceBlock& fora = Source(125);
    *fora.cells[3090] = CNum2(50000);
    *fora.cells[6170] = CNum2(20000);
    *fora.cells[6290] = CNum2(700);
    fora.flags.at(6082)->SetValue(true);
    block.OnCellCommand(Form::kTransferButton);
    EXPECT_EQ(V(block, 3440), "50000");
    EXPECT_EQ(V(block, 3140), "20000");
    EXPECT_EQ(V(block, 3300), "700");
    // No cell of the source was filled for this row, so it stays empty and does not become 0.
    EXPECT_EQ(V(block, 3470), "");
    EXPECT_TRUE(block.Flag(Form::kPaidAtDeclaration));
    // The flag came along with the amounts, so the estimate counts in 1020: 50 000 x 4.5 % = 2 250
    // and 20 000 x 4.5 % = 900.
    EXPECT_EQ(V(block, 1040), "0");
    EXPECT_EQ(V(block, 1020), "3150") << "2 250 + the estimate 900";

    // A second source of either form is refused, not chosen silently.
    const std::size_t before = presenter.boxes.size();
    // The second source holds a different wage sum, so a transfer from it would show in 3440. The
    // refusal must leave the earlier 50 000 in place.
    CFakeSourceBlock& second = Source(125);
    *second.cells[3090] = CNum2(1);
    block.OnCellCommand(Form::kTransferButton);
    ASSERT_EQ(presenter.boxes.size(), before + 1);
    EXPECT_EQ(presenter.boxes.back().text.rfind(two, 0), 0u);
    EXPECT_EQ(V(block, 3440), "50000");
}

// The older form spreads its amounts over more cells, so some are added together: 300 + 200 = 500
// in 3200, and 1 000 + 500 = 1 500 in 3260. A successful transfer shows no message.
TEST_F(BrokenYear2011Test, TransferFromThe2010Form)
{
    CFakeSourceBlock& older = Source(118);
    *older.cells[3005] = CNum2(40000);
    *older.cells[2010] = CNum2(1000);
    *older.cells[2020] = CNum2(300);
    *older.cells[2040] = CNum2(200);
    Form& block = Make();
    block.OnCellCommand(Form::kTransferButton);
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(V(block, 3440), "40000");
    EXPECT_EQ(V(block, 3140), "1000") << "2010 + an empty 2030";
    EXPECT_EQ(V(block, 3200), "500");
    EXPECT_EQ(V(block, 3260), "1500");
}

// The item is fetched when the form is created, so the older form has to exist first. Halves are
// rounded away from zero for both signs: 1 234.5 becomes 1 235 and -1 234.5 becomes -1 235.
TEST_F(BrokenYear2011Test, PreviousItemFromTheSingle2010Form)
{
    for (const auto& [value, expected] : {std::pair{1234.5, "1235"}, std::pair{-1234.5, "-1235"}})
    {
        // A new collection for each value keeps the number of 2010 forms at one, which the fetch
        // depends on.
        CBlkCollection fresh;
        const int index = fresh.CreateBlock(119, false, true);
        auto& older = *dynamic_cast<CFakeSourceBlock*>(fresh.GetBlockData(119, index));
        *older.cells[1310] = CNum2(value);
        auto& block = *dynamic_cast<Form*>(fresh.GetBlockData(kBlk021NB2011Type, fresh.CreateBlock(123, false, true)));
        EXPECT_EQ(V(block, 1340), expected);
    }
    Source(119);
    Source(119);
    EXPECT_EQ(V(Make(), 1340), "") << "two 2010 forms: nothing is guessed";
}

// The base here is 42 504 - 47 524 + 20 = -5 000. Clear turns it into a deduction of 5 000 for the
// new year and moves the item to the previous-year cell, while the rest of the checked cells
// become empty.
TEST_F(BrokenYear2011Test, ClearStartsTheNewYear)
{
    Form& block = Filled();
    Type(block, 1220, "47524"); // with the extra pension of 20: 1230 = -5 000
    Type(block, 1375, "100");
    Type(block, 3290, "1000");
    Type(block, 3350, "2");
    Type(block, Form::kPaidAtDeclaration, "J");
    ASSERT_EQ(V(block, 1230), "-5000");
    // Read before Clear, which empties the cells it is calculated from.
    const std::string item = V(block, 1350);
    block.Clear();
    EXPECT_EQ(V(block, 1220), "5000");
    EXPECT_EQ(V(block, 1340), item);
    for (int id : {1375, 3410, 3590, 3130, 1150, 1230})
        EXPECT_EQ(V(block, id), "") << id;
    EXPECT_FALSE(block.Flag(Form::kPaidAtDeclaration));
    EXPECT_EQ(block.Long(1290).GetState(), VALUESTATE_EMPTY);
}

TEST_F(BrokenYear2011Test, RoundTripIsExactAndOldFilesAreMended)
{
    // The dates must change before Filled creates the block. Part 1 now runs from May to December
    // 2013, eight months, so the 4 typed below can only survive as a typed value.
    closing.previous = CPDate(2013, 4, 30);
    closing.closing = CPDate(2014, 4, 30);
    Form& block = Filled();
    Type(block, 5180, "300000");
    Type(block, 5300, "400000");
    Type(block, 5150, "4");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    WriteRecordSeed(out.Data(), "payroll_123_v280.bin");
    {
        CBlkCollection read;
        // The version is an argument of the read and not taken from the bytes, so the same data
        // can be read below both as a current and as an old file.
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 280));
        auto* again = dynamic_cast<Form*>(read.GetBlockData(kBlk021NB2011Type, 0));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(V(*again, 1230), V(block, 1230));
        EXPECT_EQ(again->Int(5150).GetValue(), 4) << "a typed month count stays";
        // Writing the block again must give identical bytes, which catches a field that is lost or
        // changed on the way even if no cell check covers it.
        CBlkWriter second;
        ASSERT_TRUE(read.WriteBlocks(second));
        EXPECT_EQ(second.Data(), out.Data());
    }
    // Before 134 the first two risk-premium wage sums of a 2013 part held
    // other figures: they go, and the user is told.
    CBlkCollection old;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(old.ReadBlocks(in, 133));
    auto* mended = dynamic_cast<Form*>(old.GetBlockData(kBlk021NB2011Type, 0));
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(V(*mended, 5180), "");
    EXPECT_EQ(V(*mended, 5300), "400000") << "the 2014 part keeps its sums";
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_NE(presenter.boxes.back().text.find("2013"), std::string::npos);
}

// The form must be offered for a fiscal year from July 2011 to June 2012, and its list code must
// lead to the registered block type. The list of layouts ends with -1.
TEST_F(BrokenYear2011Test, StandardListOffersTheForm)
{
    CStandardList list;
    ASSERT_TRUE(list.Load(std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/bilagor.mal",
                          CPDate(2011, 7, 1), CPDate(2012, 6, 30)));
    const auto& entries = list.Entries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [](const CStandardListObject& e) { return e.code == "123"; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(FindBlockTypeByCode("123"), kBlk021NB2011Type);
    EXPECT_EQ(Make().GetLayoutList(), (std::vector<int>{158, 235, 236, 242, 156, -1}));
}

// One missing rate has to give two remarks: one naming the rate and the year, and one for the tax
// base that became invalid through it.
TEST_F(BrokenYear2011Test, ClosingCheckListsMissingRatesAndAnInvalidBase)
{
    Form& block = Make();
    Type(block, 3500, "1000"); // at the missing 2012 premium-waiver rate
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    // A list entry can have further checks linked behind it, so the inner loop follows the chain.
    // The collected text is also printed when an expectation fails.
    std::string texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* c = list.GetAt(i); c; c = c->GetNext())
            texts += c->GetReferens() + "|" + c->GetText() + "\n";
    EXPECT_NE(texts.find("Procentsatsen PREMIEBEFRIELSEUPPTILL7_5IBB saknas för år 2012"), std::string::npos) << texts;
    EXPECT_NE(texts.find("ogiltigt beskattningsunderlag"), std::string::npos) << texts;
}

// Versions 279 and 280 lie on either side of the limit. The typed 10 000 gives 2 000 at the stored
// 20 % and 2 426 at the 24.26 % of the rates file, so a new rate without a recalculation would be
// noticed.
TEST_F(BrokenYear2011Test, FilesBefore280TakeTheRatesAnewAndRecalculate)
{
    Form& block = Make();
    Type(block, 1070, "10000");
    // A rate as an older program stored it.
    block.Num(1260) = CNum2(20.0);
    // The rate was assigned directly, bypassing the typing path, so the tax has to be recalculated
    // before the block is written.
    block.Recalculate(0, 0);
    ASSERT_EQ(V(block, 1270), "2000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    for (const auto& [version, rate, tax] : {std::tuple{280, "20", "2000"}, std::tuple{279, "24.26", "2426"}})
    {
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, version));
        auto* again = dynamic_cast<Form*>(read.GetBlockData(kBlk021NB2011Type, 0));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(V(*again, 1260), rate) << version;
        EXPECT_EQ(V(*again, 1270), tax) << version << ": the amounts follow the rate they show";
    }
}
