#include <gtest/gtest.h>

#include <wx/srchctrl.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <sys/resource.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/aui/auibook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <wx/app.h>

#include "blocks/blk_descr.h"
#include "ui/ctrl/static_link.h"
#include "util/file/ini_file.h"
#include "tests/ui/sys/shown_message_box.h"
#include "ui/sys/message_box_dialog.h"
#include <wx/utils.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_dlg.h"
#include "accounts/view/konto_menu.h"
#include "ui/frame/calculator_dlg.h"
#include "app/appendix_window_frame.h"
#include "blocks/ready_mark_text.h"
#include "app/auto_save.h"
#include "app/backup/backup_paths.h"
#include "ui/frame/app_key_filter.h"
#include "ui/frame/base_dialog.h"
#include "app/guide/guide_work.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/header_search_page.h"
#include "closing/closing_save.h"
#include "app/lifecycle/work_view_header.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/ctrl/push_button.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/work_registry.h"
#include "app/main_window.h"
#include "app/program_wiring.h"
#include "platform/spawn.h"
#include "accounts/view/resultat_dlg.h"
#include "report/editor/view/change_text_dlg.h"
#include "app/mainframe/first_pages.h"
#include "app/mainframe/frame_work_commands.h"
#include "app/mainframe/min_sida_page.h"
#include "app/mainframe/work_page_view.h"
#include "app/prev_next_buttons.h"
#include "app/startup_window.h"
#include "app/work_page_steps.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_create.h"
#include "blocks/work/appendix_work.h"
#include "check/view/check_work.h"
#include "check/view/kontroll_balans_dlg.h"
#include "closing/bokf_data.h"
#include "closing/tree/tree_list.h"
#include "util/value/date.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "sie/sie_preview.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "closing/company_file.h"
#include <wx/listbox.h>
#include "transactions/view/track_konto_dlg.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/drop_down_rows.h"
#include "tests/support/navigation_click.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
// A page a work area would register: it names the closing it was given.
class CTestFirstPage : public CBaseDialog2
{
public:
    explicit CTestFirstPage(const SWorkContext& context) : CBaseDialog2(0), closing(context.closing) {}
    CBokfData* closing;
};

// An account list as the header's search sees it: it counts the commands
// it takes and the accounts the search shows.
class CTestAccountList : public CBaseDialog2, public IHeaderSearchPage
{
public:
    CTestAccountList() : CBaseDialog2(0)
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
            // Without takesDialogChange the dialog's own "Ändra" goes past it.
            if (CommandFromWxId(e.GetId()) == 64127 && !takesDialogChange)
            {
                e.Skip();
                return;
            }
            commands.push_back(CommandFromWxId(e.GetId()));
        });
    }
    bool WantsCommand(int id) override { return id == 40800 || id == 40801 || id == 33033; }
    void FillHeaderSearchList(CPComboDialogList& list, const std::string& typed) override
    {
        for (int account : accounts)
            if (std::to_string(account).rfind(typed, 0) == 0)
                list.AddItem(std::to_string(account), account);
    }
    void ShowHeaderSearchAccount(int number) override
    {
        shown.push_back(number);
        selected = workview::FindAccountRow(accounts, number);
    }
    int GetHeaderSearchSelectedRow() const override { return selected; }
    int GetHeaderSearchRowCount() const override { return static_cast<int>(accounts.size()); }

    std::vector<int> accounts = {1510, 1930, 2440};
    int selected = -1;
    std::vector<int> shown;
    std::vector<int> commands;
    bool takesDialogChange = true;
};

class MainFrameWindowTest : public ::testing::Test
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
    }
    void TearDown() override
    {
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    // The program's start on the test company's closing, as "make run" starts it.
    CMainFrame* Start(CProgramStartup& startup)
    {
        return startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    }

    // The templates give the appendix tree a main appendix per account row;
    // every appendix is listed, used or not, and the tree is shown anew.
    static void FillAppendixTreeFromTheTemplates(CMainFrame& frame)
    {
        BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
        ASSERT_NE(LoadBrRrTemplates(true, true, true), 0);
        ASSERT_NE(GetAppendixWork(), nullptr);
        GetAppendixWork()->Tree().Nodes().DeleteAll();
        AppendixSelection = 0;
        GetAppendixWork()->RefreshTemplates();
        GetAppendixWork()->Fill();
        frame.RefreshNavigation();
    }

    // A click on the page's node in the navigation tree.
    static bool ChooseInTree(CMainFrame& frame, int pageId)
    {
        CNavigateBar& bar = *frame.GetNavigateBar();
        const int before = bar.GetSelectedPageId();
        const SNavigationNode* node = navigation::FindNode(frame.GetNavigationNodes(), pageId);
        const SNavigationNode* parent =
            node && node->parentId ? navigation::FindNode(frame.GetNavigationNodes(), node->parentId) : nullptr;
        CPTreeNodeBase* item =
            windowtest::FindNavigationText(bar, PageTextOf(frame, pageId), parent ? parent->text : std::string());
        if (!item)
            return false;
        // Through the tree's own selection, as a click selects.
        if (bar.GetRepr().GetCurrent() == item)
            bar.ClearSelection();
        if (!windowtest::ClickNavigationNode(bar, item))
            return false;
        return before != pageId;
    }
    static std::string PageTextOf(const CMainFrame& frame, int pageId)
    {
        const SNavigationNode* node = navigation::FindNode(frame.GetNavigationNodes(), pageId);
        return node ? node->text : std::string();
    }
    static CWorkPageView* ActivePage(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }
    // The account summary's page is the test's account list, set into `list` when made.
    static void RegisterAccountList(CTestAccountList*& list)
    {
        CWorkRegistry::Get().RegisterPage(12006, [&list](const SWorkContext&) -> CBaseDialog2* {
            list = new CTestAccountList;
            return list;
        });
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

// The frame on the test company's closing: the tree holds the closing's
// groups; a registered page is hosted with the open closing, a page nobody
// registered shows its frame with the notice.
TEST_F(MainFrameWindowTest, TheTreeReachesRegisteredAndUnbuiltPages)
{
    ASSERT_TRUE(m_company.Written());
    CBokfData* given = nullptr;
    CWorkRegistry::Get().RegisterPage(11001, [&given](const SWorkContext& context) -> CBaseDialog2* {
        given = context.closing;
        return new CTestFirstPage(context);
    });
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_EQ(startup.GetOpenResult(), 0);
    for (int page : {11001, 11004, 11006, 12001, 12003, 13002, 14003, 14500, 15000})
        EXPECT_NE(navigation::FindNode(frame->GetNavigationNodes(), page), nullptr) << page;

    ASSERT_TRUE(ChooseInTree(*frame, 11001));
    CWorkPageView* page = ActivePage(*frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetShownPageId(), 11001);
    EXPECT_FALSE(page->IsShowingNotice());
    EXPECT_NE(dynamic_cast<CTestFirstPage*>(page->GetDialog()), nullptr);
    EXPECT_EQ(given, &GetClosing());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_11001").empty());

    ASSERT_TRUE(ChooseInTree(*frame, 12001));
    page = ActivePage(*frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetShownPageId(), 12001);
    EXPECT_TRUE(page->IsShowingNotice());
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 12001);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_12001").empty());

    // An unbuilt page of another group: its frame and the plain notice.
    ASSERT_TRUE(ChooseInTree(*frame, 14002));
    page = ActivePage(*frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetShownPageId(), 14002);
    ASSERT_TRUE(page->IsShowingNotice());
    auto* notice = dynamic_cast<CNotAvailablePage*>(page->GetDialog());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetText(), "Sidan \"Tamrellskontroll\" är inte tillgänglig ännu.");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_unbuilt_page").empty());
    EXPECT_TRUE(m_presenter.boxes.empty());

    // The group node shows the page its group showed last.
    ASSERT_TRUE(frame->ShowPage(11000));
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 11001);

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Commands go through the registry: a registered one runs with the open
// closing, an unregistered one says plainly that it is not there yet, and a
// page command shows its page.
TEST_F(MainFrameWindowTest, CommandsRunThroughTheRegistry)
{
    ASSERT_TRUE(m_company.Written());
    int runs = 0;
    CWorkRegistry::Get().RegisterCommand(CMainFrame::kCmdMappingTable, [&runs](const SWorkContext& context) {
        runs += context.closing == &GetClosing() ? 1 : 100;
    });
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();

    // The accounts menu is there and its item runs the registered command.
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar->FindMenu(wxString::FromUTF8("Kon&ton")), wxNOT_FOUND);
    wxCommandEvent mapping(wxEVT_MENU, WxCommandId(CMainFrame::kCmdMappingTable));
    frame->ProcessWindowEvent(mapping);
    EXPECT_EQ(runs, 1);

    // Menus show no prompts: the status bar keeps its idle text.
    frame->DoGiveHelp("Visar något", true);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), "Tryck på F1 för hjälp");

    wxCommandEvent check(wxEVT_MENU, WxCommandId(33046));
    frame->ProcessWindowEvent(check);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Funktionen \"Tamrellskontroll\" är inte tillgänglig ännu.");

    wxCommandEvent transactions(wxEVT_MENU, WxCommandId(33122));
    frame->ProcessWindowEvent(transactions);
    windowtest::ProcessEvents();
    ASSERT_NE(ActivePage(*frame), nullptr);
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 12003);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 12003);

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// An open copies the data folder aside; when a later start finds the record
// file damaged, the program offers that copy, opens it and keeps the damaged
// folder under "Kraschad".
TEST_F(MainFrameWindowTest, ADamagedClosingIsMendedFromTheCopyOfTheLastOpen)
{
    ASSERT_TRUE(m_company.Written());
    const fs::path closingFolder(m_company.ClosingFolder());
    {
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        windowtest::ProcessEvents();
        ASSERT_EQ(startup.GetOpenResult(), 0);
        EXPECT_TRUE(fs::exists(closingFolder / "LastFileOpened" / "BlkData.bin"));
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
    const fs::path record = closingFolder / "bin" / "BlkData.bin";
    const auto whole = fs::file_size(record);
    fs::resize_file(record, whole / 2);
    m_presenter.boxes.clear();
    m_presenter.answers = {1, 1, 1};
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    bool asked = false;
    for (const auto& box : m_presenter.boxes)
        asked = asked || box.text.find("En säkerhetskopia av tamrellet skapades") != std::string::npos;
    EXPECT_TRUE(asked);
    EXPECT_EQ(startup.GetOpenResult(), 0);
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_EQ(fs::file_size(record), whole);
    EXPECT_FALSE(fs::exists(closingFolder / "KraschadTemp"));
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(closingFolder / "Kraschad"))
    {
        ++kept;
        EXPECT_EQ(fs::file_size(entry.path() / "BlkData.bin"), whole / 2);
    }
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The two first pages the frame brings: their links go to the group's
// pages, the closing group's page tells the export status.
TEST_F(MainFrameWindowTest, FirstPagesLinkToTheirGroupsPages)
{
    ASSERT_TRUE(m_company.Written());
    RegisterFirstPages();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();

    ASSERT_TRUE(ChooseInTree(*frame, 11001));
    auto* start = dynamic_cast<CGrundStartSidaDlg*>(ActivePage(*frame)->GetDialog());
    ASSERT_NE(start, nullptr);
    // No closing check is there yet: the summary says so, not "no findings".
    EXPECT_EQ(start->GetSummaryLine(0, 0), "Tamrellskontrollen är inte tillgänglig ännu.");
    EXPECT_FALSE(start->HasMore(0));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_first_page_11001").empty());
    start->FollowLink(1691);
    windowtest::ProcessEvents();
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 11004);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 11004);

    ASSERT_TRUE(ChooseInTree(*frame, 12001));
    auto* closingPage = dynamic_cast<CTamrellStartSidaDlg*>(ActivePage(*frame)->GetDialog());
    ASSERT_NE(closingPage, nullptr);
    EXPECT_EQ(closingPage->GetStatusText(), "Ingen export av tamrellstransaktioner har gjorts.");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_first_page_12001").empty());
    // A broadcast after data changed shows the export made meanwhile.
    GetFirstPageSources().exports = [](CBokfData&, firstpage::SExportRecord& direct, firstpage::SExportRecord&) {
        direct = {"2026-01-15 10.00", "Anna"};
    };
    GetPageTable().BroadcastUpdate();
    EXPECT_EQ(closingPage->GetStatusText(),
              "Export av tamrellstransaktioner gjordes 2026-01-15 10.00 av Anna direkt till bokföring.");
    GetFirstPageSources().exports = nullptr;
    closingPage->FollowLink(8095);
    windowtest::ProcessEvents();
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 12003);

    // The start group remembers its last page.
    ASSERT_TRUE(frame->ShowPage(11000));
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 11004);
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The title names the page shown, and no page once the last is closed.
TEST_F(MainFrameWindowTest, TheTitleNamesNoPageOnceTheLastIsClosed)
{
    ASSERT_TRUE(m_company.Written());
    RegisterFirstPages();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(ChooseInTree(*frame, 11001));
    windowtest::ProcessEvents();
    ASSERT_NE(frame->GetActiveView(), nullptr);
    const std::string page = frame->GetActiveView()->GetDocumentTitle();
    ASSERT_FALSE(page.empty());
    const std::string titled = frame->GetTitle().utf8_string();
    ASSERT_NE(titled.find(" - " + page), std::string::npos) << titled;
    // Ctrl+F4 on the page shown, then the rest by their tabs' close boxes.
    frame->RunCommand(33001);
    windowtest::ProcessEvents();
    while (frame->GetNotebook()->GetPageCount() > 0)
    {
        frame->GetNotebook()->DeletePage(0);
        windowtest::ProcessEvents();
    }
    ASSERT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
    const std::string title = frame->GetTitle().utf8_string();
    EXPECT_EQ(title.find(" - " + page), std::string::npos) << title;
    EXPECT_EQ(title, titled.substr(0, titled.find(" - " + page)));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The page-step buttons of a work page go to the tree's neighbours.
TEST_F(MainFrameWindowTest, PageStepsGoToTheNeighbouringPages)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(frame->ShowPage(12004));
    auto* page = dynamic_cast<CSteppedWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPreviousPageId(), 12002);
    EXPECT_EQ(page->GetNextPageId(), 12003);
    ASSERT_NE(page->GetStepButtons(), nullptr);
    wxCommandEvent next(wxEVT_BUTTON, page->GetStepButtons()->GetNextButton()->GetId());
    next.SetEventObject(page->GetStepButtons()->GetNextButton());
    page->GetStepButtons()->GetNextButton()->ProcessWindowEvent(next);
    windowtest::ProcessEvents();
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 12003);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 12003);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_page_steps").empty());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The closing view's header follows its page: the account list shows the
// new, change, search and ready buttons, the action list only "Ny" for an
// action, the first page none; the search selects the account typed, a
// press on a header button reaches the page.
TEST_F(MainFrameWindowTest, TheClosingViewsHeaderFollowsItsPage)
{
    ASSERT_TRUE(m_company.Written());
    CTestAccountList* list = nullptr;
    RegisterAccountList(list);
    CWorkRegistry::Get().RegisterPage(12004, [](const SWorkContext&) -> CBaseDialog2* { return new CBaseDialog2(0); });
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    const auto shown = [](CWorkPageView* view) {
        std::set<int> ids;
        for (int id : {40800, 40801, 8031, 33033})
            if (wxWindow* button = view->GetHeaderButton(id); button && button->IsShown())
                ids.insert(id);
        return ids;
    };

    ASSERT_TRUE(frame->ShowPage(12006));
    windowtest::ProcessEvents();
    CWorkPageView* view = ActivePage(*frame);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown(view), (std::set<int>{40800, 40801, 8031, 33033}));
    ASSERT_NE(view->GetHeaderCombo(), nullptr);
    EXPECT_EQ(view->GetHeaderComboColumns(), "Kontonr\tKontonamn");
    // No row selected: change and ready are off, new is on.
    EXPECT_EQ(view->IsHeaderCommandEnabled(40801), std::optional<bool>(false));
    EXPECT_EQ(view->IsHeaderCommandEnabled(40800), std::optional<bool>(true));
    const auto enabled = [view](int id) {
        wxWindow* button = view->GetHeaderButton(id);
        button->UpdateWindowUI();
        return button->IsEnabled();
    };
    EXPECT_FALSE(enabled(33033));
    EXPECT_FALSE(enabled(40801));
    EXPECT_TRUE(enabled(40800));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_closing_view_header").empty());

    view->GetHeaderCombo()->SetText("2440");
    view->ChooseHeaderComboText();
    EXPECT_EQ(list->shown, std::vector<int>{2440});
    EXPECT_EQ(list->selected, 2);
    EXPECT_EQ(view->GetHeaderCombo()->GetText(), "");
    EXPECT_EQ(view->IsHeaderCommandEnabled(40808), std::optional<bool>(false));
    EXPECT_EQ(view->IsHeaderCommandEnabled(40806), std::optional<bool>(true));
    EXPECT_TRUE(enabled(33033));
    // An account no row holds selects the first row.
    view->GetHeaderCombo()->SetText("3001");
    view->ChooseHeaderComboText();
    EXPECT_EQ(list->selected, 0);
    EXPECT_EQ(view->GetHeaderCombo()->GetText(), "");

    wxCommandEvent press(wxEVT_BUTTON, view->GetHeaderButton(33033)->GetId());
    press.SetEventObject(view->GetHeaderButton(33033));
    view->GetHeaderButton(33033)->ProcessWindowEvent(press);
    EXPECT_EQ(list->commands, std::vector<int>{33033});

    ASSERT_TRUE(frame->ShowPage(12004));
    windowtest::ProcessEvents();
    view = ActivePage(*frame);
    EXPECT_EQ(shown(view), std::set<int>{40800});
    auto* newButton = dynamic_cast<CPButton*>(view->GetHeaderButton(40800));
    ASSERT_NE(newButton, nullptr);
    EXPECT_EQ(newButton->GetCaption().tooltip, "Ny åtgärd");
    EXPECT_EQ(view->IsHeaderCommandEnabled(33033), std::optional<bool>(false));
    EXPECT_EQ(view->IsHeaderCommandEnabled(40803), std::optional<bool>(true));

    ASSERT_TRUE(frame->ShowPage(12001));
    windowtest::ProcessEvents();
    EXPECT_TRUE(shown(ActivePage(*frame)).empty());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The window menu's own commands close and step between the work windows;
