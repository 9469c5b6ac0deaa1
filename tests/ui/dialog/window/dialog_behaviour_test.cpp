/*
 * Drives real dialogs, buttons and frames and then asks the toolkit what became of them: hook
 * order, focus, stored positions, freezing, the wait cursor count, templates and size. Tests built
 * on template 9901 first load the fixture through one shared helper. Windows are created with new
 * and given back with Destroy, and events are processed before checks on effects that arrive
 * through the event loop.
 */
#include <unistd.h>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "tests/support/window_test.h"
#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/no_redraw.h"
#include "ui/dialog/subclass_wnd.h"
#include "ui/dialog/template_loader.h"
#include "ui/dialog/wait_cursor.h"

namespace
{
constexpr int kTemplateId = 9901;

bool LoadFixtureTemplates()
{
    // The static runs the load once, on the first call. Later tests get the remembered result, so
    // a failed load stops each of them at its ASSERT_TRUE instead of being tried again.
    static const bool loaded =
        LoadDialogTemplateFile(std::string(TAMRELL_TEST_DATA_DIR) + "/ui/dialog/bound_fields.xrc");
    return loaded;
}

// Takes the dialog down at scope exit, also when a failed ASSERT leaves the test early. A test
// that uses it must not destroy the same dialog itself.
struct CDialogCloser
{
    CPDialog* dialog;
    ~CDialogCloser()
    {
        dialog->Hide();
        dialog->Destroy();
        // wxWidgets may delete a destroyed window only later, from the event loop, so events are
        // handled here before the next test starts.
        windowtest::ProcessEvents();
    }
};

class CCountingHook : public CSubclassWnd
{
public:
    CCountingHook(std::vector<int>& order, int tag) : m_order(order), m_tag(tag) {}

protected:
    bool WindowProc(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_BUTTON)
            m_order.push_back(m_tag);
        // False passes the event on, so two hooks on one button both record their tags.
        return false;
    }

private:
    // Refers to the test's own vector, which is declared before the hooks and therefore outlives
    // them.
    std::vector<int>& m_order;
    int m_tag;
};

TEST(SubclassWnd, NewestHookFirstAndAllOffWhenTheWindowGoes)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "hooks");
    auto* button = new wxButton(frame, 7, "x");
    std::vector<int> order;
    CCountingHook older(order, 1);
    CCountingHook newer(order, 2);
    older.HookWindow(button);
    newer.HookWindow(button);
    wxCommandEvent click(wxEVT_BUTTON, 7);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));

    // The older hook lies beneath the newer one, so this takes a hook out of the middle of the
    // chain. The newer one must keep working: the same click now records 2 alone.
    older.HookWindow(nullptr);
    order.clear();
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(order, std::vector<int>{2});

    // The newer hook is still attached here. It has to forget the button at once, since its own
    // destructor runs at the end of the test, when the button is gone.
    button->Destroy();
    EXPECT_EQ(newer.GetHookedWindow(), nullptr);
    frame->Destroy();
    windowtest::ProcessEvents();
}

class CEnterDialog : public CPDialog2
{
};

TEST(BaseDialogWindow, EnterWalksFieldsAndDisablingMovesTheFocus)
{
    ASSERT_TRUE(LoadFixtureTemplates());
    auto* dialog = new CEnterDialog;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, kTemplateId));
    CDialogCloser closer{dialog};
    dialog->GetCtrl(1)->SetId(11); // no OK button: Enter moves on
    dialog->Show();
    windowtest::ProcessEvents();
    CPEdit* amount = CPEdit::AttachTo(dialog, 1001, 0x40A);
    CPEdit* date = CPEdit::AttachTo(dialog, 1002, 0x406);
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(date, nullptr);
    amount->SetFocus();
    // SetFocus may take effect later, and Enter moves on from the field that has the focus, so the
    // test waits until it has arrived.
    windowtest::WaitFor([&] { return wxWindow::FindFocus() == amount; });
    dialog->OnEnterKey();
    windowtest::ProcessEvents();
    EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(date));
    EXPECT_EQ(dialog->GetLastFocusId(), 1002);

    // A negative target still leads to the control with the positive number: -1001 moves the focus
    // from 1002 back to 1001.
    date->enterTarget = -1001;
    dialog->OnEnterKey();
    windowtest::ProcessEvents();
    EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(amount));

    dialog->EnableCtrl(1001, false);
    windowtest::ProcessEvents();
    EXPECT_NE(wxWindow::FindFocus(), static_cast<wxWindow*>(amount));
    EXPECT_FALSE(amount->IsEnabled());
    EXPECT_EQ(amount->GetCtrlColorKind(0), 2u);
}

class CTempAppSupport : public CAppSupportEx
{
public:
    explicit CTempAppSupport(std::string folder) : m_folder(std::move(folder)) {}
    std::string GetIniFolder() const override { return m_folder; }
    std::string GetIniFileName() const override { return "dialogs.ini"; }
    std::string GetAppName() const override { return "TRVX Tamrell"; }

private:
    std::string m_folder;
};

