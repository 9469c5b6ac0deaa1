/*
 * Fills a two-column table of labels and system facts. GetCellText takes the row's label from the
 * string table, or passes the row to ValueOf, which picks the source by the row's kind. No value
 * is cached, so each call reads memory and system state anew. The folder tests go by the same
 * kinds, and CanOpenFolder also looks at the disk.
 */
#include "ui/frame/system_info.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/os_version.h"
#include "util/file/file_ops.h"
#include "util/value/res_string.h"

std::vector<SSystemInfoRow> GetDefaultSystemInfoRows()
{
    // This is the display order; values are found by kind, not position, so rows can be moved
    // freely.
    return {
        {1807, kInfoOperatingSystem, "Operativsystem"},
        {1810, kInfoFreeMemory, "Tillgängligt användarminne"},
        {1811, kInfoProgramFolder, "Sökväg programmet"},
        {61561, kInfoDataFolder, "Programmets datafiler"},
        {1819, kInfoSettingsFolder, "Sökväg inifil"},
        {1830, kInfoLogFolder, "Sökväg loggfil"},
    };
}

std::optional<unsigned> FreeMemoryPercent(const std::string& meminfo)
{
    unsigned long long total = 0, available = 0;
    bool hasTotal = false, hasAvailable = false;
    std::istringstream in(meminfo);
    for (std::string line; std::getline(in, line);)
    {
        unsigned long long value = 0;
        // The blank in the format matches any run of spaces, and the unit after the number is
        // ignored since only the ratio counts.
        if (std::sscanf(line.c_str(), "MemTotal: %llu", &value) == 1)
        {
            total = value;
            hasTotal = true;
        }
        else if (std::sscanf(line.c_str(), "MemAvailable: %llu", &value) == 1)
        {
            available = value;
            hasAvailable = true;
        }
    }
    // These tests prevent a division by zero and an unsigned wrap in total - available, and keep
    // the result within 0 to 100.
    if (!hasTotal || !hasAvailable || total == 0 || available > total)
        return std::nullopt;
    // The rounding of the memory load it replaces: 100 minus the used share.
    const unsigned load = static_cast<unsigned>(((total - available) * 100 + total / 2) / total);
    // With 8000 total and 3000 available, the load is (500000 + 4000) / 8000 = 63, so 37 is
    // returned although the exact share is 37.5.
    return 100 - load;
}

CSystemInfoData::CSystemInfoData(std::vector<SSystemInfoRow> rows, SSystemInfoSources sources)
    : m_rows(std::move(rows)), m_sources(std::move(sources))
{
}

std::string CSystemInfoData::GetCellText(int row, int column) const
{
    if (row < 0 || row >= GetRowCount())
        return {};
    const SSystemInfoRow& r = m_rows[static_cast<size_t>(row)];
    if (column == 0)
    {
        std::string label = LoadResString(r.labelId);
        return label.empty() ? r.defaultLabel : label;
    }
    return column == 1 ? ValueOf(r) : std::string();
}

std::string CSystemInfoData::ValueOf(const SSystemInfoRow& row) const
{
    switch (row.kind)
    {
    case kInfoOperatingSystem:
    {
        if (!m_sources.osText.empty())
            return m_sources.osText.substr(0, 255);
        WindowsVersionInfo info;
        return DescribeWindowsVersion(QueryWindowsVersion(info)).substr(0, 255);
    }
    case kInfoFreeMemory:
    {
        std::ifstream file(m_sources.meminfoPath);
        std::stringstream text;
        // A file that cannot be opened leaves the text empty, so the percentage is nullopt and the
        // cell stays blank instead of showing 0%.
        text << file.rdbuf();
        const std::optional<unsigned> percent = FreeMemoryPercent(text.str());
        return percent ? std::to_string(*percent) + "%" : std::string();
    }
    case kInfoProgramFolder: return m_sources.programFolder;
    case kInfoSettingsFolder: return m_sources.settingsFolder;
    case kInfoLogFolder: return m_sources.logFolder;
    case kInfoDataFolder: return m_sources.dataFolder;
    default: return {};
    }
}

bool CSystemInfoData::IsFolderRow(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return false;
    switch (m_rows[static_cast<size_t>(row)].kind)
    {
    case kInfoProgramFolder:
    case kInfoSettingsFolder:
    case kInfoLogFolder:
    case kInfoDataFolder: return true;
    default: return false;
    }
}

bool CSystemInfoData::CanOpenFolder(int row) const
{
    // This also rejects rows outside the table.
    if (!IsFolderRow(row))
        return false;
    const std::string value = GetCellText(row, 1);
    return !value.empty() && GetPathState(value) == kPathFolder;
}
