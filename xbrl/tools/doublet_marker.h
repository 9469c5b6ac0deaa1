#pragma once

#include <string>

// The duplicate element-name marker of the developers' template work: two
// walks over an annual-report document find the element names that occur
// more than once for the same year, number each, write the numbers into the
// document's texts and cells, and list the statement rows whose elements
// are duplicates.
namespace xbrl::tools {

enum class EDoubletMode
{
    Number = 0,      // every text and cell gets its number (or nothing)
    NumberCells = 2, // only cells with a number change; a cell with text is emptied
    MarkStatement = 3, // texts and cells whose element is also a statement row get "#XXXX#"
};

struct CDoubletMarkerInput
{
    std::string reportTemplate;
    std::string balanceSheet;
    std::string incomeStatement;
    EDoubletMode mode = EDoubletMode::Number;
    int templateVersion = 21; // of the note-table rule (K2)
};

// The marked template saved as `outputPath`, and the statement listing in
// `listing`. False with `error` when a file cannot be read or written.
bool MarkTemplateDoublets(const CDoubletMarkerInput& input, const std::string& outputPath, std::string& listing,
                          std::string& error);

} // namespace xbrl::tools
