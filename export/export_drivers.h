#pragma once

#include <string>
#include <vector>

#include "export/closing_export.h"

class CBokfData;

// What one export run came to.
struct CExportOutcome
{
    bool ok = false;
    // Why it failed, in Swedish; empty on success.
    std::string error;
    // The files it left for the other program.
    std::vector<std::string> files;
};

// Export to the tax, group and analysis programs: the tax transfer file and
// its SIE file (with the imported vouchers only when `interactive`) and the
// group files are written into the export folder, turned into the XML
// export file at `xmlPath` and removed again. Only a successful run stamps
// the closing (user and today), and only a closing that may be written.
// Files the group export could not copy are named in `warnings`.
CExportOutcome ExportToOtherPrograms(CBokfData& closing, const CExportRunFacts& run, bool interactive,
                                     const std::string& xmlPath, std::vector<std::string>* warnings = nullptr);

// The XML export file's name in `folder`: "TRL<orgNo> <balance-sheet date>.xml".
std::string DefaultXmlExportPath(const CBokfData& closing, const std::string& folder);

// Removes the tax and group files of the export folder (the transfer title
// with any extension and the group files); missing ones are passed over.
void DeleteTaxAndGroupWorkFiles(const std::string& exportFolder, const std::string& taxTitle);
