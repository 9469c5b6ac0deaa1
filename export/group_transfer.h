#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/export_folder.h"

// The group program's files in the export folder: copies of the closing's
// balance-sheet and income-statement templates, the rows of the income
// statement by function and the index "Trl2Kon.xse" that says which of them
// were written.
struct CGroupTransferInput
{
    CExportHeaderFacts header;
    std::string exportFolder; // with a trailing '/'
    std::string binFolder;    // the closing's bin folder, with a trailing '/'
    // Writes the rows of the income statement by function; false on failure.
    std::function<bool(const std::string& path)> writeFunctionRows;
};

struct CGroupTransferResult
{
    bool indexWritten = false;
    // One Swedish warning per file that could not be written.
    std::vector<std::string> warnings;
};

CGroupTransferResult WriteGroupTransferFiles(const CGroupTransferInput& input);

// The names the group export writes.
std::vector<std::string> GroupTransferFileNames();
