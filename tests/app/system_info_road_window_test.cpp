// "Systeminfo" opened as the user opens it: "Hjälp" -> "Om Larnex Tamrell..."
// in the main window, then the About box's "S&ysteminfo ..." button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/about_dlg.h"
#include "app/main_window.h"
#include "closing/settings/app_settings.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/support/modal_page.h"
#include "tests/support/other_program_window.h"
#include "tests/support/window_test.h"
#include "ui/frame/system_info_dlg.h"
#include "ui/grid/grid_window.h"
#include "util/file/shell.h"

namespace fs = std::filesystem;

namespace
{
wxPoint CellOnScreen(wxGrid& grid, int row, int col)
{
    const wxRect rect = grid.CellToRect(row, col);
    const wxPoint centre = grid.CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    return grid.GetGridWindow()->ClientToScreen(centre);
}

int MenuItemId(wxFrame& frame, const char* menuTitle, const char* itemLabel)
{
    wxMenuBar* bar = frame.GetMenuBar();
    const int menu = bar ? bar->FindMenu(wxString::FromUTF8(menuTitle)) : wxNOT_FOUND;
    if (menu == wxNOT_FOUND)
        return wxNOT_FOUND;
    for (wxMenuItem* item : bar->GetMenu(static_cast<size_t>(menu))->GetMenuItems())
        if (item->GetItemLabelText() == wxString::FromUTF8(itemLabel))
            return item->GetId();
    return wxNOT_FOUND;
}

class SystemInfoRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("tamrell_sysinfo_road_" + std::to_string(::getpid()));
        fs::create_directories(m_root / "data" / "5566778899" / "2025");
        fs::create_directories(m_root / "config");
        CAppFolderRoots roots;
        roots.commonData = (m_root / "data").string() + "/";
        roots.userSettings = (m_root / "config").string() + "/";
        roots.documents = (m_root / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_root / "s.ini").string(), "TRVX Tamrell");
        m_dataFolder = (m_root / "data" / "5566778899" / "2025").string() + "/";
        m_settings->SetDataFolder(m_dataFolder);
        CAppSettings::SetProgramSettings(m_settings.get());
        // The desktop's opener is a recorder of what it was asked to open.
        const fs::path opener = m_root / "opener";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (m_root / "opened").string() << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
        SetShellOpenProgram(opener.string());
    }
    void TearDown() override
    {
        SetShellOpenProgram({});
        CAppSettings::SetProgramSettings(nullptr);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    std::string Opened() const
    {
        std::ifstream in(m_root / "opened");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path m_root;
    std::string m_dataFolder;
    std::unique_ptr<CAppSettings> m_settings;
};
} // namespace

