#pragma once

#include <functional>
#include <string>

struct CKeyRatioInputs;
class IKeyRatioRows;

// Program-wide state of the report values, used on the user-interface
// thread only.

// On while a report is printed: the statement by function then shows income
// positive and costs negative.
bool& ReportPrintMode();
// On while the report printer prints a text element (".Belopp" names then
// give the amount in the report's unit).
bool& PrintingReportText();
// The text of the amount carried forward ("Balanseras i ny räkning"); the
// appropriation of profits supplies it, empty until then.
using CarriedForwardTextSource = std::function<std::string()>;
void SetCarriedForwardTextSource(CarriedForwardTextSource source);
std::string CarriedForwardText();

// Whether a template row's text, with its CR LF pairs removed, equals the
// name (case ignored).
bool RowTextEquals(const std::string& rowText, const std::string& name);

// The program's own inputs and rows (from the open closing and the two
// global templates).
CKeyRatioInputs ProgramKeyRatioInputs();
IKeyRatioRows& ProgramKeyRatioRows();

// On while the report values are computed: amounts stay in kronor whatever
// the report's unit.
bool& AmountUnitScalingOff();

// An amount divided by the report's unit (ReportUnitDivisor), rounded half
// away from zero to two decimals; unchanged in whole kronor.
class CNum2;
class CNum;
CNum2 ScaleToReportUnit(const CNum& amount);

// The divisor of the annual report's amount unit (1, 1000, ...).
int ReportUnitDivisor();

// The setting "KortRRRubrik": calendar-year columns are headed by the year alone.
bool& ShortStatementHeadings();
