/*
 * Shows a log collection in its dialog and works the dialog while ShowInDialog blocks. The checks
 * are queued first and run from the dialog's event loop; printing goes to a routine that just
 * counts its calls.
 */
#include "ui/sys/text_dialog.h"
#include "ui/sys/window_presenter.h"

#include "tests/support/window_test.h"
#include "util/file/log_message.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>

namespace
{
// Gives null until such a dialog is shown, which is what the wait in the test polls for.
CTextDialog* OpenTextDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (auto* dialog = dynamic_cast<CTextDialog*>(window); dialog && dialog->IsShown())
            return dialog;
    }
    return nullptr;
}

void Click(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

TEST(TextDialog, ShowsTheCollectionAndPrintsOnRequest)
{
    CWindowMessagePresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    int prints = 0;
    // The routine captures the local `prints` by reference, so it must be taken out again before
    // the test ends, as the last call does.
    SetPrintRoutine([&](CPrintContent&) {
        ++prints;
        return true;
    });

    CLogMessage log;
    log.m_title = "Kontroll av bokslutet";
    log.m_heading = "@bFöljande konton saknas:@n";
    log.AddMessage("1930 Företagskonto");
    log.AddMessage("2440 Leverantörsskulder");

    bool acted = false;
    wxTheApp->CallAfter([&] {
        ASSERT_TRUE(windowtest::WaitFor([] { return OpenTextDialog() != nullptr; }));
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        CTextDialog* dialog = OpenTextDialog();
        const wxString shown = dialog->GetTextCtrl()->GetValue();
        EXPECT_TRUE(shown.StartsWith(wxString::FromUTF8("Följande konton saknas:"))); // markup codes not shown
        EXPECT_NE(shown.Find("2440"), wxNOT_FOUND);
        EXPECT_EQ(dialog->GetTitle(), "Kontroll av bokslutet");
        windowtest::SaveScreenshot(dialog, "text_dialog");
        Click(dialog->FindWindow(9013)); // print: the dialog stays
        EXPECT_TRUE(dialog->IsShown());
        // OK ends the modal loop; without a click that closes the dialog, ShowInDialog would not
        // return.
        Click(dialog->FindWindow(wxID_OK));
        acted = true;
    });
    EXPECT_EQ(log.ShowInDialog(), 1);
    EXPECT_TRUE(acted);
    EXPECT_EQ(prints, 1);
    SetPrintRoutine(nullptr);
}
}
