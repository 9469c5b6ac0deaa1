// The broken-year forms of 2007 to 2009 with the yield taxes ("021NB",
// "021NB_2008", "021NB_2009", "021NB_2009_2"): periods and rates of both
// calendar-year parts, the payroll tax, the yield taxes, proposals, fields
// of the tax return, the closing check, the locked closing, the new year
// and the fix-ups of older files.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/payroll_tax/blk_021nb_2008.h"
#include "blocks/payroll_tax/blk_021nb_2009.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// Lets a test lock the closing after a block has been created. It starts unlocked, so tests that
// leave the flag alone work with an open closing.
class CLockableClosing : public CPayrollClosing
{
public:
    using CPayrollClosing::CPayrollClosing;
    bool IsClosingLocked() const override { return locked; }
    bool locked = false;
};

// The check's view of a broken or a calendar fiscal year.
class CYearContext : public CCheckContextFake
{
public:
    // The kind of year is passed in separately from the dates of the closing, so one block can be
    // checked as either.
    CYearContext(CBlkCollection& blocks, const CLedgerFake& ledger, bool brokenYear)
        : CCheckContextFake(blocks, ledger), broken(brokenYear)
    {
    }
    bool IsBrokenFiscalYear() const override { return broken; }
    bool broken;
};

// The tests that loop over this list run their checks for the four forms in turn. A further form
// of this family is covered by them once it is added here.
constexpr int kAllTypes[] = {kBlk021NBType, kBlk021NB2008Type, kBlk021NB2009Type, kBlk021NB2009_2Type};

// A closing file of one block as a program before version 101 wrote it: the
// common part keeps the header account in 16 bits. The block's appendix
// number `mark` shows where the common part starts.
std::vector<std::uint8_t> WithShortHeaderAccount(std::vector<std::uint8_t> file, const std::string& mark)
{
    // Searched as text from the end, so the last occurrence counts. The mark must therefore be a
    // string that does not turn up later in the data. An empty result tells the caller that it was
    // not found.
    const std::string bytes(file.begin(), file.end());
    const std::size_t at = bytes.rfind(mark);
    if (at == std::string::npos)
        return {};
    // The text's zero byte, the page's two words and the account's empty flag.
    const std::size_t account = at + mark.size() + 1 + 6;
    // Numbers are stored low byte first, so removing bytes 2 and 3 leaves the lower half of the
    // account. An account number below 65 536 keeps its value.
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(account + 2),
               file.begin() + static_cast<std::ptrdiff_t>(account + 4));
    // The record length after the marker, the version word, the type and a word.
    std::uint32_t length = 0;
    // The record is now two bytes shorter and its stored length must agree. The length lies ahead
    // of the removed bytes, so its position is unchanged. It is put together from the highest byte
    // down and written back from the lowest up: 300 is stored as 2C 01 00 00 and becomes 298, or
    // 2A 01 00 00.
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | file[10 + i];
    length -= 2;
    for (int i = 0; i < 4; ++i)
        file[10 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    return file;
}

