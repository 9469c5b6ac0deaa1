#pragma once

#include <string>
#include <string_view>

// Modulus-10 (Luhn) check digits, as used by Swedish personal identity and
// organisation numbers and by payment reference numbers.

// True when the digits of `text` (other characters are skipped) pass the
// Luhn sum, there are at least `minDigits` of them and at most 32767.
bool IsMod10Valid(std::string_view text, int minDigits);

// The digit that, appended to `text`, makes IsMod10Valid true.
char ComputeMod10CheckDigit(std::string_view text);

// The characters '0'-'9' of `text` in order; everything else is dropped.
std::string DigitsOnly(std::string_view text);

// A digit string together with the result of its check-digit test.
class CPMod10String
{
public:
    CPMod10String() = default;
    virtual ~CPMod10String() = default;

    // The empty text unless valid; then the stored text (raw) or GetDigits().
    virtual std::string GetText(bool raw) const;
    // The stored text; subclasses may give a formatted form.
    virtual std::string GetDigits() const;
    // True when `text` holds nothing but '0'-'9' (the empty text included).
    virtual bool HasOnlyDigits(std::string_view text) const;
    // The stored text passes the check with all its characters counted as digits.
    virtual bool IsCheckDigitValid() const;

    // Stores `text`; a text with anything but digits is kept but is never valid.
    // Returns the new validity.
    bool SetText(std::string_view text);
    bool IsValid() const { return m_valid; }

    // Equal only when both are valid and hold the same text.
    bool operator==(const CPMod10String& other) const;
    bool operator!=(const CPMod10String& other) const { return !(*this == other); }

private:
    std::string m_text;
    bool m_valid = false;
};
