#include <gtest/gtest.h>
#include <iterator>
#include <fstream>

#include <filesystem>

#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/statusbr.h>

#include "closing/bin_folder_set.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "app/main_window.h"
#include "app/program_wiring.h"
#include "sections/closing_sections.h"
#include "closing/settings/app_settings.h"
#include "app/startup_window.h"
#include "tests/app/startup/test_company.h"
#include "tests/closing/closing_test_support.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/log_file.h"
#include "util/file/ini_file.h"
#include "report/editor/view/translate_rich_edit_converter.h"
#include "report/editor/view/translate_dlg.h"
#include "sie/view/open_dlg.h"
#include "ui/frame/work_registry.h"
#include "sie/view/sie_dialog_runner.h"

#include <wx/frame.h>
#include <wx/listbox.h>

namespace fs = std::filesystem;

namespace
{
class StartupWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
    }
    void TearDown() override
    {
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CMainFrame* Start(CProgramStartup& startup, const std::string& closingFolder)
    {
        return startup.Run({"-sim", m_company.DataFolder(), closingFolder, "-k"}, *m_settings);
    }

    static void CloseWindow(CMainFrame* window)
    {
        EXPECT_TRUE(window->Close());
        windowtest::ProcessEvents();
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

TEST_F(StartupWindowTest, TestModeOpensTheTestCompanysClosing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();

    EXPECT_EQ(startup.GetStart().mode, EStartMode::Test);
    EXPECT_EQ(startup.GetOpenResult(), 0);
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_TRUE(GetClosing().IsLockHeld());
    EXPECT_TRUE(window->IsShown());
    // The title names the company and its fiscal year 2025-01-01 - 2025-12-31.
    EXPECT_EQ(window->GetTitle().utf8_string(), "Tamrell2025 - Testab 250101-251231");
    EXPECT_EQ(window->GetClosingCaption(), "Testab 2025");
    // The version pane names the program's version (the test company's
    // closing uses no digital report template), the pane as wide as its text.
    wxStatusBar* bar = window->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    const wxString version = bar->GetStatusText(CMainFrame::kVersionPane);
    EXPECT_EQ(version.utf8_string(), "Version " + CAppSettings::GetProgramVersionText() + " ");
    EXPECT_GE(bar->GetStatusWidth(CMainFrame::kVersionPane), bar->GetTextExtent(version).x);
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "startup_test_company").empty());
    CloseWindow(window);
}

// The status bar's first text pane names the company's customer number: a
// start from the client-manager program hands it over in its start data
// ("Knr: 4711"); the test company's closing has none, and the pane stays
// empty.
TEST_F(StartupWindowTest, TheStatusBarNamesTheClientsCustomerNumber)
{
    ASSERT_TRUE(m_company.Written());
    {
        CProgramStartup startup(false);
        CMainFrame* window = Start(startup, m_company.ClosingFolder());
        ASSERT_NE(window, nullptr);
        windowtest::ProcessEvents();
        EXPECT_EQ(window->GetStatusBar()->GetStatusText(CMainFrame::kCustomerPane).utf8_string(), "");
        CloseWindow(window);
        CProgramStartup::CloseOpenClosing();
    }
    const std::string folder = m_company.DataFolder() + "/";
    std::ofstream(folder + "@Param.ini", std::ios::binary)
        << "[Klient]\r\nStartParam=Nyckel-1\r\nKlientExe=/bin/true\r\nProduktnamn=Larnex Gelvik\r\n"
           "KundNr=4711\r\nOrgNr=556677-8899\r\nRakar=0101-1231\r\nFtgNamn=Testab\r\nLasSkriv=W\r\n";
    CProgramStartup startup(false);
    CMainFrame* window = startup.Run({"-k", "Nyckel-1", folder}, *m_settings);
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();
    EXPECT_EQ(startup.GetStart().mode, EStartMode::ClientManager);
    wxStatusBar* bar = window->GetStatusBar();
    const wxString customer = bar->GetStatusText(CMainFrame::kCustomerPane);
    EXPECT_EQ(customer.utf8_string(), "Knr: 4711");
    EXPECT_GE(bar->GetStatusWidth(CMainFrame::kCustomerPane), bar->GetTextExtent(customer).x);
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
    CloseWindow(window);
}

