#pragma once

#include <string>

// The developer checks of the digital templates: element names that a
// finished template uses more than once, and element tables whose rows
// all have a row number.
namespace xbrl::tools {

// The names (exact case) that the template's rows, cells and texts use more than
// once, each repetition as TAB + name (a name used three times is listed
// twice); the previous-year columns, which repeat the current year's
// names, and the equity names every template repeats are left aside, in
// K2 mode two note texts besides. False with `error` when the template
// cannot be loaded.
bool FindTemplateDoublets(const std::string& templatePath, bool k2Mode, std::string& doublets, std::string& error);

// Whether every row of the element table has an ID of 1 or more; the first
// row that has not is named by line in `firstBad`. False with `error` when
// the table cannot be read.
bool CheckTemplateRowIds(const std::string& tablePath, bool& allNumbered, std::string& firstBad, std::string& error);

} // namespace xbrl::tools