// Shared by the tests of the four forms, which are handled through their common base class. Unless
// a test changes the dates, part 1 has eight months and part 2 has four.
class BrokenYearYieldForms : public ::testing::Test
{
protected:
    BrokenYearYieldForms()
    {
        RegisterPayrollTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // Gives both pairs of debt and cost accounts a zero balance, so that a proposal amounts to
        // the whole debt until a test sets something else.
        for (int account : {2514, 7533, 2515, 7534})
            ledger.balances[account] = CNum2(0);
    }
    // Clears the global references to this fixture's closing and path function before its members
    // are destroyed.
    ~BrokenYearYieldForms() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Periods and rates are fetched during creation, so a test that needs other dates changes the
    // closing first.
    CBrokenYearYieldForm& Make(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CBrokenYearYieldForm*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr) << type;
        return *block;
    }
    // Goes through the same path as a user's entry, followed by the recalculation that starts from
    // the cell. If the entry is refused the failure is recorded and the recalculation skipped.
    static void Type(CPayrollTaxBlock& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    // Keeps the three states apart: "#" is invalid, an empty string is empty, and a calculated
    // zero is "0".
    static std::string V(const CPayrollTaxBlock& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // The counterpart of V for whole numbers such as month counts and age limits. A cell without a
    // value gives an empty string instead of 0.
    static std::string Count(CPayrollTaxBlock& block, int id)
    {
        const CBlkIntE& n = block.Int(id);
        return n.GetState() == VALUESTATE_VALUE ? std::to_string(n.GetValue()) : "";
    }
    // Runs the closing check and joins the reference and text of its remarks, including those
    // linked behind another, into one string to search in.
    std::string CheckTexts(CBrokenYearYieldForm& block, bool brokenYear)
    {
        CYearContext context(blocks, ledger, brokenYear);
        CCheckList list;
        block.AddClosingChecks(list, context);
        std::string texts;
        for (int i = 0; i < list.GetSize(); ++i)
            for (const CCheck* c = list.GetAt(i); c; c = c->GetNext())
                texts += c->GetReferens() + "|" + c->GetText() + "\n";
        return texts;
    }

    // 2009-05-01 to 2010-04-30: part 1 at the rates of 2009, part 2 of 2010.
    CLockableClosing closing{CPDate(2009, 4, 30), CPDate(2010, 4, 30)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

// The forms differ in their second page and share the other layouts, so the table needs one page
// number per form.
TEST_F(BrokenYearYieldForms, RegistryCodesAndLayouts)
{
    const std::tuple<const char*, int, int> forms[] = {
        {"021NB", kBlk021NBType, 197}, {"021NB_2008", kBlk021NB2008Type, 212},
        {"021NB_2009", kBlk021NB2009Type, 217}, {"021NB_2009_2", kBlk021NB2009_2Type, 218}};
    for (const auto& [code, type, page2] : forms)
    {
        EXPECT_EQ(FindBlockTypeByCode(code), type);
        EXPECT_EQ(Make(type).GetLayoutList(), (std::vector<int>{158, 196, page2, 156, -1})) << code;
    }
}

// Checks how the dates of the closing are split at New Year, and the share of the year used by the
// yield tax. The share in the form is 85 % times the fraction and is cut to two decimals: 85 x 275
// / 366 = 63.866 shows as 63.86.
TEST_F(BrokenYearYieldForms, PeriodsMonthsAndSharesOfTheYear)
{
    struct SCase
    {
        // The dissolution date shortens the fraction but not the periods or month counts, which is
        // why the second case still has 6 and 6. An empty string means that no date is typed.
        CPDate previous, closingDate;
        const char *dissolution, *part1, *part2, *months1, *months2, *share;
        // Days over days in the year. From March to December 2008 there are 306 days, and the long
        // year from September 2007 has 122 + 366 + 59 = 547. A long year gives a fraction above 1.
        double fraction;
    };
    const SCase cases[] = {
        // B after 29 February 2008: the year has 366 days.
        {CPDate(2007, 6, 30), CPDate(2008, 6, 30), "", "2007-07-01 - 2007-12-31", "2008-01-01 - 2008-06-30", "6",
         "6", "85", 1.0},
        // Dissolved on 31 March: 275 of 366 days.
        {CPDate(2007, 6, 30), CPDate(2008, 6, 30), "2008-03-31", "2007-07-01 - 2007-12-31",
         "2008-01-01 - 2008-06-30", "6", "6", "63.86", 275.0 / 366},
        // A dissolution date outside the year counts the whole year.
        {CPDate(2007, 6, 30), CPDate(2008, 6, 30), "2009-01-31", "2007-07-01 - 2007-12-31",
         "2008-01-01 - 2008-06-30", "6", "6", "85", 1.0},
        // Within one calendar year: no part 2.
        {CPDate(2008, 2, 29), CPDate(2008, 12, 31), "", "2008-03-01 - 2008-12-31", "", "10", "", "71.26",
         306.0 / 365},
        // A long first year: part 2 counts the months of both its years.
        {CPDate(2007, 8, 31), CPDate(2009, 2, 28), "", "2007-09-01 - 2007-12-31", "2008-01-01 - 2009-02-28", "4",
         "14", "127.38", 547.0 / 365},
        // 1 March 2008 to 28 February 2009 has no 29 February.
        {CPDate(2008, 2, 29), CPDate(2009, 2, 28), "", "2008-03-01 - 2008-12-31", "2009-01-01 - 2009-02-28", "10",
         "2", "85", 1.0},
        // The closing date before the start: nothing to split.
        {CPDate(2009, 6, 30), CPDate(2009, 3, 31), "", "", "", "", "", "", 0.0},
    };
    for (const SCase& c : cases)
    {
        // Set before the block is made, since the form reads the dates on creation. The blocks of
        // earlier cases remain in the collection.
        closing.previous = c.previous;
        closing.closing = c.closingDate;
        CBrokenYearYieldForm& block = Make(kBlk021NB2008Type);
        if (*c.dissolution)
            Type(block, 1013, c.dissolution);
        const std::string name = block.Text(2006).GetText() + " " + c.dissolution;
        EXPECT_EQ(block.Text(2007).GetText(), c.part1) << name;
        EXPECT_EQ(block.Text(2025).GetText(), c.part1) << name;
        EXPECT_EQ(block.Text(2015).GetText(), c.part2) << name;
        EXPECT_EQ(block.Text(2037).GetText(), c.part2) << name;
        EXPECT_EQ(Count(block, 2060), c.months1) << name;
        EXPECT_EQ(Count(block, 2040), c.months2) << name;
        EXPECT_EQ(V(block, 1016), c.share) << name;
        // The fraction is a quotient of floating-point numbers, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(block.YieldTaxYearFraction(), c.fraction, 1e-9) << name;
        if (*c.dissolution)
        {
            EXPECT_EQ(DateText(block.Date(1029)), c.dissolution) << "the second row follows";
        }
    }
}

// The upper limits are 2007 - 1932 = 75 and 2008 - 1932 = 76 for the two parts. For the year 2000
// the sum would give 68, which is below the lowest limit of 69.
TEST_F(BrokenYearYieldForms, AgeLimitsFollowTheYearsOfBothParts)
{
    closing.previous = CPDate(2007, 6, 30);
    closing.closing = CPDate(2008, 6, 30);
    CBrokenYearYieldForm& y2008 = Make(kBlk021NB2008Type);
    for (const auto& [cell, age] :
         {std::pair{2065, "21"}, {2066, "21"}, {2067, "21"}, {2068, "21"}, {24001, "75"}, {24002, "76"}})
        EXPECT_EQ(Count(y2008, cell), age) << cell;
    closing.previous = CPDate(1999, 12, 31);
    closing.closing = CPDate(2000, 12, 31);
    CBrokenYearYieldForm& y2000 = Make(kBlk021NB2009Type);
    EXPECT_EQ(Count(y2000, 24001), "69") << "2000 - 1932 is raised to 69";
    EXPECT_EQ(Count(y2000, 2065), "22");
    EXPECT_EQ(Count(y2000, 2067), "22");
}

// 2002 is the first year of the lower age limit 21: a fiscal year starting
// in it has 21 throughout, one running from 2001 into 2002 has 22 for its
// first part and 21 for its second; the upper limit is the year less 1932.
TEST_F(BrokenYearYieldForms, TheAgeLimitsChangeWithTheYear2002)
{
    const struct
    {
        CPDate previous, closing;
        // Part 1 has its lower limit in cells 2065 and 2067, part 2 in 2066 and 2068. A fiscal
        // year that equals the calendar year has no second part, yet its cells are filled with the
        // limits of the same year, as in the first case.
        const char *part1Lower, *part2Lower, *part1Upper, *part2Upper;
    } cases[] = {
        {{2001, 12, 31}, {2002, 12, 31}, "21", "21", "70", "70"},
        {{2002, 4, 30}, {2003, 4, 30}, "21", "21", "70", "71"},
        {{2001, 6, 30}, {2002, 6, 30}, "22", "21", "69", "70"},
    };
    for (const auto& c : cases)
    {
        closing.previous = c.previous;
        closing.closing = c.closing;
        CBrokenYearYieldForm& block = Make(kBlk021NB2008Type);
        // Adds the closing date to a failure message, since the expectations below do not say
        // which case they belong to.
        SCOPED_TRACE(c.closing.ToText(2, '-'));
        EXPECT_EQ(Count(block, 2065), c.part1Lower);
        EXPECT_EQ(Count(block, 2067), c.part1Lower);
        EXPECT_EQ(Count(block, 2066), c.part2Lower);
        EXPECT_EQ(Count(block, 2068), c.part2Lower);
        EXPECT_EQ(Count(block, 24001), c.part1Upper);
        EXPECT_EQ(Count(block, 24002), c.part2Upper);
    }
}

// Takes one set of typed amounts through the whole form, from premiums to both debts. The typed
// figures are chosen so that the premiums, the deductions and the two yield taxes contribute
// different amounts to the totals.
TEST_F(BrokenYearYieldForms, WorkersItpPayrollTaxAndYieldTaxes)
{
    CBrokenYearYieldForm& block = Make(kBlk021NB2009_2Type);
    // Rates: up to / over 7.5 income base amounts 4 % / 12 % (2009) and
    // 4.1 % / 18 % (2010); interest 3.88 %, payroll tax 24.26 %, yield tax 15 %.
    for (const auto& [cell, rate] : {std::pair{2070, "4"}, {2009, "12"}, {2073, "4.1"}, {2017, "18"}, {1015, "3.88"},
                                     {1023, "24.26"}, {1032, "15"}, {12234, "3.88"}, {26050, "27"}})
        EXPECT_EQ(V(block, cell), rate) << cell;
    // The group life premium is not in the rates file: typed here.
    Type(block, 2028, "30");
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {2069, "100000"}, {2008, "10000"}, {2072, "100000"}, {2016, "10000"}, {2014, "100"}, {2026, "50000"},
             {2027, "2"}, {1006, "20000"}, {1014, "100000"}, {1025, "1000"}, {1026, "500"}, {26010, "250000"},
             {1036, "100"}})
        Type(block, cell, text);
    // The premiums 4 000 + 1 200 + 4 100 + 1 800 and the typed 100 make 11 200. The base is 11 200
    // + 49 520 + 20 000 - 3 298 = 77 422. Its tax at 24.26 % is 18 782.58, cut to 18 782, and with
    // 1 000 added and 500 taken off the debt is 19 282. The yield-tax debt is 570 + 2 619 - 100 =
    // 3 089.
    const std::pair<int, const char*> expected[] = {
        {2071, "4000"}, {2010, "1200"}, {2074, "4100"}, {2018, "1800"}, {2023, "11200"}, {1004, "11200"},
        // 2 employees x 8 months x 30 kronor.
        {2029, "480"}, {2051, "49520"}, {1005, "49520"},
        {1030, "100000"}, // the opening balance stands in both rows
        // 100 000 x 3.88 % x 85 %.
        {1017, "3298"}, {1019, "77422"}, {1021, "77422"}, {1022, "77422"}, {1024, "18782"}, {1027, "19282"},
        // 100 000 x 3.88 % x 365 / 365 = 3 880, in hundreds; 15 % of it.
        {1034, "3800"}, {26000, "3800"}, {1033, "570"},
        // 250 000 x 3.88 % = 9 700; 27 % of it = 2 619.
        {26030, "9700"}, {26040, "9700"}, {26060, "2619"}, {1037, "3089"}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;
    // A typed capital-insurance base stays until the value changes again.
    Type(block, 26040, "9000");
    // 27 % of the typed 9 000. The calculation has used the typed base and not put 9 700 back.
    EXPECT_EQ(V(block, 26060), "2430");
    // Typing the same figure again counts as a change, so the typed base gives way to the
    // calculated one.
    Type(block, 26010, "250000");
    EXPECT_EQ(V(block, 26040), "9700");
}

// One missing rate makes the payroll tax invalid step by step, from premium to base, tax and debt.
// The test then types the rate and expects the amounts to return.
TEST_F(BrokenYearYieldForms, AgeBandRatesMissingFromTheFileAreInvalidListedAndTypable)
{
    CBrokenYearYieldForm& block = Make(kBlk021NB2009Type);
    // The second part of the first 2009 form reads the rates split at 7.5
    // income base amounts, the first part those of the age bands (21-65 at
    // the SAF-LO premium).
    EXPECT_EQ(V(block, 2073), "4.1");
    EXPECT_EQ(V(block, 2017), "18");
    EXPECT_EQ(V(block, 2009), "4");
    EXPECT_EQ(V(block, 2070), "#") << "the band from 66 years of 2009 is not in the rates file";
    Type(block, 2069, "100000");
    EXPECT_EQ(V(block, 2071), "#");
    EXPECT_EQ(V(block, 1021), "#");
    EXPECT_EQ(V(block, 1024), "#") << "no tax of 0 from an invalid base";
    EXPECT_EQ(V(block, 1027), "#");
    // The account is filled in so that a missing account cannot be the reason why nothing is
    // proposed.
    Type(block, 1002, "2514");
    BookingProposals none;
    EXPECT_EQ(block.CollectBookingProposals(none), 0) << "an invalid debt proposes nothing";
    // The field of the payroll tax is dropped because its base is invalid. The two yield-tax
    // fields do not depend on that base and remain.
    EXPECT_EQ(block.GetTaxReturnFields(1).codes, (std::vector<std::string>{"1.6", "1.7"}));
    const std::string texts = CheckTexts(block, true);
    EXPECT_NE(texts.find("Procentsatsen AVTALSPENSIONSAFLO66 saknas för år 2009"), std::string::npos) << texts;
    EXPECT_NE(texts.find("ogiltigt beskattningsunderlag"), std::string::npos) << texts;
    // The user types the rate; it stays through the next fetch.
    Type(block, 2070, "3,5");
    // The fetch finds no rate in the file and must leave the typed one alone. 100 000 x 3.5 %
    // gives 3 500, and the other rates and premiums add nothing.
    block.FetchPeriodsAndRates();
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, 2071), "3500");
    EXPECT_EQ(V(block, 1021), "3500");
}

