/*
 * Gives the archive code one spelling of folders, an ending test that ignores case, and a sorted
 * folder listing.
 */
#include "backup/file_names.h"

#include <dirent.h>

#include <algorithm>
#include <string_view>

#include "util/value/char_case.h"

namespace file_names
{
std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    // The size test must come first: with text shorter than end, the unsigned subtraction would
    // wrap to a huge position and substr would throw.
    return text.size() >= end.size() && TextEqualsNoCase(std::string_view(text).substr(text.size() - end.size()), end);
}

std::vector<std::string> ListFolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace file_names