// Started from the client-manager program with customer number 4711, the
// test company's closing (which stores none) opened through "Öppna
// tamrell...": the status pane and the start data keep the number handed
// over at start.
TEST_F(StartupWindowTest, AClosingWithoutACustomerNumberKeepsTheOneHandedOverAtStart)
{
    ASSERT_TRUE(m_company.Written());
    const std::string folder = m_company.DataFolder() + "/";
    std::ofstream(folder + "@Param.ini", std::ios::binary)
        << "[Klient]\r\nStartParam=Nyckel-1\r\nKlientExe=/bin/true\r\nProduktnamn=Larnex Gelvik\r\n"
           "KundNr=4711\r\nOrgNr=556677-8899\r\nRakar=0101-1231\r\nFtgNamn=Testab\r\nLasSkriv=W\r\n";
    CProgramStartup startup(false);
    // The program's commands, as its start installs them.
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    WireProgramStart(startup, *m_settings, std::move(wiring));
    CMainFrame* window = startup.Run({"-k", "Nyckel-1", folder}, *m_settings);
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();
    ASSERT_EQ(startup.GetStart().mode, EStartMode::ClientManager);
    ASSERT_FALSE(GetClosing().IsOpen());
    EXPECT_EQ(window->GetStatusBar()->GetStatusText(CMainFrame::kCustomerPane).utf8_string(), "Knr: 4711");

    bool chosen = false;
    SetSieDialogRunner([&](wxDialog& dialog) {
        dialog.SetReturnCode(wxID_CANCEL);
        auto* open = windowtest::PageIn<COpenDlg>(dialog);
        if (!open)
            return dialog.GetReturnCode();
        dialog.Show();
        windowtest::ProcessEvents();
        wxListBox* closings = open->GetList();
        const std::string name = fs::path(m_company.ClosingFolder()).filename().string();
        const int line = closings->FindString(wxString::FromUTF8(name));
        if (line == wxNOT_FOUND)
            return dialog.GetReturnCode();
        closings->SetSelection(line);
        wxCommandEvent select(wxEVT_LISTBOX, kOpenIdClosings);
        select.SetEventObject(closings);
        select.SetInt(line);
        closings->ProcessWindowEvent(select);
        open->RunOpen();
        chosen = true;
        return dialog.GetReturnCode();
    });
    window->RunCommand(33061);
    windowtest::ProcessEvents();
    SetSieDialogRunner({});
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(GetClosing().IsOpen()) << (m_presenter.boxes.empty() ? "" : m_presenter.boxes.front().text);
    wxStatusBar* bar = window->GetStatusBar();
    EXPECT_EQ(bar->GetStatusText(CMainFrame::kCustomerPane).utf8_string(), "Knr: 4711");
    EXPECT_EQ(GetClosing().GetCustomerNumber(), "4711");
    EXPECT_EQ(m_settings->GetStartData().m_customerNumber, "4711");
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
    CloseWindow(window);
    CWorkRegistry::Get().Clear();
}

// The comment older versions put in front of a shared settings file is
// taken off the program's own settings file when the program starts.
TEST_F(StartupWindowTest, TheOldVersionsCommentLeavesTheSettingsFile)
{
    ASSERT_TRUE(m_company.Written());
    const std::string ini = (m_company.Root() / "s.ini").string();
    std::string before; // what the settings file holds so far
    {
        std::ifstream in(ini, std::ios::binary);
        before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(ini, std::ios::binary) << ";Denna ini-fil används enbart av TRVX Tamrell 2006 och tidigare.\r\n\r\n"
                                         << before;
    CProgramStartup startup(false);
    CMainFrame* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    std::ifstream in(ini, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after.rfind(";Denna ini-fil", 0), std::string::npos) << after;
    CloseWindow(window);
}

// The docked bars' captions paint the header band's colours, which the
// start sets: its left end is the band's first colour, not a system one.
TEST_F(StartupWindowTest, TheDockedBarsCaptionsShowTheHeaderBandsColours)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    wxAuiManager& aui = window->GetAuiManager();
    ASSERT_NE(aui.GetArtProvider(), nullptr);
    wxBitmap bitmap(600, 26);
    {
        wxMemoryDC dc(bitmap);
        wxAuiPaneInfo pane;
        aui.GetArtProvider()->DrawCaption(dc, window, "Navigering", wxRect(0, 0, 600, 26), pane);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_NEAR(image.GetRed(0, 13), 162, 2);
    EXPECT_NEAR(image.GetGreen(0, 13), 176, 2);
    EXPECT_NEAR(image.GetBlue(0, 13), 189, 2);
    CloseWindow(window);
}

// "Min sida" is shown first only when its address is set; an empty page
// that only names its setting is no start.
TEST_F(StartupWindowTest, TheFirstPageIsStartsidaUnlessMinSidaHasAnAddress)
{
    EXPECT_EQ(CProgramStartup::FirstPage(*m_settings), 10000);
    m_settings->WriteSettingString("MinSidaAddress", "https://example.se/minsida");
    EXPECT_EQ(CProgramStartup::FirstPage(*m_settings), 46000);
}

TEST_F(StartupWindowTest, DamagedClosingIsReportedAndTheProgramStaysUp)
{
    ASSERT_TRUE(m_company.Written());
    const fs::path record = fs::path(m_company.ClosingFolder()) / "bin" / "BlkData.bin";
    fs::resize_file(record, fs::file_size(record) / 2);

    CProgramStartup startup(false);
    CMainFrame* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();

    EXPECT_NE(startup.GetOpenResult(), 0);
    EXPECT_FALSE(GetClosing().IsOpen());
    EXPECT_FALSE(GetClosing().IsLockHeld());
    EXPECT_FALSE(m_presenter.boxes.empty());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetClosingCaption(), "");
    CloseWindow(window);
}

