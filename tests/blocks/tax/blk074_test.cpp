// The tax calculation "074": the taxable result cut to tens, the tax from
// 200 kr at the rate of the fiscal year (against bolagsskatt of the rates
// table), the payment split and dates, the amounts of the other tax
// appendices (stand-ins by type and cell id) and what a deleted one leaves,
// the shared deficit, the proposal, the refresh of one account, the check
// item, clearing and the stored record.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk074.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_ledger.h"
#include "tests/blocks/document/fake_doc_view.h"
#include "check/check.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Closing dates that a test may move before it makes a block. The defaults describe the calendar
// year 2025: the year starts the day after previousDate, so 31 December 2024 gives 1 January 2025,
// and the rate offered is then 20.6.
class CCalcClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2025, 12, 31};
    CPDate previousDate{2024, 12, 31};
};

// A tax appendix that hands 074 an amount, as far as 074 reads it: the
// cells by id (073's total also on a second page).
class CFakeSource : public CBlkData2
{
public:
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        for (int id : {1300, 101300, 10193, 1320, 22000, 1510, 2295})
        {
            // Each cell is allocated on its own so that its address holds when the vector grows;
            // the block finds the cell again through the binding made on the next line.
            cells.emplace_back(std::make_unique<CBlkNum2E>());
            cells.back()->Bind(*this, id, 0, 0);
        }
    }
    int GetPageCount() const override { return pages; }
    // Works only for the ids bound in Attach, and only once the block is attached: neither the
    // lookup nor the cast is checked.
    CNum& Cell(int id) { return *dynamic_cast<CNum*>(Cells().Lookup(id)->value); }
    std::vector<std::unique_ptr<CBlkNum2E>> cells;
    int pages = 1;
};

std::unique_ptr<CBlkData> MakeSource(int) { return std::make_unique<CFakeSource>(); }

// Keeps apart three states that a plain number would blur: "#" for unknown, "" for an empty cell
// and "0" for a real zero. Invalid is asked first, so an unknown amount is never reported as
// empty.
std::string V(const CNum& n) { return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone); }

class Blk074Test : public ::testing::Test
{
protected:
    Blk074Test()
    {
        RegisterTaxBlockClasses();
        for (const char* code : {"072", "073", "064", "064HB", "064Stift", "110", "126", "139", "121"})
            fakes.push_back(std::make_unique<CScopedBlockFactory>(FindBlockTypeByCode(code), &MakeSource));
        SetBlkClosingInfo(&closing);
        CTaxLedger facts;
        // Hands out a copy of the map as it is at the time of the call, so a later booking does
        // not reach a block until it fetches again.
        facts.baseBalances = [this] { return ledger; };
        // The base account is the account number without its last digit: 88110 / 10 = 8811.
        facts.basesOfAccount = [](int account) { return std::make_pair(account / 10, 0); };
        facts.listen = [this](std::function<void(int)> changed) {
            listeners.push_back(std::move(changed));
            // The token is the listener's place counted from 1: the first one registered gets 1
            // and sits at index 0.
            return static_cast<int>(listeners.size());
        };
        // The slot is emptied, not erased, so the tokens of later listeners still point at their
        // own slots and a test can see that a listener has gone.
        facts.stopListening = [this](int token) { listeners[token - 1] = nullptr; };
        SetTaxLedger(std::move(facts));
        // Only the form is supplied, read from the field at each call; the tests use 1 and, for a
        // partnership, 3.
        SetLedgerFacts({nullptr, nullptr, [this] { return form; }, nullptr, nullptr});
    }
    ~Blk074Test() override
    {
        // The blocks go first: a deleted 074 calls stopListening, so the ledger functions have to
        // be in place until the collection is gone.
        blocks.reset();
        SetTaxLedger({});
        SetLedgerFacts({});
        SetBlkClosingInfo(nullptr);
        RegisterTaxBlockClasses();
    }
    // Creates a new block at each call. The collection owns it, so the reference dies with
    // RemoveBlock or a reset; tests that loop remove the block at index 0 before the next round.
    CBlk074& Make()
    {
        return *dynamic_cast<CBlk074*>(blocks->GetBlockData(kBlk074Type, blocks->CreateBlock(kBlk074Type, false, true)));
    }
    // Adds an appendix with empty cells and returns it. Amounts written to it afterwards reach 074
    // when the test calls OnChildChanged, not at the moment of writing.
    CFakeSource& Source(const char* code)
    {
        const int type = FindBlockTypeByCode(code);
        return *dynamic_cast<CFakeSource*>(blocks->GetBlockData(type, blocks->CreateBlock(type, false, true)));
    }
    // The source is taken out before 074 is told, so a fetch made in OnBlockDeleted no longer
    // finds it. Index 0 is enough as long as a test has one block of each type.
    void Remove(CBlk074& calc, const char* code)
    {
        const int type = FindBlockTypeByCode(code);
        blocks->RemoveBlock(type, 0);
        calc.OnBlockDeleted(type, 0);
    }
    // Stands for an edit by the user: the cell must accept the text (a return of 1), and the
    // recalculation that follows carries it into the sums that depend on it.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    // A profit before tax and appropriations booked on base account 3000.
    void Profit(long long kronor) { ledger[3000] = CNum2(static_cast<double>(-kronor)); }

