// The commands of the appendix page and of an appendix window in the
// running program on the test company, from the menus, the keys, the
// header buttons and the block's context menu: each runs and opens what
// it names, and the pages of a multi-page appendix come and go by them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/debug.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "accounts/view/konto_select_dlg.h"
#include "app/guide/small_dialogs.h"
#include "app/appendix_window_frame.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_descr.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_create_road.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "transactions/view/atgards_dlg.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/sys/toolkit_assert.h"
#include "util/file/shell.h"

namespace fs = std::filesystem;

namespace
{
constexpr int kCreate = 40800, kChange = 40801, kDelete = 40803, kAddPage = 33047, kRemovePage = 33048;

class AppendixWindowCommandsTest : public CTestCompanySession
{
protected:
    AppendixWindowCommandsTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // Runs `action`; true when a modal window holding a page of type T came
    // up, which `seen` is shown before it is cancelled. A timer looks for
    // it: a key or a menu choice sent through the display arrives after a
    // few event rounds.
    template <class T>
    static bool OpensModalPage(const std::function<void()>& action,
                               const std::function<void(T&, CModalContainerDlg&)>& seen = {},
                               std::chrono::milliseconds wait = std::chrono::milliseconds(3000))
    {
        bool shown = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* top : wxTopLevelWindows)
            {
                auto* container = dynamic_cast<CModalContainerDlg*>(top);
                auto* page = container ? dynamic_cast<T*>(container->GetPage()) : nullptr;
                if (!page || !container->IsModal())
                    continue;
                shown = true;
                if (seen)
                    seen(*page, *container);
                container->EndModal(wxID_CANCEL);
                return;
            }
        });
        timer.Start(50);
        action();
        windowtest::WaitFor([&] { return shown; }, wait);
        timer.Stop();
        windowtest::ProcessEvents();
        return shown;
    }

    // The program on the test company with a main appendix chosen on
    // "Bilagor"; null when it did not start.
    CMainFrame* StartOnMainAppendix(CProgramStartup& startup, CBlk000*& main)
    {
        main = nullptr;
        CMainFrame* frame = m_company.Written() ? Start(startup) : nullptr;
        if (frame)
            main = appendixroad::ChooseMainAppendix(*frame);
        return frame;
    }

    // The create-or-change dialog, with its caption.
    static bool OpensAppendixDialog(const std::function<void()>& action, std::string* caption = nullptr,
                                    std::chrono::milliseconds wait = std::chrono::milliseconds(3000))
    {
        return OpensModalPage<CBilagaSkapa>(
            action,
            [caption](CBilagaSkapa&, CModalContainerDlg& container) {
                if (caption)
                    *caption = container.GetTitle().utf8_string();
            },
            wait);
    }
};

// What the window's menu or a button of its id asks before it shows.
bool Enabled(wxWindow& window, int command)
{
    wxUpdateUIEvent event(WxCommandId(command));
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
    return event.GetEnabled();
}

// The menu item chosen.
void Choose(wxWindow& window, int command)
{
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
    windowtest::ProcessEvents();
}

// Ctrl and a letter outside ASCII, as the window gets it (the window's
// key hook, or the program's key filter on a key pressed down).
void PressCtrl(wxWindow& window, wchar_t letter, wxEventType type = wxEVT_CHAR_HOOK)
{
    wxKeyEvent key(type);
    key.m_uniChar = letter;
    key.m_keyCode = letter;
    key.SetControlDown(true);
    key.SetRawControlDown(true);
    key.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(key);
    windowtest::ProcessEvents();
}

wxButton* BandButton(CBlkFrame& window, int command)
{
    return dynamic_cast<wxButton*>(window.FindWindow(WxCommandId(command)));
}

// The commands of the block's context menu at the middle of a cell.
std::vector<int> ContextCommands(CBlkFrame& window, int cell)
{
    const BlkPageItem* item = window.GetBlock().GetDescr()->GetItemByCell(cell);
    std::vector<int> commands;
    if (!item)
        return commands;
    for (const CBlkEditMenuEntry& entry :
         window.GetView()->MenuAt((item->left + item->right) / 2, (item->top + item->bottom) / 2))
        commands.push_back(entry.command);
    return commands;
}

// The page the main window's work view shows, -1 for none.
int ShownPage(CMainFrame& frame)
{
    auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    return view ? view->GetShownPageId() : -1;
}

bool Holds(const std::vector<int>& commands, int command)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}
} // namespace

