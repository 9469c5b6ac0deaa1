// Blocks "021NH", "021NH_2008" and "021NH_2009": the calendar-year forms
// with the yield taxes: the year's rates, the workers' and ITP breakdowns,
// the payroll tax and both yield-tax bases in whole hundreds, the share of
// the year for any year within one calendar year, bookings by balance,
// the tax-return fields by company form, the roll-over, the locked closing
// and the fix-ups of older files.
#include <gtest/gtest.h>

#include <tuple>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/blk_021nh_early.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// Checks the three calendar-year payroll-tax forms by typing cells the way a user would and
// reading back the computed ones. The fixture installs a closing with adjustable dates, a rates
// store fed from the resources file, a message presenter and a fake ledger, and a block takes its
// year and rates from these when it is created. A typed value reaches the dependent cells only
// when a recalculation runs, so dates are set before a block is made. Later tests pass blocks
// through the writer and reader, or feed hand-built bytes, to exercise the fix-ups done on load.
class CLockableClosing : public CPayrollClosing
{
public:
    using CPayrollClosing::CPayrollClosing;
    bool IsClosingLocked() const override { return locked; }
    bool locked = false;
};

// The closing pointer and the program's rates store are global, so the constructor sets them and
// the destructor resets them; without that, one test's dates or rates would leak into the next.
class CalendarYearEarlyTest : public ::testing::Test
{
protected:
    CalendarYearEarlyTest()
    {
        RegisterPayrollTaxBlockClasses();
        // The blocks see this address and not a copy, which is why a test can change closing's
        // dates later and then refresh or create a block.
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        // A fixed program year keeps the results independent of the day the tests run.
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while
    // closing still exists.
    ~CalendarYearEarlyTest() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // The collection owns the block, so the reference is good only as long as the collection
    // lives. The type must be one of the registered CBlk021NHEarly forms, because the cast result
    // is dereferenced at once.
    CBlk021NHEarly& Make(int type, CBlkCollection& in)
    {
        return *dynamic_cast<CBlk021NHEarly*>(in.GetBlockData(type, in.CreateBlock(type, false, true)));
    }
    CBlk021NHEarly& Make(int type = kBlk021NH2008Type) { return Make(type, blocks); }
    // Stores the text as an edit, then recalculates from the group given by the cell's calcKey, or
    // from -1 when the cell has no description. ASSERT_TRUE leaves only this helper when an entry
    // is refused; the calling test goes on.
    static void Type(CPayrollTaxBlock& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
        block.Recalculate(desc ? desc->calcKey : -1, cellId);
    }
    // Tells three states apart: "#" for an invalid number, such as a rate the file lacks, "" for
    // an empty one, and digits for a value. A real 0 therefore reads "0" and is not mistaken for a
    // missing value.
    static std::string V(const CPayrollTaxBlock& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // Any state other than VALUESTATE_VALUE gives "", so an unset count differs from a count of 0.
    static std::string I(CPayrollTaxBlock& block, int id)
    {
        CBlkIntE& n = block.Int(id);
        return n.GetState() == VALUESTATE_VALUE ? std::to_string(n.GetValue()) : "";
    }
    // An entry of the list can head a chain of checks, so the inner loop follows GetNext. The
    // lines take the form "reference|text", which lets a test search for a part of a message.
    std::string CheckTexts(CBlk021NHEarly& block)
    {
        CCheckContextFake context(blocks, ledger);
        CCheckList list;
        block.AddClosingChecks(list, context);
        std::string texts;
        for (int i = 0; i < list.GetSize(); ++i)
            for (const CCheck* c = list.GetAt(i); c; c = c->GetNext())
                texts += c->GetReferens() + "|" + c->GetText() + "\n";
        return texts;
    }

    // The first date is the last day of the year before, so this fiscal year runs from 2008-01-01
    // to 2008-12-31.
    CLockableClosing closing{CPDate(2007, 12, 31), CPDate(2008, 12, 31)};
    CScriptedPresenter presenter;
    // Keeps the address of presenter, which must therefore be declared before it and outlive it.
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

// A 2008 form filled through both breakdowns, the opening balance and the
// foreign capital insurance (2008 is a leap year that starts in January:
// 366 of 366 days, a full 85 %).
CBlk021NHEarly& Filled(CBlk021NHEarly& block)
{
    // Does the same steps as the fixture's Type, which is protected and out of reach for a free
    // function. EXPECT is used because ASSERT needs a function that returns void.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {1051, "100000"}, {1057, "100"}, {1060, "50000"}, {1061, "2"}, {1063, "20"}, {1006, "10000"},
             {1014, "1000000"}, {1025, "100"}, {1026, "1000"}, {26010, "500000"}})
    {
        EXPECT_TRUE(block.OnCellChanged(cell, text, true)) << cell;
        const CBlkCellDesc* desc = block.Cells().Lookup(cell);
        block.Recalculate(desc ? desc->calcKey : -1, cell);
    }
    return block;
}

TEST_F(CalendarYearEarlyTest, YearRatesCountsAndAgesByForm)
{
    // The 2008 forms count three age bands (21 and 76 from 2002 on), the
    // 2009 form two wage bands at the contractual-pension premiums.
    struct SCase
    {
        int type;
        int year;
        std::vector<std::pair<int, const char*>> rates;
        std::vector<std::pair<int, const char*>> counts;
    };
    // The upper age limit shows both sides of its floor: 2000 less 1932 is 68 and is raised to 69,
    // while 2002 gives 70 and 2008 gives 76. A "#" marks a rate that is missing for the year; an
    // empty 24000 belongs to the form without age bands.
    const SCase cases[] = {
        {kBlk021NH2008Type, 2008,
         {{1015, "4.13"}, {1023, "24.26"}, {1032, "15"}, {26050, "27"}, {1052, "3.9"}, {1086, "#"}, {1063, "#"}},
         {{1050, "2008"}, {24000, "76"}, {1080, "21"}, {1081, "21"}, {1062, "12"}}},
        {kBlk021NHType, 2008, {{1015, "4.13"}, {1052, "3.9"}}, {{24000, "76"}, {1084, "2008"}}},
        {kBlk021NH2009Type, 2009, {{1086, "4"}, {1052, "12"}, {1023, "24.26"}}, {{1050, "2009"}, {24000, ""}}},
        {kBlk021NH2008Type, 2000, {{1023, "24.26"}}, {{1080, "22"}, {24000, "69"}}},
        // The lower age limit is 21 from the year 2002 on; the upper one the
        // year less 1932, at least 69.
        {kBlk021NH2008Type, 2001, {}, {{1080, "22"}, {1081, "22"}, {24000, "69"}}},
        {kBlk021NH2008Type, 2002, {}, {{1050, "2002"}, {1080, "21"}, {1081, "21"}, {24000, "70"}}},
    };
    for (const SCase& c : cases)
    {
        // The dates must be in place before Make, since the block fetches its rates and counts as
        // it is created and nothing refreshes it afterwards.
        closing.previous = CPDate(c.year - 1, 12, 31);
        closing.closing = CPDate(c.year, 12, 31);
        CBlkCollection own;
        CBlk021NHEarly& block = Make(c.type, own);
        for (const auto& [id, value] : c.rates)
            EXPECT_EQ(V(block, id), value) << c.type << " " << c.year << " " << id;
        for (const auto& [id, value] : c.counts)
            EXPECT_EQ(I(block, id), value) << c.type << " " << c.year << " " << id;
        EXPECT_EQ(DateText(block.Date(1012)), std::to_string(c.year) + "-01-01");
    }
}

TEST_F(CalendarYearEarlyTest, BreakdownsTaxesAndYieldTaxes)
{
    CBlk021NHEarly& block = Filled(Make());
    // ITP: 2 employees x 12 months x 20 = 480, and 50000 - 480 = 49520. The deduction is 1000000 x
    // 4.13 % x 85 % = 35105, so the base is 10000 + 4000 + 49520 - 35105 = 28415. The tax of 24.26
    // % is 6893.48, cut to 6893, and 6893 + 100 - 1000 = 5993. Insurance: 500000 x 4.13 % = 20650,
    // cut to 20600, and 27 % of that is 5562.
    const std::pair<int, const char*> expected[] = {
        {1055, "3900"},   {1058, "4000"},   {1004, "4000"},  {1064, "480"},   {1072, "49520"}, {1005, "49520"},
        {1030, "1000000"}, {1016, "85"},    {1017, "35105"}, {1019, "28415"}, {1021, "28415"}, {1022, "28415"},
        {1024, "6893"},   {1027, "5993"},   {1034, "41300"}, {26000, "41300"}, {1033, "6195"}, {26030, "20600"},
        {26040, "20600"}, {26060, "5562"},  {1037, "11757"}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;

    // A typed capital-insurance base stays until the value is changed.
    Type(block, 26040, "10000");
    // Group 0 runs the whole calculation, which must still leave the typed 10000 alone: 27 % of it
    // is 2700.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, 26060), "2700");
    // The same amount as before is typed again. Entering the cell is enough to replace the typed
    // base with the computed one.
    Type(block, 26010, "500000");
    EXPECT_EQ(V(block, 26040), "20600");
}

TEST_F(CalendarYearEarlyTest, GroupsChooseWhereTheRecalculationStarts)
{
    CBlk021NHEarly& block = Filled(Make(kBlk021NH2009Type));
    // OnCellChanged only stores the input, so both breakdowns are now out of date. What each of
    // the following calls updates shows where its group begins.
    ASSERT_TRUE(block.OnCellChanged(1051, "200000", true));
    ASSERT_TRUE(block.OnCellChanged(1060, "60000", true));
    block.Recalculate(CBlk021NHEarly::kYieldDebtGroup, 26000);
    EXPECT_EQ(V(block, 1055), "6000") << "100 000 at 6 %: the yield-tax debt group left it";
    EXPECT_EQ(V(block, 1072), "49520");
    // 60000 less the unchanged 480 gives 59520.
    block.Recalculate(CBlk021NHEarly::kItpGroup, 1060);
    EXPECT_EQ(V(block, 1072), "59520");
    EXPECT_EQ(V(block, 1055), "6000") << "the ITP group starts below the workers";
    block.Recalculate(CBlk021NHEarly::kWorkersGroup, 1051);
    EXPECT_EQ(V(block, 1055), "12000");
}

TEST_F(CalendarYearEarlyTest, AnyYearWithinOneCalendarYearGetsItsShareAndMonths)
{
    // A first year from 1 March: 306 of 365 days, ten months; before, only
    // 1 January to 31 December had a share.
    closing.previous = CPDate(2008, 2, 29);
    closing.closing = CPDate(2008, 12, 31);
    CBlk021NHEarly& block = Make();
    // 85 % x 306 / 365 = 71.26; the divisor is 365 although 2008 has 366 days.
    EXPECT_EQ(V(block, 1016), "71.26");
    EXPECT_EQ(I(block, 1062), "10");
    EXPECT_EQ(V(block, 1015), "4.13");
    // A dissolution date in the year shortens both shares and fills both
    // date cells.
    Type(block, 1029, "2008-06-30");
    EXPECT_EQ(DateText(block.Date(1013)), "2008-06-30");
    // From 1 March to 30 June is 122 days, and 85 % x 122 / 365 = 28.41.
    EXPECT_EQ(V(block, 1016), "28.41") << "122 days";
    Type(block, 1030, "1000000");
    EXPECT_EQ(V(block, 1034), "13800") << "41 300 x 122 / 365 = 13 804, in hundreds";
    // A typed month count survives the next fetch.
    Type(block, 1062, "7");
    block.FetchYearConstants();
    EXPECT_EQ(I(block, 1062), "7");
}

TEST_F(CalendarYearEarlyTest, ALockedClosingKeepsItsRates)
{
    for (int type : {kBlk021NHType, kBlk021NH2008Type, kBlk021NH2009Type})
    {
        // The pass before this one left the closing in 2009, so the dates are put back before the
        // next form is created.
        closing.previous = CPDate(2007, 12, 31);
        closing.closing = CPDate(2008, 12, 31);
        closing.locked = false;
        CBlkCollection own;
        CBlk021NHEarly& block = Make(type, own);
        // The dates move while the block exists. The locked closing must make the refresh ignore
        // them, and the same refresh must pick them up once the lock is gone.
        closing.previous = CPDate(2008, 12, 31);
        closing.closing = CPDate(2009, 12, 31);
        closing.locked = true;
        block.RefreshHeaderCells();
        EXPECT_EQ(I(block, 1050), "2008") << type;
        closing.locked = false;
        block.RefreshHeaderCells();
        EXPECT_EQ(I(block, 1050), "2009") << type;
    }
}

TEST_F(CalendarYearEarlyTest, BookingsAreTheDifferenceToTheBalances)
{
    // A credit balance is negative: -1000 means that 1000 of the debt is already booked.
    ledger.balances[2514] = CNum2(-1000);
    ledger.balances[7533] = CNum2(0);
    ledger.balances[2515] = CNum2(0);
    ledger.balances[7534] = CNum2(0);
    CBlk021NHEarly& block = Filled(Make());
    for (const auto& [cell, account] : {std::pair{1002, "2514"}, std::pair{1003, "7533"}, std::pair{1000, "2515"},
                                        std::pair{1001, "7534"}})
        Type(block, cell, account);
    BookingProposals out;
    // Two entries per tax, the payroll tax first: its debt account, then the opposite account,
    // followed by the same pair for the yield tax.
    ASSERT_EQ(block.CollectBookingProposals(out), 4);
    EXPECT_EQ(out[0].account, 2514);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[0].amount.ToInt(), 4993) << "5 993 less the 1 000 booked";
    EXPECT_EQ(out[1].account, 7533);
    EXPECT_EQ(out[2].account, 2515);
    EXPECT_EQ(out[2].amount.ToInt(), 11757);
    // An invalid base makes the debt invalid, which proposes nothing.
    block.Num(1014).SetInvalid();
    block.Recalculate(0, 0);
    EXPECT_TRUE(block.Num(1027).IsInvalid());
    BookingProposals none;
    // Only the yield-tax pair is left, so it moves to the front of the list. An invalid 1014 must
    // not reach the yield-tax debt in a full recalculation.
    EXPECT_EQ(block.CollectBookingProposals(none), 2);
    EXPECT_EQ(none[0].account, 2515);
}

TEST_F(CalendarYearEarlyTest, TaxReturnFieldsByCompanyFormAndTheNegativeBase)
{
    CBlk021NHEarly& block = Filled(Make());
    const STaxReturnFields limited = block.GetTaxReturnFields(1);
    EXPECT_EQ(limited.codes, (std::vector<std::string>{"1.4", "1.6", "1.7"}));
    ASSERT_EQ(limited.amounts.size(), 3u);
    EXPECT_EQ(limited.amounts[0].ToInt(), 28415);
    EXPECT_EQ(limited.amounts[1].ToInt(), 41300);
    EXPECT_EQ(limited.amounts[2].ToInt(), 20600);
    EXPECT_EQ(block.GetTaxReturnFields(2).codes, (std::vector<std::string>{"1.3", "1.6", "1.7"}));
    EXPECT_EQ(block.GetTaxReturnFields(3).codes, (std::vector<std::string>{"71", "72", "74"}));

    // A deduction of 100000 turns the base of 28415 into -71585. The positive-base cell 1022 is
    // then empty, and the tax is 0, not negative.
    Type(block, 1020, "100000");
    EXPECT_EQ(V(block, 1021), "-71585");
    EXPECT_EQ(V(block, 1022), "");
    EXPECT_EQ(V(block, 1024), "0");
    // The sign of the base picks the code within a company form. The same code can mean opposite
    // things: "1.4" is the positive base for form 1 and the negative one for form 2.
    EXPECT_EQ(block.GetTaxReturnFields(1).codes.at(0), "1.5");
    EXPECT_EQ(block.GetTaxReturnFields(2).codes.at(0), "1.4");
    EXPECT_EQ(block.GetTaxReturnFields(3).codes.at(0), "78");

    // The roll-over carries the negative base and keeps the accounts.
    ledger.balances[2514] = CNum2(0);
    Type(block, 1002, "2514");
    block.Clear();
    // The loss of -71585 comes back as a positive 71585, since 1020 holds an amount to deduct.
    EXPECT_EQ(V(block, 1020), "71585");
    EXPECT_EQ(V(block, 1014), "");
    EXPECT_EQ(V(block, 1051), "");
    EXPECT_EQ(block.Long(1002).GetValue(), 2514);
    EXPECT_EQ(I(block, 24000), "76");

    // An invalid base gives no field and a warning.
    block.Num(1006).SetInvalid();
    block.Recalculate(0, 0);
    ASSERT_TRUE(block.Num(1021).IsInvalid());
    // Only the payroll-tax field drops out; the two yield-tax fields do not depend on the invalid
    // base.
    EXPECT_EQ(block.GetTaxReturnFields(1).codes, (std::vector<std::string>{"1.6", "1.7"}));
    const std::string texts = CheckTexts(block);
    EXPECT_NE(texts.find("ogiltigt beskattningsunderlag"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Procentsatsen LÖNESKATTTGL saknas för år 2008"), std::string::npos) << texts;
}

TEST_F(CalendarYearEarlyTest, RoundTripIsExactAndOldFilesAreMended)
{
    CBlk021NHEarly& block = Filled(Make(kBlk021NH2009Type));
    Filled(Make(kBlk021NH2008Type));
    Filled(Make(kBlk021NHType));
    // A rate as an older program stored it.
    block.Num(1023) = CNum2(20);
    block.Recalculate(0, 0);
    // The 2009 form's base is 10000 + 6100 + 49520 - 35105 = 30515, and 20 % of it is 6103.
    ASSERT_EQ(V(block, 1024), "6103");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    {
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 280));
        CBlkWriter again;
        ASSERT_TRUE(read.WriteBlocks(again));
        EXPECT_EQ(again.Data(), out.Data()) << "the round trip is exact";
        auto* b = dynamic_cast<CBlk021NHEarly*>(read.GetBlockData(kBlk021NH2009Type, 0));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(V(*b, 1023), "20") << "version 280 keeps its rates";
    }
    // The same bytes are read as version 279, so only the version number decides whether the
    // stored 20 % survives. At 24.26 % the tax on 30515 is 7402.94, cut to 7402.
    for (const auto& [version, rate, tax] : {std::tuple{279, "24.26", "7402"}})
    {
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, version));
        auto* b = dynamic_cast<CBlk021NHEarly*>(read.GetBlockData(kBlk021NH2009Type, 0));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(V(*b, 1023), rate) << version << ": the rates are read anew";
        EXPECT_EQ(V(*b, 1024), tax) << version << ": and the block recalculated";
        EXPECT_EQ(V(*b, 26000), V(*b, 1034)) << version;
    }
    for (int type : {kBlk021NHType, kBlk021NH2008Type, kBlk021NH2009Type})
    {
        // A collection of its own keeps each seed to a single block.
        CBlkCollection one;
        Filled(Make(type, one));
        CBlkWriter seed;
        ASSERT_TRUE(one.WriteBlocks(seed));
        WriteRecordSeed(seed.Data(), "payroll_" + std::to_string(type) + "_v280.bin");
    }
}

