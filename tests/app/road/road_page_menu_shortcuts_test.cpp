// The pages' own menus in the running program show their shortcuts on the
// Swedish letters (Ctrl+Ö "Översätt ..." on the annual report's text box and
// on the templates' rows) beside their items, the toolkit is not asked to
// read them (it logs each one it cannot), and the key runs the item's command
// on the page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/timer.h>

#include "app/appendix_window_frame.h"
#include "app/guide/mall_dialog_view.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/translate_dlg.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/page/brrr_tree_list.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/menu_shortcut.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/frame_commands.h"
#include "report/view/rich_edit_ctrl.h"

namespace
{
// Every text the toolkit and the program log while it is the active target.
class CKeptLog : public wxLog
{
public:
    CKeptLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~CKeptLog() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<std::string> texts;

protected:
    void DoLogRecord(wxLogLevel, const wxString& text, const wxLogRecordInfo&) override
    {
        texts.push_back(text.utf8_string());
    }

private:
    wxLog* m_previous;
};

wxDialog* OpenModal()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsShown() && dialog->IsModal())
            return dialog;
    return nullptr;
}

template <class T>
bool HoldsOfType(wxWindow* root)
{
    if (dynamic_cast<T*>(root))
        return true;
    for (wxWindow* child : root->GetChildren())
        if (HoldsOfType<T>(child))
            return true;
    return false;
}

// Ctrl and a letter as the toolkit hands the key to the focused window: a
// char-hook event carrying the letter the user's layout gives, travelling up
// to the page, and when no window takes it the key-down event, which the
// program's key filter sees.
void PressCtrlLetter(wxWindow* focus, char32_t letter)
{
    for (const wxEventType type : {wxEVT_CHAR_HOOK, wxEVT_KEY_DOWN})
    {
        wxKeyEvent event(type);
        event.m_uniChar = static_cast<wxChar>(letter);
        event.m_keyCode = type == wxEVT_CHAR_HOOK ? static_cast<int>(letter) : WXK_NONE;
        event.SetControlDown(true);
        event.SetEventObject(focus);
        event.SetId(focus->GetId());
        if (type == wxEVT_CHAR_HOOK)
            event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
        if (focus->GetEventHandler()->ProcessEvent(event))
            return;
    }
}

// Whether `act` opens a modal window holding a T; the window is cancelled.
// A timer looks for it, as it may open from inside a menu's own loop.
template <class T>
bool OpensDialog(wxWindow* focus, const std::function<void()>& act)
{
    focus->SetFocus();
    windowtest::ProcessEvents();
    bool opened = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&opened, &timer](wxTimerEvent&) {
        if (wxDialog* dialog = OpenModal(); dialog && HoldsOfType<T>(dialog))
        {
            opened = true;
            timer.Stop();
            dialog->EndModal(wxID_CANCEL);
        }
    });
    timer.Start(50);
    act();
    windowtest::WaitFor([&] { return opened; }, std::chrono::milliseconds(2000));
    timer.Stop();
    windowtest::ProcessEvents();
    return opened;
}

// The menu a right-click at `point` (on the screen) of `window` opens, read
// and closed again.
void OpenMenu(wxWindow* window, const wxPoint& point, CShownPopupMenu& menu)
{
    wxContextMenuEvent click(wxEVT_CONTEXT_MENU, window->GetId(), point);
    click.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(click);
    windowtest::WaitFor([&] { return menu.seen; });
    windowtest::ProcessEvents();
    wxLog::FlushActive();
}

void ExpectShownShortcut(const CShownPopupMenu& menu, const std::string& text, char32_t letter)
{
    ASSERT_TRUE(menu.seen) << "no menu opened";
    const CShownPopupMenu::SEntry* entry = menu.Find(text);
    ASSERT_NE(entry, nullptr) << "no item \"" << text << "\"";
    EXPECT_EQ(entry->shortcut, letter) << text;
    EXPECT_TRUE(entry->ctrl) << text;
    EXPECT_FALSE(entry->shift) << text;
    EXPECT_FALSE(entry->alt) << text;
}

