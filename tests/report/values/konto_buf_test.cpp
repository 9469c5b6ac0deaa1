#include <gtest/gtest.h>

#include "report/values/konto_buf.h"
#include "tests/report/values/values_test_support.h"

namespace
{
// Register order is by the first four digits; 30101 and 301011 share 3010.
const std::vector<CTestKonto> kAccounts = {
    {1510, 1510, 2999, "-500.00", ""},   {1520, 1520, 0, "", ""},
    {1930, 1930, 0, "1000.00", "800.00"}, {2440, 2440, 0, "-300.00", ""},
    {3010, 3010, 0, "-5000.00", "-4000.00"}, {30101, 3010, 0, "-100.00", ""},
    {301011, 3011, 0, "-10.00", ""},     {3020, 3020, 0, "200.00", ""},
    {4010, 4010, 0, "1500.00", "1200.00"},
};

class KontoBufTest : public ::testing::Test
{
protected:
    void SetUp() override { FillStore(m_store, kAccounts); }

    CKontoHanterare m_store;
    CKontoBuf m_buf{&m_store};
};

TEST_F(KontoBufTest, TermsAndTheirSignRules)
{
    struct CCase
    {
        const char* term;
        bool ok;
        const char* value; // "" empty, "#" invalid
    };
    // Expected sums worked out by hand from the accounts above.
    const CCase cases[] = {
        {"K3000..3799", true, "5310.00"},   // revenues made positive, the debit one too
        {"K!3000..3799", true, "-4910.00"}, // as booked
        {"K-3000..3799", true, "4910.00"},
        {"K2440", true, "300.00"},          // a debt shows positive
        {"K1930", true, "1000.00"},
        {"KF1930", true, "800.00"},
        {"kf1930", true, "800.00"},
        {"K3000..3015", true, "5110.00"},   // 3010, 30101 and 301011 by their first four digits
        {"K30100..30199", true, "100.00"},  // a five-digit bound compares full numbers
        {"K301000..301099", true, "10.00"},
        {"B1510", true, ""},                // the credit balance went to 2999
        {"B2999", true, "500.00"},
        {"K1520", true, ""},                // empty balance
        {"K7000..7999", true, ""},          // no accounts: empty, not zero
        {"K1930,", true, "1000.00"},
        {"K1930, 2440", true, "-700.00"},   // the debt interval negates the whole term
        {"K 1930", false, "#"},
        {"X1930", false, "#"},
        {"K", false, "#"},
        {"K1930;", false, "1000.00"},       // the sum so far stays
        {"K19x30", false, "#"},             // a letter inside a number
        {"K1930,19x0", false, "#"},
        {"K1930..19", false, "#"},
        {"=K3000..3799-K4000..4999", true, "-6410.00"},
        {"=K1930+2440", true, "700.00"},    // the second operand is a K operand
        {"=-K1930", true, "-1000.00"},
        {"=K3000..3015", true, "-5110.00"}, // longer accounts do not end the walk
        {"=K30100..30199", true, "-100.00"},
        {"=KF3000..3999", true, "-4000.00"},
        {"=1930", false, "#"},
        {"=K1930*K2440", false, "#"},
    };
    for (const CCase& c : cases)
    {
        CNum2 value;
        EXPECT_EQ(m_buf.EvaluateTerm(c.term, value, 0), c.ok) << c.term;
        EXPECT_EQ(Plain(value), c.value) << c.term;
    }
}

TEST_F(KontoBufTest, SignFilterWithKeptSigns)
{
    const std::pair<int, const char*> cases[] = {{-1, "-300.00"}, {1, "1000.00"}, {0, "700.00"}};
    for (const auto& [filter, expected] : cases)
    {
        CNum2 value;
        ASSERT_TRUE(m_buf.EvaluateTerm("K!1930,2440", value, filter));
        EXPECT_EQ(Plain(value), expected) << filter;
    }
}

TEST_F(KontoBufTest, TraceListsExactlyTheSummedAccounts)
{
    CARSparaInfo trace;
    CNum2 value;
    ASSERT_TRUE(m_buf.EvaluateTerm("KF-3000..3015", value, 0, &trace));
    EXPECT_EQ(trace.previousYear, 1);
    EXPECT_EQ(trace.negate, 1);
    EXPECT_EQ(trace.keepSign, 0);
    EXPECT_EQ(trace.baseAccounts, 0);
    ASSERT_EQ(trace.accounts.size(), 3u);
    EXPECT_EQ(trace.accounts[0].account, 3010);
    EXPECT_EQ(Plain(trace.accounts[0].balance), "4000.00");
    EXPECT_EQ(trace.accounts[1].account, 30101);
    EXPECT_EQ(trace.accounts[2].account, 301011);
    EXPECT_EQ(trace.accounts[2].base, 3011);

    // A base-account term lists the account under the base it was booked on.
    CARSparaInfo base;
    ASSERT_TRUE(m_buf.EvaluateTerm("B2999", value, 0, &base));
    EXPECT_EQ(base.baseAccounts, 1);
    ASSERT_EQ(base.accounts.size(), 1u);
    EXPECT_EQ(base.accounts[0].account, 1510);
    EXPECT_EQ(base.accounts[0].base, 2999);
    EXPECT_EQ(Plain(base.accounts[0].balance), "500.00");
}

TEST(KontoBuf, RoundingWrappers)
{
    CKontoHanterare store;
    FillStore(store, {{1931, 1931, 0, "2.50", ""}, {1932, 1932, 0, "-2.50", ""}, {1933, 1933, 0, "2.49", ""}});
    CKontoBuf buf(&store);
    const std::pair<const char*, const char*> whole[] = {{"K1931", "3"}, {"K1932", "-3"}, {"K1933", "2"}};
    for (const auto& [term, expected] : whole)
    {
        CNum0 value;
        EXPECT_TRUE(buf.GetTermWholeAmount(term, value, 0));
        EXPECT_EQ(Plain(value), expected) << term;
    }
    CNum2 amount;
    EXPECT_FALSE(buf.GetTermAmount("Q1", amount, 0));
    EXPECT_TRUE(amount.IsInvalid());
}

TEST_F(KontoBufTest, BaseAccountBalances)
{
    EXPECT_TRUE(m_buf.HasBasBalance(" 1900..1999 "));
    EXPECT_TRUE(m_buf.HasBasBalance("1520, 2999"));
    EXPECT_FALSE(m_buf.HasBasBalance("1520"));
    EXPECT_FALSE(m_buf.HasBasBalance("1510")); // its balance went to the credit base
    EXPECT_FALSE(m_buf.HasBasBalance("  "));
    EXPECT_FALSE(m_buf.HasBasBalance("7000..7999"));
    EXPECT_NE(m_buf.FindKontoEntry(30101), nullptr);
    EXPECT_EQ(m_buf.FindKontoEntry(3011), nullptr);
}

// A chart whose machines are booked on 1200 and their depreciation on 1209,
// mapped to the base accounts 1210 and 1219 as the balance sheet places
// them; 1220 keeps its own number, having no base account.
TEST(KontoBufByBase, AccountTermsTakeTheAccountsTheirBaseAccountsPlace)
{
    CKontoHanterare store;
    FillStore(store, {{1200, 1210, 0, "82817.00", "78150.00"},
                      {1209, 1219, 0, "-45602.00", "-37787.00"},
                      {1220, 0, 0, "1000.00", ""},
                      {1510, 1510, 2999, "-500.00", ""}});
    struct CCase
    {
        const char* term;
        const char* byNumber; // "" empty
        const char* byBase;
    };
    const CCase cases[] = {
        {"K1210..1218", "", "82817.00"},
        {"KF1210..1218", "", "78150.00"},
        {"K!1219", "", "-45602.00"},
        {"K!1210..1219", "", "37215.00"}, // the balance sheet row's net amount
        {"K1200..1209", "37215.00", ""},   // the accounts' own numbers no longer count
        {"K1220..1228", "1000.00", "1000.00"},
        {"K!2999", "", "-500.00"},        // a credit balance goes to its credit base
    };
    for (const CCase& c : cases)
    {
        CKontoBuf plain(&store);
        CKontoBuf mapped(&store);
        mapped.SetAccountsByBase(true);
        CNum2 value;
        EXPECT_TRUE(plain.EvaluateTerm(c.term, value, 0)) << c.term;
        EXPECT_EQ(Plain(value), c.byNumber) << c.term;
        EXPECT_TRUE(mapped.EvaluateTerm(c.term, value, 0)) << c.term;
        EXPECT_EQ(Plain(value), c.byBase) << c.term;
    }
}

TEST(KontoBuf, EmptyRegister)
{
    CKontoHanterare store;
    CKontoBuf buf(&store);
    CNum2 value;
    EXPECT_TRUE(buf.EvaluateTerm("K1930", value, 0));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_TRUE(buf.EvaluateTerm("=K1930-B2440", value, 0));
    EXPECT_EQ(Plain(value), "0.00");
    EXPECT_TRUE(buf.IsFilled());
}

TEST(IntervalLists, FullNumbersAndBadIntervals)
{
    const std::string list = "8800,8870..8892, 8895, 8896, 8899";
    EXPECT_TRUE(IsInIntervalList(8880, list));
    EXPECT_TRUE(IsInIntervalList(8899, list));
    EXPECT_FALSE(IsInIntervalList(8893, list));
    EXPECT_FALSE(IsInIntervalList(30101, "3000..3999"));
    EXPECT_FALSE(IsInIntervalList(3800, "38x0,3800"));
    EXPECT_FALSE(IsInIntervalList(3800, ""));
    const char* text = "1234567";
    int number = 0;
    ASSERT_TRUE(ParseAccountNumber(text, number));
    EXPECT_EQ(number, 123456);
    EXPECT_STREQ(text, "7");
    const char* shortText = "123";
    EXPECT_FALSE(ParseAccountNumber(shortText, number));
    const char* spaced = "3000.. 3999";
    int low = 0;
    int high = 0;
    EXPECT_FALSE(ParseInterval(spaced, low, high));
}
} // namespace

