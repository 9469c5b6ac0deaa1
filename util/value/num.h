#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/value/value_type.h"

// CNum: an exact decimal number, kept as a signed 64-bit count of millionths
// (1.5 is stored as 1500000) with the three value states. Every amount, rate
// and quantity of the program is a CNum or one of the typed subclasses
// CNum0 ... CNum6 (num_types.h), which differ only in how many decimals they
// keep. Nothing throws: overflow, division by zero and invalid operands leave
// the result invalid. Whenever the state is not "value" the stored value is 0.
//
// Separator arguments of the text operations (decimal sign, grouping
// character) are Unicode code points, or kNumSepNone / kNumSepLocale.

// No separator (no fraction, no grouping).
inline constexpr char32_t kNumSepNone = 0;
// The separator of the current locale settings (for the parser's grouping
// argument: recognise the grouping character automatically).
inline constexpr char32_t kNumSepLocale = 1;

// Room for the longest text ToDigitText writes, terminating zero included:
// sign, 13 whole digits with four grouping characters and a decimal sign of
// up to four UTF-8 bytes each, six decimals.
inline constexpr int kNumDigitTextCapacity = 48;

class CNum : public CPFormatBaseClass
{
public:
    // The bit pattern of a conversion that cannot be represented; it is
    // never stored: whatever would produce it makes the number invalid.
    static constexpr std::int64_t kMarker = INT64_MIN;
    static constexpr std::int64_t kMillion = 1000000;
    // The largest whole part a number can hold (and the parser accepts).
    static constexpr std::int64_t kMaxWholePart = INT64_MAX / kMillion;

    CNum() = default;
    CNum(int n) : m_value(static_cast<std::int64_t>(n) * kMillion) {}
    CNum(const CNum&) = default;
    ~CNum() override = default;

    int GetTypeId() const override { return TYPEID_NUM6; }
    // Runs after every change made through the number's own operations.
    virtual void OnValueChanged() {}
    // How many decimals the type keeps: governs text, rounding on
    // assignment, the rounding of quotients and the split of Multiply.
    virtual int GetDecimals() const { return 6; }

    // Copies value and state unchanged, then the hook.
    CNum& operator=(const CNum& other);
    // x millionths rounded half away from zero; out of range or NaN gives
    // invalid. Then the hook.
    CNum& operator=(double x);

    // ---- setters without hook -------------------------------------------
    // The double conversion of operator=(double), then SetRaw(truncate, n).
    void SetFromDouble(bool truncate, int n, double x);
    // Stores v millionths, then cuts (truncate) or rounds to n decimals.
    // False and invalid for the marker or when rounding leaves the range.
    bool SetRaw(std::int64_t v, bool truncate, int n);
    // Copies value and state of src, then cuts or rounds to n decimals.
    CNum& Assign(const CNum& src, bool truncate, int n);
    void SetInvalidWithoutHook() { SetStateWithoutHook(VALUESTATE_INVALID); }
    // Sets any state (0 included); clears the value for a non-zero state.
    void SetStateWithoutHook(int state);

    // ---- setters with hook ----------------------------------------------
    void SetInvalid() { SetState(VALUESTATE_INVALID); }
    void SetEmpty() { SetState(VALUESTATE_EMPTY); }
    // State 0 changes nothing; any other state clears the value.
    void SetState(int state);

    // ---- rounding in place (no hook, state kept) ------------------------
    // n = 0...5 decimals, -1...-3 whole tens, hundreds, thousands (below -3
    // counts as -3); n >= 6 changes nothing.
    CNum& Truncate(int n);
    // Half away from zero. A result outside the range makes the number
    // invalid.
    CNum& Round(int n);

    // ---- arithmetic into a destination (destination's hook not called) --
    // An invalid operand or an overflow makes the destination invalid; an
    // empty operand counts as 0 and the result is a value.
    void Add(const CNum& other, CNum& destination) const;
    void Subtract(const CNum& other, CNum& destination) const;
    // this (taken to GetDecimals() decimals) times other (taken to
    // 6 - GetDecimals() decimals); the product is not rounded.
    void Multiply(const CNum& other, CNum& destination) const;
    // The exact product, cut to millionths, then cut or rounded to the
    // destination's decimals. States are not looked at (non-values are 0).
    static void MultiplyExact(const CNum& a, const CNum& b, CNum& destination, bool truncate);
    // a / b to six decimals (the seventh rounds unless truncate), then cut or
    // rounded to the destination's decimals. States are not looked at; a zero
    // divisor or a quotient out of range makes the destination invalid and
    // runs its hook.
    static void Divide(const CNum& a, const CNum& b, CNum& destination, bool truncate);
    static void Divide(const CNum& a, const CNum& b, CNum& destination)
    {
        Divide(a, b, destination, false);
    }
    // -source; an empty source gives 0. An invalid source makes the
    // destination invalid and runs its hook.
    static void Negate(const CNum& source, CNum& destination);
    // As Negate, but an empty source gives an empty destination.
    static void NegateKeepEmpty(const CNum& source, CNum& destination);