    CCalcClosing closing;
    std::vector<std::unique_ptr<CScopedBlockFactory>> fakes;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // Balances by base account with the ledger's signs: credits negative, debits positive. Income
    // of 100 000 is therefore -100 000 on 3000.
    std::map<int, CNum2> ledger;
    std::vector<std::function<void(int)>> listeners;
    int form = 1;
    std::unique_ptr<CBlkCollection> blocks = std::make_unique<CBlkCollection>();
};
} // namespace

// The cut goes towards zero, so -12 345 becomes -12 340 and not -12 350. At 200 the tax is 200 *
// 20.6 % = 41.2, shown as 41; at 199 the base is 190 and no tax is taken.
TEST_F(Blk074Test, TaxableResultIsCutToTensAndTaxedFrom200Kronor)
{
    // The tax row carries the tax as a negative amount and is empty when there is none, while the
    // summary row 5012 shows it as positive, or as 0.
    const struct
    {
        long long profit;
        const char* rate;
        const char *taxable, *tax, *incomeTax;
    } cases[] = {
        {200, "20.6", "200", "-41", "41"},      {199, "20.6", "190", "", "0"},
        {12345, "20.6", "12340", "-2542", "2542"}, {-12345, "20.6", "-12340", "", "0"},
        {10000, "22", "10000", "-2200", "2200"}, {10000, "26,30", "10000", "-2630", "2630"},
        {10000, "", "10000", "", "0"},          {10000, "0", "10000", "", "0"},
    };
    for (const auto& c : cases)
    {
        Profit(c.profit);
        CBlk074& calc = Make();
        // 20.6 is what the block offers for 2025, so those cases test the default and the rest a
        // typed rate. An emptied rate and a rate of 0 both end in no tax.
        if (std::string(c.rate) != "20.6")
            Type(calc, CBlk074::kRate, c.rate);
        calc.RefreshFromAccount(-1);
        EXPECT_EQ(V(calc.Amount(CBlk074::kResult)), std::to_string(c.profit));
        EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), c.taxable) << c.profit;
        EXPECT_EQ(V(calc.Amount(CBlk074::kTax)), c.tax) << c.profit << " " << c.rate;
        EXPECT_EQ(V(calc.Amount(5012)), c.incomeTax) << c.profit;
        blocks->RemoveBlock(kBlk074Type, 0);
    }

    // A ledger that cannot be read gives no tax of nothing: it is unknown.
    ledger[3010] = CNum2(0);
    // One unreadable balance is enough: 3000 still holds the profit of the last case, yet the
    // amounts that build on the ledger must turn unknown instead of showing a part of the sum.
    ledger[3010].SetInvalidWithoutHook();
    CBlk074& calc = Make();
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "#");
    EXPECT_EQ(V(calc.Amount(CBlk074::kTax)), "#");
    EXPECT_EQ(V(calc.Amount(5112)), "#");
    EXPECT_EQ(V(calc.Amount(5122)), "#") << "no payment of 0 for an unknown tax";
}

