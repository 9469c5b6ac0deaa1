// The fiscal-year split, month counts and opening-balance share that every
// payroll-tax form takes from the closing's dates, and the product rule.
#include <gtest/gtest.h>

#include "blocks/payroll_tax/payroll_tax_kit.h"

namespace
{
// One row of the split table: three dates go in; the texts of both calendar parts, their month
// counts and the share come out. Rows with valid false keep the expected texts empty and the
// months at zero, and the loop stops comparing them after the share.
struct SYearCase
{
    const char* name;
    CPDate start, end, dissolution;
    bool valid;
    const char* part1;
    const char* part2;
    int months1, months2;
    const char* share; // 85 x days / year length, by hand
};

// Turns the state of a number into text, so a row can expect "" for empty and "#" for invalid
// beside ordinary amounts. A whole share is expected as "85", without decimals.
std::string Text(const CNum& n) { return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(2, '.', kNumSepNone); }

const CPDate kNone(EDateInit::Unset);
} // namespace

TEST(PayrollTaxKit, FiscalYearsSplitAtTheNewYear)
{
    const SYearCase cases[] = {
        {"calendar leap year", CPDate(2024, 1, 1), CPDate(2024, 12, 31), kNone, true, "2024-01-01 - 2024-12-31", "",
         12, 0, "85"},
        {"broken over a leap day", CPDate(2011, 7, 1), CPDate(2012, 6, 30), kNone, true,
         "2011-07-01 - 2011-12-31", "2012-01-01 - 2012-06-30", 6, 6, "85"},
        {"broken without leap day", CPDate(2010, 3, 1), CPDate(2011, 2, 28), kNone, true,
         "2010-03-01 - 2010-12-31", "2011-01-01 - 2011-02-28", 10, 2, "85"},
        // 85 x 306 / 365 = 71.260...
        {"interim closing", CPDate(2010, 3, 1), CPDate(2010, 12, 31), kNone, true, "2010-03-01 - 2010-12-31", "", 10, 0,
         "71.26"},
        // 1 + 17 months; 548 days over 365 = 127.616...
        {"long first year", CPDate(2011, 12, 1), CPDate(2013, 5, 31), kNone, true, "2011-12-01 - 2011-12-31",
         "2012-01-01 - 2013-05-31", 1, 17, "127.61"},
        {"starts in February of a leap year", CPDate(2012, 2, 1), CPDate(2013, 1, 31), kNone, true,
         "2012-02-01 - 2012-12-31", "2013-01-01 - 2013-01-31", 11, 1, "85"},
        // 184 days to the dissolution over 366 = 42.732...
        {"dissolved inside the year", CPDate(2011, 7, 1), CPDate(2012, 6, 30), CPDate(2011, 12, 31), true,
         "2011-07-01 - 2011-12-31", "2012-01-01 - 2012-06-30", 6, 6, "42.73"},
        {"dissolution outside is ignored", CPDate(2011, 7, 1), CPDate(2012, 6, 30), CPDate(2012, 7, 1), true,
         "2011-07-01 - 2011-12-31", "2012-01-01 - 2012-06-30", 6, 6, "85"},
        {"reversed dates", CPDate(2012, 7, 1), CPDate(2012, 6, 30), kNone, false, "", "", 0, 0, ""},
        {"no start", kNone, CPDate(2012, 6, 30), kNone, false, "", "", 0, 0, ""},
    };
    for (const SYearCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The split takes no dissolution date. The row dissolved on 2011-12-31 therefore still
        // expects 6 and 6 months, while its share drops to 85 x 184 / 366 = 42.73.
        const SFiscalSplit s = SplitFiscalYear(c.start, c.end);
        EXPECT_EQ(s.valid, c.valid);
        // Compared before the valid check below, so reversed or unset dates must also give an
        // empty share, not zero or an invalid number.
        EXPECT_EQ(Text(OpeningBalanceShare(c.start, c.end, c.dissolution)), c.share);
        if (!c.valid)
            continue;
        EXPECT_EQ(PeriodText(s.start, s.part1End), c.part1);
        // A year that ends in the calendar year it started in has no second part, and the empty
        // text stands in for it.
        EXPECT_EQ(s.HasPart2() ? PeriodText(s.part2Start, s.end) : std::string(), c.part2);
        EXPECT_EQ(s.months1, c.months1);
        EXPECT_EQ(s.months2, c.months2);
    }
}

TEST(PayrollTaxKit, ProductsAreCutAndMissingRatesInvalid)
{
    CNum3 rate(4.5);
    CNum3 missing;
    missing.SetInvalidWithoutHook();
    CNum0 empty;
    empty.SetEmpty();
    EXPECT_EQ(TruncatedProduct(CNum0(100000), rate).ToInt(), 4500);
    // 99 999 x 4.5 % is 4 499.955, which rounding would turn into 4 500.
    EXPECT_EQ(TruncatedProduct(CNum0(99999), rate).ToInt(), 4499) << "cut, not rounded";
    EXPECT_EQ(TruncatedProduct(CNum0(-99999), rate).ToInt(), -4499) << "toward zero";
    EXPECT_TRUE(TruncatedProduct(CNum0(1000), missing).IsInvalid());
    // An empty amount counts as zero and wins over the invalid rate, whereas 1 000 with the same
    // rate is invalid.
    EXPECT_TRUE(TruncatedProduct(empty, missing).IsValue()) << "nothing to apply the missing rate to";
    EXPECT_EQ(TruncatedProduct(empty, missing).ToInt(), 0);
    // With no second period the first text comes back alone, without a trailing separator.
    EXPECT_EQ(JoinPeriodText("2011-07-01", ""), "2011-07-01");
    CNum2 half(-1234.5);
    // Rounding takes the half away from zero, to -1 235; the cut copy below drops the decimals, so
    // even -1 234.99 stays at -1 234.
    EXPECT_EQ(RoundedCopy(half).ToInt(), -1235);
    EXPECT_EQ(TruncatedCopy(CNum2(-1234.99)).ToInt(), -1234);
}

TEST(PayrollTaxKit, YieldTaxBasesInWholeHundreds)
{
    EXPECT_EQ(TruncatedToHundreds(CNum0(12399)).ToInt(), 12300);
    EXPECT_EQ(TruncatedToHundreds(CNum0(-12399)).ToInt(), -12300) << "toward zero";
    EXPECT_EQ(TruncatedToHundreds(CNum2(99.99)).ToInt(), 0);
    CNum0 empty;
    empty.SetEmpty();
    // Empty stays empty here, unlike in TruncatedProduct, where an empty amount becomes 0.
    EXPECT_TRUE(TruncatedToHundreds(empty).IsEmpty());
}