// The debt is 12 000 and the ledger holds 10 000, so 2 000 is booked to the credit of 2514 and the
// debit of 7533. The yield-tax debt of 500 matches its account and gives no pair.
TEST_F(BrokenYearYieldForms, ProposalsBookTheDifferenceToTheLedger)
{
    CBrokenYearYieldForm& block = Make(kBlk021NB2008Type);
    for (const auto& [cell, account] : {std::pair{1002, 2514}, {1003, 7533}, {1000, 2515}, {1001, 7534}})
        Type(block, cell, std::to_string(account).c_str());
    Type(block, 1025, "12000");
    Type(block, 1035, "500");
    // Set after the last recalculation, so the expected amounts require that the ledger is read
    // when the proposals are collected.
    ledger.balances[2514] = CNum2(-10000);
    ledger.balances[2515] = CNum2(-500);
    BookingProposals out;
    ASSERT_EQ(block.CollectBookingProposals(out), 2) << "the yield-tax debt is booked already";
    EXPECT_EQ(out[0].account, 2514);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[0].amount.FormatText(2, '.', kNumSepNone), "2000");
    EXPECT_EQ(out[1].account, 7533);
    EXPECT_EQ(out[1].side, kSideDebit);
}

// The first code follows the company form and the sign of the base, while the other two belong to
// the yield taxes. Forms 0, 1 and 4 share their codes, and form 3 has a series of its own.
TEST_F(BrokenYearYieldForms, TaxReturnFieldsByCompanyForm)
{
    CBrokenYearYieldForm& block = Make(kBlk021NB2009_2Type);
    Type(block, 1020, "5000"); // a negative base
    // The opening balance is typed in the yield-tax row here, and the deduction in the payroll-tax
    // part uses it as well. The base is thus -5 000 - 4 071 = -9 071.
    Type(block, 1030, "123456");
    // 123 456 x 3.88 % x 85 % = 4 071 comes off too.
    ASSERT_EQ(V(block, 1021), "-9071");
    // This cell stays empty for a negative base, and the tax is a real 0, not an empty value.
    EXPECT_EQ(V(block, 1022), "");
    EXPECT_EQ(V(block, 1024), "0");
    const std::tuple<int, std::vector<std::string>> cases[] = {
        {1, {"1.5", "1.6", "1.7"}}, {4, {"1.5", "1.6", "1.7"}}, {0, {"1.5", "1.6", "1.7"}},
        {2, {"1.4", "1.6", "1.7"}}, {3, {"78", "72", "74"}}};
    for (const auto& [form, codes] : cases)
    {
        const STaxReturnFields f = block.GetTaxReturnFields(form);
        EXPECT_EQ(f.codes, codes) << form;
        ASSERT_EQ(f.amounts.size(), 3u);
        EXPECT_EQ(f.amounts[0].ToInt(), -9071);
        // 123 456 x 3.88 % is 4 790.09, and hundreds are cut, not rounded, so 4 700 remains.
        EXPECT_EQ(f.amounts[1].ToInt(), 4700) << "123 456 x 3.88 %, in hundreds";
    }
    // With the negative item gone and 10 000 typed, the base is 10 000 - 4 071 = 5 929. The sign
    // changes and with it the first code: 78 becomes 71 for form 3, and 1.4 becomes 1.3 for form
    // 2.
    Type(block, 1020, "");
    Type(block, 1006, "10000");
    EXPECT_EQ(block.GetTaxReturnFields(3).codes.at(0), "71");
    EXPECT_EQ(block.GetOwnSruItems(0, 2).at(0).code, "1.3");
}

