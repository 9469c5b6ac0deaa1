// The lock page's exports on the test company: export to other programs
// writes the XML export file and stamps the closing only when it
// succeeded, and the combined export names every export that failed.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <wx/treectrl.h>

#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/settings/app_settings.h"
#include "export/closing_export.h"
#include "export/export_drivers.h"
#include "sie/view/sie_work.h"
#include "export/view/export_work.h"
#include "online/view/finish_work.h"
#include "online/view/lock_dlg.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/work_registry.h"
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

class ExportLockPageWindowTest : public ::testing::Test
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
        GetFinishSources() = m_savedSources;
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }
    CMainFrame* Start(CProgramStartup& startup)
    {
        return startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    }
    CLockDlg* LockPage(CMainFrame& frame)
    {
        frame.ShowPage(14003);
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? dynamic_cast<CLockDlg*>(view->GetDialog()) : nullptr;
    }
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            texts.push_back(box.text);
        m_presenter.boxes.clear();
        return texts;
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    SFinishSources m_savedSources;
};

} // namespace

TEST_F(ExportLockPageWindowTest, ExportToOtherProgramsWritesTheXmlFileAndStampsOnlyOnSuccess)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    const std::string base = ExportRunFactsOf(closing).baseFolder;
    ASSERT_FALSE(base.empty());

    // A file where the export folder should be: nothing can be written, the
    // user is told why and the closing gets no stamp.
    const fs::path folder = fs::path(base) / "SIE-Lager";
    fs::remove_all(folder);
    std::ofstream(folder.string()) << "in the way";
    CLockDlg* lock = LockPage(*frame);
    ASSERT_NE(lock, nullptr);
    lock->Press(2738);
    windowtest::ProcessEvents();
    std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Kan ej skapa '", 0), 0u) << texts[0];
    EXPECT_EQ(closing.m_stamps[4].Text(), "");
    EXPECT_EQ(lock->GetStaticText(9577), "");

    // With the folder free the files are written, read back and stamped.
    fs::remove(folder);
    lock->Press(2738);
    windowtest::ProcessEvents();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Exporten är klar."});
    // The XML export file is what stays; it reads back with the closing's
    // accounts and statements, and the work files are gone.
    const std::string xmlPath = DefaultXmlExportPath(closing, GetSieFolder(closing, true));
    std::ifstream in(xmlPath, std::ios::binary);
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "export.xml", nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr) << xmlPath;
    xmlXPathContext* xpath = xmlXPathNewContext(doc);
    const auto number = [xpath](const char* expression) {
        xmlXPathObject* result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), xpath);
        const double value = result ? result->floatval : -1;
        xmlXPathFreeObject(result);
        return value;
    };
    EXPECT_GT(number("count(/Export/SIE/Accounting/Accounts/Account)"), 0);
    EXPECT_GT(number("count(/Export/SIE/Accounting/FinancialYears/FinancialYear)"), 0);
    EXPECT_EQ(number("count(/Export/Skatt)"), 1);
    EXPECT_GT(number("count(/Export/BalansR/Rad)"), 0);
    EXPECT_GT(number("count(/Export/ResultatR/Rad)"), 0);
    xmlXPathFreeContext(xpath);
    xmlFreeDoc(doc);
    EXPECT_TRUE(fs::is_empty(folder)) << "the tax and group files were removed";
    EXPECT_EQ(closing.m_stamps[5].Text(), Today());
    const std::string stamp = lock->GetStaticText(9577);
    EXPECT_EQ(stamp.rfind("Exporterad av: ", 0), 0u) << stamp;
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "export_lock_page_14003").empty());

    // The combined export names what failed and never says all is done.
    lock->Press(1005);
    windowtest::ProcessEvents();
    texts = BoxTexts();
    ASSERT_EQ(texts.size(), 1u);
    // Without the exchange component the audit export fails and says so;
    // the audit stamp stays empty.
    EXPECT_EQ(texts[0].rfind("Alla exporter blev inte klara:\n\nExporten till Larnex Nodra misslyckades.", 0), 0u)
        << texts[0];
    EXPECT_EQ(closing.m_stamps[11].Text(), "");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The menu's export to other programs saves a changed closing first, and
// exports nothing when the closing cannot be saved.
TEST_F(ExportLockPageWindowTest, TheMenuExportSavesAChangedClosingFirst)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    const std::string record = CStandardGetBin(closing.Environment().closingFolder).GetBinFilePath(kRecordFileName);
    const std::string xmlPath = DefaultXmlExportPath(closing, GetSieFolder(closing, true));
    SWorkContext context;
    context.closing = &closing;

    const fs::file_time_type before = fs::last_write_time(record);
    closing.SetModified(true);
    EXPECT_TRUE(RunExportToOtherProgramsCommand(context));
    EXPECT_GT(fs::last_write_time(record), before) << "saved before the export";
    EXPECT_TRUE(fs::exists(xmlPath));
    BoxTexts();

    // Not this program's closing any more: the save is refused, and so is
    // the export.
    fs::remove(xmlPath);
    closing.SetModified(true);
    closing.UnlockFolder();
    EXPECT_FALSE(RunExportToOtherProgramsCommand(context));
    EXPECT_FALSE(fs::exists(xmlPath));
    EXPECT_FALSE(BoxTexts().empty()) << "the user is told why";
    closing.SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
