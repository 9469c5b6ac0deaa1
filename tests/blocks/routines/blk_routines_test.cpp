/*
 * Exercises the routines behind the form blocks: rounding, fiscal dates and periods, account
 * signs, booking proposals, VAT rows and dated rows. The small helpers at the top turn literals
 * into amounts, fill an account store and print amounts as text, so most checks compare short
 * strings. The proposal tests set up balances, ask a maker for entries and check the returned
 * count before they index the list. The row tests hand the routine a table of pointers to local
 * arrays, name the cell that was edited and read the results back from those arrays. The last test
 * runs the same makers over two sources of balances and compares the outcomes.
 */
#include "blocks/routines/blk_routines.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_accounts.h"
#include "closing/constants/constant_handler.h"

namespace
{
// Literals use a point for decimals and no thousands separator, so "1234.56" is accepted and
// grouped digits have no place in the test data.
CNum2 Amount(const char* text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// Builds the value that stands for unreadable input, which the routines must tell apart from both
// zero and an empty amount.
CNum2 Invalid()
{
    CNum2 n;
    n.SetInvalidWithoutHook();
    return n;
}

// A small chart: number, base account, credit base account, balance.
struct AccountRow
{
    int number;
    int base;
    int creditBase;
    const char* balance;
};

// Goes through GetOrCreateKonto, so a number listed twice ends as one account holding the values
// of the later row.
void Fill(CKontoHanterare& store, std::initializer_list<AccountRow> specs)
{
    for (const AccountRow& s : specs)
    {
        CKonto* k = store.GetOrCreateKonto(s.number);
        k->m_baskonto = s.base;
        k->m_baskontoKredit = s.creditBase;
        k->m_bokfSaldo = Amount(s.balance);
    }
}

// Gives the three states of a number distinct texts: "#" for invalid, "" for empty and plain
// digits otherwise. An expected "0.00" therefore fails on an empty amount, which a comparison by
// ToInt might not show.
std::string Text(const CNum& n)
{
    if (n.IsInvalid())
        return "#";
    if (n.IsEmpty())
        return "";
    return n.FormatText(0, '.', kNumSepNone);
}
} // namespace

TEST(BlkRounding, TruncateToHundredsCutsTowardZero)
{
    // The negative rows separate truncation from rounding down: -199.5 must give -100, where a
    // floor would give -200.
    const struct
    {
        const char* in;
        int hundreds;
    } cases[] = {{"12399", 12300}, {"-12399", -12300}, {"99.99", 0}, {"100", 100}, {"-199.5", -100}, {"0", 0}};
    for (const auto& c : cases)
    {
        CNum2 value = Amount(c.in);
        TruncateToHundreds(value);
        EXPECT_EQ(value.ToInt(), c.hundreds) << c.in;
    }
    // Invalid has to survive the truncation; turning it into 0 would hide a bad input from later
    // sums.
    CNum2 invalid = Invalid();
    TruncateToHundreds(invalid);
    EXPECT_TRUE(invalid.IsInvalid());
}

TEST(BlkRounding, TruncateToTensAndWholeUnits)
{
    // Tens are cut from the original amount, not from the rounded one: 9.99 gives 0, while
    // rounding first would make it 10. Whole units round halves away from zero, so -0.50 becomes
    // -1 and 19.5 becomes 20, but 0.49 stays 0.
    struct Case
    {
        const char* in;
        const char* tens;
        const char* whole;
    } cases[] = {
        {"1234.56", "1230", "1235"}, {"-1234.56", "-1230", "-1235"}, {"9.99", "0", "10"},
        {"0.49", "0", "0"},          {"-0.50", "0", "-1"},           {"19.5", "10", "20"},
    };
    for (const Case& c : cases)
    {
        CNum2 target;
        AssignTruncatedToTens(Amount(c.in), target);
        EXPECT_EQ(target.ToInt(), std::stoi(c.tens)) << c.in;
        CNum2 whole = Amount(c.in);
        RoundToWholeUnits(whole);
        EXPECT_EQ(whole.ToInt(), std::stoi(c.whole)) << c.in;
    }
    // The target starts at 5 so that a routine returning early, without writing, would be caught.
    // The second call then replaces the invalid state with an empty one.
    CNum2 target(5);
    AssignTruncatedToTens(Invalid(), target);
    EXPECT_TRUE(target.IsInvalid());
    CNum2E empty;
    AssignTruncatedToTens(empty, target);
    EXPECT_TRUE(target.IsEmpty());
}

TEST(BlkRounding, SumRoundedToCentsRoundsEachPartialSum)
{
    // Rounding happens after each addition: 0.00 + 0.004 falls back to 0.00 three times over.
    // Adding first and rounding once would give 0.012 and so 0.01. The starting 7 must not leak
    // into the sum.
    CNum4 cells[3] = {CNum4(0.004), CNum4(0.004), CNum4(0.004)};
    CNum2 target(7);
    SumRoundedToCents(std::span<CNum4>(cells), target);
    EXPECT_EQ(Text(target), "0.00");

    CNum2 mixed[3] = {Amount("1.50"), CNum2E(), Amount("2.25")};
    SumNumberCells(target, std::span<CNum2>(mixed));
    EXPECT_EQ(Text(target), "3.75"); // an empty cell counts as 0
    // Unlike an empty cell, a single invalid cell spoils the whole sum.
    mixed[1] = Invalid();
    SumNumberCells(target, std::span<CNum2>(mixed));
    EXPECT_TRUE(target.IsInvalid());
}

TEST(BlkRounding, MinOfAmounts)
{
    const CNum2 a = Amount("10.00");
    const CNum2 b = Amount("20.00");
    const CNum2E empty;
    // Addresses are compared because the routine returns a reference to one of its arguments,
    // which also makes the choice between equal amounts visible. The arguments must therefore
    // outlive the result.
    EXPECT_EQ(&MinOfAmounts(a, b), &a);
    EXPECT_EQ(&MinOfAmounts(b, a), &a);
    // An empty amount is passed over and does not count as 0, on whichever side it stands; as 0 it
    // would win against 20.00.
    EXPECT_EQ(&MinOfAmounts(empty, b), &b);
    EXPECT_EQ(&MinOfAmounts(a, empty), &a);
    const CNum2 a2 = Amount("10.00");
    EXPECT_EQ(&MinOfAmounts(a, a2), &a2); // equal values give the second
    EXPECT_EQ(AbsInt(-7), 7);
}

TEST(BlkDates, FiscalYearAndPeriod)
{
    CClosingDates dates;
    dates.fiscalStart = CPDate(2024, 1, 1);
    dates.fiscalEnd = CPDate(2024, 12, 31);
    dates.periodEnd = CPDate(2024, 6, 30);
    // Both ends belong to the year, and the closing period shares its start but stops at 30 June,
    // so 1 July is in the year only. An unset date is the odd one: outside the year, yet inside
    // the period.
    struct Case
    {
        CPDate date;
        bool inYear;
        bool inPeriod;
    } cases[] = {
        {CPDate(2024, 1, 1), true, true},     {CPDate(2023, 12, 31), false, false},
        {CPDate(2024, 7, 1), true, false},    {CPDate(2024, 12, 31), true, false},
        {CPDate(2025, 1, 1), false, false},   {CPDate(EDateInit::Unset), false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsDateInFiscalYear(dates, c.date), c.inYear) << c.date.ToText();
        EXPECT_EQ(IsDateInClosingPeriod(dates, c.date), c.inPeriod) << c.date.ToText();
    }
    // Without an end only the start bounds the year.
    dates.fiscalEnd = CPDate(EDateInit::Unset);
    EXPECT_TRUE(IsDateInFiscalYear(dates, CPDate(2030, 5, 5)));
}

TEST(BlkDates, PeriodLengths)
{
    // 2024 is a leap year: 366 days.
    EXPECT_EQ(DaysInPeriod(CPDate(2024, 1, 1), CPDate(2024, 12, 31)), 366);
    // A month here is a block of 30 days and not a calendar month: 366 / 30 gives 12, and the 29
    // days from 1 to 29 January give 0. With an unset date the length is taken as 365 days.
    EXPECT_EQ(MonthsInPeriod(CPDate(2024, 1, 1), CPDate(2024, 12, 31)), 12);
    EXPECT_EQ(MonthsInPeriod(CPDate(2024, 1, 1), CPDate(2024, 1, 29)), 0);
    EXPECT_EQ(MonthsInPeriod(CPDate(EDateInit::Unset), CPDate(2024, 1, 29)), 12); // 365 / 30
    // The divisor is 365 even in a leap year, so 366 days give slightly more than 1 unless the
    // flag is set. The flag brings the full leap year to exactly 1.0 but does not take 29 February
    // out of a part year: January to June still counts 182 days.
    EXPECT_DOUBLE_EQ(YearFractionOfPeriod(CPDate(2024, 3, 1), CPDate(2025, 2, 28), true), 1.0);
    EXPECT_DOUBLE_EQ(YearFractionOfPeriod(CPDate(2024, 3, 1), CPDate(2025, 2, 28), false), 365.0 / 365.0);
    EXPECT_DOUBLE_EQ(YearFractionOfPeriod(CPDate(2024, 1, 1), CPDate(2024, 12, 31), false), 366.0 / 365.0);
    EXPECT_DOUBLE_EQ(YearFractionOfPeriod(CPDate(2024, 1, 1), CPDate(2024, 12, 31), true), 1.0);
    EXPECT_DOUBLE_EQ(YearFractionOfPeriod(CPDate(2024, 1, 1), CPDate(2024, 6, 30), true), 182.0 / 365.0);

    // The year is passed by reference and moves on when December wraps to January.
    int month = 12, year = 2024;
    EXPECT_EQ(NextMonth(month, year), 1);
    EXPECT_EQ(year, 2025);
    int counter = 13;
    // The returned value is the period before the step, folded into the year (13 gives 1), while
    // the counter itself is moved on in place. Hence 3 comes back as 3.
    EXPECT_EQ(AdvancePeriodCounter(counter), 1); // 14 becomes 2
    EXPECT_EQ(counter, 2);
    counter = 3;
    EXPECT_EQ(AdvancePeriodCounter(counter), 3);
}

TEST(BlkAccountSign, ClassesAndCreditClass)
{
    CKontoHanterare store;
    // The numbers 1219 and 1220 are neighbours whose signs differ, which pins a class boundary.
    // The last two rows share base account and credit base account and differ in the sign of the
    // balance, so that alone decides which class applies.
    Fill(store, {{1219, 1219, 0, "0"},
                 {1220, 1220, 0, "0"},
                 {1869, 1869, 0, "0"},
                 {2650, 0, 0, "0"},
                 {2440, 2440, 0, "0"},
                 {500, 0, 0, "0"},
                 {19301, 0, 0, "0"},
                 {1630, 1630, 2650, "-10.00"},
                 {1631, 1630, 2650, "10.00"}});
    // The reversed sign is not always the negation of the plain one. For 1630 both give -100.00:
    // the plain sign follows the credit class because the balance is negative, while the reversed
    // one matches the ordinary class, as for 1631.
    struct Case
    {
        int account;
        const char* sign;
        const char* reversed;
    } cases[] = {
        {1219, "-100.00", "100.00"}, {1220, "100.00", "-100.00"}, {1869, "-100.00", "100.00"},
        {2440, "-100.00", "100.00"}, {500, "100.00", "-100.00"},  {19301, "100.00", "-100.00"}, // class 0
        {2650, "100.00", "-100.00"}, // not mapped, four digits: class 0
        {1630, "-100.00", "-100.00"}, // credit class 2650 with a negative balance
        {1631, "100.00", "-100.00"},  // positive balance: the ordinary class
        {4711, "100.00", "-100.00"},  // no such account: class 0
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Text(ApplyAccountSign(store, c.account, Amount("100.00"))), c.sign) << c.account;
        EXPECT_EQ(Text(ApplyReversedAccountSign(store, c.account, Amount("100.00"))), c.reversed) << c.account;
    }
    // 99.50 becomes 100 in whole units and takes the minus sign of account 2440.
    EXPECT_EQ(ApplyAccountSignWhole(store, 2440, Amount("99.50")).ToInt(), -100);
}

