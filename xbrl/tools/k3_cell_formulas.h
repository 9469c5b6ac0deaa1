#pragma once

#include <string>

#include "xbrl/template_files.h"
#include "xbrl/tools/k3_template_xml.h"

// Value cells of the generated K3 template: sum formulas, the cash-flow
// statement's balance expressions, key-ratio and employee-count
// placeholders, default note texts, and the row tests of the table writer.
// Column 0 holds the row label; outside the K2 2021 mode column 1 is the
// note reference and column 2 the current year, in it column 1 is the
// current year and there is no note column.
namespace xbrl::tools {

// "#SUM#", "#DELSUM#" or empty for the listed elements (exact names); any
// other element leaves the text.
void GetSumFormula(const std::string& element, std::string& cellText);
// The cash-flow statement's formulas and note references; other cells are
// left as they are.
void GetCashFlowFormula(const CTemplateRunContext& run, const std::string& element, int column, std::string& cellText);
// The employee counts; column 1 is the current year in both modes.
std::string GetEmployeeCountFormula(const std::string& element, int column);
// "#<ratio>#" in column 1, "#<ratio> fg år#" in other columns.
std::string GetKeyRatioPlaceholder(const std::string& element, int column);
std::string GetTableColumnCellType(int column, const std::string& partId, const std::string& columnCellType);
// Default texts of some notes, lines ended by CR LF as each text needs.
std::string GetDefaultNoteText(const CTemplateRunContext& run, const std::string& element);

bool IsVaravRow(const K3PartRow& row);
bool IsPersonnelCostRow(const K3PartRow& row);
bool IsDepreciationBreakdownRow(const K3PartRow& row);
bool IsDeferredTaxOrCountryColumn(int column, bool flag, const std::string& columnId);
// Sets both flags and returns true for financial items and appropriations.
bool IsFinancialOrAppropriationElement(const std::string& element, bool& flagA, bool& flagB);
bool IsRevaluationOrWipElement(const std::string& element);

} // namespace xbrl::tools
