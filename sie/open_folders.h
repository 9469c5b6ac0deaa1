#pragma once

#include <string>
#include <vector>

// What the open dialogs, the send dialog and the automation server read of
// the folders: the closings of a company folder, the companies of a data
// folder, the signature rule and the paths the dialogs hand back. Folder
// paths end with '/'.

// The closing folders directly inside `companyFolder`, the last in name
// order first (as the list shows them).
std::vector<std::string> ListClosingFolders(const std::string& companyFolder);

// The companies of a data folder as the company lists and the automation
// server's listing take them: parallel tab-separated lists (field i of each
// belongs to company i). A company is a sub-folder that holds BOLAG.BIN. An
// empty name or form is stored as the separator character, so every list
// has one field per company. Folders are taken in name order.
struct CCompanyScan
{
    std::string folders; // the company folders' own names
    std::string names;   // the company names of their BOLAG.BIN
    std::string forms;   // the company form codes
    std::string display; // name (leading blanks cut), separator, folder name
    int Count() const;
};
CCompanyScan ScanCompanyFolder(const std::string& dataFolder, char separator);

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