TEST(BlkProposals, AdjustProposals)
{
    CKontoHanterare store;
    Fill(store, {{2440, 2440, 0, "-1000.00"}, {1930, 1930, 0, "500.00"}});
    // The entry is the signed target less the balance. For 2440 a target of 1200 becomes -1200,
    // and -1200 + 1000 = -200 is a credit; a target of 900 gives -900 + 1000 = 100, a debit. The
    // amount keeps its sign beside the side. Account 0 and an unknown account give nothing.
    struct Case
    {
        int account;
        const char* target;
        const char* amount; // nullptr: no entry
        int side;
    } cases[] = {
        {2440, "1200.00", "-200.00", kSideCredit},
        {2440, "1000.00", nullptr, 0},
        {2440, "900.00", "100.00", kSideDebit},
        {1930, "600.00", "100.00", kSideDebit},
        {0, "600.00", nullptr, 0},
        {4711, "600.00", nullptr, 0},
    };
    for (const Case& c : cases)
    {
        // A fresh list for each case lets its size be compared with the returned count.
        BookingProposals out;
        const int n = MakeAdjustProposal(store, c.account, Amount(c.target), out);
        ASSERT_EQ(n, c.amount ? 1 : 0) << c.account << " " << c.target;
        ASSERT_EQ(out.size(), static_cast<size_t>(n));
        if (!c.amount)
            continue;
        EXPECT_EQ(out[0].account, c.account);
        EXPECT_EQ(Text(out[0].amount), c.amount);
        EXPECT_EQ(out[0].side, c.side);
    }
    // An invalid target gives no entry.
    BookingProposals out;
    EXPECT_EQ(MakeAdjustProposal(store, 2440, Invalid(), out), 0);
    // The extra amount does not depend on the target: with an invalid target its own entry still
    // comes out, on account 0, and 5.00 lands on the debit side.
    EXPECT_EQ(MakeAdjustProposalWithExtra(store, 2440, Invalid(), Amount("5.00"), out), 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].account, 0);
    EXPECT_EQ(out[0].side, kSideDebit);
}

