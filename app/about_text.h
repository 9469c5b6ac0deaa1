#pragma once

#include <string>

// The texts of the About dialog, apart from the window.
namespace about
{
// The publication years shown in the dialog.
constexpr int kFirstYear = 1998;
constexpr int kLastYear = 2025;

// Splits the program's version value ("<version>  <YYYY-MM-DD>") into the
// version part (everything before the last ten characters, trailing blanks
// removed) and the build date (the last ten characters). A value of ten
// characters or fewer is all date.
void SplitVersionValue(const std::string& value, std::string& version, std::string& date);

// "Om Larnex Tamrell": the caption with the application title.
std::string MakeCaption();
// The years line with the first and last year.
std::string MakeYearsText();
} // namespace about
