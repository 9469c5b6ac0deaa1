#pragma once

#include <string>
#include <vector>

// The companies and closings that a data folder holds, by folder name, sorted
// by name. Hidden entries (a leading '.') are left out: the restore keeps its
// staging folders under such names.

// Sub-folders of the data folder that hold a company file or a closing.
std::vector<std::string> ScanCompanyKeys(const std::string& dataFolder);
// Sub-folders of the folder that are closing folders (a bin folder with the
// record file).
std::vector<std::string> ScanClosingNames(const std::string& folder);
