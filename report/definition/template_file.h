#pragma once

#include <string>

class CPDate;

// The annual-report template file of the template folder for a regime and
// template version: the digital templates while digital submission is on
// (a regime set in the closing's record), the K2 template from 2016 for
// fiscal years from 2016 (or an unknown year). Choosing a K2 or K3 template
// while the record has no regime clears the digital-submission flag first.
std::string GetTemplateFileName(int regime, int version, const CPDate& fiscalYearStart);
// The same with regime and version from the closing's record.
std::string GetTemplateFileNameForClosing(const CPDate& fiscalYearStart);