    // ---- arithmetic in place, each followed by the hook -----------------
    CNum& operator+=(const CNum& other);
    CNum& operator-=(const CNum& other);
    CNum& operator*=(const CNum& other);
    // Adds n millionths; an invalid number stays as it is.
    void AddMillionths(int n);

    // ---- queries --------------------------------------------------------
    int GetState() const { return m_state; }
    bool IsEmpty() const { return m_state == VALUESTATE_EMPTY; }
    bool IsInvalid() const { return m_state == VALUESTATE_INVALID; }
    bool IsValue() const { return m_state == VALUESTATE_VALUE; }
    // The stored count of millionths (0 for a non-value).
    std::int64_t GetRaw() const { return m_value; }
    // The whole part cut toward zero, clamped to the int range.
    int ToInt() const;
    double ToDouble() const { return static_cast<double>(m_value) / kMillion; }
    // -1, 0, 1 by the stored values; states are not looked at.
    int Compare(const CNum& other) const;
    // Digits of the whole part's magnitude (0 for |x| < 1); -1 when invalid.
    int CountIntegerDigits() const;

    // ---- text (num_text.cpp) --------------------------------------------
    // Sets the number from user or foreign text. decimalSign: kNumSepNone
    // (no fraction), kNumSepLocale or a character. grouping: kNumSepNone (no
    // grouping), kNumSepLocale (recognised automatically) or a character
    // accepted besides the usual ones. Grouping is accepted only between
    // proper groups of three digits. Extra decimals round half away from
    // zero. True when the result is a value or empty; the hook runs always.
    bool Parse(const char* text, char32_t decimalSign, char32_t grouping);
    bool Parse(std::string_view text, char32_t decimalSign, char32_t grouping);
    // Reads back exactly what FormatText writes in style 0, 1 or 9 (the
    // layout). The hook runs always.
    bool ParseCanonical(std::string_view text, int layout);
    // Writes the digits of the value (the state is not looked at) with the
    // decimal sign (kNumSepNone, kNumSepLocale or a character) and grouping
    // (kNumSepNone, kNumSepLocale or a character); the type's decimals are cut,
    // not rounded.
    // `buffer` holds kNumDigitTextCapacity chars; returns the length.
    int ToDigitText(char* buffer, char32_t decimalSign, char32_t grouping) const;
    // The text in one of the styles: 0 all decimals; 1 all decimals,
    // grouped; 2 trailing zeros cut; 3 cut and grouped; 4 the default style
    // (SetDefaultNumFormatMode); 5 cut to at least two decimals, grouped;
    // 9 digits only, no decimal sign. Invalid gives "#", empty "".
    std::string& FormatText(std::string& out, int style, char32_t decimalSign,
                            char32_t grouping) const;
    std::string FormatText(int style = 0, char32_t decimalSign = kNumSepLocale,
                           char32_t grouping = kNumSepNone) const;
    // The formatter's conversions N and E (and the machine forms with the
    // modifiers q and m).
    std::string& Format(std::string& out, const char* directive, int directiveLength, char conversion,
                        char modifier) const override;

protected:
    void SetValueState(std::int64_t value, int state)
    {
        m_value = value;
        m_state = state;
    }

private:
    std::int64_t m_value = 0;
    std::int32_t m_state = VALUESTATE_VALUE;
};

// Comparisons see the stored values (an empty number compares as 0, 1.50
// equals 1.5 whatever the types) and are false when either side is invalid,
// operator!= included.
bool operator==(const CNum& a, const CNum& b);
bool operator!=(const CNum& a, const CNum& b);
bool operator<(const CNum& a, const CNum& b);
bool operator<=(const CNum& a, const CNum& b);
bool operator>(const CNum& a, const CNum& b);
bool operator>=(const CNum& a, const CNum& b);
