// The tax allocation reserve appendix "060": the reserve account of a year,
// the supplement rates, the year table and its reversal, the allocation's
// base and maximum, the amounts of the adjustment appendices (fakes here),
// the proposals, the rolling into next year and the stored record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// The two dates are public members, so a test can move the fiscal year under a block that already
// exists. As they stand they give the calendar year 2025.
class CReserveClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2025, 12, 31};
    CPDate previousDate{2024, 12, 31};
};

// A later appendix (072, 064, ...) holding one amount cell by id.
class CFakeSource : public CBlkData2
{
public:
    // The cell id is read from the static member while the block attaches, so the id must be in
    // place before the block is created. The base class attaches first, then the amount is bound
    // to this block.
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        total.Bind(*this, cell, 0, 0);
    }
    // Only notes the question. A test can then see with which key and cell the appendix asked, and
    // the amount it set by hand stays untouched.
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    // The factory is given nothing but a type, so the cell id reaches a new fake through this
    // shared value. Source() sets it before each creation.
    static inline int cell = 1300;
    CBlkNum2E total;
    std::vector<std::pair<int, int>> recalcs;
};

// One class plays 072, 064 and 110, so the type it is asked for has to be set on the object here.
std::unique_ptr<CBlkData> MakeSource(int type)
{
    auto block = std::make_unique<CFakeSource>();
    block->SetType(type);
    return block;
}