TEST(BlkProposals, ReversedNeedsHalfAUnit)
{
    CKontoHanterare store;
    Fill(store, {{1930, 1930, 0, "0"}});
    // Reversed sign of a non-negating class: target t gives -t.
    struct Case
    {
        // With a balance of 0 the difference is simply the reversed target. Exactly half a unit is
        // enough for an entry in either direction, while 0.49 is dropped.
        const char* target;
        int entries;
    } cases[] = {{"-0.49", 0}, {"-0.50", 1}, {"0.50", 1}, {"0.00", 0}};
    for (const Case& c : cases)
    {
        BookingProposals out;
        EXPECT_EQ(MakeAdjustProposalReversed(store, 1930, Amount(c.target), out), c.entries) << c.target;
    }
}

TEST(BlkProposals, TransferAndSumRest)
{
    CKontoHanterare store;
    Fill(store, {{2440, 2440, 0, "-1000.00"}, {1930, 1930, 0, "300.00"}});
    BookingProposals out;
    // The target 1200 becomes -1200 on account 2440, so 200 is missing there. That is credited to
    // 2440 and debited to 1930 with the same amount, which keeps the pair in balance. The amounts
    // carry no minus sign here, unlike those of a single adjustment.
    ASSERT_EQ(MakeTransferProposal(store, 2440, 1930, Amount("1200.00"), out), 2);
    EXPECT_EQ(out[0].account, 2440);
    EXPECT_EQ(Text(out[0].amount), "200.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 1930);
    EXPECT_EQ(Text(out[1].amount), "200.00");
    EXPECT_EQ(out[1].side, kSideDebit);
    out.clear();
    // Three ways to get no entries at all: the balance already meets the target, the amount is
    // invalid, or the first account does not exist. A half pair would leave the booking
    // unbalanced.
    EXPECT_EQ(MakeTransferProposal(store, 2440, 1930, Amount("1000.00"), out), 0);
    EXPECT_EQ(MakeTransferProposal(store, 2440, 1930, Invalid(), out), 0);
    EXPECT_EQ(MakeTransferProposal(store, 4711, 1930, Amount("1.00"), out), 0);

    // x = -100 + (-1000) = -1100: a debited, b takes x - 300 credited.
    ASSERT_EQ(MakeSumAndRestProposal(store, 2440, 1930, Amount("-100.00"), out), 2);
    // The negative amounts are kept as they are beside their sides, so a reader of the entry must
    // take amount and side together.
    EXPECT_EQ(Text(out[0].amount), "-1100.00");
    EXPECT_EQ(out[0].side, kSideDebit);
    EXPECT_EQ(Text(out[1].amount), "-1400.00");
    EXPECT_EQ(out[1].side, kSideCredit);
}

TEST(BlkProposals, TwoThreeAndFourAccounts)
{
    CKontoHanterare store;
    Fill(store, {{1510, 1510, 0, "100.00"}, {2440, 2440, 0, "-50.00"}, {3010, 3010, 0, "-400.00"},
                 {1930, 1930, 0, "0"}});
    struct Case
    {
        // In the first case the differences are 150 - 100 = 50, -20 + 50 = 30 and -300 + 400 =
        // 100. Differences of zero are left out, so the list closes up and an entry's position
        // does not tell which account it belongs to.
        const char* qa;
        const char* rb;
        const char* sc;
        std::vector<std::pair<std::string, int>> entries;
    } cases[] = {
        // differences: qa - 100, -rb + 50, sc + 400
        {"150.00", "20.00", "-300.00", {{"50.00", kSideDebit}, {"30.00", kSideDebit}, {"100.00", kSideDebit}}},
        {"100.00", "50.00", "-400.00", {}},
        // Only the third difference: it still gives its entry.
        {"100.00", "50.00", "-450.00", {{"-50.00", kSideCredit}}},
        // An invalid difference gives no entry; the others stay.
        {"#", "60.00", "-400.00", {{"-10.00", kSideCredit}}},
    };
    for (const Case& c : cases)
    {
        BookingProposals out;
        // The text "#" in the table stands for an invalid amount, the same mark that Text prints.
        const CNum2 qa = std::string(c.qa) == "#" ? Invalid() : Amount(c.qa);
        const int n = MakeThreeAccountProposal(store, 1510, qa, 2440, Amount(c.rb), 3010, Amount(c.sc), out);
        ASSERT_EQ(n, static_cast<int>(c.entries.size())) << c.qa << c.rb << c.sc;
        for (size_t i = 0; i < c.entries.size(); ++i)
        {
            EXPECT_EQ(Text(out[i].amount), c.entries[i].first);
            EXPECT_EQ(out[i].side, c.entries[i].second);
        }
    }
    BookingProposals out;
    // A missing account cancels the whole proposal, although the other two accounts exist and
    // differ from their targets. An invalid amount, by contrast, costs only its own entry.
    EXPECT_EQ(MakeThreeAccountProposal(store, 1510, Amount("1"), 4711, Amount("1"), 3010, Amount("1"), out), 0);

    // Two accounts: d1 = 150 - 100 = 50 debit; d2 = 20 + (-50) = -30 gives (b, 30, debit).
    ASSERT_EQ(MakeTwoAccountProposal(store, 1510, Amount("150.00"), 2440, Amount("20.00"), out), 2);
    EXPECT_EQ(Text(out[1].amount), "30.00");
    EXPECT_EQ(out[1].side, kSideDebit);

    out.clear();
    // Four accounts and four amounts come down to two entries here, a credit followed by a debit
    // on the last account.
    ASSERT_EQ(MakeFourAccountProposal(store, 1510, 2440, 3010, 1930, Amount("1.00"), Amount("0"),
                                      Amount("-3.00"), Amount("4.00"), out),
              2);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 1930);
    EXPECT_EQ(out[1].side, kSideDebit);
}

