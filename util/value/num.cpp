/*
 * Does fixed-point decimal arithmetic on a signed 64-bit count of millionths, so 1.5 is held as
 * 1500000. Results that do not fit, or that equal the reserved marker, become invalid instead of
 * wrapping. Add, Subtract and Multiply write to a destination without running the change hook; the
 * compound operators call them with the object itself as destination and then run the hook once.
 * Rounding and truncation work on the same count by removing a power of ten.
 */
#include "util/value/num.h"

#include <cmath>
#include <limits>

namespace
{
using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The divisor that cuts a count of millionths to n decimals; 1 (no change)
// for n >= 6. Below -3 counts as -3 (whole thousands).
std::int64_t DivisorForDecimals(int n)
{
    // The index is n + 3: two decimals pick 10000, which cuts 1.234567 to 1230000 millionths.
    static constexpr std::int64_t kDivisors[] = {1000000000, 100000000, 10000000, 1000000,
                                                 100000,     10000,     1000,     100,
                                                 10};
    if (n >= 6)
        return 1;
    if (n < -3)
        n = -3;
    return kDivisors[n + 3];
}

// 10^(6-d): the divisor that takes Multiply's left operand to d decimals.
std::int64_t MultiplySplit(int d)
{
    static constexpr std::int64_t kSplit[] = {1000000, 100000, 10000, 1000, 100, 10, 1};
    if (d < 0)
        d = 0;
    if (d > 6)
        d = 6;
    return kSplit[d];
}

u64 Magnitude(std::int64_t v)
{
    // Negating in unsigned arithmetic is defined even for the smallest 64-bit value, which has no
    // positive signed counterpart.
    return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v);
}

// A sum, difference or product that left 64 bits or hit the marker has no
// representation.
bool Representable(bool overflowed, std::int64_t result)
{
    return !overflowed && result != CNum::kMarker;
}

// x * 1000000 rounded half away from zero; false when out of range or NaN.
bool DoubleToMillionths(double x, std::int64_t& out)
{
    const double scaled = std::round(x * 1000000.0);
    // Both bounds are exactly -2^63 and 2^63; -2^63 is the marker.
    if (!(scaled > -9223372036854775808.0 && scaled < 9223372036854775808.0))
        return false;
    out = static_cast<std::int64_t>(scaled);
    return true;
}
} // namespace

CNum& CNum::operator=(const CNum& other)
{
    m_value = other.m_value;
    m_state = other.m_state;
    OnValueChanged();
    return *this;
}

CNum& CNum::operator=(double x)
{
    // The hook runs after either outcome, so it also sees a number that was out of range.
    std::int64_t v = 0;
    if (DoubleToMillionths(x, v))
        SetValueState(v, VALUESTATE_VALUE);
    else
        SetInvalidWithoutHook();
    OnValueChanged();
    return *this;
}

void CNum::SetFromDouble(bool truncate, int n, double x)
{
    std::int64_t v = 0;
    if (DoubleToMillionths(x, v))
        SetRaw(v, truncate, n);
    else
        SetInvalidWithoutHook();
}

// Returns false for the marker and also when rounding pushes the value out of range. No hook runs
// here.
bool CNum::SetRaw(std::int64_t v, bool truncate, int n)
{
    if (v == kMarker)
    {
        SetInvalidWithoutHook();
        return false;
    }
    SetValueState(v, VALUESTATE_VALUE);
    // Six decimals (readers, packed amounts) keep v as it is.
    if (n >= 6)
        return true;
    if (truncate)
        Truncate(n);
    else
        Round(n);
    return IsValue();
}

CNum& CNum::Assign(const CNum& src, bool truncate, int n)
{
    // A source that is empty or invalid contributes 0, which rounding leaves alone, and its state
    // is carried over.
    m_value = src.m_state == VALUESTATE_VALUE ? src.m_value : 0;
    m_state = src.m_state;
    return truncate ? Truncate(n) : Round(n);
}

void CNum::SetStateWithoutHook(int state)
{
    m_state = state;
    if (state != VALUESTATE_VALUE)
        m_value = 0;
}

void CNum::SetState(int state)
{
    // Value is not accepted as a bare state: the call changes nothing and runs no hook.
    if (state == VALUESTATE_VALUE)
        return;
    // SetStateWithoutHook for a state other than value, written out: empty
    // quantities of every imported row come here.
    m_state = state;
    m_value = 0;
    OnValueChanged();
}