// On "Bilagor" with an appendix chosen, Kommando's "Skapa...", "Ändra
// uppgifter..." and "Ta bort" are offered and run on the list: the first two
// open their dialog (also by Ctrl+N), "Ta bort" asks before it deletes.
TEST_F(AppendixWindowCommandsTest, TheAppendixPagesCommandsRunOnTheList)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(appendixroad::ChooseMainAppendix(*frame), nullptr);
    for (const int command : {kCreate, kChange, kDelete})
        EXPECT_TRUE(frame->IsCommandEnabledNow(command)) << command;

    std::string caption;
    EXPECT_TRUE(OpensAppendixDialog([&] { Choose(*frame, kCreate); }, &caption));
    EXPECT_EQ(caption, "Skapa ny bilaga");
    EXPECT_TRUE(OpensAppendixDialog([&] { Choose(*frame, kChange); }, &caption));
    EXPECT_EQ(caption, "Ändra bilaga");
    GetAppendixDialog()->GetListBox()->SetFocus();
    windowtest::ProcessEvents();
    EXPECT_TRUE(OpensAppendixDialog([] { wxUIActionSimulator().Char('N', wxMOD_CONTROL); })) << "Ctrl+N";

    const int lines = GetAppendixWork()->Tree().Nodes().GetCount();
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    Choose(*frame, kDelete);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text.rfind("Ska '", 0), 0u) << m_presenter.boxes[0].text;
    EXPECT_EQ(GetAppendixWork()->Tree().Nodes().GetCount(), lines) << "\"Nej\" deletes nothing";
    QuitProgram(frame);
}

// A window of "Specifikation belopp" (pages of 35 rows): its header
// buttons and its Kommando menu are offered; "Lägg till sida" from the menu
// and "Ta bort sista sidan..." from the block's context menu add and remove
// a page; Ctrl+N, Ctrl+Ä and the band's "Ny bilaga" open their dialogs,
// "Åtgärder" of a main appendix its actions, Ctrl+T and Ctrl+L the closing
// transactions and the appendix list.
TEST_F(AppendixWindowCommandsTest, TheAppendixWindowsCommandsFromItsMenuKeysButtonsAndContextMenu)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlkFrame* window = appendixroad::CreateAppendix(*frame, "Specifikation belopp");
    ASSERT_NE(window, nullptr) << "the new appendix did not open";
    auto* block = dynamic_cast<CBlkData2Multi*>(&window->GetBlock());
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->GetPageCount(), 1);

    for (const int command : {kCreate, kChange, appendixframe::kCmdShowList, appendixframe::kCmdWindowActions})
    {
        wxButton* button = BandButton(*window, command);
        ASSERT_NE(button, nullptr) << command;
        button->UpdateWindowUI();
        EXPECT_TRUE(button->IsEnabled()) << "band button " << command;
    }
    wxMenuBar* bar = window->GetMenuBar();
    const int at = bar->FindMenu("Kommando");
    ASSERT_NE(at, wxNOT_FOUND);
    for (const appendixframe::SWindowCommand& entry : appendixframe::WindowCommands())
        if (entry.command != 0)
        {
            EXPECT_NE(bar->GetMenu(static_cast<size_t>(at))->FindItem(WxCommandId(entry.command)), nullptr)
                << entry.command;
            EXPECT_EQ(Enabled(*window, entry.command), entry.command != kRemovePage) << entry.command;
        }

    // The pages: "Lägg till sida" from the menu, "Ta bort sista sidan..."
    // from the block's context menu.
    const int cell = 1000;
    const std::vector<int> onePage = ContextCommands(*window, cell);
    EXPECT_TRUE(Holds(onePage, kChange));
    EXPECT_TRUE(Holds(onePage, kAddPage));
    EXPECT_FALSE(Holds(onePage, kRemovePage));
    Choose(*window, kAddPage);
    ASSERT_EQ(block->GetPageCount(), 2);
    EXPECT_TRUE(Enabled(*window, kRemovePage));
    const std::vector<int> twoPages = ContextCommands(*window, cell);
    ASSERT_TRUE(Holds(twoPages, kRemovePage));
    m_presenter.boxes.clear();
    m_presenter.answers = {1};
    window->GetView()->RunMenuCommand(kRemovePage);
    windowtest::ProcessEvents();
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Vill du ta bort bilagans sista sida?");
    EXPECT_EQ(block->GetPageCount(), 1);

    // Create and change by the keys and the band's button.
    std::string caption;
    ASSERT_TRUE(ClickIntoCell(*window, cell));
    EXPECT_TRUE(OpensAppendixDialog([] { wxUIActionSimulator().Char('N', wxMOD_CONTROL); }, &caption)) << "Ctrl+N";
    EXPECT_EQ(caption, "Skapa ny bilaga");
    EXPECT_TRUE(OpensAppendixDialog([&] { PressCtrl(*window, L'\u00C4'); }, &caption)) << "Ctrl+Ä";
    EXPECT_EQ(caption, "Ändra bilaga");
    EXPECT_TRUE(OpensAppendixDialog([&] {
        wxButton* button = BandButton(*window, kCreate);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    })) << "the band's \"Ny bilaga\"";
    ASSERT_EQ(FindBlockWindow(*block), window) << "the window lives";

    // Ctrl+T shows the closing transactions, Ctrl+L the appendix list again.
    ASSERT_EQ(ShownPage(*frame), kAppendixPageId);
    ASSERT_TRUE(ClickIntoCell(*window, cell));
    wxUIActionSimulator().Char('T', wxMOD_CONTROL);
    EXPECT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == 12003; })) << "Ctrl+T";
    if (FindBlockWindow(*block) == nullptr)
    {
        ASSERT_TRUE(OpenAppendixBlock(block->GetType(), block->GetBlockId()));
        windowtest::ProcessEvents();
    }
    window = FindBlockWindow(*block);
    ASSERT_NE(window, nullptr);
    window->Raise();
    ASSERT_TRUE(ClickIntoCell(*window, cell));
    wxUIActionSimulator().Char('L', wxMOD_CONTROL);
    EXPECT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == kAppendixPageId; })) << "Ctrl+L";

    // "Åtgärder" in a main appendix's window: the actions of the appendix.
    CBlk000* main = appendixroad::ChooseMainAppendix(*frame);
    ASSERT_NE(main, nullptr);
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    CBlkFrame* mainWindow = FindBlockWindow(*main);
    ASSERT_NE(mainWindow, nullptr);
    bool actions = false;
    WhenShown<CStandardAtgardsDlg>([&](CStandardAtgardsDlg& picker) {
        actions = true;
        if (auto* container = dynamic_cast<wxDialog*>(wxGetTopLevelParent(&picker)); container && container->IsModal())
            container->EndModal(wxID_CANCEL);
    });
    WhenShown<CAtgardsDlg>([&](CAtgardsDlg& checklist) {
        if (auto* container = dynamic_cast<wxDialog*>(wxGetTopLevelParent(&checklist)); container && container->IsModal())
            container->EndModal(wxID_CANCEL);
    });
    wxButton* button = BandButton(*mainWindow, appendixframe::kCmdWindowActions);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    EXPECT_TRUE(actions) << "\"Åtgärder\" opened no actions";
    QuitProgram(frame);
}