// the finishing pages name their neighbours by what they do; Ctrl+H's
// command does nothing where no page takes it.
TEST_F(MainFrameWindowTest, WindowCommandsAndTheFinishingPagesSteps)
{
    ASSERT_TRUE(m_company.Written());
    RegisterFrameWorkCommands();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar->FindItem(WxCommandId(33001)), nullptr);
    EXPECT_EQ(bar->FindItem(WxCommandId(33003))->GetItemLabel().utf8_string(), "N&ästa\tCtrl+F6");
    ASSERT_NE(bar->FindItem(WxCommandId(57606)), nullptr);

    // 33043 shows the lock page and the lock state in the title.
    const std::string unlockedTitle = frame->GetTitle().utf8_string();
    GetClosing().m_closingLocked.SetValue(1);
    frame->RunCommand(CMainFrame::kCmdLockPage);
    windowtest::ProcessEvents();
    EXPECT_NE(frame->GetTitle().utf8_string(), unlockedTitle);
    EXPECT_NE(frame->GetTitle().utf8_string().find("Låst tamrell"), std::string::npos);
    GetClosing().m_closingLocked.SetValue(0);
    auto* finish = dynamic_cast<CSteppedWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->GetShownPageId(), 14003);
    EXPECT_EQ(finish->GetStepButtons()->GetToolTipText().utf8_string(),
              "Visa föregående sida (Digital inlämning av årsredovisning)");
    EXPECT_EQ(finish->GetStepButtons()->GetNextButton()->GetToolTipText().utf8_string(), "Visa nästa sida (F4)");
    ASSERT_TRUE(frame->ShowPage(12004));
    windowtest::ProcessEvents();
    const wxAuiNotebook* notebook = frame->GetNotebook();
    const size_t windows = notebook->GetPageCount();
    ASSERT_GE(windows, 2u);
    const int before = notebook->GetSelection();

    const auto run = [frame](int command) {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    };
    run(33003);
    EXPECT_NE(notebook->GetSelection(), before);
    run(33002);
    EXPECT_EQ(notebook->GetSelection(), before);
    run(33012);
    EXPECT_TRUE(m_presenter.boxes.empty());
    // Closing the active window saves a changed closing and leaves the
    // other windows open.
    GetClosing().SetModified(true);
    run(33001);
    EXPECT_EQ(notebook->GetPageCount(), windows - 1);
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The command rules read the open closing: the test company has vouchers
// and no linked accounting program.
TEST_F(MainFrameWindowTest, RulesReadTheOpenClosing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    const SFrameState state = frame->GetFrameState();
    EXPECT_TRUE(state.closingOpen);
    EXPECT_TRUE(state.vouchersPresent);
    EXPECT_EQ(state.accountingProgram, 0);
    EXPECT_TRUE(EvaluateRule(commands::FindFrameCommand(32888)->rule, state).enabled);  // SIE 4 export
    EXPECT_FALSE(EvaluateRule(commands::FindFrameCommand(33041)->rule, state).enabled); // booking orders to the program
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Without a remembered layout the navigation pane is at least 220 pixels at
// 96 dots per inch, scaled to the screen, and wider when its labels need it
// (the reach test checks the longest one); the status bar ends in the two
// lock-key panes.
TEST_F(MainFrameWindowTest, TheNavigationPaneAndTheStatusBarHaveTheirSizes)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    const int dpi = frame->GetDPI().y;
    EXPECT_GE(frame->GetAuiManager().GetPane("NavigateBar").best_size.x, dpi * 220 / 96 + (dpi * 220 % 96 >= 48));
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_EQ(bar->GetFieldsCount(), 6);
    frame->UpdateLockIndicators();
    EXPECT_EQ(bar->GetStatusText(4).utf8_string(), wxGetKeyState(WXK_CAPITAL) ? "CAPS" : "");
    EXPECT_EQ(bar->GetStatusText(5).utf8_string(), wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The title follows the open closing after a data change: its locks (also
// when the unlock question lifts one) and its fiscal year.
TEST_F(MainFrameWindowTest, TheTitleFollowsTheClosingsLocksAndYear)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    const auto Title = [frame] { return frame->GetTitle().utf8_string(); };
    EXPECT_EQ(Title().find("Låst"), std::string::npos) << Title();
    closing.m_closingLocked = 1;
    GetPageTable().BroadcastUpdate();
    EXPECT_NE(Title().find(" Låst tamrell"), std::string::npos) << Title();
    closing.m_reportLocked = 1;
    GetPageTable().BroadcastUpdate();
    EXPECT_NE(Title().find(" Låst tamrell/ÅR"), std::string::npos) << Title();
    // "Ja" to the unlock question: the title drops the state at once.
    m_presenter.answers = {1};
    EXPECT_TRUE(closing.ConfirmUnlockForChange(CBaseBokfData::kPartClosing));
    EXPECT_EQ(Title().find("Låst"), std::string::npos) << Title();
    // A new fiscal year reaches the title with the next broadcast.
    ASSERT_TRUE(closing.m_yearStart[0].SetDate(2031, 5, 1));
    ASSERT_TRUE(closing.m_yearEnd[0].SetDate(2032, 4, 30));
    GetPageTable().BroadcastUpdate();
    EXPECT_NE(Title().find(" 310501-320430"), std::string::npos) << Title();
    closing.SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The guide's and the open dialog's road to another closing: the open
// closing is saved with its changes and its previews go; the company and
// closing opened are remembered and written for the next start, which
// offers them again.
TEST_F(MainFrameWindowTest, AnotherOpenSavesTheOpenClosingAndIsRememberedForTheNextStart)
{
    ASSERT_TRUE(m_company.Written());
    ResetLastPaths();
    SetLastPathsSettings(m_settings.get());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(GetClosing().IsOpen());
    GetClosing().m_shareText = "2500 aktier";
    GetClosing().SetModified(true);
    const std::string preview = WriteTempXhtml(m_company.ClosingFolder() + "/", "<html/>");
    ASSERT_FALSE(preview.empty());

    const std::string companyFolder = m_company.CompanyFolder();
    ASSERT_TRUE(GetGuideFrameHooks().openClosing(m_company.ClosingFolder() + "/", companyFolder));
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_TRUE(GetClosing().IsLockHeld());
    EXPECT_EQ(GetClosing().m_shareText, "2500 aktier"); // read back from the save
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_FALSE(fs::exists(preview));
    std::string company, closing;
    GetLastOpenedCompanyAndClosing(company, closing);
    EXPECT_EQ(company, "556677-8899");
    EXPECT_EQ(closing, "Bokslut 2025");

    m_settings->SetStandAlone(true);
    frame->WriteCloseSettings(*m_settings);
    CAppSettings nextStart(CAppFolderRoots{}, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
    nextStart.SetStandAlone(true);
    nextStart.GetLastOpened(company, closing);
    EXPECT_EQ(company, "556677-8899");
    EXPECT_EQ(closing, "Bokslut 2025");

    // Closing through the guide's hook empties the closing and the tree.
    ASSERT_TRUE(GetGuideFrameHooks().closeAndSave());
    EXPECT_FALSE(GetClosing().IsOpen());
    EXPECT_EQ(navigation::FindNode(frame->GetNavigationNodes(), 12001), nullptr);
    EXPECT_TRUE(m_presenter.boxes.empty());
    SetLastPathsSettings(nullptr);
    ResetLastPaths();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The start's open shows the closing in the tree once it is read; an open
// that fails after the open closing was emptied shows the tree of no closing.
TEST_F(MainFrameWindowTest, TheTreeFollowsAnOpenAndAnOpenThatFails)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(GetClosing().IsOpen());
    const auto treeHolds = [&](const std::string& text) {
        return windowtest::FindNavigationText(*frame->GetNavigateBar(), text, std::string(), true) != nullptr;
    };
    const std::string closingPage = PageTextOf(*frame, 12001);
    ASSERT_FALSE(closingPage.empty());
    EXPECT_TRUE(treeHolds(closingPage));

    const std::string missing = (m_company.Root() / "gone" / "Bokslut 2025").string() + "/";
    EXPECT_FALSE(frame->DoFileOpen(missing, std::string(), *m_settings));
    EXPECT_FALSE(GetClosing().IsOpen());
    EXPECT_EQ(navigation::FindNode(frame->GetNavigationNodes(), 12001), nullptr);
    EXPECT_FALSE(treeHolds(closingPage));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A closing whose save fails stays open with its changes when another
// closing or none is asked for; once the disk takes the files again the
// same request saves them and goes on.
TEST_F(MainFrameWindowTest, AFailedSaveKeepsTheClosingOpenWithItsChanges)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(GetClosing().IsOpen());
    GetClosing().m_shareText = "2500 aktier";
    GetClosing().SetModified(true);

    // A file-size limit stands in for a full or read-only disk.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool closed = frame->CloseClosing();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(closed);
    ASSERT_FALSE(m_presenter.boxes.empty());
    EXPECT_NE(m_presenter.boxes[0].text.find("Spara"), std::string::npos) << m_presenter.boxes[0].text;
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_TRUE(GetClosing().IsModified());
    EXPECT_EQ(GetClosing().m_shareText, "2500 aktier");
    EXPECT_NE(navigation::FindNode(frame->GetNavigationNodes(), 12001), nullptr);

    ASSERT_TRUE(frame->OpenClosing(m_company.ClosingFolder(), std::string()));
    EXPECT_EQ(GetClosing().m_shareText, "2500 aktier");
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The appendices of the open closing hang below "Bilagor" in the tree, in
// the order of the appendix tree; choosing a numbered one opens its window,
// a heading opens nothing.
TEST_F(MainFrameWindowTest, TheAppendixLinesHangBelowBilagorAndOpenTheirAppendix)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterBlocksWork(); // the block windows
    ASSERT_NO_FATAL_FAILURE(FillAppendixTreeFromTheTemplates(*frame));

    const std::vector<CAppendixNavItem>& lines = frame->GetAppendixLines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0].heading, "BR Tamrellsbilagor");
    EXPECT_EQ(lines[0].blockType, -1);
    // The tree: "Bilagor" > "BR Tamrellsbilagor" > its first appendix.
    CNavigateBar& bar = *frame->GetNavigateBar();
    const auto findText = [&](const std::string& text) {
        return windowtest::FindNavigationText(bar, text, std::string(), true);
    };
    CPTreeNodeBase* heading = findText("BR Tamrellsbilagor");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetParent()->GetText(), "Bilagor");
    size_t first = 1;
    while (first < lines.size() && lines[first].blockType < 0)
        ++first;
    ASSERT_LT(first, lines.size());
    CPTreeNodeBase* appendix = findText(lines[first].number + " " + lines[first].heading);
    ASSERT_NE(appendix, nullptr);
    EXPECT_NE(appendix->GetParent(), bar.GetRepr().GetRoot());

    EXPECT_FALSE(frame->OpenAppendixLine(CMainFrame::kAppendixLineBase)); // a heading
    EXPECT_EQ(GetActiveBlockWindow(), nullptr);
    // Chosen in the tree, as a click chooses it.
    EXPECT_EQ(frame->GetNodeCommand(CMainFrame::kAppendixLineBase + static_cast<int>(first)),
              CMainFrame::kAppendixLineBase + static_cast<int>(first));
    ASSERT_TRUE(windowtest::ClickNavigationNode(bar, appendix));
    CBlkFrame* window = GetActiveBlockWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetBlock().GetType(), lines[first].blockType);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_appendix_lines").empty());
    CloseAllBlockWindows();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The zoom of the appendix windows is the program settings' "ScrAdj"
// "Scale*" (and "Scale" with the block's type number): an appendix opened
// after the setting is drawn at its scale.
TEST_F(MainFrameWindowTest, TheScreenZoomSettingScalesTheAppendixWindows)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterBlocksWork();
    ASSERT_NO_FATAL_FAILURE(FillAppendixTreeFromTheTemplates(*frame));
    const std::vector<CAppendixNavItem>& lines = frame->GetAppendixLines();
    size_t first = 1;
    while (first < lines.size() && lines[first].blockType < 0)
        ++first;
    ASSERT_LT(first, lines.size());
    const std::string ini = CAppSettings::Get().GetIniFile();
    // The width the open appendix's form is laid out at for the screen.
    const auto drawnWidth = [&] {
        EXPECT_TRUE(frame->OpenAppendixLine(CMainFrame::kAppendixLineBase + static_cast<int>(first)));
        windowtest::ProcessEvents();
        CBlkFrame* window = GetActiveBlockWindow();
        int width = 0, height = 0;
        if (CBlkDescr* descr = window ? window->GetBlock().GetDescr() : nullptr)
            descr->GetExtent(width, height);
        CloseAllBlockWindows();
        windowtest::ProcessEvents();
        return width;
    };
    const int plain = drawnWidth();
    ASSERT_GT(plain, 0);
    ASSERT_TRUE(IniWriteString("ScrAdj", "Scale*", "x150", ini.c_str()));
    const int zoomed = drawnWidth();
    EXPECT_NEAR(zoomed, plain * 1.5, plain * 0.1) << plain << " " << zoomed;
    // The block's own key wins over the one for all.
    const std::string own = "Scale" + std::to_string(lines[first].blockType);
    ASSERT_TRUE(IniWriteString("ScrAdj", own.c_str(), "x50", ini.c_str()));
    EXPECT_NEAR(drawnWidth(), plain * 0.5, plain * 0.1);
    // The printout's section leaves the screen alone.
    ASSERT_TRUE(IniDeleteSection(ini.c_str(), "ScrAdj"));
    ASSERT_TRUE(IniWriteString("PrAdj", "Scale*", "x150", ini.c_str()));
    EXPECT_EQ(drawnWidth(), plain);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Min sida": without the service's address the page shows its notice and
// loads nothing; every showing writes the day of the visit.
TEST_F(MainFrameWindowTest, MinSidaShowsItsNoticeAndRecordsTheVisit)
{
    ASSERT_TRUE(m_company.Written());
    RegisterMinSidaPage();
    CAppSettings::Get().WriteSettingString(minsida::kAddressKey, "");
    CAppSettings::Get().WriteSettingString(minsida::kVisitDateKey, "2000-01-01");
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(frame->ShowPage(minsida::kPageId));
    windowtest::ProcessEvents();
    CWorkPageView* view = ActivePage(*frame);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetShownPageId(), minsida::kPageId);
    auto* page = dynamic_cast<CMinSidaPage*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetAddress().empty());
    EXPECT_EQ(page->GetBrowser(), nullptr);
    const std::string today = minsida::VisitDateText(CPDate::TodayYear(), CPDate::TodayMonth(), CPDate::TodayDay());
    EXPECT_EQ(CAppSettings::Get().GetSettingString(minsida::kVisitDateKey), today);
    EXPECT_EQ(today.size(), 10u);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_min_sida").empty());

    // It belongs to no closing: opening one closes the other pages only.
    CWorkRegistry::Get().RegisterPage(11001, [](const SWorkContext& context) -> CBaseDialog2* {
        return new CTestFirstPage(context);
    });
    ASSERT_TRUE(frame->ShowPage(11001));
    windowtest::ProcessEvents();
    CDialogView* minSida = frame->GetMinSidaView();
    ASSERT_NE(minSida, nullptr);
    ASSERT_TRUE(frame->OpenClosing(m_company.ClosingFolder(), std::string()));
    windowtest::ProcessEvents();
    EXPECT_EQ(frame->GetMinSidaView(), minSida);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The address of "Min sida": the program's code and version go along
