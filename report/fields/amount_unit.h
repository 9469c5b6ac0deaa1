#pragma once

#include <string>

#include "util/value/num.h"

// The amount unit of the annual report. A closing keeps three unit codes
// (0-7, see AmountUnitCode): one for the report, one for the appropriation of
// profits, one for the multi-year overview. The closing installs them here;
// the printer and the submission walk switch the two contexts on and off, and
// key-ratio and submission computations switch scaling off. Every answer is
// worked out from this state at the moment of the call.
struct CAmountUnitState
{
    int reportCode = 0;
    int appropriationCode = 0;
    int overviewCode = 0;
    bool appropriationContext = false;
    bool overviewContext = false;
    bool noScalingKeyRatios = false;
    bool noScalingSubmission = false;
};

// The process-wide state (one user-interface thread).
CAmountUnitState& AmountUnitState();

// Sets one switch for the lifetime of the object and restores it afterwards.
class CScopedAmountSwitch
{
public:
    CScopedAmountSwitch(bool& flag, bool on) : m_flag(flag), m_previous(flag) { m_flag = on; }
    ~CScopedAmountSwitch() { m_flag = m_previous; }
    CScopedAmountSwitch(const CScopedAmountSwitch&) = delete;
    CScopedAmountSwitch& operator=(const CScopedAmountSwitch&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

// The code of the current context: appropriation, else overview, else report.
int CurrentAmountUnitCode();
// 1 while scaling is off, else the divisor of the current context.
int GetAmountDivisor();
// The report's own code (not the context's) is a euro code (4, 5, 6).
bool IsEuroReport();
bool IsAmountUnitWhole();
bool IsAmountUnitHundreds();
bool IsAmountUnitThousands();
bool IsAmountUnitMillions();
// "kr", "Tkr", "kkr", "Mkr", "Euro", "H Euro", "T Euro", or with sekForm
// "SEK", "TSEK", "KSEK", "MSEK".
std::string GetAmountUnitText(bool sekForm);
// The text of a unit code whatever the contexts and switches (for lists and
// headings that name a unit): the report's code decides the currency.
std::string AmountUnitTextOfCode(int code, int reportCode, bool sekForm);

// Empty and zero amounts come back unchanged, and so does every amount while
// the unit is whole; else amount / divisor rounded half away from zero to
// two (six) decimals.
CNum ScaleAmountToReportUnit(const CNum& amount);
CNum ScaleAmountToReportUnit6(const CNum& amount);
// The same division without the zero rule (an empty amount gives 0), to whole
// units or six decimals.
CNum DivideByAmountUnit0(const CNum& amount);
CNum DivideByAmountUnit6(const CNum& amount);
// Whole kronor of an amount given in the unit.
CNum MultiplyByAmountUnit(const CNum& amount);
