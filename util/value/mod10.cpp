/*
 * Computes and tests Luhn check digits. Validation and generation share LuhnSum and differ only in
 * the weight of the rightmost digit; CPMod10String stores a text along with the verdict.
 */
#include "util/value/mod10.h"

namespace
{
constexpr int kMaxMod10Digits = 32767;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Sums the Luhn products of the digits of `text`, walking from the right;
// the rightmost digit gets `firstWeight` (1 or 2). Returns the digit count.
int LuhnSum(std::string_view text, int firstWeight, int& sum)
{
    sum = 0;
    int count = 0;
    int weight = firstWeight;
    for (auto it = text.rbegin(); it != text.rend(); ++it)
    {
        if (!IsDigit(*it))
            continue;
        const int product = (*it - '0') * weight;
        // Products above 9 count as their digit sum: 8 * 2 = 16 gives 1 + 6 = 7. The weight flips
        // only on digits, so separators do not shift it.
        sum += product > 9 ? 1 + product % 10 : product;
        weight = weight == 1 ? 2 : 1;
        ++count;
    }
    return count;
}
}

bool IsMod10Valid(std::string_view text, int minDigits)
{
    int sum = 0;
    const int count = LuhnSum(text, 1, sum);
    return count >= minDigits && count <= kMaxMod10Digits && sum % 10 == 0;
}

char ComputeMod10CheckDigit(std::string_view text)
{
    int sum = 0;
    // Weight 2 leaves weight 1 for the digit to be appended. "18" sums to 7 + 1 = 8, giving '2',
    // and "182" sums to 10. The outer % 10 turns 10 into 0.
    LuhnSum(text, 2, sum);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string DigitsOnly(std::string_view text)
{
    std::string digits;
    for (char c : text)
        if (IsDigit(c))
            digits += c;
    return digits;
}

std::string CPMod10String::GetText(bool raw) const
{
    if (!m_valid)
        return {};
    return raw ? m_text : GetDigits();
}

std::string CPMod10String::GetDigits() const
{
    return m_text;
}

bool CPMod10String::HasOnlyDigits(std::string_view text) const
{
    return DigitsOnly(text).size() == text.size();
}

bool CPMod10String::IsCheckDigitValid() const
{
    // Requiring as many digits as characters fails a text with separators.
    return IsMod10Valid(m_text, static_cast<int>(m_text.size()));
}

bool CPMod10String::SetText(std::string_view text)
{
    // The text is stored first because IsCheckDigitValid reads m_text.
    m_text = std::string(text);
    m_valid = HasOnlyDigits(text) && IsCheckDigitValid();
    return m_valid;
}

bool CPMod10String::operator==(const CPMod10String& other) const
{
    return m_valid && other.m_valid && m_text == other.m_text;
}
