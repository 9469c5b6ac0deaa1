#include "app/lifecycle/year_import_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "accounts/mapping_file_name.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/format.h"
#include "util/value/str_search.h"

namespace fs = std::filesystem;

namespace yearfiles
{
namespace
{
constexpr int kTextCannotRead = 23100;

bool Valid(const CPDate& date)
{
    return !date.IsEmpty() && date.IsValid();
}

bool SameDay(const CPDate& a, const CPDate& b)
{
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && CompareNoCase(text.substr(text.size() - end.size()), end) == 0;
}
} // namespace

bool SieFileStartsOn(const std::string& path, const CPDate& start)
{
    CSieFile file;
    if (!file.OpenRead(path))
    {
        PMessageBoxWarning(FormatResArgs(kTextCannotRead, path), std::string("OK"));
        return false;
    }
    CPDate found;
    bool foundStart = false;
    std::string line;
    while (file.ReadLine(line))
    {
        if (CSieFile::GetItemIndex(line, "RAR") != 0 || CSieFile::GetField(line, 1) != "0")
            continue;
        CPDate date;
        foundStart = date.Parse(CSieFile::GetField(line, 2)) && Valid(date);
        if (foundStart)
            found = date;
    }
    file.CloseFile();
    return foundStart && Valid(start) && SameDay(found, start);
}

SYearFiles FindYearImportFiles(const std::string& folder, const CPDate& start, const CPDate& end)
{
    SYearFiles files;
    if (!Valid(start) || !Valid(end))
        return files;
    std::vector<fs::path> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    for (const fs::path& path : entries)
    {
        const std::string name = path.filename().string();
        if (EndsWithNoCase(name, ".se"))
        {
            if (!SieFileStartsOn(path.string(), start))
                continue;
            if (!files.sieName.empty())
            {
                files.several = true;
                if (!files.mappingName.empty())
                {
                    files.sieName = name;
                    break;
                }
            }
            files.sieName = name;
            continue;
        }
        CPDate first;
        CPDate last;
        if (!ParseMappingTableFileName(name, first, last))
        {
            if (files.badMappingName.empty() && IsMappingTableFileName(name))
                files.badMappingName = name;
        }
        else if (SameDay(first, start) && SameDay(last, end))
            files.mappingName = name;
    }
    return files;
}
} // namespace yearfiles
