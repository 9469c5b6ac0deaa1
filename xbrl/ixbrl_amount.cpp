/*
 * Turns amount texts into a digit string with a power of ten, and back. ParseReportAmount and
 * ParseIxNumber settle the separator and the grouping characters, then share ParseDigits, which
 * ends in Normalise so that equal values get equal digits and exponent. Scaling afterwards touches
 * the exponent alone. ToDisplayText regroups what ToPlainText gives.
 */
#include "xbrl/ixbrl_amount.h"

namespace xbrl {

namespace {

// Brings an amount to its single form: "007500" with exponent 0 becomes "75" with exponent 2. Zero
// ends with no digits, exponent 0 and no minus, which IsZero relies on.
void Normalise(CDecimalAmount& amount)
{
    std::size_t lead = 0;
    while (lead < amount.digits.size() && amount.digits[lead] == '0')
        ++lead;
    amount.digits.erase(0, lead);
    while (!amount.digits.empty() && amount.digits.back() == '0')
    {
        amount.digits.pop_back();
        ++amount.exponent;
    }
    if (amount.digits.empty())
    {
        amount.exponent = 0;
        amount.negative = false;
    }
}

// Takes "<int>[<sep><fraction>]" with `group` between digit groups removed.
bool ParseDigits(std::string_view text, char decimalSeparator, std::string_view groupChars, CDecimalAmount& amount)
{
    // After the separator, grouping characters and a second separator are refused: with a decimal
    // comma, "1,5 0" fails. `amount` is left untouched on failure.
    std::string whole, fraction;
    bool inFraction = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
        {
            (inFraction ? fraction : whole) += c;
            any = true;
        }
        else if (c == decimalSeparator && !inFraction)
            inFraction = true;
        else if (groupChars.find(c) != std::string_view::npos && !inFraction)
            continue;
        else if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size() &&
                 static_cast<unsigned char>(text[i + 1]) == 0xA0 && !inFraction)
            ++i; // no-break space between groups
        else if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < text.size() &&
                 static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                 (static_cast<unsigned char>(text[i + 2]) == 0x89 || static_cast<unsigned char>(text[i + 2]) == 0xAF) &&
                 !inFraction)
            i += 2; // thin or narrow no-break space
        else
            return false;
    }
    // A lone separator holds no digit and is no amount, while ",5" is one.
    if (!any)
        return false;
    // "1 234,50" gives "123450" with exponent -2, which Normalise turns into "12345" with exponent
    // -1.
    amount.digits = whole + fraction;
    amount.exponent = -static_cast<int>(fraction.size());
    Normalise(amount);
    return true;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

CDecimalAmount CDecimalAmount::Scaled(int power) const
{
    CDecimalAmount copy = *this;
    // Zero keeps exponent 0, its normal form.
    if (!copy.IsZero())
        copy.exponent += power;
    return copy;
}

std::string CDecimalAmount::ToPlainText() const
{
    if (IsZero())
        return "0";
    std::string text;
    if (exponent >= 0)
        text = digits + std::string(exponent, '0');
    else
    {
        const std::size_t fractionLength = static_cast<std::size_t>(-exponent);
        std::string padded = digits;
        // Zeros are put in front until one digit stands before the point: "5" with exponent -2
        // becomes "005" and then "0.05".
        if (padded.size() <= fractionLength)
            padded.insert(0, fractionLength - padded.size() + 1, '0');
        text = padded.substr(0, padded.size() - fractionLength) + "." + padded.substr(padded.size() - fractionLength);
    }
    return negative ? "-" + text : text;
}

std::string CDecimalAmount::ToDisplayText() const
{
    // The copy is positive, so a caller that wants the sign shown must write it itself.
    std::string plain = CDecimalAmount{false, digits, exponent}.ToPlainText();
    const std::size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i)
    {
        // Groups are counted from the right: in "1234" three digits remain at index 1, so the
        // blank goes there.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += whole[i];
    }
    if (point != std::string::npos)
        grouped += "," + plain.substr(point + 1);
    return grouped;
}

bool ParseReportAmount(std::string_view text, CDecimalAmount& amount)
{
    // One form of minus is taken off; a second one, as in "(-5)", reaches ParseDigits and fails.
    text = Trim(text);
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    {
        negative = true;
        text = Trim(text.substr(1, text.size() - 2));
    }
    else if (!text.empty() && text.front() == '-')
    {
        negative = true;
        text = Trim(text.substr(1));
    }
    else if (text.size() >= 3 && text.substr(0, 3) == "\xE2\x88\x92")
    {
        negative = true;
        text = Trim(text.substr(3));
    }
    // A comma is the decimal separator; a point is one only when no comma is there.
    const char separator = text.find(',') != std::string_view::npos ? ',' : '.';
    // Blanks are the grouping characters here, so when a comma is present a point is refused:
    // "1.234,5" is no amount.
    if (!ParseDigits(text, separator, " ", amount))
        return false;
    amount.negative = negative && !amount.IsZero();
    return true;
}

bool ParseIxNumber(std::string_view text, std::string_view format, CDecimalAmount& amount)
{
    // "ixt:num-comma-decimal" is compared as "num-comma-decimal"; letter case counts.
    const std::size_t colon = format.find(':');
    if (colon != std::string_view::npos)
        format = format.substr(colon + 1);
    text = Trim(text);
    if (format == "fixed-zero" || format == "zerodash")
    {
        amount = CDecimalAmount{};
        return true;
    }
    // No sign is read here: a minus in the text makes ParseDigits fail, and the caller has to
    // supply the sign.
    if (format.empty() || format == "num-dot-decimal" || format == "numdotdecimal")
        return ParseDigits(text, '.', " ,", amount);
    if (format == "num-comma-decimal" || format == "numcommadecimal" || format == "numspacecomma")
        return ParseDigits(text, ',', " .", amount);
    return false;
}

} // namespace xbrl
