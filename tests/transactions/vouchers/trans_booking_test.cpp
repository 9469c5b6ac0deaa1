#include "transactions/vouchers/trans_booking.h"

#include <gtest/gtest.h>

#include "tests/transactions/vouchers/trans_test_support.h"

namespace
{
class BookingTest : public ::testing::Test
{
protected:
    BookingTest() : imported(true), store(false)
    {
        imported.SetContext(&context, &accounts, nullptr);
        store.SetContext(&context, &accounts, &imported);
    }

    static std::string Describe(const std::vector<BookingEntry>& entries)
    {
        std::string text;
        for (const BookingEntry& e : entries)
        {
            if (!text.empty())
                text += "; ";
            text += (e.account.HasValue() ? std::to_string(e.account.GetValue()) : std::string("-")) +
                    (e.side == BookingEntry::kDebit ? " D " : " K ") + e.amount.FormatText(0, '.');
        }
        return text;
    }

    CFakeTransContext context;
    CFakeTransAccounts accounts;
    CTransHanterare imported;
    CTransHanterare store;
};

TEST_F(BookingTest, YearResultIsBookedToZero)
{
    for (int account : {8999, 2099, 2069, 2019, 2999, 899900, 209900})
        accounts.Add(account, "konto");
    struct Case
    {
        const char* what;
        double result; // income-statement balances, debit positive
        int digits;
        int companyType;
        int chartType;
        const char* expected;
    };
    const Case cases[] = {
        // A profit of 125 000: the income accounts hold a credit balance,
        // so 8999 is debited and equity credited.
        {"profit, limited company", -125000, 4, 1, 0, "8999 D 125000.00; 2099 K 125000.00"},
        {"loss, limited company", 40000.5, 4, 1, 0, "8999 K 40000.50; 2099 D 40000.50"},
        {"profit, association", -10, 4, 2, 0, "8999 D 10.00; 2069 K 10.00"},
        {"loss, sole trader", 10, 4, 4, 0, "8999 K 10.00; 2019 D 10.00"},
        {"old chart", -10, 4, 3, 1, "8999 D 10.00; 2999 K 10.00"},
        {"six digits", -10, 6, 1, 0, "899900 D 10.00; 209900 K 10.00"},
        {"five digits fall back to four", -10, 5, 1, 0, "8999 D 10.00; 2099 K 10.00"},
        {"no company type", -10, 4, 0, 0, "8999 D 10.00"},
        {"nothing to book", 0, 4, 1, 0, ""},
    };
    for (const Case& c : cases)
    {
        CYearResultFacts facts;
        facts.result = c.result;
        facts.accountDigits = c.digits;
        facts.companyType = c.companyType;
        facts.chartType = c.chartType;
        EXPECT_EQ(Describe(BuildYearResultProposal(facts, accounts)), c.expected) << c.what;
    }
    CYearResultFacts invalid;
    invalid.result.SetInvalid();
    EXPECT_TRUE(BuildYearResultProposal(invalid, accounts).empty());
    // An equity account the register lacks leaves the entry without account.
    CFakeTransAccounts few;
    few.Add(8999, "Årets resultat");
    CYearResultFacts facts;
    facts.result = -5;
    facts.companyType = 1;
    EXPECT_EQ(Describe(BuildYearResultProposal(facts, few)), "8999 D 5.00; - K 5.00");
}

// A chart without 8999 and 2099 books the result on its own result accounts:
// those mapped to the standard accounts' base accounts, else the ones of the
// base chart's ranges that read as the year's result; and tells which
// standard accounts are missing where it has none.
TEST_F(BookingTest, AChartWithoutTheStandardAccountsGivesItsOwn)
{
    struct Case
    {
        const char* what;
        std::vector<CChartAccount> chart;
        int digits;
        const char* expected;
        std::vector<int> missing; // numbers the user is offered to create
    };
    const Case cases[] = {
        {"mapped to the base accounts", {{8990, 8999, "Resultat"}, {2090, 2099, "Eget kapital, resultat"}}, 4,
         "8990 D 10.00; 2090 K 10.00", {}},
        {"the base mapping wins over the range", {{8991, 0, "Resultat"}, {8995, 8999, "Resultat"}}, 4,
         "8995 D 10.00; - K 10.00", {2099}},
        {"unmapped, in the range and named as the result",
         {{8990, 0, "Resultat"}, {2091, 0, "Balanserad vinst"}, {2096, 0, "Årets vinst"}}, 4,
         "8990 D 10.00; 2096 K 10.00", {}},
        // 2098 is last year's result, mapped to its own row: never this year's.
        {"last year's result account is not taken",
         {{2091, 2091, "Balanserad vinst/förlust"}, {2098, 2098, "Vinst/förlust föreg år"}, {8850, 8850, "Överavskrivning"}},
         4, "- D 10.00; - K 10.00", {8999, 2099}},
        {"six digits", {{209100, 2091, "Balanserad vinst"}}, 6, "- D 10.00; - K 10.00", {899900, 209900}},
    };
    for (const Case& c : cases)
    {
        CFakeTransAccounts chart;
        for (const CChartAccount& account : c.chart)
            chart.Add(account.number, account.name);
        CYearResultFacts facts;
        facts.result = -10;
        facts.companyType = 1;
        facts.accountDigits = c.digits;
        facts.chart = c.chart;
        const std::vector<BookingEntry> entries = BuildYearResultProposal(facts, chart);
        EXPECT_EQ(Describe(entries), c.expected) << c.what;
        std::vector<int> missing;
        for (const CMissingResultAccount& account : MissingYearResultAccounts(facts, entries))
        {
            missing.push_back(account.number);
            EXPECT_EQ(account.base, account.number / (c.digits == 6 ? 100 : 1)) << c.what;
        }
        EXPECT_EQ(missing, c.missing) << c.what;
    }
}

// Rows with an amount and no account would lose their amounts: such a
// booking is never saved, neither as new nor added to a transaction.
TEST_F(BookingTest, ABookingWithAmountsOnNoAccountIsRefused)
{
    CFakeTransAccounts few;
    CYearResultFacts facts;
    facts.result = 718781.23;
    facts.companyType = 1;
    CTrans working(&store);
    ApplyBookingProposal(working, BuildYearResultProposal(facts, few));
    EXPECT_EQ(RowsWithAmountWithoutAccount(working), (std::vector<int>{1, 2}));
    EXPECT_EQ(SaveBookingAsNew(store, working), nullptr);
    CTrans* open = store.NewTrans("A");
    EXPECT_FALSE(AddBookingRowsTo(store, *open, working));
    EXPECT_EQ(open->GetRowCount(), 0);
    EXPECT_EQ(store.GetCount(), 1);
    // With an account on the first row only the second is named.
    working.Rows()[0].account = 8999;
    EXPECT_EQ(RowsWithAmountWithoutAccount(working), std::vector<int>{2});
    // A row with neither account nor amount is only dropped.
    working.Rows()[1].account = 2099;
    working.AddRow();
    EXPECT_TRUE(RowsWithAmountWithoutAccount(working).empty());
    const CTrans* saved = SaveBookingAsNew(store, working);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetRowCount(), 2);
}

