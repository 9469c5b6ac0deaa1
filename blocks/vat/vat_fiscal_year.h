#pragma once

#include "util/value/date.h"

// The fiscal year the VAT appendices lay their periods out over: the open
// closing's, from its closing info; a test may install dates of its own.
using VatFiscalYearSource = bool (*)(CPDate& start, CPDate& end);
void SetVatFiscalYearSource(VatFiscalYearSource source);
// False (both dates unset) when the closing gives no fiscal year.
bool GetVatFiscalYear(CPDate& start, CPDate& end);
