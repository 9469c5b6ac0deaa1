// The per-asset depreciation schedules 022, 022Plan and 022DPlan: the
// year's depreciation by unit and days held, the row rules, carried sums,
// the groups of 022, proposals and checks, the stored record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "accounts/konto_hanterare.h"
#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk022.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_row_info.h"
#include "closing/bokf_data.h"
#include "export/closing_export.h"
#include "export/tax_transfer.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
// The dates are open members, and the blocks reach the closing through a pointer, so a test moves
// the fiscal year by assigning them. The year begins the day after the previous closing date:
// 2024-12-31 gives 2025-01-01.
class CYearClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return end; }
    CPDate GetPreviousClosingDate() const override { return previous; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate previous{2024, 12, 31};
    CPDate end{2025, 12, 31};
};

// The ledger with the chart's base accounts.
class CChartLedger : public CLedgerFake
{
public:
    // Only the mapped accounts have a base account here.
    int GetEffectiveBaseAccount(int account) const override
    {
        // An account has to exist in the ledger and be mapped to get a base account. The answer is
        // 0 otherwise, so a caller must ask separately whether the account exists to tell the two
        // cases apart.
        const auto it = bases.find(account);
        return KontoExists(account) && it != bases.end() ? it->second : 0;
    }
};

class ScheduleTest : public ::testing::Test
{
protected:
    // The block classes have to be registered before the collection can create blocks of their
    // types; the closing info must be in place before a block takes its period.
    ScheduleTest()
    {
        SetBlkClosingInfo(&closing);
        RegisterAssetBlockClasses();
    }
    // The global pointer refers to a member of the fixture and is reset while that member still
    // exists.
    ~ScheduleTest() override { SetBlkClosingInfo(nullptr); }
    // Creates a block, hands it the code that selects its group, and lets it take its period from
    // the closing. A test that moves the fiscal year must set the dates before this call. The code
    // may be left out for the plan schedules, which are made without one here.
    template <class Block>
    Block& Make(int type, const char* code = "")
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<Block*>(blocks.GetBlockData(type, index));
        block.SetCreateParameter(code);
        block.RefreshPeriod();
        return block;
    }
    // Enters text as a user does, value first and recalculation second. Cell ids are built up as
    // page number times kPageIdStep, plus the column's id, plus the row: 1151 is the acquisition
    // value of row 1 on the first page.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Sets a flag on the first page and recalculates with that flag as the changed cell. The
    // second step is needed: it is there that the other units are switched off and the headers
    // follow.
    static void Tick(CScheduleBlock& block, int flag)
    {
        block.PageAt(0).Flag(flag).SetValue(true);
        block.Recalculate(0, flag);
    }
    CYearClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CChartLedger ledger;
    CBlkCollection blocks;
};

struct YearCase
{
    const char* name;
    CPDate previous, end;
    // The id of the flag to tick, which decides how the period is read: years, months or percent a
    // year.
    int unit;
    const char* period;
    const char* acquired; // "" before the year
    // "" means that the cell stays empty, which is not the same as "0".
    const char* expected;
};
} // namespace

