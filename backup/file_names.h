#pragma once

#include <string>
#include <vector>

// Small helpers for the file and folder names the archive code walks.
namespace file_names
{
// The folder with a '/' at its end (an empty text stays empty).
std::string WithSlash(std::string folder);

// True when the text ends with `end`, case not counting.
bool EndsWithNoCase(const std::string& text, const std::string& end);

// The names in a folder, "." and ".." left out, in byte order so that walks
// over a tree always visit it the same way. Empty when the folder cannot be
// opened.
std::vector<std::string> ListFolderNames(const std::string& folder);
} // namespace file_names
