// "Klar" ticked on a main appendix's action in the running program: the
// action gets the user's signature beside today's date, and the audit
// export carries it.
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "blocks/blk000/blk000.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/start_data.h"
#include "export/audit_file_set.h"
#include "export/view/audit_export_work.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/actions/actions_section.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/atgards_dlg.h"
#include "transactions/view/transactions_work.h"

namespace
{
class AppendixActionsSignTest : public CTestCompanySession
{
protected:
    AppendixActionsSignTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

// Runs the command once and lets callbacks work the two dialogs it brings up: the picker takes the
// first standard action, then the checklist ticks it. Afterwards the stored action and the
// exported element are compared with the signature set at the start.
TEST_F(AppendixActionsSignTest, KlarSignsTheAppendixActionForTheChecklistAndTheAuditExport)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The user's signature, as the start data give it.
    CAppSettings& settings = CAppSettings::Get();
    // The signature is changed in a copy, so the start data the program began with stay as they
    // were and the same pointer can be handed back at the end.
    const CKHAppData* started = &settings.GetStartData();
    CKHAppData user = *started;
    user.m_signature = "EKL";
    settings.SetStartData(&user);
    settings.SetSignature("EKL");
    ASSERT_EQ(settings.GetSignature(), "EKL");
    CBlk000* block = appendixroad::ChooseMainAppendix(*frame);
    ASSERT_NE(block, nullptr);
    CActionsSection* actions = FindActionsSection(&GetClosing());
    ASSERT_NE(actions, nullptr);
    // Starting from zero makes the later count of 1 proof that the picker added the action.
    ASSERT_EQ(actions->Appendix().CountPostsForAppendix(block->GetId()), 0);

    // Set inside the dialog callbacks and checked after the command returns, so that a failed
    // click does not abandon a dialog that is still open.
    bool picked = false, ticked = false;
    // Registered before the command runs, because the modal dialogs hold up RunCommand until they
    // close.
    WhenShown<CStandardAtgardsDlg>([&](CStandardAtgardsDlg& picker) {
        CPGrid* grid = picker.GetGrid();
        if (grid->GetNumberRows() > 0)
        {
            gridtest::ClickCell(grid, 0, 0);
            picked = windowtest::WaitFor([grid] { return grid->GetCellValue(0, 0) == "1"; });
        }
        // In the checklist that comes up once the picker is gone, "Klar" is
        // clicked on the action and "&OK" keeps it.
        if (CAtgardsDlg* checklist = appendixroad::ChecklistOf(picker))
            checklist->GetDialogWindow()->Bind(wxEVT_SHOW, [checklist, &ticked](wxShowEvent& event) {
                // Skip lets the normal handling of the show event go on.
                event.Skip();
                // The event also comes when the window is hidden, so the clicks are tied to
                // showing. CallAfter puts them off until the event loop runs again, when the
                // checklist can take input.
                if (event.IsShown())
                    checklist->CallAfter([checklist, &ticked] {
                        windowtest::ProcessEvents();
                        CPGrid* list = checklist->GetGrid();
                        gridtest::ClickCell(list, 0, 1);
                        ticked = windowtest::WaitFor([list] { return list->GetCellValue(0, 1) == "1"; });
                        gridtest::ClickWindow(gridtest::FindButton(checklist, "&OK"));
                        // If the "&OK" click did not close the checklist, it is ended here;
                        // otherwise RunCommand would never return and the test would hang instead
                        // of failing.
                        if (checklist->IsModal())
                            checklist->EndModal(wxID_CANCEL);
                    });
            });
        // Closing the picker is what lets the checklist come up, so the show handler has to be
        // bound before this click.
        gridtest::ClickWindow(picker.FindWindow(wxID_OK));
        if (picker.IsModal())
            picker.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdAppendixActions);
    windowtest::ProcessEvents();
    ASSERT_TRUE(picked);
    EXPECT_TRUE(ticked);
    ASSERT_EQ(actions->Appendix().CountPostsForAppendix(block->GetId()), 1) << "the action was not taken";
    const CAtgardPost* post = actions->Appendix().GetPostForAppendix(block->GetId(), 0);
    ASSERT_NE(post, nullptr);
    // The click set more than the ready mark: the signature is the "EKL" given above, and a date
    // was filled in.
    EXPECT_EQ(post->ready, 1);
    EXPECT_EQ(post->signature, "EKL");
    EXPECT_TRUE(post->date.HasValue());

    // One action gives one element, in which ready 1 is written as "Ja" and the signature stands
    // in its own tag.
    const std::vector<std::string> elements = AuditSourcesOf(GetClosing()).appendixActions();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_NE(elements[0].find("<Sign>EKL</Sign>"), std::string::npos) << elements[0];
    EXPECT_NE(elements[0].find("<Klar>Ja</Klar>"), std::string::npos) << elements[0];
    QuitProgram(frame);
    // Put back after the program has quit, since the settings object is shared and the changed
    // copy is local to this test.
    settings.SetStartData(started);
}