// The expected rates come from the resource table itself, so a rate changed there needs no change
// here, but an added or removed year does.
TEST_F(Blk074Test, TheRateIsTheCorporateTaxOfTheYearTheFiscalYearStarts)
{
    std::ifstream table(TAMRELL_TEST_DATA_DIR "/../../resources/tables/rates.tsv");
    ASSERT_TRUE(table.good());
    std::map<int, std::string> rates;
    for (std::string line; std::getline(table, line);)
    {
        std::istringstream fields(line);
        std::string key, year, value;
        if (std::getline(fields, key, '\t') && key == "bolagsskatt" && std::getline(fields, year, '\t')
            && std::getline(fields, value, '\t'))
            rates[std::stoi(year)] = value;
    }
    // One row for each of the years 2000 to 2027; without this check a missing year would surface
    // as an exception from rates.at in the loop.
    ASSERT_EQ(rates.size(), 28u);
    for (int year = 2000; year <= 2027; ++year)
    {
        // A broken fiscal year from 1 July takes the rate of its first day.
        closing.previousDate = CPDate(year, 6, 30);
        // The year ends in the calendar year after its start, so a block that went by the closing
        // date would pick the next year's rate. For 2000 the fiscal year is 1 July 2000 to 30 June
        // 2001 and the rate that of 2000.
        closing.closingDate = CPDate(year + 1, 6, 30);
        CBlk074& calc = Make();
        CNum2 expected;
        // The table's text is parsed and formatted as the block's own rate is, so a different
        // number of decimals in the file does not matter.
        expected.Parse(rates.at(year), '.', kNumSepNone);
        EXPECT_EQ(V(calc.Amount(CBlk074::kRate)), V(expected)) << year;
        blocks->RemoveBlock(kBlk074Type, 0);
    }
}

// What lies above the limit goes into the first payment and the rest into the second: 45 000 with
// the limit 30 000 gives 15 000 and 30 000, with the limit 20 000 it gives 25 000 and 20 000.
// Nothing to pay, or a refund, gives 0 in each part.
TEST_F(Blk074Test, TheTaxToPayIsSplitIntoPaymentsWithTheirDates)
{
    const struct
    {
        CPDate yearEnd;
        const char* toPay;
        const char *first, *second, *due;
        const char *date1, *date2, *date3;
    } cases[] = {
        {CPDate(2024, 12, 31), "45000", "15000", "30000", "0", "12 febr", "3 maj", "12 mars"},
        {CPDate(2011, 12, 31), "45000", "25000", "20000", "0", "12 febr", "3 maj", "12 mars"},
        {CPDate(2024, 12, 31), "30000", "0", "30000", "0", "12 febr", "3 maj", "12 mars"},
        {CPDate(2024, 4, 30), "0", "0", "0", "0", "12 juni", "3 sept", "14 juli"},
        {CPDate(2024, 6, 30), "-500", "0", "0", "0", "12 aug", "4 nov", "12 sept"},
        {CPDate(2024, 8, 31), "100", "0", "100", "0", "14 okt", "3 jan", "12 nov"},
        {CPDate(2012, 8, 31), "100", "0", "100", "0", "12 febr", "3 maj", "12 mars"},
        // More than 20 000 to pay: the higher limit from years ending 2012,
        // the lower one before.
        {CPDate(2012, 1, 31), "25000", "0", "25000", "0", "12 febr", "3 maj", "12 mars"},
        {CPDate(2012, 12, 31), "45000", "15000", "30000", "0", "12 febr", "3 maj", "12 mars"},
        {CPDate(2011, 12, 31), "25000", "5000", "20000", "0", "12 febr", "3 maj", "12 mars"},
    };
    for (const auto& c : cases)
    {
        CNum0 toPay, first, second, due;
        toPay.Parse(c.toPay, '.', kNumSepNone);
        CBlk074::SplitPayment(toPay, c.yearEnd, first, second, due);
        EXPECT_EQ(V(first), c.first) << c.toPay;
        EXPECT_EQ(V(second), c.second) << c.toPay;
        EXPECT_EQ(V(due), c.due) << c.toPay;
        std::string d1, d2, d3;
        // The dates depend on the year as well as the month: a closing on 31 August gives 14 okt
        // in 2024 but 12 febr in 2012.
        CBlk074::PaymentDates(c.yearEnd, d1, d2, d3);
        EXPECT_EQ(d1 + "/" + d2 + "/" + d3, std::string(c.date1) + "/" + c.date2 + "/" + c.date3);
    }

    // Through the summary: 100 000 taxed at 20.6 %, 5 000 more on a free
    // row, 10 000 paid in advance: 15 600 to pay.
    Profit(100000);
    CBlk074& calc = Make();
    calc.ClosingDate() = CPDate(2025, 12, 31);
    Type(calc, 5062, "5000");
    Type(calc, 5092, "10000");
    EXPECT_EQ(V(calc.Amount(5082)), "25600");
    EXPECT_EQ(V(calc.Amount(5112)), "15600");
    // 15 600 is below the limit of 30 000, so the first payment is 0 and the whole amount falls in
    // the second.
    EXPECT_EQ(V(calc.Amount(5122)), "0");
    EXPECT_EQ(V(calc.Amount(5132)), "15600");
    EXPECT_EQ(calc.Text(5560).GetText(), "12 febr");
}

