#pragma once

#include <string>

#include "xbrl/ixbrl_writer.h"

// The tool's input of the iXBRL writer: a tab-separated file of submission
// records. Lines beginning with "#" give the report ("#org", "#company",
// "#schema", "#scale", "#year <id> <start> <end>"; any other "#" line is a
// comment), the line "document<TAB>element..." is the header, and every
// further line is one value: document, element, year, value, unit, decimals.
namespace xbrl::tools {

// False with `error` naming the source and line for a damaged file. A file
// that is not UTF-8 is read as Windows-1252.
bool ReadIxbrlRecords(const std::string& text, const std::string& source, CIxbrlReport& report, std::string& error);

} // namespace xbrl::tools