CNum& CNum::Truncate(int n)
{
    const std::int64_t d = DivisorForDecimals(n);
    if (d != 1)
        m_value -= m_value % d; // C++ remainder keeps the sign: cuts toward zero
    return *this;
}

CNum& CNum::Round(int n)
{
    const std::int64_t d = DivisorForDecimals(n);
    if (d == 1)
        return *this;
    // Rounding the magnitude makes halves go away from zero on both sides: with two decimals 1.235
    // becomes 1.24 and -1.235 becomes -1.24. Every divisor above 1 is even, so d / 2 is exact.
    const u64 mag = Magnitude(m_value);
    const u64 rem = mag % static_cast<u64>(d);
    u64 rounded = mag - rem;
    if (rem >= static_cast<u64>(d / 2))
        rounded += static_cast<u64>(d);
    if (rounded > static_cast<u64>(kMax))
    {
        // Only values within half a divisor of the 64-bit limit get here.
        SetInvalidWithoutHook();
        return *this;
    }
    const std::int64_t r = static_cast<std::int64_t>(rounded);
    m_value = m_value < 0 ? -r : r;
    return *this;
}

void CNum::Add(const CNum& other, CNum& destination) const
{
    // The sum goes to a local first, so the destination may be one of the operands. An empty
    // operand counts as 0, and the result is then a value, not empty.
    std::int64_t sum = 0;
    const bool overflowed = __builtin_add_overflow(m_value, other.m_value, &sum);
    if (IsInvalid() || other.IsInvalid() || !Representable(overflowed, sum))
    {
        destination.SetInvalidWithoutHook();
        return;
    }
    destination.SetValueState(sum, VALUESTATE_VALUE);
}

void CNum::Subtract(const CNum& other, CNum& destination) const
{
    std::int64_t diff = 0;
    const bool overflowed = __builtin_sub_overflow(m_value, other.m_value, &diff);
    if (IsInvalid() || other.IsInvalid() || !Representable(overflowed, diff))
    {
        destination.SetInvalidWithoutHook();
        return;
    }
    destination.SetValueState(diff, VALUESTATE_VALUE);
}

void CNum::Multiply(const CNum& other, CNum& destination) const
{
    // The two divisors multiply to one million, which brings the product back to millionths. With
    // two decimals, 1.5 * 2 becomes 150 * 20000 = 3000000. Left digits past d decimals and right
    // digits past 6 - d are cut before multiplying; MultiplyExact keeps them.
    const int d = GetDecimals();
    const std::int64_t x = m_value / MultiplySplit(d);
    const std::int64_t y = other.m_value / MultiplySplit(6 - d);
    std::int64_t p = 0;
    const bool overflowed = __builtin_mul_overflow(x, y, &p);
    if (IsInvalid() || other.IsInvalid() || !Representable(overflowed, p))
    {
        destination.SetInvalidWithoutHook();
        return;
    }
    destination.SetValueState(p, VALUESTATE_VALUE);
}

void CNum::MultiplyExact(const CNum& a, const CNum& b, CNum& destination, bool truncate)
{
    const bool negative = (a.m_value < 0) != (b.m_value < 0);
    // Dividing after the 128-bit multiplication keeps all operand digits; only the part below one
    // millionth is dropped. The sign is worked out apart, so the cut is toward zero.
    const u128 product =
        static_cast<u128>(Magnitude(a.m_value)) * Magnitude(b.m_value) / kMillion;
    if (product > static_cast<u128>(kMax))
    {
        destination.SetInvalidWithoutHook();
        return;
    }
    const std::int64_t p = static_cast<std::int64_t>(product);
    destination.SetValueState(negative ? -p : p, VALUESTATE_VALUE);
    const int n = destination.GetDecimals();
    if (truncate)
        destination.Truncate(n);
    else
        destination.Round(n);
}