void ExpectNoAcceleratorComplaint(const CKeptLog& log)
{
    for (const std::string& text : log.texts)
    {
        EXPECT_EQ(text.find("Unrecognized accel key"), std::string::npos) << text;
        EXPECT_EQ(text.find("Unknown accel modifier"), std::string::npos) << text;
    }
}

class RoadPageMenuShortcutsTest : public CRoadProgramTest
{
};
} // namespace

// The annual report's text box: its menu's "Översätt ..." shows Ctrl+Ö, and
// Ctrl+Ö in the box opens the translation of its text.
TEST_F(RoadPageMenuShortcutsTest, TheReportTextBoxMenuShowsCtrlOAndTheKeyTranslates)
{
    InstallShippedTemplates();
    ASSERT_NE(Start(), nullptr);
    GetClosing().m_englishReport.SetValue(1);
    auto* editor = dynamic_cast<CArDlg*>(OpenReportPage(CArDlg::kPageId));
    ASSERT_NE(editor, nullptr);
    editor->SetReviewMode(false);
    int line = -1;
    for (int i = 0; i < static_cast<int>(editor->GetLines().size()) && line < 0; ++i)
    {
        if (!editor->SelectLine(i))
            continue;
        windowtest::ProcessEvents();
        if (editor->GetBodyBox()->IsShown() && editor->GetBodyBox()->IsEnabled())
            line = i;
    }
    ASSERT_GE(line, 0) << "no document with a text box";

    CKeptLog log;
    CShownPopupMenu menu;
    OpenMenu(editor->GetBodyBox(), editor->GetBodyBox()->GetScreenRect().GetPosition() + wxPoint(8, 8), menu);
    ExpectShownShortcut(menu, "Översätt ...", U'Ö');
    ExpectNoAcceleratorComplaint(log);

    EXPECT_TRUE(OpensDialog<CTranslateDlg>(editor->GetBodyBox(), [&] { PressCtrlLetter(editor->GetBodyBox(), U'Ö'); }))
        << "Ctrl+Ö opened no translation";
    EXPECT_EQ(OpenModal(), nullptr);
}

// The balance sheet's template: a row's menu shows "Översätt ..." with
// Ctrl+Ö while the English report is on, and Ctrl+Ö on the row opens its
// translation; its quick-choice menu shows "Ändra" with Ctrl+Ä, and Ctrl+Ä
// opens the row's dialog.
TEST_F(RoadPageMenuShortcutsTest, TheTemplatePagesMenusShowTheirSwedishShortcutsAndTheKeysRun)
{
    ASSERT_NE(Start(), nullptr);
    GetClosing().m_englishReport.SetValue(1);
    ASSERT_TRUE(m_frame->ShowPage(mallview::kPageBalanceSheet));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CMallDialogView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CBrRrMallDlg* page = view->GetTemplatePage();
    ASSERT_NE(page, nullptr);
    // A heading row, chosen with the mouse as the menu opens over it.
    CBrRrTreeList& tree = page->Editor().Tree();
    int line = -1;
    for (int i = 0; i < tree.GetLineCount() && line < 0; ++i)
        if (auto* row = static_cast<CBrRrMallNodeInfo*>(tree.GetNodeAtLine(i)); row && row->IsHeading())
            line = i;
    ASSERT_GE(line, 0) << "no heading row";
    CBrRrTreeListBox* list = page->GetTreeBox();
    ASSERT_NE(list, nullptr);
    list->SetSelection(line);
    windowtest::ProcessEvents();
    const wxRect rect = list->GetItemRect(static_cast<size_t>(line));

    CKeptLog log;
    CShownPopupMenu menu;
    OpenMenu(list, list->ClientToScreen(rect.GetPosition() + wxPoint(4, rect.height / 2)), menu);
    ExpectShownShortcut(menu, "Översätt ...", U'Ö');
    ExpectNoAcceleratorComplaint(log);

    EXPECT_TRUE(OpensDialog<CTranslateDlg>(list, [&] { PressCtrlLetter(list, U'Ö'); })) << "Ctrl+Ö opened no translation";
    EXPECT_EQ(OpenModal(), nullptr);

    // The page's quick-choice menu (Ctrl+F10, the frame's command) shows
    // "Ändra" with its Ctrl+Ä.
    CKeptLog quickLog;
    CShownPopupMenu quick;
    list->SetFocus();
    windowtest::ProcessEvents();
    wxCommandEvent keys(wxEVT_MENU, WxCommandId(cmd::kShowShortcuts));
    keys.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(keys);
    windowtest::WaitFor([&] { return quick.seen; });
    windowtest::ProcessEvents();
    wxLog::FlushActive();
    ExpectShownShortcut(quick, "Ändra", U'Ä');
    ExpectNoAcceleratorComplaint(quickLog);
    EXPECT_TRUE(OpensDialog<wxWindow>(list, [&] { PressCtrlLetter(list, U'Ä'); })) << "Ctrl+Ä changed nothing";
    EXPECT_EQ(OpenModal(), nullptr);
}

