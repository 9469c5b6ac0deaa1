/*
 * Tests CNum and its variants with fixed decimals, which hold a number as a 64-bit count of
 * millionths together with a value, empty or invalid state. Most tables build operands with
 * FromRaw and compare raw counts, so expectations are exact integers. The tests move from storage
 * and rounding through arithmetic and queries to the change hook. Results that leave the range are
 * expected to become invalid with a raw value of 0, and the destination's own decimals set the
 * rounding in MultiplyExact and Divide.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "tests/util/value/num_test_util.h"
#include "util/value/num.h"
#include "util/value/num_types.h"

namespace
{
// The range is symmetric, from -kMaxRaw to kMaxRaw. The one pattern below it, INT64_MIN, is the
// marker, so any number that can be stored can also be negated.
constexpr std::int64_t kMaxRaw = INT64_MAX;

TEST(NumBasics, ConstructionAndStates)
{
    EXPECT_EQ(CNum(7).GetRaw(), 7000000);
    EXPECT_EQ(CNum(INT_MIN).GetRaw(), -2147483648000000LL);
    EXPECT_EQ(CNum().GetState(), VALUESTATE_VALUE);
    EXPECT_EQ(CNum().GetTypeId(), TYPEID_NUM6);
    EXPECT_EQ(CNum().GetDecimals(), 6);

    CNum n(5);
    n.SetEmpty();
    EXPECT_TRUE(n.IsEmpty());
    EXPECT_EQ(n.GetRaw(), 0);
    n = CNum(5);
    // Asking for the state it already has must keep the 5000000, unlike SetEmpty and SetInvalid,
    // which clear it.
    n.SetState(VALUESTATE_VALUE); // changes nothing
    EXPECT_EQ(n.GetRaw(), 5000000);
    n.SetInvalid();
    EXPECT_TRUE(n.IsInvalid());
    EXPECT_EQ(n.GetRaw(), 0);
    // The marker pattern is never stored.
    EXPECT_FALSE(n.SetRaw(CNum::kMarker, false, 6));
    EXPECT_TRUE(n.IsInvalid());
    // One step above the marker is the lowest real number and must be accepted.
    EXPECT_TRUE(n.SetRaw(-kMaxRaw, false, 6));
    EXPECT_EQ(n.GetRaw(), -kMaxRaw);
}

TEST(NumBasics, DoubleConversionRoundsHalfAwayFromZero)
{
    struct Case
    {
        double x;
        bool valid;
        std::int64_t raw;
    };
    // 0.0078125 is exactly 1/128, so it gives a true tie of 7812.5 millionths, which goes to 7813,
    // and its negative to -7813. 1e12 becomes 10^18 and still fits below about 9.22 * 10^18.
    const Case cases[] = {
        {0.0078125, true, 7813},
        {-0.0078125, true, -7813},
        {1.5, true, 1500000},
        {-2.5e-6, true, -3},
        {1e12, true, 1000000000000000000},
        {1e30, false, 0},
        {-1e30, false, 0},
        {-9223372036854.775808, false, 0}, // would be the marker
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case& c : cases)
    {
        CNum n(3);
        n = c.x;
        EXPECT_EQ(n.IsValue(), c.valid) << c.x;
        EXPECT_EQ(n.GetRaw(), c.raw) << c.x;
    }
    CNum n;
    // With two decimals the step is 10000 millionths: 1.239 is cut to 1230000, and in the rounding
    // call 1.235 goes up to 1240000.
    n.SetFromDouble(true, 2, 1.239);
    EXPECT_EQ(n.GetRaw(), 1230000);
    n.SetFromDouble(false, 2, 1.235);
    EXPECT_EQ(n.GetRaw(), 1240000);
    n.SetFromDouble(false, 2, 1e30);
    EXPECT_TRUE(n.IsInvalid());
}

TEST(NumBasics, RoundAndTruncate)
{
    struct Case
    {
        std::int64_t raw;
        int decimals;
        bool truncate;
        std::int64_t expected;
    };
    // Rounding to n decimals uses a step of 10^(6-n) millionths. At two decimals 2345000 is 234.5
    // steps, which rounds away from zero to 235 and gives 2350000. Negative decimals round whole
    // units, so -1 turns 15 into 20, and asking for more than six changes nothing.
    const Case cases[] = {
        {2345000, 2, false, 2350000},
        {-2345000, 2, false, -2350000},
        {-2349000, 2, true, -2340000},
        {1239000, 2, true, 1230000},
        {-1239000, 2, true, -1230000},
        {15000000, -1, false, 20000000},
        {1299000000, -2, true, 1200000000},
        {125000, 2, false, 130000},
        {-125000, 2, false, -130000},
        {124999, 2, false, 120000},
        {2500000, 0, false, 3000000},
        {-2500000, 0, false, -3000000},
        {1500000000, -3, false, 2000000000},
        {1500000000, -7, false, 2000000000}, // below -3 counts as thousands
        {1234567, 6, false, 1234567},
        {1234567, 9, true, 1234567},
        {5, 5, false, 10},
        {4, 5, false, 0},
    };
    for (const Case& c : cases)
    {
        CNum n = FromRaw(c.raw);
        if (c.truncate)
            n.Truncate(c.decimals);
        else
            n.Round(c.decimals);
        EXPECT_EQ(n.GetRaw(), c.expected) << c.raw << " to " << c.decimals;
        EXPECT_TRUE(n.IsValue());
    }
}

TEST(NumBasics, RoundingPastTheLimitIsInvalid)
{
    CNum top = FromRaw(kMaxRaw); // 9223372036854.775807
    // Rounding up gives 9223372036855000000, which is above kMaxRaw, so the result cannot be
    // stored.
    top.Round(0);
    EXPECT_TRUE(top.IsInvalid());
    EXPECT_EQ(top.GetRaw(), 0);

    CNum bottom = FromRaw(-kMaxRaw);
    bottom.Round(2);
    EXPECT_TRUE(bottom.IsInvalid());

    CNum down = FromRaw(kMaxRaw);
    down.Truncate(0); // cutting never leaves the range
    EXPECT_EQ(down.GetRaw(), 9223372036854000000);
    // The fraction .499999 is the last one below the tie, so the number rounds down and stays in
    // range.
    CNum fits = FromRaw(9223372036854499999);
    fits.Round(0);
    EXPECT_EQ(fits.GetRaw(), 9223372036854000000);

    CNum n;
    // The raw value itself fits, but the requested rounding to 0 decimals pushes it out.
    EXPECT_FALSE(n.SetRaw(kMaxRaw, false, 0));
    EXPECT_TRUE(n.IsInvalid());
}

TEST(NumArithmetic, AddAndSubtract)
{
    const CNum max = FromRaw(kMaxRaw);
    const CNum min = FromRaw(-kMaxRaw);
    const CNum tiny = FromRaw(1);
    CNum empty;
    empty.SetEmpty();
    CNum invalid;
    invalid.SetInvalid();

    struct Case
    {
        const char* name;
        CNum a, b;
        bool subtract;
        bool valid;
        std::int64_t raw;
    };
    // Adding -1 to -kMaxRaw does not overflow 64 bits; it lands on INT64_MIN, the marker, so a
    // plain overflow check would miss it. Empty counts as 0 and the sum is a real number, even for
    // empty + empty.
    const Case cases[] = {
        {"max + tiny", max, tiny, false, false, 0},
        {"min - tiny", min, tiny, true, false, 0},
        {"min + -tiny hits the marker", min, FromRaw(-1), false, false, 0},
        {"max - -max", max, min, true, false, 0},
        {"1 + empty", CNum(1), empty, false, true, 1000000},
        {"empty + empty", empty, empty, false, true, 0},
        {"invalid + 1", invalid, CNum(1), false, false, 0},
        {"1 - invalid", CNum(1), invalid, true, false, 0},
        {"max - tiny", max, tiny, true, true, kMaxRaw - 1},
        {"min - -tiny", min, FromRaw(-1), true, true, -kMaxRaw + 1},
        {"-3 + 1.5", CNum(-3), FromRaw(1500000), false, true, -1500000},
    };
    for (const Case& c : cases)
    {
        // The 9 shows up in the comparison if the operation leaves its destination untouched.
        CNum result(9);
        if (c.subtract)
            c.a.Subtract(c.b, result);
        else
            c.a.Add(c.b, result);
        EXPECT_EQ(result.IsValue(), c.valid) << c.name;
        EXPECT_EQ(result.GetRaw(), c.raw) << c.name;
    }

    CNum n = min;
    n -= tiny;
    EXPECT_TRUE(n.IsInvalid());
    // Operand and destination are the same object here, so the operand must be read before the
    // result is written.
    CNum self(5);
    self -= self;
    EXPECT_EQ(self.GetRaw(), 0);
    self += CNum(2);
    EXPECT_EQ(self.GetRaw(), 2000000);
}

TEST(NumArithmetic, MultiplySplitsByTheLeftDecimals)
{
    // CNum keeps six decimals, so the right operand is taken whole.
    CNum a = FromRaw(1500000);
    a *= FromRaw(2700000);
    // 2.7 is cut to 2, not rounded to 3, so the product is 1.5 * 2 = 3.
    EXPECT_EQ(a.GetRaw(), 3000000);

    CNum big(2000000000);
    big *= CNum(2000000000);
    EXPECT_TRUE(big.IsInvalid());
    EXPECT_EQ(big.GetRaw(), 0);

    CNum huge = FromRaw(kMaxRaw);
    huge *= CNum(2);
    EXPECT_TRUE(huge.IsInvalid());
    CNum negative = FromRaw(-kMaxRaw);
    negative *= CNum(-1);
    // This works because the range is symmetric: the lowest number has a positive counterpart.
    EXPECT_EQ(negative.GetRaw(), kMaxRaw);

    CNum invalid;
    invalid.SetInvalid();
    CNum product(4);
    CNum(3).Multiply(invalid, product);
    EXPECT_TRUE(product.IsInvalid());
}

TEST(NumArithmetic, MultiplyExact)
{
    // Four decimals mean a step of 100 millionths, so 10050 is a tie: it rounds to 10100 and is
    // cut to 10000.
    CNum4 product;
    CNum::MultiplyExact(FromRaw(1005000), FromRaw(10000), product, false);
    EXPECT_EQ(product.GetRaw(), 10100); // 0.01005 rounds to 0.0101
    CNum::MultiplyExact(FromRaw(1005000), FromRaw(10000), product, true);
    EXPECT_EQ(product.GetRaw(), 10000);
    CNum::MultiplyExact(FromRaw(-1500000), FromRaw(-1500000), product, false);
    EXPECT_EQ(product.GetRaw(), 2250000);
    CNum::MultiplyExact(FromRaw(-1500000), FromRaw(1500000), product, false);
    EXPECT_EQ(product.GetRaw(), -2250000);

    // Large operands whose product still fits.
    CNum6 exact;
    CNum::MultiplyExact(CNum(3000000), CNum(3000000), exact, false);
    // Each operand is 3 * 10^12 raw, so their raw product is 9 * 10^24 and needs more than 64 bits
    // before it is scaled back by a million. The final 9 * 10^18 fits, while the 12 * 10^18
    // expected next does not.
    EXPECT_EQ(exact.GetRaw(), 9000000000000000000);
    CNum::MultiplyExact(CNum(4000000), CNum(3000000), exact, false);
    EXPECT_TRUE(exact.IsInvalid());

    // States are not looked at: an invalid operand counts as 0.
    CNum invalid;
    invalid.SetInvalid();
    CNum::MultiplyExact(invalid, CNum(3), exact, false);
    EXPECT_TRUE(exact.IsValue());
    EXPECT_EQ(exact.GetRaw(), 0);
}

TEST(NumArithmetic, Divide)
{
    CNum invalid;
    invalid.SetInvalid();
    CNum empty;
    empty.SetEmpty();
    struct Case
    {
        const char* name;
        CNum a, b;
        int decimals; // of the destination
        bool truncate;
        bool valid;
        std::int64_t raw;
    };
    // A zero or empty divisor makes the result invalid, while an invalid dividend counts as its
    // stored 0. 2/3 is 666666.67 millionths, which two decimals round to 670000 and cut to 660000.
    // Dividing by less than one can leave the range, as max/0.5 does.
    const Case cases[] = {
        {"1/3 to 2", CNum(1), CNum(3), 2, false, true, 330000},
        {"2/3 to 2", CNum(2), CNum(3), 2, false, true, 670000},
        {"2/3 cut to 2", CNum(2), CNum(3), 2, true, true, 660000},
        {"-1/3 to 6", CNum(-1), CNum(3), 6, false, true, -333333},
        {"-2/3 to 6", CNum(-2), CNum(3), 6, false, true, -666667},
        {"2/-3 cut to 6", CNum(2), CNum(-3), 6, true, true, -666666},
        {"0.000001/3", FromRaw(1), CNum(3), 6, false, true, 0},
        {"5/0", CNum(5), CNum(0), 2, false, false, 0},
        {"5/empty", CNum(5), empty, 2, false, false, 0},
        {"invalid/2", invalid, CNum(2), 2, false, true, 0},
        {"10/4 to 0", CNum(10), CNum(4), 0, false, true, 3000000},
        {"10/4 cut to 0", CNum(10), CNum(4), 0, true, true, 2000000},
        {"-0.000001/-0.000001", FromRaw(-1), FromRaw(-1), 6, false, true, 1000000},
        {"max/1", FromRaw(kMaxRaw), CNum(1), 6, false, true, kMaxRaw},
        {"max/0.5", FromRaw(kMaxRaw), FromRaw(500000), 6, false, false, 0},
        {"9223372036854.5/0.999999", FromRaw(9223372036854500000), FromRaw(999999), 6, false,
         false, 0},
        {"1/max", CNum(1), FromRaw(kMaxRaw), 6, false, true, 0},
        {"max/max", FromRaw(kMaxRaw), FromRaw(kMaxRaw), 6, false, true, 1000000},
        {"max/(max-1) rounds", FromRaw(kMaxRaw), FromRaw(kMaxRaw - 1), 6, false, true, 1000000},
    };
    for (const Case& c : cases)
    {
        CHookCounter<CNum6> destination;
        destination = CNum(9);
        // The assignment above runs the hook, so the count is cleared to leave only the calls made
        // by Divide.
        destination.calls = 0;
        CNum2 two;
        CNum0 zero;
        // Divide sees just a CNum reference, so it has to learn the decimals from the object
        // behind it.
        CNum& target = c.decimals == 6 ? static_cast<CNum&>(destination)
                                       : (c.decimals == 2 ? static_cast<CNum&>(two)
                                                          : static_cast<CNum&>(zero));
        CNum::Divide(c.a, c.b, target, c.truncate);
        EXPECT_EQ(target.IsValue(), c.valid) << c.name;
        EXPECT_EQ(target.GetRaw(), c.raw) << c.name;
        if (&target == &destination)
        {
            EXPECT_EQ(destination.calls, c.valid ? 0 : 1) << c.name; // hook only when invalid
        }
    }

    // A quotient that fits six decimals but rounds past the range of the
    // destination's decimals.
    CHookCounter<CNum0> whole;
    CNum::Divide(FromRaw(kMaxRaw), CNum(1), whole, false);
    // The fraction .775807 rounds the whole part up to 9223372036855, past the limit. Cutting it,
    // as below, keeps the number in range.
    EXPECT_TRUE(whole.IsInvalid());
    EXPECT_EQ(whole.calls, 1);
    CNum::Divide(FromRaw(kMaxRaw), CNum(1), whole, true);
    EXPECT_EQ(whole.GetRaw(), 9223372036854000000);
}

TEST(NumArithmetic, NegateAndAddMillionths)
{
    CHookCounter<CNum> destination;
    CNum invalid;
    invalid.SetInvalid();
    CNum::Negate(invalid, destination);
    EXPECT_TRUE(destination.IsInvalid());
    EXPECT_EQ(destination.calls, 1);

    CNum empty;
    empty.SetEmpty();
    CNum::Negate(empty, destination);
    EXPECT_TRUE(destination.IsValue());
    EXPECT_EQ(destination.GetRaw(), 0);
    // Negate above turned empty into the number 0; this variant carries the empty state over.
    CNum::NegateKeepEmpty(empty, destination);
    EXPECT_TRUE(destination.IsEmpty());
    CNum::NegateKeepEmpty(FromRaw(kMaxRaw), destination);
    EXPECT_EQ(destination.GetRaw(), -kMaxRaw);
    // Still the single call from the invalid result: the successful negations in between did not
    // run the hook.
    EXPECT_EQ(destination.calls, 1);

    CHookCounter<CNum> n;
    n.SetRaw(kMaxRaw - 1, false, 6);
    n.AddMillionths(1);
    EXPECT_EQ(n.GetRaw(), kMaxRaw);
    n.AddMillionths(1);
    EXPECT_TRUE(n.IsInvalid());
    n.AddMillionths(5); // an invalid number stays invalid
    EXPECT_TRUE(n.IsInvalid());
    EXPECT_EQ(n.calls, 2);
    n.SetEmpty();
    n.AddMillionths(-7);
    // Empty counts as 0 here, so the sum is -7 and the state becomes a value.
    EXPECT_EQ(n.GetRaw(), -7);
    EXPECT_TRUE(n.IsValue());
}

TEST(NumQueries, ToIntAndDigits)
{
    struct Case
    {
        std::int64_t raw;
        int toInt;
        int digits;
    };
    // ToInt cuts toward zero, -7.9 giving -7, and clamps at the int limits, so 3000000000.5 gives
    // INT_MAX. Only whole digits are counted, so 0.75 has none.
    const Case cases[] = {
        {3000000000500000, INT_MAX, 10},
        {-3000000000500000, INT_MIN, 10},
        {-7900000, -7, 1},
        {750000, 0, 0},
        {-123400000, -123, 3},
        {0, 0, 0},
        {kMaxRaw, INT_MAX, 13},
        {-kMaxRaw, INT_MIN, 13},
    };
    for (const Case& c : cases)
    {
        const CNum n = FromRaw(c.raw);
        EXPECT_EQ(n.ToInt(), c.toInt) << c.raw;
        EXPECT_EQ(n.CountIntegerDigits(), c.digits) << c.raw;
    }
    CNum invalid;
    invalid.SetInvalid();
    // -1 keeps invalid apart from 0, which is also the answer for a number below one.
    EXPECT_EQ(invalid.CountIntegerDigits(), -1);
    EXPECT_EQ(invalid.ToInt(), 0);
    EXPECT_DOUBLE_EQ(FromRaw(-1250000).ToDouble(), -1.25);
}

TEST(NumQueries, ComparisonsAreFalseWithAnInvalidSide)
{
    CNum invalid;
    invalid.SetInvalid();
    EXPECT_FALSE(invalid == invalid);
    // Both == and != are false with an invalid side, so negating one does not give the other.
    EXPECT_FALSE(invalid != invalid);
    EXPECT_FALSE(invalid != CNum(1));
    EXPECT_FALSE(invalid < CNum(1));
    EXPECT_FALSE(CNum(1) >= invalid);
    EXPECT_EQ(invalid.Compare(CNum(0)), 0); // Compare sees the stored values only

    CNum empty;
    empty.SetEmpty();
    EXPECT_TRUE(empty == CNum(0));
    EXPECT_TRUE(FromRaw(-1) < empty);
    // The types differ in decimals, but the comparison uses the raw values.
    EXPECT_TRUE(FromRaw(1500000) == FromRaw<CNum2>(1500000));
    EXPECT_TRUE(FromRaw(-kMaxRaw) < FromRaw(kMaxRaw));
    EXPECT_TRUE(CNum(2) > CNum(1) && CNum(2) >= CNum(2) && CNum(1) <= CNum(1));
    EXPECT_EQ(CNum(-2).Compare(CNum(1)), -1);
    EXPECT_EQ(CNum(2).Compare(CNum(1)), 1);
}

TEST(NumHooks, WhichOperationsCallTheHook)
{
    CHookCounter<CNum> n;
    n = CNum(3);
    n = 2.5;
    n += CNum(1);
    n -= CNum(1);
    n *= CNum(1);
    n.SetEmpty();
    n.SetState(VALUESTATE_INVALID);
    n.SetState(VALUESTATE_VALUE); // no change, no hook
    // The seven operations before the last one must each run the hook exactly once.
    EXPECT_EQ(n.calls, 7);

    n.calls = 0;
    // None of these run the hook when they succeed. Divide and Negate do run it when their result
    // is invalid, so the operands here are chosen to give valid numbers.
    n.SetRaw(5, false, 6);
    n.Assign(CNum(2), false, 0);
    n.SetFromDouble(false, 2, 1.0);
    n.SetInvalidWithoutHook();
    n.SetStateWithoutHook(VALUESTATE_VALUE);
    n.Round(2);
    n.Truncate(2);
    CNum(1).Add(CNum(2), n);
    CNum(1).Subtract(CNum(2), n);
    CNum(1).Multiply(CNum(2), n);
    CNum::MultiplyExact(CNum(1), CNum(2), n, false);
    CNum::Divide(CNum(1), CNum(2), n);
    CNum::Negate(CNum(1), n);
    EXPECT_EQ(n.calls, 0);
}
} // namespace
