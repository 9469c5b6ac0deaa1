/*
 * Checks system information shown as rows of label and value, from the parsing of meminfo text to
 * the folder item in the grid's menu. SSystemInfoSources carries the folders, the meminfo path and
 * the system text, so a test can replace the machine's own values with a temporary folder and
 * known numbers. CSystemInfoData turns the row list and these sources into cells, and
 * CSystemInfoGridData supplies the menu items.
 */
#include "ui/frame/system_info.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(SystemInfo, FreeMemoryFromMeminfo)
{
    // MemAvailable counts, not MemFree: 250 of 1000 is 25, where MemFree would give 10. Below, 1
    // of 3 is cut to 33, and without MemAvailable there is no value rather than 0.
    EXPECT_EQ(FreeMemoryPercent("MemTotal:  1000 kB\nMemFree: 100 kB\nMemAvailable:  250 kB\n"), 25u);
    EXPECT_EQ(FreeMemoryPercent("MemTotal: 3 kB\nMemAvailable: 1 kB\n"), 33u);
    EXPECT_EQ(FreeMemoryPercent("MemTotal: 1000 kB\n"), std::nullopt);
    EXPECT_EQ(FreeMemoryPercent(""), std::nullopt);
}

TEST(SystemInfo, CellsOfTheDefaultRows)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("app_frame_sysinfo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read. 500 of 2000 is the 25% expected in row 1.
    std::ofstream(dir / "meminfo") << "MemTotal: 2000 kB\nMemAvailable: 500 kB\n";

    SSystemInfoSources sources;
    sources.programFolder = dir.string() + "/";
    // This folder is never created, so row 4 is a folder row whose folder cannot be opened.
    sources.settingsFolder = (dir / "saknas").string() + "/";
    sources.logFolder = "";
    sources.dataFolder = dir.string() + "/";
    sources.meminfoPath = (dir / "meminfo").string();
    sources.osText = "Debian GNU/Linux 12 (bookworm), 64-bit";
    const CSystemInfoData data(GetDefaultSystemInfoRows(), sources);

    ASSERT_EQ(data.GetRowCount(), 6);
    EXPECT_EQ(data.GetCellText(0, 0), "Operativsystem");
    EXPECT_EQ(data.GetCellText(0, 1), "Debian GNU/Linux 12 (bookworm), 64-bit");
    EXPECT_EQ(data.GetCellText(1, 1), "25%");
    EXPECT_EQ(data.GetCellText(3, 0), "Programmets datafiler");
    // There are six rows and two columns: row 6 and column 2 lie just outside and give an empty
    // text instead of failing.
    EXPECT_EQ(data.GetCellText(6, 0), "");
    EXPECT_EQ(data.GetCellText(0, 2), "");
    EXPECT_TRUE(data.IsCellDisabled(2, 0));
    EXPECT_FALSE(data.IsCellDisabled(2, 1));

    EXPECT_FALSE(data.IsFolderRow(0));
    EXPECT_TRUE(data.CanOpenFolder(2));  // exists
    EXPECT_FALSE(data.CanOpenFolder(4)); // removed folder: offered greyed
    EXPECT_TRUE(data.IsFolderRow(4));
    EXPECT_FALSE(data.CanOpenFolder(5)); // empty value
    std::filesystem::remove_all(dir);
}

TEST(SystemInfo, RunningSystemHasADescription)
{
    const CSystemInfoData data({{1807, kInfoOperatingSystem, "Operativsystem"}}, {});
    EXPECT_FALSE(data.GetCellText(0, 1).empty());
}

#include "ui/frame/system_info_grid_data.h"

// The grid's context menu: a folder row offers its folder, greyed while the
// folder is missing, after a separator when the menu has items already.
TEST(SystemInfo, FolderRowsOfferTheirFolderInTheGridsMenu)
{
    SSystemInfoSources sources;
    sources.programFolder = std::filesystem::temp_directory_path().string() + "/";
    sources.settingsFolder = (std::filesystem::temp_directory_path() / "saknas-sysinfo").string() + "/";
    CSystemInfoGridData data(GetDefaultSystemInfoRows(), sources);
    struct SCase
    {
        int row;
        bool filled;
        std::vector<std::pair<std::string, bool>> items; // text, enabled; "" a separator
    } cases[] = {
        {0, false, {}},
        {2, false, {{"Öppna mapp ...", true}}},
        {4, false, {{"Öppna mapp ...", false}}},
        {2, true, {{"Kopiera", true}, {"", false}, {"Öppna mapp ...", true}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.row);
        CGridMenu menu;
        if (c.filled)
            menu.AddItem("Kopiera", 1, true);
        data.AddCellMenuItems(menu, c.row, 0);
        std::vector<std::pair<std::string, bool>> items;
        for (const CGridMenuItem& item : menu.Items())
            items.emplace_back(item.text, item.enabled);
        EXPECT_EQ(items, c.items);
        if (!c.items.empty())
        {
            // The folder item is added last, so back() is that item wherever the case expects any.
            EXPECT_EQ(menu.Items().back().command, CSystemInfoGridData::kCmdOpenFolder);
        }
    }
}
