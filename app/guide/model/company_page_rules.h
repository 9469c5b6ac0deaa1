#pragma once

#include <string>

// The checks of the new-closing guide's company, source and company-form
// pages, without windows.

// The company page's Next: an existing company needs a list selection
// (index >= 0); a new one a key of digits and '-' and a form (index 1-4).
// Empty when the page may end, else the message.
std::string CheckCompanyPage(bool newCompany, int selectedIndex, const std::string& key, int formIndex);

// The source page's Next: a closing to base on must be chosen.
std::string CheckSourcePage(bool basedOnEarlier, int selectedIndex);
// The earlier closing's folder: the company folder joined with the chosen
// folder name, ending with '/'.
std::string JoinEarlierClosingFolder(const std::string& companyFolder, const std::string& closingName);

// Whether the SIE file's #ORGNR is the given number (case ignored). A file
// whose header cannot be read answers false with the message in *error, so
// the import stops.
bool SieOrgNoMatches(const std::string& siePath, const std::string& orgNo, std::string* error);

// Writes BOLAG.BIN of the company `key` under `dataFolder` with the name and
// the chosen form; false with the message when it could not be written.
bool SaveChosenCompanyForm(const std::string& dataFolder, const std::string& key, const std::string& name,
                           int form, std::string& error);
