#pragma once

#include <string>

#include "util/value/date.h"

class CSieFile;

// The facts every transfer file to the audit, tax and group programs begins
// with, taken from the open closing and the program.
struct CExportHeaderFacts
{
    std::string programVersion; // first word of the program's file version
    std::string userName;
    CPDateEx today;
    std::string customerNumber;
    std::string orgNo; // as the organisation-number field formats it
    std::string companyName;
    CPDateEx yearStart;
    CPDateEx yearEnd;
    CPDateEx previousYearStart;
    CPDateEx previousYearEnd;
    // 1 "BFL", 2 "ÅRL"; anything else writes no TAXAR record.
    int reportLaw = 0;
};

// The export folder "SIE-Lager" below `baseFolder` (stand-alone: the
// company's data folder; client-manager mode: the folder above it), with a
// trailing '/'. An existing folder of that name in another case is used as
// it is; a missing one is created (one level). Empty when `baseFolder` is
// empty; a folder that cannot be created is left to the writer's open.
// Empty too when the entry of that name is a link: nothing is written
// through it, and `refusal` (when given) names it.
std::string GetExportFolder(const std::string& baseFolder, std::string* refusal = nullptr);

// The header records of a transfer file, then one empty line. False when a
// line could not be written.
bool WriteExportHeader(CSieFile& file, const CExportHeaderFacts& facts, const std::string& typeTag,
                       const std::string& description);

// The closing date as YYYY-MM-DD directly followed by the organisation
// number, blanks made '_': the stem suffix of the audit files.
std::string GetExportFileSuffix(const CExportHeaderFacts& facts);

// "Tamrell inför Tax <year of the fiscal year's end + 1>".
std::string GetTaxTransferTitle(const CPDate& yearEnd);

// A statement row's text as a key: '#' removed, Å/Ä -> A, å/ä -> a, Ö -> O,
// ö -> o, lower case, first character upper case.
std::string MakeTemplateKeyName(const std::string& text);
