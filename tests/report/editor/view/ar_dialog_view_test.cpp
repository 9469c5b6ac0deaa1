#include "report/editor/view/ar_dialog_view.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/frame/app_base_settings.h"
#include "ui/frame/navigate_auto_hide.h"
#include "ui/frame/work_registry.h"
#include "app/lifecycle/command_table.h"
#include "app/lifecycle/navigation_table.h"
#include "report/editor/view/editor_work.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/value/app_support.h"
#include "util/file/ini_file.h"
#include "util/file/shell.h"

namespace
{
using arview::ENavigateHide;
using arview::SNavigateHideInput;

// The timers the bar's rules start and stop.
class CRecordedTimers : public INavigateTimers
{
public:
    void StartTimer(int id) override
    {
        running.insert(id);
        started.push_back(id);
    }
    void StopTimer(int id) override
    {
        running.erase(id);
        stopped.push_back(id);
    }
    std::set<int> running;
    std::vector<int> started;
    std::vector<int> stopped;
};

SAutoHideInput WorkViewInFront()
{
    SAutoHideInput input;
    input.workViewActive = true;
    input.barVisible = true;
    return input;
}
} // namespace

// Which way the bar goes: held hidden only for the report with a data
// document while the setting is on and the bar is docked; a view going out
// of front while the program closes its windows changes nothing.
TEST(ArNavigateHide, TheRulesOfActivationAndDeactivation)
{
    const struct
    {
        const char* what;
        bool activate, suppressed, report, document, setting, canHide;
        ENavigateHide expected;
    } cases[] = {
        {"report in front", true, false, true, true, true, true, ENavigateHide::kCollapse},
        {"report out of front", false, false, true, true, true, true, ENavigateHide::kRestore},
        {"out of front while closing windows", false, true, true, true, true, true, ENavigateHide::kNothing},
        {"in front while closing windows", true, true, true, true, true, true, ENavigateHide::kCollapse},
        {"setting off", true, false, true, true, false, true, ENavigateHide::kRestore},
        {"floating bar", true, false, true, true, true, false, ENavigateHide::kRestore},
        {"report without a data document", true, false, true, false, true, true, ENavigateHide::kRelease},
        {"start page in front", true, false, false, false, true, true, ENavigateHide::kRelease},
        {"start page out of front", false, false, false, false, true, true, ENavigateHide::kRelease},
    };
    for (const auto& c : cases)
    {
        SNavigateHideInput input;
        input.activate = c.activate;
        input.suppressed = c.suppressed;
        input.reportHosted = c.report;
        input.hasDataDocument = c.document;
        input.settingOn = c.setting;
        input.barCanHide = c.canHide;
        EXPECT_EQ(arview::NavigateHideAction(input), c.expected) << c.what;
    }
}

// Collapsed, a pinned bar hides with a work page in front and its pin is
// no longer latched; restored, it shows again as its pin says. Every action
// stops the pending show (timer 777); a release also the keep timer (778).
TEST(ArNavigateHide, ActionsOnTheBarState)
{
    CRecordedTimers timers;
    CNavigateAutoHide bar(timers);
    bar.SetAutoHideFlag(CNavigateAutoHide::kPinned);
    ASSERT_TRUE(bar.UpdateAutoHide(WorkViewInFront()));

    bar.SetAutoHideFlag(CNavigateAutoHide::kShowRunning);
    timers.stopped.clear();
    arview::ApplyNavigateHide(bar, ENavigateHide::kCollapse);
    EXPECT_EQ(bar.GetState(), unsigned{CNavigateAutoHide::kPinned | CNavigateAutoHide::kHeldHidden});
    EXPECT_FALSE(bar.IsPinLatched());
    EXPECT_EQ(timers.running.count(CNavigateAutoHide::kShowTimer), 0u);
    EXPECT_FALSE(bar.UpdateAutoHide(WorkViewInFront()));

    arview::ApplyNavigateHide(bar, ENavigateHide::kRestore);
    EXPECT_EQ(bar.GetState(), unsigned{CNavigateAutoHide::kPinned});
    EXPECT_TRUE(bar.IsPinLatched());
    EXPECT_TRUE(bar.UpdateAutoHide(WorkViewInFront()));

    // A release ends what the timers were doing.
    bar.SetAutoHideFlag(CNavigateAutoHide::kHeldHidden);
    bar.SetAutoHideFlag(CNavigateAutoHide::kKeepRunning);
    ASSERT_EQ(timers.running.count(CNavigateAutoHide::kKeepTimer), 1u);
    arview::ApplyNavigateHide(bar, ENavigateHide::kRelease);
    EXPECT_EQ(bar.GetState(), unsigned{CNavigateAutoHide::kPinned});
    EXPECT_TRUE(timers.running.empty());

    // Nothing leaves even a pending show alone.
    bar.SetAutoHideFlag(CNavigateAutoHide::kShowRunning);
    arview::ApplyNavigateHide(bar, ENavigateHide::kNothing);
    EXPECT_EQ(timers.running.count(CNavigateAutoHide::kShowTimer), 1u);

    // An unpinned bar restored stays away with a work page in front.
    CRecordedTimers otherTimers;
    CNavigateAutoHide unpinned(otherTimers);
    arview::ApplyNavigateHide(unpinned, ENavigateHide::kCollapse);
    arview::ApplyNavigateHide(unpinned, ENavigateHide::kRestore);
    EXPECT_FALSE(unpinned.IsPinLatched());
    SAutoHideInput input = WorkViewInFront();
    input.barVisible = false;
    EXPECT_FALSE(unpinned.UpdateAutoHide(input));
}