// The facts stand in two columns of 22 and 78 % of the grid that follow the
// dialog's width; a right click on a folder row makes it the current row and
// its "Öppna mapp ..." hands the folder to the desktop's opener and brings
// a folder window that already shows it to the front.
TEST_F(SystemInfoRoadTest, TheGridSharesItsWidthAndAFolderRowsMenuOpensTheFolder)
{
    const std::string shownFolder = m_dataFolder.substr(0, m_dataFolder.size() - 1);
    // The file manager shows the folder already.
    testsupport::COtherProgramWindow folderWindow("2025 - " + shownFolder, "org.gnome.Nautilus");
    ASSERT_TRUE(folderWindow.Made());
    auto* frame = new CMainFrame();
    frame->Show();
    windowtest::ProcessEvents();
    EXPECT_FALSE(folderWindow.OnTop()) << "the program's window opens over it";
    const int about = MenuItemId(*frame, "Hjälp", "Om Larnex Tamrell...");
    ASSERT_NE(about, wxNOT_FOUND);

    struct SSeen
    {
        int rows = -1, cols = -1;
        std::string dataLabel, dataValue;
        bool titles = true;
        int firstWidth = 0, bothWidths = 0, clientWidth = 0;
        int widerFirst = 0, widerBoth = 0, widerClient = 0;
        int labelClickCol = -1;
        int menuRow = -1;
    } seen;
    const int dataRow = 3; // "Programmets datafiler"
    wxUIActionSimulator sim;
    bool clickedSystemInfo = false;
    bool menuOpen = false;
    std::unique_ptr<CShownPopupMenu> cellMenu;
    // Each step runs on a tick of its own; one that answers false runs again.
    std::vector<std::function<bool(CSystemInfoDlg&)>> steps = {
        [&](CSystemInfoDlg& dialog) {
            wxGrid* grid = dialog.GetGrid();
            seen.rows = grid->GetNumberRows();
            seen.cols = grid->GetNumberCols();
            seen.dataLabel = grid->GetCellValue(dataRow, 0).utf8_string();
            seen.dataValue = grid->GetCellValue(dataRow, 1).utf8_string();
            seen.titles = grid->GetColLabelSize() > 0;
            seen.firstWidth = grid->GetColSize(0);
            seen.bothWidths = grid->GetColSize(0) + grid->GetColSize(1);
            seen.clientWidth = grid->GetGridWindow()->GetClientSize().x;
            wxWindow* window = dialog.GetDialogWindow();
            window->Bind(wxEVT_MENU_OPEN, [&menuOpen](wxMenuEvent& event) {
                menuOpen = true;
                event.Skip();
            });
            window->SetSize(window->GetSize().x + 300, window->GetSize().y);
            return true;
        },
        [&](CSystemInfoDlg& dialog) {
            wxGrid* grid = dialog.GetGrid();
            seen.widerFirst = grid->GetColSize(0);
            seen.widerBoth = grid->GetColSize(0) + grid->GetColSize(1);
            seen.widerClient = grid->GetGridWindow()->GetClientSize().x;
            sim.MouseMove(CellOnScreen(*grid, 1, 0));
            return true;
        },
        // A click on a label leaves the current cell in the value column.
        [&](CSystemInfoDlg&) { return sim.MouseClick(); },
        [&](CSystemInfoDlg& dialog) {
            seen.labelClickCol = dialog.GetGrid()->GetGridCursorCol();
            sim.MouseMove(CellOnScreen(*dialog.GetGrid(), dataRow, 1));
            return true;
        },
        [&](CSystemInfoDlg&) {
            cellMenu = std::make_unique<CShownPopupMenu>("Öppna mapp ...");
            return sim.MouseClick(wxMOUSE_BTN_RIGHT);
        },
        // Once the menu has shown, its folder entry was chosen with the keys.
        [&](CSystemInfoDlg&) { return menuOpen && cellMenu->chosen; },
        [&](CSystemInfoDlg& dialog) {
            seen.menuRow = dialog.GetGrid()->GetGridCursorRow();
            return true;
        },
    };
    size_t next = 0;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        CSystemInfoDlg* info = windowtest::ShownModalPage<CSystemInfoDlg>();
        if (info && (next < steps.size() && ticks < 200))
        {
            if (steps[next](*info))
                ++next;
            return;
        }
        if (info)
        {
            info->EndModal(wxID_OK);
            return;
        }
        CAboutDlg* box = windowtest::ShownModalPage<CAboutDlg>();
        if (!box)
            return;
        if (!clickedSystemInfo && ticks < 200)
        {
            clickedSystemInfo = true;
            // Clicked from the event queue: the new dialog's loop must not
            // run inside this timer's call.
            box->CallAfter([box] {
                wxCommandEvent click(wxEVT_BUTTON, CAboutDlg::kIdSystemInfo);
                click.SetEventObject(box->FindWindow(CAboutDlg::kIdSystemInfo));
                box->FindWindow(CAboutDlg::kIdSystemInfo)->GetEventHandler()->ProcessEvent(click);
            });
            return;
        }
        box->EndModal(wxID_CANCEL);
    });
    timer.Start(150);
    wxCommandEvent command(wxEVT_MENU, about);
    frame->ProcessWindowEvent(command);
    timer.Stop();
    windowtest::ProcessEvents();

    EXPECT_TRUE(clickedSystemInfo);
    ASSERT_EQ(next, steps.size()) << "the steps did not all run in the system information dialog";
    EXPECT_EQ(seen.rows, 6);
    EXPECT_EQ(seen.cols, 2);
    EXPECT_FALSE(seen.titles);
    EXPECT_EQ(seen.dataLabel, "Programmets datafiler");
    EXPECT_EQ(seen.dataValue, m_dataFolder);
    // 22 % of the grid for the labels, the values take the rest, also after
    // the dialog was made wider.
    EXPECT_NEAR(seen.firstWidth, seen.clientWidth * 22 / 100, 3);
    EXPECT_NEAR(seen.bothWidths, seen.clientWidth, 3);
    EXPECT_GT(seen.widerClient, seen.clientWidth + 200);
    EXPECT_NEAR(seen.widerFirst, seen.widerClient * 22 / 100, 3);
    EXPECT_NEAR(seen.widerBoth, seen.widerClient, 3);
    EXPECT_EQ(seen.labelClickCol, 1);
    EXPECT_EQ(seen.menuRow, dataRow);
    // The value's text cell: the program's edit entries first (nothing to
    // undo), then the grid's own.
    ASSERT_TRUE(cellMenu && cellMenu->seen);
    const std::vector<std::string> expectedMenu = {"Klipp ut ...", "Kopiera ...", "Klistra in ...", "Radera ...",
                                                   "Ångra ...",    "-",           "Öppna mapp ..."};
    EXPECT_EQ(cellMenu->Texts(), expectedMenu);
    EXPECT_TRUE(cellMenu->IsEnabled("Kopiera ..."));
    EXPECT_FALSE(cellMenu->IsEnabled("Ångra ..."));
    windowtest::WaitFor([this] { return !Opened().empty(); }, std::chrono::milliseconds(2000));
    EXPECT_EQ(Opened(), m_dataFolder + "\n");
    windowtest::ProcessEvents();
    EXPECT_TRUE(folderWindow.OnTop());

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
