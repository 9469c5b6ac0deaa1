/*
 * Holds the one monthly premium dialog function, null until set; a later call replaces it.
 */
#include "blocks/payroll_tax/pension_tax_hooks.h"

namespace
{
MonthPremiumEditor g_editor = nullptr;
}

void SetMonthPremiumEditor(MonthPremiumEditor editor) { g_editor = editor; }
MonthPremiumEditor GetMonthPremiumEditor() { return g_editor; }