// These forms are meant for a broken fiscal year. Both directions are checked, so a warning that
// appears regardless of the year would fail too.
TEST_F(BrokenYearYieldForms, ClosingCheckWarnsOfTheFormInACalendarYear)
{
    for (int type : kAllTypes)
    {
        CBrokenYearYieldForm& block = Make(type);
        EXPECT_EQ(CheckTexts(block, true).find("kalenderår"), std::string::npos) << type;
        EXPECT_NE(CheckTexts(block, false).find("kalenderår"), std::string::npos) << type;
    }
}

// A locked closing must not pick up new dates or rates even when asked to. The dates are moved a
// year ahead after locking, so that a fetch which ignored the lock would show another period.
TEST_F(BrokenYearYieldForms, LockedClosingKeepsItsPeriodsAndRates)
{
    for (int type : kAllTypes)
    {
        // Unlocked again for the next form, which would otherwise be created under the lock left
        // by the previous round.
        closing.locked = false;
        closing.previous = CPDate(2009, 4, 30);
        closing.closing = CPDate(2010, 4, 30);
        CBrokenYearYieldForm& block = Make(type);
        Type(block, 1006, "10000");
        closing.locked = true;
        closing.previous = CPDate(2010, 4, 30);
        closing.closing = CPDate(2011, 4, 30);
        block.RefreshHeaderCells();
        block.FetchPeriodsAndRates();
        // The period still belongs to the old dates. The tax is 10 000 x 24.26 % = 2 426.
        EXPECT_EQ(block.Text(2007).GetText(), "2009-05-01 - 2009-12-31") << type;
        EXPECT_EQ(V(block, 1023), "24.26") << type;
        EXPECT_EQ(V(block, 1024), "2426") << type << ": the recalculation still runs";
    }
}