TEST_F(Blk074Test, TheBookedColumnGathersTheOtherTaxAppendices)
{
    Profit(100000);
    CBlk074& calc = Make();
    CFakeSource& income = Source("072");
    income.Cell(1300) = Kr("1000.50");
    CFakeSource& costs = Source("073");
    costs.pages = 2;
    // A first-page amount that must not be used: with two pages, 074 has to read 101300 and ignore
    // these 99.
    costs.Cell(1300) = Kr("99");
    costs.Cell(101300) = Kr("2000");
    CFakeSource& general = Source("064");
    general.Cell(10193) = Kr("3000");
    CFakeSource& partnership = Source("064HB");
    // Present together with 064, so the form alone decides which of the two fills the row: 3000
    // for form 1, 7000 for form 3.
    partnership.Cell(10193) = Kr("7000");
    Source("110").Cell(1320) = Kr("400");
    Source("126").Cell(22000) = Kr("9000");
    Source("139").Cell(1510) = Kr("8193");
    Source("121").Cell(2295) = Kr("150");
    // The sources were filled after 074 was made, so this one call with -1 throughout has to fetch
    // them all.
    calc.OnChildChanged(-1, -1, -1);

    // Filed on their own, not under another appendix: they count.
    EXPECT_EQ(V(calc.Amount(CBlk074::kNonTaxable)), "-1001") << "negated, half away from zero";
    EXPECT_EQ(V(calc.Amount(CBlk074::kNonDeductible)), "2000") << "the last page's total";
    EXPECT_EQ(V(calc.Amount(CBlk074::kOtherAdjustments)), "3000");
    EXPECT_EQ(V(calc.Amount(CBlk074::kStandardIncome)), "400");
    // 100 000 - 1 001 + 2 000 + 3 000 + 400 = 104 399, cut to 104 390.
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "104390");
    // 104 390 * 20.6 % = 21 504.34, shown as -21 504. The summary below adds the same tax as
    // positive: 21 504 + 9 000 + 8 193 + 150 = 38 847.
    EXPECT_EQ(V(calc.Amount(CBlk074::kTax)), "-21504");
    EXPECT_EQ(V(calc.Amount(5022)), "9000");
    EXPECT_EQ(V(calc.Amount(5032)), "8193");
    EXPECT_EQ(V(calc.Amount(5042)), "150");
    EXPECT_EQ(V(calc.Amount(5082)), "38847");

    // A changed form sends no notice of its own here; the row follows at the next refetch.
    form = 3;
    calc.OnChildChanged(-1, -1, -1);
    EXPECT_EQ(V(calc.Amount(CBlk074::kOtherAdjustments)), "7000") << "a partnership's 064HB";

    // A source pushing its amount in makes the block refetch.
    dynamic_cast<CFakeSource*>(blocks->GetBlockData(FindBlockTypeByCode("126"), 0))->Cell(22000) = Kr("9500");
    calc.OnCellChanged(5022, "9500", true);
    calc.Recalculate(0, 5022);
    EXPECT_EQ(V(calc.Amount(5022)), "9500");

    // A deleted source leaves nothing behind.
    for (const auto& [code, cell] : std::initializer_list<std::pair<const char*, int>>{
             {"072", 12000}, {"073", 12001}, {"064HB", 12002}, {"110", 3503}, {"126", 5022}, {"139", 5032},
             {"121", 5042}})
    {
        // The form is still 3 here, so taking away 064HB must empty the row even though 064
        // remains in the collection with its 3000.
        Remove(calc, code);
        EXPECT_EQ(V(calc.Amount(cell)), "") << code;
    }
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "100000");
}

