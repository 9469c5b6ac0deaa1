#pragma once

#include <string>

// The company scan and the closings of a company, shared with the open
// dialog.
#include "sie/view/company_list.h"

// "Datakatalog:" followed by the folder.
std::string DataFolderText(const std::string& folder);

// The three program-information lines of the open and welcome dialogs.
struct CProgramInfoTexts
{
    std::string nameAndVersion; // the template text followed by the version
    std::string notice;
    std::string dataFolder;
};
CProgramInfoTexts MakeProgramInfoTexts(const std::string& nameTemplateText, const std::string& version,
                                       const std::string& dataFolder);
