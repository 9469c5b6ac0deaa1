// Every page of the navigation tree and every enabled menu command, opened
// in the running program on the test company: nothing may crash, a page or
// command its work area registered must open (never the "not available
// yet" notice), and the pages and commands still unbuilt are listed in
// <build>/screenshots/reach_<test>.txt. Dialogs the commands open are
// closed by a synthesised close (Cancel); windows they leave open are
// closed after each command.
#include <gtest/gtest.h>

#include <wx/spinctrl.h>

#include <algorithm>
#include <tuple>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/vlbox.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/anybutton.h>

#include <gtk/gtk.h>

#include "ui/ctrl/date_combo.h"
#include "ui/ctrl/menu_shortcut.h"
#include "ui/frame/accel_names.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "app/lifecycle/command_table.h"
#include "app/lifecycle/frame_shortcuts.h"
#include "ui/frame/app_key_filter.h"
#include "app/auto_save.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "tests/support/check_page_ready_marks.h"
#include "app/program_update_command.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "accounts/account_hooks.h"
#include "accounts/field_codes.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_samman_dlg.h"
#include "accounts/view/koppling_dlg.h"
#include "accounts/view/konto_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "tests/ui/grid/window/refused_edit.h"
#include <wx/uiaction.h>
#include "accounts/view/konto_menu.h"
#include "ui/grid/grid_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/ledger/blk013.h"
#include "blocks/ledger/blk019.h"
#include "blocks/ledger/blk034.h"
#include "blocks/assets/blk022.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "check/check.h"
#include "check/view/check_dekl_dlg.h"
#include "company/view/foretags_uppg_dlg.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "blocks/routines/proposal_text.h"
#include "blocks/tree/bilage_node_info.h"
#include "check/view/check_work.h"
#include "closing/closing_hooks.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/appendix_create_dialog.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_closing_state.h"
#include "blocks/blk_registry.h"
#include "blocks/work/appendix_work.h"
#include "app/appendix_window_frame.h"
#include "closing/tree/tree_list.h"
#include "closing/appendix_hooks.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "print/print_handler.h"
#include "report/ctrl/report_closing_link.h"
#include "tests/app/menu_commands.h"
#include "tests/app/startup/test_company.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_rad.h"
#include "transactions/program/trans_program.h"
#include "transactions/vouchers/trans_section.h"
#include "tests/support/button_press.h"
#include "tests/support/navigation_click.h"
#include "tests/support/modal_page.h"
#include "tests/support/spin_controls.h"
#include "tests/support/window_test.h"
#include "tests/closing/closing_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_dialog.h"

namespace fs = std::filesystem;

namespace
{
// The commands and pages that may still answer "not available yet": those
// of the parts of the program that are still to come. Empty now; a command
// or page of them is listed here until it is built.
const std::set<int> kLaterSubsystems = {};

template <class T>
void WhenShown(std::function<void(T&)> work, int triesLeft = 200)
{
    wxTheApp->CallAfter([work = std::move(work), triesLeft] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            // A dialog on the program's base runs as the page of its modal container.
            T* dialog = dynamic_cast<T*>(window);
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && !dialog)
                dialog = dynamic_cast<T*>(container->GetPage());
            if (dialog && window->IsShown())
            {
                windowtest::ProcessEvents();
                work(*dialog);
                return;
            }
        }
        if (triesLeft > 0)
            WhenShown<T>(work, triesLeft - 1);
    });
}

// The buttons that show one of the toolkit's English stock labels (a
// stock button given no label of its own), under `window`.
void CollectEnglishLabels(wxWindow* window, const std::string& where, std::vector<std::string>& out)
{
    static const std::set<std::string> kEnglish = {"Cancel", "Help", "Close", "Yes", "No", "Apply", "Save",
                                                   "Open", "Delete", "Print", "Back", "Forward", "Next",
                                                   "Previous", "Add", "Remove", "Find", "New", "Quit"};
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->IsShown())
        {
            const std::string label = wxStripMenuCodes(button->GetLabel()).utf8_string();
            if (kEnglish.count(label))
                out.push_back(where + ": " + label);
        }
        CollectEnglishLabels(child, where, out);
    }
}

// The labels and buttons of one of the toolkit's own dialogs (a file or
// folder chooser) under `widget` that show the toolkit's English texts.
void CollectEnglishGtkLabels(GtkWidget* widget, const std::string& where, std::vector<std::string>& out)
{
    static const std::set<std::string> kEnglish = {"Cancel", "Open", "Save", "Select", "Recent", "Home",
                                                   "Desktop", "Other Locations", "Name", "Size", "Modified",
                                                   "Type", "Search", "Create Folder", "Folder Name"};
    const char* text = GTK_IS_LABEL(widget) ? gtk_label_get_text(GTK_LABEL(widget)) : nullptr;
    if (text && gtk_widget_get_visible(widget) && kEnglish.count(text))
        out.push_back(where + ": " + text);
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* at = children; at; at = at->next)
            CollectEnglishGtkLabels(GTK_WIDGET(at->data), where, out);
        g_list_free(children);
    }
}

// Closes every modal dialog as it comes up: first by a synthesised close
// (the dialog's own Cancel), then, if it stays, by ending its loop. Each
// dialog is saved as a screenshot once.
class CDialogCloser : public wxTimer
{
public:
    void Start(const std::string& shotPrefix)
    {
        m_prefix = shotPrefix;
        m_tries.clear();
        wxTimer::Start(40);
    }
    void Notify() override
    {
        // The toolkit's own dialogs (a file chooser, a message box) are no
        // top-level windows of wx: they are answered Cancel through GTK.
        GList* windows = gtk_window_list_toplevels();
        bool native = false;
        for (GList* at = windows; at; at = at->next)
        {
            GtkWidget* widget = GTK_WIDGET(at->data);
            if (GTK_IS_DIALOG(widget) && gtk_widget_get_visible(widget))
            {
                const char* title = gtk_window_get_title(GTK_WINDOW(widget));
                shown.push_back(std::string("(GTK) ") + (title ? title : ""));
                CollectEnglishGtkLabels(widget, shown.back(), english);
                gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
                native = true;
                break;
            }
        }
        g_list_free(windows);
        if (native)
            return;
        // The innermost modal dialog: the last one shown.
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        {
            auto* dialog = dynamic_cast<wxDialog*>(*it);
            if (!dialog || !dialog->IsModal())
                continue;
            int& tries = m_tries[dialog];
            if (tries == 0)
            {
                const std::string name = m_prefix + "_dialog" + std::to_string(++m_count);
                windowtest::SaveScreenshot(dialog, name);
                shown.push_back(dialog->GetTitle().utf8_string());
                CollectEnglishLabels(dialog, dialog->GetTitle().utf8_string(), english);
                dialog->Close();
            }
            else if (tries >= 5 && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
            ++tries;
            return;
        }
        // No modal dialog is up: a later one may reuse a closed one's address.
        m_tries.clear();
    }
    std::vector<std::string> shown;
    // Buttons of the shown dialogs with an English stock label, and the
    // toolkit's dialogs' English texts.
    std::vector<std::string> english;

private:
    std::string m_prefix;
    std::map<wxDialog*, int> m_tries;
    int m_count = 0;
};

// The choosers of files, folders and PDF names: always cancelled.
class CCancelFiles : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest&) override { return false; }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
};
class CCancelPdf : public IPdfSaveUi
{
public:
    bool ChooseSaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                        std::string&) override
    {
        return false;
    }
    int SendMailWithAttachment(const std::string&, bool&) override { return 2; }
};

// The message boxes are answered with their cancel answer, as the dialogs
// are closed with Cancel; a question whether to cancel what a command
// started is answered yes, so that the cancel goes through.
class CReachPresenter : public CScriptedPresenter
{
public:
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        if (answers.empty() && request.text.rfind("Vill du avbryta", 0) == 0)
        {
            boxes.push_back(request);
            return 1;
        }
        return CScriptedPresenter::ShowMessageBox(request);
    }
};

class ReachWindowTest : public ::testing::Test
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
        SetFileDialogPresenter(&m_files);
        CPrintHandler::SetPdfSaveUi(&m_pdf);
    }
    void TearDown() override
    {
        m_closer.Stop();
        CPrintHandler::SetPdfSaveUi(nullptr);
        SetFileDialogPresenter(nullptr);
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CMainFrame* Start(CProgramStartup& startup)
    {
        // What the program's start installs beside the frame.
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(startup, *m_settings, std::move(wiring));
        CMainFrame* frame =
            startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        return frame;
    }

    // A click on the page's line in the navigation tree.
    static void Click(CMainFrame& frame, int pageId)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
    }

    // The company page, chosen in the navigation tree.
    static CForetagsUppgDlg* ShowCompanyPage(CMainFrame& frame)
    {
        Click(frame, 11002);
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? dynamic_cast<CForetagsUppgDlg*>(view->GetDialog()) : nullptr;
    }

    // Closes the top-level windows that were not there before.
    static void CloseNewWindows(const std::set<wxWindow*>& before)
    {
        std::vector<wxWindow*> added;
        for (wxWindow* window : wxTopLevelWindows)
            if (!before.count(window) && window->IsShown())
                added.push_back(window);
        for (wxWindow* window : added)
            window->Close(true);
        windowtest::ProcessEvents();
    }
    static std::set<wxWindow*> TopWindows()
    {
        return {wxTopLevelWindows.begin(), wxTopLevelWindows.end()};
    }

    bool SaidNotAvailable(size_t fromBox) const
    {
        for (size_t i = fromBox; i < m_presenter.boxes.size(); ++i)
            if (m_presenter.boxes[i].text.find("inte tillgänglig ännu") != std::string::npos)
                return true;
        return false;
    }

    static void Report(const std::string& title, const std::vector<std::string>& lines)
    {
        // One file a test: ctest runs each test in a process of its own.
        static bool first = true;
        const fs::path folder = TAMRELL_SCREENSHOT_DIR;
        fs::create_directories(folder);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ofstream out(folder / ("reach_" + test + ".txt"), first ? std::ios::trunc : std::ios::app);
        first = false;
        out << "== " << title << "\n";
        for (const std::string& line : lines)
            out << line << "\n";
        std::cout << "== " << title << "\n";
        for (const std::string& line : lines)
            std::cout << line << "\n";
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CReachPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CCancelFiles m_files;
    CCancelPdf m_pdf;
    CDialogCloser m_closer;
};
} // namespace

