/*
 * Drives a notebook page and the dialog it hosts through resizing, focus, the help number, Escape
 * and the close command. A fixture builds a real frame with a notebook, creates the dialog inside
 * the page and adds the page as a tab; the tests then hand made-up events to the dialog and read
 * the outcome from the notebook and from a counter in the dialog. Pending events are pumped after
 * showing, resizing and sending, so the assertions see the state after queued work has run.
 */
#include "ui/frame/mdi_dialog.h"

#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "tests/support/window_test.h"
#include "ui/ctrl/toolkit_id.h"

namespace
{
// A dialog beside the work pages with a name field and a button; its
// QueryClose answers what the test sets.
class CNoteDlg : public CMDIDialog
{
public:
    static constexpr int kNameId = 3001;
    static constexpr int kButtonId = 3002;
    CNoteDlg() : CMDIDialog(4711) {}
    // Counts each call as well as answering, so a test can tell "was never asked" from "was asked
    // and said no".
    int AskSave() override
    {
        ++asked;
        return answer;
    }
    int answer = kAnswerNo;
    int asked = 0;

protected:
    void CreateControls() override
    {
        // The button is created before the text field and so is the first child, which is what the
        // focus test expects when no initial-focus id applies.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxButton(this, kButtonId, "Knapp"));
        sizer->Add(new wxTextCtrl(this, kNameId, ""), 1, wxEXPAND);
        SetSizer(sizer);
    }
};

struct SFrameWithNotebook
{
    SFrameWithNotebook()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(700, 500));
        notebook = new wxAuiNotebook(frame);
        mdi = new CBaseMDI(notebook);
        dialog = new CNoteDlg();
        // The dialog is created in the page before the page becomes a tab; the result is kept
        // because a constructor cannot use ASSERT_TRUE, so each test checks it first.
        created = dialog->CreateInFrame(*mdi);
        notebook->AddPage(mdi, "Anteckning", true);
        frame->Show();
        windowtest::ProcessEvents();
    }
    ~SFrameWithNotebook()
    {
        // Destroying a top-level window is deferred by wxWidgets, so the events are pumped to let
        // it happen before the next test. The child windows go with the frame and are not deleted
        // here.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    // Only looks the pointer up among the tabs, so it can be asked after the page has been closed.
    bool IsOpen() const { return notebook->GetPageIndex(mdi) != wxNOT_FOUND; }

    wxFrame* frame = nullptr;
    wxAuiNotebook* notebook = nullptr;
    CBaseMDI* mdi = nullptr;
    CNoteDlg* dialog = nullptr;
    bool created = false;
};

void PressEscape(CMDIDialog& dialog)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    // The key names the text field as its source, as if the user had been typing there, but is
    // handed straight to the dialog's handler.
    key.SetEventObject(dialog.FindWindow(CNoteDlg::kNameId));
    dialog.GetEventHandler()->ProcessEvent(key);
    windowtest::ProcessEvents();
}

void SendRequestClose(CMDIDialog& dialog)
{
    wxCommandEvent command(wxEVT_MENU, WxCommandId(CMDIDialog::kCmdRequestClose));
    command.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(command);
    windowtest::ProcessEvents();
}
} // namespace

// The frame hosts its dialog at its own size and gives the first focus to
// the dialog's initial-focus control.
TEST(MDIDialog, TheFrameHostsTheDialogAndFocusesItsInitialControl)
{
    SFrameWithNotebook window;
    ASSERT_TRUE(window.created);
    EXPECT_EQ(window.mdi->GetDialog(), window.dialog);
    EXPECT_EQ(window.dialog->GetFrame(), window.mdi);
    EXPECT_EQ(window.dialog->GetSize(), window.mdi->GetClientSize());
    // A second size shows that the dialog follows the page later on too, not just when it is
    // created.
    window.frame->SetSize(900, 650);
    windowtest::ProcessEvents();
    EXPECT_EQ(window.dialog->GetSize(), window.mdi->GetClientSize());

    // No initial-focus id: the first control; with one: that control.
    window.dialog->SetInitialFocus();
    EXPECT_EQ(wxWindow::FindFocus(), window.dialog->FindWindow(CNoteDlg::kButtonId));
    window.dialog->SetInitialFocusId(CNoteDlg::kNameId);
    window.dialog->SetInitialFocus();
    EXPECT_EQ(wxWindow::FindFocus(), window.dialog->FindWindow(CNoteDlg::kNameId));
    // A disabled initial control: the first control again.
    window.dialog->FindWindow(CNoteDlg::kNameId)->Disable();
    window.dialog->SetInitialFocus();
    EXPECT_EQ(wxWindow::FindFocus(), window.dialog->FindWindow(CNoteDlg::kButtonId));
    EXPECT_EQ(window.mdi->GetHelpContext(), 0u) << "no help id";
    window.mdi->SetHelpId(700);
    // A help id that is set is reported with 0x20000 added: 700 becomes 131772, while the unset
    // case above stays plain 0.
    EXPECT_EQ(window.mdi->GetHelpContext(), 700u + 0x20000);
}

// Escape never closes the window; the close command does, unless the
// dialog answers "cancel" to its close question.
TEST(MDIDialog, EscapeDoesNothingAndTheCloseCommandAsksTheDialog)
{
    SFrameWithNotebook window;
    ASSERT_TRUE(window.created);
    PressEscape(*window.dialog);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.dialog->asked, 0);

    window.dialog->answer = CMDIDialog::kAnswerCancel;
    SendRequestClose(*window.dialog);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.dialog->asked, 1);
    EXPECT_FALSE(window.mdi->MayClose());

    window.dialog->answer = CMDIDialog::kAnswerNo;
    // Asking must not close the page by itself, since the dialog is used again on the next line.
    EXPECT_TRUE(window.mdi->MayClose());
    SendRequestClose(*window.dialog);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(window.notebook->GetPageCount(), 0u);
}
