#pragma once

#include <cstdint>

#include "util/value/num.h"

// Numbers that keep a fixed count of decimals: CNum0 ... CNum6 (CNum2 for
// amounts of money, CNum4/CNum6 for rates), and the variants CNum0E, CNum1E,
// CNum2E, CNum4E, CNum6E that start empty. The decimals decide the text, the
// rounding on assignment and the rounding of quotients; the arithmetic is
// CNum's.
//
// Result types of the operators: a sum or difference takes the type with
// more decimals, a product the type whose decimals are the sum of the
// operands' (only pairs adding up to at most six exist, so the product is
// exact); Divide, MultiplyExact and FromPercent take the decimals the caller
// names. Only those three round their result.
//
// Inside classes derived from CNum the static CNum::Divide and
// CNum::MultiplyExact hide the free templates: write ::Divide<N>(...) there.

template <int N>
class CNumFixed : public CNum
{
    static_assert(N >= 0 && N <= 6, "a number keeps 0 to 6 decimals");

public:
    static constexpr int kDecimals = N;

    CNumFixed() = default;
    CNumFixed(int n) : CNum(n) {}
    // x rounded half away from zero to N decimals; out of range is invalid.
    CNumFixed(double x) { SetFromDouble(false, N, x); }
    // Another number rounded half away from zero to N decimals.
    explicit CNumFixed(const CNum& other) { Assign(other, false, N); }
    CNumFixed(const CNumFixed&) = default;

    int GetTypeId() const override { return TYPEID_NUM0 + N; }
    int GetDecimals() const override { return N; }

    // The same type is copied unchanged (extra decimals included).
    CNumFixed& operator=(const CNumFixed& other)
    {
        CNum::operator=(other);
        return *this;
    }
    // Any other number is rounded half away from zero to N decimals.
    CNumFixed& operator=(const CNum& other)
    {
        Assign(other, false, N);
        OnValueChanged();
        return *this;
    }
    CNumFixed& operator=(double x)
    {
        SetFromDouble(false, N, x);
        OnValueChanged();
        return *this;
    }
};

#define TAMRELL_NUM_TYPE(Name, N)                                                              \
    class Name : public CNumFixed<N>                                                           \
    {                                                                                          \
    public:                                                                                    \
        using CNumFixed<N>::CNumFixed;                                                         \
        using CNumFixed<N>::operator=;                                                         \
    }

TAMRELL_NUM_TYPE(CNum0, 0);
TAMRELL_NUM_TYPE(CNum1, 1);
TAMRELL_NUM_TYPE(CNum2, 2);
TAMRELL_NUM_TYPE(CNum3, 3);
TAMRELL_NUM_TYPE(CNum4, 4);
TAMRELL_NUM_TYPE(CNum5, 5);
TAMRELL_NUM_TYPE(CNum6, 6);
#undef TAMRELL_NUM_TYPE

// The empty-default variants: bound fields and cells derive from these and
// override OnValueChanged. Apart from starting empty they behave as their
// base. All but CNum0E carry one word for the derived classes' own use,
// zero after construction; the number operations never touch it.
#define TAMRELL_NUM_EMPTY_TYPE(Name, Base, ExtraField)                                          \
    class Name : public Base                                                                   \
    {                                                                                          \
    public:                                                                                    \
        Name() { SetStateWithoutHook(VALUESTATE_EMPTY); }                                      \
        Name(int n) : Base(n) {}                                                               \
        Name(double x) : Base(x) {}                                                            \
        explicit Name(const CNum& other) : Base(other) {}                                      \
        Name(const Name& other) : Base(other) {}                                               \
        Name& operator=(const Name& other)                                                     \
        {                                                                                      \
            Base::operator=(other);                                                            \
            return *this;                                                                      \
        }                                                                                      \
        using Base::operator=;                                                                 \
        ExtraField                                                                             \
    }

#define TAMRELL_NUM_EXTRA_WORD                                                                 \
protected:                                                                                     \
    std::int32_t m_extra = 0;

