/*
 * Locates the tables folder relative to the program's own folder and fills a names object from the
 * files in it, all or nothing.
 */
#include "xbrl/shipped_names.h"

#include <filesystem>

namespace xbrl {

std::string FindShippedNamesFolder(const std::string& programFolder)
{
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::path folder = fs::path(programFolder) / ".." / "share" / "tamrell2025" / "tables";
    if (!fs::is_directory(folder, code))
        return std::string();
    // Resolves the "..": "/opt/app/bin" gives "/opt/app/share/tamrell2025/tables/".
    std::string text = fs::weakly_canonical(folder, code).string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

bool LoadShippedNames(const std::string& folder, CTaxonomyNames& names, std::string& error)
{
    if (folder.empty())
    {
        error = "Namntabellerna för XBRL hittades inte bredvid programmet.";
        return false;
    }
    // Filled aside, so a failure at the second file leaves names as it was; success replaces
    // whatever names held.
    CTaxonomyNames loaded;
    for (const char* file : kShippedNamesFiles)
    {
        std::string base = folder;
        if (base.back() != '/')
            base += '/';
        if (!loaded.AddFile(base + file, error))
            return false;
    }
    names = std::move(loaded);
    return true;
}

} // namespace xbrl