TEST(BlkProposals, AdjustAndRows)
{
    CKontoHanterare store;
    Fill(store, {{1930, 1930, 0, "100.00"}});
    const CNum2 amounts[3] = {Amount("5.00"), Amount("0"), Amount("7.00")};
    const int accounts[3] = {6000, 6100, 6200};
    BookingProposals out;
    // The first entry brings 1930 from 100 to 150. The rows follow in their order, and the row for
    // 6100 is skipped because its amount is 0, so 6200 moves up to the third place.
    ASSERT_EQ(MakeAdjustAndRowsProposal(store, 1930, Amount("150"), amounts, accounts, true, false, out), 3);
    EXPECT_EQ(Text(out[0].amount), "50.00");
    EXPECT_EQ(out[1].account, 6000);
    EXPECT_EQ(out[2].account, 6200);
    out.clear();
    // With the two flags swapped, both the adjustment and the row for 6000 drop out, and the last
    // row alone remains, as a credit.
    ASSERT_EQ(MakeAdjustAndRowsProposal(store, 1930, Amount("150"), amounts, accounts, false, true, out), 1);
    EXPECT_EQ(out[0].account, 6200);
    EXPECT_EQ(out[0].side, kSideCredit);
    // The rows hang on the adjustment: when the balance already equals the target, nothing is
    // proposed even though two rows hold amounts.
    EXPECT_EQ(MakeAdjustAndRowsProposal(store, 1930, Amount("100"), amounts, accounts, true, false, out), 0);
}