// Every line of the navigation tree, chosen as a click chooses it.
TEST_F(ReachWindowTest, EveryPageOfTheTreeOpens)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    ASSERT_TRUE(GetClosing().IsOpen());

    std::vector<int> pages;
    for (const SNavigationNode& node : frame->GetNavigationNodes())
        if (node.kind != ENavigationNodeKind::Link) // the links open the browser
            pages.push_back(node.pageId);
    for (size_t i = 0; i < frame->GetAppendixLines().size(); ++i)
        pages.push_back(CMainFrame::kAppendixLineBase + static_cast<int>(i));
    ASSERT_GT(pages.size(), 20u);

    std::vector<std::string> unbuilt, opened, refused;
    for (int pageId : pages)
    {
        SCOPED_TRACE("page " + std::to_string(pageId));
        const std::set<wxWindow*> before = TopWindows();
        const size_t boxes = m_presenter.boxes.size();
        m_closer.Start("reach_page_" + std::to_string(pageId));
        Click(*frame, pageId);
        m_closer.Stop();
        const bool group = navigation::IsGroup(pageId);
        const auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        const bool registered = CWorkRegistry::Get().FindPage(pageId) != nullptr;
        const bool appendixLine = pageId >= CMainFrame::kAppendixLineBase;
        if (!group && !appendixLine && pageId != navigation::kPagePrints)
        {
            ASSERT_NE(view, nullptr);
            if (view->GetShownPageId() != pageId)
            {
                // A page that cannot be shown now stays away only after
                // telling the user why.
                ASSERT_GT(m_presenter.boxes.size(), boxes) << "the page did not open and nothing said why";
                refused.push_back(std::to_string(pageId) + "\t" + m_presenter.boxes.back().text);
            }
            else if (view->IsShowingNotice())
            {
                EXPECT_FALSE(registered) << "a registered page shows the not-available notice";
                EXPECT_TRUE(kLaterSubsystems.count(pageId)) << "only the pages still to come may show it";
                unbuilt.push_back(std::to_string(pageId));
            }
            else
            {
                EXPECT_NE(view->GetDialog(), nullptr);
                opened.push_back(std::to_string(pageId));
            }
        }
        EXPECT_FALSE(SaidNotAvailable(boxes) && registered);
        CollectEnglishLabels(frame, "page " + std::to_string(pageId), m_closer.english);
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "reach_page_" + std::to_string(pageId)).empty());
        // An appendix line opens its appendix in a window of its own.
        int windows = 0;
        for (wxWindow* window : wxTopLevelWindows)
        {
            if (!before.count(window) && window->IsShown())
            {
                const std::string name = "reach_page_" + std::to_string(pageId) + "_window" + std::to_string(++windows);
                EXPECT_FALSE(windowtest::SaveScreenshot(window, name).empty());
            }
        }
        if (appendixLine)
            opened.push_back(std::to_string(pageId) + "\twindows: " + std::to_string(windows));
        CloseNewWindows(before);
    }
    // Every button speaks Swedish.
    EXPECT_TRUE(m_closer.english.empty()) << m_closer.english.front();
    Report("pages opened", opened);
    Report("pages not available yet", unbuilt);
    Report("pages not shown on the test company, with the reason given", refused);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Every menu command its rule enables, run from the menu bar.
TEST_F(ReachWindowTest, EveryEnabledMenuCommandRuns)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);

    std::vector<SMenuCommand> commands;
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectMenu(bar->GetMenu(i), wxMenuItem::GetLabelText(bar->GetMenuLabel(i)).utf8_string(), commands);
    ASSERT_GT(commands.size(), 30u);
    // The tool bar's buttons without a menu item.
    wxToolBar* tools = frame->GetToolBar();
    ASSERT_NE(tools, nullptr);
    for (size_t i = 0; i < tools->GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(i));
        if (!tool || !tool->IsButton() || bar->FindItem(tool->GetId()))
            continue;
        const int id = tool->GetId();
        const bool own = id < 0x8000 && commands::FindFrameCommand(id) != nullptr;
        commands.push_back({own ? id : CommandFromWxId(id), "Verktygsfält > " + tool->GetShortHelp().utf8_string()});
    }

    std::vector<std::string> unbuilt, skipped, disabled, unregistered, ran, closedIt;
    for (const SMenuCommand& command : commands)
    {
        SCOPED_TRACE(command.text + " (" + std::to_string(command.id) + ")");
        const std::string line = std::to_string(command.id) + "\t" + command.text;
        if (const char* why = SkipReason(command.id))
        {
            skipped.push_back(line + "\t" + why);
            continue;
        }
        // As a menu is opened: its items ask the frame whether they are enabled.
        bool enabled = false;
        wxMenu* menu = nullptr;
        if (wxMenuItem* item = bar->FindItem(WxCommandId(command.id), &menu))
        {
            menu->UpdateUI(frame);
            enabled = item->IsEnabled();
        }
        else
        {
            tools->UpdateWindowUI();
            enabled = tools->GetToolEnabled(WxCommandId(command.id));
        }
        if (!enabled)
        {
            const bool known = CWorkRegistry::Get().FindCommand(command.id) ||
                               commands::PageOfCommand(command.id, GetClosing().m_incomeStatementForm.GetValue());
            // A command that runs through the registry and has nothing
            // there is disabled for want of a handler: none may be.
            EXPECT_TRUE(known || !frame->RunsThroughRegistry(command.id)) << "disabled for want of a handler";
            (known ? disabled : unregistered).push_back(line);
            continue;
        }
        const std::set<wxWindow*> before = TopWindows();
        const size_t boxes = m_presenter.boxes.size();
        const std::string shot = "reach_command_" + std::to_string(command.id);
        const size_t dialogs = m_closer.shown.size();
        m_closer.Start(shot);
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command.id));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
        m_closer.Stop();
        if (SaidNotAvailable(boxes))
        {
            EXPECT_EQ(CWorkRegistry::Get().FindCommand(command.id), nullptr)
                << "a registered command says it is not available";
            EXPECT_TRUE(kLaterSubsystems.count(command.id)) << "only the commands still to come may say so";
            unbuilt.push_back(line);
        }
        else
        {
            std::string titles;
            for (size_t i = dialogs; i < m_closer.shown.size(); ++i)
                titles += (titles.empty() ? "\tdialogs: " : " | ") + m_closer.shown[i];
            ran.push_back(line + titles);
        }
        for (wxWindow* window : wxTopLevelWindows)
        {
            if (!before.count(window) && window->IsShown())
            {
                EXPECT_FALSE(windowtest::SaveScreenshot(window, shot).empty());
            }
        }
        CloseNewWindows(before);
        // The new-closing and open commands close the open closing before
        // they ask; cancelled, they leave none open. The walk goes on in the
        // test company's closing.
        if (!GetClosing().IsOpen())
        {
            closedIt.push_back(line);
            ASSERT_TRUE(frame->DoFileOpen(m_company.ClosingFolder(), m_company.CompanyFolder(),
                                          *m_settings));
            frame->RefreshNavigation();
            windowtest::ProcessEvents();
        }
    }
    EXPECT_TRUE(m_closer.english.empty()) << m_closer.english.front();
    Report("commands run", ran);
    Report("commands that left no closing open when cancelled", closedIt);
    Report("commands not available yet", unbuilt);
    Report("commands disabled on the test company", disabled);
    Report("commands disabled, the frame's own", unregistered);
    Report("commands skipped", skipped);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The commands of the menus and their shortcut keys are enabled on an open
// closing by their rules: a page command (no work area registers it as a
// command) shows its page; a command numbered below the window-id range
// ("Funktionsindelad resultatrapport") is asked by its own number.
TEST_F(ReachWindowTest, MenuCommandsAreEnabledByTheirRules)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    struct SCase
    {
        int command;
        int page; // shown by the command; 0: not run here
    };
    // "Startsida" (F2), "Förstasida", "Kontoplan och saldon" (Ctrl+A),
    // "Kontosammanställning", "Tamrellskontroll" (F11), the income
    // statement by function.
    constexpr SCase kCases[] = {{32803, 10000}, {33101, 11001}, {33104, 11004},
                                {33113, 12006}, {33117, 14002}, {23350, 0}};
    wxMenuBar* bar = frame->GetMenuBar();
    for (const SCase& c : kCases)
    {
        SCOPED_TRACE(c.command);
        wxMenu* menu = nullptr;
        wxMenuItem* item = bar->FindItem(WxCommandId(c.command), &menu);
        ASSERT_NE(item, nullptr);
        menu->UpdateUI(frame);
        EXPECT_TRUE(item->IsEnabled());
        if (c.page == 0)
            continue;
        wxCommandEvent event(wxEVT_MENU, WxCommandId(c.command));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
        const auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetShownPageId(), c.page);
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// On the company page a click on a check box or a radio button is stored in
// the closing through the control's binding; the page shows the choices
// again when it is chosen anew and after the program was started again on
// the saved closing.
TEST_F(ReachWindowTest, TheCompanyPagesCheckBoxesAndRadioButtonsKeepTheirChoices)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CForetagsUppgDlg* page = ShowCompanyPage(*frame);
    ASSERT_NE(page, nullptr);
    CBokfData& closing = GetClosing();
    EXPECT_EQ(page->GetCtrlConnector(1730), static_cast<CPCtrlConnector*>(&closing.m_projects));
    const int projects = closing.m_projects.GetValue() ? 0 : 1;
    // An income statement layout the page offers other than the closing's:
    // "Kostnadsslagsindelad" (0), "Funktionsindelad" (1) or "Förkortad" (2).
    const int before = closing.m_incomeStatementForm.GetValue();
    int layout = -1;
    int layoutId = 0;
    for (const auto& [id, value] : {std::pair{8029, 0}, std::pair{8028, 2}, std::pair{8030, 1}})
        if (layout == -1 && value != before && page->FindWindow(id)->IsEnabled())
            std::tie(layoutId, layout) = std::pair{id, value};
    ASSERT_NE(layout, -1);
    windowtest::ClickCheckBox(*page, 1730);
    windowtest::ClickRadio(*page, layoutId);
    windowtest::ProcessEvents();
    EXPECT_EQ(closing.m_projects.GetValue(), projects);
    EXPECT_EQ(closing.m_incomeStatementForm.GetValue(), layout);
    const auto shows = [&](CForetagsUppgDlg& shown) {
        EXPECT_EQ(dynamic_cast<wxCheckBox*>(shown.FindWindow(1730))->GetValue(), projects != 0);
        for (int id : {8029, 8028, 8030})
            EXPECT_EQ(dynamic_cast<wxRadioButton*>(shown.FindWindow(id))->GetValue(), id == layoutId) << id;
    };

    Click(*frame, 11001);
    ASSERT_NE(frame->GetCurrentPageId(), 11002);
    page = ShowCompanyPage(*frame);
    ASSERT_NE(page, nullptr);
    shows(*page);

    // Closing the frame saves the closing; the next start shows the choices.
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
    CProgramStartup again(false);
    CMainFrame* second = Start(again);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetClosing().m_projects.GetValue(), projects);
    EXPECT_EQ(GetClosing().m_incomeStatementForm.GetValue(), layout);
    page = ShowCompanyPage(*second);
    ASSERT_NE(page, nullptr);
    shows(*page);
    GetClosing().SetModified(false);
    EXPECT_TRUE(second->Close());
    windowtest::ProcessEvents();
}

