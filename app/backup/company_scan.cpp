/*
 * Lists the sub-folders of a folder that pass a test, and builds both scans on that one walk. A
 * closing is tested by itself, while a company is accepted for its company file or because a scan
 * of its own sub-folders finds a closing.
 */
#include "app/backup/company_scan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "closing/closing_folder.h"
#include "util/file/path.h"

namespace
{
// Real sub-folders (links are not followed) whose name passes the test.
template <typename Test>
std::vector<std::string> ScanFolders(const std::string& folder, Test test)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        const std::string path = MakeFolderPath(folder, name);
        struct stat st {};
        std::string plain = path;
        // With a final slash lstat would look through a link at its target; without it the link
        // itself is seen and skipped.
        RemoveTrailingSlash(plain);
        if (::lstat(plain.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        if (test(path))
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order.
    std::sort(names.begin(), names.end());
    return names;
}
}

std::vector<std::string> ScanClosingNames(const std::string& folder)
{
    return ScanFolders(folder, [](const std::string& path) {
        std::string name = path;
        RemoveTrailingSlash(name);
        return !IsNewClosingTempName(GetFileNamePart(name)) && IsClosingFolder(path);
    });
}

std::vector<std::string> ScanCompanyKeys(const std::string& dataFolder)
{
    return ScanFolders(dataFolder, [](const std::string& path) {
        // The inner scan runs only when the company file is missing.
        return IsCompanyFolder(path) || !ScanClosingNames(path).empty();
    });
}
