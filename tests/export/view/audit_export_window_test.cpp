// The audit export on the test company through the exchange component: the
// lock page's button writes one audit file, which the component reads back
// into a folder where the index and page file of the audit set lie; the
// pages convert with an independent EMF reader and the closing is stamped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <wx/listbox.h>

#include <sys/wait.h>
#include <unistd.h>

#include "app/backup/backup_paths.h"
#include "app/guide/exchange_dialogs.h"
#include "app/main_window.h"
#include "app/program_wiring.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/view/templates_work.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "company/exchange_service.h"
#include "export/closing_export.h"
#include "export/view/audit_export_work.h"
#include "export/view/export_work.h"
#include "util/file/file_dialog.h"
#include "online/view/finish_work.h"
#include "online/view/lock_dlg.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "closing/closing_hooks.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/modal_page.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/work_registry.h"
#include "ui/sys/progress_window.h"
#include "util/file/progress.h"
#include "util/file/sie_file.h"

namespace fs = std::filesystem;

namespace {

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Read32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

fs::path FindFile(const fs::path& folder, const std::string& prefix, const std::string& extension)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && it->path().extension() == extension)
            return it->path();
    }
    return {};
}

// The pid of a process that has ended.
pid_t EndedProcess()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

std::string HostName()
{
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

class AuditExportWindowTest : public ::testing::Test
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
        CWorkRegistry::Get().Clear();
        RegisterFinishWork();
        m_savedSources = GetFinishSources();
        InstallExportHooks();
    }
    void TearDown() override
    {
        SetExchangeServiceFactory(nullptr);
        GetFinishSources() = m_savedSources;
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    SFinishSources m_savedSources;
};

} // namespace

