#pragma once

#include "report/editor/ar_font_settings.h"

#include <string>
#include <vector>

class CArFieldMan;
class CRepTabell;
struct CReportPrintSettings;

// What the choice of a table's printed columns and rows depends on besides
// the table: the rules of the report, the heading being printed and the
// closing.
struct CTableSelectionContext
{
    int regime = 0;          // 0 none, 2 K2, 3 K3
    bool digital = false;    // digital submission (always off without a regime)
    int version = -1;        // template version
    std::string headingName; // element name of the heading being printed
    bool fifthRowRule = false;
    const CReportPrintSettings* settings = nullptr;
    const CArFieldMan* fields = nullptr;
};

// Which columns print and how many are hidden.
void SelectPrintedColumns(const CRepTabell& table, const CTableSelectionContext& context, std::vector<bool>& printed,
                          int& hiddenCount);
// Which rows print; returns the number of printed rows.
int SelectPrintedRows(const CRepTabell& table, const std::vector<bool>& printedColumns,
                      const CTableSelectionContext& context, std::vector<bool>& printedRows);
// Whether a row has something to show; the out flags tell whether the cell
// that decided was "#SUM#" or "#DELSUM#".
bool RowHasValues(const CRepTabell& table, int row, const std::vector<bool>& printedColumns,
                  const CTableSelectionContext& context, bool& isSum, bool& isDelSum);

// A company-logo cell: "#Företagslogotyp#" (in front) or "#Företagslogotyp
// bakgrund#" (behind), optionally followed by "," and a size in percent
// (10 to 1000, else 100). Never a logo while digital filing is on.
bool ParseLogoCell(const std::string& text, bool digitalFiling, int& sizePercent, bool& background);
// The company's logo: a file of the closing folder (only the name's last
// part counts) with an image extension that exists; `file` gets its path.
bool IsClosingImageFile(const std::string& name, const std::string& closingFolder, std::string* file = nullptr);
// A picture reference of a cell resolved in the closing folder: only safe
// picture names, the file of the name's kind first, a file that decodes;
// `file` gets the path and `scale` the reference's scale in per cent.
bool ResolveCellPicture(const std::string& text, const std::string& closingFolder, std::string* file = nullptr,
                        int* scale = nullptr);

bool IsValueColumnType(int type);

bool IsSumTableName(const std::string& headingName);
bool UsesPlainCommentTitle(const std::string& headingName);
