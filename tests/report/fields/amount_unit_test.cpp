/*
 * Checks the unit in which amounts are shown: its text, its divisor, and the conversions to and
 * from kronor. All functions read one global state, where a code for the report can be overridden
 * by a code for the context being written. Tests set that state directly, and the fixture puts it
 * back to defaults on both sides of each test.
 */
#include <gtest/gtest.h>

#include "report/fields/amount_unit.h"

namespace
{
class AmountUnit : public ::testing::Test
{
protected:
    void SetUp() override { AmountUnitState() = CAmountUnitState(); }
    void TearDown() override { AmountUnitState() = CAmountUnitState(); }

    static CNum Num(const char* text)
    {
        CNum n;
        n.Parse(text, '.', kNumSepNone);
        return n;
    }
};

TEST_F(AmountUnit, UnitTextsByReportAndContextCodes)
{
    struct Case
    {
        int report, appropriation;
        bool inAppropriation;
        const char* kr;
        const char* sek;
    };
    // Both texts follow the code in force: 7 gives Tkr and TSEK. Once the appropriation context is
    // on, its code replaces the report's, as in the row with 7 and 2.
    const Case cases[] = {
        {0, 0, false, "kr", "SEK"},   {3, 0, false, "SEK", "SEK"},  {1, 0, false, "kkr", "KSEK"},
        {7, 0, false, "Tkr", "TSEK"}, {2, 0, false, "Mkr", "MSEK"}, {4, 0, false, "Euro", "Euro"},
        {5, 0, false, "H Euro", "H Euro"}, {6, 0, false, "T Euro", "T Euro"},
        // A hundreds context while the report itself is in kronor.
        {0, 5, true, "kr", "kr"},
        // The report in thousands, the appropriation in millions.
        {7, 2, true, "Mkr", "MSEK"},
        // The euro test looks at the report's code, not the context's.
        {4, 1, true, "T Euro", "T Euro"},
    };
    for (const Case& c : cases)
    {
        AmountUnitState().reportCode = c.report;
        AmountUnitState().appropriationCode = c.appropriation;
        AmountUnitState().appropriationContext = c.inAppropriation;
        EXPECT_EQ(GetAmountUnitText(false), c.kr) << c.report << "/" << c.appropriation;
        EXPECT_EQ(GetAmountUnitText(true), c.sek) << c.report << "/" << c.appropriation;
    }
}

TEST_F(AmountUnit, ContextOrderAndDivisor)
{
    AmountUnitState().reportCode = 7;
    AmountUnitState().appropriationCode = 2;
    AmountUnitState().overviewCode = 5;
    // The codes stand for 1000, 100 and 1000000 here. The report's code applies until a context is
    // switched on, and the appropriation wins when both contexts are on.
    EXPECT_EQ(GetAmountDivisor(), 1000);
    AmountUnitState().overviewContext = true;
    EXPECT_EQ(GetAmountDivisor(), 100);
    AmountUnitState().appropriationContext = true;
    EXPECT_EQ(GetAmountDivisor(), 1000000);
    // 1500000 / 1000000 = 1.5, rounded to the whole number 2.
    EXPECT_EQ(DivideByAmountUnit0(Num("1500000")).FormatText(2, '.', kNumSepNone), "2");
}

TEST_F(AmountUnit, DivisionInThousands)
{
    AmountUnitState().reportCode = 1;
    struct Case
    {
        const char* amount;
        const char* whole;
        const char* scaled;
    };
    // Whole amounts round halves away from zero: 1.5 gives 2 and -1.5 gives -2. The scaled amount
    // keeps its fraction, and 1.23456 becomes 1.23 only through the two decimals asked of
    // FormatText.
    const Case cases[] = {{"1500", "2", "1.5"}, {"-1500", "-2", "-1.5"}, {"400", "0", "0.4"}, {"1234.56", "1", "1.23"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(DivideByAmountUnit0(Num(c.amount)).FormatText(2, '.', kNumSepNone), c.whole) << c.amount;
        EXPECT_EQ(ScaleAmountToReportUnit(Num(c.amount)).FormatText(2, '.', kNumSepNone), c.scaled) << c.amount;
    }
    CNum empty;
    empty.SetEmpty();
    // Scaling keeps an empty amount empty, while the whole division turns it into a value. A
    // caller that must tell empty from zero cannot use the latter.
    EXPECT_TRUE(ScaleAmountToReportUnit(empty).IsEmpty());
    EXPECT_TRUE(DivideByAmountUnit0(empty).IsValue());
    EXPECT_EQ(MultiplyByAmountUnit(Num("1.5")).FormatText(2, '.', kNumSepNone), "1500");
}

TEST_F(AmountUnit, ScalingSwitchKeepsKronor)
{
    AmountUnitState().reportCode = 2;
    {
        // The switch holds only inside this block. Its end restores the old setting, after which
        // 2500000 is shown as 2.5 again.
        CScopedAmountSwitch off(AmountUnitState().noScalingKeyRatios, true);
        EXPECT_TRUE(IsAmountUnitWhole());
        EXPECT_FALSE(IsAmountUnitMillions());
        EXPECT_EQ(ScaleAmountToReportUnit(Num("2500000")).FormatText(2, '.', kNumSepNone), "2500000");
    }
    EXPECT_TRUE(IsAmountUnitMillions());
    EXPECT_EQ(ScaleAmountToReportUnit(Num("2500000")).FormatText(2, '.', kNumSepNone), "2.5");
}
} // namespace