TEST_F(AuditExportWindowTest, LockPageButtonWritesAnAuditFileThatReadsBack)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    // The program's own start wiring with the templates an installation
    // ships, so that the appendix tree and the annual report are there.
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    wiring.afterWorkAreas = [this] {
        std::string failed;
        const std::string folder = m_settings->GetTemplateFilePath(std::string());
        EXPECT_TRUE(InstallShippedTemplates(TAMRELL_SHIPPED_TEMPLATE_DIR, folder, &failed)) << failed;
        InstallTemplateClosingHooks(folder);
    };
    WireProgramStart(startup, *m_settings, std::move(wiring));
    CMainFrame* frame =
        startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CAppSettings::Get().WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
    InstallExchangeService();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    const std::string base = ExportRunFactsOf(closing).baseFolder;
    const fs::path folder = fs::path(base) / "SIE-Lager";

    // What a killed export of the 2024 closing left in the shared export
    // folder, and the work folders of a killed export and of one still at
    // work: none of it goes into this closing's file, and only the killed
    // export's work folder goes.
    const std::string orgNo = closing.GetOrganisationNumber();
    const std::map<std::string, std::string> earlier = {
        {"Trl2Rev2024-12-31" + orgNo + ".xse", "#BILAGA 2024"},
        {"Trl2Rev2024-12-31" + orgNo + ".bin", "sidor 2024"},
        {"TRL" + orgNo + " 2024-12-31.xml", "<xml>2024</xml>"},
        {"LinkedDoc/Avtal 2024.pdf", "%PDF 2024"}};
    for (const auto& [name, bytes] : earlier)
    {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    const std::string stem = ".Tamrellrevision." + HostName() + ".";
    const fs::path killed = folder / (stem + std::to_string(EndedProcess()) + ".Ab12Cd");
    const fs::path working = folder / (stem + std::to_string(getppid()) + ".Ef34Gh");
    fs::create_directories(killed / "SIE-Lager");
    std::ofstream(killed / "SIE-Lager" / (".Trl2Rev2025-12-31" + orgNo + ".xse.~tmpQ1w2E3")) << "#BILAGA";
    fs::create_directories(working / "SIE-Lager");
    std::ofstream(working / "SIE-Lager" / "TRL_ATG.xml") << "<atg/>";

    frame->ShowPage(14003);
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    CLockDlg* lock = view ? dynamic_cast<CLockDlg*>(view->GetDialog()) : nullptr;
    ASSERT_NE(lock, nullptr);
    ResetLastPaths();
    lock->Press(1909);
    windowtest::ProcessEvents();
    // The component tells where its file went; nothing failed.
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        EXPECT_EQ(box.text.find("misslyckades"), std::string::npos) << box.text;

    // Client-manager mode: the file stays where the component put it, named
    // by the customer number, and by the organisation number for a company
    // that has none, as the test company; the work files are gone.
    ASSERT_EQ(closing.GetCustomerNumber(), "");
    const fs::path audit = folder / (orgNo + "_1.KTR");
    ASSERT_TRUE(fs::exists(audit)) << "no " << audit.filename() << " in " << folder;
    EXPECT_EQ(audit.parent_path(), folder);
    std::set<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.insert(entry.path());
    EXPECT_EQ(left, (std::set<fs::path>{audit, folder / ("Trl2Rev2024-12-31" + orgNo + ".xse"),
                                        folder / ("Trl2Rev2024-12-31" + orgNo + ".bin"),
                                        folder / ("TRL" + orgNo + " 2024-12-31.xml"), folder / "LinkedDoc", working}));
    for (const auto& [name, bytes] : earlier)
        EXPECT_EQ(ReadAll(folder / name), bytes) << name;
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_EQ(ReadAll(working / "SIE-Lager" / "TRL_ATG.xml"), "<atg/>");
    // The next backup proposes the folder the audit file went to.
    std::error_code same;
    EXPECT_TRUE(fs::equivalent(GetLastDiskPath(), audit.parent_path(), same)) << GetLastDiskPath();
    EXPECT_EQ(closing.m_stamps[11].Text(), Today());
    EXPECT_EQ(lock->GetStaticText(9580).rfind("Exporterad av: ", 0), 0u) << lock->GetStaticText(9580);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "export_audit_lock_page_14003").empty());

    // The component unpacks it again: the set's index lists the report's
    // appendices and the pages, and each page is a metafile the converter reads.
    std::unique_ptr<IExchangeService> service = CreateExchangeService();
    ASSERT_NE(service, nullptr);
    const fs::path unpacked = m_company.Root() / "unpacked";
    fs::create_directories(unpacked);
    std::string error;
    ASSERT_TRUE(service->ReceiveRevision(audit.string(), unpacked.string() + "/", error)) << error;
    const fs::path index = FindFile(unpacked, "Trl2Rev", ".xse");
    ASSERT_FALSE(index.empty());
    // Nothing of the earlier export came along.
    for (fs::recursive_directory_iterator it(unpacked), end; it != end; ++it)
        EXPECT_EQ(it->path().string().find("2024-12-31"), std::string::npos) << it->path();
    EXPECT_TRUE(FindFile(unpacked, "Avtal 2024", ".pdf").empty());
    // The checklists and the XML export travel along.
    EXPECT_FALSE(FindFile(unpacked, "TRL_Atgarder", ".xml").empty());
    EXPECT_FALSE(FindFile(unpacked, "TRL_ATG", ".xml").empty());
    EXPECT_FALSE(FindFile(unpacked, "TRL" + closing.GetOrganisationNumber(), ".xml").empty());
    const fs::path pages = index.parent_path() / (index.stem().string() + ".bin");
    const std::string data = ReadAll(pages);
    ASSERT_GE(data.size(), 8u);

    CSieFile reader(true);
    ASSERT_TRUE(reader.OpenRead(index.string()));
    std::string line;
    int appendices = 0;
    std::vector<std::pair<long, long>> emfPages;
    std::vector<std::string> sections;
    while (reader.ReadLine(line))
    {
        const std::string keyword = CSieFile::GetField(line, 0);
        if (keyword == "#BILAGA")
            ++appendices;
        else if (keyword == "#SEKTION")
            sections.push_back(CSieFile::GetField(line, 1));
        else if (keyword == "#EMFSIDA")
            emfPages.emplace_back(std::stol(CSieFile::GetField(line, 1)), std::stol(CSieFile::GetField(line, 2)));
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"ÅRSRED", "BILAGOR", "BOKFORDER"}));
    // The test company has no annual report yet; its main appendices and
    // the closing transactions are printed.
    EXPECT_GT(appendices, 0);
    ASSERT_FALSE(emfPages.empty());
    const std::string company = closing.GetCompanyName();
    bool companyShown = false;
    for (std::size_t i = 0; i < emfPages.size(); ++i)
    {
        const auto [offset, length] = emfPages[i];
        ASSERT_LE(static_cast<std::size_t>(offset + length), data.size());
        const std::uint32_t emfLength = Read32(data, static_cast<std::size_t>(offset) - 4);
        if (emfLength == 0)
            continue;
        const fs::path emf = m_company.Root() / "page.emf";
        const fs::path svg = m_company.Root() / "page.svg";
        std::ofstream(emf, std::ios::binary).write(data.data() + offset, emfLength);
        const std::string command = "emf2svg-conv -i '" + emf.string() + "' -o '" + svg.string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << "page " << i;
        companyShown = companyShown || ReadAll(svg).find(company.substr(0, company.find(' '))) != std::string::npos;
    }
    EXPECT_TRUE(companyShown) << "the company's name on some page";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace {

// Answers the file choosers from a list of paths; cancels when it runs out.
class CScriptedFiles : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        requests.push_back(request);
        if (paths.empty())
            return false;
        request.path = paths.front();
        paths.erase(paths.begin());
        return true;
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
    std::vector<std::string> paths;
    std::vector<CFileDialogRequest> requests;
};