// URL-encoded, the version up to its last blank, with the customer
// category, the flag codes, country, language and the client-manager mark;
// only https addresses load.
TEST(MinSidaAddress, CodeVersionAndClientManagerMark)
{
    struct SCase
    {
        const char* address;
        const char* version;
        bool clientManager;
        const char* expected;
    };
    const SCase cases[] = {
        {"https://min.example/sida", "25.1.0 beta", false,
         "https://min.example/sida?prod=TMRL&ver=25.1.0&ccat=0&flag=0&coun=SE&lang=sv&bur=0"},
        {"https://min.example/sida?a=1", "25.1.0", true,
         "https://min.example/sida?a=1&prod=TMRL&ver=25.1.0&ccat=0&flag=0&coun=SE&lang=sv&bur=1"},
        {"https://min.example/", "2025 R1 x", false,
         "https://min.example/?prod=TMRL&ver=2025%20R1&ccat=0&flag=0&coun=SE&lang=sv&bur=0"},
        {"https://min.example/", "", false, "https://min.example/?prod=TMRL&ver=&ccat=0&flag=0&coun=SE&lang=sv&bur=0"},
        {"http://min.example/", "2025", false, ""},
        {"file:///etc/passwd", "1", false, ""},
        {"javascript:alert(1)", "1", false, ""},
        {"", "1", false, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(minsida::MakeAddress(c.address, minsida::kProductCode, c.version, c.clientManager), c.expected)
            << c.address;
}

// The appendix window's frame: its header band with the search box, the
// ready mark of command 33033 (none or changed become ready, ready is
// cleared), and "Bilagor" made current in the tree when the window comes
// forward while another page stays shown.
TEST_F(MainFrameWindowTest, TheAppendixWindowMarksReadySearchesAndSelectsBilagor)
{
    ASSERT_TRUE(m_company.Written());
    CWorkRegistry::Get().RegisterPage(11001, [](const SWorkContext& context) -> CBaseDialog2* {
        return new CTestFirstPage(context);
    });
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterBlocksWork();
    RegisterAppendixWindowCommands();
    ASSERT_NO_FATAL_FAILURE(FillAppendixTreeFromTheTemplates(*frame));
    std::vector<const CAppendixNavItem*> numbered;
    for (const CAppendixNavItem& line : frame->GetAppendixLines())
        if (line.blockType >= 0)
            numbered.push_back(&line);
    ASSERT_GE(numbered.size(), 2u);

    ASSERT_TRUE(frame->ShowPage(11001));
    windowtest::ProcessEvents();
    ASSERT_TRUE(OpenAppendixBlock(numbered[0]->blockType, numbered[0]->blockId));
    windowtest::ProcessEvents();
    CBlkFrame* window = GetActiveBlockWindow();
    ASSERT_NE(window, nullptr);
    auto* search = dynamic_cast<wxComboBox*>(window->FindWindow(appendixframe::kIdSearch));
    ASSERT_NE(search, nullptr);
    auto* band = dynamic_cast<CAppendixHeaderBand*>(search->GetParent());
    ASSERT_NE(band, nullptr);

    // Coming forward: "Bilagor" is the tree's node, the page shown stays.
    wxActivateEvent activate(wxEVT_ACTIVATE, true, window->GetId());
    activate.SetEventObject(window);
    window->ProcessWindowEvent(activate);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 12002);
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 11001);

    auto* block = dynamic_cast<CBlkData2*>(&window->GetBlock());
    ASSERT_NE(block, nullptr);
    // The value help (33064) reads the cells of the appendix in front.
    const SCellLookup cells = GetGuideFrameHooks().activeAppendixCells();
    ASSERT_TRUE(cells.cellValue);
    int someCell = 0;
    block->Cells().ForEach([&someCell](int id, const auto&) {
        if (someCell == 0)
            someCell = id;
    });
    ASSERT_NE(someCell, 0);
    std::string value = "x";
    EXPECT_TRUE(cells.cellValue(someCell, value));
    EXPECT_EQ(value, block->GetCellText(someCell));
    EXPECT_FALSE(cells.cellValue(987654, value));
    for (const auto& [before, after] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 1}})
    {
        block->Status().SetStateQuiet(before);
        frame->RunCommand(appendixframe::kCmdReady);
        EXPECT_EQ(block->Status().GetState(), after) << before;
    }
    EXPECT_TRUE(GetClosing().IsModified());
    // The band's ready-mark button runs the same command.
    auto* readyButton = dynamic_cast<wxButton*>(band->FindWindow(WxCommandId(appendixframe::kCmdReady)));
    ASSERT_NE(readyButton, nullptr);
    EXPECT_NE(band->FindWindow(WxCommandId(40800)), nullptr);
    EXPECT_EQ(band->FindWindow(WxCommandId(33124)), nullptr);
    wxCommandEvent click(wxEVT_BUTTON, readyButton->GetId());
    click.SetEventObject(readyButton);
    readyButton->ProcessWindowEvent(click);
    EXPECT_EQ(block->Status().GetState(), 0);
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "appendix_window_frame").empty());

    // A narrow window: every button of the band stays whole inside it.
    const wxSize wide = window->GetSize();
    window->SetSize(360, wide.y);
    window->Layout();
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    for (wxWindow* child : band->GetChildren())
    {
        const wxRect shown = child->GetRect();
        EXPECT_LE(shown.GetRight(), band->GetClientSize().x) << child->GetLabel().utf8_string();
        EXPECT_LE(shown.GetBottom(), band->GetClientSize().y) << child->GetLabel().utf8_string();
    }
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "appendix_window_frame_narrow").empty());
    window->SetSize(wide);
    window->Layout();
    windowtest::ProcessEvents();

    // The search box: a number that is no appendix's or no number clears
    // the box and opens nothing; an appendix's number opens its window.
    for (const char* text : {"0", "abc", "999999"})
    {
        search->ChangeValue(wxString::FromUTF8(text));
        band->OnSearchChoice();
        EXPECT_TRUE(search->GetValue().empty()) << text;
        EXPECT_EQ(GetActiveBlockWindow(), window) << text;
    }
    const CBlkData* other = GetAppendixWork()->FindBlock(numbered[1]->blockType, numbered[1]->blockId);
    ASSERT_NE(other, nullptr);
    search->ChangeValue(wxString::Format("%d", numbered[1]->blockId));
    band->OnSearchChoice();
    windowtest::ProcessEvents();
    EXPECT_TRUE(search->GetValue().empty());
    EXPECT_NE(FindBlockWindow(*other), nullptr);

    CloseAllBlockWindows();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