// A save killed after its new set was complete leaves the set beside the bin
// folder: the program's open asks whether to use it, and either answer
// leaves one set and nothing temporary.
TEST_F(StartupWindowTest, AnInterruptedSavesCompleteSetIsOfferedAtTheOpen)
{
    ASSERT_TRUE(m_company.Written());
    const std::string folder = m_company.ClosingFolder();
    const CBinFolderSet set(folder + "/bin");
    // The question's buttons: 1 "Använd den nyare", 2 "Behåll den sparade".
    for (const int answer : {1, 2})
    {
        SCOPED_TRACE(answer);
        std::string savedText;
        const std::string stagedText = "nyare " + std::to_string(answer);
        {
            CBokfData newer;
            CClosingSections sections(newer, std::string());
            CClosingOpenRequest request;
            request.closingFolder = folder;
            request.interactive = false;
            request.silent = true;
            request.allowOtherMode = true;
            ASSERT_EQ(OpenClosingFolder(newer, request), kReadOk);
            savedText = newer.m_shareText;
            newer.m_shareText = stagedText;
            ASSERT_TRUE(LeaveCompleteStagedSet(folder, newer));
        }
        m_presenter.boxes.clear();
        m_presenter.answers = {answer};
        CProgramStartup startup(false);
        CMainFrame* window = Start(startup, folder);
        ASSERT_NE(window, nullptr);
        windowtest::ProcessEvents();

        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_NE(m_presenter.boxes[0].text.find("Ett avbrutet sparande har lämnat en fullständig datafil"),
                  std::string::npos);
        EXPECT_EQ(startup.GetOpenResult(), 0);
        EXPECT_TRUE(GetClosing().IsLockHeld());
        EXPECT_EQ(GetClosing().m_shareText, answer == 1 ? stagedText : savedText);
        EXPECT_FALSE(fs::exists(set.StagingFolder()));
        EXPECT_FALSE(fs::exists(set.BinFolder() + "/" + kSetMarkerName));
        CloseWindow(window);
        CProgramStartup::CloseOpenClosing();
    }
}


// A start that names no closing leads to the welcome dialog (33150); one
// that opens a closing goes straight to it.
TEST_F(StartupWindowTest, OnlyAStartWithoutAClosingLeadsToTheWelcomeDialog)
{
    ASSERT_TRUE(m_company.Written());
    for (const bool withClosing : {true, false})
    {
        SCOPED_TRACE(withClosing);
        CProgramStartup startup(false);
        CMainFrame* window = withClosing ? Start(startup, m_company.ClosingFolder())
                                         : startup.Run({"-sim", m_company.DataFolder(), "-k"}, *m_settings);
        ASSERT_NE(window, nullptr);
        windowtest::ProcessEvents();
        EXPECT_EQ(startup.GetStartCommand(), withClosing ? 0 : 33150);
        EXPECT_EQ(GetClosing().IsOpen(), withClosing);
        CloseWindow(window);
        CProgramStartup::CloseOpenClosing();
    }
}

// The work areas register after the closing's sections: an area's start-up
// function finds the program's closing with its voucher and action sections
// in place and has no reason to give it parts of its own.
TEST_F(StartupWindowTest, TheWorkAreasFindTheClosingsSectionsInPlace)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    bool sectionsInPlace = false;
    bool ran = false;
    startup.SetBeforeWindow([&] {
        ran = true;
        sectionsInPlace = GetClosing().Hooks().transactions && GetClosing().Hooks().actions &&
                          GetClosing().Hooks().accounts && GetAppMainFrame() == nullptr;
    });
    CMainFrame* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(sectionsInPlace);
    CloseWindow(window);
}

