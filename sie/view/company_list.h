#pragma once

#include <string>
#include <vector>

#include "sie/open_folders.h"

class CPComboDialogList;

// The company lists of the open and send dialogs: the filler of their
// filtered company drop-down over the data folder's companies
// (ScanCompanyFolder).

// The drop-down's items "name<TAB>folder" with their index, of those that
// pass the filter (all when showAll).
struct CFilteredCompany
{
    std::string text;
    int index = 0;
};
std::vector<CFilteredCompany> FilterCompanyList(const std::string& filter, const std::string& folders,
                                                const std::string& names, bool showAll);

// Refills a company drop-down with the items FilterCompanyList keeps, each
// keyed by its company index; while the user types (not showAll) the first
// company that matches becomes current, so Enter picks it.
void FillFilteredCompanyList(CPComboDialogList* list, const std::string& filter, const std::string& folders,
                             const std::string& names, bool showAll);

// The company index a drop-down item's key names; -1 for an empty key or
// one outside the `count` companies.
int CompanyIndexOfKey(const std::string& key, int count);

// The company box's text for an item "name<TAB>folder": "name (folder)",
// the folder alone when the name is empty or the blank separator.
std::string CompanyChoiceText(const std::string& itemText);

// The closings of one company, the last in name order first, each by its
// full folder name ("2024.1" stays "2024.1", which is what opens). In
// stand-alone mode the company folder name is joined to the data folder.
std::vector<std::string> SearchClosingFolders(const std::string& dataFolder, const std::string& companyFolderName,
                                              bool standAlone);
