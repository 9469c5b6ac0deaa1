#pragma once

#include <string>

#include "util/value/date.h"
#include "util/value/num.h"

class CBlkData;

// Whether an imported value fits the cell it is meant for, by the limit the
// cell was registered with: an import refuses what does not fit rather than
// letting the cell cut or round it away. Each answers an empty text when the
// value fits, else the reason in Swedish for the import's report.

// A text no longer than the cell's length (in characters).
std::string TextFitsCell(const CBlkData& block, int cellId, const std::string& text);
// A number whose whole part lies within the cell's limit (either sign) and
// that has no more decimals than the cell keeps; an empty number fits.
std::string NumberFitsCell(const CBlkData& block, int cellId, const CNum& value);
// A register amount ("1234.50", "." the decimal sign; empty is no amount)
// parsed into `value` and fitting the cell.
std::string AmountTextFitsCell(const CBlkData& block, int cellId, const std::string& text, CNum& value);
// A register date ("YYYY-MM-DD"; empty is no date) parsed into `date`.
std::string DateTextFits(const std::string& text, CPDate& date);

// Characters of a UTF-8 text.
int Utf8Length(const std::string& text);