// 5032 takes its amount from 139 and 5042 from 121. A push from a sender of another type must
// leave the row as it was.
TEST_F(Blk074Test, PensionTaxesComeOnlyFromTheirOwnBlocks)
{
    CBlk074& calc = Make();
    CFakeSource& payroll = Source("139");
    // Filled after 074 was made and without a refetch, so 5032 stays empty until an accepted push
    // arrives.
    payroll.Cell(1510) = Kr("8193");
    IPensionTaxReceiver& receiver = calc;
    receiver.TakePensionTaxAmount(64, Kr("5"), true);
    EXPECT_EQ(V(calc.Amount(5032)), "") << "another sender is not heard";
    receiver.TakePensionTaxAmount(FindBlockTypeByCode("139"), Kr("8193"), true);
    EXPECT_EQ(V(calc.Amount(5032)), "8193");
    EXPECT_EQ(V(calc.Amount(5082)), "8193");
    // 139 is the right sender for 5032 but not for this row, so the 7 is dropped.
    calc.SetPensionYieldTax(FindBlockTypeByCode("139"), Kr("7"));
    EXPECT_EQ(V(calc.Amount(5042)), "");
}

// Both appendices show one deficit with opposite signs: 30 000 in 060 is -30 000 in 074, and -50
// 000 typed in 074 becomes 50 000 in 060.
TEST_F(Blk074Test, TheDeficitIsSharedWithTheReserveAppendix)
{
    const int t060 = FindBlockTypeByCode("060");
    auto& reserves = *dynamic_cast<CBlk060*>(blocks->GetBlockData(t060, blocks->CreateBlock(t060, false, true)));
    // Set before 074 is made, since the new block picks up the value while it is being created.
    reserves.Amount(CBlk060::kDeficit) = CNum0(30000);
    Profit(100000);
    CBlk074& calc = Make();
    EXPECT_EQ(V(calc.Amount(CBlk074::kDeficit)), "-30000") << "a new 074 starts from 060's value";
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "70000");

    Type(calc, CBlk074::kDeficit, "-50000");
    EXPECT_EQ(V(reserves.Amount(CBlk060::kDeficit)), "50000");
    EXPECT_EQ(V(calc.Amount(CBlk074::kTaxable)), "50000");

    // Clearing for a new closing keeps the deficit and takes the ledger.
    Type(calc, 10199, "-100");
    Type(calc, 10256, "2026");
    Profit(20000);
    // Clears the typed amount and the typed text, while the result of 20 000 is fetched without a
    // separate refresh and the rate is again that of the fiscal year.
    calc.Clear();
    EXPECT_EQ(V(calc.Amount(CBlk074::kDeficit)), "-50000");
    EXPECT_EQ(V(calc.Amount(10199)), "");
    EXPECT_EQ(calc.Text(10256).GetText(), "");
    EXPECT_EQ(V(calc.Amount(CBlk074::kResult)), "20000");
    EXPECT_EQ(V(calc.Amount(CBlk074::kRate)), "20.60");
}