// "Åtgärder balans- och resultatkonton" (Ctrl+Å) is enabled while the
// appendix list's selected line holds a block, and only then.
TEST_F(ReachWindowTest, TheAppendixListsSelectionEnablesTheAppendixActions)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    Click(*frame, 12002);
    // The test company has balances: the list opens on the appendices in use.
    EXPECT_EQ(AppendixSelection, 3);
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    int blockLine = -1;
    int otherLine = -1;
    for (int line = 0; line < work->GetEntryCount(); ++line)
    {
        int& first = work->GetEntry(line).entryKind == kAppendixEntryBlock ? blockLine : otherLine;
        if (first < 0)
            first = line;
    }
    ASSERT_GE(blockLine, 0);
    ASSERT_GE(otherLine, 0);
    wxMenu* menu = nullptr;
    wxMenuItem* item = frame->GetMenuBar()->FindItem(WxCommandId(33053), &menu);
    ASSERT_NE(item, nullptr);
    for (const auto& [line, enabled] : {std::pair{blockLine, true}, std::pair{otherLine, false}, std::pair{-1, false}})
    {
        SCOPED_TRACE(line);
        work->SetSelectedLine(line);
        menu->UpdateUI(frame);
        EXPECT_EQ(item->IsEnabled(), enabled);
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Föreslå tamrellstransaktion" (45002) on the main appendix the list has
// chosen: an account documented with a comment amount other than its
// balance proposes the difference in the booking dialog, under the
// appendix's heading; booked, it is a new closing transaction and the
// appendix keeps that it made a proposal.
TEST_F(ReachWindowTest, TheAppendixProposesItsDifferenceAsAClosingTransaction)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    Click(*frame, 12002);
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    // The first main appendix with an account that has a balance.
    CBlk000* block = nullptr;
    int account = 0;
    CNum2 balance;
    for (CBlk000* main : work->GetMainAppendices())
    {
        for (const auto& row : main->GetAccountRows())
            if (row->thisYearBalance.IsValue() && row->thisYearBalance.GetRaw() != 0)
            {
                block = main;
                account = row->account;
                balance = row->thisYearBalance;
                break;
            }
        if (block)
            break;
    }
    ASSERT_NE(block, nullptr);
    int line = -1;
    for (int at = 0; at < work->GetEntryCount() && line < 0; ++at)
        if (work->GetEntry(at).entryKind == kAppendixEntryBlock && work->GetEntry(at).blockId == block->GetId() &&
            work->GetEntry(at).blockType == block->GetType())
            line = at;
    ASSERT_GE(line, 0);
    // 100,00 kr documented: the rest of the balance is the difference.
    GetKontoHanterare().SetKontoKommentar(account, "Enligt underlag\n100,00");
    block->RefreshLinkedRows();
    // Chosen on the appendix page, as a click chooses it.
    work->SetSelectedLine(line);
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);
    CPTreeList& list = page->GetTreeList();
    for (int at = 0; at < list.GetLineCount(); ++at)
        if (const auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(at));
            node && node->m_blockType == block->GetType() && node->m_blockId == block->GetId())
            list.SetSelectedLine(at);
    ASSERT_EQ(appendixframe::GetCurrentAppendixBlock(), block);

    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    ASSERT_NE(section, nullptr);
    const int before = section->ClosingTransactions().GetCount();
    std::string text;
    CNum2E debit, credit, after;
    bool saved = false;
    WhenShown<CTransBookingDlg>([&](CTransBookingDlg& dialog) {
        CTrans& working = dialog.Working();
        text = working.text;
        working.SumKontoRows(account, debit, credit, after);
        // The accountant books the counter entry (here on the year's result
        // account) before saving.
        if (!working.Rows().empty())
        {
            CTransRad counter = working.Rows().front();
            std::swap(counter.debit, counter.credit);
            counter.account = 2099;
            working.AddRow() = counter;
        }
        saved = dialog.SaveAsNew();
        dialog.EndModal(saved ? wxID_OK : wxID_CANCEL);
    });
    EXPECT_FALSE(block->GetProposalFlag());
    frame->RunCommand(45002);
    windowtest::ProcessEvents();
    ASSERT_TRUE(saved);
    EXPECT_EQ(text, MakeProposalText(block->Heading().GetText()));
    EXPECT_FALSE(text.empty());
    // The difference, balance less 100 kr, on the side that brings the
    // account to what its comment documents.
    const long long difference = balance.GetRaw() - CNum2(100.0).GetRaw();
    const long long booked = (debit.IsValue() ? debit.GetRaw() : 0) - (credit.IsValue() ? credit.GetRaw() : 0);
    EXPECT_EQ(std::llabs(booked), std::llabs(difference));
    EXPECT_EQ(section->ClosingTransactions().GetCount(), before + 1);
    EXPECT_TRUE(block->GetProposalFlag());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The test company "make run" opens is a finished small aktiebolag: its
// company form, address and board seat, a board of two who sign, the year's
// result (a loss of 150 kr: sales 40 000 kr against costs of 40 150 kr)
// booked, so the balance sheet balances, and a closing check without
// errors.
TEST_F(ReachWindowTest, TheTestCompanyIsAFinishedClosing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    CBokfData& closing = GetClosing();
    IStartDataSection* startData = closing.Hooks().startData;
    ASSERT_NE(startData, nullptr);
    EXPECT_EQ(startData->GetCompanyForm(), 1);
    EXPECT_EQ(startData->GetFieldText(0, false), "Storgatan 12");
    EXPECT_EQ(startData->GetFieldText(20, false), "Uppsala");
    const CStyrelseKontaktLista& board = GetCompanyParts().board;
    int signers = 0;
    for (int i = 0; i < board.GetCount(); ++i)
        signers += board.GetAt(i)->GetSignsAnnualReport() == 1 && board.GetAt(i)->HasValidEmail() &&
                   board.GetAt(i)->GetPersonalIdNumber().GetState() == ORGNO_VALID;
    EXPECT_EQ(signers, 2);

    const CKontoHanterare& accounts = GetKontoHanterare();
    long long balanceSheet = 0;
    long long result = 0;
    for (const auto& konto : accounts.GetKonton())
    {
        const CNum2 saldo = accounts.CalcSaldo(*konto);
        const long long raw = saldo.IsValue() ? saldo.GetRaw() : 0;
        (konto->m_nummer < 3000 ? balanceSheet : result) += raw;
    }
    EXPECT_EQ(balanceSheet, 0) << "the balance sheet balances";
    EXPECT_EQ(result, 0) << "the result is booked away";
    ASSERT_NE(accounts.FindKonto(2099), nullptr);
    EXPECT_EQ(accounts.CalcSaldo(*accounts.FindKonto(2099)).GetRaw(), CNum2(150.0).GetRaw());

    int errors = -1;
    int warnings = -1;
    CountClosingCheckFindings(closing, false, errors, warnings);
    EXPECT_EQ(errors, 0);
    // The first screens of the closing, for the README.
    for (int page : {10000, 11001, 14002})
    {
        Click(*frame, page);
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "demo_company_" + std::to_string(page)).empty());
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The findings of the program's closing check, each as its reference and text.
std::vector<std::string> ClosingCheckFindings()
{
    CCheckList list;
    RunClosingCheckList(GetClosing(), list);
    std::vector<std::string> found;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* finding = list.GetAt(i); finding; finding = finding->GetNext())
            if (!finding->IsHeader())
                found.push_back(finding->GetReferens() + " | " + finding->GetText());
    return found;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}
} // namespace