// A program log that is a link (dangling here), or whose state folder is
// one, is neither followed nor silently dropped: the start tells the user
// once, naming the link, opens the closing all the same, and nothing is made
// where the link points.
TEST_F(StartupWindowTest, AProgramLogThatIsALinkIsToldAtTheStartAndNotWritten)
{
    ASSERT_TRUE(m_company.Written());
    ResetAppLog();
    const std::string log = GetAppLogPath();
    ASSERT_FALSE(log.empty());
    const fs::path stateFolder = fs::path(log).parent_path();
    for (const bool folderLink : {false, true})
    {
        SCOPED_TRACE(folderLink ? "the state folder" : "the log");
        fs::remove_all(stateFolder);
        const fs::path outside = m_company.Root() / (folderLink ? "utanfor" : "utanfor.log");
        fs::remove_all(outside);
        std::string link = log;
        if (folderLink)
        {
            fs::create_directories(outside);
            fs::create_directory_symlink(outside, stateFolder);
            link = stateFolder.string();
        }
        else
        {
            fs::create_directories(stateFolder);
            fs::create_symlink(outside, log);
        }
        ResetAppLog();
        m_presenter.boxes.clear();
        CProgramStartup startup(false);
        CMainFrame* window = Start(startup, m_company.ClosingFolder());
        ASSERT_NE(window, nullptr);
        windowtest::ProcessEvents();
        WriteAppLog("en rad till");
        EXPECT_TRUE(GetClosing().IsOpen());
        int told = 0;
        for (const auto& box : m_presenter.boxes)
            told += box.text.find("'" + link + "' är en länk") != std::string::npos;
        EXPECT_EQ(told, 1);
        if (folderLink)
        {
            EXPECT_TRUE(fs::is_empty(outside)) << "written through the state folder";
        }
        else
        {
            EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
        }
        CloseWindow(window);
        CProgramStartup::CloseOpenClosing();
        fs::remove(folderLink ? stateFolder : fs::path(log));
    }
    fs::create_directories(stateFolder);
    ResetAppLog();
}

// A settings folder that is a link gets nothing made through it for the
// whole run, the instance lock and its channel included: the start tells the
// user once, naming the link, opens the closing all the same, and the folder
// the link points to stays empty.
TEST_F(StartupWindowTest, ALinkedSettingsFolderLeavesItsTargetEmpty)
{
    ASSERT_TRUE(m_company.Written());
    const fs::path outside = m_company.Root() / "installningar";
    const fs::path linked = m_company.Root() / "config-lank";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, linked);
    CAppFolderRoots roots;
    roots.commonData = (m_company.Root() / "data").string() + "/";
    roots.userSettings = linked.string() + "/";
    roots.documents = (m_company.Root() / "dok").string() + "/";
    CAppSettings settings(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
    m_presenter.boxes.clear();
    CProgramStartup startup(false);
    CMainFrame* window = startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, settings);
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_TRUE(fs::is_empty(outside)) << "made through the linked settings folder";
    int told = 0;
    for (const auto& box : m_presenter.boxes)
        told += box.text.find("'" + linked.string() + "' är en länk") != std::string::npos;
    EXPECT_EQ(told, 1);
    CloseWindow(window);
    CProgramStartup::CloseOpenClosing();
    EXPECT_TRUE(fs::is_empty(outside)) << "made through the linked settings folder";
}

namespace
{
// The class library keeps its own settings in the program's settings file
// and section: the translation dialog opens again where its window was
// when it was closed, with nothing but the program's start behind it.
TEST_F(StartupWindowTest, ADialogOpensAgainWhereItWasClosed)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(600, 620));
    // The report page's body box, as the translation is opened on it.
    auto* box = new CPRichEditCtrl(frame, kTranslateFirstTextBoxId);
    box->Hide();
    CTranslateRichEditTxtConverter item(box, nullptr);
    item.SetSwedishText("Förvaltningsberättelse");
    item.SetEnglishText("Directors' report");
    const auto open = [&] {
        auto* dialog = new CTranslateDlg(item);
        EXPECT_TRUE(dialog->Create(frame));
        windowtest::ShowAlone(dialog, frame);
        windowtest::ProcessEvents();
        return dialog;
    };
    CTranslateDlg* dialog = open();
    frame->SetSize(40, 50, 620, 640);
    windowtest::ProcessEvents();
    const wxSize closedSize = frame->GetSize();
    dialog->Destroy();
    windowtest::ProcessEvents();
    const std::string key = "DialogPos" + std::to_string(CTranslateDlg::kTemplateId);
    EXPECT_FALSE(ReadIniValue(m_settings->GetIniFile(), m_settings->GetSection(), key).value_or("").empty());

    frame->SetSize(200, 220, 700, 700);
    windowtest::ProcessEvents();
    open();
    EXPECT_EQ(frame->GetSize(), closedSize);
    frame->Destroy();
    windowtest::ProcessEvents();
    CloseWindow(window);
}
} // namespace
