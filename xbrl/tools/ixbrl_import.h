#pragma once

#include <set>
#include <string>

class CReportDoc;

namespace xbrl {
class CXBRLFacts;
}

// Puts the facts of an iXBRL file into an annual report: each table row
// and text whose element has a fact takes its value, by the year of its
// column. The file is read and checked whole first; nothing is changed
// when it cannot be.
namespace xbrl::tools {

struct CImportResult
{
    int valuesWritten = 0;
    std::set<std::string> documents; // ids of the headings that got a value
};

// Writes the values into the document's tables and texts. Amounts are
// written in the report's unit (`reportScale`: 0 kr, 3 tkr, 6 mkr); sum
// cells ("#SUM#", "#DELSUM#") keep their placeholders; an opening-balance
// row ("Ingående ...") shows last year's value in the current-year column.
void InsertFactValues(CReportDoc& document, const CXBRLFacts& facts, int reportScale, CImportResult& result);

// The template file filled with the file's facts, saved as `outputPath`.
// False with `error` when the iXBRL file or the template cannot be read
// (nothing is written then) or the output cannot be written.
bool ImportIxbrlIntoTemplate(const std::string& templatePath, const std::string& ixbrlPath, int reportScale,
                             const std::string& outputPath, CImportResult& result, std::string& error);

} // namespace xbrl::tools
