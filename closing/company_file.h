#pragma once

#include <string>

// The company file of a company folder: the company's name and its company
// form code, as two item lines in Windows-1252:
//   #BOLAG <name>
//   #COMPANYTYPE <code>
// A name with a blank, a tab or a quote is quoted ("\"" and "\\" inside).

inline constexpr char kCompanyFileName[] = "BOLAG.BIN";

// The company form of the company file in `companyFolder` (1-4; 0 without
// a file or a form), read again only when the file changed.
int ReadCompanyFormCached(const std::string& companyFolder);
// Writes the whole file anew (through a temporary file); false when it could
// not be written.
bool WriteCompanyFile(const std::string& companyFolder, const std::string& companyName, int companyType,
                      const std::string& fileName = kCompanyFileName);
// The company name; empty when the file is missing or holds no name. A file
// that exists but cannot be read gives a warning naming it and sets *damaged.
std::string ReadCompanyName(const std::string& companyFolder, const std::string& fileName = kCompanyFileName,
                            bool* damaged = nullptr);
// The company form code as text; "0" or empty both mean no form chosen.
std::string ReadCompanyType(const std::string& companyFolder, const std::string& fileName = kCompanyFileName,
                            bool* damaged = nullptr);
// Puts another form code into an existing file's form lines that hold the
// old one; every other byte stays. False when no form line held it or the
// file could not be read or written.
bool ReplaceCompanyType(const std::string& companyFolder, int oldType, int newType,
                        const std::string& fileName = kCompanyFileName);
