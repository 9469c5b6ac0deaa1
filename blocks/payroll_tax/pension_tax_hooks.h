#pragma once

#include <string>

#include "util/value/date.h"
#include "util/value/num_types.h"

// What the calendar-year payroll-tax appendix asks outside its own cells.

// The window side installs the monthly premium dialog: it shows the month
// text over the months of the fiscal year and, on OK, answers true with the
// new text and its total. Without one the command does nothing.
using MonthPremiumEditor = bool (*)(const std::string& monthText, const CPDate& fiscalStart,
                                    const CPDate& closingDate, std::string& textOut, CNum0E& totalOut);
void SetMonthPremiumEditor(MonthPremiumEditor editor);
MonthPremiumEditor GetMonthPremiumEditor();

// The tax calculation "074" takes the year's payroll tax from the payroll-tax
// appendix through this interface (the block that implements it decides
// which sender types it accepts).
class IPensionTaxReceiver
{
public:
    virtual ~IPensionTaxReceiver() = default;
    virtual void TakePensionTaxAmount(int senderType, const CNum& amount, bool recalculate) = 0;
};