namespace
{
// The appendix page's line that shows the block, -1 for none.
int LineOfBlock(CTamrellBilDlg& page, const CBlkData& block)
{
    CPTreeList& list = page.GetTreeList();
    for (int line = 0; line < list.GetLineCount(); ++line)
        if (auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(line));
            node && node->m_blockType == block.GetType() && node->m_blockId == block.GetBlockId())
            return line;
    return -1;
}

// The texts of the message boxes shown, for a failure's message.
std::string BoxTexts(const CScriptedPresenter& presenter)
{
    std::string texts;
    for (const CMessageBoxRequest& box : presenter.boxes)
        texts += box.text + "\n";
    return texts;
}

// A click with the mouse button in the middle of the list's line.
void ClickLine(CTamrellsBilListBox& box, int line, wxMouseButton button)
{
    box.ScrollToRow(static_cast<size_t>(line));
    windowtest::ProcessEvents();
    const wxRect rect = box.GetItemRect(static_cast<size_t>(line));
    wxUIActionSimulator mouse;
    mouse.MouseMove(box.ClientToScreen(wxPoint(rect.x + 40, rect.y + rect.height / 2)));
    windowtest::ProcessEvents();
    mouse.MouseClick(button);
}
} // namespace

// On "Bilagor" a right-click on a main appendix's line offers the list's own
// menu; each entry, picked from it as the user picks it, does what it says:
// the create and change dialogs, the delete question (after the question to
// unlock a locked closing), the appendix's actions, the closing transactions
// and the appendix as a PDF.
TEST_F(AppendixWindowCommandsTest, TheAppendixListsContextMenuRunsEachOfItsEntries)
{
    CProgramStartup startup(false);
    CBlk000* main = nullptr;
    CMainFrame* frame = StartOnMainAppendix(startup, main);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(main, nullptr);
    const fs::path scratch = fs::path(testing::TempDir()) / "appendix_list_menu";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path printed = scratch / "printed.pdf";
    const fs::path opener = scratch / "opener";
    std::ofstream(opener) << "#!/bin/sh\ncp \"$1\" '" << printed.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);

    const std::vector<std::string> entries = {"Ny bilaga...",      "Ändra bilaga...",          "Ta bort bilaga...",
                                              "Åtgärder...",       "Tamrellstransaktioner...", "Skriv ut bilaga (PDF)..."};
    const struct
    {
        std::string entry;
        // Watches for what the entry opens and closes it again; true once
        // it was seen.
        std::function<bool(const std::function<void()>& pick)> opens;
    } cases[] = {
        {"Ny bilaga...",
         [](const std::function<void()>& pick) {
             std::string caption;
             return OpensAppendixDialog(pick, &caption) && caption == "Skapa ny bilaga";
         }},
        {"Ändra bilaga...",
         [](const std::function<void()>& pick) {
             std::string caption;
             return OpensAppendixDialog(pick, &caption) && caption == "Ändra bilaga";
         }},
        {"Ta bort bilaga...",
         [this, main](const std::function<void()>& pick) {
             m_presenter.answers = {2};
             pick();
             return m_presenter.boxes.size() == 1u && m_presenter.boxes[0].text.rfind("Ska '", 0) == 0 &&
                    GetAppendixWork()->FindBlock(main->GetType(), main->GetBlockId()) == main;
         }},
        // A locked closing: the question to unlock it comes first, and
        // "Nej" leaves the appendix and the lock.
        {"Ta bort bilaga...",
         [this, main](const std::function<void()>& pick) {
             GetClosing().m_closingLocked.SetValue(1);
             m_presenter.answers = {2};
             pick();
             const bool asked = m_presenter.boxes.size() == 1u && m_presenter.boxes[0].text.rfind("Ska '", 0) != 0;
             const bool kept = GetClosing().m_closingLocked.GetValue() == 1 &&
                               GetAppendixWork()->FindBlock(main->GetType(), main->GetBlockId()) == main;
             GetClosing().m_closingLocked.SetValue(0);
             return asked && kept;
         }},
        // The actions of this main appendix: its first opening offers the
        // template's standard actions.
        {"Åtgärder...",
         [main](const std::function<void()>& pick) {
             int forBlock = -1;
             const bool shown =
                 OpensModalPage<CStandardAtgardsDlg>(pick, [&](CStandardAtgardsDlg& picker, CModalContainerDlg&) {
                     if (CAtgardsDlg* checklist = appendixroad::ChecklistOf(picker))
                         forBlock = checklist->GetSession().GetBlockId();
                 });
             return shown && forBlock == main->GetId();
         }},
        {"Tamrellstransaktioner...",
         [frame](const std::function<void()>& pick) {
             pick();
             return windowtest::WaitFor([&] { return ShownPage(*frame) == 12003; }, std::chrono::milliseconds(3000));
         }},
        {"Skriv ut bilaga (PDF)...",
         [&](const std::function<void()>& pick) {
             fs::remove(printed);
             SetShellOpenProgram(opener.string());
             pick();
             const bool written = windowtest::WaitFor([&] { return fs::exists(printed) && fs::file_size(printed) > 0; },
                                                      std::chrono::milliseconds(5000));
             SetShellOpenProgram(std::string());
             return written;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        OpenNavigationPage(*frame, kAppendixPageId);
        CTamrellBilDlg* page = GetAppendixDialog();
        ASSERT_NE(page, nullptr);
        const int line = LineOfBlock(*page, *main);
        ASSERT_GE(line, 0);
        ClickLine(*page->GetListBox(), line, wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(windowtest::WaitFor([&] { return page->GetTreeList().GetSelectedLine() == line; }));
        CShownPopupMenu menu(c.entry);
        m_presenter.boxes.clear();
        EXPECT_TRUE(c.opens([&] {
            ClickLine(*page->GetListBox(), line, wxMOUSE_BTN_RIGHT);
            windowtest::WaitFor([&] { return menu.seen; }, std::chrono::milliseconds(3000));
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
        })) << BoxTexts(m_presenter);
        EXPECT_EQ(menu.Texts(), entries);
        EXPECT_TRUE(menu.chosen);
        ASSERT_NE(frame->GetNavigateBar(), nullptr) << "the program lives";
    }
    QuitProgram(frame);
}

namespace
{
constexpr const char* kUnlockClosing = "Tamrellet är låst. Vill du låsa upp och börja ändra?";

// The appendix page's own button with that text ("Ny bilaga", "Ändra").
wxButton* PageButton(wxWindow& page, const std::string& text)
{
    for (wxWindow* child : page.GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText().utf8_string() == text)
            return button;
    return nullptr;
}

void Click(wxButton& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
}
} // namespace

// On "Bilagor" with the closing locked, every way to create or change an
// appendix (the page's buttons, Kommando's items, Ctrl+N and Ctrl+Ä, the
// list's right-click menu) first asks to unlock the closing: "Nej" opens
// no dialog and keeps the lock, "Ja" unlocks it and opens the dialog.
TEST_F(AppendixWindowCommandsTest, TheAppendixPagesCreateAndChangeAskToUnlockALockedClosing)
{
    CProgramStartup startup(false);
    CBlk000* main = nullptr;
    CMainFrame* frame = StartOnMainAppendix(startup, main);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(main, nullptr);
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);
    const int line = LineOfBlock(*page, *main);
    ASSERT_GE(line, 0);
    const auto byMenu = [](const char* entry) {
        return [entry] {
            CTamrellBilDlg* list = GetAppendixDialog();
            CShownPopupMenu menu(entry);
            const int at = list->GetTreeList().GetSelectedLine();
            ClickLine(*list->GetListBox(), at, wxMOUSE_BTN_RIGHT);
            windowtest::WaitFor([&] { return menu.chosen; }, std::chrono::milliseconds(3000));
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
        };
    };
    const struct
    {
        const char* way;
        bool create;
        std::function<void()> run;
    } cases[] = {
        {"the page's \"Ny bilaga\"", true, [] { Click(*PageButton(*GetAppendixDialog(), "Ny bilaga")); }},
        {"the page's \"Ändra\"", false, [] { Click(*PageButton(*GetAppendixDialog(), "Ändra")); }},
        {"Kommando's \"Skapa...\"", true, [frame] { Choose(*frame, kCreate); }},
        {"Kommando's \"Ändra uppgifter...\"", false, [frame] { Choose(*frame, kChange); }},
        {"Ctrl+N", true, [] { wxUIActionSimulator().Char('N', wxMOD_CONTROL); }},
        {"Ctrl+Ä", false, [] { PressCtrl(*GetAppendixDialog()->GetListBox(), L'\u00C4', wxEVT_KEY_DOWN); }},
        {"the list's \"Ny bilaga...\"", true, byMenu("Ny bilaga...")},
        {"the list's \"Ändra bilaga...\"", false, byMenu("Ändra bilaga...")},
    };
    ASSERT_NE(PageButton(*page, "Ny bilaga"), nullptr);
    ASSERT_NE(PageButton(*page, "Ändra"), nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.way);
        ClickLine(*GetAppendixDialog()->GetListBox(), line, wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(windowtest::WaitFor([&] { return GetAppendixDialog()->GetTreeList().GetSelectedLine() == line; }));
        GetAppendixDialog()->GetListBox()->SetFocus();
        windowtest::ProcessEvents();
        GetClosing().m_closingLocked.SetValue(1);
        m_presenter.boxes.clear();
        m_presenter.answers = {2};
        EXPECT_FALSE(OpensAppendixDialog(c.run, nullptr, std::chrono::milliseconds(800))) << "\"Nej\" opened the dialog";
        ASSERT_EQ(m_presenter.boxes.size(), 1u) << BoxTexts(m_presenter);
        EXPECT_EQ(m_presenter.boxes[0].text, kUnlockClosing);
        EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), 1) << "\"Nej\" keeps the lock";

        m_presenter.boxes.clear();
        m_presenter.answers = {1};
        std::string caption;
        EXPECT_TRUE(OpensAppendixDialog(c.run, &caption)) << "\"Ja\" opened no dialog";
        EXPECT_EQ(caption, c.create ? "Skapa ny bilaga" : "Ändra bilaga");
        EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), 0) << "\"Ja\" unlocks";
        ASSERT_NE(frame->GetNavigateBar(), nullptr) << "the program lives";
    }

    // The arrow buttons move the chosen appendix only after the same
    // question: "Nej" keeps the list's order.
    for (const int arrow : {9831, 9832})
    {
        SCOPED_TRACE(arrow);
        CTamrellBilDlg* list = GetAppendixDialog();
        ClickLine(*list->GetListBox(), line, wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(windowtest::WaitFor([&] { return list->GetTreeList().GetSelectedLine() == line; }));
        auto* button = dynamic_cast<wxButton*>(list->FindWindow(arrow));
        ASSERT_NE(button, nullptr);
        GetClosing().m_closingLocked.SetValue(1);
        m_presenter.boxes.clear();
        m_presenter.answers = {2};
        Click(*button);
        windowtest::ProcessEvents();
        ASSERT_EQ(m_presenter.boxes.size(), 1u) << BoxTexts(m_presenter);
        EXPECT_EQ(m_presenter.boxes[0].text, kUnlockClosing);
        EXPECT_EQ(LineOfBlock(*list, *main), line) << "\"Nej\" moved the appendix";
        EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), 1);
    }
    GetClosing().m_closingLocked.SetValue(0);
    QuitProgram(frame);
}

