#pragma once

#include <string>
#include <vector>

class CArFieldMan;
class CReportCtrl;
class CReportDoc;
class CRepTabell;
struct CRepTabellCell;
class CRepTabellRad;

// The computed values of report tables: every cell text is a formula or one
// of the sum markers "#SUM#", "#DELSUM#" and "#RADSUM#", and every value is
// written in the form its type demands. Cell texts are never changed.

// The text of zero amounts (the setting "Nollsaldorepresentation"; "-" by default).
const std::string& GetZeroText();
void SetZeroText(const std::string& text);
// The document id of the heading being printed or collected (the rounding
// difference is not placed under "MedelDisponeraAbstract").
std::string& ProcessedHeadingDocId();

void FormatCellValueText(std::string& text, int type, bool unscaled);
void FormatAmountText(std::string& text, bool unscaled);
void FormatAmountPerShareText(std::string& text, bool unscaled);

// FormatCellValueText by the type of cell (column, row); type 63151 for the
// per-share dividend element.
void FormatCellValue(const CRepTabell& table, const std::string& elementName, std::string& text, int column, int row,
                     bool unscaled);
// A number text written by the type of a column with the locale's decimal
// sign (`localeSign`) or ".": "0" for an unreadable text, whole units with
// grouping for amounts and whole numbers, one or two decimals, else six
// decimals with trailing zeros cut; "#" invalid, "" empty.
std::string FormatColumnNumber(const CRepTabell& table, const std::string& text, int column, bool localeSign);

// Sum of column `column` over the rows from <= j < to: `result` the exact sum
// written by the type, `difference` the exact minus the shown sum; true when
// a rounding difference is left.
bool ColumnSum(CRepTabell& table, CArFieldMan& fields, int column, int from, int to, std::string& difference,
               std::string& result);
// Sum across row `row`, columns 1 to the last.
bool RowSum(CRepTabell& table, CArFieldMan& fields, int row, std::string& difference, std::string& result);
// The cell of column `column` above the sum row that takes the difference.
CRepTabellCell* FindRoundingCell(CRepTabell& table, CArFieldMan& fields, int column, int sumRow);
bool IsRoundingAdjustableRow(const CRepTabellCell* cell, const CRepTabellRad* row);
// Computes every cell value of the table, rows top to bottom.
void CalculateValues(CRepTabell& table, CArFieldMan& fields, bool swedish);

// One free formula text with the controller's fields; "@@" becomes "@".
// A call from inside another one (a formula that leads back to itself) is
// refused with a message and answers the empty text.
std::string EvaluateFormulaText(CReportCtrl& ctrl, const std::string& text);
// Whether evaluating the formula books on one of the accounts; a call from
// inside another one is refused with a message and answers false.
bool FormulaUsesAccountTexts(CReportCtrl& ctrl, const std::string& text, const std::vector<std::string>& accounts);
bool FormulaUsesAccountNumbers(CReportCtrl& ctrl, const std::string& text, const std::vector<int>& accounts);
