#pragma once

#include <string>

class CReportDoc;

// The opening-balance rows of the K2 annual-report template's note tables:
// for each "Vid årets början" row that follows an "Ackumulerade …" row, the
// note heading, "Ingående <what is accumulated>" and the row's formula,
// one tab-separated line each. A developer listing.
namespace xbrl::tools {

// Over the template document already loaded.
std::string ListK2OpeningBalanceRows(CReportDoc& document);

// Loads "ardokk2from2016.mal" from the template folder; false with `error`
// naming the file when it is missing or cannot be read.
bool BuildK2OpeningBalanceRowList(const std::string& templateFolder, std::string& text, std::string& error);

} // namespace xbrl::tools
