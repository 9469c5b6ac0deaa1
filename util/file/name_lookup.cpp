#include "util/file/name_lookup.h"

#include <dirent.h>
#include <strings.h>

std::string FindNameNoCase(const std::string& folder, const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return name;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return name;
    // Of several spellings the exact one, else the first in byte order, so
    // that every caller finds the same entry.
    std::string found;
    while (const dirent* entry = readdir(dir))
    {
        if (strcasecmp(entry->d_name, name.c_str()) != 0)
            continue;
        if (name == entry->d_name)
        {
            found = name;
            break;
        }
        if (found.empty() || found > entry->d_name)
            found = entry->d_name;
    }
    closedir(dir);
    return found.empty() ? name : found;
}
