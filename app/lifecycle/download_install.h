#pragma once

#include <map>
#include <string>

// Puts a set of downloaded files in place as one set: every file is written
// to a temporary name beside its target and read back; only when all of
// them are whole do they replace their targets, one rename each right after
// the other. A file that cannot be written or read back leaves every target
// as it was; no temporary file is left, and `error` names the file.
bool InstallDownloadedFiles(const std::map<std::string, std::string>& files, std::string& error);

// The path of a linked document of the closing from its stored name: only
// the name's last component counts, under "<closing>/bin/LinkedDoc/";
// empty for a name that is empty or "." or "..".
std::string LinkedDocumentPath(const std::string& closingFolder, const std::string& storedName);