TEST_F(BookingTest, ProposalSavedAsANewBalancedTransaction)
{
    accounts.Add(8999, "Årets resultat", 0);
    accounts.Add(2099, "Årets resultat (balans)", 300);
    for (int n = 1; n <= 4; ++n)
    {
        CTrans* t = imported.NewTrans(nullptr);
        t->series = "A";
        t->number = n;
    }
    CYearResultFacts facts;
    facts.result = -125000;
    facts.companyType = 1;
    CTrans working(&store);
    working.text = "Årets resultat";
    ApplyBookingProposal(working, BuildYearResultProposal(facts, accounts));
    EXPECT_EQ(working.FormatVerNr(), "A5");
    EXPECT_EQ(working.date.ToText(2, '-'), "2024-12-31");
    EXPECT_EQ(working.text, "Årets resultat");
    const CTransSums sums = ComputeTransSums(working, &accounts);
    EXPECT_EQ(sums.difference.FormatText(0, '.'), "0.00");
    EXPECT_EQ(working.Rows()[0].balanceAfter.FormatText(0, '.'), "125000.00");
    EXPECT_EQ(working.Rows()[1].balanceAfter.FormatText(0, '.'), "-124700.00");

    CTrans* saved = SaveBookingAsNew(store, working);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->FormatVerNr(), "A5");
    EXPECT_EQ(saved->signature, "EB");
    EXPECT_EQ(saved->registrationDate.ToText(2, '-'), "2025-03-14");
    EXPECT_TRUE(saved->stored);
    EXPECT_EQ(saved->GetRowCount(), 2);
    // An empty working copy is never saved.
    CTrans empty(&store);
    empty.ClearContent();
    EXPECT_EQ(SaveBookingAsNew(store, empty), nullptr);
    EXPECT_EQ(store.GetCount(), 1);
}

TEST_F(BookingTest, SumsCountEveryRowAndFlagUnknownAccounts)
{
    accounts.Add(1930, "Bank");
    CTrans trans(&store);
    CTransRad& known = trans.AddRow();
    known.account = 1930;
    known.debit = 100;
    CTransRad& unknown = trans.AddRow();
    unknown.account = 1999;
    unknown.credit = 100;
    CTransRad& removed = trans.AddRow();
    removed.account = 1930;
    removed.debit = 5;
    removed.kind = CTransRad::kRemoved;
    const CTransSums sums = ComputeTransSums(trans, &accounts);
    EXPECT_EQ(sums.debit.FormatText(0, '.'), "100.00");
    EXPECT_EQ(sums.credit.FormatText(0, '.'), "100.00");
    EXPECT_EQ(sums.difference.FormatText(0, '.'), "0.00");
    EXPECT_EQ(sums.unknownAccounts, std::vector<int>{1999});
    // Without the unknown row's credit the voucher does not balance (the
    // row is taken afresh: adding rows may have moved it).
    trans.Rows()[1].credit.SetEmpty();
    EXPECT_EQ(ComputeTransSums(trans, &accounts).difference.FormatText(0, '.'), "100.00");
}

TEST_F(BookingTest, RowsAreAddedToThePickedTransactionOnly)
{
    CTrans* open = store.NewTrans("A");
    CTrans* exported = store.NewTrans("A");
    exported->state = CTrans::kExported;
    EXPECT_EQ(BookingTargets(store), std::vector<CTrans*>{open});
    CTrans working(&store);
    CTransRad& row = working.AddRow();
    row.account = 6110;
    row.debit = 50;
    working.AddRow(); // no account: dropped
    EXPECT_FALSE(AddBookingRowsTo(store, *exported, working));
    EXPECT_EQ(exported->GetRowCount(), 0);
    ASSERT_TRUE(AddBookingRowsTo(store, *open, working));
    ASSERT_EQ(open->GetRowCount(), 1);
    EXPECT_EQ(open->Rows()[0].voucherNumber, open->number);
    EXPECT_EQ(open->registrationDate.ToText(2, '-'), "2025-03-14");
    CTrans outsider(&store);
    EXPECT_FALSE(AddBookingRowsTo(store, outsider, working));
}
}
