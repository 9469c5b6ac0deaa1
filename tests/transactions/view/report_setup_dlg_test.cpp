#include "transactions/view/report_setup_dlg.h"

#include <gtest/gtest.h>

#include "tests/support/window_test.h"

namespace
{
TEST(ReportSetupDlgTest, KeepsTheWholeFaceAndTheTypedSize)
{
    const std::string longFace = "Ett mycket långt typsnittsnamn för rapporterna";
    CReportSetupDlg dialog(nullptr, "DejaVu Sans", "10");
    dialog.Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog.GetFace(), "DejaVu Sans");
    dialog.SetFace(longFace);
    EXPECT_EQ(dialog.GetFace(), longFace) << "not cut to 31 characters";
    dialog.SetSize(2);
    EXPECT_EQ(dialog.GetSize(), "2");
    EXPECT_EQ(dialog.GetSampleSize(), 4);
    dialog.SetFace("DejaVu Sans");
    dialog.SetSize(14);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "report_setup_dialog").empty());
    dialog.Hide();
}
}

#include "transactions/view/restore_msg_dlg.h"

namespace
{
TEST(RestoreMsgDlgTest, AsksForTheClosingOfTheCompany)
{
    CRestoreMsgDlg dialog(nullptr, "Bokslut 2024", "Testab");
    EXPECT_EQ(dialog.GetQuestion(), "Ska tamrellet Bokslut 2024 för bolag Testab återställas?");
    dialog.Answer(CRestoreMsgDlg::kNextCompany);
    EXPECT_EQ(dialog.GetReturnCode(), 13);
}
}