// The second page repeats the appendix number, company name, closing date and status. The balance
// headings take their dates from the closing: 1080 has the closing date and 1079 the previous one.
TEST_F(BrokenYearYieldForms, PageTwoHeaderAndStatusCopy)
{
    CBrokenYearYieldForm& first = Make(kBlk021NBType);
    CBrokenYearYieldForm& later = Make(kBlk021NB2008Type);
    for (CBrokenYearYieldForm* block : {&first, &later})
    {
        block->SetAppendixNumber("7");
        EXPECT_EQ(block->Text(2002).GetText(), "7");
        EXPECT_EQ(block->Text(2000).GetText(), "Testbolaget AB");
        EXPECT_EQ(DateText(block->Date(2001)), "2010-04-30");
        EXPECT_EQ(block->Text(1080).GetText(), "Saldo 2010-04-30");
        EXPECT_EQ(block->Text(1079).GetText(), "Saldo 2009-04-30");
        // Setting the status does not reach the second page by itself. Of the two forms, the later
        // one copies it in ShowStatus and the first one waits for RefreshHeaderCells.
        block->Status().SetReady();
        block->ShowStatus();
    }
    EXPECT_EQ(later.Text(2075).GetText(), "Klar");
    EXPECT_EQ(first.Text(2075).GetText(), "") << "the first form copies the status at the next header refresh";
    first.RefreshHeaderCells();
    EXPECT_EQ(first.Text(2075).GetText(), "Klar");
}