TEST_F(Blk074Test, ProposeCopiesTheBookedColumnIntoBothSimulations)
{
    Profit(100000);
    ledger[8811] = CNum2(20000); // the year's allocation, a debit
    ledger[8819] = CNum2(-5000); // a reversal, a credit
    CBlk074& calc = Make();
    Source("110").Cell(1320) = Kr("400");
    calc.OnChildChanged(-1, -1, -1);
    Type(calc, 5092, "1000");
    // Typed only to be overwritten: there is no 060 here and no booked deficit, so the proposal
    // must put 0 in its place.
    Type(calc, 3511, "-700");
    EXPECT_EQ(calc.OnCellCommand(CBlk074::kPropose), 1);
    // Each triple names the booked cell and its cells in the first and second simulation. The
    // copies are compared with the booked cell, not with a fixed amount.
    for (const auto& [booked, first, second] :
         std::initializer_list<std::tuple<int, int, int>>{{3503, 3504, 4030}, {10231, 10232, 4170},
                                                          {10228, 10229, 4160}, {5092, 5090, 5091}})
    {
        EXPECT_EQ(V(calc.Amount(first)), V(calc.Amount(booked))) << booked;
        EXPECT_EQ(V(calc.Amount(second)), V(calc.Amount(booked))) << booked;
    }
    EXPECT_EQ(V(calc.Amount(3511)), "0") << "the booked deficit replaces the typed one";
    // 100 000 + 400 - 20 000 + 5 000 = 85 400 taxable; the year's result
    // leaves the standard income out: 100 000 - 15 000 - 17 592.
    EXPECT_EQ(V(calc.Amount(10235)), "85400");
    EXPECT_EQ(V(calc.Amount(10238)), "-17592");
    EXPECT_EQ(V(calc.Amount(10244)), "67408");
    EXPECT_EQ(V(calc.Amount(4300)), "67408");
    EXPECT_EQ(V(calc.Amount(10241)), "");
}

// Accounts are booked first and announced one by one, which shows which rows a single notice
// reaches.
TEST_F(Blk074Test, AChangedAccountRefetchesOnlyTheRowsItBelongsTo)
{
    Profit(100000);
    CBlk074& calc = Make();
    ASSERT_FALSE(listeners.empty());
    ledger[8811] = CNum2(20000);
    ledger[4010] = CNum2(1000);
    listeners.back()(88110); // an account of base account 8811
    EXPECT_EQ(V(calc.Amount(10231)), "-20000");
    EXPECT_EQ(V(calc.Amount(10195)), "100000") << "not refetched";
    // The total is taken from the whole ledger, so it already holds the 1 000 on 4010 that row
    // 10195 does not show yet: 100 000 - 20 000 - 1 000 = 79 000.
    EXPECT_EQ(V(calc.Amount(10234)), "79000");
    EXPECT_EQ(V(calc.Amount(10243)), "79000");
    listeners.back()(40100);
    EXPECT_EQ(V(calc.Amount(10195)), "99000");
    blocks.reset();
    // The fixture keeps the listener list after the collection has gone, so the emptied slot can
    // still be inspected.
    EXPECT_FALSE(listeners.back()) << "a deleted block stops listening";
}

// The check compares 060's supplement with the row that 064 feeds: 600 in 060 and nothing in the
// row gives one item. Each round uses a new list, so the counts do not add up.
TEST_F(Blk074Test, AMissingSurchargeRowIsChecked)
{
    const int t060 = FindBlockTypeByCode("060");
    auto& reserves = *dynamic_cast<CBlk060*>(blocks->GetBlockData(t060, blocks->CreateBlock(t060, false, true)));
    CBlk074& calc = Make();
    CLedgerFake accounts;
    CCheckContextFake context(*blocks, accounts);
    {
        CCheckList list;
        calc.AddClosingChecks(list, context);
        EXPECT_EQ(list.GetSize(), 0) << "no surcharge";
    }
    reserves.Amount(CBlk060::kSupplement) = CNum0(600);
    {
        CCheckList list;
        calc.AddClosingChecks(list, context);
        ASSERT_EQ(list.GetSize(), 1);
        EXPECT_NE(list.GetAt(0)->GetText().find("Uppgift om skattemässigt tillägg vid återföring"), std::string::npos)
            << list.GetAt(0)->GetText();
    }
    Source("064").Cell(10193) = Kr("600");
    calc.OnChildChanged(-1, -1, -1);
    {
        CCheckList list;
        calc.AddClosingChecks(list, context);
        EXPECT_EQ(list.GetSize(), 0) << "the row is there";
    }
}

