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
// its SIE file (with the imported vouchers only when `interactive`) in the
// export folder. Only a successful run stamps the closing (user and today),
// and only a closing that may be written.
CExportOutcome ExportToOtherPrograms(CBokfData& closing, const CExportRunFacts& run, bool interactive);