// Away from "Bilagor" (its list still open in its own view), the keys of the
// list's create and delete reach no appendix: a locked closing is neither
// asked about nor changed.
TEST_F(AppendixWindowCommandsTest, TheListsKeysDoNothingAwayFromTheAppendixPage)
{
    CProgramStartup startup(false);
    CBlk000* main = nullptr;
    CMainFrame* frame = StartOnMainAppendix(startup, main);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(main, nullptr);
    OpenNavigationPage(*frame, 12001);
    ASSERT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == 12001; }));
    ASSERT_NE(GetAppendixDialog(), nullptr) << "the list lives on in its view";
    const int nodes = GetAppendixWork()->Tree().Nodes().GetCount();
    GetClosing().m_closingLocked.SetValue(1);
    for (const int command : {kCreate, kChange, kDelete})
        EXPECT_FALSE(frame->IsCommandEnabledNow(command)) << command;
    for (const char letter : {'R', 'N'})
    {
        SCOPED_TRACE(letter);
        m_presenter.boxes.clear();
        m_presenter.answers = {2, 2};
        EXPECT_FALSE(OpensAppendixDialog([letter] { wxUIActionSimulator().Char(letter, wxMOD_CONTROL); }, nullptr,
                                         std::chrono::milliseconds(800)));
        EXPECT_EQ(m_presenter.boxes.size(), 0u) << BoxTexts(m_presenter);
        EXPECT_EQ(GetAppendixWork()->Tree().Nodes().GetCount(), nodes);
        EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), 1);
    }
    if (wxToolBar* tools = frame->GetToolBar(); tools && tools->FindById(WxCommandId(kDelete)))
    {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(tools->GetToolEnabled(WxCommandId(kDelete))) << "the tool bar's \"Radera\"";
    }
    // Back on the page the same key asks to unlock first.
    OpenNavigationPage(*frame, kAppendixPageId);
    ASSERT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == kAppendixPageId; }));
    GetAppendixDialog()->GetListBox()->SetFocus();
    windowtest::ProcessEvents();
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    wxUIActionSimulator().Char('R', wxMOD_CONTROL);
    EXPECT_TRUE(windowtest::WaitFor([&] { return !m_presenter.boxes.empty(); }));
    ASSERT_EQ(m_presenter.boxes.size(), 1u) << BoxTexts(m_presenter);
    EXPECT_EQ(m_presenter.boxes[0].text, kUnlockClosing);
    EXPECT_EQ(GetAppendixWork()->Tree().Nodes().GetCount(), nodes);
    GetClosing().m_closingLocked.SetValue(0);
    QuitProgram(frame);
}