// The year's debits and credits come from the movement source, each as a
// positive amount of its side and never turned by the account's kind.
TEST(KontoBufMovements, DebitAndCreditTermsReadTheMovementSource)
{
    CKontoHanterare store;
    FillStore(store, {{1220, 1220, 0, "1500.00", "1000.00"}, {1229, 1229, 0, "-300.00", "-200.00"},
                      {2440, 2440, 0, "-300.00", ""}});
    SetAccountMovementSource([](int account, CNum2E& debit, CNum2E& credit) {
        if (account == 1220)
        {
            debit = 800.0;
            credit = 300.0;
        }
        if (account == 1229)
            credit = 100.0;
        if (account == 2440)
            credit = 300.0;
    });
    CKontoBuf buf{&store};
    const std::pair<const char*, const char*> cases[] = {
        {"KD1220..1228", "800.00"}, {"KC1220..1228", "300.00"}, {"KC1229", "100.00"}, {"KD1229", ""},
        {"KC2440", "300.00"},       // a debt's credits are not negated
        {"KD1930", ""},             // no account: empty, not zero
    };
    for (const auto& [term, expected] : cases)
    {
        CNum2 value;
        EXPECT_TRUE(buf.EvaluateTerm(term, value, 0)) << term;
        EXPECT_EQ(Plain(value), expected) << term;
    }
    SetAccountMovementSource(nullptr);
    CKontoBuf without{&store};
    CNum2 value;
    EXPECT_TRUE(without.EvaluateTerm("KD1220..1228", value, 0));
    EXPECT_EQ(Plain(value), "") << "without vouchers the movement is empty";
}
