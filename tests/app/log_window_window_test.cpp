// The running program shows a message collection in its long-text dialog,
// with the collected messages and their markup drawn, and prints it through
// the program's print routine to the printer.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>

#include "app/main_window.h"
#include "print/print_data.h"
#include "print/printer_system.h"
#include "print/view/gtk_printer.h"
#include "print/view/ml_text_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "print/view/pdf_save_ui.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "ui/sys/window_presenter.h"
#include "util/file/log_message.h"

namespace
{
// The pages the printer got, by document.
std::vector<int> g_printed;

// Takes the place of the step that sends pages to a printer: it notes how many pages came and
// reports success, so nothing is printed. One call adds one entry, which makes the length of
// g_printed the number of documents.
bool RecordingSubmitter(const wxPrintData&, const std::string&, const std::vector<cairo_surface_t*>& pages, double,
                        double, std::string&)
{
    g_printed.push_back(static_cast<int>(pages.size()));
    return true;
}

// The program's printers, with the print dialog answered by the printer chosen.
class CAnsweredPrinters : public CGtkPrinterSystem
{
public:
    // Returns true as an accepted dialog would and leaves the printer names and mode as they came
    // in. The count shows whether printing asked at all.
    bool ShowPrintDialog(CPrinterNames&, CPrinterMode&) override
    {
        ++dialogs;
        return true;
    }
    int dialogs = 0;
};

class LogWindowTest : public CTestCompanySession
{
protected:
    LogWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
    // Both settings are global and outlive the test body, while the printer system they point to
    // is a local of that body. They are cleared here, also after a failed ASSERT, before the
    // session itself is taken down.
    void TearDown() override
    {
        CGtkPrinterContext::SetSubmitter(nullptr);
        SetPrinterSystem(nullptr);
        CTestCompanySession::TearDown();
    }
};

// Gives nullptr while no such dialog is shown, so it can serve as the condition of a wait.
CMLTextDlg* ShownLongTextDialog()
{
    // The dialog is the page of its window.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsShown())
            if (auto* dialog = dynamic_cast<CMLTextDlg*>(container->GetPage()))
                return dialog;
    return nullptr;
}

// Hands the click straight to the button's handlers, which have run when this returns; no pointer
// or focus is needed.
void Click(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}
} // namespace

TEST_F(LogWindowTest, TheCollectedMessagesShowInTheLongTextDialogAndPrint)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    InstallPrintWindows(frame);
    CAnsweredPrinters printers;
    printers.SetParentWindow(frame);
    SetPrinterSystem(&printers);
    CGtkPrinterContext::SetSubmitter(&RecordingSubmitter);
    // The list is global, so entries from an earlier run in the same process would spoil the
    // count.
    g_printed.clear();
    // The program's own boxes and dialogs, not the test's script.
    CWindowMessagePresenter windows;
    CScopedMessagePresenter shown(&windows);

    CLogMessage log;
    log.m_title = "Kontroll av tamrellet";
    log.m_heading = "@fFöljande konton saknas:@n";
    log.AddMessage("1930 Företagskonto");
    log.AddMessage("2440 Leverantörsskulder");

    bool acted = false;
    // Queued before ShowInDialog, because that call blocks until the dialog is closed; the steps
    // run inside its event loop. The captured locals stay alive for the same reason.
    wxTheApp->CallAfter([&] {
        ASSERT_TRUE(windowtest::WaitFor([] { return ShownLongTextDialog() != nullptr; }));
        windowtest::ProcessEvents();
        CMLTextDlg* dialog = ShownLongTextDialog();
        EXPECT_EQ(dialog->GetDialogWindow()->GetLabel().utf8_string(), "Kontroll av tamrellet");
        ASSERT_NE(dialog->GetTextWnd(), nullptr);
        const std::string plain = dialog->GetTextWnd()->GetPlainText();
        // rfind with position 0 tests for a prefix: had the leading "@f" been left in the text,
        // the heading would not stand at position 0 and the result would be npos.
        EXPECT_EQ(plain.rfind("Följande konton saknas:", 0), 0u) << plain; // the markup is drawn, not shown
        EXPECT_NE(plain.find("1930 Företagskonto"), std::string::npos);
        EXPECT_NE(plain.find("2440 Leverantörsskulder"), std::string::npos);
        windowtest::SaveScreenshot(dialog, "log_window");
        wxWindow* print = dialog->FindWindow(CMLTextDlg::kPrintId);
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->IsShown());
        Click(print); // printed; the dialog stays
        windowtest::ProcessEvents();
        EXPECT_TRUE(dialog->GetDialogWindow()->IsShown());
        // Closing ends the modal loop and lets ShowInDialog below return. `acted` is set last, so
        // it is true only if no ASSERT left the steps early.
        Click(dialog->FindWindow(CMLTextDlg::kCloseId));
        acted = true;
    });
    EXPECT_EQ(log.ShowInDialog(), 1);
    EXPECT_TRUE(acted);
    EXPECT_EQ(printers.dialogs, 1) << "the print asks for the printer";
    ASSERT_EQ(g_printed.size(), 1u) << "one document went to the printer";
    // The entry is the document's page count; a single page gives g_printed = {1}, one document
    // with one page.
    EXPECT_GE(g_printed[0], 1);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