TEST_F(CalendarYearEarlyTest, FilesUpToVersion67TakeTheYieldTaxBaseCopy)
{
    for (int version : {67, 68})
    {
        CBlkCollection own;
        CBlk021NHEarly& block = Filled(Make(kBlk021NH2008Type, own));
        // The common extra part as files before version 101 wrote it.
        CBlkWriter old;
        old.CountedText("");
        old.I16(1);
        old.I16(0);
        old.I16(1);
        old.I16(0);
        old.CountedText("");
        old.CountedText("");
        old.I16(0);
        old.I16(0);
        old.I16(0);
        old.Zeros(12);
        old.CountedText("");
        old.I32(0);
        old.CountedText("");
        if (version >= 63)
            old.I16(0);
        block.RowInfo().Write(old);
        CBlkReader in(old.Data().data(), old.Size());
        ASSERT_TRUE(block.ReadExtraData(in, version));
        // Emptied after the read, so the 41300 checked below can only come from OnLoaded. Both
        // versions must end with 26000 filled.
        block.Num(26000).SetEmpty();
        block.OnLoaded();
        EXPECT_EQ(V(block, 26000), "41300") << version;
    }
}

namespace
{
// Reports a broken year whatever the dates are; the check under test asks the context.
class CBrokenYearContext : public CCheckContextFake
{
public:
    using CCheckContextFake::CCheckContextFake;
    bool IsBrokenFiscalYear() const override { return true; }
};
} // namespace

