#pragma once

#include <string>
#include <vector>

// What the two open dialogs read of the folders: the closings of a company
// folder, the companies of a data folder, the signature rule and the paths
// the dialogs hand back. Folder paths end with '/'.

// The closing folders directly inside `companyFolder`, the last in name
// order first (as the list shows them).
std::vector<std::string> ListClosingFolders(const std::string& companyFolder);

// The companies of a data folder: folder names (sorted) and the company
// names of their company files (the folder name when the file has none).
struct CCompanyFolders
{
    std::vector<std::string> folderNames;
    std::vector<std::string> companyNames;
};
CCompanyFolders ScanCompanyFolders(const std::string& dataFolder);

// "name (folder)", the company box's text.
std::string CompanyBoxText(const std::string& companyName, const std::string& folderName);

// The folder of a closing chosen in a company folder, ending with '/'.
std::string JoinClosingFolder(const std::string& companyFolder, const std::string& closingName);

// Trims the signature; the message when it is empty or longer than ten
// characters, else empty.
std::string CheckSignature(std::string& signature);

// A folder the user picked as data folder, moved up while it is really a
// company or closing folder (it holds BOLAG.BIN, KONTO.DBF or BLKDATA.BIN,
// or is a closing folder); never above the root.
std::string StepUpToDataFolder(std::string folder);