// Three equal periods, 5 years, 60 months and 20 %, must give the same 20 000. The day of purchase
// counts as held: on the closing date that is 1 day, 100 000 / 365 / 5 = 54.79, cut to 54. An
// asset bought later gives 0, while period 0 leaves the cell empty instead of dividing by it.
TEST_F(ScheduleTest, YearDepreciationByUnitAndDaysHeld)
{
    // 100 000 kr depreciable; hand computations.
    const YearCase cases[] = {
        {"five years, whole year", {2024, 12, 31}, {2025, 12, 31}, kSchedUnitYears, "5", "", "20000"},
        // 184 days of 365: 100 000 x 184 / 365 / 5 = 10 082.19
        {"bought 1 July", {2024, 12, 31}, {2025, 12, 31}, kSchedUnitYears, "5", "2025-07-01", "10082"},
        {"bought on the closing date", {2024, 12, 31}, {2025, 12, 31}, kSchedUnitYears, "5", "2025-12-31", "54"},
        {"bought after the closing date", {2024, 12, 31}, {2025, 12, 31}, kSchedUnitYears, "5", "2026-01-05", "0"},
        {"20 % a year", {2024, 12, 31}, {2025, 12, 31}, kSchedUnitPercent, "20", "", "20000"},
        {"60 months", {2024, 12, 31}, {2025, 12, 31}, kSchedUnitMonths, "60", "", "20000"},
        // 550 days with 29 Feb 2024: 100 000 x 550 / 366 / 5 = 30 054.6
        {"18 months with a leap day", {2023, 6, 30}, {2024, 12, 31}, kSchedUnitYears, "5", "", "30054"},
        {"period 0", {2024, 12, 31}, {2025, 12, 31}, kSchedUnitYears, "0", "", ""},
    };
    for (const YearCase& c : cases)
    {
        // Set before the block is made, since Make is where the block takes over the year's dates.
        closing.previous = c.previous;
        closing.end = c.end;
        auto& block = Make<CBlk022>(kBlk022Type, "022.B");
        Tick(block, c.unit);
        // Without a date the asset counts as held for the whole year.
        if (*c.acquired)
            Type(block, 1050, c.acquired);
        // The depreciable amount in column 1250 follows from this entry, so it need not be typed
        // before the depreciation can be calculated.
        Type(block, 1150, "100000");
        Type(block, 1280, c.period);
        EXPECT_EQ(T(block.PageAt(0).At(1450, 0)), c.expected) << c.name;
    }
}

// A fiscal year ending on 29 February (a leap year of 366 days): an asset
// bought on or before the closing date belongs to the year, one bought the
// day after does not.
TEST_F(ScheduleTest, AYearEndingOnTheLeapDayTakesAssetsBoughtOnOrBeforeIt)
{
    // The year runs from 2023-03-01 to 2024-02-29, 366 days. Both ends fall at the turn of
    // February, where a boundary derived by changing just the year of a date would go wrong.
    closing.previous = CPDate(2023, 2, 28);
    closing.end = CPDate(2024, 2, 29);
    // 100 000 kr over five years; days held of 366, hand computations.
    const struct
    {
        const char* acquired;
        const char* depreciation;
    } cases[] = {
        {"2023-03-01", "20000"}, // the whole year
        {"2024-02-28", "109"},   // 2 days: 100 000 x 2 / 366 / 5 = 109.29
        {"2024-02-29", "54"},    // the closing date itself: 1 day, 54.64
        {"2024-03-01", "0"},     // the day after
    };
    for (const auto& c : cases)
    {
        auto& block = Make<CBlk022>(kBlk022Type, "022.B");
        Tick(block, kSchedUnitYears);
        Type(block, 1050, c.acquired);
        Type(block, 1150, "100000");
        Type(block, 1280, "5");
        EXPECT_EQ(T(block.PageAt(0).At(1450, 0)), c.depreciation) << c.acquired;
    }

    // The tax return's sums: before the year, and bought within it.
    auto& block = Make<CBlk022>(kBlk022Type, "022");
    Tick(block, kSchedUnitYears);
    // One date on each side of both boundaries, with costs that show in the sum which rows were
    // taken: 1000 lies before the year, 200 + 30 within it, and the 4 bought after the closing
    // date must appear in neither.
    const char* const dates[] = {"2023-02-28", "2023-03-01", "2024-02-29", "2024-03-01"};
    const char* const costs[] = {"1000", "200", "30", "4"};
    for (int r = 0; r < 4; ++r)
    {
        Type(block, 1050 + r, dates[r]);
        Type(block, 1150 + r, costs[r]);
    }
    std::vector<std::string> codes;
    CNum0 values[2];
    ASSERT_EQ(block.GetSruValues(codes, values, 1), 2);
    EXPECT_EQ(T(values[0]), "1000");
    EXPECT_EQ(T(values[1]), "230");
}