TEST(BlkVat, RowFromTheRateOfTheConstantsStore)
{
    CConstantHandler constants(0);
    // The empty function swallows whatever the constants store reports, so the lookup of a year
    // without a rate stays quiet.
    constants.SetReportFunc([](const std::string&) {});
    constants.SetConstant(kVatRateConstantId, 2024, 0.25);
    constants.SetConstant(kVatRateConstantId, 2025, 0.12);
    const std::optional<double> rate = GetVatRate(constants, 2024);
    ASSERT_TRUE(rate.has_value());

    CNum2E net[35], vat[35], gross[35];
    CNum2 netSum, vatSum, grossSum;
    // The three numbers are the first cells of the net, VAT and gross columns, and a cell is that
    // number plus its row. The table holds pointers, so the routine writes straight into these
    // arrays and sums, which must outlive it.
    CVatTable table{{100, 200, 300}, 35, net, vat, gross, &netSum, &vatSum, &grossSum};

    struct Case
    {
        int cell;
        const char* typed;
        double rate;
        const char* net;
        const char* vat;
        const char* gross;
    } cases[] = {
        {100, "100.00", 0.25, "100.00", "25.00", "125.00"},
        {301, "125.00", 0.25, "100.00", "25.00", "125.00"},
        {302, "99.99", 0.25, "79.99", "20.00", "99.99"},
        {103, "100.00", 0.12, "100.00", "12.00", "112.00"},
        {304, "112.00", 0.12, "100.00", "12.00", "112.00"},
    };
    for (const Case& c : cases)
    {
        const int row = c.cell % 100;
        // Bound by reference so that the typed amount lands in the table's own array before the
        // row is computed.
        CNum& typed = c.cell < 200 ? static_cast<CNum&>(net[row]) : static_cast<CNum&>(gross[row]);
        typed = Amount(c.typed);
        // The edited cell decides the direction. From net 100.00 at 0.25 come VAT 25.00 and gross
        // 125.00; from gross 99.99 the net is 99.99 / 1.25 = 79.99 and the VAT 20.00, and the two
        // still add up to the gross.
        ASSERT_TRUE(ComputeVatRow(table, c.cell, c.rate)) << c.cell;
        EXPECT_EQ(Text(net[row]), c.net) << c.cell;
        EXPECT_EQ(Text(vat[row]), c.vat) << c.cell;
        EXPECT_EQ(Text(gross[row]), c.gross) << c.cell;
    }
    // Five rows are filled by now: 100 + 100 + 79.99 + 100 + 100 = 479.99. The untouched rows are
    // empty and add nothing.
    EXPECT_EQ(Text(netSum), "479.99");
    EXPECT_EQ(Text(vatSum), "94.00");
    EXPECT_EQ(Text(grossSum), "573.99");

    // A typed VAT completes the gross from the net.
    vat[0] = Amount("30.00");
    ASSERT_TRUE(ComputeVatRow(table, 200, *rate));
    // 130 and not 125 shows that the typed VAT is used as it stands, without being recomputed from
    // the rate.
    EXPECT_EQ(Text(gross[0]), "130.00");

    // Outside the table, or without a rate: nothing changes.
    EXPECT_FALSE(ComputeVatRow(table, 335, *rate));
    EXPECT_FALSE(ComputeVatRow(table, 99, *rate));
    EXPECT_FALSE(ComputeVatRow(table, 100, std::nullopt));
    EXPECT_FALSE(GetVatRate(constants, 2019).has_value());
}

