#pragma once

#include "util/value/num.h"

#include <string>
#include <string_view>

// Table cells of the annual report whose text is a number or a small
// arithmetic expression print in the program's number format.
//
// Expressions: numbers in the user's format (blanks ignored, the thousands
// separator accepted between groups of three), "+", "-", "*", "/" with
// "*" and "/" binding first and left to right, brackets, and any number of
// "-" in front of a number, each flipping its sign. Products are exact and
// rounded to millionths (halves away from zero); quotients are rounded to
// millionths.

// The value of the expression (six decimals). Empty for an empty text;
// invalid for a text that is no expression, a division by zero, an empty
// bracket pair "()" or a bracket that is not closed, and for any
// expression with an invalid part.
CNum EvaluateNumberExpression(std::string_view text);

// The cell text to print: the value written with the decimal sign and the
// thousands separator, without trailing zero decimals (and without the
// decimal sign when none remain); an empty text for an empty value; the
// text unchanged when it is no valid expression.
std::string FormatCellNumberText(const std::string& text);