TEST_F(ScheduleTest, RowRulesCapTheDepreciableAmountAndTheBookValue)
{
    auto& block = Make<CBlk022>(kBlk022Type, "022.A");
    Tick(block, kSchedUnitYears);
    Type(block, 1150, "50000");
    // The depreciable amount may be lower than the acquisition value but not higher, so 80 000 is
    // brought down to 50 000.
    Type(block, 1250, "80000");
    EXPECT_EQ(T(block.PageAt(0).At(1250, 0)), "50000") << "not above the acquisition value";
    Type(block, 1250, "40000");
    Type(block, 1280, "4");
    // 40 000 / 4 = 10 000 for the year, and the book value is counted from the acquisition value:
    // 50 000 - 10 000 = 40 000.
    EXPECT_EQ(T(block.PageAt(0).At(1450, 0)), "10000");
    EXPECT_EQ(T(block.PageAt(0).At(1650, 0)), "40000");
    // Before the year already past the depreciable amount: nothing this
    // year, the book value the part that is not depreciable.
    Type(block, 1350, "45000");
    EXPECT_EQ(T(block.PageAt(0).At(1450, 0)), "0");
    // 45 000 has been depreciated against 40 000 depreciable. The book value stops at 50 000 - 40
    // 000 = 10 000; subtracting the whole 45 000 would have given 5 000.
    EXPECT_EQ(T(block.PageAt(0).At(1650, 0)), "10000");
    // Changing the acquisition value resets the depreciable amount to it.
    Type(block, 1150, "60000");
    EXPECT_EQ(T(block.PageAt(0).At(1250, 0)), "60000");
    // 60 000 / 4 = 15 000, which is also exactly what remains after the 45 000 from earlier years,
    // so the year's amount is not cut down here.
    EXPECT_EQ(T(block.PageAt(0).At(1450, 0)), "15000");
}

TEST_F(ScheduleTest, UnitFlagsAreExclusiveAndSetTheHeader)
{
    auto& block = Make<CBlk022>(kBlk022Type, "022.C");
    CSchedulePage& page = block.PageAt(0);
    // Percent is ticked in a new block of this group before anything has been chosen.
    EXPECT_TRUE(page.Flag(kSchedUnitPercent).Get());
    EXPECT_EQ(page.Text(2000).GetText(), "Avskr.");
    Tick(block, kSchedUnitMonths);
    EXPECT_FALSE(page.Flag(kSchedUnitPercent).Get());
    EXPECT_EQ(page.Text(2004).GetText(), "mån.");
    // Set directly because Tick can only switch a flag on. Clearing the chosen unit would leave
    // none, and a period without a unit has no meaning, so the recalculation must choose one.
    page.Flag(kSchedUnitMonths).SetValue(false);
    block.Recalculate(0, kSchedUnitMonths);
    EXPECT_TRUE(page.Flag(kSchedUnitPercent).Get()) << "the fallback";
}