namespace
{
// The first cell of the window that offers "Välj konto" and takes a click,
// else the first that takes a click; 0 for none.
int AccountCellOf(CBlkFrame& window)
{
    int any = 0;
    for (int cell = 1; cell < 6000; ++cell)
    {
        if (!window.GetBlock().GetDescr()->GetItemByCell(cell))
            continue;
        const bool account = Holds(ContextCommands(window, cell), 45001);
        if ((account || any == 0) && ClickIntoCell(window, cell))
        {
            if (account)
                return cell;
            any = cell;
        }
    }
    return any;
}

} // namespace

// In an appendix window Ctrl+F10 ("Visa en lista över snabbvalstangenter")
// shows the split window's menu; each entry, picked from it as the user
// picks it, does what it names: the print centre, the main appendix's
// actions, the account list, a new appendix and the list's previous and
// next appendix.
TEST_F(AppendixWindowCommandsTest, TheAppendixWindowsQuickChoiceMenuRunsEachOfItsEntries)
{
    CProgramStartup startup(false);
    CBlk000* main = nullptr;
    CMainFrame* frame = StartOnMainAppendix(startup, main);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(main, nullptr);
    const int line = LineOfBlock(*GetAppendixDialog(), *main);
    ASSERT_GT(line, 0);
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    ASSERT_NE(FindBlockWindow(*main), nullptr);
    const int cell = AccountCellOf(*FindBlockWindow(*main));
    ASSERT_NE(cell, 0);

    const std::vector<std::string> entries = {"Skriv ut ...", "Åtgärder ...", "Välj konto ...", "-",
                                              "Ny",           "-",            "Föregående",     "Nästa"};
    const auto selectedLine = [] { return GetAppendixDialog()->GetTreeList().GetSelectedLine(); };
    const struct
    {
        std::string entry;
        std::function<bool(const std::function<void()>& pick)> opens;
    } cases[] = {
        {"Skriv ut ...", [](const std::function<void()>& pick) { return OpensModalPage<CPrintCentralDlg>(pick); }},
        {"Åtgärder ...", [](const std::function<void()>& pick) { return OpensModalPage<CStandardAtgardsDlg>(pick); }},
        {"Välj konto ...", [](const std::function<void()>& pick) { return OpensModalPage<CKontoSelectDlg>(pick); }},
        {"Ny",
         [](const std::function<void()>& pick) {
             std::string caption;
             return OpensAppendixDialog(pick, &caption) && caption == "Skapa ny bilaga";
         }},
        {"Föregående",
         [&](const std::function<void()>& pick) {
             pick();
             return windowtest::WaitFor([&] { return selectedLine() == line - 1; }, std::chrono::milliseconds(3000));
         }},
        {"Nästa",
         [&](const std::function<void()>& pick) {
             pick();
             return windowtest::WaitFor([&] { return selectedLine() == line + 1; }, std::chrono::milliseconds(3000));
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        OpenNavigationPage(*frame, kAppendixPageId);
        ASSERT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == kAppendixPageId; }));
        CTamrellBilDlg* page = GetAppendixDialog();
        // An appendix window stays above the main window and opens over its
        // middle: the user moves the open ones off the list before clicking
        // into it, else the click lands in the appendix window.
        const wxRect list = page->GetListBox()->GetScreenRect();
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* open = dynamic_cast<CBlkFrame*>(top); open && open->IsShown())
            {
                open->Move(list.GetRight() + 40, open->GetScreenPosition().y);
                windowtest::WaitFor([&] { return open->GetScreenPosition().x > list.GetRight(); },
                                    std::chrono::milliseconds(2000));
                // The manager moves the window on the screen a little later.
                windowtest::ProcessEvents(std::chrono::milliseconds(300));
            }
        ClickLine(*page->GetListBox(), line, wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(windowtest::WaitFor([&] { return selectedLine() == line; }));
        if (!FindBlockWindow(*main))
        {
            ASSERT_TRUE(OpenAppendixBlock(main->GetType(), main->GetBlockId()));
        }
        CBlkFrame* window = FindBlockWindow(*main);
        ASSERT_NE(window, nullptr);
        window->Raise();
        ASSERT_TRUE(ClickIntoCell(*window, cell));
        CShownPopupMenu menu(c.entry);
        m_presenter.boxes.clear();
        EXPECT_TRUE(c.opens([&] {
            wxUIActionSimulator().Char(WXK_F10, wxMOD_CONTROL);
            windowtest::WaitFor([&] { return menu.seen; }, std::chrono::milliseconds(3000));
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
        })) << BoxTexts(m_presenter);
        EXPECT_EQ(menu.Texts(), entries);
        EXPECT_TRUE(menu.chosen);
        ASSERT_NE(frame->GetNavigateBar(), nullptr) << "the program lives";
    }
    QuitProgram(frame);
}