TEST(BlkDatedRows, InterestFromTheRowDate)
{
    CPDate dates[3] = {CPDate(2024, 1, 1), CPDate(2024, 7, 1), CPDate(2025, 1, 5)};
    CNum2E rates[3] = {CNum2E(5), CNum2E(5), CNum2E(5)};
    CNum2E amounts[3] = {CNum2E(10000), CNum2E(10000), CNum2E(10000)};
    CNum0E results[3];
    CNum0 sum;
    // The columns are row date, rate, amount and result. Interest needs no second date, so that
    // pointer is null.
    CDatedRowTable table{{100, 200, 300, 400}, 3, dates, nullptr, rates, amounts, results, &sum};
    const CPDate interestDate(2024, 12, 31);
    // 50000 x 366 / 36500 = 501.37; 50000 x 184 / 36500 = 252.05; a date
    // after the interest date gives 0.
    const int expected[3] = {501, 252, 0};
    for (int row = 0; row < 3; ++row)
    {
        ASSERT_TRUE(ComputeInterestRow(table, 300 + row, interestDate));
        EXPECT_EQ(results[row].ToInt(), expected[row]) << row;
    }
    // The total adds the rounded rows: 501 + 252 + 0.
    EXPECT_EQ(sum.ToInt(), 753);
    // An empty rate makes the interest 0, so the row no longer adds its 252.
    rates[1].SetEmpty();
    ASSERT_TRUE(ComputeInterestRow(table, 201, interestDate));
    EXPECT_EQ(results[1].ToInt(), 0);
    // An invalid amount gives an invalid interest, and the sum is invalid.
    amounts[0].SetInvalid();
    ASSERT_TRUE(ComputeInterestRow(table, 300, interestDate));
    EXPECT_TRUE(results[0].IsInvalid());
    EXPECT_TRUE(sum.IsInvalid());
    // The invalid state does not stick: once the amount is repaired, recomputing the row mends
    // both row and sum. The total is 501 alone because the rate of the second row is still empty.
    amounts[0] = CNum2E(10000);
    ASSERT_TRUE(ComputeInterestRow(table, 300, interestDate));
    EXPECT_EQ(results[0].ToInt(), 501);
    EXPECT_EQ(sum.ToInt(), 501);
    // A typed result is only summed.
    results[2] = CNum0(9);
    // Cell 402 lies in the result column, so the 9 is kept although the row's date would give 0.
    // The total becomes 501 + 0 + 9 = 510.
    ASSERT_TRUE(ComputeInterestRow(table, 402, interestDate));
    EXPECT_EQ(results[2].ToInt(), 9);
    EXPECT_EQ(sum.ToInt(), 510);
    // Row 3 does not exist in a table of three rows.
    EXPECT_FALSE(ComputeInterestRow(table, 303, interestDate));
}