TEST(AppendixWindowFrame, SearchNumbersAndReadyMarks)
{
    const std::pair<const char*, int> numbers[] = {{"12", 12}, {"1", 1}, {"0", 0}, {"-3", 0},
                                                   {"12a", 0}, {"abc", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(appendixframe::SearchNumber(text), number) << text;
    // A state the mark does not know stays as it is.
    for (const auto& [before, after] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 3}})
    {
        CStatus status;
        status.SetStateQuiet(before);
        ToggleReadyMark(status);
        EXPECT_EQ(status.GetState(), after) << before;
    }
}

// The latest appendices follow the appendix windows as they come forward,
// newest first, without the ones whose block is gone; 33125 opens the only
// one at once, 33126.. open the one at their place. The ready mark fills an
// open account analysis again.
TEST_F(MainFrameWindowTest, TheLatestAppendicesAndTheReadyMarkFollowTheAppendixWindows)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterBlocksWork();
    RegisterAppendixWindowCommands();
    ASSERT_NO_FATAL_FAILURE(FillAppendixTreeFromTheTemplates(*frame));
    std::vector<const CAppendixNavItem*> numbered;
    for (const CAppendixNavItem& line : frame->GetAppendixLines())
        if (line.blockType >= 0 && !line.number.empty())
            numbered.push_back(&line);
    ASSERT_GE(numbered.size(), 2u);
    CBokfData& closing = GetClosing();
    EXPECT_TRUE(appendixframe::LatestAppendices(closing).empty());

    auto WindowOf = [](const CAppendixNavItem& line) -> CBlkFrame* {
        const CBlkData* block = GetAppendixWork()->FindBlock(line.blockType, line.blockId);
        return block ? FindBlockWindow(*block) : nullptr;
    };
    auto BringForward = [&WindowOf](const CAppendixNavItem& line) {
        EXPECT_TRUE(OpenAppendixBlock(line.blockType, line.blockId));
        windowtest::ProcessEvents();
        CBlkFrame* window = WindowOf(line);
        if (!window)
            return static_cast<CBlkFrame*>(nullptr);
        wxActivateEvent activate(wxEVT_ACTIVATE, true, window->GetId());
        activate.SetEventObject(window);
        window->ProcessWindowEvent(activate);
        return window;
    };
    // "Välj konto" is greyed until an appendix window with its block is open.
    EXPECT_FALSE(EvaluateRule(commands::FindFrameCommand(45001)->rule, frame->GetFrameState()).enabled);
    CBlkFrame* first = BringForward(*numbered[0]);
    CBlkFrame* second = BringForward(*numbered[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_TRUE(EvaluateRule(commands::FindFrameCommand(45001)->rule, frame->GetFrameState()).enabled);
    // A pair whose block does not exist is left out of the menu.
    closing.AddToActivationHistory(numbered[0]->blockType, 9999);

    std::vector<appendixframe::SLatestAppendix> latest = appendixframe::LatestAppendices(closing);
    ASSERT_EQ(latest.size(), 2u);
    EXPECT_EQ(latest[0].position, 1);
    EXPECT_EQ(latest[0].blockIndex, second->GetBlock().GetIndex());
    EXPECT_EQ(latest[1].blockIndex, first->GetBlock().GetIndex());
    EXPECT_EQ(latest[0].text.substr(0, numbered[1]->number.size() + 1), numbered[1]->number + "\t");
    EXPECT_GT(latest[0].text.size(), numbered[1]->number.size() + 1);

    // 33128 (the third place: the first window's) brings it first again.
    frame->RunCommand(appendixframe::kCmdFirstLatest + 2);
    windowtest::ProcessEvents();
    latest = appendixframe::LatestAppendices(closing);
    ASSERT_FALSE(latest.empty());
    EXPECT_EQ(latest[0].blockIndex, first->GetBlock().GetIndex());
    EXPECT_FALSE(appendixframe::OpenLatestAppendix(closing, 7));

    // The last used appendix is the history's first while its block exists;
    // a vanished one is forgotten at the question, with every copy of it.
    int type = -1;
    int index = -1;
    ASSERT_TRUE(appendixframe::GetLastUsedAppendix(closing, type, index));
    EXPECT_EQ(index, first->GetBlock().GetIndex());
    closing.AddToActivationHistory(numbered[0]->blockType, 9999);
    const int lengthWithVanished = closing.GetActivationHistoryLength();
    EXPECT_FALSE(appendixframe::GetLastUsedAppendix(closing, type, index));
    EXPECT_EQ(type, -1);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(closing.GetActivationHistoryLength(), lengthWithVanished - 1);
    EXPECT_TRUE(appendixframe::GetLastUsedAppendix(closing, type, index));
    EXPECT_TRUE(EvaluateRule(ECommandRule::LastApp, frame->GetFrameState()).enabled);
    frame->RunCommand(appendixframe::kCmdLastUsed);
    windowtest::ProcessEvents();
    EXPECT_EQ(appendixframe::LatestAppendices(closing)[0].blockIndex, first->GetBlock().GetIndex());

    // With one latest appendix 33125 opens it without a menu. The windows
    // are gone after the close: the first one's block is taken before.
    const int firstType = first->GetBlock().GetType();
    const int firstIndex = first->GetBlock().GetIndex();
    CloseAllBlockWindows();
    windowtest::ProcessEvents();
    closing.RemoveIdPair(numbered[0]->blockType, 9999);
    closing.RemoveIdPair(firstType, firstIndex);
    ASSERT_EQ(appendixframe::LatestAppendices(closing).size(), 1u);
    frame->RunCommand(appendixframe::kCmdLatestMenu);
    windowtest::ProcessEvents();
    EXPECT_NE(WindowOf(*numbered[1]), nullptr);
    EXPECT_EQ(WindowOf(*numbered[0]), nullptr);

    // The ready mark fills the account analysis's lists again.
    int filled = 0;
    CKontoAnalysisSource source;
    source.accounts = [] { return std::vector<std::pair<int, std::string>>{{1930, "Företagskonto"}}; };
    source.appendices = [&filled](int) {
        ++filled;
        return std::vector<std::pair<std::string, std::string>>{};
    };
    ASSERT_NE(ShowKontoAnalysisDlg(frame, source, false), nullptr);
    SelectKontoForAnalysis(1930);
    windowtest::ProcessEvents();
    const int before = filled;
    frame->RunCommand(appendixframe::kCmdReady);
    EXPECT_EQ(filled, before + 1);
    CloseKontoAnalysisDlg();

    CloseAllBlockWindows();
    closing.SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Focusing a cell of an appendix window shows its account in the open
// account analysis, and without the window keeps it for its opening.
TEST_F(MainFrameWindowTest, AFocusedAppendixCellMovesTheAccountAnalysis)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterBlocksWork();
    RegisterAppendixWindowCommands();
    ASSERT_NO_FATAL_FAILURE(FillAppendixTreeFromTheTemplates(*frame));
    // A balance breakdown ("001") under the first main appendix: a main
    // appendix follows its rows' accounts, not its header's.
    CAppendixCreateRequest request;
    request.kind = kCreateSub;
    request.subBlockType = 2;
    request.subCode = "001";
    request.heading = "Saldospecifikation";
    for (int i = 0; i < GetAppendixWork()->Tree().Nodes().GetCount() && !request.parent; ++i)
        if (auto* node = dynamic_cast<CBilageNodeInfo*>(GetAppendixWork()->Tree().Nodes().GetAt(i));
            node && node->m_blockType == 1)
            request.parent = node;
    ASSERT_NE(request.parent, nullptr);
    ASSERT_FALSE(ApplyAppendixRequest(*GetAppendixWork(), request, std::string()).empty());
    frame->RefreshNavigation();
    // An appendix that follows the header account in its cell 60.
    CBlkFrame* window = nullptr;
    CBlkData2* block = nullptr;
    for (const CAppendixNavItem& line : frame->GetAppendixLines())
    {
        if (line.blockType < 0)
            continue;
        auto* candidate = dynamic_cast<CBlkData2*>(GetAppendixWork()->FindBlock(line.blockType, line.blockId));
        if (!candidate || !candidate->UsesAccountCell())
            continue;
        candidate->Account().SetValue(1930);
        if (candidate->ShowFocusAccount(kCellAccount) != 1930 || candidate->ShowFocusAccount(30000) != 1930
            || !OpenAppendixBlock(line.blockType, line.blockId))
            continue;
        windowtest::ProcessEvents();
        window = FindBlockWindow(*candidate);
        block = candidate;
        break;
    }
    ASSERT_NE(window, nullptr);

    CKontoAnalysisSource source;
    source.accounts = [] {
        return std::vector<std::pair<int, std::string>>{{1910, "Kassa"}, {1930, "Företagskonto"}};
    };
    CTrackKontoDlg* analysis = ShowKontoAnalysisDlg(frame, source, false);
    ASSERT_NE(analysis, nullptr);
    analysis->ShowKonto(1910);
    ASSERT_EQ(analysis->GetCurrentAccount(), 1910);
    // The first cell of the screen page that takes the focus and follows
    // the header account (a row of the company's appendix may have its own).
    int focused = 0;
    block->Cells().ForEach([&](int id, const auto&) {
        if (focused != 0 || block->ShowFocusAccount(id) != 1930)
            return;
        block->Account().SetValue(1910);
        const bool followsHeader = block->ShowFocusAccount(id) == 1910;
        block->Account().SetValue(1930);
        if (followsHeader && window->GetDocument().FocusCell(*window->GetView(), id, false))
            focused = id;
    });
    ASSERT_NE(focused, 0);
    windowtest::ProcessEvents();
    EXPECT_EQ(analysis->GetCurrentAccount(), 1930);
    EXPECT_FALSE(windowtest::SaveScreenshot(analysis, "focus_account_analysis").empty());
    CloseKontoAnalysisDlg();
    windowtest::ProcessEvents();

    // Closed: the account waits for the window's next opening.
    block->Account().SetValue(1910);
    // The editor leaves the cell first: focusing the cell it is on moves nothing.
    ASSERT_TRUE(window->GetDocument().CommitEdit(*window->GetView(), false));
    ASSERT_TRUE(window->GetDocument().FocusCell(*window->GetView(), focused, false));
    EXPECT_EQ(GetPendingKonto(), 1910);
    analysis = ShowKontoAnalysisDlg(frame, source, false);
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->GetCurrentAccount(), 1910);
    CloseKontoAnalysisDlg();

    CloseAllBlockWindows();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The ids of a menu's items in order, 0 for a separator, -1 for a sub-menu.
std::vector<int> MenuIds(const wxMenu& menu)
{
    std::vector<int> ids;
    for (const wxMenuItem* item : menu.GetMenuItems())
        ids.push_back(item->IsSeparator() ? 0 : item->IsSubMenu() ? -1 : CommandFromWxId(item->GetId()));
    return ids;
}

// A key as the toolkit hands a pressed key to the window with the focus.
void PressKey(wxWindow* window, char32_t letter, bool shift)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.SetEventObject(window);
    key.SetId(window->GetId());
    key.SetControlDown(true);
    key.SetShiftDown(shift);
    key.m_keyCode = letter < 0x80 ? static_cast<int>(letter) : WXK_NONE;
    key.m_uniChar = static_cast<wxChar>(letter);
    window->ProcessWindowEvent(key);
    windowtest::ProcessEvents();
}
} // namespace