// The closing opened again through "Öppna tamrell..." in the same run of the
// program, its files unchanged, gets the findings it got as the first
// closing the program opened: nothing of the first open is left behind.
TEST_F(ReachWindowTest, TheSameClosingOpenedAgainGetsTheSameFindings)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    const std::string folder = GetClosing().Environment().closingFolder;
    const std::vector<std::string> first = ClosingCheckFindings();
    int errors = 0, warnings = 0;
    CountClosingCheckFindings(GetClosing(), false, errors, warnings);
    EXPECT_EQ(errors, 0) << Lines(first);

    bool chosen = false;
    SetSieDialogRunner([&](wxDialog& dialog) {
        dialog.SetReturnCode(wxID_CANCEL);
        auto* open = windowtest::PageIn<COpenDlg>(dialog);
        if (!open)
            return dialog.GetReturnCode();
        dialog.Show();
        windowtest::ProcessEvents();
        wxListBox* closings = open->GetList();
        const std::string name = fs::path(folder).parent_path().filename().string();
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
    // Nothing of the first open is saved: the files stay as they were.
    const auto files = [&folder] {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".bin")
            {
                std::ifstream in(entry.path(), std::ios::binary);
                bytes[entry.path().string()].assign(std::istreambuf_iterator<char>(in),
                                                    std::istreambuf_iterator<char>());
            }
        return bytes;
    };
    const auto before = files();
    ASSERT_FALSE(before.empty());
    m_presenter.answers = {2, 2};
    frame->RunCommand(33061);
    windowtest::ProcessEvents();
    SetSieDialogRunner({});
    m_presenter.answers.clear();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(files() == before) << "the closing's files changed";
    ASSERT_TRUE(GetClosing().IsOpen());
    EXPECT_EQ(GetClosing().Environment().closingFolder, folder);

    const std::vector<std::string> again = ClosingCheckFindings();
    EXPECT_EQ(Lines(again), Lines(first));
    EXPECT_EQ(Lines(first).find("Resultaträkningsrader med saldon som ej finns på någon huvudbilaga"),
              std::string::npos)
        << Lines(first);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Gå till" on a finding of an appendix opens that appendix's window, as its
// line in the appendix list does.
TEST_F(ReachWindowTest, GoToOnAnAppendixFindingOpensTheAppendix)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    Click(*frame, 12002);
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    // A main appendix whose account's comment documents less than its balance.
    CBlk000* block = nullptr;
    for (CBlk000* main : work->GetMainAppendices())
        for (const auto& row : main->GetAccountRows())
            if (!block && row->thisYearBalance.IsValue() && row->thisYearBalance.GetRaw() != 0)
            {
                block = main;
                GetKontoHanterare().SetKontoKommentar(row->account, "Enligt underlag\n100,00");
            }
    ASSERT_NE(block, nullptr);
    block->RefreshLinkedRows();
    ASSERT_EQ(FindBlockWindow(*block), nullptr);

    frame->RunCommand(33046);
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* check = dynamic_cast<CCheckDeklDlg*>(view->GetDialog());
    ASSERT_NE(check, nullptr);
    int row = -1;
    const std::vector<SCheckListRow> rows = check->Model().BuildRows();
    for (size_t at = 0; at < rows.size() && row < 0; ++at)
        if (const auto* finding = dynamic_cast<const CBilageCheck*>(rows[at].finding);
            finding && finding->GetBlockType() == block->GetType() && finding->GetBlockNumber() == block->GetIndex())
            row = static_cast<int>(at);
    ASSERT_GE(row, 0) << Lines(ClosingCheckFindings());
    check->SelectRow(row);
    wxCommandEvent click(wxEVT_BUTTON, CCheckDeklDlg::kIdGoTo);
    click.SetEventObject(check->FindWindow(CCheckDeklDlg::kIdGoTo));
    check->FindWindow(CCheckDeklDlg::kIdGoTo)->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    CBlkFrame* opened = FindBlockWindow(*block);
    ASSERT_NE(opened, nullptr) << "the appendix's window did not open";
    EXPECT_TRUE(opened->IsShown());
    opened->Close(true);
    windowtest::ProcessEvents();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A new closing date typed on the company page recomputes the accruals of
// block 013 when the page is left: a payment for 2025-07-01..2026-06-30
// accrues its days up to the closing date.
TEST_F(ReachWindowTest, TheAccrualsFollowTheClosingDateOfTheCompanyPage)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    ASSERT_EQ(GetClosing().m_yearEnd[0].ToText(2, '-'), "2025-12-31");
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    const int index = work->Blocks().CreateBlock(kBlk013Type, false, true);
    auto* block = dynamic_cast<CBlk013*>(work->Blocks().GetBlockData(kBlk013Type, index));
    ASSERT_NE(block, nullptr);
    for (const auto& [cell, text] : {std::pair{1700, "2025-07-01"}, {1800, "2026-06-30"}, {2000, "36500"}})
    {
        block->OnCellChanged(cell, text, true);
        block->Recalculate(0, cell);
    }
    const auto accrued = [block] {
        return block->PageAt(0).NumAt(CBlk013::kAccrue, 0).FormatText(2, '.', kNumSepNone);
    };
    EXPECT_EQ(accrued(), "18400") << "184 of 365 days";

    CForetagsUppgDlg* page = ShowCompanyPage(*frame);
    ASSERT_NE(page, nullptr);
    auto* yearEnd = dynamic_cast<CPDateCombo*>(page->FindWindow(1968));
    ASSERT_NE(yearEnd, nullptr);
    yearEnd->ChangeValue("2025-09-30");
    page->EditDone(1968);
    windowtest::ProcessEvents();
    // Leaving the page applies what was typed.
    Click(*frame, 11001);
    ASSERT_NE(frame->GetCurrentPageId(), 11002);
    EXPECT_EQ(GetClosing().m_yearEnd[0].ToText(2, '-'), "2025-09-30");
    EXPECT_EQ(accrued(), "9200") << "92 of 365 days";
    EXPECT_EQ(block->PageAt(0).Num(CBlk013::kPageTotal)->FormatText(2, '.', kNumSepNone), "9200");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Every appendix whose figures count days up to the closing date follows a
// new date typed on the company page: the prepaid costs of 019.A (the part
// of 36 500 kr for 2025-07-01..2026-06-30 after the period end), the accrued
// interest of 034 (10 % on 36 500 kr from 2025-07-01) and the year's
// depreciation of 022.B (100 000 kr over five years, bought 2025-07-01).
TEST_F(ReachWindowTest, ThePeriodisationInterestAndDepreciationFollowTheClosingDate)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    ASSERT_EQ(GetClosing().m_yearEnd[0].ToText(2, '-'), "2025-12-31");
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    const auto make = [work](int type, const char* code) {
        const int index = work->Blocks().CreateBlock(type, false, true);
        CBlkData* block = work->Blocks().GetBlockData(type, index);
        if (block)
            block->SetCreateParameter(code);
        return block;
    };
    const auto type = [](CBlkData* block, std::initializer_list<std::pair<int, const char*>> cells) {
        for (const auto& [cell, text] : cells)
        {
            block->OnCellChanged(cell, text, true);
            block->Recalculate(0, cell);
        }
    };
    auto* prepaid = dynamic_cast<CBlk019*>(make(kBlk019Type, "019.A"));
    auto* interest = dynamic_cast<CBlk034*>(make(kBlk034Type, "034"));
    auto* plan = dynamic_cast<CBlk022*>(make(kBlk022Type, "022.B"));
    ASSERT_TRUE(prepaid && interest && plan);
    type(prepaid, {{CBlk019::kFrom, "2025-07-01"}, {CBlk019::kTo, "2026-06-30"}, {CBlk019::kTotal, "36500"}});
    type(interest, {{CBlk034::kFrom, "2025-07-01"}, {CBlk034::kRate, "10"}, {CBlk034::kDebt, "36500"}});
    plan->PageAt(0).Flag(kSchedUnitYears).SetValue(true);
    plan->Recalculate(0, kSchedUnitYears);
    type(plan, {{1050, "2025-07-01"}, {1150, "100000"}, {1280, "5"}});
    const auto figures = [&] {
        return std::vector<std::string>{
            prepaid->PageAt(0).NumAt(CBlk019::kShare, 0).FormatText(2, '.', kNumSepNone),
            prepaid->PageAt(0).Num(CBlk019::kPageTotal)->FormatText(2, '.', kNumSepNone),
            interest->PageAt(0).NumAt(CBlk034::kInterest, 0).FormatText(2, '.', kNumSepNone),
            interest->PageAt(0).Num(CBlk034::kTotal)->FormatText(2, '.', kNumSepNone),
            plan->PageAt(0).At(1450, 0).FormatText(2, '.', kNumSepNone)};
    };
    // 36 500 - 100 x 184 days; 3 650 x 184 / 365; 20 000 x 184 / 365.
    EXPECT_EQ(figures(), (std::vector<std::string>{"18100", "18100", "1840", "1840", "10082"}));

    CForetagsUppgDlg* page = ShowCompanyPage(*frame);
    ASSERT_NE(page, nullptr);
    auto* yearEnd = dynamic_cast<CPDateCombo*>(page->FindWindow(1968));
    ASSERT_NE(yearEnd, nullptr);
    yearEnd->ChangeValue("2025-09-30");
    page->EditDone(1968);
    windowtest::ProcessEvents();
    Click(*frame, 11001);
    ASSERT_EQ(GetClosing().m_yearEnd[0].ToText(2, '-'), "2025-09-30");
    // 92 days up to the new date: 36 500 - 9 200; 3 650 x 92 / 365;
    // 20 000 x 92 / 365.
    EXPECT_EQ(figures(), (std::vector<std::string>{"27300", "27300", "920", "920", "5041"}));
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The test company's books came with their vouchers: the first typed book
// balance on "Kontoplan" asks whether the balances may stop agreeing with
// them; "Avbryt" keeps the balance, "OK" lets it be typed for the rest of
// the run without asking again.
TEST_F(ReachWindowTest, ATypedBookBalanceAsksOnceWhileImportedVouchersExist)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    Click(*frame, kPageKontoplan);
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CKontoDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    const std::string question = "Observera att manuella ändringar i Saldo bokföring kommer att orsaka missvisande "
                                 "värden mot inlästa verifikationer.\r\n\r\nVill du fortsätta?";
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    EXPECT_FALSE(page->MayEditBookBalance());
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, question);
    m_presenter.answers = {1};
    EXPECT_TRUE(page->MayEditBookBalance());
    EXPECT_TRUE(page->MayEditBookBalance());
    EXPECT_EQ(m_presenter.boxes.size(), 2u);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The mapping table of a closing opened without write access takes no
// typing: a field code typed into the grid opens no editor and the table is
// left as it was.
TEST_F(ReachWindowTest, TheMappingTableOfAReadOnlyClosingTakesNoTyping)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    GetClosing().m_writeAccess = false;
    bool shown = false, editing = true;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        shown = true;
        CPGrid* grid = mapping.GetGrid();
        gridtest::ClickCell(grid, 0, 3);
        wxUIActionSimulator sim;
        sim.Text("7201");
        windowtest::ProcessEvents();
        editing = grid->IsCellEditControlEnabled();
        if (mapping.IsModal())
            mapping.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    GetClosing().m_writeAccess = true;
    EXPECT_TRUE(shown);
    EXPECT_FALSE(editing);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// An interim report's months typed on the company page give its closing