void CNum::Divide(const CNum& a, const CNum& b, CNum& destination, bool truncate)
{
    // Division by zero gives an invalid result rather than a trap.
    if (b.m_value == 0)
    {
        destination.SetInvalid();
        return;
    }
    const bool negative = (a.m_value < 0) != (b.m_value < 0);
    const u64 dividend = Magnitude(a.m_value);
    const u64 divisor = Magnitude(b.m_value);
    // Quotients below one millionth are 0 (not rounded up).
    if (dividend == 0 || divisor / dividend > static_cast<u64>(kMillion))
    {
        destination.SetValueState(0, VALUESTATE_VALUE);
        return;
    }
    // The quotient in millionths from 128-bit arithmetic: exact, and the
    // remainder decides the seventh decimal.
    const u128 scaled = static_cast<u128>(dividend) * kMillion;
    u128 quotient = scaled / divisor;
    const u128 remainder = scaled % divisor;
    // Compares twice the remainder with the divisor, so halves round up in magnitude. For 2 / 3
    // the quotient 666666 leaves 2000000 of 3000000 and becomes 666667. The result is then rounded
    // again to the destination's decimals.
    if (!truncate && remainder * 2 >= divisor)
        ++quotient;
    if (quotient > static_cast<u128>(kMax))
    {
        destination.SetInvalid();
        return;
    }
    const std::int64_t q = static_cast<std::int64_t>(quotient);
    destination.SetValueState(negative ? -q : q, VALUESTATE_VALUE);
    const int n = destination.GetDecimals();
    if (truncate)
        destination.Truncate(n);
    else if (destination.Round(n).IsInvalid())
        destination.OnValueChanged(); // rounded past the range: invalid as above
}

void CNum::Negate(const CNum& source, CNum& destination)
{
    // The marker has no positive counterpart in 64 bits. An empty source becomes the value 0;
    // NegateKeepEmpty is for callers that need it to stay empty.
    if (source.IsInvalid() || source.m_value == kMarker)
    {
        destination.SetInvalid();
        return;
    }
    destination.SetValueState(-source.m_value, VALUESTATE_VALUE);
}

void CNum::NegateKeepEmpty(const CNum& source, CNum& destination)
{
    if (source.IsEmpty())
        destination.SetStateWithoutHook(VALUESTATE_EMPTY);
    else
        Negate(source, destination);
}

CNum& CNum::operator+=(const CNum& other)
{
    Add(other, *this);
    OnValueChanged();
    return *this;
}

CNum& CNum::operator-=(const CNum& other)
{
    Subtract(other, *this);
    OnValueChanged();
    return *this;
}

CNum& CNum::operator*=(const CNum& other)
{
    Multiply(other, *this);
    OnValueChanged();
    return *this;
}

void CNum::AddMillionths(int n)
{
    // An invalid number stays as it is, and the hook does not run.
    if (IsInvalid())
        return;
    std::int64_t sum = 0;
    const bool overflowed = __builtin_add_overflow(m_value, static_cast<std::int64_t>(n), &sum);
    if (Representable(overflowed, sum))
        SetValueState(sum, VALUESTATE_VALUE);
    else
        SetInvalidWithoutHook();
    OnValueChanged();
}

int CNum::ToInt() const
{
    // The fraction is cut toward zero, so -1.9 gives -1. Larger amounts stop at the int limits
    // instead of wrapping: 3000000000 gives 2147483647.
    const std::int64_t whole = m_value / kMillion;
    if (whole > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (whole < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

int CNum::Compare(const CNum& other) const
{
    // Compares the stored counts only and ignores the states, unlike the operators below.
    return m_value < other.m_value ? -1 : (m_value > other.m_value ? 1 : 0);
}

int CNum::CountIntegerDigits() const
{
    if (IsInvalid())
        return -1;
    // Zero and pure fractions have no integer digits: 0.5 gives 0 and 123.45 gives 3.
    u64 whole = Magnitude(m_value) / kMillion;
    int digits = 0;
    while (whole != 0)
    {
        whole /= 10;
        ++digits;
    }
    return digits;
}

bool operator==(const CNum& a, const CNum& b)
{
    // Empty equals the value 0 here, because only invalid is excluded.
    return !a.IsInvalid() && !b.IsInvalid() && a.GetRaw() == b.GetRaw();
}

bool operator!=(const CNum& a, const CNum& b)
{
    // Not the opposite of ==: with an invalid operand both are false, as are the ordering
    // operators, so !(a < b) does not imply a >= b.
    return !a.IsInvalid() && !b.IsInvalid() && a.GetRaw() != b.GetRaw();
}

bool operator<(const CNum& a, const CNum& b)
{
    return !a.IsInvalid() && !b.IsInvalid() && a.GetRaw() < b.GetRaw();
}

bool operator<=(const CNum& a, const CNum& b)
{
    return !a.IsInvalid() && !b.IsInvalid() && a.GetRaw() <= b.GetRaw();
}

bool operator>(const CNum& a, const CNum& b)
{
    return !a.IsInvalid() && !b.IsInvalid() && a.GetRaw() > b.GetRaw();
}

bool operator>=(const CNum& a, const CNum& b)
{
    return !a.IsInvalid() && !b.IsInvalid() && a.GetRaw() >= b.GetRaw();
}