// Clear prepares the form for the next year. A base of -5 000 comes back as a deduction of 5 000,
// the account is kept, and the period and the insurance value are emptied.
TEST_F(BrokenYearYieldForms, NewYearCarriesANegativeBaseAndKeepsTheAccounts)
{
    CBrokenYearYieldForm& block = Make(kBlk021NB2009Type);
    Type(block, 1002, "2514");
    Type(block, 1020, "5000");
    Type(block, 26010, "1000");
    block.Clear();
    EXPECT_EQ(V(block, 1020), "5000") << "last year's negative base";
    EXPECT_EQ(block.Long(1002).GetValue(), 2514);
    EXPECT_EQ(V(block, 26010), "");
    EXPECT_EQ(block.Text(2007).GetText(), "");
    // The limit belongs to 2009, since 2009 - 1932 = 77, and is left standing although the period
    // text is gone.
    EXPECT_EQ(Count(block, 24001), "77") << "the upper age limit stays";
    // The carried deduction has to be removed first. Otherwise the 100 typed next would leave the
    // base negative, and Clear would carry it again.
    Type(block, 1020, "");
    Type(block, 1006, "100");
    block.Clear();
    EXPECT_EQ(V(block, 1020), "") << "a positive base carries nothing";
}

// Writes a block holding an old rate, a typed month count and a tax row that disagrees with its
// base, then reads it as different versions. The versions lie on both sides of the limits: 280 and
// 279 for the rates, 101 and 68 for the header account, 68 and 67 for the tax row.
TEST_F(BrokenYearYieldForms, RoundTripIsExactAndOlderFilesAreMended)
{
    for (int type : kAllTypes)
    {
        // A collection of its own for each form keeps the written data to one block, which the
        // shortening helper expects and which makes index 0 the right one when reading.
        CBlkCollection own;
        const int index = own.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<CBrokenYearYieldForm*>(own.GetBlockData(type, index));
        // An unusual text, so that the helper can find the common part of the record by it.
        block.SetAppendixNumber("Q67Q");
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {1002, "2514"}, {1006, "20000"}, {1030, "123456"}, {1013, "2010-01-31"}, {2060, "7"},
                 {2072, "100000"}, {26010, "250000"}})
            Type(block, cell, text);
        // A rate as an older program stored it; files before 280 take it anew.
        block.Num(1023) = CNum2(1.0);
        // Spreads the old rate of 1 % through the amounts before the tax row is changed. A
        // recalculation after that change would undo it.
        block.Recalculate(0, 0);
        const std::string base = V(block, 1034);
        // From 1 May 2009 to the dissolution on 31 January 2010 there are 276 days. 4 790.09 x 276
        // / 365 = 3 622, cut to hundreds.
        ASSERT_EQ(base, "3600") << "123 456 x 3.88 % x 276 / 365, in hundreds";
        // The tax row of the yield tax as files up to 67 may hold it.
        block.Num(26000) = CNum0(1);
        CBlkWriter file;
        ASSERT_TRUE(own.WriteBlocks(file));
        if (type == kBlk021NB2009_2Type)
            WriteRecordSeed(file.Data(), "payroll_114_v280.bin");
        const std::vector<std::uint8_t> old = WithShortHeaderAccount(file.Data(), "Q67Q");
        ASSERT_FALSE(old.empty());
        for (const auto& [version, rate] : {std::pair{280, "1"}, {279, "24.26"}, {101, "24.26"}, {68, "24.26"},
                                            {67, "24.26"}})
        {
            // Versions before 101 need the bytes with the short header account, as the number of
            // bytes read there depends on the version.
            const std::vector<std::uint8_t>& bytes = version < 101 ? old : file.Data();
            CBlkCollection read;
            CBlkReader in(bytes.data(), bytes.size());
            ASSERT_TRUE(read.ReadBlocks(in, version)) << type << " " << version;
            auto* again = dynamic_cast<CBrokenYearYieldForm*>(read.GetBlockData(type, 0));
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(V(*again, 1023), rate) << type << " " << version;
            EXPECT_EQ(V(*again, 1034), base) << type << " " << version;
            // The file holds 1 in this row. It is expected to be replaced for the current version
            // as well, not just for the old ones.
            EXPECT_EQ(V(*again, 26000), base) << type << " " << version << ": the tax row takes the base";
            // The period from May to December would give 8, so 7 shows that the typed count was
            // kept.
            EXPECT_EQ(Count(*again, 2060), "7") << "a typed month count stays";
            EXPECT_EQ(DateText(again->Date(1029)), "2010-01-31");
            EXPECT_EQ(again->Long(1002).GetValue(), 2514);
            if (version == 280)
            {
                CBlkWriter second;
                ASSERT_TRUE(read.WriteBlocks(second));
                CBlkWriter expected;
                // The block in memory still has the 1 in its tax row, while the copy that was read
                // has the base there. Recalculating brings the two in line, so that the remaining
                // bytes can be compared exactly.
                block.Recalculate(0, 0);
                ASSERT_TRUE(own.WriteBlocks(expected));
                EXPECT_EQ(second.Data(), expected.Data()) << type;
            }
        }
    }
}
