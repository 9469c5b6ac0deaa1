// "Ångra" in the annual report's text box, as the user reaches it: by the
// box's right-click menu and by Ctrl+Z. It takes back what "Radera ..."
// removed, styles and all, and a typed run in one step, as the program's
// other text fields do; a second undo brings the run back.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "report/editor/view/ar_dlg.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/view/rich_edit_ctrl.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/text_context_menu.h"

namespace
{
class CPaperClosing : public CNeutralReportClosing
{
public:
    CPaperClosing()
    {
        m_version.SetRegime(2);
        m_digital = false;
        m_version.SetVersion(21);
    }
};

class ReportTextUndoTest : public ardlgtest::CArPageTest<CPaperClosing>
{
protected:
    ReportTextUndoTest()
    {
        // The text fields' menus and undo, as the program's start installs them.
        InstallTextContextMenus();
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, true));
        OpenPage(wxSize(1100, 760));
    }

    void RightClick(wxWindow* field, CShownPopupMenu& menu)
    {
        const wxRect rect = field->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, 12));
        windowtest::ProcessEvents();
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
        windowtest::WaitFor([&] { return menu.seen; });
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    }
};

TEST_F(ReportTextUndoTest, AngraTakesBackWhatRaderaRemovedAndATypedRunInOneStep)
{
    CPRichEditCtrl* box = dialog->GetBodyBox();
    ASSERT_NE(box, nullptr);
    // A text of the shown document with a style in it.
    const std::string original = "Bolaget @farbetar@n med miljön.";
    box->SetMarkup(original);
    box->MarkDirty();
    ASSERT_TRUE(dialog->StoreShown());
    frame->Raise();
    windowtest::ProcessEvents();
    wxUIActionSimulator input;
    const wxRect rect = box->GetScreenRect();
    input.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, 12));
    windowtest::ProcessEvents();
    input.MouseClick();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    ASSERT_TRUE(box->HasFocus()) << "the text box took no focus";
    ASSERT_EQ(box->GetMarkup(), original);

    {
        CShownPopupMenu nothingYet;
        RightClick(box, nothingYet);
        EXPECT_TRUE(nothingYet.seen) << "no menu";
        EXPECT_FALSE(nothingYet.IsEnabled("Ångra ...")) << "nothing was done yet";
    }

    // All of it marked and removed by the menu's "Radera ...".
    box->SelectAll();
    {
        CShownPopupMenu erase("Radera ...");
        RightClick(box, erase);
        EXPECT_TRUE(erase.chosen) << "\"Radera ...\" was not offered";
    }
    windowtest::ProcessEvents();
    EXPECT_EQ(box->GetValue().utf8_string(), "") << "Radera removed nothing";
    {
        CShownPopupMenu undo("Ångra ...");
        RightClick(box, undo);
        EXPECT_TRUE(undo.chosen) << "\"Ångra ...\" was not offered after Radera";
    }
    windowtest::ProcessEvents();
    EXPECT_EQ(box->GetMarkup(), original) << "Ångra did not bring back what Radera removed";

    // A run typed at the end goes in one step, and comes back in one.
    box->SetInsertionPointEnd();
    input.Text(" Och mer");
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const std::string typed = box->GetMarkup();
    ASSERT_NE(typed, original) << "the typed keys did not arrive";
    input.Char('z', wxMOD_CONTROL);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(box->GetMarkup(), original) << "Ctrl+Z took back less than the typed run";
    input.Char('z', wxMOD_CONTROL);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(box->GetMarkup(), typed) << "a second Ctrl+Z did not bring the run back";

    // What undo gave back is the document's text once the box is stored.
    {
        CShownPopupMenu undo("Ångra ...");
        RightClick(box, undo);
        EXPECT_TRUE(undo.chosen);
    }
    windowtest::ProcessEvents();
    ASSERT_TRUE(dialog->StoreShown());
    CReportRub* heading = dialog->GetLines()[dialog->GetSelectedLine()].heading;
    ASSERT_NE(heading, nullptr);
    std::string stored;
    if (CReportAlt* alt = heading->GetActiveAlt())
        for (int i = 0; i < alt->GetPartCount() && stored.empty(); ++i)
            if (alt->IsTextAt(i))
                stored = static_cast<CRepText*>(alt->GetPart(i))->GetSwedishText();
    EXPECT_EQ(stored, original);
}
} // namespace
