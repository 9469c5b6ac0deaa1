/*
 * Drives two dialogs through their setters and getters and checks what their controls show. The
 * report setup page is created on the heap and shown in a container; destroying the container and
 * then processing events lets wxWidgets finish the deferred deletion before the test ends. The
 * restore question is built on the stack without a parent and is answered directly, with no user
 * input.
 */
#include "transactions/view/report_setup_dlg.h"

#include <gtest/gtest.h>

#include "tests/support/modal_page.h"
#include "tests/support/spin_controls.h"
#include "tests/support/window_test.h"

namespace
{
TEST(ReportSetupDlgTest, KeepsTheWholeFaceAndTheTypedSize)
{
    // The name has 46 characters, so a cut at 31 would end it after "typsnittsnamn " and fail the
    // comparison.
    const std::string longFace = "Ett mycket långt typsnittsnamn för rapporterna";
    auto* page = new CReportSetupDlg("DejaVu Sans", "10");
    auto* container = windowtest::ShowInContainer(page);
    CReportSetupDlg& dialog = *page;
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog.GetFace(), "DejaVu Sans");
    dialog.SetFace(longFace);
    EXPECT_EQ(dialog.GetFace(), longFace) << "not cut to 31 characters";
    dialog.SetSize(2);
    EXPECT_EQ(dialog.GetSize(), "2");
    // With 2 set, the size reads back as "2" while the sample reports 4: the sample's size is not
    // simply the stored number.
    EXPECT_EQ(dialog.GetSampleSize(), 4);
    dialog.SetFace("DejaVu Sans");
    dialog.SetSize(14);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "report_setup_dialog").empty());
    container->Destroy();
    windowtest::ProcessEvents();
}

// "Storlek:" shows its number and both of its buttons.
TEST(ReportSetupDlgTest, TheSizeShowsBothOfItsButtons)
{
    auto* page = new CReportSetupDlg("DejaVu Sans", "10");
    auto* container = windowtest::ShowInContainer(page);
    windowtest::ProcessEvents();
    EXPECT_EQ(windowtest::ExpectSpinControlsWhole(*container, "the report setup"), 1);
    container->Destroy();
    windowtest::ProcessEvents();
}
}

#include "transactions/view/restore_msg_dlg.h"

#include <wx/stattext.h>

namespace
{
TEST(RestoreMsgDlgTest, AsksForTheClosingOfTheCompany)
{
    CRestoreMsgDlg dialog(nullptr, "Ska tamrellet '2024' för bolaget '5566778899 Testab' återställas?");
    EXPECT_EQ(dialog.GetQuestion(), "Ska tamrellet '2024' för bolaget '5566778899 Testab' återställas?");
    auto* text = dynamic_cast<wxStaticText*>(dialog.FindWindow(1487));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel().utf8_string(), dialog.GetQuestion());
    dialog.Answer(CRestoreMsgDlg::kNextCompany);
    // The answer comes back as the dialog's return code, so 13 is what a caller sees for
    // kNextCompany.
    EXPECT_EQ(dialog.GetReturnCode(), 13);
}
}