// date when the page is left: the end of the last month counted from the
// year's start, and the year's end for more months than the year has.
TEST_F(ReachWindowTest, AnInterimReportEndsAtItsLastMonthAndNeverAfterItsYear)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    ASSERT_EQ(GetClosing().m_yearStart[0].ToText(2, '-'), "2025-01-01");
    ASSERT_EQ(GetClosing().m_yearEnd[0].ToText(2, '-'), "2025-12-31");
    GetClosing().m_closingType = 2;
    for (const auto& [months, closingDate] : {std::pair{6, "2025-06-30"}, {15, "2025-12-31"}})
    {
        CForetagsUppgDlg* page = ShowCompanyPage(*frame);
        ASSERT_NE(page, nullptr);
        auto* spin = dynamic_cast<wxSpinCtrl*>(page->FindWindow(2752));
        ASSERT_NE(spin, nullptr);
        ASSERT_TRUE(spin->IsEnabled());
        spin->SetValue(months);
        page->EditDone(2752);
        windowtest::ProcessEvents();
        Click(*frame, 11001);
        ASSERT_NE(frame->GetCurrentPageId(), 11002);
        EXPECT_EQ(GetClosing().m_periodEnd[0].ToText(2, '-'), closingDate) << months << " months";
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The company page of an interim closing, as the tree shows it: the months
// of each year show their number and both buttons.
TEST_F(ReachWindowTest, TheCompanyPagesMonthsShowBothOfTheirButtons)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    GetClosing().m_closingType = 2;
    CForetagsUppgDlg* page = ShowCompanyPage(*frame);
    ASSERT_NE(page, nullptr);
    windowtest::ProcessEvents();
    EXPECT_GT(windowtest::ExpectSpinControlsWhole(*frame, "Grunduppgifter"), 0);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The closing's date chooses the tax-form field codes the mapping table
// shows: 7667 is field 4.6.d of the corporate return from 2018P4 to 2019P3
// and no field of the current form. A date typed on the company page
// chooses again when the page is left; an opened closing chooses by its own
// date.
TEST_F(ReachWindowTest, TheFieldCodesFollowTheClosingDate)
{
    ASSERT_TRUE(m_company.Written());
    // A copy of the closing as it is, dated 2025-12-31, to open later.
    const std::string copy = m_company.DataFolder() + "/Bokslut 2025 kopia";
    fs::copy(m_company.ClosingFolder(), copy, fs::copy_options::recursive);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    ASSERT_FALSE(GetKontoHanterare().GetKonton().empty());
    const int account = GetKontoHanterare().GetKonton().front()->m_nummer;
    const auto fieldCode2 = [&] {
        GetKontoHanterare().FindKonto(account)->m_faltkod2 = 7667;
        std::string shown = "(not shown)";
        WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
            if (mapping.GoToKonto(account))
                mapping.GetGridData()->GetCellText(shown, mapping.GetGrid()->GetGridCursorRow(), 4);
            mapping.EndModal(wxID_CANCEL);
        });
        frame->RunCommand(kCmdKopplingstabell);
        windowtest::ProcessEvents();
        return shown;
    };
    EXPECT_EQ(fieldCode2(), "7667");
    const auto said = [this] {
        std::string texts;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            texts += box.text + "\n";
        return texts;
    };

    CForetagsUppgDlg* page = ShowCompanyPage(*frame);
    ASSERT_NE(page, nullptr);
    for (const auto& [id, date] : {std::pair{1959, "2018-07-01"}, {1968, "2019-06-30"}})
    {
        auto* field = dynamic_cast<CPDateCombo*>(page->FindWindow(id));
        ASSERT_NE(field, nullptr) << id;
        field->ChangeValue(date);
        page->EditDone(id);
        windowtest::ProcessEvents();
    }
    Click(*frame, 11001);
    ASSERT_EQ(GetClosing().m_periodEnd[0].ToText(2, '-'), "2019-06-30");
    EXPECT_EQ(fieldCode2(), "4.6.d");

    // Saved with its new date, then the copy of 2025 and the saved closing
    // opened again.
    ASSERT_TRUE(frame->SaveOpenClosing()) << said();
    ASSERT_TRUE(frame->OpenClosing(copy, m_company.CompanyFolder())) << said();
    ASSERT_EQ(GetClosing().m_periodEnd[0].ToText(2, '-'), "2025-12-31");
    EXPECT_EQ(fieldCode2(), "7667");
    ASSERT_TRUE(frame->OpenClosing(m_company.ClosingFolder(), m_company.CompanyFolder())) << said();
    ASSERT_EQ(GetClosing().m_periodEnd[0].ToText(2, '-'), "2019-06-30");
    EXPECT_EQ(fieldCode2(), "4.6.d");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A field code typed in the mapping table's cell editor: one the year's
// tables do not list is refused with a word and the cell keeps its code, so
// "Spara" keeps it too; blank clears the field, and a listed label is taken.
TEST_F(ReachWindowTest, TheMappingTableRefusesAFieldCodeItDoesNotList)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    const CKonto* konto = nullptr;
    for (const auto& candidate : GetKontoHanterare().GetKonton())
        if (candidate->m_faltkod1 != 0 && !konto)
            konto = candidate.get();
    ASSERT_NE(konto, nullptr) << "no account with a field code";
    const int account = konto->m_nummer;
    const int before = konto->m_faltkod1;
    int companyType = 0;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        companyType = mapping.GetModel().GetCompany().companyType;
        mapping.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    const CFieldCodeRow* listed = GetFieldCodeChoiceTable(companyType, 1);
    ASSERT_NE(listed, nullptr);
    const CFieldCodeRow* other = listed + 1;
    while (other->code == before || other->code == 0)
        ++other;
    ASSERT_NE(other->code, -1);

    struct SCase
    {
        std::string typed;
        bool refused;
        int stored; // -1: the code it had
    };
    const std::vector<SCase> cases = {
        {"9.99x", true, -1}, {"xyz", true, -1}, {"123456", true, -1}, {other->label, false, other->code}, {" ", false, 0},
    };
    for (const SCase& c : cases)
    {
        GetKontoHanterare().FindKonto(account)->m_faltkod1 = before;
        const size_t boxes = m_presenter.boxes.size();
        std::string shown;
        WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
            ASSERT_TRUE(mapping.GoToKonto(account));
            CPGrid* grid = mapping.GetGrid();
            const int row = grid->GetGridCursorRow();
            grid->SetGridCursor(row, 3);
            grid->EnableCellEditControl();
            windowtest::ProcessEvents();
            ASSERT_TRUE(grid->IsCellEditControlShown());
            wxGridCellEditor* editor = grid->GetCellEditor(row, 3);
            auto* text = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
            editor->DecRef();
            ASSERT_NE(text, nullptr);
            text->ChangeValue(wxString::FromUTF8(c.typed));
            grid->DisableCellEditControl();
            windowtest::ProcessEvents();
            // Esc puts away an editor the refusal reopened.
            grid->DropCellEdit();
            windowtest::ProcessEvents();
            mapping.GetGridData()->GetCellText(shown, row, 3);
            wxCommandEvent save(wxEVT_BUTTON, CKopplingDlg::kIdSave);
            mapping.ProcessWindowEvent(save);
        });
        frame->RunCommand(kCmdKopplingstabell);
        windowtest::ProcessEvents();
        const int expected = c.stored == -1 ? before : c.stored;
        EXPECT_EQ(GetKontoHanterare().FindKonto(account)->m_faltkod1, expected) << c.typed;
        EXPECT_EQ(shown, expected == 0 ? GetSruFieldCodeText(0, companyType) : GetSruFieldCodeText(expected, companyType))
            << c.typed;
        std::string said;
        for (size_t i = boxes; i < m_presenter.boxes.size(); ++i)
            said += m_presenter.boxes[i].text + "\n";
        EXPECT_EQ(said.find("finns inte i årets fältkodstabell") != std::string::npos, c.refused) << c.typed << ": " << said;
    }
}


// "Ny bilaga" on the appendix page under a main appendix: ticking a
// standard appendix of the second level ticks the first-level one above it
// that it belongs under; OK makes both, the second under the first.
TEST_F(ReachWindowTest, ATickedStandardAppendixBringsTheOneItBelongsUnder)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    // The templates an installation ships beside the program, where the
    // program's start puts them (the test program lies elsewhere).
    ASSERT_FALSE(BrRr().templateFolder.empty());
    std::string failed;
    ASSERT_TRUE(InstallShippedTemplates(FindShippedTemplateFolder(TAMRELL_PROGRAM_FOLDER), BrRr().templateFolder,
                                        &failed))
        << failed;
    Click(*frame, kAppendixPageId);
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CTamrellBilDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    CPTreeList& tree = page->GetTreeList();
    const CBilageNodeInfo* main = nullptr;
    for (int at = 0; at < tree.GetLineCount() && !main; ++at)
        if (auto* node = dynamic_cast<const CBilageNodeInfo*>(tree.GetNodeAtLine(at));
            node && node->m_blockType == kMainAppendixType)
        {
            tree.SetSelectedLine(at);
            main = node;
        }
    ASSERT_NE(main, nullptr) << "no main appendix in the tree";
    windowtest::ProcessEvents();

    std::vector<std::string> tickedAfter;
    bool headingEnabled = true;
    bool made = false;
    WhenShown<CBilagaSkapa>([&](CBilagaSkapa& create) {
        auto* list = dynamic_cast<wxCheckListBox*>(create.StandardList());
        if (!list)
        {
            ADD_FAILURE() << "the standard list has no tick boxes";
            create.EndModal(wxID_CANCEL);
            return;
        }
        int line = wxNOT_FOUND;
        for (unsigned i = 0; i < list->GetCount() && line == wxNOT_FOUND; ++i)
            if (list->GetString(i).utf8_string().find("Inköp av inventarier") != std::string::npos)
                line = static_cast<int>(i);
        if (line == wxNOT_FOUND)
        {
            ADD_FAILURE() << "no \"Inköp av inventarier\" in the standard list";
            create.EndModal(wxID_CANCEL);
            return;
        }
        list->Check(static_cast<unsigned>(line));
        wxCommandEvent ticked(wxEVT_CHECKLISTBOX, list->GetId());
        ticked.SetEventObject(list);
        ticked.SetInt(line);
        list->ProcessWindowEvent(ticked);
        windowtest::ProcessEvents();
        for (unsigned i = 0; i < list->GetCount(); ++i)
            if (list->IsChecked(i))
            {
                std::string text = list->GetString(i).utf8_string();
                text.erase(0, text.find_first_not_of("\xC2\xA0 "));
                tickedAfter.push_back(text);
            }
        headingEnabled = create.Heading()->IsEnabled();
        EXPECT_FALSE(windowtest::SaveScreenshot(&create, "reach_standard_appendix_ticked").empty());
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(create.FindWindow(wxID_OK));
        create.FindWindow(wxID_OK)->ProcessWindowEvent(ok);
        made = !create.IsModal();
        if (create.IsModal())
            create.EndModal(wxID_CANCEL);
    });
    wxButton* add = nullptr;
    for (wxWindow* child : page->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "&Ny bilaga")
            add = button;
    ASSERT_NE(add, nullptr) << "no \"Ny bilaga\" on the appendix page";
    wxCommandEvent click(wxEVT_BUTTON, add->GetId());
    click.SetEventObject(add);
    add->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    EXPECT_EQ(tickedAfter, (std::vector<std::string>{"Inventarier", "Inköp av inventarier"}));
    EXPECT_FALSE(headingEnabled) << "two appendices take the names of their lines";
    ASSERT_TRUE(made);

    // In the tree: "Inventarier" as the main appendix's child, "Inköp av
    // inventarier" as its child, their blocks linked the same way.
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    const int mainAt = nodes.IndexOf(main);
    ASSERT_GE(mainAt, 0);
    const CBilageNodeInfo* first = nullptr;
    const CBilageNodeInfo* second = nullptr;
    for (int i = mainAt + 1; i < nodes.GetCount() && nodes.GetAt(i)->m_level > main->m_level; ++i)
        if (auto* node = AsAppendixNode(nodes.GetAt(i)))
        {
            if (node->m_text == "Inventarier" && node->m_blockType == FindBlockTypeByCode("016"))
                first = node;
            else if (node->m_text == "Inköp av inventarier" && first)
                second = node;
        }
    ASSERT_NE(first, nullptr) << "no \"Inventarier\" under the main appendix";
    ASSERT_NE(second, nullptr) << "no \"Inköp av inventarier\" after it";
    EXPECT_EQ(first->m_level, main->m_level + 1);
    EXPECT_EQ(second->m_level, first->m_level + 1);
    EXPECT_EQ(nodes.IndexOf(second), nodes.IndexOf(first) + 1);
    CBlkData* firstBlock = first->GetBlock(&work->Blocks());
    CBlkData* secondBlock = second->GetBlock(&work->Blocks());
    ASSERT_NE(firstBlock, nullptr);
    ASSERT_NE(secondBlock, nullptr);
    EXPECT_EQ(secondBlock->GetType(), FindBlockTypeByCode("017"));
    EXPECT_EQ(secondBlock->GetParent(), firstBlock);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A window of class T under `window` for which `match` holds.