// The program's progress windows, noting what the work asked of them.
class CNotingProgressFactory : public IProgressViewFactory
{
public:
    std::unique_ptr<IProgressView> CreateAbortView(CAbortDlg& owner, int templateId, int divisor) override
    {
        templates.push_back(templateId);
        return std::make_unique<CView>(m_windows.CreateAbortView(owner, templateId, divisor), *this);
    }
    std::unique_ptr<IProgressView> CreateProgressView(CAbortDlg2& owner, int templateId, int progressCtrlId,
                                                      bool percentWanted, int divisor) override
    {
        return m_windows.CreateProgressView(owner, templateId, progressCtrlId, percentWanted, divisor);
    }

    std::vector<int> templates;
    std::vector<std::string> statuses;
    bool cancelLeftUsable = false;

private:
    class CView : public IProgressView
    {
    public:
        CView(std::unique_ptr<IProgressView> window, CNotingProgressFactory& notes)
            : m_window(std::move(window)), m_notes(notes)
        {
        }
        ~CView() override { m_notes.cancelLeftUsable = m_notes.cancelLeftUsable || m_window->IsCancelUsable(); }
        void Pump() override { m_window->Pump(); }
        void SetStatusText(int ctrlId, const std::string& text) override
        {
            m_notes.statuses.push_back(std::to_string(ctrlId) + " " + text);
            m_window->SetStatusText(ctrlId, text);
        }
        void RemoveCancelButton() override { m_window->RemoveCancelButton(); }
        bool IsCancelUsable() const override { return m_window->IsCancelUsable(); }

    private:
        std::unique_ptr<IProgressView> m_window;
        CNotingProgressFactory& m_notes;
    };
    CWindowProgressFactory m_windows;
};

} // namespace

