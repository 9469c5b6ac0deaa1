#pragma once

#include "util/value/date.h"

// The fiscal year the VAT appendices lay their periods out over. The
// program installs the open closing's dates; without them the year ends
// on the closing date and begins the day after the previous one.
using VatFiscalYearSource = bool (*)(CPDate& start, CPDate& end);
void SetVatFiscalYearSource(VatFiscalYearSource source);
// False (both dates unset) when the closing gives no fiscal year.
bool GetVatFiscalYear(CPDate& start, CPDate& end);