template <class T>
T* FindUnder(wxWindow* window, const std::function<bool(T&)>& match)
{
    if (auto* found = dynamic_cast<T*>(window); found && match(*found))
        return found;
    for (wxWindow* child : window->GetChildren())
        if (T* found = FindUnder<T>(child, match))
            return found;
    return nullptr;
}

// The tool bar and the closing check show pictures: every tool-bar button
// one of its own with a tip, each finding its kind's; the check's columns
// fill the list. (The annual report's header: the editor's view test.)
TEST_F(ReachWindowTest, TheToolBarAndTheClosingCheckShowPictures)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_NE(bar, nullptr);
    for (int id : kToolBarButtons)
    {
        if (id == 0 || id == cmd::kSearchBox)
            continue;
        SCOPED_TRACE(id);
        const wxToolBarToolBase* tool = bar->FindById(WxCommandId(id));
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
        EXPECT_FALSE(tool->GetShortHelp().empty()) << "a picture without text has a tip";
    }
    EXPECT_FALSE(windowtest::SaveScreenshot(bar, "icons_tool_bar").empty());

    Click(*frame, 14002);
    wxListCtrl* list = FindUnder<wxListCtrl>(frame, [](wxListCtrl& l) { return l.IsShownOnScreen(); });
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetItemCount(), 0);
    ASSERT_NE(list->GetImageList(wxIMAGE_LIST_SMALL), nullptr);
    int pictured = 0;
    for (long item = 0; item < list->GetItemCount(); ++item)
    {
        wxListItem row;
        row.SetId(item);
        row.SetMask(wxLIST_MASK_IMAGE);
        list->GetItem(row);
        pictured += row.GetImage() >= 0;
    }
    EXPECT_GT(pictured, 0) << "the warnings of the test company show their picture";
    int columns = 0;
    for (int c = 0; c < list->GetColumnCount(); ++c)
        columns += list->GetColumnWidth(c);
    EXPECT_GE(columns, list->GetClientSize().x - 2) << "the last column takes the free width";
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "icons_closing_check").empty());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A work page's header button for a command the menus or a work area know
// is enabled exactly when that command's menu item would be: one rule per
// command, the frame's.
TEST_F(ReachWindowTest, HeaderButtonsFollowTheirCommandsRule)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    int compared = 0;
    // The pages with such buttons: the chart, the vouchers, the action lists.
    for (int page : {11004, 12004, 12005, 12006})
    {
        Click(*frame, page);
        auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr) << page;
        for (const SHeaderButtonLayout& entry : view->GetHeaderButtonTable())
        {
            wxWindow* button = view->GetHeaderButton(entry.id);
            if (!button || !button->IsShown() || !CWorkRegistry::Get().FindCommand(entry.id))
                continue;
            SCOPED_TRACE(std::to_string(page) + " " + std::to_string(entry.id));
            button->UpdateWindowUI();
            EXPECT_EQ(button->IsEnabled(), frame->IsCommandEnabledNow(entry.id));
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
    // The finishing pages' buttons for frame commands: the booking orders on
    // "Lås & Exportera", the signing on "Digital signering och inlämning".
    const struct
    {
        int page;
        int button;
        int command;
    } pageButtons[] = {{14003, 8084, 33042}, {14003, 8085, 33041}, {14004, 8171, 8171}};
    for (const auto& entry : pageButtons)
    {
        Click(*frame, entry.page);
        SCOPED_TRACE(std::to_string(entry.page) + " " + std::to_string(entry.button));
        wxWindow* button = frame->GetActiveView() ? frame->GetActiveView()->FindWindow(entry.button) : nullptr;
        ASSERT_NE(button, nullptr);
        button->UpdateWindowUI();
        EXPECT_EQ(button->IsEnabled(), frame->IsCommandEnabledNow(entry.command));
    }
    // The menus' shortcut texts name their modifiers in Swedish.
    EXPECT_STREQ(GetAcceleratorNames().shift, "Skift");
    EXPECT_STREQ(GetAcceleratorNames().control, "Ctrl");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// When the auto-save takes the newer set an interrupted save left, the
// closing is read again and the page shown is made anew from it.
TEST_F(ReachWindowTest, AnAutoSaveThatTakesANewerSetShowsItInThePage)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBokfData& closing = GetClosing();
    Click(*frame, 11002);
    const auto shownPage = [frame] {
        auto* view = dynamic_cast<CDialogPageView*>(frame->GetActiveView());
        return view ? view->GetDialog() : nullptr;
    };
    CBaseDialog2* before = shownPage();
    ASSERT_NE(before, nullptr);
    bool oldPageGone = false;
    before->Bind(wxEVT_DESTROY, [&oldPageGone, before](wxWindowDestroyEvent& event) {
        oldPageGone |= event.GetEventObject() == before;
        event.Skip();
    });
    const std::string saved = closing.m_shareText;
    closing.m_shareText = "omläst";
    ASSERT_TRUE(LeaveCompleteStagedSet(closing.Environment().closingFolder, closing));
    closing.m_shareText = saved;
    closing.SetModified(true);

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    presenter.answers = {1}; // "Använd den nyare"
    // The test company's start leaves the closing read-only for the timer's
    // own check; the tick's work is what is looked at here.
    frame->GetAutoSave().SetNeedsSave([] { return true; });
    EXPECT_TRUE(frame->GetAutoSave().SaveNow());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    windowtest::ProcessEvents();
    EXPECT_EQ(closing.m_shareText, "omläst") << "what the old page held is not stored over what was read";
    EXPECT_FALSE(closing.IsModified());
    EXPECT_EQ(frame->GetCurrentPageId(), 11002);
    EXPECT_NE(shownPage(), nullptr);
    EXPECT_TRUE(oldPageGone) << "the page is made again from the closing read";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The program finds the mapping service's data files beside itself, where
// the build puts them (and an install too), not in a build folder of their own.
TEST(ProgramFiles, TheMappingDataLiesBesideTheProgram)
{
    const fs::path folder = ProgramMappingDataFolder(TAMRELL_PROGRAM_FOLDER);
    for (const char* name : {"baskonton.tsv", "sru-intervall.tsv"})
    {
        SCOPED_TRACE(name);
        EXPECT_GT(fs::file_size(folder / name), 0u);
        EXPECT_TRUE(fs::equivalent(folder / name, fs::path(TAMRELL_MAPPING_DATA_DIR) / name));
    }
}

// The report template's conditions are tested by the closing's rules and
// report settings once the program is started: the test company is a K2
// annual report of a smaller company.
TEST_F(ReachWindowTest, TheReportTestsTemplateConditionsByTheClosing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    auto* report = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
    ASSERT_NE(report, nullptr);
    CBokfData& closing = GetClosing();
    ASSERT_EQ(closing.m_framework, 2);
    // Before the report settings are made every condition holds.
    closing.m_reportKind = -1;
    EXPECT_TRUE(report->TestCondition("KTRE"));
    // An annual report of a smaller company.
    closing.m_reportKind = 0;
    closing.m_classification.size = 0;
    EXPECT_TRUE(report->TestCondition(""));
    EXPECT_TRUE(report->TestCondition("KTVÅ"));
    EXPECT_TRUE(report->TestCondition("ÅR"));
    EXPECT_TRUE(report->TestCondition("ÅR LITET"));
    EXPECT_FALSE(report->TestCondition("KTRE"));
    EXPECT_FALSE(report->TestCondition("DELÅR"));
    EXPECT_FALSE(report->TestCondition("STORT"));
    closing.m_classification.size = 1;
    EXPECT_TRUE(report->TestCondition("STORT"));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The navigation pane is as wide as its longest label needs: "Färdigställ
// och signering" in bold is not cut.
TEST_F(ReachWindowTest, TheNavigationPaneFitsItsLongestLabel)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CPTreeWnd* tree = frame->GetNavigateBar()->GetTree();
    wxClientDC dc(tree);
    dc.SetFont(tree->GetFont().Bold());
    const int label = dc.GetTextExtent(wxString::FromUTF8("Färdigställ och signering")).x;
    EXPECT_GT(frame->GetNavigateBar()->GetSize().x, label + 40);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "reach_navigation_pane").empty());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A tool-bar button no work area registered is disabled, as its menu item
// would be, and run anyway it says that it is not there yet; a registered
// one runs.
TEST_F(ReachWindowTest, ToolBarButtonsNobodyRegisteredAreDisabled)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    CWorkRegistry::Get().Clear();
    int runs = 0;
    CWorkRegistry::Get().RegisterCommand(33141, [&runs](const SWorkContext&) { ++runs; });
    wxToolBar* tools = frame->GetToolBar();
    ASSERT_NE(tools, nullptr);
    tools->UpdateWindowUI();
    EXPECT_TRUE(tools->GetToolEnabled(WxCommandId(33141)));
    // With the registry emptied the help button (57670) has no command.
    EXPECT_FALSE(tools->GetToolEnabled(WxCommandId(57670)));
    for (int id : {33141, 57670})
    {
        wxCommandEvent event(wxEVT_TOOL, WxCommandId(id));
        event.SetEventObject(tools);
        tools->ProcessWindowEvent(event);
    }
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_NE(m_presenter.boxes[0].text.find("inte tillgänglig ännu"), std::string::npos) << m_presenter.boxes[0].text;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The annual report's RTF exports ("Årsredovisning till textfil", in
// Swedish and English) are registered with the program's start, and the
// frame hands the guide its export for the copy kept when a report is
// deleted. The test company has no annual report: both say so.
TEST_F(ReachWindowTest, TheAnnualReportsRtfExportsAreWired)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    const std::string noReport = "Årsredovisningshandlingarna har inte skapats i detta företag ännu.";
    for (int command : {33034, 33049})
    {
        SCOPED_TRACE(command);
        EXPECT_NE(CWorkRegistry::Get().FindCommand(command), nullptr);
        m_presenter.boxes.clear();
        frame->RunCommand(command);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, noReport);
    }
    const auto& write = GetGuideFrameHooks().writeReportRtf;
    ASSERT_TRUE(write);
    std::string error;
    EXPECT_FALSE(write((m_company.Root() / "copy.rtf").string(), error));
    EXPECT_EQ(error, noReport);
    EXPECT_FALSE(fs::exists(m_company.Root() / "copy.rtf"));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// What the frame installs beside its menus: the file menu follows the open