namespace
{
// "Välj konto ..." picked from the menu that `open` shows.
std::function<void()> PickedFromMenu(std::function<void()> open)
{
    return [open] {
        CShownPopupMenu menu("Välj konto ...");
        open();
        windowtest::WaitFor([&] { return menu.seen; }, std::chrono::milliseconds(3000));
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        std::string texts;
        for (const CShownPopupMenu::SEntry& entry : menu.entries)
            texts += entry.text + (entry.enabled ? "" : " (grey)") + "; ";
        EXPECT_TRUE(menu.chosen) << texts;
    };
}

// Every failed check of the toolkit while it lives.
class CFailedChecks
{
public:
    CFailedChecks() : m_previous(wxSetAssertHandler(nullptr))
    {
        InstallToolkitAssertHandler([this](const std::string& text) { texts.push_back(text); });
    }
    ~CFailedChecks() { wxSetAssertHandler(m_previous); }
    std::vector<std::string> texts;

private:
    wxAssertHandler_t m_previous;
};

// The main appendix chosen on "Bilagor" opened in its window, and its
// first cell that offers "Välj konto"; null when there is none.
CBlkFrame* OpenOnAccountCell(CBlk000& main, int& cell)
{
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    CBlkFrame* window = FindBlockWindow(main);
    cell = window ? AccountCellOf(*window) : 0;
    return window && Holds(ContextCommands(*window, cell), 45001) ? window : nullptr;
}

struct SWayOfCommand
{
    const char* way;
    std::function<void()> act;
};
} // namespace

