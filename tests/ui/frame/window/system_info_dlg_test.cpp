/*
 * Shows the system information page in a container with made-up sources and checks that the grid
 * presents them and refuses to have a computed value overwritten.
 */
#include "ui/frame/system_info_dlg.h"

#include <gtest/gtest.h>

#include "ui/grid/grid_window.h"

#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"

TEST(SystemInfoDialog, ShowsTheFactsAndKeepsComputedValues)
{
    SSystemInfoSources sources;
    sources.programFolder = "/usr/lib/tamrell2025/";
    sources.settingsFolder = "/home/anna/.config/tamrell2025/";
    sources.osText = "Debian GNU/Linux 12 (bookworm), 64-bit";
    auto* page = new CSystemInfoDlg(GetDefaultSystemInfoRows(), sources);
    auto* container = windowtest::ShowInContainer(page);
    CPGrid* grid = page->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 6);
    EXPECT_EQ(grid->GetCellValue(2, 1).utf8_string(), "/usr/lib/tamrell2025/");
    EXPECT_TRUE(grid->IsReadOnly(2, 0));
    // The write goes directly to the grid, past any editor, and the unchanged text afterwards
    // shows that the value still comes from the sources.
    grid->SetCellValue(2, 1, "ändrat");
    EXPECT_EQ(grid->GetCellValue(2, 1).utf8_string(), "/usr/lib/tamrell2025/");
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "app_frame_system_info").empty());
    container->Destroy();
    windowtest::ProcessEvents();
}