// closing as it opens (the English export only with the English report),
// and a stand-alone backup first asks which companies to back up.
TEST_F(ReachWindowTest, TheFrameInstallsTheMenuAdjustmentAndTheBackupDialog)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    wxMenuBar* bar = frame->GetMenuBar();
    for (int english : {0, 1, 0})
    {
        SCOPED_TRACE(english);
        GetClosing().m_englishReport = english;
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, bar->GetMenu(0));
        frame->ProcessWindowEvent(open);
        EXPECT_EQ(bar->FindItem(WxCommandId(33049)) != nullptr, english == 1);
    }

    // Test mode backs up the company it was started on: nothing to choose
    // (the archive chooser is cancelled).
    m_closer.Start("reach_backup_test_mode");
    frame->RunCommand(33086);
    windowtest::ProcessEvents();
    m_closer.Stop();
    EXPECT_TRUE(m_closer.shown.empty());
    // Stand-alone, the companies of the data folder are offered first.
    m_settings->SetStandAlone(true);
    ASSERT_TRUE(m_settings->SetDataFilesFolder(m_company.ClientDataFolder()));
    m_closer.Start("reach_backup");
    frame->RunCommand(33086);
    windowtest::ProcessEvents();
    m_closer.Stop();
    m_settings->SetStandAlone(false);
    EXPECT_EQ(m_closer.shown.size(), 1u);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Klarmarkera" (Ctrl+Shift+K) in "Kontosammanställning" marks the current
// row's account ready; the main appendix that lists it becomes ready when
// the last of its accounts is, and not before.
TEST_F(ReachWindowTest, TheAccountSummarysReadyMarksMakeTheirMainAppendixReady)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    frame->RunCommand(33113);
    windowtest::ProcessEvents();
    const auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CKontoSammandlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    CKontoHanterare& store = GetKontoHanterare();

    // A main appendix, not ready, that lists two or more accounts which are
    // not ready, on no other main appendix and shown in the summary.
    std::map<int, int> appendicesOfAccount;
    for (CBlk000* main : work->GetMainAppendices())
        for (const auto& row : main->GetAccountRows())
            ++appendicesOfAccount[row->account];
    CBlk000* block = nullptr;
    std::vector<int> accounts;
    for (CBlk000* main : work->GetMainAppendices())
    {
        if (main->Status().GetState() == 1 || main->GetAccountRows().size() < 2)
            continue;
        std::vector<int> listed;
        bool fits = true;
        for (const auto& row : main->GetAccountRows())
        {
            const CKonto* konto = store.FindKonto(row->account);
            fits = fits && konto && konto->m_status != kStatusReady && appendicesOfAccount[row->account] == 1 &&
                   page->GetModel().FindRow(row->account) >= 0;
            listed.push_back(row->account);
        }
        if (fits)
        {
            block = main;
            accounts = listed;
            break;
        }
    }
    ASSERT_NE(block, nullptr);

    for (size_t at = 0; at < accounts.size(); ++at)
    {
        SCOPED_TRACE(accounts[at]);
        page->GetGrid()->SetCurCell(page->GetModel().FindRow(accounts[at]), 0, kCurCellShow);
        frame->RunCommand(33033);
        windowtest::ProcessEvents();
        EXPECT_EQ(store.FindKonto(accounts[at])->m_status, kStatusReady);
        EXPECT_EQ(block->Status().GetState() == 1, at + 1 == accounts.size());
    }
    // A double click on one of its accounts opens the appendix.
    ASSERT_EQ(FindBlockWindow(*block), nullptr);
    const int row = page->GetModel().FindRow(accounts.front());
    page->GetGrid()->SetCurCell(row, 0, kCurCellShow);
    wxGridEvent click(page->GetGrid()->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, page->GetGrid(), row, 0);
    page->GetGrid()->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    EXPECT_NE(FindBlockWindow(*block), nullptr);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The page's view and the page it shows now.
int ShownPage(CMainFrame& frame)
{
    const auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    return view ? view->GetShownPageId() : 0;
}

// A shortcut pressed as the user presses it, with the focus in the page: a
// letter of ASCII through the display (the toolkit's accelerator tables),
// another letter (Å, Ä, Ö) as the key the toolkit hands the program's key
// filter. False for a shortcut that is no letter key.
bool PressShortcut(wxWindow* focus, const SShortcutKey& key)
{
    if (key.letter == 0 || !focus)
        return false;
    focus->SetFocus();
    windowtest::ProcessEvents();
    wxWindow* target = wxWindow::FindFocus() ? wxWindow::FindFocus() : focus;
    if (shortcuts::IsAsciiLetter(key.letter))
    {
        const int modifiers = (key.ctrl ? wxMOD_CONTROL : 0) | (key.shift ? wxMOD_SHIFT : 0) | (key.alt ? wxMOD_ALT : 0);
        wxUIActionSimulator sim;
        sim.KeyDown(static_cast<int>(key.letter), modifiers);
        sim.KeyUp(static_cast<int>(key.letter), modifiers);
    }
    else
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.SetEventObject(target);
        down.SetId(target->GetId());
        down.SetControlDown(key.ctrl);
        down.SetShiftDown(key.shift);
        down.SetAltDown(key.alt);
        down.m_keyCode = WXK_NONE;
        down.m_uniChar = static_cast<wxChar>(key.letter);
        target->ProcessWindowEvent(down);
    }
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    return true;
}

// What a window and the windows under it show: each shown window's kind,
// label and enabled state, a text's value, a check's state, a list's
// selection and a grid's cursor. A command that changes nothing of it has
// changed nothing the user sees there.
void AddFingerprint(wxWindow* window, std::string& out)
{
    if (!window || !window->IsShown())
        return;
    out += wxString(window->GetClassInfo()->GetClassName()).utf8_string();
    out += window->IsEnabled() ? "+" : "-";
    out += window->GetLabel().utf8_string();
    if (auto* text = dynamic_cast<wxTextEntry*>(window))
        out += "=" + text->GetValue().utf8_string();
    if (auto* check = dynamic_cast<wxCheckBox*>(window))
        out += check->GetValue() ? "[x]" : "[ ]";
    if (auto* radio = dynamic_cast<wxRadioButton*>(window))
        out += radio->GetValue() ? "(x)" : "( )";
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
        out += "#" + std::to_string(items->GetCount()) + "@" + std::to_string(items->GetSelection());
    if (auto* list = dynamic_cast<wxVListBox*>(window))
        out += "#" + std::to_string(list->GetItemCount()) + "@" + std::to_string(list->GetSelection());
    if (auto* grid = dynamic_cast<wxGrid*>(window))
    {
        const int row = grid->GetGridCursorRow();
        out += "#" + std::to_string(grid->GetNumberRows()) + "@" + std::to_string(row) + "," +
               std::to_string(grid->GetGridCursorCol());
        // The texts of the cursor's row.
        for (int col = 0; row >= 0 && row < grid->GetNumberRows() && col < grid->GetNumberCols(); ++col)
            out += "|" + grid->GetCellValue(row, col).utf8_string();
    }
    out += "\n";
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            AddFingerprint(child, out);
}

// The shown buttons of a page's header: those of the view's header table
// and the view's other buttons of its own, outside the page.
std::vector<wxWindow*> HeaderButtonsOf(CWorkPageView& view)
{
    std::vector<wxWindow*> buttons;
    for (const SHeaderButtonLayout& entry : view.GetHeaderButtonTable())
        if (wxWindow* button = view.GetHeaderButton(entry.id); button && button->IsShown() &&
                                                                 CommandFromWxId(button->GetId()) == entry.id)
            buttons.push_back(button);
    for (wxWindow* child : view.GetChildren())
        if (dynamic_cast<wxAnyButton*>(child) && child->IsShown() &&
            std::find(buttons.begin(), buttons.end(), child) == buttons.end())
            buttons.push_back(child);
    return buttons;
}
} // namespace