// A right-click in a main appendix's window, on the open account cell and
// on one that is not open, shows the block's menu, its edit entries first:
// its "Välj konto ..." opens the account choice, and the menu shows and runs
// without one failed check of the toolkit.
TEST_F(AppendixWindowCommandsTest, TheBlocksMenuShowsAndRunsWithoutAFailedToolkitCheck)
{
    CProgramStartup startup(false);
    CBlk000* main = nullptr;
    CMainFrame* frame = StartOnMainAppendix(startup, main);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(main, nullptr);
    int cell = 0;
    CBlkFrame* window = OpenOnAccountCell(*main, cell);
    ASSERT_NE(window, nullptr) << "no account cell";
    CFailedChecks failed;
    for (const bool open : {true, false})
    {
        SCOPED_TRACE(open ? "the open cell" : "a cell not open");
        window->Raise();
        if (open)
            MouseClickCell(*window, cell);
        else
            window->GetDocument().CommitEdit(*window->GetView(), false);
        EXPECT_TRUE(OpensModalPage<CKontoSelectDlg>(
            PickedFromMenu([&] { MouseClickCell(*window, cell, wxMOUSE_BTN_RIGHT); })))
            << "no account choice";
        ASSERT_EQ(FindBlockWindow(*main), window) << "the window lives";
    }
    EXPECT_TRUE(failed.texts.empty()) << failed.texts.size() << ": " << (failed.texts.empty() ? "" : failed.texts[0]);
    QuitProgram(frame);
}