TEST_F(ScheduleTest, PagesCarryTheirTotals)
{
    auto& block = Make<CBlk022>(kBlk022Type, "022.E");
    Tick(block, kSchedUnitYears);
    Type(block, 1150, "10000");
    Type(block, 1280, "5");
    // Two pages are added and the middle one gets no entries, so the sum has to be carried through
    // a page that has nothing of its own.
    ASSERT_TRUE(block.AddSchedulePage(false));
    ASSERT_TRUE(block.AddSchedulePage(false));
    // The third page's own entry goes in row 1, because row 0 of a later page is taken by the sum
    // carried from the page before.
    Type(block, 2 * kPageIdStep + 1151, "5000");
    Type(block, 2 * kPageIdStep + 1281, "5");
    CSchedulePage& third = block.PageAt(2);
    EXPECT_EQ(block.PageAt(1).Text(1080).GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(T(third.At(1150, 0)), "10000");
    // Carried 10 000 plus the page's own 5 000. The year's depreciation is carried the same way: 2
    // 000 + 1 000 = 3 000.
    EXPECT_EQ(T(third.Num(1750)), "15000");
    EXPECT_EQ(T(third.Num(1780)), "3000");
    EXPECT_EQ(block.GetRowTables()[0].lastCell, 201676);
}

TEST_F(ScheduleTest, GroupsFromTheCode)
{
    // Letters are read without regard to case. A code without a letter and one with an unknown
    // letter both end in the same group, which shows itself as 022.D.
    const std::pair<const char*, std::string> codes[] = {
        {"022.A", "022.A"}, {"022.b", "022.B"}, {"022.C", "022.C"}, {"022", "022.D"},
        {"022.E", "022.E"}, {"022.F", "022.F"}, {"022.G", "022.D"}};
    for (const auto& [code, expected] : codes)
        EXPECT_EQ(Make<CBlk022>(kBlk022Type, code).GetGroupCode(), expected) << code;
}

TEST_F(ScheduleTest, ProposalsTakeEachDifferenceAlone)
{
    auto& block = Make<CBlk022>(kBlk022Type, "022.A");
    Tick(block, kSchedUnitYears);
    // The ledger agrees with the block on the cost of 100 000 and on the 20 000 depreciated before
    // the year; the year's cost account is still at zero.
    ledger.balances = {{1220, Kr("100000")}, {1229, Kr("-20000")}, {7832, Kr("0")}};
    Type(block, 1025, "1220");
    Type(block, 1030, "1229");
    Type(block, 1040, "7832");
    Type(block, 1150, "100000");
    Type(block, 1350, "20000");
    Type(block, 1280, "5");
    // Acquisitions and depreciation before the year agree; the year's
    // 20 000 is still to be booked: the cost and the accumulated account.
    BookingProposals out;
    ASSERT_EQ(block.CollectBookingProposals(out), 2);
    EXPECT_EQ(out[0].account, 1229);
    // With the year's 20 000 the accumulated depreciation should be -40 000. The ledger has -20
    // 000, so the difference of -20 000 is proposed as a credit, with the same amount as a debit
    // on the cost account. The asset account agrees and gets no proposal.
    EXPECT_EQ(T(out[0].amount), "-20000.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 7832);
    EXPECT_EQ(T(out[1].amount), "20000.00");
    EXPECT_EQ(out[1].side, kSideDebit);
    // Without the cost account the accumulated account's half is held back too: one side booked
    // alone would not balance.
    ledger.balances.erase(7832);
    out.clear();
    EXPECT_EQ(block.CollectBookingProposals(out), 0) << "a missing account gives none";
}

TEST_F(ScheduleTest, ImportedBlockAsksBeforeAnEdit)
{
    auto& block = Make<CBlk022>(kBlk022Type, "022.A");
    block.SetImported(true);
    // Recalculating from the import mark puts the note on the page.
    block.Recalculate(0, kSchedImportMark);
    EXPECT_TRUE(block.IsFilledByImport(CBlkData2::EImportSource::AssetRegister));
    EXPECT_EQ(block.PageAt(0).Text(kSchedImportNote).GetText(), kScheduleImportNote);
    // Answer 2 declines and answer 1 accepts. A declined edit must leave the block marked as
    // imported, so that the question comes again; an accepted one removes the mark.
    presenter.answers = {2};
    EXPECT_FALSE(block.MayEdit(1150, 0));
    EXPECT_TRUE(block.IsImported());
    presenter.answers = {1};
    EXPECT_TRUE(block.MayEdit(1150, 0));
    EXPECT_FALSE(block.IsImported());
}

TEST_F(ScheduleTest, PlanSchedulesUseDaysHeldAndTheirColumns)
{
    // Also 022Plan depreciates an asset by the days it was held.
    auto& plan = Make<CBlk022Plan>(kBlk022PlanType);
    Tick(plan, kSchedUnitYears);
    // A date without hyphens is recognised and rewritten. It has to be understood as a date and
    // not just shown, since the 184 days held are counted from it.
    Type(plan, 1050, "20250701");
    EXPECT_EQ(plan.PageAt(0).Text(1050).GetText(), "2025-07-01");
    Type(plan, 1150, "100000");
    // In this schedule the period is in column 1950 and the depreciable amount in 2050, not in
    // 1280 and 1250 as in 022.
    Type(plan, 1950, "5");
    EXPECT_EQ(T(plan.PageAt(0).At(2050, 0)), "100000");
    EXPECT_EQ(T(plan.PageAt(0).At(1450, 0)), "10082");
    Type(plan, 1051, "next spring");
    // Text that is no date is kept as written, without being refused or emptied.
    EXPECT_EQ(plan.PageAt(0).Text(1051).GetText(), "next spring");

    auto& building = Make<CBlk022DPlan>(kBlk022DPlanType);
    Tick(building, kSchedUnitYears);
    Type(building, 1150, "100000");
    Type(building, 1950, "5");
    // The buildings plan keeps its depreciable amount in yet another column, 10000. The book value
    // is 100 000 less 20 000 for the year.
    EXPECT_EQ(T(building.PageAt(0).At(10000, 0)), "100000");
    EXPECT_EQ(T(building.PageAt(0).Num(1800)), "80000");
    CNum2 book;
    building.GetReferenceAmount(kBlk040Type, 5040, book);
    EXPECT_EQ(T(book), "80000.00");
    // Filled with 7 beforehand so that an emptied number can be told from an untouched one. The
    // buildings plan empties the amount for a block type it does not serve, while 022Plan leaves
    // the caller's number as it was.
    CNum2 other(7);
    building.GetReferenceAmount(12, 5040, other);
    EXPECT_TRUE(other.IsEmpty());
    CNum2 untouched(7);
    plan.GetReferenceAmount(12, 5040, untouched);
    EXPECT_EQ(T(untouched), "7.00");
    // A missing asset account is no building account.
    EXPECT_FALSE(building.IsBuildingAccount());
    // A building account by the chart's base account, whatever its number;
    // one mapped to no base account counts as a building.
    ledger.balances = {{1112, Kr("0")}, {4711, Kr("0")}, {1111, Kr("0")}, {1300, Kr("0")}};
    // Number and mapping are set against each other: 4711 counts as a building through base
    // account 1110, and 1111 does not because it maps to 1220. 1300 is in the ledger without a
    // mapping and counts, while 1113 is not in the ledger at all and does not.
    ledger.bases = {{1112, 1112}, {4711, 1110}, {1111, 1220}};
    for (const auto& [account, expected] : std::vector<std::pair<const char*, bool>>{
             {"1112", true}, {"4711", true}, {"1111", false}, {"1300", true}, {"1113", false}})
    {
        Type(building, 1025, account);
        EXPECT_EQ(building.IsBuildingAccount(), expected) << account;
    }
}

TEST_F(ScheduleTest, RecordsReadBackByteForByte)
{
    auto& a = Make<CBlk022>(kBlk022Type, "022.F");
    Tick(a, kSchedUnitYears);
    Type(a, 1150, "100000");
    Type(a, 1280, "5");
    auto& plan = Make<CBlk022Plan>(kBlk022PlanType);
    Type(plan, 1150, "3000");
    // A block without any entries is written along with the others, so empty cells are part of the
    // comparison.
    Make<CBlk022DPlan>(kBlk022DPlanType);
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk022*>(copy.GetBlockData(kBlk022Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetGroupCode(), "022.F");
    EXPECT_EQ(T(read->PageAt(0).At(1450, 0)), "20000");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // The sizes are compared first, as the loop indexes both buffers by the length of the first.
    ASSERT_EQ(out.Size(), again.Size());
    // Compared one byte at a time so that a failure tells the position in the record.
    for (size_t i = 0; i < out.Size(); ++i)
        ASSERT_EQ(out.Data()[i], again.Data()[i]) << "byte " << i;
}

TEST_F(ScheduleTest, ExtraDataWithABadGroupFailsTheOpen)
{
    // Two blocks that differ only in their group show where it is stored.
    auto& a = Make<CBlk022>(kBlk022Type, "022.A");
    auto& b = Make<CBlk022>(kBlk022Type, "022.B");
    CBlkWriter wa, wb;
    ASSERT_TRUE(a.WriteExtraData(wa));
    ASSERT_TRUE(b.WriteExtraData(wb));
    ASSERT_EQ(wa.Size(), wb.Size());
    size_t at = 0;
    // The first byte that differs is where the group begins: it is stored in four bytes with the
    // lowest first, and the two groups differ in that lowest byte. Finding it this way keeps the
    // test independent of the length of the fields before it.
    while (at < wa.Size() && wa.Data()[at] == wb.Data()[at])
        ++at;
    ASSERT_LT(at, wa.Size());
    // 0 and 7 lie just outside the valid groups, and -1 fills all four bytes and covers the
    // negative side.
    for (int group : {0, 7, -1})
    {
        std::vector<std::uint8_t> bytes = wa.Data();
        // Overwrites the four bytes with the lowest first. The conversion to an unsigned type
        // gives -1 a defined pattern, FF in every byte.
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(group) >> (8 * i)) & 0xFF);
        CBlkReader in(bytes.data(), bytes.size());
        auto& fresh = Make<CBlk022>(kBlk022Type, "022.C");
        EXPECT_FALSE(fresh.ReadExtraData(in, 280)) << group;
    }
    // A record cut short fails as well.
    std::vector<std::uint8_t> cut(wa.Data().begin(), wa.Data().begin() + static_cast<long>(at) + 2);
    // The record now ends after two of the group's four bytes, so the reader runs out of data in
    // the middle of a field.
    CBlkReader in(cut.data(), cut.size());
    EXPECT_FALSE(Make<CBlk022>(kBlk022Type, "022.C").ReadExtraData(in, 280));
}

namespace
{
// The common extra data of an appendix as a file of the version holds it:
// a two-byte account before 101, no proposal flag before 63.
void WriteCommonExtraData(CBlkWriter& out, int version)
{
    // The fields have no tags, so their order and width are the format itself: a field too many or
    // too narrow here would shift all that follows when it is read back.
    out.CountedText("");
    out.I16(0);
    out.I16(1);
    out.I16(1);
    if (version >= 101)
        out.I32(0);
    else
        out.I16(0);
    out.CountedText("");
    out.CountedText("");
    out.I16(0);
    out.I16(0);
    out.I16(0);
    out.Zeros(12);
    out.CountedText("");
    out.I32(-1);
    out.CountedText("");
    if (version >= 63)
        out.I16(0);
    // An empty row info closes the common part; the block's own fields come directly after it.
    CBlkRowInfo().Write(out);
}

// A 022's extra data of a version: before 128 one more number follows the
// group.
std::vector<std::uint8_t> ExtraDataOfVersion(int version)
{
    CBlkWriter out;
    WriteCommonExtraData(out, version);
    out.I32(2);
    // The value is arbitrary. What matters is that a reader of an older version consumes this
    // number, since otherwise the day count and the dates after it would be read from the wrong
    // place.
    if (version < 128)
        WriteLongField(out, CLong(7));
    // Day count and dates agree: 2025-01-01 to 2025-12-31 is 365 days.
    WriteLongField(out, CLong(365));
    WriteDateField(out, CPDate(2025, 1, 1));
    WriteDateField(out, CPDate(2025, 12, 31));
    return out.Data();
}
} // namespace

TEST_F(ScheduleTest, OldFilesGetTheirPeriodsAndHeaders)
{
    struct Case
    {
        int version;
        const char* period; // of row 0 after reading
        const char* header; // line 1 of the period header
        bool years;         // else the unit of the oldest files, percent
        // The old period of 5 means 5 % in the oldest file, 5 000 of 100 000, but five years in
        // version 127, which gives 20 000. From 128 the page's old period is no longer taken over,
        // so the row has no period and no depreciation.
        const char* year;   // the year's depreciation then
    } cases[] = {{40, "5.00", "Avskr.", false, "5000"}, {127, "5.00", "Nyttj.", true, "20000"},
                 {128, "", "Nyttj.", true, ""}};
    for (const Case& c : cases)
    {
        const std::vector<std::uint8_t> bytes = ExtraDataOfVersion(c.version);
        auto& read = Make<CBlk022>(kBlk022Type, "022.C");
        // The cells as the record gave them: one asset, the page's old period.
        if (c.years)
            Tick(read, kSchedUnitYears);
        // Put straight into the cells without any recalculation, as a read does. Typing them would
        // have run the row rules before the upgrade.
        read.PageAt(0).Num(kSchedOldPeriod) = CNum2(5);
        read.PageAt(0).Num(1150) = CNum0(100000);
        read.PageAt(0).Num(1250) = CNum0(100000);
        CBlkReader in(bytes.data(), bytes.size());
        // The extra data goes first because it tells the block which version it came from; the
        // upgrade after it decides by that version what to fill in.
        ASSERT_TRUE(read.ReadExtraData(in, c.version)) << c.version;
        read.UpgradeAfterRead(1);
        EXPECT_EQ(T(read.PageAt(0).At(1280, 0)), c.period) << c.version;
        EXPECT_EQ(read.PageAt(0).Text(2000).GetText(), c.header) << c.version;
        EXPECT_TRUE(read.PageAt(0).At(1281, 0).IsEmpty()) << "an empty row gets no period";
        EXPECT_EQ(T(read.PageAt(0).At(1450, 0)), c.year) << c.version;
    }
}

TEST_F(ScheduleTest, OldPlanFilesGetPeriodsAndDepreciableAmounts)
{
    // The two upgrades end at different versions: 36 gets both the period and the depreciable
    // amount, 48 just the depreciable amount, and 49 is taken as it stands.
    struct Case
    {
        int version;
        const char* period;
        const char* basis;
    } cases[] = {{36, "5.00", "100000"}, {48, "", "100000"}, {49, "", ""}};
    for (const Case& c : cases)
    {
        auto& plan = Make<CBlk022Plan>(kBlk022PlanType);
        CBlkWriter out;
        WriteCommonExtraData(out, c.version);
        Tick(plan, kSchedUnitYears);
        plan.PageAt(0).Num(kSchedOldPeriod) = CNum2(5);
        plan.PageAt(0).Num(1150) = CNum0(100000);
        // Emptied explicitly so that a value found here afterwards must come from the upgrade,
        // which takes it from the acquisition value.
        plan.PageAt(0).Num(2050).SetEmpty();
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(plan.ReadExtraData(in, c.version));
        plan.UpgradeAfterRead(1);
        EXPECT_EQ(T(plan.PageAt(0).At(1950, 0)), c.period) << c.version;
        EXPECT_EQ(T(plan.PageAt(0).At(2050, 0)), c.basis) << c.version;
    }
}

TEST_F(ScheduleTest, TaxFormValuesByGroupCompanyFormAndBuildingAccount)
{
    // Bought 2020 for 100 000 (before the year), 2025-03-01 for 40 000 (in
    // it) and 2026-02-01 for 9 999 (after the closing date: in neither).
    const char* const dates[] = {"2020-05-01", "2025-03-01", "2026-02-01"};
    const char* const costs[] = {"100000", "40000", "9999"};
    // Enters the first rows of the table above with the unit in years. The period is left to the
    // caller, as the sums by acquisition date do not need one.
    auto fill = [&](CScheduleBlock& block, int rows) {
        Tick(block, kSchedUnitYears);
        for (int r = 0; r < rows; ++r)
        {
            Type(block, 1050 + r, dates[r]);
            Type(block, 1150 + r, costs[r]);
        }
    };
    const struct
    {
        const char* code;
        int companyForm;
        std::vector<std::string> codes;
    } groups[] = {
        {"022", 1, {"720", "721"}}, {"022.E", 2, {"740", "741"}}, {"022.F", 1, {"740", "741"}},
        {"022.A", 1, {}},           {"022.B", 1, {}},             {"022.D", 3, {}},
    };
    for (const auto& g : groups)
    {
        SCOPED_TRACE(g.code);
        auto& block = Make<CBlk022>(kBlk022Type, g.code);
        fill(block, 3);
        // Starts with a foreign entry, so the comparison below also shows that the list is emptied
        // when a group has no codes to report.
        std::vector<std::string> codes{"x"};
        CNum0 values[2];
        EXPECT_EQ(block.GetSruValues(codes, values, g.companyForm), static_cast<int>(g.codes.size()));
        EXPECT_EQ(codes, g.codes);
        // Sums and codes are decided separately. The code 022.D with company form 3 falls in group
        // 1, so its amounts are summed although no codes are given and the count is 0.
        const bool summed = block.GetGroup() == 1 || block.GetGroup() >= 5;
        EXPECT_EQ(T(values[0]), summed ? "100000" : "0");
        EXPECT_EQ(T(values[1]), summed ? "40000" : "0");
    }
    // The tree hands the group over as the bare letter after the full stop.
    EXPECT_EQ(CBlk022::GroupOfCode("C"), 4);
    EXPECT_EQ(CBlk022::GroupOfCode("022.c"), 4);
    EXPECT_EQ(CBlk022::GroupOfCode("X"), 1);

    ledger.balances = {{1112, Kr("0")}, {1220, Kr("0")}};
    ledger.bases = {{1112, 1112}, {1220, 1220}};
    // Both conditions must hold for the five values: a buildings account and a company form that
    // reports them. An account that is not a building's, and none at all, give 0.
    const struct
    {
        const char* account;
        int companyForm;
        int count;
    } buildings[] = {{"1112", 1, 5}, {"1112", 3, 0}, {"1220", 1, 0}, {"", 1, 0}};
    for (const auto& b : buildings)
    {
        SCOPED_TRACE(b.account);
        auto& block = Make<CBlk022DPlan>(kBlk022DPlanType);
        fill(block, 2);
        Type(block, 1950, "5");
        Type(block, 1951, "5");
        if (*b.account)
            Type(block, 1025, b.account);
        std::vector<std::string> codes;
        CNum0 values[5];
        EXPECT_EQ(block.GetSruValues(codes, values, b.companyForm), b.count);
        // The two acquisition sums are filled in even when the count returned is 0, so a caller
        // has to go by the count and not by the amounts.
        EXPECT_EQ(T(values[0]), "100000");
        EXPECT_EQ(T(values[1]), "40000");
        if (b.count == 5)
        {
            // The order is not by number: 724 comes after 725. Amounts and codes are paired by
            // position, so values[3] belongs to 724 and values[4] to 726.
            EXPECT_EQ(codes, (std::vector<std::string>{"720", "721", "725", "724", "726"}));
            // 100 000 / 5 a whole year, 40 000 / 5 for 306 of 365 days
            // (6 706.85, cut to whole kronor).
            EXPECT_EQ(T(values[3]), "26706");
            // The acquisitions of both years less the year's depreciation: 140 000 - 26 706 = 113
            // 294.
            EXPECT_EQ(T(values[4]), "113294");
        }
        else
            EXPECT_TRUE(codes.empty());
    }
}

// The tax transfer of the audit export takes a depreciation plan of
// buildings with its tax-form values, and leaves out a plan of another
// kind of asset.
TEST_F(ScheduleTest, TheTaxTransferCarriesTheTaxFormValuesOfABuildingsPlan)
{
    ledger.balances = {{1112, Kr("0")}, {1220, Kr("0")}};
    ledger.bases = {{1112, 1112}, {1220, 1220}};
    // The process id keeps runs at the same time apart, and a directory left by an earlier run
    // with the same id is removed first.
    const fs::path root = fs::temp_directory_path() / ("dplan_transfer_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* account : {"1112", "1220"})
    {
        SCOPED_TRACE(account);
        // Each account gets its own collection, so the plan of the first round cannot supply lines
        // to the second.
        CBlkCollection plans;
        const int index = plans.CreateBlock(kBlk022DPlanType, false, true);
        auto& plan = *dynamic_cast<CBlk022DPlan*>(plans.GetBlockData(kBlk022DPlanType, index));
        plan.RefreshPeriod();
        Tick(plan, kSchedUnitYears);
        Type(plan, 1025, account);
        Type(plan, 1050, "2020-05-01");
        Type(plan, 1150, "100000");
        Type(plan, 1950, "5");
        CBokfData closing;
        CKontoHanterare accounts;
        closing.Hooks().blockCollection = &plans;
        closing.Hooks().accounts = &accounts;
        // The exported closing has its own year, set to the same 2025 as the fixture's closing,
        // from which the plan took its period.
        closing.m_yearStart[0].SetDate(2025, 1, 1);
        closing.m_yearEnd[0].SetDate(2025, 12, 31);
        CExportRunFacts run;
        run.baseFolder = root.string();
        const CTaxTransferResult result = WriteClosingTaxTransferFile(closing, run, false, 0);
        ASSERT_TRUE(result.ok) << result.error;
        std::ifstream in(result.path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (std::string(account) == "1112")
        {
            EXPECT_NE(text.find("#SRUSALDO 0 720 100000"), std::string::npos) << text;
            // 100 000 over five years for a whole year held is 20 000.
            EXPECT_NE(text.find("#SRUSALDO 0 724 20000"), std::string::npos) << text;
            // Here the presence of the line is enough; its amount is left open.
            EXPECT_NE(text.find("#SRUSALDO 0 726 "), std::string::npos) << text;
        }
        else
            EXPECT_EQ(text.find("#SRUSALDO 0 72"), std::string::npos) << text;
        // The hooks are plain pointers to locals of this round. The account handler is declared
        // after the closing and so destroyed before it, and without the reset the closing would
        // still point to it.
        closing.Hooks().blockCollection = nullptr;
        closing.Hooks().accounts = nullptr;
    }
    fs::remove_all(root);
}