// "Arbeta med" holds the start page, one sub-menu per navigation group with
// its pages and the control balance sheet; the window menu arranges the
// work windows.
TEST_F(MainFrameWindowTest, TheWorkMenuHasOneSubMenuPerGroup)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxMenuBar* bar = frame->GetMenuBar();
    const int workIndex = bar->FindMenu(wxString::FromUTF8("Ar&beta med"));
    ASSERT_NE(workIndex, wxNOT_FOUND);
    const wxMenu* work = bar->GetMenu(static_cast<size_t>(workIndex));
    EXPECT_EQ(MenuIds(*work), (std::vector<int>{32803, 0, -1, -1, -1, -1, 0, 33165}));
    const struct
    {
        const char* title;
        std::vector<int> ids;
    } groups[] = {
        {"S&tart", {33101, 33102, 33103, 33104, 33105, 33106, 32853}},
        {"&Tamrell", {33109, 33110, 33111, 33122, 33113}},
        {"&Årsredovisning", {33114, 33115, 33158, 33159, 33160}},
        {"&Färdigställ", {33116, 33117, 33135, 33119}},
    };
    for (size_t i = 0; i < std::size(groups); ++i)
    {
        const wxMenuItem* item = work->FindItemByPosition(2 + i);
        ASSERT_TRUE(item->IsSubMenu());
        EXPECT_EQ(item->GetItemLabel().utf8_string(), groups[i].title);
        EXPECT_EQ(MenuIds(*item->GetSubMenu()), groups[i].ids) << groups[i].title;
    }
    // The toolkit shows no key it cannot bind; the key filter binds it.
    EXPECT_EQ(bar->FindItem(WxCommandId(33115))->GetItemLabel().utf8_string().rfind("&Årsredovisning", 0), 0u);

    const int windowIndex = bar->FindMenu(wxString::FromUTF8("&Fönster"));
    ASSERT_NE(windowIndex, wxNOT_FOUND);
    const std::vector<int> windowIds = MenuIds(*bar->GetMenu(static_cast<size_t>(windowIndex)));
    const std::vector<int> arrange = {57650, 57652, 57651, 57649};
    EXPECT_NE(std::search(windowIds.begin(), windowIds.end(), arrange.begin(), arrange.end()), windowIds.end());
    EXPECT_EQ(bar->FindItem(WxCommandId(57652))->GetItemLabel().utf8_string(), "Sida &vid sida");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Side by side, one below the other, and back as tabs of one strip; the
// window in front stays in front.
// "Hemsida" and the other commands that show a web page are enabled exactly
// when the desktop's opener, which shows the pages, is installed.
TEST_F(MainFrameWindowTest, TheWebPageCommandsAreEnabledWhereTheDesktopOpensPages)
{
    if (FindProgramOnPath("xdg-open").empty())
        GTEST_SKIP() << "no desktop opener on this machine";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    for (int command : {cmd::kHomePage, cmd::kSupport, cmd::kUpdateFromCd, cmd::kUpdateViaInternet})
    {
        wxUpdateUIEvent event(WxCommandId(command));
        frame->ProcessWindowEvent(event);
        EXPECT_TRUE(event.GetEnabled()) << command;
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

TEST_F(MainFrameWindowTest, TheWindowMenuArrangesTheWorkWindows)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(1200, 800);
    windowtest::ProcessEvents();
    const auto run = [frame](int command) {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        frame->ProcessWindowEvent(event);
        frame->GetNotebook()->Layout();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    };
    const auto enabled = [frame](int command) {
        wxUpdateUIEvent event(WxCommandId(command));
        frame->ProcessWindowEvent(event);
        return event.GetEnabled();
    };
    ASSERT_TRUE(frame->ShowPage(11001));
    windowtest::ProcessEvents();
    wxAuiNotebook* notebook = frame->GetNotebook();
    if (notebook->GetPageCount() < 2)
    {
        EXPECT_FALSE(enabled(57652));
    }
    ASSERT_TRUE(frame->ShowPage(12001));
    windowtest::ProcessEvents();
    ASSERT_GE(notebook->GetPageCount(), 2u);
    EXPECT_TRUE(enabled(57652));
    wxWindow* first = notebook->GetPage(0);
    wxWindow* second = notebook->GetPage(1);
    wxWindow* front = notebook->GetCurrentPage();
    const size_t windows = notebook->GetPageCount();

    run(57652);
    EXPECT_TRUE(first->IsShown() && second->IsShown());
    EXPECT_LT(first->GetScreenRect().GetRight(), second->GetScreenRect().GetLeft() + 1);
    EXPECT_EQ(notebook->GetCurrentPage(), front);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_side_by_side").empty());
    run(57651);
    EXPECT_LT(first->GetScreenRect().GetBottom(), second->GetScreenRect().GetTop() + 1);
    run(57650);
    EXPECT_EQ(first->GetScreenRect(), second->GetScreenRect());
    EXPECT_EQ(notebook->GetCurrentPage(), front);
    EXPECT_EQ(notebook->GetPageCount(), windows);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The keys with Swedish letters come through the key filter: Ctrl+Skift+Å
// shows the annual report, Ctrl+Ä changes in the page shown (or is the
// current dialog's own "Ändra" when that dialog takes it); a command that
// cannot run leaves the key alone. The group keys are accelerators.
TEST_F(MainFrameWindowTest, TheShortcutKeysReachTheirCommands)
{
    ASSERT_TRUE(m_company.Written());
    CTestAccountList* list = nullptr;
    RegisterAccountList(list);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    InstallAppKeyFilter();
    ASSERT_TRUE(frame->ShowPage(12006));
    windowtest::ProcessEvents();
    ASSERT_NE(list, nullptr);

    PressKey(list, U'Å', true);
    ASSERT_NE(ActivePage(*frame), nullptr);
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 13002);
    ASSERT_TRUE(frame->ShowPage(12006));
    windowtest::ProcessEvents();

    const struct
    {
        bool rowSelected;
        bool currentDialog;
        bool takesDialogChange;
        std::vector<int> commands;
    } cases[] = {
        {true, false, true, {40801}},
        {true, true, false, {40801}},
        {true, true, true, {64127}},
        {false, false, true, {}}, // "Ändra" is off without a row
    };
    for (const auto& c : cases)
    {
        list->commands.clear();
        list->selected = c.rowSelected ? 1 : -1;
        list->takesDialogChange = c.takesDialogChange;
        SetCurrentDialogWindow(c.currentDialog ? list : nullptr);
        PressKey(list, U'ä', false);
        EXPECT_EQ(list->commands, c.commands) << c.rowSelected << c.currentDialog << c.takesDialogChange;
    }
    SetCurrentDialogWindow(nullptr);
    RemoveAppKeyFilter();

    // The group keys through the toolkit's accelerator table, where the
    // display takes simulated keys.
    frame->Raise();
    list->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    wxUIActionSimulator sim;
    sim.KeyDown('F', wxMOD_CONTROL | wxMOD_SHIFT);
    sim.KeyUp('F', wxMOD_CONTROL | wxMOD_SHIFT);
    const auto shownGroup = [frame] {
        CWorkPageView* page = ActivePage(*frame);
        return page ? page->GetShownPageId() / 1000 : 0;
    };
    if (windowtest::WaitFor([&] { return shownGroup() == 14; }, std::chrono::milliseconds(2000)))
    {
        for (const auto& [key, group] : {std::pair<char, int>{'S', 11}, {'B', 12}})
        {
            // The focus into the page shown, as a click gives it.
            frame->GetNotebook()->GetCurrentPage()->SetFocus();
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            sim.KeyDown(key, wxMOD_CONTROL | wxMOD_SHIFT);
            sim.KeyUp(key, wxMOD_CONTROL | wxMOD_SHIFT);
            EXPECT_TRUE(windowtest::WaitFor([&] { return shownGroup() == group; }, std::chrono::milliseconds(2000)))
                << key;
        }
    }

    // Without a closing the annual report's key shows nothing.
    ASSERT_TRUE(frame->CloseClosing());
    InstallAppKeyFilter();
    PressKey(frame->GetNotebook(), U'Å', true);
    RemoveAppKeyFilter();
    EXPECT_TRUE(ActivePage(*frame) == nullptr || ActivePage(*frame)->GetShownPageId() != 13002);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A save takes over the text still in the appendix window's editor and
// puts the editor back on its cell; the program's close saves the closing
// and writes the frame's settings.
TEST_F(MainFrameWindowTest, TheTextBeingEditedInAnAppendixIsSavedAndTheCloseWritesTheSettings)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterBlocksWork();
    ASSERT_NO_FATAL_FAILURE(FillAppendixTreeFromTheTemplates(*frame));
    const std::vector<CAppendixNavItem>& lines = frame->GetAppendixLines();
    size_t first = 0;
    while (first < lines.size() && lines[first].blockType < 0)
        ++first;
    ASSERT_LT(first, lines.size());
    ASSERT_TRUE(frame->OpenAppendixLine(CMainFrame::kAppendixLineBase + static_cast<int>(first)));
    windowtest::ProcessEvents();
    CBlkFrame* window = GetActiveBlockWindow();
    ASSERT_NE(window, nullptr);
    CBlkView* view = window->GetView();
    ASSERT_TRUE(window->GetDocument().FocusCell(*view, -1, false));
    const int cell = view->Editor().GetCell();
    ASSERT_NE(cell, -1);
    const std::string before = window->GetBlock().GetCellText(cell);
    GetClosing().SetModified(false);
    view->Editor().SetText("1500");
    view->Editor().SetModified(true);

    EXPECT_EQ(SaveIfModified(GetClosing(), true), ESaveOutcome::Saved);
    EXPECT_NE(window->GetBlock().GetCellText(cell), before);
    EXPECT_NE(window->GetBlock().GetCellText(cell).find('1'), std::string::npos);
    EXPECT_EQ(view->Editor().GetCell(), cell);
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_TRUE(m_presenter.boxes.empty());

    // The close: nothing left to save, no question, the settings written.
    ASSERT_EQ(m_settings->GetSettingString("StartMax"), "");
    GetClosing().SetModified(true);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_FALSE(m_settings->GetSettingString("AutoSave").empty());
    EXPECT_EQ(m_settings->GetSettingString("StartMax"), "0");
}

namespace
{
// A page that counts the refresh command its view sends when it comes forward.
class CRefreshCountingPage : public CBaseDialog2
{
public:
    CRefreshCountingPage() : CBaseDialog2(0)
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { ++refreshes; }, WxCommandId(33132));
    }
    bool WantsCommand(int id) override { return id == 33132; }
    int refreshes = 0;
};
} // namespace

