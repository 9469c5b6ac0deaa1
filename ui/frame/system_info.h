#pragma once

#include <optional>
#include <string>
#include <vector>

// The facts of the system-information table, computed afresh whenever the
// table asks, so that a user can read them out to support. No window code.

enum ESystemInfoKind
{
    kInfoOperatingSystem = 1,
    kInfoFreeMemory = 4,
    kInfoProgramFolder = 5,
    kInfoSettingsFolder = 13,
    kInfoLogFolder = 15,
    kInfoDataFolder = 16,
};

struct SSystemInfoRow
{
    int labelId = 0;          // string-table id of the label
    int kind = 0;             // ESystemInfoKind
    std::string defaultLabel; // shown when the string table has no such text
};

// The six rows the About dialog shows.
std::vector<SSystemInfoRow> GetDefaultSystemInfoRows();

// Where the values come from; the program fills it in, tests replace it.
struct SSystemInfoSources
{
    std::string programFolder;
    std::string settingsFolder;
    std::string logFolder;
    std::string dataFolder;
    std::string meminfoPath = "/proc/meminfo";
    // The operating-system line; empty: the running system's description.
    std::string osText;
};

// Free memory in per cent of the total, from the text of /proc/meminfo;
// nullopt when the text does not give both numbers.
std::optional<unsigned> FreeMemoryPercent(const std::string& meminfo);

class CSystemInfoData
{
public:
    CSystemInfoData(std::vector<SSystemInfoRow> rows, SSystemInfoSources sources);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Column 0 the label, column 1 the value; empty outside the table.
    std::string GetCellText(int row, int column) const;
    // Only value cells can become the current cell.
    bool IsCellDisabled(int /*row*/, int column) const { return column == 0; }
    bool IsFolderRow(int row) const;
    // A folder row whose folder exists now.
    bool CanOpenFolder(int row) const;

private:
    std::string ValueOf(const SSystemInfoRow& row) const;

    std::vector<SSystemInfoRow> m_rows;
    SSystemInfoSources m_sources;
};