// The report's three pages step within their group: the start page has no
// previous page, the action list no next one.
TEST(ArPageSteps, NamesOfTheNeighbours)
{
    const struct
    {
        int page;
        bool known;
        const char* previous;
        const char* next;
    } cases[] = {
        {13001, true, "", "Årsredovisning"},
        {13002, true, "Förstasida Årsredovisning", "Åtgärder årsredovisning, Reko/Rex"},
        {13003, true, "Årsredovisning", ""},
        {13000, false, "", ""},
        {12004, false, "", ""},
    };
    for (const auto& c : cases)
    {
        const arview::SPageStepNames names = arview::PageStepNames(c.page);
        EXPECT_EQ(names.known, c.known) << c.page;
        EXPECT_EQ(names.previous, c.previous) << c.page;
        EXPECT_EQ(names.next, c.next) << c.page;
    }
}

TEST(ArDocumentTitle, ViewTitleAndPageTitle)
{
    EXPECT_EQ(arview::DocumentTitle("Förstasida"), "Årsredovisning - Förstasida");
    EXPECT_EQ(arview::DocumentTitle("Åtgärder årsredovisning, Reko/Rex"),
              "Årsredovisning - Åtgärder årsredovisning, Reko/Rex");
    EXPECT_EQ(arview::DocumentTitle(""), "Årsredovisning");
    EXPECT_EQ(arview::DocumentTitle("Årsredovisning"), "Årsredovisning");
}

// The associations' pages open the address of their setting in the
// browser, the association's home page when it is not set; a setting that
// is no web address is named to the user and nothing opens.
TEST(ArAssociationPages, OpenTheAddressOfTheirSetting)
{
    const struct
    {
        int page;
        std::string far, srf;
        std::string opened;    // empty: nothing opened
        std::string named;     // the setting the message names
    } cases[] = {
        {13004, "https://far.example/rapport", "", "https://far.example/rapport", ""},
        {13005, "https://far.example/rapport", "  https://srf.example/mall  ", "https://srf.example/mall", ""},
        {13005, "https://far.example/rapport", "http://srf.example/mall", "", "SrfReportAddress"},
        {13005, "https://far.example/rapport", "", "https://www.srfkonsult.se/", ""},
        {13004, "   ", "https://srf.example/", "https://www.far.se/", ""},
        {13004, "mailto:someone@far.example", "", "", "FarReportAddress"},
        {13004, "file:///etc/passwd", "", "", "FarReportAddress"},
        {13005, "", "srf.example/mall", "", "SrfReportAddress"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.far + " | " + c.srf);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope{&presenter};
        const std::map<std::string, std::string> settings = {{"FarReportAddress", c.far}, {"SrfReportAddress", c.srf}};
        std::vector<std::string> opened;
        const bool result = arview::OpenAssociationPage(
            c.page, [&](const char* key) { return settings.at(key); },
            [&](const std::string& url) {
                opened.push_back(url);
                return true;
            });
        EXPECT_EQ(result, !c.opened.empty());
        if (c.opened.empty())
        {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_NE(presenter.boxes[0].text.find(c.named), std::string::npos) << presenter.boxes[0].text;
            EXPECT_NE(presenter.boxes[0].text.find("ingen webbadress"), std::string::npos);
        }
        else
        {
            EXPECT_EQ(opened, std::vector<std::string>{c.opened});
            EXPECT_TRUE(presenter.boxes.empty());
        }
    }
}