// The view's tab and the frame's title name the view and its page
// ("Tamrell - Förstasida"); a view that comes forward again sends its page
// the refresh command.
TEST_F(MainFrameWindowTest, TheViewTitleNamesItsPageAndAViewComingForwardRefreshesIt)
{
    ASSERT_TRUE(m_company.Written());
    CRefreshCountingPage* counting = nullptr;
    CWorkRegistry::Get().RegisterPage(12004, [&counting](const SWorkContext&) -> CBaseDialog2* {
        counting = new CRefreshCountingPage;
        return counting;
    });
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxAuiNotebook* notebook = frame->GetNotebook();
    const auto tabOf = [notebook](wxWindow* view) {
        const int index = notebook->GetPageIndex(view);
        return index == wxNOT_FOUND ? std::string() : notebook->GetPageText(static_cast<size_t>(index)).utf8_string();
    };
    const auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    const struct
    {
        int page;
        const char* title;
    } cases[] = {
        {12001, "Tamrell - Förstasida"},
        {11001, "Start - Förstasida"},
        {11002, "Start - Grunduppgifter"},
        {12004, "Tamrell - Generella åtgärder, Reko/Rex"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(frame->ShowPage(c.page));
        windowtest::ProcessEvents();
        EXPECT_EQ(tabOf(ActivePage(*frame)), c.title);
        EXPECT_TRUE(endsWith(frame->GetTitle().utf8_string(), std::string(" - ") + c.title))
            << frame->GetTitle().utf8_string();
    }

    // The header's buttons take the header band's colour.
    CWorkPageView* closingView = ActivePage(*frame);
    ASSERT_NE(closingView->GetHeaderButton(40800), nullptr);
    EXPECT_EQ(closingView->GetHeaderButton(40800)->GetBackgroundColour(),
              closingView->GetColor(CDialogPageView::kBandHeader));

    ASSERT_NE(counting, nullptr);
    ASSERT_TRUE(frame->ShowPage(11001));
    windowtest::ProcessEvents();
    const int before = counting->refreshes;
    // A click on the closing view's tab.
    notebook->SetSelection(static_cast<size_t>(notebook->GetPageIndex(closingView)));
    windowtest::ProcessEvents();
    EXPECT_EQ(counting->refreshes, before + 1);
    EXPECT_TRUE(endsWith(frame->GetTitle().utf8_string(), " - Tamrell - Generella åtgärder, Reko/Rex"));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "main_frame_view_title").empty());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The save that other commands ask for before they go on (the program
// update) leaves the program running: the autosave goes on and the close
// settings stay unwritten.
TEST_F(MainFrameWindowTest, ASaveBeforeAnUpdateKeepsTheProgramRunning)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(frame->GetAutoSave().Restart(5));
    GetClosing().SetModified(true);
    EXPECT_TRUE(frame->SaveBeforeClose());
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_TRUE(frame->GetAutoSave().IsRunning());
    EXPECT_EQ(m_settings->GetSettingString("StartMax"), "");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// While the control balance sheet is the current page, a balance changed in
// a window of its own shows on it at once: an edit in the chart of accounts'
// window, and a new mapping that gives the main appendices their accounts.
TEST_F(MainFrameWindowTest, AShownControlBalanceSheetFollowsBalancesChangedElsewhere)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterCheckWork();
    BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
    ASSERT_NE(LoadBrRrTemplates(true, true, true), 0);
    ASSERT_NE(GetAppendixWork(), nullptr);
    ASSERT_TRUE(frame->ShowPage(CKontrollBalansDlg::kPageId));
    windowtest::ProcessEvents();
    auto* page = ActivePage(*frame) ? dynamic_cast<CKontrollBalansDlg*>(ActivePage(*frame)->GetDialog()) : nullptr;
    ASSERT_NE(page, nullptr);
    // The booked balance of the cash and bank row (accounts 1900-1989; the
    // company has only 1930 there), as the page's grid shows it.
    const auto cashBalance = [page] {
        CKbBalanceGrid& grid = page->BalanceGrid();
        for (int r = 0; r < grid.GetRowCount(); ++r)
            if (grid.GetCellText(r, CKbBalanceGrid::kColText).find("Kassa och bank") != std::string::npos &&
                !grid.GetCellText(r, CKbBalanceGrid::kColBalance).empty())
                return grid.GetCellText(r, CKbBalanceGrid::kColBalance);
        return std::string();
    };
    ASSERT_FALSE(cashBalance().empty());

    const struct
    {
        const char* how;
        std::function<void()> change;
        const char* shown;
    } cases[] = {
        {"the chart of accounts' window",
         [frame] {
             CKontoDlg* accounts = OpenKontoplanPage(*frame);
             ASSERT_NE(accounts, nullptr);
             ASSERT_TRUE(accounts->GetModel().StoreCellText(accounts->GetModel().FindRowOfKonto(1930),
                                                            CKontoGridData::kColBokfSaldo, "12345"));
         },
         "12\u00a0345"},
        {"the main appendices taking a new mapping's accounts",
         [] {
             GetKontoHanterare().FindKonto(1930)->m_bokfSaldo = 23456.0;
             RefreshMainAppendixLinks(*GetAppendixWork(), -1);
         },
         "23\u00a0456"},
    };
    for (const auto& c : cases)
    {
        c.change();
        windowtest::ProcessEvents();
        EXPECT_EQ(ActivePage(*frame)->GetDialog(), page) << c.how;
        EXPECT_EQ(cashBalance(), c.shown) << c.how;
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The change-text dialog's "&Hjälp" asks for the dialog's own help (help id
// 0x20000 plus its template 229): with a connection its page of the online
// help opens, without one the user is told the help cannot be shown.
TEST_F(MainFrameWindowTest, TheChangeTextDialogsHelpOpensItsOwnPage)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    struct CRecordingBrowser : CAppMainFrame::IHelpBrowser
    {
        bool IsConnected() override { return connected; }
        void Open(const std::string& address) override { opened.push_back(address); }
        bool connected = false;
        std::vector<std::string> opened;
    } browser;
    frame->SetHelpBrowser(&browser);
    ASSERT_TRUE(IniWriteString(kAppIniSection, "HelpF1Url", "https://help.example/hjalp?cshid=", kAppIniFile));
    struct CHolder : IChangeTextHolder
    {
        std::string GetOwnText() override { return "Aktiekapital"; }
        std::string GetStandardText() override { return "Aktiekapital"; }
        void OnTextChanged() override {}
        void SetOwnText(const std::string&) override {}
        bool BeginChange() override { return true; }
    } holder;
    auto* dialog = CChangeTextDlg::Open(frame, "Aktiekapital", false, holder);
    ASSERT_NE(dialog, nullptr);
    dialog->GetDialogWindow()->Show();
    windowtest::ProcessEvents();
    wxWindow* help = dialog->FindWindow(WxCommandId(CChangeTextDlg::kIdHelp));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetLabel().utf8_string(), "&Hjälp");

    const struct
    {
        bool connected;
        const char* addressEnd; // of the one address opened; none: nothing opened
        const char* message;    // the one message told; none: nothing told
    } cases[] = {
        {true, "cshid=131301", nullptr},
        {false, nullptr, "Hjälpen kan inte visas. Det kan bero på att du inte har någon internetuppkoppling."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.connected);
        browser.connected = c.connected;
        browser.opened.clear();
        m_presenter.boxes.clear();
        // A second request for the same help within a moment is taken as a
        // repeat of the first: the cases lie further apart.
        wxMilliSleep(1600);
        wxCommandEvent click(wxEVT_BUTTON, help->GetId());
        click.SetEventObject(help);
        help->GetEventHandler()->ProcessEvent(click);
        windowtest::ProcessEvents();
        if (c.addressEnd)
        {
            ASSERT_EQ(browser.opened.size(), 1u);
            const std::string end = c.addressEnd;
            EXPECT_EQ(browser.opened[0].rfind("https://", 0), 0u) << browser.opened[0];
            EXPECT_EQ(browser.opened[0].substr(browser.opened[0].size() - end.size()), end) << browser.opened[0];
        }
        else
            EXPECT_TRUE(browser.opened.empty());
        if (c.message)
        {
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_EQ(m_presenter.boxes[0].text, c.message);
        }
        else
            EXPECT_TRUE(m_presenter.boxes.empty());
    }
    dialog->Destroy();
    frame->SetHelpBrowser(nullptr);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The Help button of a message box and a help link ("help:" and a topic
// number) reach the frame's help from the program's start: with a
// connection each opens its page of the online help.
TEST_F(MainFrameWindowTest, MessageBoxHelpButtonsAndHelpLinksOpenTheFramesHelp)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    struct CRecordingBrowser : CAppMainFrame::IHelpBrowser
    {
        bool IsConnected() override { return true; }
        void Open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } browser;
    frame->SetHelpBrowser(&browser);
    ASSERT_TRUE(IniWriteString(kAppIniSection, "HelpF1Url", "https://help.example/hjalp?cshid=", kAppIniFile));

    // A message box with help: its "&Hjälp" is clicked, then "OK".
    CMessageBoxRequest request;
    request.text = "Kontot saknas i kontoplanen.";
    request.buttons = {"OK"};
    request.helpId = 901;
    bool clicked = false;
    wxTheApp->CallAfter([&] {
        if (CPMessageBox* box = boxtest::ShownMessageBox(true))
        {
            wxWindow* help = box->FindWindow(wxID_HELP);
            ASSERT_NE(help, nullptr);
            wxCommandEvent click(wxEVT_BUTTON, wxID_HELP);
            click.SetEventObject(help);
            help->GetEventHandler()->ProcessEvent(click);
            clicked = true;
            box->EndModal(1);
        }
    });
    RunMessageBoxDialog(request);
    windowtest::ProcessEvents();
    EXPECT_TRUE(clicked);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].rfind("https://", 0), 0u) << browser.opened[0];

    // A help link is clicked.
    auto* window = new wxFrame(frame, wxID_ANY, "Hjälplänk");
    auto* link = new CStaticLink(window, wxID_ANY, wxString::FromUTF8("Läs mer"), "help:1207");
    window->Show();
    windowtest::ProcessEvents();
    wxMilliSleep(1600); // a repeat within a moment is taken as the same request
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(link);
    link->GetEventHandler()->ProcessEvent(press);
    windowtest::ProcessEvents();
    EXPECT_TRUE(link->IsVisited());
    ASSERT_EQ(browser.opened.size(), 2u);
    EXPECT_EQ(browser.opened[1].rfind("https://", 0), 0u) << browser.opened[1];
    window->Destroy();
    frame->SetHelpBrowser(nullptr);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// With the appendix page shown and no appendix window, the appendix the user
// works on is that of the page's selected line; a heading line gives none
// and says it is no appendix, no selection gives none without saying so.
TEST_F(MainFrameWindowTest, TheCurrentAppendixIsThatOfTheAppendixPagesLine)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    RegisterBlocksWork();
    ASSERT_NO_FATAL_FAILURE(FillAppendixTreeFromTheTemplates(*frame));
    ASSERT_TRUE(frame->ShowPage(12002));
    windowtest::ProcessEvents();
    ASSERT_EQ(GetActiveBlockWindow(), nullptr);
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);
    CPTreeList& list = page->GetTreeList();
    int heading = -1;
    int appendix = -1;
    for (int line = 0; line < list.GetLineCount(); ++line)
    {
        auto* node = dynamic_cast<CBilageNodeInfo*>(list.GetNodeAtLine(line));
        if (node && node->m_blockType < 0 && heading < 0)
            heading = line;
        if (node && node->m_blockType > 0 && appendix < 0)
            appendix = line;
    }
    ASSERT_GE(heading, 0);
    ASSERT_GE(appendix, 0);
    const auto* appendixNode = dynamic_cast<CBilageNodeInfo*>(list.GetNodeAtLine(appendix));

    const struct
    {
        int line;
        bool block;
        bool notABlock;
    } cases[] = {{-1, false, false}, {heading, false, true}, {appendix, true, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        list.SetSelectedLine(c.line);
        bool notABlock = !c.notABlock;
        CBlkData2* block = appendixframe::GetCurrentAppendixBlock(&notABlock);
        EXPECT_EQ(notABlock, c.notABlock);
        ASSERT_EQ(block != nullptr, c.block);
        if (block)
        {
            EXPECT_EQ(block->GetId(), appendixNode->m_blockId);
        }
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Arkiv" in the desktop order: new, open and save first, then the import
// and export sub-menus, sending, printing, backup, downloads, the delete
// sub-menu, the settings and exit; Ctrl+S saves the open closing and says so.
TEST_F(MainFrameWindowTest, TheFileMenuOpensWithNewOpenAndSaveAndSavesWithCtrlS)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxMenuBar* bar = frame->GetMenuBar();
    const int fileIndex = bar->FindMenu(wxString::FromUTF8("&Arkiv"));
    ASSERT_EQ(fileIndex, 0);
    const wxMenu* file = bar->GetMenu(0);
    const std::vector<int> ids = MenuIds(*file);
    ASSERT_GE(ids.size(), 6u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 4), (std::vector<int>{33062, 33061, 57603, 0}));
    EXPECT_EQ(std::vector<int>(ids.end() - 4, ids.end()), (std::vector<int>{0, 33057, 0, cmd::kExit}));
    // The long import and export lists stand in sub-menus: the menu itself stays short.
    EXPECT_LE(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }), 20)
        << ::testing::PrintToString(ids);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_FALSE(ids[i] == 0 && ids[i - 1] == 0) << i;
    std::vector<std::string> subMenus;
    for (const wxMenuItem* item : file->GetMenuItems())
        if (item->IsSubMenu())
            subMenus.push_back(item->GetItemLabel().utf8_string());
    EXPECT_EQ(subMenus, (std::vector<std::string>{"&Import", "&Export", "&Ta bort"}));
    wxMenu* owner = nullptr;
    ASSERT_NE(file->FindItem(WxCommandId(33040), &owner), nullptr);
    EXPECT_NE(owner, file);
    EXPECT_EQ(bar->FindItem(WxCommandId(57603))->GetItemLabel().utf8_string(), "&Spara\tCtrl+S");
    EXPECT_EQ(bar->FindItem(WxCommandId(33056))->GetItemLabel().utf8_string(), "&Utskriftscentral...\tCtrl+Shift+P");
    EXPECT_EQ(bar->FindItem(WxCommandId(cmd::kHelp))->GetItemLabel().utf8_string().find("\tF1") != std::string::npos,
              true);

    // The key as the user presses it, else the menu's command.
    GetClosing().SetModified(true);
    frame->Raise();
    frame->SetFocus();
    windowtest::ProcessEvents();
    wxUIActionSimulator sim;
    sim.Char('s', wxMOD_CONTROL);
    const bool byKey = windowtest::WaitFor([] { return !GetClosing().IsModified(); }, std::chrono::milliseconds(1500));
    if (!byKey)
    {
        wxCommandEvent save(wxEVT_MENU, WxCommandId(57603));
        frame->ProcessWindowEvent(save);
        windowtest::ProcessEvents();
    }
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), "Tamrellet är sparat.");
    EXPECT_TRUE(m_presenter.boxes.empty());
    windowtest::SaveScreenshot(frame, "main_frame_saved_with_ctrl_s");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    if (!byKey)
        GTEST_SKIP() << "the key press could not be simulated; the save ran by its command";
}

namespace
{
// Every label of a menu and of its sub-menus.
void CollectLabels(const wxMenu& menu, std::vector<std::string>& labels)
{
    for (const wxMenuItem* item : menu.GetMenuItems())
    {
        if (item->IsSeparator())
            continue;
        labels.push_back(item->GetItemLabel().utf8_string());
        if (item->IsSubMenu())
            CollectLabels(*item->GetSubMenu(), labels);
    }
}

// The letter after the '&' of a menu title, lower-cased; empty without one.
std::string MnemonicOf(const wxString& title)
{
    const int amp = title.Find('&');
    if (amp == wxNOT_FOUND || static_cast<size_t>(amp) + 1 >= title.length())
        return {};
    return wxString(title[static_cast<size_t>(amp) + 1]).Lower().utf8_string();
}
} // namespace

