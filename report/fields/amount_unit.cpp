/*
 * Converts amounts between whole currency and the unit of the report, and names that unit.
 * Everything is derived at call time from one shared state: the context flags choose a unit code,
 * the code gives a divisor, and either no-scaling switch forces the divisor to 1. Changing a
 * switch therefore affects the next call at once, with nothing cached.
 */
#include "report/fields/amount_unit.h"

#include <cmath>

#include "closing/base_bokf_data.h"

CAmountUnitState& AmountUnitState()
{
    static CAmountUnitState state;
    return state;
}

namespace
{
bool ScalingOff()
{
    const CAmountUnitState& s = AmountUnitState();
    return s.noScalingKeyRatios || s.noScalingSubmission;
}

// Ignores the no-scaling switches; callers combine it with ScalingOff or use GetAmountDivisor.
int CurrentDivisor() { return CBaseBokfData::UnitDivisor(CurrentAmountUnitCode()); }

bool IsEuroCode(int code) { return code >= 4 && code <= 6; }

// amount / divisor (value only, the state is not looked at), rounded half
// away from zero to `decimals`.
CNum Divide(const CNum& amount, int decimals)
{
    CNum value;
    // An amount that holds no value is divided as 0, which is why the scaling functions test
    // KeepsItsZero first.
    value.SetRaw(amount.IsValue() ? amount.GetRaw() : 0, false, 6);
    CNum result;
    CNum::Divide(value, CNum(GetAmountDivisor()), result, false);
    if (result.IsValue())
        result.Round(decimals);
    return result;
}

// An empty amount, or a valid zero, stays as it is when scaled.
bool KeepsItsZero(const CNum& amount) { return amount.IsEmpty() || (amount.IsValue() && amount.GetRaw() == 0); }
} // namespace

int CurrentAmountUnitCode()
{
    const CAmountUnitState& s = AmountUnitState();
    // The appropriation context wins when both contexts are on.
    if (s.appropriationContext)
        return s.appropriationCode;
    if (s.overviewContext)
        return s.overviewCode;
    return s.reportCode;
}

int GetAmountDivisor() { return ScalingOff() ? 1 : CurrentDivisor(); }

bool IsEuroReport() { return IsEuroCode(AmountUnitState().reportCode); }

bool IsAmountUnitWhole() { return ScalingOff() || CurrentDivisor() == 1; }
bool IsAmountUnitHundreds() { return !ScalingOff() && CurrentDivisor() == 100; }
bool IsAmountUnitThousands() { return !ScalingOff() && CurrentDivisor() == 1000; }
bool IsAmountUnitMillions() { return !ScalingOff() && CurrentDivisor() == 1000000; }

namespace
{
// `style` is a unit code that merely picks the wording: at divisor 1000, code 7 gives "Tkr" and
// other codes "kkr".
std::string UnitText(int style, int divisor, bool euro, bool sekForm)
{
    if (divisor == 1)
    {
        if (euro)
            return "Euro";
        if (sekForm)
            return "SEK";
        return style == 3 ? "SEK" : "kr";
    }
    if (divisor == 100 && euro)
        return "H Euro";
    if (divisor == 1000)
    {
        if (euro)
            return "T Euro";
        if (style == 7)
            return sekForm ? "TSEK" : "Tkr";
        return sekForm ? "KSEK" : "kkr";
    }
    if (divisor == 1000000)
        return sekForm ? "MSEK" : "Mkr";
    return "kr";
}
} // namespace

std::string GetAmountUnitText(bool sekForm)
{
    // The divisor follows the switches, so a report in thousands is labelled "kr" while scaling is
    // off.
    return UnitText(CurrentAmountUnitCode(), GetAmountDivisor(), IsEuroReport(), sekForm);
}

std::string AmountUnitTextOfCode(int code, int reportCode, bool sekForm)
{
    return UnitText(code, CBaseBokfData::UnitDivisor(code), IsEuroCode(reportCode), sekForm);
}

CNum ScaleAmountToReportUnit(const CNum& amount)
{
    // In thousands, 1234567 becomes 1234.57.
    return KeepsItsZero(amount) || IsAmountUnitWhole() ? amount : Divide(amount, 2);
}

CNum ScaleAmountToReportUnit6(const CNum& amount) { return KeepsItsZero(amount) ? amount : DivideByAmountUnit6(amount); }

CNum DivideByAmountUnit0(const CNum& amount)
{
    if (IsAmountUnitWhole())
        return amount;
    return Divide(amount, 0);
}

CNum DivideByAmountUnit6(const CNum& amount)
{
    if (IsAmountUnitWhole())
        return amount;
    return Divide(amount, 6);
}

CNum MultiplyByAmountUnit(const CNum& amount)
{
    if (IsAmountUnitWhole())
        return amount;
    CNum result;
    // Rounding to whole units means scaling is not fully undone: 1234.57 in thousands gives
    // 1234570, not 1234567.
    result = std::round(amount.ToDouble() * GetAmountDivisor());
    return result;
}
