// The rates dialog ("Procentsatser/belopp", with "Uppdatera från internet")
// as the running program opens it from "Programinställningar" on the test
// company's closing: a rate that is no number typed into a cell is refused with a
// word and stays in its cell; then each way out of the dialog. Nothing is
// written to the rates file, and the dialog opened again shows the rate it
// showed before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <wx/app.h>
#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "app/main_window.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "closing/constants/constant_handler.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/view/proc_dlg.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/work_registry.h"
#include "ui/grid/grid_window.h"

namespace fs = std::filesystem;

namespace
{
const char kRefusedRate[] = "Ange procentsatsen som ett tal, till exempel 31,42.";

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RoadRatesGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_company.Written());
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "common").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }
    CMainFrame* Start()
    {
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        return m_frame;
    }
    // Runs `work` once a modal window that `find` finds is shown; looked for
    // again after each round of events until it is.
    static void WhenShown(const std::function<wxTopLevelWindow*()>& find,
                          const std::function<void(wxTopLevelWindow&)>& work, int tries = 2500)
    {
        wxTheApp->CallAfter([find, work, tries] {
            if (wxTopLevelWindow* window = find())
                work(*window);
            else if (tries > 0)
            {
                wxMilliSleep(2);
                WhenShown(find, work, tries - 1);
            }
        });
    }
    // Opens the dialog as the user does, from "Programinställningar" and its
    // rates button, and runs `work` on it while it is shown; each dialog is
    // ended with Avbryt if `work` left it open.
    void WithRatesDialog(const std::function<void(CProcDlg&)>& work)
    {
        bool shown = false;
        const auto findSettings = []() -> wxTopLevelWindow* {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top);
                    container && container->IsModal() && dynamic_cast<CAppSetup*>(container->GetPage()))
                    return container;
            return nullptr;
        };
        const auto findRates = []() -> wxTopLevelWindow* {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<CProcDlg*>(top); dialog && dialog->IsModal())
                    return dialog;
            return nullptr;
        };
        WhenShown(findSettings, [&](wxTopLevelWindow& window) {
            auto& settings = static_cast<CModalContainerDlg&>(window);
            WhenShown(findRates, [&](wxTopLevelWindow& dialog) {
                auto& rates = static_cast<CProcDlg&>(dialog);
                shown = true;
                windowtest::ProcessEvents();
                work(rates);
                if (rates.IsModal())
                    rates.EndModal(wxID_CANCEL);
            });
            // The rates button; its command runs the rates dialog modally.
            if (wxWindow* button = settings.FindWindow(CAppSetup::kIdRates))
            {
                wxCommandEvent click(wxEVT_BUTTON, CAppSetup::kIdRates);
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
            }
            windowtest::ProcessEvents();
            if (settings.IsModal())
                static_cast<CAppSetup*>(settings.GetPage())->OnCancel();
        });
        wxCommandEvent event(wxEVT_MENU, WxCommandId(CMainFrame::kCmdSettings));
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown) << "the rates dialog did not open";
    }
    bool Told() const
    {
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            if (box.text == kRefusedRate)
                return true;
        return false;
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

TEST_F(RoadRatesGridTest, ARefusedRateThenEveryWayOut)
{
    ASSERT_NE(Start(), nullptr);
    // The program's own rates file is the shipped one.
    const std::string ratesFile = CConstantHandler::GetProgramStore().GetPath(1);
    ASSERT_FALSE(ratesFile.empty());
    fs::create_directories(fs::path(ratesFile).parent_path());
    fs::copy_file(fs::path(TAMRELL_SHIPPED_TEMPLATE_DIR) / ".." / "procent.mal", ratesFile,
                  fs::copy_options::overwrite_existing);
    const std::string ratesBefore = FileText(ratesFile);
    // The first rate in a cell that takes input, as the dialog shows it.
    int row = -1, col = -1;
    std::string shown;
    WithRatesDialog([&](CProcDlg& dialog) {
        CPGridData* data = dialog.GetGrid()->GetData();
        for (int r = 0; r < data->GetRowCount() && row < 0; ++r)
            for (int c = 1; c < data->GetColCount() && row < 0; ++c)
            {
                data->GetCellText(shown, r, c);
                if (!shown.empty() && !data->IsCellReadOnly(r, c))
                    row = r, col = c;
            }
    });
    ASSERT_GE(row, 0) << "no rate takes input";

    using gridtest::EWayOut;
    for (const char* refused : {"1-2", "3,1,4"})
        for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
        {
            SCOPED_TRACE(std::string(refused) + ", then " + gridtest::WayOutName(way));
            m_presenter.boxes.clear();
            WithRatesDialog([&](CProcDlg& dialog) {
                CPGrid* grid = dialog.GetGrid();
                EXPECT_TRUE(gridtest::TypeRefusedText(grid, row, col, refused, [this] { return Told(); }));
                EXPECT_TRUE(Told());
                const auto closed = [&dialog] { return !dialog.IsModal(); };
                EXPECT_TRUE(gridtest::LeaveBy(&dialog, grid, way, "Avbryt", "&OK", closed));
                if (way == EWayOut::SaveButton)
                {
                    EXPECT_EQ(grid->GetActiveControlText(), refused) << "OK stays with the refused text";
                    EXPECT_TRUE(gridtest::LeaveBy(&dialog, grid, EWayOut::CancelButton, "Avbryt", "&OK", closed));
                }
            });
            EXPECT_EQ(FileText(ratesFile), ratesBefore);
            WithRatesDialog([&](CProcDlg& dialog) {
                std::string again;
                dialog.GetGrid()->GetData()->GetCellText(again, row, col);
                EXPECT_EQ(again, shown);
                EXPECT_FALSE(dialog.GetTable().IsModified());
            });
        }
}
} // namespace