TEST_F(CalendarYearEarlyTest, ABrokenYearIsToldToUseTheBrokenYearFormAndLayoutsAreTheForms)
{
    closing.previous = CPDate(2008, 6, 30);
    closing.closing = CPDate(2009, 6, 30);
    for (const auto& [type, page2] : {std::pair{kBlk021NHType, 198}, std::pair{kBlk021NH2008Type, 211},
                                      std::pair{kBlk021NH2009Type, 216}})
    {
        CBlkCollection own;
        CBlk021NHEarly& block = Make(type, own);
        // The forms share their other pages and differ only in the third; -1 ends the list.
        EXPECT_EQ(block.GetLayoutList(), (std::vector<int>{158, 196, page2, 156, -1})) << type;
        EXPECT_EQ(I(block, 1050), "") << "no year of a form that does not fit";
        CBrokenYearContext context(own, ledger);
        CCheckList list;
        block.AddClosingChecks(list, context);
        std::string texts;
        for (int i = 0; i < list.GetSize(); ++i)
            for (const CCheck* c = list.GetAt(i); c; c = c->GetNext())
                texts += c->GetReferens() + "|" + c->GetText() + "\n";
        EXPECT_NE(texts.find("kalenderår används trots att tamrellet är brutet"), std::string::npos)
            << type << "\n" << texts;
    }
}
