/*
 * Checks which dialog or window names the shortcut list, that Ctrl+F10 asks for it, which menu
 * commands it collects, and which texts and keys the menus and tool tips carry. CListFrame stores
 * each request as a pair of kind and window, so the tests can compare it with the dialog or page
 * they put in front. The focus tests keep one order: show the page, set the focus, let events run,
 * then send the command or key. The other tests read the menu bar and tool bar without opening a
 * page.
 */
#include "ui/frame/app_main_frame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "ui/frame/base_dialog.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/shortcut_list.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/support/window_test.h"

namespace
{
// Records who asked for the shortcut list instead of showing it.
class CListFrame : public CAppMainFrame
{
public:
    using CAppMainFrame::CAppMainFrame;
    void ShowContextMenu(int kind, wxWindow* window) override { asked.push_back({kind, window}); }
    // Requests in the order they came, kind first. The focus test clears it before each step, so a
    // size of 1 means exactly one request.
    std::vector<std::pair<int, wxWindow*>> asked;
};

class CFieldPage : public CBaseDialog2
{
public:
    // The template id given here comes back as the kind of a request: 1234 for the page dialog,
    // 1235 for its child.
    CFieldPage(int templateId, const std::string& caption) : CBaseDialog2(templateId) { SetPageCaption(nullptr, true, caption); }
    void CreateControls() override
    {
        // The field exists only once CreateControls has run; until then the pointer is null.
        field = new wxTextCtrl(this, wxID_ANY, "1");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(field, 0, wxALL, 8);
        SetSizer(sizer);
    }
    wxTextCtrl* field = nullptr;
};

// A page dialog with a field of its own and one child page.
class CPageDialog : public CFieldPage
{
public:
    CPageDialog() : CFieldPage(1234, "")
    {
        child = new CFieldPage(1235, "&Allmänt");
        AddPageTab(child);
    }
    void CreateControls() override
    {
        // Must come first: the base creates the sizer that GetSizer() returns below.
        CFieldPage::CreateControls();
        UseTabAnchor();
        // Proportion 1 gives the anchor the height left over by the field, which was added with
        // proportion 0.
        GetSizer()->Add(GetTabAnchor(), 1, wxEXPAND | wxALL, 8);
    }
    CFieldPage* child = nullptr;
};

class CDialogPage : public CDialogPageView
{
public:
    CDialogPage(wxWindow* parent, unsigned number) : CDialogPageView(parent, number, "Grunduppgifter")
    {
        dialog = new CPageDialog;
        // Once attached, the dialog also answers for the view: focus set on the page itself must
        // still give a request for 1234.
        AttachDialog(dialog);
    }
    CPageDialog* dialog = nullptr;
};

class CPlainPage : public CDialogView
{
public:
    // This page has no dialog and so no template id; 77 is the kind its request must carry.
    CPlainPage(wxWindow* parent, unsigned number) : CDialogView(parent, number, "Startsida") { SetHelpId(77); }
};

class MainFrameShortcutsTest : public frametest::CFrameTest<CListFrame>
{
protected:
    void SetUp() override
    {
        MakeFrame("app_frame_shortcuts_test");
        // The assignment is also the return value, so the frame and the fixture hold the same
        // page. The pointer is null until the page is first shown.
        frame->RegisterPage(kViewStart, [this](wxWindow* parent) { return plain = new CPlainPage(parent, kViewStart); });
        frame->RegisterPage(kViewGrund, [this](wxWindow* parent) { return page = new CDialogPage(parent, kViewGrund); });
        ShowFrame(frametest::kStartAndBasicData, 800, 500);
    }
    CPlainPage* plain = nullptr;
    CDialogPage* page = nullptr;
};
}

// The dialog that holds the focus names the list by its template id; a
// page without a dialog by its help id; nothing in front, no list.
TEST_F(MainFrameShortcutsTest, TheListIsAskedForByTheDialogOrWindowInFront)
{
    // No page has been shown yet: the command is disabled, and sending it anyway must leave no
    // request.
    EXPECT_FALSE(IsEnabled(cmd::kShowShortcuts));
    Send(cmd::kShowShortcuts);
    EXPECT_TRUE(frame->asked.empty());

    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(IsEnabled(cmd::kShowShortcuts));
    CPageDialog* dialog = page->dialog;
    struct Case
    {
        wxWindow* focus;
        int kind;
        wxWindow* window;
    };
    // The innermost dialog around the focus decides. The child's field gives 1235 and the child,
    // although the child sits inside dialog 1234; the dialog's own field gives 1234.
    const Case cases[] = {
        {dialog->child->field, 1235, dialog->child},
        {dialog->field, 1234, dialog},
        {page, 1234, dialog}, // the view hands the focus to its dialog
    };
    for (const Case& c : cases)
    {
        frame->asked.clear();
        c.focus->SetFocus();
        // Lets the focus change take effect before the command looks for the dialog that holds it.
        windowtest::ProcessEvents();
        Send(cmd::kShowShortcuts);
        // An assert, since the next lines read element 0.
        ASSERT_EQ(frame->asked.size(), 1u) << c.kind;
        EXPECT_EQ(frame->asked[0].first, c.kind);
        EXPECT_EQ(frame->asked[0].second, c.window);
    }

    ASSERT_TRUE(frame->ShowPage(10000));
    ASSERT_NE(plain, nullptr);
    frame->asked.clear();
    plain->SetFocus();
    windowtest::ProcessEvents();
    Send(cmd::kShowShortcuts);
    ASSERT_EQ(frame->asked.size(), 1u);
    // Compares kind and window together. The outer parentheses keep the macro from splitting its
    // arguments at the commas of the pair.
    EXPECT_EQ(frame->asked[0], (std::pair<int, wxWindow*>{77, plain}));
}