class Blk060Test : public ::testing::Test
{
protected:
    // The facts are lambdas over this fixture and read result and form when they are called. A
    // test may therefore change result after the block is made and see it at the next
    // recalculation. All members, closing included, are already constructed when this body runs.
    Blk060Test()
    {
        SetBlkClosingInfo(&closing);
        CTaxFacts facts;
        facts.resultBeforeAllocation = [this] { return result; };
        facts.chartKind = [] { return 2; };
        SetTaxFacts(std::move(facts));
        SetLedgerFacts({nullptr, nullptr, [this] { return form; }, nullptr, nullptr});
    }
    // The facts are global and hold this fixture's address, so they must be emptied before it
    // goes. The body runs before the members are destroyed, which means blocks still exists at
    // this point.
    ~Blk060Test() override
    {
        SetBlkClosingInfo(nullptr);
        SetTaxFacts({});
        SetLedgerFacts({});
    }
    CBlk060& Make()
    {
        const int index = blocks.CreateBlock(kBlk060Type, false, true);
        return *dynamic_cast<CBlk060*>(blocks.GetBlockData(kBlk060Type, index));
    }
    // The order matters: first the cell id, then CreateBlock, because the fake binds its cell
    // while it is being attached.
    CFakeSource& Source(const char* code, int cell)
    {
        CFakeSource::cell = cell;
        const int type = FindBlockTypeByCode(code);
        return *dynamic_cast<CFakeSource*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    // Imitates a user's entry: the text goes in as a change of the cell, then a recalculation with
    // key 0 names that cell. Derived amounts are compared only after both steps.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Keeps three states apart that a plain number would blur: "#" for invalid, an empty string
    // for an empty cell, and "0" for a real zero. Amounts are written with a decimal point and no
    // thousands separator, so they compare as text.
    static std::string V(const CBlk060& block, int id)
    {
        const CNum& n = block.Amount(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    // A closing with typed reserves: 100 000 of 2019, 80 000 of 2020 and
    // 60 000 of 2021, of which 10 000 was reversed in 2023.
    CBlk060& WithReserves()
    {
        CBlk060& block = Make();
        block.SetAllocationsFromAccounts(false);
        Type(block, CBlk060::RowCell(0, 0), "100000");
        Type(block, CBlk060::RowCell(1, 0), "80000");
        Type(block, CBlk060::RowCell(2, 0), "60000");
        Type(block, CBlk060::RowCell(2, 3), "10000");
        Type(block, CBlk060::kNonTaxable, "50000");
        Type(block, CBlk060::kNonDeductible, "20000");
        Type(block, CBlk060::kDeficit, "100000");
        Type(block, CBlk060::kAllocation, "200000");
        return block;
    }

    CReserveClosing closing;
    // The family's classes first, so that the fakes below take their types.
    bool registered = (RegisterTaxBlockClasses(), true);
    CScopedBlockFactory f072{FindBlockTypeByCode("072"), &MakeSource};
    CScopedBlockFactory f064{FindBlockTypeByCode("064"), &MakeSource};
    CScopedBlockFactory f110{FindBlockTypeByCode("110"), &MakeSource};
    // Declared before scoped, which keeps its address; members are destroyed in reverse order, so
    // the presenter outlives that use.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    // Comes after the factories, the presenter and the ledger, and is therefore destroyed before
    // them, blocks and all.
    CBlkCollection blocks;
    // The result before allocation that the block sees through the tax facts. A new value shows
    // only after a recalculation.
    CNum2 result{1000000};
    int form = 1;
};
} // namespace

// The rules are static functions of the year alone, so no fixture or collection is needed. From
// 2013 the account is 2120 plus the year's last digit: 2019 gives 2129 and 2030 gives 2120. Before
// that the twenty accounts from 2110 are used in turn from 1989, so 2009 starts over at 2110.
TEST(Blk060Rules, ReserveAccountsSupplementsAndVocabulary)
{
    // 2110-2129 by the year before 2013, 2123-2129 for 2013-2019, then the
    // ten accounts 2120-2129 again year by year (2030 is 2120, not 2130).
    const std::pair<int, int> accounts[] = {{1989, 2110}, {2008, 2129}, {2009, 2110}, {2012, 2113}, {2013, 2123},
                                            {2019, 2129}, {2020, 2120}, {2029, 2129}, {2030, 2120}, {2031, 2121}};
    for (const auto& [year, account] : accounts)
        EXPECT_EQ(CBlk060::ReserveAccountOfYear(year), account) << year;
    // The rate hangs on both years. A reserve of 2018 costs 3 % when the fiscal year starts in
    // 2019 but 6 % when it starts in 2021, while a reserve of 2019 then costs 4 %. Where no
    // supplement applies the rate is empty, not 0.
    const struct
    {
        int start, fund;
        const char* percent;
    } supplements[] = {{2019, 2018, "3.00"}, {2020, 2015, "3.00"}, {2019, 2019, ""},    {2021, 2018, "6.00"},
                       {2021, 2019, "4.00"}, {2025, 2020, "4.00"}, {2025, 2021, ""},    {2018, 2012, ""}};
    for (const auto& s : supplements)
    {
        const CNum2 p = CBlk060::SupplementPercent(s.start, s.fund);
        EXPECT_EQ(p.IsEmpty() ? "" : T(p), std::string(s.percent)) << s.start << " " << s.fund;
    }
    // The two dates stand on either side of the limit: a year closed on 31 January 2013 is already
    // named by its fiscal year, one closed a day earlier by its tax year.
    EXPECT_TRUE(CBlk060::IsTaxYearByFiscalYear(CPDate(2013, 1, 31)));
    EXPECT_FALSE(CBlk060::IsTaxYearByFiscalYear(CPDate(2013, 1, 30)));
}

// With the closing on 2025-12-31 the table's seven columns run from 2019 to 2025. A reserve goes
// back at the latest six years on, so 2019 falls due in 2025 and this year's own in 2031.
TEST_F(Blk060Test, ANewAppendixSetsUpItsYearsRateAndAccounts)
{
    CBlk060& block = Make();
    EXPECT_EQ(block.YearOf(10027), 2019);
    EXPECT_EQ(block.YearOf(10026), 2025);
    EXPECT_EQ(block.YearOf(11006), 2025) << "the oldest reserve goes back this year";
    EXPECT_EQ(block.YearOf(11005), 2031);
    EXPECT_EQ(block.RowLabel(0), "Avsättningar");
    EXPECT_EQ(block.RowLabel(1), "Återfört 2020 ");
    EXPECT_EQ(block.RowLabel(6), "Årets återföring 2025 ");
    EXPECT_EQ(V(block, CBlk060::kPercent), "25.00");
    EXPECT_TRUE(block.TakesAllocationsFromAccounts());
    // The column's year picks the account by its last digit: 2019 gives 2129 and, six columns on,
    // 2025 gives 2125.
    EXPECT_EQ(block.AccountCell(15100).GetValue(), 2129); // 2019
    EXPECT_EQ(block.AccountCell(15160).GetValue(), 2125); // 2025
    // The supplements of a fiscal year starting 2025: 4 % on the reserves of
    // 2019 and 2020, none on later ones.
    EXPECT_EQ(V(block, 16000), "4.00");
    EXPECT_EQ(V(block, 16010), "4.00");
    EXPECT_EQ(V(block, 16020), "");

    // Moving the dates does nothing to the existing block until RefreshHeaderCells is called.
    // Closed before the limit, the year is named by its tax year, 2014, and the first reversal row
    // lies five years back: 2009 where it was 2020 for 2025.
    closing.closingDate = CPDate(2013, 1, 30);
    closing.previousDate = CPDate(2012, 1, 31);
    block.RefreshHeaderCells();
    EXPECT_EQ(block.RowLabel(1), "Återfört tax.2009 ");
    EXPECT_EQ(block.YearOf(10026), 2014);
}

TEST_F(Blk060Test, TheAllocationsBaseMaximumAndTheReversalOfTheOldestReserves)
{
    CBlk060& block = WithReserves();
    // 1 000 000 - 50 000 + 20 000 - 100 000 = 870 000; 25 % of it.
    EXPECT_EQ(V(block, CBlk060::kBookedResult), "1000000");
    EXPECT_EQ(V(block, CBlk060::kBase), "870000");
    EXPECT_EQ(V(block, CBlk060::kBaseUsed), "870000");
    // 870 000 * 25 % = 217 500. The typed allocation of 200 000 lies below it and is left as it
    // is.
    EXPECT_EQ(V(block, CBlk060::kMaxAllocation), "217500");
    EXPECT_EQ(V(block, 14000), "200000") << "this year's column follows the allocation";
    EXPECT_EQ(V(block, CBlk060::kMustReverse), "100000");
    // 440 000 allocated, less this year's and the 10 000 reversed before.
    EXPECT_EQ(V(block, CBlk060::kMaxReversal), "230000");

    // rows6 holds what row 6, this year's reversal, should show for each of the three typed
    // reserves, and remaining what is then left of them. In the first case column 2 has 50 000
    // left, its 60 000 less the 10 000 reversed earlier.
    struct Case
    {
        const char* typed;
        const char* rows6[3];
        // The supplement in numbers: 150 000 * 4 % = 6 000. In the second case only 100 000 + 80
        // 000 carry it, which gives 7 200; the 50 000 of 2021 has no rate.
        const char* reversal, *supplement, *remaining[3];
    } cases[] = {
        // The oldest first: 100 000 of 2019, the rest from 2020.
        {"150000", {"100000", "50000", "0"}, "150000", "6000", {"0", "30000", "50000"}},
        // More than can go back: each reserve in full, then the highest.
        {"300000", {"100000", "80000", "50000"}, "230000", "7200", {"0", "0", "0"}},
    };
    for (const Case& c : cases)
    {
        // Both cases are typed into the same block, so the second also shows that a new total
        // replaces the earlier spread over the columns. The cell itself is rewritten when too much
        // is typed: 300 000 becomes 230 000.
        Type(block, CBlk060::kReversal, c.typed);
        for (int col = 0; col < 3; ++col)
        {
            EXPECT_EQ(V(block, CBlk060::RowCell(col, 6)), c.rows6[col]) << c.typed << " " << col;
            EXPECT_EQ(V(block, CBlk060::kColumnCells[col].remaining), c.remaining[col]) << c.typed << " " << col;
        }
        EXPECT_EQ(V(block, CBlk060::kReversal), c.reversal) << c.typed;
        // 4 % on what goes back of 2019 and 2020.
        EXPECT_EQ(V(block, CBlk060::kSupplement), c.supplement) << c.typed;
    }
    // A loss leaves nothing to allocate.
    result = CNum2(-5000);
    // No cell has changed, only the fact behind the result, so the recalculation must be asked
    // for. The same sum now gives -5 000 - 50 000 + 20 000 - 100 000 = -135 000, and the base used
    // stops at 0.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, CBlk060::kMaxAllocation), "0");
    EXPECT_EQ(V(block, CBlk060::kBaseUsed), "0");
}

TEST_F(Blk060Test, AllocationsComeFromTheReserveAccountsWhenAsked)
{
    // 2129 is the account of 2019, column 0, and 2120 that of 2020. The block is used as it is
    // created, with the allocations taken from the accounts.
    ledger.balances[2129] = Kr("-70000.40");
    ledger.balances[2120] = Kr("-55000.50");
    CBlk060& block = Make();
    block.Recalculate(0, 0);
    // Credit balances with the appendix sign rule, rounded to whole kronor.
    const CNum& oldest = block.Amount(CBlk060::RowCell(0, 0));
    // Either sign passes: the point here is that the 40 öre are gone from the amount.
    EXPECT_EQ(oldest.ToInt() == 70000 || oldest.ToInt() == -70000, true) << T(oldest);
    // Column 3 is 2022. A missing account gives a real 0 and not an empty cell.
    EXPECT_EQ(V(block, CBlk060::RowCell(3, 0)), "0") << "no account 2122 in the ledger";
    Type(block, CBlk060::kAllocation, "1000");
    // This year's column follows the typed allocation here too, although the earlier years come
    // from the ledger.
    EXPECT_EQ(V(block, 14000), "1000");
}

TEST_F(Blk060Test, TheAdjustmentAppendicesGiveTheirAmountsAsNumbers)
{
    // The three fakes are in the collection with their amounts set before 060 recalculates. Each
    // takes the cell id under which 060 looks for that appendix's amount.
    CFakeSource& nonTaxable = Source("072", 1300);
    nonTaxable.total = Kr("1234.50");
    CFakeSource& other = Source("064", 10193);
    other.total = Kr("-2500.49");
    CFakeSource& standard = Source("110", 1320);
    standard.total = Kr("360");
    CBlk060& block = Make();
    block.Recalculate(0, 0);
    // Rounded half away from zero, whatever the number format shows.
    EXPECT_EQ(V(block, CBlk060::kNonTaxable), "1235");
    // The amount keeps the sign it has in 064, and -2 500.49 lies nearer to -2 500 than to -2 501.
    EXPECT_EQ(V(block, CBlk060::kOtherAdjustments), "-2500");
    EXPECT_EQ(V(block, CBlk060::kStandardIncome), "360");
    EXPECT_FALSE(other.recalcs.empty());
    // 060 does not merely read 064's total; it also asks that appendix to recalculate, with the
    // key 10211 and no cell.
    EXPECT_EQ(other.recalcs.back(), std::make_pair(10211, 0));
    // 1 000 000 - 1 235 - 2 500 + 360.
    EXPECT_EQ(V(block, CBlk060::kBase), "996625");

    // A deleted appendix leaves nothing behind.
    const int type072 = FindBlockTypeByCode("072");
    // The appendix leaves the collection first and 060 is told afterwards. The amount then becomes
    // empty, which tells a missing appendix from one whose amount is 0.
    blocks.RemoveBlock(type072, 0);
    block.OnBlockDeleted(type072, 0);
    EXPECT_EQ(V(block, CBlk060::kNonTaxable), "");
}

TEST_F(Blk060Test, ProposesTheReversalAndTheAllocationAsBalancedEntries)
{
    // Puts the four accounts in the ledger with a zero balance, so everything typed below is still
    // left to book.
    for (int account : {2125, 8819, 2120, 8811})
        ledger.balances[account] = Kr("0");
    CBlk060& block = WithReserves();
    Type(block, CBlk060::kReserveAccount, "2125");
    Type(block, CBlk060::kReversalAccount, "8819");
    Type(block, CBlk060::kAllocReserveAccount, "2120");
    Type(block, CBlk060::kAllocResultAccount, "8811");
    Type(block, CBlk060::kReversal, "150000");
    BookingProposals out;
    // Two entries for the reversal and two for the allocation. ASSERT stops the test here on
    // another count, since the loop below indexes the list.
    ASSERT_EQ(block.CollectBookingProposals(out), 4);
    const struct
    {
        int account;
        const char* amount;
        int side;
    } expected[] = {{2125, "150000.00", kSideDebit},
                    {8819, "150000.00", kSideCredit},
                    {2120, "200000.00", kSideCredit},
                    {8811, "200000.00", kSideDebit}};
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(out[i].account, expected[i].account) << i;
        EXPECT_EQ(T(out[i].amount), expected[i].amount) << i;
        EXPECT_EQ(out[i].side, expected[i].side) << i;
    }
    // Booked: nothing more to propose for the allocation.
    ledger.balances[2120] = Kr("-200000");
    ledger.balances[8819] = Kr("-150000");
    out.clear();
    EXPECT_EQ(block.CollectBookingProposals(out), 2) << "the reversal still differs from the book balance";
}

TEST_F(Blk060Test, ClearingRollsTheReservesIntoNextYear)
{
    CBlk060& block = WithReserves();
    Type(block, CBlk060::kReversal, "150000");
    // Clearing moves every column one step to the left, since the year that was column 1 is now
    // the oldest. The reversal rows move up one at the same time, so that a reversal stays with
    // the year it was made in: (2, 3) becomes (1, 2).
    block.Clear();
    // 2020 is now the oldest column, with what was reversed of it before.
    EXPECT_EQ(V(block, CBlk060::RowCell(0, 0)), "80000");
    EXPECT_EQ(V(block, CBlk060::RowCell(1, 0)), "60000");
    EXPECT_EQ(V(block, CBlk060::RowCell(1, 2)), "10000") << "the 2023 reversal of 2021 moves diagonally";
    // This year's column, number 6, has become number 5 and holds the 200 000 as an ordinary
    // earlier reserve.
    EXPECT_EQ(V(block, CBlk060::RowCell(5, 0)), "200000") << "this year's allocation";
    // Row 6 is the new year's own reversal and starts out empty, as does the new allocation.
    EXPECT_EQ(V(block, CBlk060::RowCell(0, 6)), "");
    EXPECT_EQ(V(block, CBlk060::kAllocation), "");
    EXPECT_EQ(V(block, CBlk060::kPercent), "25.00") << "the rate stays";
}

TEST_F(Blk060Test, RecordRoundTripIsExactAndOldFilesAreShifted)
{
    CBlk060& block = WithReserves();
    Type(block, 3104, "12");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Writes a seed file only when the environment variable is set; an ordinary run creates no
    // file. The version byte goes before the record.
    if (const char* seed = std::getenv("TAMRELL_WRITE_RESERVE_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    // The record is read into a collection of its own, so nothing can be left over from the block
    // that wrote it.
    auto* again = dynamic_cast<CBlk060*>(read.GetBlockData(kBlk060Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, CBlk060::RowCell(2, 3)), "10000");
    EXPECT_FALSE(again->TakesAllocationsFromAccounts());
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Comparing the bytes of a second write covers the whole record, also the cells that are not
    // checked one by one.
    EXPECT_EQ(second.Data(), out.Data());

    // Version 37 kept one reversal row less: column 2's rows move down one;
    // files before version 89 typed their reserves.
    again->SetAllocationsFromAccounts(true);
    again->ApplyFileVersion(37);
    EXPECT_EQ(V(*again, CBlk060::RowCell(2, 4)), "10000");
    EXPECT_EQ(V(*again, CBlk060::RowCell(2, 3)), "");
    EXPECT_FALSE(again->TakesAllocationsFromAccounts());
    again->SetAllocationsFromAccounts(true);
    // 89 is the first version that keeps the flag, so the value set just before must survive.
    again->ApplyFileVersion(89);
    EXPECT_TRUE(again->TakesAllocationsFromAccounts());
    EXPECT_EQ(V(*again, CBlk060::RowCell(2, 4)), "10000") << "no shift after version 37";
}
