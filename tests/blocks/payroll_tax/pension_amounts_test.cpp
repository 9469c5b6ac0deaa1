// The amounts the pension forms share: the opening-balance deduction, the
// yield-tax base in whole hundreds, the share of the year a base covers and
// the balance labels, each with the operands that make a result invalid.
#include <gtest/gtest.h>

#include "blocks/payroll_tax/payroll_tax_kit.h"

namespace
{
// Asks for no decimals, since the deductions and bases compared here are whole amounts. Empty and
// invalid get their own texts, so a table can tell "0" from "#".
std::string Text(const CNum& n) { return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone); }

CNum0 Empty()
{
    CNum0 n;
    n.SetEmpty();
    return n;
}

// Stands for a rate or share that could not be found: invalid, which the tables keep apart from
// both empty and zero.
CNum2 Missing()
{
    CNum2 n;
    n.SetInvalidWithoutHook();
    return n;
}

CNum0 Invalid()
{
    CNum0 n;
    n.SetInvalidWithoutHook();
    return n;
}

const CPDate kNone(EDateInit::Unset);
} // namespace

TEST(PensionAmounts, OpeningBalanceDeductionIsCutAndInvalidOnlyWithABalance)
{
    // The rate and the share are percentages, so 100 000 at 1.5 and 85 gives 100 000 x 0.015 x
    // 0.85 = 1 275.
    struct SCase
    {
        const char* name;
        CNum0 balance;
        CNum2 rate, share;
        const char* deduction;
    };
    const SCase cases[] = {
        // 100 000 x 1.5 % x 85 %
        {"whole", CNum0(100000), CNum2(1.5), CNum2(85), "1275"},
        // 99 999 x 3 % x 85 % = 2 549.97
        {"cut, not rounded", CNum0(99999), CNum2(3), CNum2(85), "2549"},
        {"toward zero", CNum0(-99999), CNum2(3), CNum2(85), "-2549"},
        {"missing rate", CNum0(1000), Missing(), CNum2(85), "#"},
        {"missing share", CNum0(1000), CNum2(3), Missing(), "#"},
        {"missing rate on no balance", CNum0(0), Missing(), Missing(), "0"},
        {"missing rate on an empty balance", Empty(), Missing(), CNum2(85), "0"},
        {"invalid balance", Invalid(), CNum2(3), CNum2(85), "#"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An invalid rate or share spoils the result once there is a balance to apply it to. A
        // zero or empty balance gives 0 even then, but an invalid balance stays invalid.
        EXPECT_EQ(Text(OpeningBalanceDeduction(c.balance, c.rate, c.share)), c.deduction);
    }
}

TEST(PensionAmounts, YieldTaxBaseIsCutToHundredsOverTheShareOfTheYear)
{
    struct SCase
    {
        const char* name;
        CNum0 amount;
        CNum2 rate;
        // A plain factor where 1.0 is the whole year, not a percentage like the rate beside it.
        double fraction;
        const char* base;
    };
    // The first row is 1 000 000 x 3 % x 0.5 = 15 000. The cut to hundreds goes toward zero, so -3
    // 703.68 becomes -3 700 and not -3 800.
    const SCase cases[] = {
        {"half a year", CNum0(1000000), CNum2(3), 0.5, "15000"},
        // 123 456 x 3 % = 3 703.68
        {"whole hundreds", CNum0(123456), CNum2(3), 1.0, "3700"},
        {"toward zero", CNum0(-123456), CNum2(3), 1.0, "-3700"},
        {"missing rate", CNum0(1000), Missing(), 1.0, "#"},
        {"missing rate on nothing", Empty(), Missing(), 1.0, "0"},
        {"invalid amount", Invalid(), CNum2(3), 1.0, "#"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(YieldTaxBase(c.amount, c.rate, c.fraction)), c.base);
    }
}

TEST(PensionAmounts, ShareOfTheYearRunsToTheDissolutionWithinIt)
{
    EXPECT_DOUBLE_EQ(YieldYearFraction(CPDate(2010, 1, 1), CPDate(2010, 12, 31), kNone), 1.0);
    EXPECT_DOUBLE_EQ(YieldYearFraction(CPDate(2011, 7, 1), CPDate(2012, 6, 30), kNone), 1.0) << "over a leap day";
    // July to December 2011 is 184 days, and the year they are measured against has 366 because it
    // holds 29 February 2012.
    EXPECT_DOUBLE_EQ(YieldYearFraction(CPDate(2011, 7, 1), CPDate(2012, 6, 30), CPDate(2011, 12, 31)), 184.0 / 366);
    EXPECT_DOUBLE_EQ(YieldYearFraction(CPDate(2010, 1, 1), CPDate(2010, 12, 31), CPDate(2011, 3, 1)), 1.0)
        << "a dissolution after the year is ignored";
    // A short first year counts its own days over a whole year's.
    EXPECT_DOUBLE_EQ(YieldYearFraction(CPDate(2010, 3, 1), CPDate(2010, 12, 31), kNone), 306.0 / 365);
}

TEST(PensionAmounts, BalanceLabelsNameTheirDate)
{
    EXPECT_EQ(BalanceLabel(CPDate(2010, 12, 31)), "Saldo 2010-12-31");
    // An unset date still gives a label, with ### in place of the date.
    EXPECT_EQ(BalanceLabel(kNone), "Saldo ###");
}