// Stand-alone the user's earlier file is replaced and a name the export
// refuses is asked for again; meanwhile the export shows the program's
// progress window of template 107 without a cancel button: "Förbereder
// export ...", then the audit export's own status texts, on line 1487.
TEST_F(AuditExportWindowTest, StandAloneTheChosenFileIsReplacedAndNamed)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    WireProgramStart(startup, *m_settings, std::move(wiring));
    CMainFrame* frame =
        startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    settings.WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
    InstallExchangeService();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());

    // The user's earlier file is replaced; a name without "_x" is refused
    // and the chooser shown again.
    const fs::path target = m_company.Root() / "revisor_b" / "revision_2.KTR";
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "old";
    CScriptedFiles files;
    files.paths = {(target.parent_path() / "revision.KTR").string(), target.string()};
    SetFileDialogPresenter(&files);
    IProgressViewFactory* programs = GetProgressViewFactory();
    CNotingProgressFactory progress;
    SetProgressViewFactory(&progress);
    std::string error;
    const bool done = RunAuditExport(closing, true, error);
    SetProgressViewFactory(programs);
    SetFileDialogPresenter(nullptr);
    settings.SetStandAlone(wasStandAlone);
    ASSERT_TRUE(done) << error;
    EXPECT_EQ(progress.templates, std::vector<int>{107});
    EXPECT_FALSE(progress.cancelLeftUsable);
    ASSERT_GE(progress.statuses.size(), 2u);
    EXPECT_EQ(progress.statuses[0], "1487 Förbereder export ...");
    EXPECT_EQ(progress.statuses[1], "1487 Export till Larnex Nodra...");
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[0].fileName, closing.GetOrganisationNumber() + "_2025-12-31_1.KTR");
    EXPECT_EQ(files.requests[0].caption, "Export till Larnex Nodra");
    std::vector<std::string> texts;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        texts.push_back(box.text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "Filnamnet '" + (target.parent_path() / "revision.KTR").string() +
                                 "' är inte godkänt för revisionsexport. Filnamnet måste vara av formen 'namn_x' där x "
                                 "är filnummret, vanligtvis 1.");
    EXPECT_EQ(texts.back(), "Filen '" + target.string() +
                                "' innehållande revisionsunderlaget för räkenskapsåret '2025-01-01-2025-12-31' är nu "
                                "klar att användas/skickas.");
    EXPECT_NE(ReadAll(target), "old");
    EXPECT_GT(fs::file_size(target), 100u);
    EXPECT_EQ(closing.m_stamps[11].Text(), Today());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The audit file of the closing opened again through "Öppna tamrell..." in
// the same run of the program is the one the first open exported, as the
// first closing of a fresh program: equal but for the stamps of the export.
TEST_F(AuditExportWindowTest, TheClosingOpenedAgainExportsTheFirstOnesFile)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    wiring.afterWorkAreas = [this] {
        std::string failed;
        const std::string folder = m_settings->GetTemplateFilePath(std::string());
        EXPECT_TRUE(InstallShippedTemplates(TAMRELL_SHIPPED_TEMPLATE_DIR, folder, &failed)) << failed;
        InstallTemplateClosingHooks(folder);
    };
    WireProgramStart(startup, *m_settings, std::move(wiring));
    CMainFrame* frame =
        startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CAppSettings::Get().WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
    InstallExchangeService();
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::string closingFolder = GetClosing().Environment().closingFolder;
    const fs::path folder = fs::path(ExportRunFactsOf(GetClosing()).baseFolder) / "SIE-Lager";
    // The test company has no customer number: its file is named by the
    // organisation number.
    const std::string customer = GetClosing().GetCustomerNumber();
    const std::string base = customer.empty() ? GetClosing().GetOrganisationNumber() : customer;

    // "Export till Larnex Nodra" (the audit program's entry; no program is
    // set, so only the file is written), the file kept aside.
    const auto exportAuditFile = [&](const std::string& keptAs) {
        m_presenter.boxes.clear();
        frame->RunCommand(33044);
        windowtest::ProcessEvents();
        // The component tells where its file went; nothing failed.
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            EXPECT_EQ(box.text.find("misslyckades"), std::string::npos) << box.text;
        const fs::path audit = FindFile(folder, base + "_1", ".KTR");
        if (audit.empty())
            return std::string();
        const fs::path kept = m_company.Root() / keptAs;

        fs::rename(audit, kept);
        return ReadAll(kept);
    };
    const std::string first = exportAuditFile("first.KTR");
    ASSERT_FALSE(first.empty()) << "no audit file in " << folder;

    // "Öppna tamrell...": the same closing chosen in the list; the export's
    // stamp is not saved.
    bool chosen = false;
    SetSieDialogRunner([&](wxDialog& dialog) {
        dialog.SetReturnCode(wxID_CANCEL);
        auto* open = windowtest::PageIn<COpenDlg>(dialog);
        if (!open)
            return dialog.GetReturnCode();
        dialog.Show();
        windowtest::ProcessEvents();
        wxListBox* closings = open->GetList();
        const std::string name = fs::path(closingFolder).parent_path().filename().string();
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
    m_presenter.answers = {2, 2};
    frame->RunCommand(33061);
    windowtest::ProcessEvents();
    SetSieDialogRunner({});
    m_presenter.answers.clear();
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(GetClosing().IsOpen());
    ASSERT_EQ(GetClosing().Environment().closingFolder, closingFolder);

    const std::string second = exportAuditFile("second.KTR");
    ASSERT_FALSE(second.empty()) << "no second audit file in " << folder;
    EXPECT_EQ(second.size(), first.size());
    size_t differing = 0;
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        differing += first[i] != second[i];
    // Only the stamps of the export may differ.
    EXPECT_LT(differing, 64u) << first.size() << " bytes";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace {
// Records, for every message box, how many progress boxes stand open.
class CProgressNotingPresenter : public CScriptedPresenter
{
public:
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        int open = 0;
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* progress = dynamic_cast<CProgressWindow*>(top); progress && progress->IsShown())
                ++open;
        progressOpen.push_back(open);
        return CScriptedPresenter::ShowMessageBox(request);
    }
    std::vector<int> progressOpen;
};
} // namespace

