#pragma once

#include <functional>
#include <string>
#include <vector>

// The amount the statement of changes in equity carries forward to the new
// year (the placeholders "#Balanseras i ny räkning#" of digitally filed
// reports), and the own-text rule of a report row.
namespace equity
{
// One cell of the statement's last column.
struct SEquityCell
{
    bool present = true;  // the row has a cell in that column
    std::string text;     // formula or literal
    std::string element;  // taxonomy name of the value
};

// Evaluates a cell's formula to its result text.
using CellEvaluator = std::function<std::string(const std::string& formula)>;

// The sum of the last column: rows whose element is not in the regime's
// list are left out (regime 2 with template version 21 and digital
// submission, other regime 2, regime 3; other regimes take every row);
// "AretsResultatEgetKapital" sets the total instead of adding; "#DELSUM#"
// counts 0. "#" for an invalid total, "" for an empty one, else the digits
// with two decimals in the locale's form.
std::string SumEquityChangeColumn(const std::vector<SEquityCell>& lastColumn, int regime, bool digitalSubmission,
                                  int templateVersion, const CellEvaluator& evaluate);

// The process-wide carried-forward text the cell evaluation reads.
std::string& CarriedForwardText();

// Before a report table is evaluated: without a regime the digital flag is
// cleared and nothing else happens; with a regime and digital submission the
// statement of changes in equity (its document id, letter case aside) sets
// the carried-forward text; everything else leaves it.
void SetTableContext(const std::string& documentId, const std::string& equityDocumentId, int regime,
                     bool& digitalSubmission, int templateVersion, const std::vector<SEquityCell>& lastColumn,
                     const CellEvaluator& evaluate);
void ResetTableContext();

// A row's own text as the text dialog stores it: any change, one of letter
// case only included, is stored (`store` runs); false when nothing changed.
bool ApplyOwnText(const std::string& openingText, const std::string& editedText,
                  const std::function<void(const std::string&)>& store);
} // namespace equity