TEST(BlkDatedRows, PeriodShareAndRemainder)
{
    const CPDate cutOff(2024, 12, 31);
    struct Case
    {
        CPDate first;
        CPDate second;
        int amount;
        // The flag matters only for the row that starts after the cut-off: set, it gives 0; clear,
        // the full 900. The row across the cut-off is split either way, and its remainder is 12000
        // - 6049 = 5951.
        int shared;   // share flag set
        int unshared; // share flag clear
        int remainder;
    } cases[] = {
        // 365 days, 184 of them up to the cut-off: 12000 / 365 x 184 = 6049.32.
        {CPDate(2024, 7, 1), CPDate(2025, 6, 30), 12000, 6049, 6049, 5951},
        // Wholly after the cut-off.
        {CPDate(2025, 1, 1), CPDate(2025, 3, 31), 900, 0, 900, 900},
        // Wholly before it: the whole amount is inside.
        {CPDate(2024, 1, 1), CPDate(2024, 6, 30), 600, 600, 600, 0},
    };
    for (const Case& c : cases)
    {
        CPDate firsts[1] = {c.first};
        CPDate seconds[1] = {c.second};
        CNum0E amounts[1] = {CNum0E(c.amount)};
        CNum0E results[1];
        CNum0 sum;
        CDatedRowTable table{{10, 20, 30, 40}, 1, firsts, seconds, nullptr, amounts, results, &sum};
        ASSERT_TRUE(ComputePeriodShareRow(table, 30, cutOff, true, false));
        EXPECT_EQ(results[0].ToInt(), c.shared) << c.amount;
        ASSERT_TRUE(ComputePeriodShareRow(table, 30, cutOff, false, false));
        EXPECT_EQ(results[0].ToInt(), c.unshared) << c.amount;
        EXPECT_EQ(sum.ToInt(), c.unshared);
        // A row wholly before the cut-off leaves nothing after it (never a
        // negative remainder).
        ASSERT_TRUE(ComputePeriodRemainderRow(table, 10, cutOff));
        EXPECT_EQ(results[0].ToInt(), c.remainder) << c.amount;
        // With the skip flag only the sum is made.
        results[0] = CNum0(1);
        ASSERT_TRUE(ComputePeriodShareRow(table, 30, cutOff, true, true));
        EXPECT_EQ(results[0].ToInt(), 1);
    }
    // A row without its second date has no result.
    CPDate firsts[1] = {CPDate(2024, 7, 1)};
    CPDate seconds[1] = {CPDate(EDateInit::Unset)};
    CNum0E amounts[1] = {CNum0E(100)};
    // The old result of 5 must be cleared, or a stale share would stay beside an incomplete
    // period. This table also has no sum, which the routine has to accept.
    CNum0E results[1] = {CNum0E(5)};
    CDatedRowTable table{{10, 20, 30, 40}, 1, firsts, seconds, nullptr, amounts, results, nullptr};
    ASSERT_TRUE(ComputePeriodShareRow(table, 20, cutOff, false, false));
    EXPECT_TRUE(results[0].IsEmpty());
    EXPECT_FALSE(ComputePeriodRemainderRow(table, 41, cutOff));
}

TEST(BlkProposals, WholeTargetAdjusts)
{
    CKontoHanterare store;
    Fill(store, {{1930, 1930, 0, "100.50"}});
    BookingProposals out;
    // The target is whole but the difference is not rounded: 200 - 100.50 = 99.50.
    ASSERT_EQ(MakeAdjustProposalWhole(store, 1930, CNum0(200), out), 1);
    EXPECT_EQ(Text(out[0].amount), "99.50");
    EXPECT_EQ(out[0].side, kSideDebit);
}

