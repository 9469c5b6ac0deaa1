// The print centre offers the appendix the user is working on as
// "Aktuell bilaga", named by its number and name, and chooses it.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "report/print/print_centre_opening.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"

namespace
{
class AppendixPrintCentreTest : public CTestCompanySession
{
protected:
    AppendixPrintCentreTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

struct SCurrentChoice
{
    bool shown = false;
    bool enabled = false;
    bool chosen = false;
    std::string label;
};

// The appendix tab's "Aktuell bilaga" as the print centre opened from the
// menu shows it.
SCurrentChoice CurrentAppendixChoice(CMainFrame& frame)
{
    SCurrentChoice choice;
    WhenShown<CPrintCentralDlg>([&choice](CPrintCentralDlg& centre) {
        // The appendices' line of the report list ticked, which shows
        // their tab, and "Bilagor" on it.
        for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
            if (centre.GetLines()[line].tab == print_centre::EPrintTab::Appendices)
                centre.SetLineChecked(line, true);
        windowtest::ProcessEvents();
        if (auto* appendices = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowById(1764, &centre)))
        {
            appendices->SetValue(true);
            wxCommandEvent tick(wxEVT_CHECKBOX, 1764);
            tick.SetEventObject(appendices);
            tick.SetInt(1);
            appendices->GetEventHandler()->ProcessEvent(tick);
            windowtest::ProcessEvents();
        }
        if (auto* current = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(7020, &centre)))
        {
            choice.shown = true;
            choice.enabled = current->IsEnabled();
            choice.chosen = current->GetValue();
            choice.label = current->GetLabelText().utf8_string();
        }
        centre.EndModal(wxID_CANCEL);
    });
    frame.RunCommand(33056);
    windowtest::ProcessEvents();
    return choice;
}
} // namespace

TEST_F(AppendixPrintCentreTest, TheAppendixChosenOnTheAppendixPageIsTheCurrentAppendix)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);

    // No appendix in hand: nothing to offer, every appendix is the choice.
    const SCurrentChoice none = CurrentAppendixChoice(*frame);
    ASSERT_TRUE(none.shown);
    EXPECT_FALSE(none.enabled);
    EXPECT_FALSE(none.chosen);
    EXPECT_EQ(none.label, "Aktuell bilaga ");
    EXPECT_EQ(ProgramPrintOptions().Bilage.BlkUrval.GetValue(), 2);

    CBlk000* block = appendixroad::ChooseMainAppendix(*frame);
    ASSERT_NE(block, nullptr);
    const SCurrentChoice chosen = CurrentAppendixChoice(*frame);
    ASSERT_TRUE(chosen.shown);
    EXPECT_TRUE(chosen.enabled);
    EXPECT_TRUE(chosen.chosen);
    // Named as the appendix page's line shows it: its number and heading.
    const auto* node = dynamic_cast<const CBilageNodeInfo*>(GetAppendixDialog()->GetTreeList().GetSelectedNode());
    ASSERT_NE(node, nullptr);
    const std::string number = CTamrellsBilListBox::ColumnTexts(*node, *GetAppendixWork()).second;
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(chosen.label, "Aktuell bilaga " + number + " " + node->m_text);
    EXPECT_EQ(ProgramPrintOptions().Bilage.BlkUrval.GetValue(), 0);
    EXPECT_EQ(ProgramPrintOptions().Bilage.CurrentBlockType, block->GetType());
    EXPECT_EQ(ProgramPrintOptions().Bilage.CurrentBlockNumber, block->GetBlockId());

    // Opened in its window, the window's appendix is the one.
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    ASSERT_NE(FindBlockWindow(*block), nullptr);
    EXPECT_TRUE(CurrentAppendixChoice(*frame).chosen);
    QuitProgram(frame);
}