// The appendix page: its list's menu shows "Ändra bilaga..." with Ctrl+Ä,
// and Ctrl+Ä on the list, as the item chosen from the menu, opens the
// chosen appendix's dialog; the appendix's
// window, opened from the list, shows Ctrl+Ä and Ctrl+Å in its Kommando
// menu.
TEST_F(RoadPageMenuShortcutsTest, TheAppendixPageAndWindowShowTheirSwedishShortcutsAndTheKeyRuns)
{
    ASSERT_NE(Start(), nullptr);
    CBlk000* block = appendixroad::ChooseMainAppendixWhere(*m_frame, [](const CBlk000&) { return true; });
    ASSERT_NE(block, nullptr) << "no main appendix on the page";
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);
    wxWindow* list = page->GetListBox();

    CKeptLog log;
    CShownPopupMenu menu;
    OpenMenu(list, list->GetScreenRect().GetPosition() + wxPoint(8, 8), menu);
    ExpectShownShortcut(menu, "Ändra bilaga...", U'Ä');
    ExpectNoAcceleratorComplaint(log);
    EXPECT_TRUE(OpensDialog<CBilagaSkapa>(list, [&] { PressCtrlLetter(list, U'Ä'); }))
        << "Ctrl+Ä opened no appendix dialog";
    EXPECT_EQ(OpenModal(), nullptr);
    // The item chosen from the menu runs too.
    CShownPopupMenu choose("Ändra bilaga...");
    EXPECT_TRUE(OpensDialog<CBilagaSkapa>(list, [&] {
        OpenMenu(list, list->GetScreenRect().GetPosition() + wxPoint(8, 8), choose);
    })) << "the menu's item opened no appendix dialog";
    EXPECT_TRUE(choose.chosen);
    EXPECT_EQ(OpenModal(), nullptr);

    CKeptLog windowLog;
    ASSERT_TRUE(page->OpenLineAppendix(-1));
    windowtest::ProcessEvents();
    wxLog::FlushActive();
    CBlkFrame* window = FindBlockWindow(*block);
    ASSERT_NE(window, nullptr) << "the appendix's window did not open";
    ExpectNoAcceleratorComplaint(windowLog);
    const struct
    {
        int command;
        char32_t letter;
    } items[] = {{kCmdChangeAppendix, U'Ä'}, {appendixframe::kCmdWindowActions, U'Å'}};
    for (const auto& i : items)
    {
        wxMenuItem* item = window->GetMenuBar()->FindItem(WxCommandId(i.command));
        ASSERT_NE(item, nullptr) << i.command;
        bool ctrl = false, shift = false, alt = false;
        EXPECT_EQ(GetShownMenuShortcut(*item, ctrl, shift, alt), static_cast<unsigned>(i.letter)) << i.command;
        EXPECT_TRUE(ctrl) << i.command;
        EXPECT_FALSE(shift || alt) << i.command;
    }
}