namespace
{
// The blocks' accounts over a plain balance list; an account listed with no
// balance answers an empty one.
class CBalanceAccounts : public IBlkAccounts
{
public:
    // An account listed with an empty balance still exists; a missing one gets the same balance
    // answer, so only this method tells the two apart.
    bool KontoExists(int account) const override { return balances.count(account) != 0; }
    CNum2 GetSaldo(int account) const override
    {
        const auto it = balances.find(account);
        return it == balances.end() || !*it->second ? CNum2() : Amount(it->second);
    }
    CNum2 GetFgSaldo(int) const override { return CNum2(0); }
    CNum2 GetBokfSaldo(int account) const override { return GetSaldo(account); }
    void RegisterKontoField(int, int, int, int) override {}
    int IsAssetSideRow(int) const override { return -1; }
    bool ChooseAccount(const std::string&, std::string&) override { return false; }
    bool CreateAccount(const std::string&, std::string&) override { return false; }
    // Holds pointers and not copies of the text, so the strings must outlive the map; literals do.
    std::map<int, const char*> balances;
};

// Puts account, side and amount of the entries into one line, such as "2440 K 200.00;1930 D
// 200.00;", so a single comparison also covers their order and number.
std::string Entries(const BookingProposals& out)
{
    std::string text;
    for (const BookingProposalEntry& e : out)
        text += std::to_string(e.account) + (e.side == kSideDebit ? " D " : " K ") + Text(e.amount) + ";";
    return text;
}
} // namespace

// The makers that need no account signs give the same entries over the
// blocks' accounts interface as over the account store; an empty balance of
// the interface counts as 0.
TEST(BlkProposals, TheAccountsInterfaceGivesTheStoresEntries)
{
    CKontoHanterare store;
    Fill(store,
         {{2440, 2440, 0, "-1000.00"}, {1930, 1930, 0, "300.00"}, {3010, 3010, 0, "0"}, {1510, 1510, 0, "100.00"}});
    CBalanceAccounts accounts;
    // Must mirror the store's balances. The one intended difference is 3010, empty here and 0 in
    // the store.
    accounts.balances = {{2440, "-1000.00"}, {1930, "300.00"}, {3010, ""}, {1510, "100.00"}};
    using Maker = std::function<int(bool viaInterface, BookingProposals&)>;
    // Wraps a generic lambda so that it can be run against either source of balances. It is
    // captured by value because the parameter is gone once the wrapper returns, while the two
    // sources are captured by reference and live as long as the test.
    auto both = [&](auto make) -> Maker {
        return [&, make](bool viaInterface, BookingProposals& out) {
            // The casts fix the type the generic lambda sees, so each branch compiles the call for
            // its own source.
            return viaInterface ? make(static_cast<const IBlkAccounts&>(accounts), out)
                                : make(static_cast<const CKontoHanterare&>(store), out);
        };
    };
    const std::vector<std::pair<const char*, Maker>> makers = {
        {"transfer", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 2440, 1930, Amount("1200.00"), out);
         })},
        {"transfer to an empty balance", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 3010, 1930, Amount("-75.00"), out);
         })},
        {"transfer of an invalid amount", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 2440, 1930, Invalid(), out);
         })},
        {"transfer from a missing account", both([](const auto& a, BookingProposals& out) {
             return MakeTransferProposal(a, 4711, 1930, Amount("1.00"), out);
         })},
        {"two accounts", both([](const auto& a, BookingProposals& out) {
             return MakeTwoAccountProposal(a, 1510, Amount("150.00"), 3010, Amount("-20.00"), out);
         })},
        {"three accounts", both([](const auto& a, BookingProposals& out) {
             return MakeThreeAccountProposal(a, 1510, Amount("150.00"), 2440, Amount("20.00"), 3010,
                                             Amount("-300.00"), out);
         })},
        {"four accounts", both([](const auto& a, BookingProposals& out) {
             return MakeFourAccountProposal(a, 2440, 1930, 3010, 1510, Amount("5.00"), Amount("6.00"),
                                            Amount("-7.00"), Amount("8.00"), out);
         })},
        {"sum and rest", both([](const auto& a, BookingProposals& out) {
             return MakeSumAndRestProposal(a, 2440, 3010, Amount("-100.00"), out);
         })},
    };
    for (const auto& [name, make] : makers)
    {
        BookingProposals fromStore, fromInterface;
        const int n = make(false, fromStore);
        // The store's result is the yardstick here, so this shows agreement and not correct
        // amounts; those are checked in the tests above.
        EXPECT_EQ(make(true, fromInterface), n) << name;
        EXPECT_EQ(Entries(fromInterface), Entries(fromStore)) << name;
    }
}