// In a main appendix's window, on an account cell clicked with the mouse,
// the main window's commands on the appendix in front run as they do
// there: "Välj konto ..." from the quick-choice menu (Ctrl+F10) and by
// Ctrl+K opens the account choice (on another cell it is not offered),
// Ctrl+Alt+I the value help, which reads the window's cells.
TEST_F(AppendixWindowCommandsTest, TheMainWindowsKeysOnTheAppendixRunInItsWindow)
{
    CProgramStartup startup(false);
    CBlk000* main = nullptr;
    CMainFrame* frame = StartOnMainAppendix(startup, main);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(main, nullptr);
    int cell = 0;
    CBlkFrame* window = OpenOnAccountCell(*main, cell);
    ASSERT_NE(window, nullptr) << "no account cell";
    const SWayOfCommand chooseAccount[] = {
        {"the quick-choice menu", PickedFromMenu([] { wxUIActionSimulator().Char(WXK_F10, wxMOD_CONTROL); })},
        {"Ctrl+K", [] { wxUIActionSimulator().Char('K', wxMOD_CONTROL); }},
    };
    for (const SWayOfCommand& c : chooseAccount)
    {
        SCOPED_TRACE(c.way);
        window->Raise();
        MouseClickCell(*window, cell);
        ASSERT_EQ(window->GetView()->CellEdit().GetCell(), cell);
        EXPECT_TRUE(OpensModalPage<CKontoSelectDlg>(c.act)) << "no account choice";
        ASSERT_EQ(FindBlockWindow(*main), window) << "the window lives";
    }

    // On a cell that takes no account neither offers to choose one.
    int other = 0;
    for (int id = 1; id < 6000 && other == 0; ++id)
        if (id != cell && window->GetBlock().GetDescr()->GetItemByCell(id) && !Holds(ContextCommands(*window, id), 45001))
        {
            MouseClickCell(*window, id);
            if (window->GetView()->CellEdit().GetCell() == id)
                other = id;
        }
    ASSERT_NE(other, 0) << "no other cell takes a click";
    CShownPopupMenu quick;
    wxUIActionSimulator().Char(WXK_F10, wxMOD_CONTROL);
    ASSERT_TRUE(windowtest::WaitFor([&] { return quick.seen; }, std::chrono::milliseconds(3000)));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    ASSERT_NE(quick.Find("Välj konto ..."), nullptr);
    EXPECT_FALSE(quick.IsEnabled("Välj konto ...")) << "offered on cell " << other;
    EXPECT_FALSE(OpensModalPage<CKontoSelectDlg>([] { wxUIActionSimulator().Char('K', wxMOD_CONTROL); },
                                                {}, std::chrono::milliseconds(800)));

    // Ctrl+Alt+I: the value of the window's cell by its id.
    window->Raise();
    MouseClickCell(*window, cell);
    std::string value = "-";
    EXPECT_TRUE(OpensModalPage<CBlkVerdeHelpDlg>([] { wxUIActionSimulator().Char('I', wxMOD_CONTROL | wxMOD_ALT); },
                                                [&](CBlkVerdeHelpDlg& help, CModalContainerDlg&) {
                                                    help.SetIdText(std::to_string(cell));
                                                    value = help.GetValueText();
                                                }))
        << "Ctrl+Alt+I";
    EXPECT_EQ(value, main->GetCellText(cell));
    QuitProgram(frame);
}
