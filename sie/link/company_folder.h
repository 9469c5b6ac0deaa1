#pragma once

#include <string>

#include "util/value/date.h"

// The folder of a company's data: the data folder, the company folder name,
// "TAMRELL" under the client-manager program, and `subPath` when not empty,
// joined by single '/'.
std::string GetCompanyDataPath(const std::string& dataFolder, const std::string& companyFolderName,
                               const std::string& subPath, bool clientManager);

// Creates the folder of a new company under `dataFolder`, named by its
// organisation number, with its company file (and, under the client-manager
// program, its "TAMRELL" folder). A step that fails removes what the earlier
// steps made, so a retry finds nothing in its way. Failures are shown.
bool CreateCompanyFolder(const std::string& dataFolder, const std::string& orgNo, const std::string& companyName,
                         int companyForm, bool clientManager);

// The last day of the date's month, "YYYY-MM-DD".
std::string GetMonthEndDate(const CPDate& date);
// The month ends from the first date's month to the last date, TAB-separated.
std::string GetMonthEndList(const CPDate& first, const CPDate& last);
// The closing date of an interim report of `months` months from the
// fiscal-year start: empty for 0 or fewer, the year's end for more months
// than the year has.
std::string GetInterimClosingDateText(const CPDate& yearStart, const CPDate& yearEnd, int months);