// The menu bar as the program opens it: every title has its own Alt key, and
// the maker's name is spelt one way throughout.
TEST_F(MainFrameWindowTest, EveryMenuTitleHasItsOwnKeyAndTheMakerOneSpelling)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxMenuBar* bar = frame->GetMenuBar();
    std::set<std::string> keys;
    std::vector<std::string> labels;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        const wxString title = bar->GetMenuLabel(i);
        SCOPED_TRACE(title.utf8_string());
        const std::string key = MnemonicOf(title);
        EXPECT_FALSE(key.empty());
        EXPECT_TRUE(keys.insert(key).second) << "the key is taken: " << key;
        // The key the toolkit binds to the title, as Alt+letter opens it.
        GtkWidget* owner = bar->GetMenu(i)->m_owner;
        ASSERT_NE(owner, nullptr);
        GtkWidget* text = gtk_bin_get_child(GTK_BIN(owner));
        ASSERT_TRUE(text && GTK_IS_LABEL(text));
        const guint keyval = gtk_label_get_mnemonic_keyval(GTK_LABEL(text));
        EXPECT_NE(keyval, static_cast<guint>(GDK_KEY_VoidSymbol));
        EXPECT_EQ(wxString(wxUniChar(gdk_keyval_to_unicode(gdk_keyval_to_lower(keyval)))).utf8_string(), key);
        CollectLabels(*bar->GetMenu(i), labels);
    }
    for (const std::string& label : labels)
        EXPECT_EQ(label.find("TRVX"), std::string::npos) << label;
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Larnex Trvx Su&pport"), labels.end());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Inside the Hjälp menu no two items share a key, and the frame's own items
// (the handbook, the search, the home page) each have one.
TEST_F(MainFrameWindowTest, TheHelpMenusItemsHaveTheirOwnKeys)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxMenuBar* bar = frame->GetMenuBar();
    const int help = bar->FindMenu(wxString::FromUTF8("Hjälp"));
    ASSERT_NE(help, wxNOT_FOUND);
    std::map<std::string, std::string> keys; // key -> the item that has it
    std::set<std::string> withKey;
    for (const wxMenuItem* item : bar->GetMenu(static_cast<size_t>(help))->GetMenuItems())
    {
        if (item->IsSeparator())
            continue;
        const std::string label = item->GetItemLabelText().utf8_string();
        const std::string key = MnemonicOf(item->GetItemLabel().BeforeFirst('\t'));
        if (key.empty())
            continue;
        withKey.insert(label);
        const auto [at, added] = keys.emplace(key, label);
        EXPECT_TRUE(added) << label << " and " << at->second << " share the key " << key;
    }
    for (const char* own : {"Handbok", "Sök i hjälpen", "Hemsida"})
        EXPECT_EQ(withKey.count(own), 1u) << own << ": " << testing::PrintToString(withKey);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The first start, with no placement stored, puts the whole window, its
// frame too, on the screen's work area.
TEST_F(MainFrameWindowTest, TheFirstPlacementFitsTheWorkArea)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    const wxRect area = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(frame)))).GetClientArea();
    const wxRect placed = frame->GetRect();
    EXPECT_TRUE(area.Contains(placed)) << "area " << area.x << "," << area.y << " " << area.width << "x" << area.height
                                       << ", window " << placed.x << "," << placed.y << " " << placed.width << "x"
                                       << placed.height;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// Esc as the user presses it on a shown window: the key simulator's, else
// the key as the toolkit hands it to the window's key hook.
void PressEscapeOn(wxWindow& shown, bool& simulated)
{
    // A window Esc closes may be destroyed by it.
    wxWeakRef<wxWindow> window(&shown);
    const auto closed = [&window] { return !window || !window->IsShown() || window->IsBeingDeleted(); };
    window->Raise();
    window->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    wxUIActionSimulator sim;
    simulated = sim.Char(WXK_ESCAPE);
    if (simulated && windowtest::WaitFor(closed, std::chrono::milliseconds(1000)))
        return;
    simulated = false;
    if (closed())
        return;
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.SetEventObject(window.get());
    hook.m_keyCode = WXK_ESCAPE;
    wxWindow* target = wxWindow::FindFocus() ? wxWindow::FindFocus() : window.get();
    target->ProcessWindowEvent(hook);
    windowtest::ProcessEvents();
}
} // namespace

// Esc closes "Räknare" from the tools menu, with no field to take its sum.
TEST_F(MainFrameWindowTest, EscClosesTheCalculator)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();

    // The calculator is modal: Esc is pressed from inside its loop.
    bool seen = false, pressing = false, closedByEsc = false, simulated = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (auto* calc = windowtest::ShownModalPage<CCalculatorDlg>())
        {
            if (pressing)
                return;
            if (!seen)
            {
                seen = pressing = true;
                PressEscapeOn(*calc->GetDialogWindow(), simulated);
                closedByEsc = !calc->IsModal();
                pressing = false;
            }
            // Never left hanging: ended as its button ends it.
            if (++ticks > 3 && calc->IsModal())
                calc->EndModal(wxID_CANCEL);
        }
    });
    timer.Start(50);
    wxCommandEvent command(wxEVT_MENU, WxCommandId(cmd::kCalculator));
    frame->ProcessWindowEvent(command);
    timer.Stop();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(closedByEsc);
    EXPECT_FALSE(CCalculatorDlg::IsOpen());

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The shown button of a window with the label, or none.
wxButton* FindButton(wxWindow& window, const char* label)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShown() && button->GetLabel() == wxString::FromUTF8(label))
            return button;
        if (wxButton* inner = FindButton(*child, label))
            return inner;
    }
    return nullptr;
}
} // namespace

// The new-closing guide's manual chart step shows "Kontoplan och saldon" in
// its guide form, ended by its own buttons.
TEST_F(MainFrameWindowTest, TheGuidesManualChartEndsWithItsNextButton)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    const auto& editChart = GetGuideFrameHooks().editChart;
    ASSERT_TRUE(editChart) << "the guide would show the chart page with no button to end it";
    std::string title;
    bool back = false, help = false, next = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal())
            {
                title = dialog->GetTitle().utf8_string();
                back = FindButton(*dialog, "<< &Föregående") != nullptr;
                help = FindButton(*dialog, "&Hjälp") != nullptr;
                wxButton* button = FindButton(*dialog, "&Nästa >>");
                next = button != nullptr;
                if (button)
                {
                    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                    click.SetEventObject(button);
                    button->ProcessWindowEvent(click);
                }
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
            }
    });
    EXPECT_TRUE(editChart(frame));
    EXPECT_EQ(title, "Nytt Tamrell - Kontoplan");
    EXPECT_TRUE(back);
    EXPECT_TRUE(help);
    EXPECT_TRUE(next);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Grunduppgifter" of the test company names the SIE file as an import
// names it, not by a folder of the machine the company was written on.
TEST_F(MainFrameWindowTest, TheTestCompanysBasicDataNamesItsSieFile)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    WireProgramStart(startup, *m_settings, SProgramWiring{});
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(frame->ShowPage(11002));
    windowtest::ProcessEvents();
    wxWindow* label = wxWindow::FindWindowById(1955);
    ASSERT_NE(label, nullptr);
    const std::string text = label->GetLabel().utf8_string();
    EXPECT_EQ(text, "SIE4-fil inläst från: imp1.se");
    EXPECT_EQ(text.find(m_company.Root().string()), std::string::npos) << text;
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Esc closes "Visa resultat" from the command menu, as its "Stäng" does.
TEST_F(MainFrameWindowTest, EscClosesTheResultWindow)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    WireProgramStart(startup, *m_settings, SProgramWiring{});
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxCommandEvent result(wxEVT_MENU, WxCommandId(kCmdVisaResultat));
    result.SetEventObject(frame);
    frame->ProcessWindowEvent(result);
    windowtest::ProcessEvents();
    ASSERT_TRUE(IsResultWindowOpen());
    wxWindow* window = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (w->GetLabel() == wxString::FromUTF8("Visa resultat") && w->IsShown())
            window = w;
    ASSERT_NE(window, nullptr);
    bool simulated = false;
    PressEscapeOn(*window, simulated);
    EXPECT_FALSE(IsResultWindowOpen());
    CloseResultWindow();
    windowtest::ProcessEvents();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// An open "Visa resultat" follows a balance typed on the chart of accounts
// at once, before the page is left.
TEST_F(MainFrameWindowTest, TheResultWindowFollowsABalanceTypedOnTheChart)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    WireProgramStart(startup, *m_settings, SProgramWiring{});
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxCommandEvent result(wxEVT_MENU, WxCommandId(kCmdVisaResultat));
    result.SetEventObject(frame);
    frame->ProcessWindowEvent(result);
    windowtest::ProcessEvents();
    CKontostellningDlg* window = windowtest::ShownContainerPage<CKontostellningDlg>();
    ASSERT_NE(window, nullptr);
    const auto unbooked = [window] { return window->GetField(CKontostellningDlg::kIdObokat)->GetValue().utf8_string(); };
    const std::string before = unbooked();

    CKontoDlg* accounts = OpenKontoplanPage(*frame);
    ASSERT_NE(accounts, nullptr);
    CKonto* sales = nullptr;
    for (const auto& konto : GetKontoHanterare().GetKonton())
        if (!sales && konto->m_nummer >= 3000 && konto->m_nummer < 4000)
            sales = konto.get();
    ASSERT_NE(sales, nullptr);
    const double old = sales->m_bokfSaldo.IsValue() ? sales->m_bokfSaldo.ToDouble() : 0.0;
    // One krona more income: the result grows by one krona.
    const std::string typed = std::to_string(static_cast<long long>(old) - 1);
    ASSERT_TRUE(accounts->GetModel().StoreCellText(accounts->GetModel().FindRowOfKonto(sales->m_nummer),
                                                   CKontoGridData::kColBokfSaldo, typed));
    windowtest::ProcessEvents();
    EXPECT_NE(unbooked(), before) << "the result window still shows the old result";

    CloseResultWindow();
    windowtest::ProcessEvents();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// After "Boka resultat" and its booking dialog, Esc pressed at once (the
// window not clicked again) still closes "Visa resultat".
TEST_F(MainFrameWindowTest, EscClosesTheResultWindowAfterABooking)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    WireProgramStart(startup, *m_settings, SProgramWiring{});
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    wxCommandEvent result(wxEVT_MENU, WxCommandId(kCmdVisaResultat));
    result.SetEventObject(frame);
    frame->ProcessWindowEvent(result);
    windowtest::ProcessEvents();
    CKontostellningDlg* window = windowtest::ShownContainerPage<CKontostellningDlg>();
    ASSERT_NE(window, nullptr);
    wxGetTopLevelParent(window)->Raise();
    window->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    // Every dialog the booking shows is left with Esc's own answer; as the
    // window manager does, the closed dialog's parent window is made active.
    bool booking = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal())
            {
                booking = true;
                wxWindow* owner = dialog->GetParent() ? wxGetTopLevelParent(dialog->GetParent()) : nullptr;
                dialog->EndModal(wxID_CANCEL);
                if (owner)
                    owner->CallAfter([owner] {
                        owner->Raise();
                        owner->SetFocus();
                    });
            }
    });
    timer.Start(50);
    wxButton* boka = dynamic_cast<wxButton*>(window->FindWindow(CKontostellningDlg::kIdBoka));
    ASSERT_NE(boka, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, boka->GetId());
    click.SetEventObject(boka);
    boka->ProcessWindowEvent(click);
    timer.Stop();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_TRUE(booking);
    ASSERT_TRUE(IsResultWindowOpen());
    // Esc as the keyboard gives it, to the window the display has made active.
    wxUIActionSimulator sim;
    ASSERT_TRUE(sim.Char(WXK_ESCAPE));
    EXPECT_TRUE(windowtest::WaitFor([] { return !IsResultWindowOpen(); }, std::chrono::milliseconds(1500)));
    CloseResultWindow();
    windowtest::ProcessEvents();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A pass through the Hjälp menu with the annual report shown, offline and