TAMRELL_NUM_EMPTY_TYPE(CNum0E, CNum0, );
TAMRELL_NUM_EMPTY_TYPE(CNum1E, CNum1, TAMRELL_NUM_EXTRA_WORD);
TAMRELL_NUM_EMPTY_TYPE(CNum2E, CNum2, TAMRELL_NUM_EXTRA_WORD);
TAMRELL_NUM_EMPTY_TYPE(CNum4E, CNum4, TAMRELL_NUM_EXTRA_WORD);
TAMRELL_NUM_EMPTY_TYPE(CNum6E, CNum6, TAMRELL_NUM_EXTRA_WORD);
#undef TAMRELL_NUM_EXTRA_WORD
#undef TAMRELL_NUM_EMPTY_TYPE

// The typed class with N decimals.
template <int N>
struct NumTypeFor;
template <> struct NumTypeFor<0> { using Type = CNum0; };
template <> struct NumTypeFor<1> { using Type = CNum1; };
template <> struct NumTypeFor<2> { using Type = CNum2; };
template <> struct NumTypeFor<3> { using Type = CNum3; };
template <> struct NumTypeFor<4> { using Type = CNum4; };
template <> struct NumTypeFor<5> { using Type = CNum5; };
template <> struct NumTypeFor<6> { using Type = CNum6; };
template <int N>
using NumType = typename NumTypeFor<N>::Type;

namespace num_detail
{
constexpr int Max(int a, int b)
{
    return a > b ? a : b;
}
} // namespace num_detail

// a + b; an invalid operand or overflow gives invalid, empty counts as 0.
template <int I, int J>
NumType<num_detail::Max(I, J)> operator+(const CNumFixed<I>& a, const CNumFixed<J>& b)
{
    NumType<num_detail::Max(I, J)> result;
    a.Add(b, result);
    return result;
}

template <int I, int J>
NumType<num_detail::Max(I, J)> operator-(const CNumFixed<I>& a, const CNumFixed<J>& b)
{
    NumType<num_detail::Max(I, J)> result;
    a.Subtract(b, result);
    return result;
}

// The exact product of a type with I and one with J decimals.
template <int I, int J>
    requires(I + J <= 6)
NumType<I + J> operator*(const CNumFixed<I>& a, const CNumFixed<J>& b)
{
    NumType<I + J> result;
    a.Multiply(b, result);
    return result;
}

// -a; empty gives 0, invalid gives invalid.
template <int N>
NumType<N> operator-(const CNumFixed<N>& a)
{
    NumType<N> result;
    CNum::Negate(a, result);
    return result;
}

// -a, but empty stays empty.
template <int N>
NumType<N> NegateKeepEmpty(const CNumFixed<N>& a)
{
    NumType<N> result;
    CNum::NegateKeepEmpty(a, result);
    return result;
}

// a / b with N decimals, rounded half away from zero or cut. Non-values
// count as 0; a zero divisor gives invalid.
template <int N>
NumType<N> Divide(const CNum& a, const CNum& b, bool truncate = false)
{
    NumType<N> result;
    CNum::Divide(a, b, result, truncate);
    return result;
}

// The exact product with N decimals, rounded half away from zero or cut.
// Non-values count as 0.
template <int N>
NumType<N> MultiplyExact(const CNum& a, const CNum& b, bool truncate = false)
{
    NumType<N> result;
    CNum::MultiplyExact(a, b, result, truncate);
    return result;
}

// A percentage as a fraction: a / 100 rounded to N decimals (2 to 6).
template <int N>
    requires(N >= 2 && N <= 6)
NumType<N> FromPercent(const CNum& a)
{
    return MultiplyExact<N>(a, CNum2(0.01));
}

// A copy of `a` rounded half away from zero to N decimals; N = -1, -2, -3
// round a CNum0 to whole tens, hundreds, thousands.
template <int N>
    requires(N >= -3 && N <= 6)
NumType<num_detail::Max(N, 0)> RoundNum(const CNum& a)
{
    NumType<num_detail::Max(N, 0)> result;
    result.Assign(a, false, N);
    return result;
}

// As RoundNum, cutting toward zero.
template <int N>
    requires(N >= -3 && N <= 6)
NumType<num_detail::Max(N, 0)> TruncNum(const CNum& a)
{
    NumType<num_detail::Max(N, 0)> result;
    result.Assign(a, true, N);
    return result;
}