// The menu's "Revisionsunderlag till Larnex Nodra...": the component's
// notice that the file is ready comes once every "Vänta ..." box is gone.
TEST_F(AuditExportWindowTest, NoProgressBoxStandsBehindTheFinalMessage)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    WireProgramStart(startup, *m_settings, std::move(wiring));
    CMainFrame* frame =
        startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CAppSettings::Get().WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
    InstallExchangeService();
    ASSERT_TRUE(GetClosing().IsOpen());
    CProgressNotingPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    wxCommandEvent menu(wxEVT_MENU, WxCommandId(33044));
    menu.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(menu);
    windowtest::ProcessEvents();
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_NE(presenter.boxes.back().text.find("är nu klar för att skickas iväg"), std::string::npos)
        << presenter.boxes.back().text;
    for (std::size_t i = 0; i < presenter.boxes.size(); ++i)
        EXPECT_EQ(presenter.progressOpen[i], 0) << presenter.boxes[i].text;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Export till Larnex Nodra" from its menu command, the pages also asked
// for as a PDF: the PDF lies where the user chose it and reads as the
// set's pages do (the test company's main appendices and the closing
// transactions), and the user is told where it is.
TEST_F(AuditExportWindowTest, ThePagesAlsoGoIntoAPdfWhenTheUserAsks)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    WireProgramStart(startup, *m_settings, std::move(wiring));
    CMainFrame* frame =
        startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    settings.WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
    InstallExchangeService();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());

    const fs::path target = m_company.Root() / "revisor_c" / "revision_1.KTR";
    const fs::path pdf = m_company.Root() / "revisor_c" / "sidorna.pdf";
    fs::create_directories(target.parent_path());
    CScriptedFiles files;
    files.paths = {target.string(), pdf.string()};
    SetFileDialogPresenter(&files);
    m_presenter.answers = {1}; // "Ja" to the pages as a PDF
    frame->RunCommand(33044);
    windowtest::ProcessEvents();
    SetFileDialogPresenter(nullptr);
    settings.SetStandAlone(wasStandAlone);

    std::vector<std::string> texts;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        texts.push_back(box.text);
    ASSERT_GE(texts.size(), 3u) << testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Vill du även spara revisionsunderlagets sidor som en PDF-fil att titta på?");
    EXPECT_EQ(m_presenter.boxes[0].buttons, (std::vector<std::string>{"Ja", "Nej"}));
    EXPECT_EQ(m_presenter.boxes[0].defaultButton, 2) << "no PDF unless asked for";
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].fileName, "revision_1.pdf") << "proposed beside the audit file";
    EXPECT_EQ(files.requests[1].caption, "Revisionsunderlagets sidor som PDF");
    EXPECT_EQ(texts[1], "Revisionsunderlagets sidor finns nu i PDF-filen '" + pdf.string() + "'.");
    EXPECT_NE(texts.back().find("är nu klar att användas/skickas"), std::string::npos) << texts.back();
    EXPECT_TRUE(fs::exists(target));
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = testsupport::PdfText(pdf.string());
    const std::string company = closing.GetCompanyName();
    EXPECT_NE(text.find(company), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("Tamrellsbilaga"), std::string::npos) << text.substr(0, 2000);
    EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 2) << "the pages of every group";
    // Nothing else was left beside the two.
    std::set<fs::path> left;
    for (const auto& entry : fs::directory_iterator(target.parent_path()))
        left.insert(entry.path());
    EXPECT_EQ(left, (std::set<fs::path>{target, pdf}));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
