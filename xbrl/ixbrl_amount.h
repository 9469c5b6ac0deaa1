#pragma once

#include <string>
#include <string_view>

// Exact decimal amounts of the iXBRL writer and reader: digits and a power
// of ten, so that scaling between kronor and the report's unit (tkr, mkr)
// never rounds through binary floating point.
namespace xbrl {

struct CDecimalAmount
{
    bool negative = false;
    std::string digits; // without leading zeros; empty for zero
    int exponent = 0;   // value = digits * 10^exponent

    bool IsZero() const { return digits.empty(); }
    // The same amount times 10^power.
    CDecimalAmount Scaled(int power) const;
    // Plain decimal text with a point: "-1234.5", "0".
    std::string ToPlainText() const;
    // Swedish display text of the absolute value: blanks between thousands,
    // a decimal comma ("1 234,50" keeps no trailing zeros: "1 234,5").
    std::string ToDisplayText() const;
};

// Reads an amount as the report shows it: blanks (also no-break and thin
// spaces) between digit groups, a decimal comma or point, a leading minus
// (also U+2212) or the amount in brackets. False for anything else.
bool ParseReportAmount(std::string_view text, CDecimalAmount& amount);

// Reads the content of an ix:nonFraction by its format: "num-dot-decimal"
// (the default), "num-comma-decimal", their older names
// "numdotdecimal"/"numcommadecimal", and "fixed-zero"/"zerodash" for a
// dash that means zero. Any prefix of the format is ignored.
bool ParseIxNumber(std::string_view text, std::string_view format, CDecimalAmount& amount);

} // namespace xbrl