// with no handbook installed: each item opens its help, its own window or
// the search box, or says plainly why it cannot; none closes the page.
TEST_F(MainFrameWindowTest, EveryHelpItemDoesItsJobOrSaysWhyAndClosesNothing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    WireProgramStart(startup, *m_settings, SProgramWiring{});
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    struct CRecordingBrowser : CAppMainFrame::IHelpBrowser
    {
        bool IsConnected() override { return false; }
        void Open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } browser;
    frame->SetHelpBrowser(&browser);
    ASSERT_TRUE(frame->ShowPage(13002));
    windowtest::ProcessEvents();
    CDialogView* report = frame->GetActiveView();
    ASSERT_NE(report, nullptr);

    // A window of the item's own (the About box) is ended as its Stäng ends it.
    std::vector<std::string> windows;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsShown() && dialog->IsModal())
            {
                windows.push_back(dialog->GetTitle().utf8_string());
                dialog->EndModal(wxID_CANCEL);
            }
    });
    timer.Start(50);
    wxMenuBar* bar = frame->GetMenuBar();
    const int help = bar->FindMenu(wxString::FromUTF8("Hjälp"));
    ASSERT_NE(help, wxNOT_FOUND);
    std::vector<std::string> labels;
    for (wxMenuItem* item : bar->GetMenu(static_cast<size_t>(help))->GetMenuItems())
    {
        if (item->IsSeparator() || item->IsSubMenu())
            continue;
        const std::string label = item->GetItemLabelText().utf8_string();
        SCOPED_TRACE(label);
        labels.push_back(label);
        m_presenter.boxes.clear();
        browser.opened.clear();
        windows.clear();
        frame->GetSearchBox()->SetValue("");
        // The help takes a second request for the same help within a
        // moment as a repeat of the first.
        wxMilliSleep(1100);
        wxCommandEvent command(wxEVT_MENU, item->GetId());
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
        windowtest::ProcessEvents();
        EXPECT_EQ(frame->GetActiveView(), report) << "the annual report stays open";
        wxWindow* focus = wxWindow::FindFocus();
        wxWindow* search = frame->GetSearchBox();
        const bool searching = focus && (focus == search || focus->GetParent() == search);
        std::vector<std::string> told;
        for (const auto& box : m_presenter.boxes)
            told.push_back(box.text);
        EXPECT_TRUE(!told.empty() || !browser.opened.empty() || !windows.empty() || searching)
            << "nothing happened";
        if (label == "Handbok")
        {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].rfind("Ingen handbok är installerad: filen ", 0), 0u) << told[0];
            EXPECT_TRUE(browser.opened.empty());
        }
    }
    timer.Stop();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Handbok"), labels.end()) << testing::PrintToString(labels);
    frame->SetHelpBrowser(nullptr);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

#include "app/work_areas.h"
#include "report/templates/view/brrr_mall_dlg.h"

namespace
{
// The page whose tab the user brings forward again gets the record keys:
// Ctrl+End and Ctrl+Home on the balance sheet template's preview button
// step its selected line after another page was opened in between.
TEST_F(MainFrameWindowTest, ThePageBroughtForwardGetsTheRecordKeys)
{
    ASSERT_TRUE(m_company.Written());
    RegisterWorkAreas();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    InstallAppKeyFilter();
    ASSERT_TRUE(frame->ShowPage(11005));
    windowtest::ProcessEvents();
    ASSERT_NE(ActivePage(*frame), nullptr);
    auto* page = dynamic_cast<CBrRrMallDlg*>(ActivePage(*frame)->GetDialog());
    ASSERT_NE(page, nullptr);
    wxWindow* templateView = ActivePage(*frame);
    ASSERT_TRUE(frame->ShowPage(12003));
    windowtest::ProcessEvents();
    ASSERT_NE(static_cast<wxWindow*>(ActivePage(*frame)), templateView);

    // The template page's tab, as the user clicks it.
    const int tab = frame->GetNotebook()->GetPageIndex(templateView);
    ASSERT_NE(tab, wxNOT_FOUND);
    frame->GetNotebook()->SetSelection(static_cast<size_t>(tab));
    windowtest::ProcessEvents();
    ASSERT_EQ(static_cast<wxWindow*>(ActivePage(*frame)), templateView);
    ASSERT_EQ(ActivePage(*frame)->GetDialog(), page);
    const int last = page->Editor().Tree().GetLineCount() - 1;
    ASSERT_GT(last, 1);
    wxButton* button = page->GetButton(CBrRrMallDlg::kPreviewId);
    ASSERT_NE(button, nullptr);
    const auto selected = [page] { return page->GetTreeBox()->GetSelection(); };
    EXPECT_EQ(windowtest::PressCtrlKeys(button, {WXK_END, WXK_HOME}, selected), (std::vector<int>{last, 0}));
    RemoveAppKeyFilter();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
} // namespace

// Stand-alone, "Öppna" starts on the company and closing opened last; the
// company box narrows its names and folders to the typed text, Enter picks
// the company shown, and its closing opens.
TEST_F(MainFrameWindowTest, TheOpenDialogsCompaniesNarrowToTheTypedTextAndTheChosenClosingOpens)
{
    CTestCompanyFolder standAlone(CTestCompanyFolder::ELayout::StandAlone);
    ASSERT_TRUE(m_company.Written());
    ASSERT_TRUE(standAlone.Written());
    const std::string data = standAlone.DataFolder() + "/";
    fs::create_directories(data + "556000-0002/2023/bin");
    ASSERT_TRUE(WriteCompanyFile(data + "556000-0002/", "Beta HB", 3));
    std::ofstream(data + "556000-0002/2023/bin/BlkData.bin") << "x";

    RegisterWorkAreas();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(GetClosing().IsOpen());

    CAppSettings& shared = CAppSettings::Get();
    const std::string savedFolder = shared.GetSettingString("DataFiler");
    const bool savedStandAlone = shared.IsStandAlone();
    const std::string savedSignature = shared.GetSignature();
    std::string savedCompany, savedClosing;
    shared.GetLastOpened(savedCompany, savedClosing);
    shared.SetStandAlone(true);
    ASSERT_TRUE(shared.SetDataFilesFolder(data));
    shared.SetSignature("EB");
    shared.SetLastOpened("556000-0002", "2023");

    bool worked = false;
    SetSieDialogRunner([&](wxDialog& shown) {
        shown.SetReturnCode(wxID_CANCEL);
        shown.Show();
        windowtest::ProcessEvents();
        auto* open = windowtest::PageIn<CFOpenDlg>(shown);
        if (open == nullptr)
            return shown.GetReturnCode();
        worked = true;
        CPDialogCombo* combo = open->GetCompanyBox();
        EXPECT_EQ(combo->GetText(), "Beta HB (556000-0002)");
        EXPECT_EQ(open->GetComboColumnTitles(kOpenIdCompany), "Namn\tOrgnr");
        EXPECT_EQ(open->GetList()->GetStringSelection().utf8_string(), "2023");

        // The drop button opens every company, the chosen one selected.
        combo->OnButtonClick(wxPoint(combo->GetClientSize().x - 2, 2));
        windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown != nullptr; });
        windowtest::ProcessEvents();
        auto* all = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
        EXPECT_NE(all, nullptr);
        if (all == nullptr)
            return shown.GetReturnCode();
        EXPECT_EQ(all->GetList()->GetCount(), 2);
        EXPECT_EQ(all->GetList()->GetCurSelKey(), "0") << "Beta HB, the company opened last";
        windowtest::ExpectRowsUnderHeader(*all);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(all, "open_dialog_company_drop_down").empty());
        CPDialogComboEdit::CancelOpenDropDown();
        windowtest::ProcessEvents();

        CPDialogComboEdit* edit = combo->GetEditPart();
        edit->SetFocus();
        windowtest::ProcessEvents();
        edit->ChangeValue("");
        wxUIActionSimulator sim;
        sim.Text("test");
        windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown != nullptr; });
        windowtest::ProcessEvents();
        auto* list = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return shown.GetReturnCode();
        EXPECT_EQ(combo->GetText(), "test");
        EXPECT_EQ(list->GetList()->GetCount(), 1) << "only the company whose name begins with the text";
        windowtest::ExpectRowsUnderHeader(*list);
        wxKeyEvent enter(wxEVT_KEY_DOWN);
        enter.SetEventObject(edit);
        enter.m_keyCode = WXK_RETURN;
        edit->GetEventHandler()->ProcessEvent(enter);
        windowtest::ProcessEvents();
        EXPECT_EQ(CPDialogComboEdit::s_pDropDown, nullptr);
        EXPECT_EQ(combo->GetText(), "Testab (556677-8899)");
        EXPECT_EQ(open->GetCurrentCompanyFolderName(), "556677-8899");
        EXPECT_EQ(open->GetList()->GetCount(), 1u);
        EXPECT_EQ(open->GetList()->GetString(0).utf8_string(), "Bokslut 2025");
        EXPECT_FALSE(open->FindWindow(kOpenIdOpen)->IsEnabled()) << "no closing of the new company is chosen";

        open->GetList()->SetSelection(0);
        wxCommandEvent select(wxEVT_LISTBOX, kOpenIdClosings);
        select.SetEventObject(open->GetList());
        select.SetInt(0);
        open->GetList()->ProcessWindowEvent(select);
        EXPECT_TRUE(open->FindWindow(kOpenIdOpen)->IsEnabled());
        EXPECT_FALSE(windowtest::SaveScreenshot(open, "open_dialog_company_typed").empty());
        wxCommandEvent click(wxEVT_BUTTON, kOpenIdOpen);
        click.SetEventObject(open->FindWindow(kOpenIdOpen));
        open->FindWindow(kOpenIdOpen)->ProcessWindowEvent(click);
        return shown.GetReturnCode();
    });
    wxCommandEvent menu(wxEVT_MENU, WxCommandId(33061));
    menu.SetEventObject(frame);
    frame->ProcessWindowEvent(menu);
    windowtest::ProcessEvents();
    SetSieDialogRunner({});
    CPDialogComboEdit::CancelOpenDropDown();

    EXPECT_TRUE(worked);
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_EQ(GetClosing().Environment().closingFolder, data + "556677-8899/Bokslut 2025/");
    std::string company, closing;
    shared.GetLastOpened(company, closing);
    EXPECT_EQ(company, "556677-8899");
    EXPECT_EQ(closing, "Bokslut 2025");

    shared.SetDataFilesFolder(savedFolder);
    shared.SetStandAlone(savedStandAlone);
    shared.SetSignature(savedSignature);
    shared.SetLastOpened(savedCompany, savedClosing);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Stand-alone, "Öppna" shows "Datakatalog:" and the data folder. A folder
// too long for the label ends with " ..." inside the label's width; widening
// the dialog until it fits shows it whole, narrowing it cuts it again.
TEST_F(MainFrameWindowTest, TheOpenDialogCutsALongDataFolderWithDotsAndShowsItWholeWhenWidened)
{
    CTestCompanyFolder standAlone(CTestCompanyFolder::ELayout::StandAlone);
    ASSERT_TRUE(m_company.Written());
    ASSERT_TRUE(standAlone.Written());
    const std::string data = standAlone.DataFolder() + "/Bokslut och årsredovisningar för alla kunderna/"
                                                       "räkenskapsåren två tusen tjugofyra och framåt/";
    fs::create_directories(data);

    RegisterWorkAreas();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();

    CAppSettings& shared = CAppSettings::Get();
    const std::string savedFolder = shared.GetSettingString("DataFiler");
    const bool savedStandAlone = shared.IsStandAlone();
    shared.SetStandAlone(true);
    ASSERT_TRUE(shared.SetDataFilesFolder(data));

    const std::string full = "Datakatalog:" + data;
    std::string cut, widened, narrowed;
    bool cutFits = false;
    SetSieDialogRunner([&](wxDialog& shown) {
        shown.Show();
        windowtest::ProcessEvents();
        auto* label = dynamic_cast<wxStaticText*>(shown.FindWindow(kOpenIdDataFolder));
        EXPECT_NE(label, nullptr);
        if (label == nullptr)
            return wxID_CANCEL;
        const auto textWidth = [&](const wxString& text) {
            wxClientDC dc(label);
            dc.SetFont(shown.GetFont());
            return dc.GetTextExtent(text).x;
        };
        const auto resizeBy = [&](int dx) {
            const int before = label->GetSize().x;
            shown.SetSize(shown.GetSize().x + dx, shown.GetSize().y);
            windowtest::WaitFor([&] { return label->GetSize().x != before; });
            windowtest::ProcessEvents();
            return label->GetLabel().utf8_string();
        };
        cut = label->GetLabel().utf8_string();
        cutFits = textWidth(label->GetLabel()) <= label->GetSize().x;
        EXPECT_FALSE(windowtest::SaveScreenshot(&shown, "open_dialog_long_data_folder").empty());
        const int missing = textWidth(wxString::FromUTF8(full)) - label->GetSize().x;
        widened = resizeBy(missing + 20);
        narrowed = resizeBy(-(missing + 20));
        return wxID_CANCEL;
    });
    wxCommandEvent menu(wxEVT_MENU, WxCommandId(33061));
    menu.SetEventObject(frame);
    frame->ProcessWindowEvent(menu);
    windowtest::ProcessEvents();
    SetSieDialogRunner({});

    const std::string dots = " ...";
    ASSERT_GT(cut.size(), dots.size());
    EXPECT_EQ(cut.substr(cut.size() - dots.size()), dots) << cut;
    EXPECT_EQ(full.rfind(cut.substr(0, cut.size() - dots.size()), 0), 0u) << cut;
    EXPECT_GT(cut.size(), std::string("Datakatalog:").size()) << "the label shows the start of the folder";
    EXPECT_TRUE(cutFits) << cut;
    EXPECT_EQ(widened, full);
    EXPECT_EQ(narrowed, cut);

    shared.SetDataFilesFolder(savedFolder);
    shared.SetStandAlone(savedStandAlone);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
