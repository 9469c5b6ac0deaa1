#pragma once

#include <string>

#include "util/value/date.h"
#include "util/value/num_types.h"

// What every payroll-tax form shares: the split of a fiscal year at the new
// year, the share of the year for the opening-balance deduction, period
// texts and the products of an amount and a percentage.

// A fiscal year from `start` to the closing date `end`, split at the new
// year into part 1 (start to 31 December of start's year, or to end when
// earlier) and part 2 (1 January of the next year to end). A long first
// year that reaches a third calendar year keeps all of it in part 2, which
// then takes the rates of the closing date's year; its months are counted
// through every calendar year it covers.
struct SFiscalSplit
{
    bool valid = false; // both dates set and start not after end
    CPDate start{EDateInit::Unset};
    CPDate end{EDateInit::Unset};
    CPDate part1End{EDateInit::Unset};
    CPDate part2Start{EDateInit::Unset}; // unset: the year lies in one calendar year
    int months1 = 0;
    int months2 = 0; // 0 without a part 2
    bool HasPart2() const { return part2Start.HasValue(); }
};
SFiscalSplit SplitFiscalYear(const CPDate& start, const CPDate& end);

// The year length for the opening-balance share: 366 when the year starts
// in January or February of a leap year, or when it reaches into a later
// leap year on or after its 29 February; else 365.
int YearLengthForShare(const CPDate& start, const CPDate& end);

// 85 x days / year length, cut toward zero to two decimals; the days run
// from start to the dissolution date when that lies within the year, else
// to end, both counted. Empty when the dates do not form a year.
CNum2 OpeningBalanceShare(const CPDate& start, const CPDate& end, const CPDate& dissolution);

// The share of a year that a yield-tax base covers: the days from start to
// the dissolution date when that lies within the year, else to end, both
// counted, over the year length for the share. The dates form a year.
double YieldYearFraction(const CPDate& start, const CPDate& end, const CPDate& dissolution);

// The deduction for the opening balance of the pension provisions:
// balance x rate % x share %, cut toward zero to whole kronor. An invalid
// balance, or an invalid rate or share on a balance that is not 0, gives an
// invalid deduction.
CNum0 OpeningBalanceDeduction(const CNum& balance, const CNum& percent, const CNum& share);

// A yield-tax base: amount x rate % x the share of the year, cut toward
// zero to whole hundreds. An invalid amount, or an invalid rate on an amount
// that is not 0, gives an invalid base.
CNum0 YieldTaxBase(const CNum& balance, const CNum& percent, double yearFraction);

// "YYYY-MM-DD", the empty text for a date without a value.
std::string DateText(const CPDate& date);
// "Saldo YYYY-MM-DD", the label of a balance column; "Saldo ###" for a date
// without a value.
std::string BalanceLabel(const CPDate& date);
// "X - Y", or X alone when Y is empty.
std::string JoinPeriodText(const std::string& x, const std::string& y);
std::string PeriodText(const CPDate& from, const CPDate& to);

// amount x percent / 100 in double precision, cut toward zero to whole
// kronor. An empty operand counts as 0. An invalid amount, or an invalid
// percentage (a rate the rates file lacks) applied to an amount that is not
// 0, gives an invalid result, so that no tax is built on a guess.
CNum0 TruncatedProduct(const CNum& amount, const CNum& percent);

// A value below 0, and a value other than 0 (empty and invalid are neither).
inline bool IsNegative(const CNum& n) { return n.IsValue() && n.GetRaw() < 0; }
inline bool IsNonZero(const CNum& n) { return n.IsValue() && n.GetRaw() != 0; }

// a + b and a - b: an empty term counts as 0, an invalid one makes the
// result invalid; the result is a whole-kronor value.
CNum0 Plus(const CNum& a, const CNum& b);
CNum0 Minus(const CNum& a, const CNum& b);
CNum0 Negated(const CNum& a);
// Value and state of the source, cut toward zero to whole units.
CNum0 TruncatedCopy(const CNum& source);
// Half away from zero to whole units, keeping the state.
CNum0 RoundedCopy(const CNum& source);

// Cut toward zero to a whole multiple of 100, negative values too; the
// state stays (the yield-tax bases are stated in whole hundreds).
CNum0 TruncatedToHundreds(const CNum& value);