// The two pages stand in the navigation tree under the report's first page
// as links, the frame knows them as commands, and the editor's commands
// hand the address of the program's settings file to the desktop's opener.
TEST(ArAssociationPages, ReachedFromTheNavigationTree)
{
    const std::vector<SNavigationNode> nodes = navigation::BuildNavigationTable(true, 0);
    for (int page : {13004, 13005})
    {
        const SNavigationNode* node = navigation::FindNode(nodes, page);
        ASSERT_NE(node, nullptr) << page;
        EXPECT_EQ(node->kind, ENavigationNodeKind::Link) << page;
        EXPECT_EQ(node->parentId, 13001) << page;
        EXPECT_NE(commands::FindFrameCommand(page), nullptr) << page;
    }
    // The report's page steps do not lead to the links.
    EXPECT_EQ(navigation::PageSteps(nodes, 13002).nextId, 13003);
    EXPECT_EQ(navigation::PageSteps(nodes, 13003).previousId, 13002);
    EXPECT_EQ(navigation::PageSteps(nodes, 13001).nextId, 13002);

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "ar_association_pages_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path opener = dir / "opener.sh";
    const fs::path seen = dir / "opened.txt";
    {
        std::ofstream out(opener);
        out << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << seen.string() << "'\n";
    }
    ::chmod(opener.c_str(), 0755);
    CAppSupport support;
    support.m_settingsFilePath = (dir / "program.ini").string();
    support.m_settingsSectionName = "Program";
    {
        std::ofstream(support.m_settingsFilePath)
            << "[Program]\nFarReportAddress=https://far.example/tamrellsrapport\nSrfReportAddress=file:///etc/passwd\n";
    }
    CAppSupport* before = GetAppSupport();
    SetAppSupport(&support);
    SetShellOpenProgram(opener.string());
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};

    CWorkRegistry::Get().Clear();
    RegisterEditorWork();
    for (int page : {13004, 13005})
    {
        const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(page);
        ASSERT_NE(handler, nullptr) << page;
        (*handler)(SWorkContext{});
    }
    std::ifstream in(seen);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "https://far.example/tamrellsrapport\n");
    // Srf's address is no web address: said so, nothing opened.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("SrfReportAddress"), std::string::npos);

    SetShellOpenProgram("xdg-open");
    SetAppSupport(before);
    CWorkRegistry::Get().Clear();
    fs::remove_all(dir);
}

// The hide setting of the program's settings file: on unless it says 0,
// written back as "1" or "0".
TEST(ArNavigateHide, TheSettingIsReadAndWrittenAsOneOrZero)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "ar_navigate_hide_setting_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "TAMRELL.INI").string();
    const auto read = [&file] {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const struct
    {
        const char* stored; // null: no such line
        bool on;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", true}};
    for (const auto& c : cases)
    {
        {
            std::ofstream out(file);
            out << "[TRVX Tamrell]\n";
            if (c.stored)
                out << "ARHideNavigateBar=" << c.stored << "\n";
        }
        CReportSettings settings;
        settings.Load(file.c_str());
        EXPECT_EQ(settings.hideNavigateBarInAR, c.on) << (c.stored ? c.stored : "none");
    }
    CReportSettings settings;
    settings.hideNavigateBarInAR = false;
    ASSERT_TRUE(settings.Save(file.c_str()));
    EXPECT_NE(read().find("ARHideNavigateBar=0"), std::string::npos) << read();
    settings.hideNavigateBarInAR = true;
    ASSERT_TRUE(settings.Save(file.c_str()));
    EXPECT_NE(read().find("ARHideNavigateBar=1"), std::string::npos) << read();
    fs::remove_all(dir);
}
