#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/editor/view/ar_help_dlg.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// The report dialog on the test report, as the frame hosts it: the frame
// sends it the list-step and description commands as menu events.
class ArDlgStepsTest : public ardlgtest::CArPageTest<ardlgtest::CK2Closing>
{
protected:
    ArDlgStepsTest()
    {
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, false));
        OpenPage(wxSize(1100, 760));
    }
    ~ArDlgStepsTest() override
    {
        if (CARHelpDlg* help = CARHelpDlg::Find())
            help->Destroy();
    }
    void Send(int command)
    {
        ASSERT_TRUE(dialog->WantsCommand(command)) << command;
        wxCommandEvent event(wxEVT_MENU, command);
        event.SetEventObject(dialog);
        dialog->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    }
    bool Enabled(int command)
    {
        wxUpdateUIEvent event(command);
        event.SetEventObject(dialog);
        dialog->ProcessWindowEvent(event);
        return event.GetSetEnabled() && event.GetEnabled();
    }
    int Last() const { return static_cast<int>(dialog->GetLines().size()) - 1; }
};
} // namespace

TEST_F(ArDlgStepsTest, StepsWalkTheDocumentListAndDisableAtItsEnds)
{
    ASSERT_GE(Last(), 2);
    ASSERT_TRUE(dialog->SelectLine(0));
    EXPECT_FALSE(Enabled(40806));
    EXPECT_FALSE(Enabled(40807));
    EXPECT_TRUE(Enabled(40808));
    EXPECT_TRUE(Enabled(40809));
    Send(40808);
    EXPECT_EQ(dialog->GetSelectedLine(), 1);
    Send(40809);
    EXPECT_EQ(dialog->GetSelectedLine(), Last());
    EXPECT_FALSE(Enabled(40808));
    EXPECT_FALSE(Enabled(40809));
    EXPECT_TRUE(Enabled(40806));
    // At the end a next step does nothing.
    Send(40808);
    EXPECT_EQ(dialog->GetSelectedLine(), Last());
    Send(40807);
    EXPECT_EQ(dialog->GetSelectedLine(), Last() - 1);
    Send(40806);
    EXPECT_EQ(dialog->GetSelectedLine(), 0);
    Send(40807);
    EXPECT_EQ(dialog->GetSelectedLine(), 0);
    // The tree follows the steps.
    EXPECT_EQ(dialog->GetLines()[0].heading->GetName(),
              dialog->GetTree()->GetTitle(dialog->GetTree()->GetSelectedDocumentLine()));
    EXPECT_EQ(dialog->GetTree()->GetSelectedDocumentLine(), 0);
}

TEST_F(ArDlgStepsTest, DescriptionWindowShowsAndFollowsTheShownDocument)
{
    CReportDoc* document = report.GetDataDoc();
    ASSERT_NE(document, nullptr);
    document->GetHeading(0)->SetHelpText("Här beskrivs det första dokumentet.");
    ASSERT_TRUE(dialog->SelectLine(1));
    ASSERT_TRUE(dialog->SelectLine(0));
    EXPECT_EQ(CARHelpDlg::Find(), nullptr);
    EXPECT_TRUE(Enabled(CArDlg::kCmdDescription));
    Send(CArDlg::kCmdDescription);
    CARHelpDlg* help = CARHelpDlg::Find();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetDialogWindow()->GetLabel().utf8_string(), "Beskrivning");
    // The document's text, then the text of its alternative in the data file.
    const std::string both = "Här beskrivs det första dokumentet.\r\n\r\nHjälp till alternativet";
    EXPECT_EQ(help->GetEdit()->GetValue().utf8_string(), both);
    EXPECT_FALSE(windowtest::SaveScreenshot(help->GetDialogWindow(), "ar_help_dlg").empty());
    // A second command focuses the same window.
    Send(CArDlg::kCmdDescription);
    EXPECT_EQ(CARHelpDlg::Find(), help);
    // Another document without a description empties it at once.
    Send(40809);
    EXPECT_EQ(help->GetEdit()->GetValue().utf8_string(), "");
    // Closed, the program forgets it; the text waits for the next opening.
    help->GetDialogWindow()->Close();
    windowtest::ProcessEvents();
    EXPECT_EQ(CARHelpDlg::Find(), nullptr);
    Send(40806);
    EXPECT_EQ(CARHelpDlg::GetDescription(), both);
}
