/*
 * Does the date and amount arithmetic of the payroll-tax forms as free functions without shared
 * state. Dates become a split year, a share or a year fraction; those and the rates then turn
 * balances into deductions, bases and taxes in whole kronor. Value states travel along: an empty
 * operand counts as 0 in the products, while an invalid one spoils the result unless it is a rate
 * or share on a zero amount.
 */
#include "blocks/payroll_tax/payroll_tax_kit.h"

#include "blocks/routines/blk_routines.h"
#include "util/value/format.h"

// Dates that form no year return the default split: valid false, no dates and 0 months. From
// 2010-09-01 to 2012-02-29, part 1 ends 2010-12-31 with 12 - 9 + 1 = 4 months, and part 2 has
// (2012 - 2010 - 1) * 12 + 2 = 14.
SFiscalSplit SplitFiscalYear(const CPDate& start, const CPDate& end)
{
    SFiscalSplit s;
    if (!start.HasValue() || !end.HasValue() || end < start)
        return s;
    s.valid = true;
    s.start = start;
    s.end = end;
    const CPDate newYearsEve(start.GetYear(), 12, 31);
    s.part1End = newYearsEve < end ? newYearsEve : end;
    s.months1 = s.part1End.GetMonth() - start.GetMonth() + 1;
    if (end.GetYear() > start.GetYear())
    {
        s.part2Start = CPDate(start.GetYear() + 1, 1, 1);
        s.months2 = (end.GetYear() - start.GetYear() - 1) * 12 + end.GetMonth();
    }
    return s;
}

int YearLengthForShare(const CPDate& start, const CPDate& end)
{
    // The end date plays no part in this test: a year from 2012-01-01 to 2012-02-10 still counts
    // 366.
    if (start.GetMonth() <= 2 && CPDate::IsLeapYear(start.GetYear()))
        return 366;
    // From 2011-07-01, an end of 2012-06-30 gives 366 but 2012-02-28 gives 365. The leap-year test
    // comes first, so 29 February is built only for a year that has one.
    if (end.GetYear() > start.GetYear() && CPDate::IsLeapYear(end.GetYear()) &&
        CPDate(end.GetYear(), 2, 29) <= end)
        return 366;
    return 365;
}

CNum2 OpeningBalanceShare(const CPDate& start, const CPDate& end, const CPDate& dissolution)
{
    CNum2 share;
    const SFiscalSplit split = SplitFiscalYear(start, end);
    if (!split.valid)
    {
        // Empty, not invalid: OpeningBalanceDeduction counts an empty share as 0.
        share.SetEmpty();
        return share;
    }
    const bool dissolved = dissolution.HasValue() && start <= dissolution && dissolution <= end;
    // The later date goes first, and the 1 counts the first day too. A year from 2011-01-01
    // dissolved on 2011-06-30 has 181 days: 85 * 181 / 365 = 42.1506, cut to 42.15.
    const int days = CPDate::DaysBetween(dissolved ? dissolution : end, start) + 1;
    share.SetFromDouble(true, 2, 85.0 * days / YearLengthForShare(start, end));
    return share;
}

namespace
{
// True for an invalid number as well, so callers must ask IsInvalid of the amount before relying
// on it.
bool IsZero(const CNum& n) { return !n.IsValue() || n.GetRaw() == 0; }
double ValueOf(const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; }
} // namespace

// Unlike OpeningBalanceShare it neither checks the dates nor cuts the result, so the cut is left
// to YieldTaxBase.
double YieldYearFraction(const CPDate& start, const CPDate& end, const CPDate& dissolution)
{
    const bool dissolved = dissolution.HasValue() && start <= dissolution && dissolution <= end;
    const int days = CPDate::DaysBetween(dissolved ? dissolution : end, start) + 1;
    return static_cast<double>(days) / YearLengthForShare(start, end);
}

CNum0 OpeningBalanceDeduction(const CNum& balance, const CNum& percent, const CNum& share)
{
    CNum0 deduction;
    // Rate and share are both percentages, hence the division by 10000: 100010 * 4.00 * 42.15 /
    // 10000 = 1686.17, cut to 1686.
    if (balance.IsInvalid() || (!IsZero(balance) && (percent.IsInvalid() || share.IsInvalid())))
        deduction.SetInvalidWithoutHook();
    else
        deduction.SetFromDouble(true, 0, ValueOf(balance) * ValueOf(percent) * ValueOf(share) / 10000.0);
    return deduction;
}

// Cuts to whole kronor first and then to hundreds: 123456 at 2.00 percent over half a year is
// 1234.56, then 1234, then 1200.
CNum0 YieldTaxBase(const CNum& balance, const CNum& percent, double yearFraction)
{
    CNum0 base;
    if (balance.IsInvalid() || (!IsZero(balance) && percent.IsInvalid()))
        base.SetInvalidWithoutHook();
    else
        base.SetFromDouble(true, 0, ValueOf(balance) * ValueOf(percent) / 100.0 * yearFraction);
    return TruncatedToHundreds(base);
}

std::string DateText(const CPDate& date)
{
    return date.HasValue() ? FormatArgs("%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay())
                           : std::string();
}

std::string BalanceLabel(const CPDate& date) { return date.HasValue() ? "Saldo " + DateText(date) : "Saldo ###"; }

std::string JoinPeriodText(const std::string& x, const std::string& y)
{
    return y.empty() ? x : x + " - " + y;
}

std::string PeriodText(const CPDate& from, const CPDate& to) { return JoinPeriodText(DateText(from), DateText(to)); }

CNum0 TruncatedProduct(const CNum& amount, const CNum& percent)
{
    CNum0 out;
    const bool amountZero = !amount.IsValue() || amount.GetRaw() == 0;
    // A lacking rate on an empty or zero amount gives 0, so an unused row does not make the sums
    // invalid.
    if (amount.IsInvalid() || (percent.IsInvalid() && !amountZero))
    {
        out.SetInvalidWithoutHook();
        return out;
    }
    const double a = amount.IsValue() ? amount.ToDouble() : 0.0;
    const double p = percent.IsValue() ? percent.ToDouble() : 0.0;
    out.SetFromDouble(true, 0, a * p / 100.0);
    return out;
}

CNum0 Plus(const CNum& a, const CNum& b)
{
    CNum0 out;
    a.Add(b, out);
    return out;
}

CNum0 Minus(const CNum& a, const CNum& b)
{
    CNum0 out;
    a.Subtract(b, out);
    return out;
}

CNum0 Negated(const CNum& a)
{
    CNum0 out;
    CNum::Negate(a, out);
    return out;
}

CNum0 TruncatedCopy(const CNum& source)
{
    CNum0 out;
    out.Assign(source, true, 0);
    return out;
}

CNum0 RoundedCopy(const CNum& source)
{
    CNum0 out;
    out.Assign(source, false, 0);
    return out;
}

// Works on a copy because TruncateToHundreds changes its argument: 1299 becomes 1200 and -1299
// becomes -1200.
CNum0 TruncatedToHundreds(const CNum& value)
{
    CNum0 out = TruncatedCopy(value);
    TruncateToHundreds(out);
    return out;
}