TEST(BaseDialogWindow, SavedPositionComesBack)
{
    ASSERT_TRUE(LoadFixtureTemplates());
    // The process id keeps simultaneous runs apart, and the removal clears what an earlier run
    // with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("dlg_window_pos-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    CTempAppSupport support(folder.string());
    support.InitAppSupport("/usr/bin/tamrell2025", "");
    {
        auto* dialog = new CPDialog2;
        // Set before the dialog is created; the position must be in the settings once the dialog
        // has been hidden and destroyed.
        dialog->savePosition = true;
        ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, kTemplateId));
        dialog->Show();
        windowtest::ProcessEvents();
        dialog->SetSize(30, 40, 500, 300);
        windowtest::ProcessEvents();
        dialog->Hide();
        dialog->Destroy();
        windowtest::ProcessEvents();
    }
    // The key ends in the template number, so each template has a position of its own.
    const std::string saved = support.GetSettingString("DialogPos9901", "");
    EXPECT_FALSE(saved.empty());
    auto* again = new CPDialog2;
    ASSERT_TRUE(again->CreateFromTemplate(nullptr, kTemplateId));
    CDialogCloser closer{again};
    EXPECT_TRUE(again->RestoreWindowPos());
    // Compared with the stored width rather than with 500, so the check also holds where the
    // window system gave the dialog another size.
    EXPECT_EQ(again->GetSize().x, ParseDialogPos(saved)->Width());
    std::filesystem::remove_all(folder);
}

TEST(NoRedraw, FreezesUnlessSwitchedOff)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "freeze");
    {
        CNoRedraw none;
        EXPECT_FALSE(none.IsCovering());
    }
    CNoRedraw::ResetSettingCache();
    {
        // The inner scope matters: the destructor has to thaw the frame before the check below it.
        CNoRedraw cover(frame);
        EXPECT_TRUE(cover.IsCovering());
        EXPECT_TRUE(frame->IsFrozen());
    }
    EXPECT_FALSE(frame->IsFrozen());
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

namespace
{
TEST(BaseDialogWindow, DialogHidesTheWaitCursorWhileOpen)
{
    ASSERT_TRUE(LoadFixtureTemplates());
    SetWaitCursorCount(2);
    auto* dialog = new CPDialog2;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, kTemplateId));
    // The count drops to 0 at creation, before any Show, and the 2 comes back once the dialog is
    // destroyed.
    EXPECT_EQ(GetWaitCursorCount(), 0);
    dialog->Destroy();
    windowtest::ProcessEvents();
    EXPECT_EQ(GetWaitCursorCount(), 2);
    ResetWaitCursorCount();
}
} // namespace

namespace
{
TEST(TemplateLoader, LoadsTemplatesFromMemoryAndRefusesBrokenOnes)
{
    std::string error;
    EXPECT_TRUE(InitDialogTemplates(&error)) << error;
    const std::string xrc =
        "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\">"
        "<object class=\"wxDialog\" name=\"9902\"><title>Minne</title>"
        "<object class=\"wxTextCtrl\" name=\"1500\"><pos>4,4d</pos><size>40,12d</size></object>"
        "</object></resource>";
    ASSERT_TRUE(LoadDialogTemplateBytes("memory_test.xrc", xrc.data(), xrc.size()));
    auto* dialog = new CPDialog;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, 9902));
    EXPECT_NE(dynamic_cast<wxTextCtrl*>(dialog->GetCtrl(1500)), nullptr);
    // The help id is the template number plus 0x20000, here 131072 + 9902 = 140974.
    EXPECT_EQ(dialog->GetHelpId(), 0x20000 + 9902);
    dialog->Destroy();
    windowtest::ProcessEvents();
    const std::string broken = "<resource><object class=\"wxDialog\"";
    EXPECT_FALSE(LoadDialogTemplateBytes("broken.xrc", broken.data(), broken.size()));
}
} // namespace

namespace
{
TEST(ExtendedDialogWindow, SizesItselfToItsContent)
{
    ASSERT_TRUE(LoadFixtureTemplates());
    auto* dialog = new CPDialog2;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, kTemplateId));
    CDialogCloser closer{dialog};
    dialog->Show();
    windowtest::ProcessEvents();
    // Read before the controls are hidden, so the expected height rests on the margins of the full
    // layout.
    const SMargins margins = dialog->GetMargins();
    EXPECT_GE(margins.right, 6);
    EXPECT_GE(margins.bottom, 6);
    // Without the buttons and the note the content ends below the last field.
    for (int id : {1, 2, 1004})
        dialog->GetCtrl(id)->Hide();
    dialog->SizeToContent();
    windowtest::ProcessEvents();
    const wxRect last = dialog->GetCtrl(1003)->GetRect();
    // GetBottom() is the last row inside the field, so 1 is added to reach the content's end: a
    // field at y 100 with height 20 has bottom 119 and ends at 120.
    EXPECT_EQ(dialog->GetClientSize().y, last.GetBottom() + 1 + margins.bottom);
    EXPECT_EQ(dialog->GetContentRect().Height(), dialog->GetClientSize().y);
}
} // namespace