TEST_F(MainFrameShortcutsTest, CtrlF10AsksForTheList)
{
    ASSERT_TRUE(frame->ShowPage(11002));
    // Simulated keys go to whatever window has the keyboard, so the frame is raised and the field
    // focused before the key is sent.
    frame->Raise();
    page->dialog->field->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    wxUIActionSimulator sim;
    sim.KeyDown(WXK_F10, wxMOD_CONTROL);
    sim.KeyUp(WXK_F10, wxMOD_CONTROL);
    // Where the display delivers no simulated keys, asked stays empty; after 2000 ms the test is
    // skipped, not failed.
    if (!windowtest::WaitFor([&] { return !frame->asked.empty(); }, std::chrono::milliseconds(2000)))
        GTEST_SKIP() << "no keyboard simulator on this display";
    EXPECT_EQ(frame->asked[0].first, 1234);
}

// The base frame's own list: the menu commands that carry a shortcut key.
TEST_F(MainFrameShortcutsTest, TheBaseListHoldsTheMenuCommandsWithShortcutKeys)
{
    // Works on the menu bar alone, so no page has to be open.
    const std::vector<SShortcutCommand> commands = CollectShortcutCommands(frame->GetMenuBar());
    const auto has = [&](int command) {
        return std::find_if(commands.begin(), commands.end(),
                            [&](const SShortcutCommand& c) { return c.command == command; }) != commands.end();
    };
    EXPECT_TRUE(has(cmd::kCalculator));
    EXPECT_TRUE(has(cmd::kSearchHelp));
    EXPECT_FALSE(has(cmd::kExit));
    EXPECT_TRUE(has(cmd::kCloseActive));
    EXPECT_TRUE(has(cmd::kPreviousActive));
    // The text is the menu label with its & mark, then a tab and the key name. The checks above
    // expect these commands to be present, so the comparisons have something to run on.
    for (const SShortcutCommand& c : commands)
    {
        if (c.command == cmd::kCalculator)
        {
            EXPECT_EQ(c.text, "&Räknare...\tF8");
        }
        // The list names the keys as the menus do.
        if (c.command == cmd::kCloseActive)
        {
            EXPECT_EQ(c.text, "&Stäng\tCtrl+F4");
        }
        if (c.command == cmd::kPreviousActive)
        {
            EXPECT_EQ(c.text, "&Föregående\tCtrl+Skift+F6");
        }
    }
    // A null menu bar gives an empty list.
    EXPECT_TRUE(CollectShortcutCommands(nullptr).empty());
}

// The window and help items show the texts and keys of the menus; the tool
// bar's navigation and report buttons carry their tool tips.
TEST_F(MainFrameShortcutsTest, WindowItemsAndToolTipsCarryTheirTexts)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const struct
    {
        int command;
        const char* label;
        int flags;
        // A key of 0 means that the item must have no accelerator at all; flags is then not looked
        // at.
        int key;
    } items[] = {
        {cmd::kCloseActive, "&Stäng", wxACCEL_CTRL, WXK_F4},
        {cmd::kNextActive, "N&ästa", wxACCEL_CTRL, WXK_F6},
        {cmd::kPreviousActive, "&Föregående", wxACCEL_CTRL | wxACCEL_SHIFT, WXK_F6},
        {cmd::kSupport, "Larnex Trvx Su&pport", 0, 0},
        {cmd::kVersionNews, "Versions&nyheter", 0, 0},
    };
    for (const auto& c : items)
    {
        SCOPED_TRACE(c.label);
        wxMenuItem* item = bar->FindItem(WxCommandId(c.command));
        ASSERT_NE(item, nullptr);
        // The label keeps its & marks, but the key text after the tab is cut off, since the key is
        // checked separately below.
        EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t').utf8_string(), c.label);
        // GetAccel returns a new object that the caller must delete, or null when the item has no
        // key.
        std::unique_ptr<wxAcceleratorEntry> key(item->GetAccel());
        if (c.key == 0)
        {
            EXPECT_EQ(key, nullptr);
            continue;
        }
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->GetFlags(), c.flags);
        EXPECT_EQ(key->GetKeyCode(), c.key);
    }
    wxToolBar* tools = frame->GetToolBar();
    ASSERT_NE(tools, nullptr);
    const std::pair<int, const char*> tips[] = {{40806, "Visa första"},        {40809, "Visa sista"},
                                                {32860, "Visa balansrapport"}, {33141, "Utskriftscentral (Ctrl+P)"},
                                                {cmd::kCalculator, "Miniräknare (F8)"}};
    // Tool ids go through WxCommandId just as the menu ids do. The id is printed on failure to
    // tell which button was wrong.
    for (const auto& [id, tip] : tips)
    {
        const wxToolBarToolBase* tool = tools->FindById(WxCommandId(id));
        ASSERT_NE(tool, nullptr) << id;
        EXPECT_EQ(tool->GetShortHelp().utf8_string(), tip) << id;
    }
}