TEST_F(Blk074Test, StoredRecordsReadBackExactlyWithTheBookedColumnOfNow)
{
    Profit(100000);
    CBlk074& calc = Make();
    Type(calc, 10199, "-2500");
    Type(calc, 4170, "-10000");
    Type(calc, 5540, "Kupongskatt");
    Type(calc, 5060, "300");
    Type(calc, 10256, "2026");
    // Differs from the 20.6 of the year on purpose; otherwise a rate reset on reading would look
    // the same as one that was kept.
    Type(calc, CBlk074::kRate, "21,40");
    CBlkWriter out;
    ASSERT_TRUE(blocks->WriteBlocks(out));
    // Changed between writing and reading, so a result of 50 000 can only come from a new fetch
    // and not from the record.
    Profit(50000);
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk074*>(read.GetBlockData(kBlk074Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(again->Amount(10199)), "-2500");
    EXPECT_EQ(again->Text(5540).GetText(), "Kupongskatt");
    EXPECT_EQ(V(again->Amount(CBlk074::kRate)), "21.40") << "a typed rate stays";
    EXPECT_EQ(V(again->Amount(CBlk074::kResult)), "50000") << "the ledger of now";
    // The ledger goes back to what it was at the first write; with the booked column equal again,
    // the second record can be compared byte for byte.
    Profit(100000);
    again->RefreshFromAccount(-1);
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());
}

// A tax rate typed outside 0-100 % is refused with the range and the rate
// before it stays; one within it is taken.
TEST_F(Blk074Test, ATypedRateOutsideItsRangeIsRefused)
{
    CBlk074& calc = Make();
    CBlkDocument document;
    document.SetBlock(&calc);
    CFakeView view;
    document.AddView(&view);
    const std::string before = V(calc.Amount(CBlk074::kRate));
    // One value on either side of the range, each refused with the same message.
    for (const char* text : {"200", "-20"})
    {
        SCOPED_TRACE(text);
        presenter.boxes.clear();
        view.editor.cell = CBlk074::kRate;
        view.editor.Type(text);
        EXPECT_FALSE(document.CommitEdit(view, false)) << "back to the cell";
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Ange en procentsats mellan 0 och 100.");
        EXPECT_EQ(V(calc.Amount(CBlk074::kRate)), before);
    }
    presenter.boxes.clear();
    view.editor.cell = CBlk074::kRate;
    view.editor.Type("20");
    EXPECT_TRUE(document.CommitEdit(view, false));
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(V(calc.Amount(CBlk074::kRate)), "20.00");
    // The view was declared after the document and is destroyed before it, so it is detached while
    // both still exist.
    document.RemoveView(&view);
}

// The shipped layouts of the tax calculation name the appropriations by
// their statutory term, as the income statements do.
TEST(Blk074Layouts, TheAppropriationsAreCalledBokslutsdispositioner)
{
    for (const char* page : {"177", "195"})
    {
        SCOPED_TRACE(page);
        std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR "/../../resources/layouts/") + page + ".txt",
                         std::ios::binary);
        ASSERT_TRUE(in.good());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"Bokslutsdispositioner:\""), std::string::npos);
        EXPECT_NE(text.find("Resultat före boksluts-"), std::string::npos);
        // The leading letter is left out so that the search finds the word with a capital as well
        // as without.
        EXPECT_EQ(text.find("amrellsdisp"), std::string::npos);
        EXPECT_EQ(text.find("tamrells-"), std::string::npos);
    }
}