// On every page of the navigation tree, every enabled item of the Kommando
// menu is run by the menu, by its key and by the page header's button for
// it. The program lives through each, and an item that opens a window (its
// text ends in "...") shows one: a dialog, a message or a window of its own.
// No enabled item does nothing: each shows something, changes what the page
// or the closing holds, or moves the focus. A header button that runs a
// command of the menu has the menu's item enabled while it is.
TEST_F(ReachWindowTest, EveryPagesCommandsRunByMenuKeyAndHeaderButton)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    InstallAppKeyFilter();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const int commandMenu = bar->FindMenu(wxString::FromUTF8(commands::MenuTitle(EFrameMenu::Command)));
    ASSERT_NE(commandMenu, wxNOT_FOUND);
    wxMenu* menu = bar->GetMenu(static_cast<size_t>(commandMenu));
    std::vector<SMenuCommand> items;
    CollectMenu(menu, "Kommando", items);
    ASSERT_GT(items.size(), 5u);

    std::vector<int> pages;
    for (const SNavigationNode& node : frame->GetNavigationNodes())
        if (node.kind != ENavigationNodeKind::Link && !navigation::IsGroup(node.pageId) &&
            node.pageId != navigation::kPagePrints)
            pages.push_back(node.pageId);
    ASSERT_GT(pages.size(), 15u);

    // What a run showed the user: dialogs, message boxes, new windows,
    // another page, or the record page's record opened for a new record or
    // a change; and where the focus was.
    struct SSeen
    {
        size_t dialogs;
        size_t boxes;
        std::set<wxWindow*> windows;
        int page;
        int recordState;
        wxWindow* focus;
        std::string shows; // what the active view shows
        bool modified;     // the closing holds changes
    };
    const auto viewShows = [frame] {
        std::string out;
        AddFingerprint(dynamic_cast<wxWindow*>(frame->GetActiveView()), out);
        return out;
    };
    const auto recordState = [frame] {
        auto* record = dynamic_cast<CDataDialogView*>(frame->GetActiveView());
        return record ? record->GetEditState().Get() : -1;
    };
    const auto seen = [&] {
        return SSeen{m_closer.shown.size(), m_presenter.boxes.size(), TopWindows(), ShownPage(*frame),
                     recordState(), wxWindow::FindFocus(), viewShows(), GetClosing().IsOpen() && GetClosing().IsModified()};
    };
    // The command changed what the page shows or what the closing holds, or
    // moved the focus.
    const auto changedSomething = [&](const SSeen& before) {
        return viewShows() != before.shows || (GetClosing().IsOpen() && GetClosing().IsModified() != before.modified) ||
               wxWindow::FindFocus() != before.focus;
    };
    // A record page's record, shown already, is opened for typing by the
    // focus put into it from outside the page.
    const auto focusedTheRecord = [frame](const SSeen& before) {
        auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        wxWindow* focus = wxWindow::FindFocus();
        return view && view->GetDialog() && focus != before.focus && view->GetDialog()->IsDescendant(focus);
    };
    const auto showedSomething = [&](const SSeen& before) {
        if (m_closer.shown.size() > before.dialogs || m_presenter.boxes.size() > before.boxes ||
            ShownPage(*frame) != before.page || recordState() != before.recordState)
            return true;
        for (wxWindow* window : wxTopLevelWindows)
            if (!before.windows.count(window) && window->IsShown())
                return true;
        return false;
    };
    std::vector<std::string> ran;
    std::map<int, int> pageOfCommand;
    int runs = 0;
    for (int pageId : pages)
    {
        SCOPED_TRACE("page " + std::to_string(pageId));
        Click(*frame, pageId);
        if (ShownPage(*frame) != pageId)
            continue; // not shown on the test company (the tree walk says why)
        const auto backToThePage = [&] {
            if (!GetClosing().IsOpen())
            {
                ASSERT_TRUE(frame->DoFileOpen(m_company.ClosingFolder(), m_company.CompanyFolder(), *m_settings));
                frame->RefreshNavigation();
                windowtest::ProcessEvents();
            }
            if (ShownPage(*frame) != pageId)
                Click(*frame, pageId);
        };
        for (const SMenuCommand& item : items)
        {
            if (SkipReason(item.id))
                continue;
            wxMenuItem* menuItem = bar->FindItem(WxCommandId(item.id));
            ASSERT_NE(menuItem, nullptr);
            const std::string label = menuItem->GetItemLabel().utf8_string();
            std::string text = wxMenuItem::GetLabelText(menuItem->GetItemLabel()).utf8_string();
            // "&Skapa... \tCtrl+N": the blank before the key is no part of the text.
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            const bool opensWindow = text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0;
            const size_t tab = label.find('\t');
            const SShortcutKey key = shortcuts::ParseShortcut(tab == std::string::npos ? "" : label.substr(tab + 1));
            for (int way = 0; way < 2; ++way)
            {
                backToThePage();
                menu->UpdateUI(frame);
                if (!menuItem->IsEnabled())
                    break;
                SCOPED_TRACE(item.text + (way == 0 ? " by the menu" : " by its key"));
                // A record page opens its record in the page itself: chosen
                // with the focus outside, its record takes the focus.
                const bool recordCommand = recordState() != -1 && (item.id == 40800 || item.id == 40801);
                if (way == 0 && recordCommand)
                {
                    frame->GetNavigateBar()->GetTree()->SetFocus();
                    windowtest::ProcessEvents();
                }
                const SSeen before = seen();
                m_closer.Start("reach_page_command_" + std::to_string(pageId) + "_" + std::to_string(item.id));
                if (way == 0)
                {
                    wxCommandEvent event(wxEVT_MENU, WxCommandId(item.id));
                    event.SetEventObject(frame);
                    frame->ProcessWindowEvent(event);
                    windowtest::ProcessEvents();
                }
                else
                {
                    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
                    wxWindow* focus = view && view->GetDialog() ? static_cast<wxWindow*>(view->GetDialog()) : view;
                    if (!PressShortcut(focus, key))
                    {
                        m_closer.Stop();
                        break;
                    }
                }
                m_closer.Stop();
                ++runs;
                // A run through the menu opens its window; a key may be
                // taken first by the control that has the focus.
                // A command that shows a page shows nothing new on that page.
                if (way == 0 && ShownPage(*frame) != before.page)
                    pageOfCommand[item.id] = ShownPage(*frame);
                if (way == 0 && opensWindow && pageOfCommand[item.id] != pageId)
                {
                    EXPECT_TRUE(showedSomething(before) || (recordCommand && focusedTheRecord(before)))
                        << "the command showed no window";
                }
                if (way == 0 && pageOfCommand[item.id] != pageId)
                {
                    EXPECT_TRUE(showedSomething(before) || focusedTheRecord(before) || changedSomething(before))
                        << "the enabled command did nothing: it showed nothing, changed nothing and moved no focus";
                }
                if (way == 0)
                    ran.push_back(std::to_string(pageId) + "\t" + item.text +
                                  (showedSomething(before)     ? "\tshown"
                                   : focusedTheRecord(before) ? "\tfocused"
                                                              : ""));
                CloseNewWindows(before.windows);
            }
        }
        // The page header's buttons, clicked as the user clicks them.
        backToThePage();
        auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        std::vector<int> headerCommands;
        for (wxWindow* button : HeaderButtonsOf(*view))
            headerCommands.push_back(CommandFromWxId(button->GetId()));
        for (const int command : headerCommands)
        {
            backToThePage();
            view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
            ASSERT_NE(view, nullptr);
            wxWindow* button = nullptr;
            for (wxWindow* shown : HeaderButtonsOf(*view))
                if (CommandFromWxId(shown->GetId()) == command)
                    button = shown;
            if (!button || SkipReason(command))
                continue;
            button->UpdateWindowUI();
            if (!button->IsEnabled())
                continue;
            SCOPED_TRACE("header button " + std::to_string(command));
            // The menu's item for the button's command is enabled with it.
            for (const SMenuCommand& item : items)
                if (item.id == command)
                {
                    menu->UpdateUI(frame);
                    wxMenuItem* menuItem = bar->FindItem(WxCommandId(item.id));
                    EXPECT_TRUE(menuItem && menuItem->IsEnabled())
                        << item.text << " is greyed in the menu while the header's button for it works";
                }
            const SSeen before = seen();
            m_closer.Start("reach_page_button_" + std::to_string(pageId) + "_" + std::to_string(command));
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            windowtest::ProcessEvents();
            m_closer.Stop();
            ++runs;
            ran.push_back(std::to_string(pageId) + "\theader button " + std::to_string(command) +
                          (showedSomething(before) ? "\tshown" : ""));
            CloseNewWindows(before.windows);
        }
    }
    EXPECT_GT(runs, 50);
    RemoveAppKeyFilter();
    Report("page commands run", ran);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// Keeps what the toolkit logs.
class CKeptLog : public wxLog
{
public:
    std::vector<std::string> texts;

protected:
    void DoLogRecord(wxLogLevel, const wxString& text, const wxLogRecordInfo&) override
    {
        texts.push_back(text.utf8_string());
    }
};
} // namespace

// The menus' shortcuts on letters outside ASCII are shown beside their
// items without a complaint from the toolkit, and the key runs its
// command: Ctrl+Ä "Ändra uppgifter..." on the chart of accounts.
TEST_F(ReachWindowTest, ShortcutsOnSwedishLettersAreShownAndRun)
{
    ASSERT_TRUE(m_company.Written());
    CKeptLog log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
    ASSERT_NE(frame, nullptr);
    for (const std::string& text : log.texts)
        EXPECT_EQ(text.find("Unrecognized accel key"), std::string::npos) << text;
    const struct
    {
        int command;
        char32_t letter;
        bool shift;
    } shown[] = {{40801, U'Ä', false}, {33053, U'Å', false}, {33115, U'Å', true}};
    for (const auto& s : shown)
    {
        SCOPED_TRACE(s.command);
        wxMenuItem* item = frame->GetMenuBar()->FindItem(WxCommandId(s.command));
        ASSERT_NE(item, nullptr);
        bool ctrl = false, shift = false, alt = false;
        EXPECT_EQ(GetShownMenuShortcut(*item, ctrl, shift, alt), static_cast<unsigned>(s.letter));
        EXPECT_TRUE(ctrl);
        EXPECT_EQ(shift, s.shift);
        EXPECT_FALSE(alt);
        // The shortcut list reads the item's text.
        EXPECT_NE(item->GetItemLabel().utf8_string().find("\tCtrl+"), std::string::npos);
    }

    InstallAppKeyFilter();
    Click(*frame, 11004);
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDialog(), nullptr);
    const size_t dialogs = m_closer.shown.size();
    m_closer.Start("reach_ctrl_adiaeresis");
    EXPECT_TRUE(PressShortcut(view->GetDialog(), shortcuts::ParseShortcut("Ctrl+Ä")));
    m_closer.Stop();
    RemoveAppKeyFilter();
    EXPECT_GT(m_closer.shown.size(), dialogs) << "Ctrl+Ä opened no dialog";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The guide's start page and the finishing start page say what the closing
// check finds, as its page lists it: no errors and its warnings, none once
// they are marked ready there.
TEST_F(ReachWindowTest, TheStartPagesCountTheClosingChecksFindings)
{
    constexpr int kGuideStartPage = 10000;
    constexpr int kFinishStartPage = 14001;
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const auto shownCount = [frame](int pageId) {
        Click(*frame, pageId);
        auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        if (!view || view->GetShownPageId() != pageId || !view->GetDialog())
            return std::string("(not shown)");
        // Both pages show the count in the same control.
        wxWindow* count = view->GetDialog()->FindWindow(1139);
        return count ? count->GetLabel().utf8_string() : std::string("(no count)");
    };
    const std::string guide = shownCount(kGuideStartPage);
    EXPECT_EQ(shownCount(kFinishStartPage), guide);
    const int marked = MarkWarningsReadyOnTheCheckPage(*frame);
    EXPECT_GT(marked, 0);
    EXPECT_EQ(guide, "innehåller 0 fel och " + std::to_string(marked) + " varningar");
    EXPECT_EQ(shownCount(kGuideStartPage), "innehåller 0 fel och 0 varningar");
    EXPECT_EQ(shownCount(kFinishStartPage), "innehåller 0 fel och 0 varningar");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
