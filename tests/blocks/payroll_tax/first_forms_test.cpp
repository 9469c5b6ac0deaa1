// Blocks "021" and "021Gml", the first payroll-tax forms: the fiscal year
// split at the new year of its end year, the rates of each period's year
// (the rates file for 021, the built-in 1996-1999 table for 021Gml), the
// AMF, TGL and risk-premium rows, the tax base and its negative carry, the
// yield tax in whole hundreds, the bookings by sign and balance, the
// period fields of the record and the fix-ups of older files.
#include <gtest/gtest.h>

#include <tuple>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/blk_021.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// Checks the two forms that split a fiscal year at the new year: one takes its rates from the
// rates file, the other from a built-in table. Creating a block reads the dates of the shared
// closing, sets the two periods and fetches the rates of each period's year. Typed cells then
// drive the recalculation, whose results feed the bookings, the checks and the carry to the next
// year. The read tests build old records byte by byte and run ReadExtraData before OnLoaded,
// because the fix-ups depend on the version and the periods just read.
class CLockableClosing : public CPayrollClosing
{
public:
    using CPayrollClosing::CPayrollClosing;
    bool IsClosingLocked() const override { return locked; }
    bool locked = false;
};

// Starts in a broken year because that gives both periods days; tests that need a calendar year
// change the closing before they create another block.
class FirstFormsTest : public ::testing::Test
{
protected:
    FirstFormsTest()
    {
        RegisterPayrollTaxBlockClasses();
        // The address is shared with the blocks, so Year affects those created or refreshed after
        // it.
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    // Resets the global pointer and the program's rates store, which would otherwise carry over
    // into the next test.
    ~FirstFormsTest() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Takes the first day of the year, while the closing stores the day before it: a start of
    // 2024-01-01 is kept as 2023-12-31.
    void Year(CPDate start, CPDate end)
    {
        closing.previous = start - 1;
        closing.closing = end;
    }
    // The block belongs to the collection passed in. Tests that use several years or versions give
    // a fresh collection, so that no earlier block of the same type is in it.
    CBlk021Family& Make(int type, CBlkCollection& in)
    {
        return *dynamic_cast<CBlk021Family*>(in.GetBlockData(type, in.CreateBlock(type, false, true)));
    }
    CBlk021Family& Make(int type = kBlk021Type) { return Make(type, blocks); }
    // An entry has two steps, storing the text and recalculating from the cell's own group. Values
    // set directly through Num skip both, so they need a Type or Recalculate after them to take
    // effect.
    static void Type(CPayrollTaxBlock& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
        block.Recalculate(desc ? desc->calcKey : -1, cellId);
    }
    // An invalid number gives "#" and an empty one "", so a rate that could not be found is told
    // from a cell that does not apply to the year.
    static std::string V(const CPayrollTaxBlock& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    static std::string I(CPayrollTaxBlock& block, int id)
    {
        CBlkIntE& n = block.Int(id);
        return n.GetState() == VALUESTATE_VALUE ? std::to_string(n.GetValue()) : "";
    }
    // A cell with no description counts as not editable.
    static bool Editable(CPayrollTaxBlock& block, int id)
    {
        const CBlkCellDesc* desc = block.Cells().Lookup(id);
        return desc && desc->status == kCellStatusNormal;
    }
    // Builds its context over the fixture's own collection; a block made in another collection
    // needs a context of its own.
    std::string CheckTexts(CBlk021Family& block)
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
    // The common extra part as a file of `version` holds it.
    static void OldCommonPart(CBlk021Family& block, CBlkWriter& out, int version)
    {
        out.CountedText("");
        out.I16(1);
        out.I16(0);
        out.I16(1);
        out.I16(0);
        out.CountedText("");
        out.CountedText("");
        out.I16(0);
        out.I16(0);
        out.I16(0);
        out.Zeros(12);
        out.CountedText("");
        out.I32(0);
        out.CountedText("");
        // Files older than version 63 lack this word; writing it for them would shift the fields
        // that follow by two bytes.
        if (version >= 63)
            out.I16(0);
        block.RowInfo().Write(out);
    }

    CLockableClosing closing{CPDate(2023, 6, 30), CPDate(2024, 6, 30)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(FirstFormsTest, PeriodsYearsAndRatesOfBrokenAndCalendarYears)
{
    {
        CBlk021Family& block = Make();
        // July to December 2023 is 184 days and January to June 2024 is 182, together 366. The
        // first period ends at the new year even though both belong to one fiscal year.
        EXPECT_EQ(block.FirstPeriodDays(), 184);
        EXPECT_EQ(block.SecondPeriodDays(), 182);
        EXPECT_EQ(block.Text(1002).GetText(), "2023-07-01 - 2023-12-31");
        EXPECT_EQ(block.Text(1004).GetText(), "2024-01-01 - 2024-06-30");
        EXPECT_EQ(block.Text(1032).GetText(), "2023-07-01 - 2024-06-30");
        EXPECT_EQ(block.Text(4010).GetText(), "2023");
        EXPECT_EQ(block.Text(4030).GetText(), "2024");
        EXPECT_EQ(I(block, 1420), "366") << "both periods";
        EXPECT_EQ(I(block, 1440), "");
        EXPECT_EQ(I(block, 1092), "6");
        EXPECT_EQ(I(block, 5010), "6");
        for (const auto& [id, value] : {std::pair{1362, "24.26"}, std::pair{1364, "24.26"}, std::pair{1284, "85"},
                                        std::pair{1414, "15"}, std::pair{1006, "#"}})
            EXPECT_EQ(V(block, id), value) << id;
        EXPECT_TRUE(Editable(block, 1000));
    }
    {
        Year(CPDate(2024, 1, 1), CPDate(2024, 12, 31));
        CBlkCollection own;
        CBlk021Family& block = Make(kBlk021Type, own);
        // A calendar year lies wholly in the second period. The first has 0 days, and its cells
        // are empty and closed for input instead of showing "#" for rates that nobody needs.
        EXPECT_EQ(block.FirstPeriodDays(), 0);
        EXPECT_EQ(block.SecondPeriodDays(), 366);
        // The first column still carries the year before, even with no days in it.
        EXPECT_EQ(block.Text(4010).GetText(), "2023");
        EXPECT_EQ(I(block, 1440), "366");
        EXPECT_EQ(I(block, 1092), "");
        EXPECT_EQ(I(block, 5010), "12");
        for (int id : {1006, 1112, 1282, 1362})
            EXPECT_EQ(V(block, id), "") << id;
        EXPECT_EQ(V(block, 1418), "15");
        EXPECT_EQ(V(block, 1288), "85");
        for (int id : {1000, 1100, 1280, 1360, 1410, 1420})
            EXPECT_FALSE(Editable(block, id)) << id;
        EXPECT_EQ(block.Text(1002).GetText(), "");
        EXPECT_EQ(block.Text(1004).GetText(), "2024-01-01 - 2024-12-31");
    }
}

TEST_F(FirstFormsTest, TheComputationOfABrokenYear)
{
    CBlk021Family& block = Make();
    // AMF: 4 % and 5 % of 100000 give 4000 + 5000 = 9000. TGL: 2 x 6 months x 10 = 120 and 3 x 6 x
    // 10 = 180, so 60000 becomes 59700. The base is 9000 + 59700 - 12410 = 56290. Its tax at 24.26
    // % is 13655.95, cut to 13655, and 13655 + 500 - 1000 = 13155. The yield tax is 15 % of 29200
    // = 4380.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {1006, "4"}, {1000, "100000"}, {1008, "5"}, {1020, "100000"}, {1050, "60000"}, {1080, "2"},
             {1094, "10"}, {5020, "10"}, {5000, "3"}, {1270, "1000000"}, {1510, "500"}, {1520, "1000"},
             {1410, "2000000"}})
        Type(block, cell, text);
    const std::pair<int, const char*> expected[] = {
        {1010, "4000"},  {1030, "5000"},  {1040, "9000"},  {1090, "120"},   {5030, "180"},   {1180, "59700"},
        {1280, "1000000"}, {1300, "0"},   {1290, "12410"}, {1310, "0"},     {1330, "56290"}, {1350, "56290"},
        {1360, "56290"}, {1380, ""},      {1370, "13655"}, {1390, "0"},     {1530, "13155"}, {1460, "29200"},
        {1450, "4380"},  {1560, "4380"}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;
    // A full recalculation keeps typed AMF products.
    Type(block, 1030, "777");
    // Group 0 starts from the top, where the product 100000 x 5 % = 5000 would replace the typed
    // 777. The sum uses the typed value: 4000 + 777 = 4777.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, 1030), "777");
    EXPECT_EQ(V(block, 1040), "4777");
    // The yield-tax base is cut to whole hundreds: 123 456 at 2.5 %.
    block.Num(1412) = CNum2(2.5);
    Type(block, 1410, "123456");
    EXPECT_EQ(V(block, 1460), "3000");
}

TEST_F(FirstFormsTest, ANegativeBaseIsSavedAndCarriedToTheNextYear)
{
    CBlk021Family& block = Make();
    Type(block, 1050, "10000");
    Type(block, 1250, "30000");
    // 10000 - 30000 = -20000 is stored without its sign in a cell of its own, while the cells for
    // a positive base stay empty. The taxes are 0 and not empty.
    EXPECT_EQ(V(block, 1352), "20000");
    for (int id : {1350, 1360, 1380})
        EXPECT_EQ(V(block, id), "") << id;
    EXPECT_EQ(V(block, 1370), "0");
    EXPECT_EQ(V(block, 1390), "0");
    ledger.balances[2514] = CNum2(0);
    Type(block, 500, "2514");
    block.Clear();
    // Clear moves the saved loss into the opening deduction before the year's figures go, and
    // empties 1352 so that it is not carried twice.
    EXPECT_EQ(V(block, 1340), "20000");
    EXPECT_EQ(V(block, 1352), "");
    EXPECT_EQ(V(block, 1050), "");
    // The account numbers survive the roll-over.
    EXPECT_EQ(block.Long(500).GetValue(), 2514);
    EXPECT_EQ(block.FirstPeriodDays(), 184) << "the period fields stay";
}

TEST_F(FirstFormsTest, BookingsFollowSignAndBalance)
{
    for (int account : {2514, 7533, 2515, 7534})
        ledger.balances[account] = CNum2(0);
    // The yield-tax debt account starts with 200 in credit, so a proposal covers only what differs
    // from that.
    ledger.balances[2515] = CNum2(-200);
    CBlk021Family& block = Make();
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {500, "2514"}, {550, "7533"}, {1533, "2515"}, {1537, "7534"}, {1360, "10000"}, {1540, "1000"}})
        Type(block, cell, text);
    struct SCase
    {
        const char* extra; // 1540, added to the yield tax
        int entries;
        int amount; // of the yield-tax balance account
        int side;
    };
    // 1000 less the 200 booked: credit 800; -1000 less 200: debit 1200.
    for (const SCase& c : {SCase{"1000", 2, 800, kSideCredit}, SCase{"-1000", 2, -1200, kSideDebit},
                           SCase{"200", 0, 0, 0}})
    {
        Type(block, 1540, c.extra);
        // A deduction this large makes the payroll-tax base negative and its tax 0. With 0 booked
        // on its accounts that tax proposes nothing, so the entries counted are those of the yield
        // tax.
        Type(block, 1250, "999999");
        BookingProposals out;
        // The count covers the proposals of both taxes, despite the variable's name.
        const int payroll = block.CollectBookingProposals(out);
        ASSERT_EQ(payroll, c.entries) << c.extra;
        if (c.entries)
        {
            EXPECT_EQ(out[0].account, 2515);
            // The amount keeps its sign next to the side: a debit of 1200 is -1200 with
            // kSideDebit.
            EXPECT_EQ(out[0].amount.ToInt(), c.amount) << c.extra;
            EXPECT_EQ(out[0].side, c.side) << c.extra;
            EXPECT_EQ(out[1].account, 7534);
        }
    }
    // An invalid yield tax proposes nothing.
    block.Num(1540).SetInvalid();
    block.Recalculate(0, 0);
    BookingProposals none;
    EXPECT_EQ(block.CollectBookingProposals(none), 0);
}

TEST_F(FirstFormsTest, MissingRatesAreListedAndALockedClosingKeepsItsYears)
{
    CBlk021Family& block = Make();
    const std::string texts = CheckTexts(block);
    // The missing rates are named with the year of the period that needs them, so a broken year
    // can list rates for two years.
    EXPECT_NE(texts.find("Procentsatsen AMFSTPARBETARE saknas för år 2023"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Procentsatsen AMFSTPÖVER7_5PBB saknas för år 2024"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("Procentsatsen LÖNESKATTTGL saknas för år 2024"), std::string::npos) << "the TGL premium of 2024 is sourced";
    closing.locked = true;
    Year(CPDate(2024, 7, 1), CPDate(2025, 6, 30));
    block.RefreshHeaderCells();
    // The year text is what proves the lock here. The first period has 184 days in both fiscal
    // years, so its length would be the same with or without a refresh.
    EXPECT_EQ(block.Text(4030).GetText(), "2024");
    EXPECT_EQ(block.FirstPeriodDays(), 184);
    closing.locked = false;
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(4030).GetText(), "2025");
    EXPECT_EQ(block.FirstPeriodDays(), 184);
    // January to June has 181 days in 2025 against 182 in the leap year 2024.
    EXPECT_EQ(block.SecondPeriodDays(), 181);
}

TEST_F(FirstFormsTest, RoundTripOfThePeriodFieldsIsExact)
{
    CBlk021Family& block = Make();
    Type(block, 1050, "10000");
    // A second form in the same collection, so that the round trip covers both types.
    Make(kBlk021GmlType);
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk021Family*>(read.GetBlockData(kBlk021Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->FirstPeriodDays(), 184);
    EXPECT_EQ(DateText(again->SecondPeriodStart()), "2024-01-01");
    // 1180 follows from the typed 1050, so the right value shows that the numbers came back
    // together with the periods.
    EXPECT_EQ(V(*again, 1180), "10000");
    CBlkWriter twice;
    ASSERT_TRUE(read.WriteBlocks(twice));
    // Comparing bytes also catches fields that the expectations above do not look at.
    EXPECT_EQ(twice.Data(), out.Data());
    // A calendar year stores an empty first period.
    Year(CPDate(2024, 1, 1), CPDate(2024, 12, 31));
    CBlkCollection calendar;
    Make(kBlk021Type, calendar);
    CBlkWriter written;
    ASSERT_TRUE(calendar.WriteBlocks(written));
    CBlkCollection back;
    CBlkReader fromDisk(written.Data().data(), written.Size());
    ASSERT_TRUE(back.ReadBlocks(fromDisk, 280));
    auto* cal = dynamic_cast<CBlk021Family*>(back.GetBlockData(kBlk021Type, 0));
    ASSERT_NE(cal, nullptr);
    // An empty date must stay empty through the file and not come back as some default day.
    EXPECT_FALSE(cal->FirstPeriodStart().HasValue());
    EXPECT_EQ(cal->SecondPeriodDays(), 366);
    // The closing is still the calendar year 2024 at this point, so both seeds are written for a
    // year without a first period.
    for (int type : {kBlk021Type, kBlk021GmlType})
    {
        CBlkCollection one;
        Make(type, one);
        CBlkWriter seed;
        ASSERT_TRUE(one.WriteBlocks(seed));
        WriteRecordSeed(seed.Data(), "payroll_" + std::to_string(type) + "_v280.bin");
    }
}

TEST_F(FirstFormsTest, OldFilesHoldRawFieldsAndTheTglEmployeesInTheFirstRow)
{
    struct SCase
    {
        int version;
        long firstDays;
        bool moved; // 1080 goes to 5000
    };
    // Version 22 moves the count although the first period has 184 days, while version 30 moves it
    // only when that period has 0 days. With 0 days, version 35 still moves it and version 36 no
    // longer does.
    for (const SCase& c : {SCase{8, 184, true}, SCase{22, 184, true}, SCase{30, 0, true}, SCase{30, 184, false},
                           SCase{35, 0, true}, SCase{36, 0, false}})
    {
        CBlkCollection own;
        CBlk021Family& block = Make(kBlk021Type, own);
        CBlkWriter old;
        OldCommonPart(block, old, c.version);
        if (c.version <= 8)
        {
            // 12 bytes a number, 8 bytes a date.
            for (long days : {c.firstDays, 182L})
            {
                // Three words a number, with the day count in the middle and the value state last.
                old.I32(0);
                old.I32(static_cast<int>(days));
                old.I32(VALUESTATE_VALUE);
            }
            // Both start dates come first and then both end dates, not one period after the other;
            // the text form below keeps the same order.
            for (const CPDate& d : {CPDate(2023, 7, 1), CPDate(2024, 1, 1), CPDate(2023, 12, 31), CPDate(2024, 6, 30)})
            {
                // Two bytes of year, one of month, one of day and a four-byte word make up the 8
                // bytes.
                old.U16(static_cast<std::uint16_t>(d.GetYear()));
                old.U8(static_cast<std::uint8_t>(d.GetMonth()));
                old.U8(static_cast<std::uint8_t>(d.GetDay()));
                old.I32(1);
            }
        }
        else
        {
            old.CountedText(std::to_string(c.firstDays));
            old.CountedText("182");
            for (const char* d : {"20230701", "20240101", "20231231", "20240630"})
                old.CountedText(d);
        }
        CBlkReader in(old.Data().data(), old.Size());
        ASSERT_TRUE(block.ReadExtraData(in, c.version)) << c.version;
        // Nothing may be left over: a wrong choice between the raw and the text form would end at
        // another position.
        EXPECT_EQ(in.Remaining(), 0u) << c.version;
        EXPECT_EQ(block.FirstPeriodDays(), c.firstDays) << c.version;
        EXPECT_EQ(DateText(block.FirstPeriodEnd()), "2023-12-31") << c.version;
        EXPECT_EQ(DateText(block.SecondPeriodEnd()), "2024-06-30") << c.version;
        Type(block, 1080, "5");
        // Sets up an old record, with the employees in the first row and none in the second. It
        // must come after the typing and before OnLoaded, which does the move.
        block.Num(5000).SetEmpty();
        block.OnLoaded();
        EXPECT_EQ(V(block, 5000), c.moved ? "5" : "") << c.version << " " << c.firstDays;
        EXPECT_EQ(V(block, 1080), c.moved ? "" : "5") << c.version << " " << c.firstDays;
    }
}

TEST_F(FirstFormsTest, ABadDateOrLengthFailsTheRead)
{
    // The first text has the eight digits of a date but month 13 and day 99; the second has no
    // digits.
    for (const char* date : {"20231399", "hej"})
    {
        CBlkCollection own;
        CBlk021Family& block = Make(kBlk021Type, own);
        CBlkWriter bad;
        OldCommonPart(block, bad, 280);
        bad.CountedText("184");
        bad.CountedText("182");
        bad.CountedText(date);
        CBlkReader in(bad.Data().data(), bad.Size());
        EXPECT_FALSE(block.ReadExtraData(in, 280)) << date;
    }
    CBlkCollection own;
    CBlk021Family& block = Make(kBlk021Type, own);
    CBlkWriter cut;
    OldCommonPart(block, cut, 280);
    cut.CountedText("184");
    cut.U16(500); // a length past the end of the record
    // Two bytes follow where 500 are announced, so the read has to stop at the end of the buffer
    // and return false.
    cut.Bytes("18", 2);
    CBlkReader in(cut.Data().data(), cut.Size());
    EXPECT_FALSE(block.ReadExtraData(in, 280));
}

TEST_F(FirstFormsTest, TheOldFormTakesItsRatesFromTheBuiltInTable)
{
    struct SCase
    {
        CPDate start, end;
        std::vector<std::pair<int, const char*>> numbers;
        std::vector<std::pair<int, const char*>> counts;
    };
    // The table ends with 1999, so a period in 2000 or 2003 gives "#", while a first period
    // without days stays empty. Unlike form 021, this one shows the day count of an unused period
    // as 0, and its month count is 12 for the whole year, not 6.
    const SCase cases[] = {
        {CPDate(1998, 7, 1), CPDate(1999, 6, 30),
         {{1362, "24.26"}, {1364, "24.26"}, {1112, "0.27"}, {1114, "0.18"}, {1094, "56"}, {1414, "15"}, {1284, "85"},
          {1006, "3.9"}},
         {{1092, "12"}, {1420, "365"}, {1440, "0"}}},
        {CPDate(1997, 1, 1), CPDate(1997, 12, 31),
         {{1362, ""}, {1112, ""}, {1418, "15"}, {1288, "85"}, {1364, "22.42"}},
         {{1092, "12"}, {1420, "0"}, {1440, "365"}}},
        {CPDate(1999, 7, 1), CPDate(2000, 6, 30), {{1094, "52"}, {1362, "24.26"}, {1364, "#"}}, {}},
        {CPDate(2003, 1, 1), CPDate(2003, 12, 31), {{1364, "#"}, {1418, "15"}, {1288, "85"}}, {{1440, "365"}}},
    };
    for (const SCase& c : cases)
    {
        // Must come before Make, which picks the table row for each period's year.
        Year(c.start, c.end);
        CBlkCollection own;
        CBlk021Family& block = Make(kBlk021GmlType, own);
        for (const auto& [id, value] : c.numbers)
            EXPECT_EQ(V(block, id), value) << DateText(c.start) << " " << id;
        for (const auto& [id, value] : c.counts)
            EXPECT_EQ(I(block, id), value) << DateText(c.start) << " " << id;
    }
    // Four-digit years at the new year of 2000 (two digits read 00 as a
    // year of another century).
    Year(CPDate(1999, 7, 1), CPDate(2000, 6, 30));
    CBlk021Family& block = Make(kBlk021GmlType);
    EXPECT_EQ(block.Text(1002).GetText(), "1999-07-01 - 1999-12-31");
    EXPECT_EQ(block.Text(1004).GetText(), "2000-01-01 - 2000-06-30");
    EXPECT_EQ(DateText(block.SecondPeriodStart()), "2000-01-01");
    // A year outside the table gives no tax of 0: the tax is missing and
    // the rate is listed.
    Type(block, 1050, "10000");
    // 10000 x 24.26 % = 2426. The missing rate of 2000 must not spoil the tax of the first period.
    EXPECT_EQ(V(block, 1370), "2426") << "the first year, 1999, is in the table";
    Year(CPDate(2003, 1, 1), CPDate(2003, 12, 31));
    CBlkCollection own;
    CBlk021Family& late = Make(kBlk021GmlType, own);
    Type(late, 1050, "10000");
    // The missing rate carries on as invalid into the tax and the amount after it, which also
    // keeps any booking from being proposed below.
    EXPECT_EQ(V(late, 1390), "#");
    EXPECT_EQ(V(late, 1400), "#");
    // Uses the local collection that holds this block, where CheckTexts would use the fixture's.
    CCheckContextFake context(own, ledger);
    CCheckList list;
    late.AddClosingChecks(list, context);
    std::string texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* c = list.GetAt(i); c; c = c->GetNext())
            texts += c->GetReferens() + "|" + c->GetText() + "\n";
    EXPECT_NE(texts.find("Procentsats 8 för 2003 saknas: bilagan har procentsatser för åren 1996-1999"),
              std::string::npos)
        << texts;
    // The yield-tax rate and factor follow the days, so they are not missing.
    EXPECT_EQ(texts.find("Procentsats 7 för 2003"), std::string::npos) << texts;
    // The 15 % and 85 % shown for 2003 in the cases above come without a table row, so listing
    // them as missing would be a false alarm.
    EXPECT_EQ(texts.find("Procentsats 5 för 2003"), std::string::npos) << texts;
    BookingProposals none;
    EXPECT_EQ(late.CollectBookingProposals(none), 0);
    // The layout does not depend on the year: a calendar year outside the table and a broken year
    // use the same pages.
    EXPECT_EQ(late.GetLayoutList(), (std::vector<int>{158, 188, -1}));
    EXPECT_EQ(block.GetLayoutList(), (std::vector<int>{158, 188, -1}));
}
