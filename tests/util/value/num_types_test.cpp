/*
 * Checks fixed-point number types whose raw value counts millionths, so 1.25 is held as 1250000.
 * The static assertions settle at compile time which type an operator or helper yields, and the
 * tests then compare mostly raw values, so a wrong rounding cannot hide behind formatted text.
 * Values are built from numbers or raw units, passed through assignment, operators and rounding
 * helpers, and followed in the empty and invalid states as well as the ordinary one.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "tests/util/value/num_test_util.h"
#include "util/value/num_types.h"

namespace
{
// Result types follow the decimals of the operands.
static_assert(std::is_same_v<decltype(CNum2() + CNum0()), CNum2>);
// Sums and differences take the larger decimal count and products add the two, so CNum2 times
// CNum2 gives CNum4.
static_assert(std::is_same_v<decltype(CNum0() - CNum5()), CNum5>);
static_assert(std::is_same_v<decltype(CNum2E() + CNum2E()), CNum2>);
static_assert(std::is_same_v<decltype(CNum2() * CNum2()), CNum4>);
static_assert(std::is_same_v<decltype(CNum0() * CNum6()), CNum6>);
static_assert(std::is_same_v<decltype(-CNum3()), CNum3>);
static_assert(std::is_same_v<decltype(Divide<0>(CNum2(), CNum2())), CNum0>);
// Rounding to thousands leaves no decimals, so the result type stops at CNum0.
static_assert(std::is_same_v<decltype(RoundNum<-3>(CNum2())), CNum0>);
// No product with more than six decimals exists.
template <class A, class B>
concept Multipliable = requires(A a, B b) { a * b; };
// 3 + 3 decimals just reach the limit; 4 + 4 and 1 + 6 pass it, and the concept turns the missing
// operator into false instead of a compile error.
static_assert(Multipliable<CNum3, CNum3>);
static_assert(!Multipliable<CNum4, CNum4>);
static_assert(!Multipliable<CNum1, CNum6>);

TEST(NumTypes, TypeIdsAndDecimals)
{
    struct Case
    {
        // A reference to the base avoids slicing, so each row asks the derived object itself.
        const CNum& n;
        int typeId;
        int decimals;
    };
    const CNum0 n0;
    const CNum1 n1;
    const CNum2 n2;
    const CNum3 n3;
    const CNum4 n4;
    const CNum5 n5;
    const CNum6 n6;
    const CNum0E e0;
    const CNum1E e1;
    const CNum2E e2;
    const CNum4E e4;
    const CNum6E e6;
    const CNum base;
    // The type id is 8 plus the decimals; E variants share the id of their plain counterpart, and
    // CNum answers like CNum6.
    const Case cases[] = {{n0, 8, 0},  {n1, 9, 1},  {n2, 10, 2}, {n3, 11, 3}, {n4, 12, 4},
                          {n5, 13, 5}, {n6, 14, 6}, {e0, 8, 0},  {e1, 9, 1},  {e2, 10, 2},
                          {e4, 12, 4}, {e6, 14, 6}, {base, 14, 6}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.n.GetTypeId(), c.typeId);
        EXPECT_EQ(c.n.GetDecimals(), c.decimals);
        EXPECT_FALSE(c.n.GetFlag());
    }
}

TEST(NumTypes, EmptyDefaultVariants)
{
    const CNum2E e;
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.FormatText(0), "");
    // Empty compares equal to zero yet formats as nothing, while a default CNum2 is a real zero.
    EXPECT_TRUE(e == CNum(0));
    EXPECT_EQ(CNum2().FormatText(0), "0,00");
    EXPECT_TRUE(CNum0E().IsEmpty());
    EXPECT_TRUE(CNum6E().IsEmpty());

    // Other constructors give values as in the base type.
    EXPECT_EQ(CNum2E(3).GetRaw(), 3000000);
    // As a double 1.255 lies slightly below the half, yet it must still go up to 1.26.
    EXPECT_EQ(CNum2E(1.255).GetRaw(), 1260000);
    const CNum2E copy(e);
    EXPECT_TRUE(copy.IsEmpty());

    CHookCounter<CNum2E> bound;
    EXPECT_TRUE(bound.IsEmpty());
    bound = FromRaw<CNum4>(1562500);
    EXPECT_EQ(bound.GetRaw(), 1560000);
    bound = 2.345;
    EXPECT_EQ(bound.GetRaw(), 2350000);
    // One call per assignment; construction does not count.
    EXPECT_EQ(bound.calls, 2);
}

TEST(NumTypes, ConstructionAndAssignmentRoundToTheType)
{
    // Halves go away from zero on both sides.
    EXPECT_EQ(CNum0(2.5).GetRaw(), 3000000);
    EXPECT_EQ(CNum0(-2.5).GetRaw(), -3000000);
    EXPECT_EQ(CNum2(1.005).GetRaw(), 1010000);
    // The raw value would be 1e36, far beyond 64 bits, so the result is invalid rather than
    // wrapped.
    EXPECT_TRUE(CNum2(1e30).IsInvalid());

    const CNum4 product = CNum2(1.25) * CNum2(1.25);
    EXPECT_EQ(product.GetRaw(), 1562500);
    CNum2 two;
    two = product;
    EXPECT_EQ(two.GetRaw(), 1560000);
    CNum0 zero;
    zero = product;
    EXPECT_EQ(zero.GetRaw(), 2000000);
    EXPECT_EQ(CNum2(product).GetRaw(), 1560000);

    CNum2 invalid;
    invalid.SetInvalid();
    zero = invalid;
    EXPECT_TRUE(zero.IsInvalid());
    zero = 1e300;
    EXPECT_TRUE(zero.IsInvalid());

    // The same type is copied unchanged, extra decimals included.
    CNum2 inPlace(1.25);
    inPlace *= CNum2(1.25);
    // Formatting rounds the stored 1.5625, but comparison sees the raw value, hence unequal to
    // 1.56.
    EXPECT_EQ(inPlace.GetRaw(), 1562500);
    EXPECT_EQ(inPlace.FormatText(0), "1,56");
    EXPECT_TRUE(inPlace != CNum2(1.56));
    CNum2 copy;
    copy = inPlace;
    EXPECT_EQ(copy.GetRaw(), 1562500);
}

TEST(NumTypes, Operators)
{
    EXPECT_EQ((CNum2(1.25) + CNum0(3)).GetRaw(), 4250000);
    EXPECT_EQ((CNum0(3) - CNum2(1.25)).GetRaw(), 1750000);
    EXPECT_EQ((CNum0(3) * CNum2(1.25)).GetRaw(), 3750000);
    EXPECT_EQ((CNum2(0.5) * CNum4(0.1234)).GetRaw(), 61700);
    EXPECT_EQ((CNum3(-1.5) * CNum3(2.25)).GetRaw(), -3375000);

    CNum4 rate(1.2345);
    rate *= CNum6(0.123456); // the right operand is taken to two decimals
    // 1.2345 * 0.12 = 0.14814, which has five decimals and is left unrounded in a CNum4.
    EXPECT_EQ(rate.GetRaw(), 148140);

    CNum2E empty;
    EXPECT_TRUE((empty + CNum2(1)).IsValue());
    EXPECT_EQ((-empty).GetRaw(), 0);
    // Unary minus turns empty into a real zero; NegateKeepEmpty is for results that must stay
    // blank.
    EXPECT_TRUE((-empty).IsValue());
    EXPECT_TRUE(NegateKeepEmpty(empty).IsEmpty());
    EXPECT_EQ((-CNum2(1.5)).GetRaw(), -1500000);

    CNum2 invalid;
    invalid.SetInvalid();
    EXPECT_TRUE((invalid + CNum0(1)).IsInvalid());
    EXPECT_TRUE((CNum0(1) * invalid).IsInvalid());
    EXPECT_TRUE((-invalid).IsInvalid());
    EXPECT_TRUE((FromRaw<CNum6>(INT64_MAX) + CNum6(1)).IsInvalid());
    // 4e18 would need a raw value of 4e24, while INT64_MAX is about 9.2e18.
    EXPECT_TRUE((CNum0(2000000000) * CNum0(2000000000)).IsInvalid());
    EXPECT_TRUE((FromRaw<CNum0>(-INT64_MAX) - CNum0(1)).IsInvalid());
}

TEST(NumTypes, QuotientsProductsAndPercentages)
{
    EXPECT_EQ(Divide<0>(CNum0(10), CNum0(4)).GetRaw(), 3000000);
    EXPECT_EQ(Divide<0>(CNum0(10), CNum0(4), true).GetRaw(), 2000000);
    EXPECT_EQ(Divide<2>(CNum0(10), CNum0(4)).GetRaw(), 2500000);
    EXPECT_EQ(Divide<2>(CNum0(10), CNum0(4)).FormatText(0), "2,50");
    // An empty divisor counts as zero.
    EXPECT_TRUE(Divide<2>(CNum0(10), CNum2E()).IsInvalid());
    EXPECT_EQ(Divide<6>(CNum2(-1), CNum2(3)).GetRaw(), -333333);

    // The exact product 0.01005 rounds to 0.0101; passing true cuts it to 0.0100.
    EXPECT_EQ(MultiplyExact<4>(CNum3(1.005), CNum2(0.01)).GetRaw(), 10100);
    EXPECT_EQ(MultiplyExact<4>(CNum3(1.005), CNum2(0.01), true).GetRaw(), 10000);
    EXPECT_EQ(MultiplyExact<0>(CNum4(2.5), CNum0(1)).GetRaw(), 3000000);

    EXPECT_EQ(FromPercent<4>(CNum1(26.3)).GetRaw(), 263000);
    EXPECT_EQ(FromPercent<4>(CNum1(26.3)).FormatText(0), "0,2630");
    EXPECT_EQ(FromPercent<2>(CNum1(26.3)).GetRaw(), 260000);
    EXPECT_EQ(FromPercent<6>(CNum2(-12.5)).GetRaw(), -125000);
    CNum2 invalid;
    invalid.SetInvalid();
    // Unlike the operators, FromPercent turns invalid into an ordinary zero, so the state has to
    // be tested before the call where it matters.
    EXPECT_TRUE(FromPercent<2>(invalid).IsValue());
    EXPECT_EQ(FromPercent<2>(invalid).GetRaw(), 0);
}

TEST(NumTypes, RoundNumAndTruncNum)
{
    EXPECT_EQ(RoundNum<-3>(CNum0(1500)).GetRaw(), 2000000000);
    EXPECT_EQ(RoundNum<-3>(CNum0(-1499)).GetRaw(), -1000000000);
    EXPECT_EQ(TruncNum<-3>(CNum0(1999)).GetRaw(), 1000000000);
    // 14.99 goes to tens in one step; rounding to 15 first would end at 20.
    EXPECT_EQ(RoundNum<-1>(CNum2(14.99)).GetRaw(), 10000000);
    EXPECT_EQ(RoundNum<-2>(CNum2(150)).GetRaw(), 200000000);
    EXPECT_EQ(RoundNum<2>(CNum4(-1.2351)).GetRaw(), -1240000);
    EXPECT_EQ(TruncNum<2>(CNum4(-1.2359)).GetRaw(), -1230000);
    EXPECT_EQ(RoundNum<0>(CNum6(0.5)).GetRaw(), 1000000);

    CNum4E empty;
    EXPECT_TRUE(RoundNum<2>(empty).IsEmpty());
    CNum4 invalid;
    invalid.SetInvalid();
    EXPECT_TRUE(TruncNum<2>(invalid).IsInvalid());
    // The fraction .775807 rounds up, which passes the largest 64-bit raw value.
    EXPECT_TRUE(RoundNum<0>(FromRaw<CNum6>(INT64_MAX)).IsInvalid());
}
} // namespace
