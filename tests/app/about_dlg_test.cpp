/*
 * Shows the about dialog inside its container and checks its caption, version and year labels,
 * then that terms of use which cannot be opened give one warning and leave the dialog up.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include "app/about_dlg.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/shell.h"

TEST(AboutDlg, ShowsTitleVersionAndYears)
{
    auto* container = windowtest::ShowInContainer(new CAboutDlg());
    auto& dialog = *container;
    windowtest::ProcessEvents();

    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Om Larnex Tamrell");
    auto* version = dynamic_cast<wxStaticText*>(dialog.FindWindow(CAboutDlg::kIdVersion));
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->GetLabel().StartsWith("Version "));
    auto* years = dynamic_cast<wxStaticText*>(dialog.FindWindow(CAboutDlg::kIdYears));
    ASSERT_NE(years, nullptr);
    EXPECT_TRUE(years->GetLabel().Contains("1998-2025"));
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "about_dialog").empty());
    // Destroying a top-level window only queues its deletion, so the events pumped next let it go
    // before the test ends.
    container->Destroy();
    windowtest::ProcessEvents();
}

TEST(AboutDlg, TermsOfUseThatCannotOpenWarnsAndStaysOpen)
{
    // Declared before the scoped object that takes its address, so it is destroyed after it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // This program exits with a failure status and shows nothing, so opening the PDF fails without
    // starting a viewer.
    SetShellOpenProgram("/bin/false");

    auto* container = windowtest::ShowInContainer(new CAboutDlg());
    auto& dialog = *container;
    windowtest::ProcessEvents();
    wxCommandEvent click(wxEVT_BUTTON, CAboutDlg::kIdTermsOfUse);
    // ProcessEvent runs the click's handler before it returns, so the warning can be counted at
    // once.
    dialog.FindWindow(CAboutDlg::kIdTermsOfUse)->GetEventHandler()->ProcessEvent(click);

    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("Kan ej öppna PDF-filen."), std::string::npos);
    EXPECT_TRUE(dialog.IsShown());
    SetShellOpenProgram("xdg-open");
    container->Destroy();
    windowtest::ProcessEvents();
}
