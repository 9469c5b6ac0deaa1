// The record steps of the frame's tool bar and menu on the account pages
// that move over their rows themselves, shown by their menu commands.
#include <gtest/gtest.h>

#include <string>

#include "accounts/view/konto_menu.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/grid/grid_window.h"

namespace
{
constexpr int kCmdAccountSummary = 33113;

// The record steps of the frame's tool bar and menu ("Visa första",
// "Visa föregående", "Visa nästa", "Visa sista") on the account pages that
// move over their rows themselves: enabled while there is a row to go to,
// and chosen they move the current row.
struct SStepCase
{
    const char* name;
    int command; // the menu command that shows the page
    int pageId;
};

class AccountPageRecordStepsTest : public CFieldRoundTripSession, public testing::WithParamInterface<SStepCase>
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }

    // The frame's answer for the command, as its tool bar and menu ask it.
    static bool IsEnabled(CMainFrame& frame, int command)
    {
        wxUpdateUIEvent event(WxCommandId(command));
        event.SetEventObject(&frame);
        frame.ProcessWindowEvent(event);
        return event.GetSetEnabled() && event.GetEnabled();
    }

    static int CurrentRow(CPGrid& grid)
    {
        int r = -1, c = -1;
        return grid.GetCurCell(r, c) ? r : -1;
    }
};

TEST_P(AccountPageRecordStepsTest, TheStepsFollowTheCurrentRow)
{
    constexpr int kFirst = 40806, kPrevious = 40807, kNext = 40808, kLast = 40809;
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ChooseFromMenu(*frame, GetParam().command);
    ASSERT_TRUE(windowtest::WaitFor([&] {
        return ActiveView(*frame) && ActiveView(*frame)->GetShownPageId() == GetParam().pageId &&
               ActiveView(*frame)->GetDialog();
    }));
    auto* grid = roundtrip::FindShown<CPGrid>(ActiveView(*frame)->GetDialog());
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->GetNumberRows(), 2);
    const int last = grid->GetNumberRows() - 1;
    // Each step from where the one before left the current row.
    const struct
    {
        int command;
        int row; // the current row after the step
    } steps[] = {{kLast, last}, {kPrevious, last - 1}, {kFirst, 0}, {kNext, 1}};
    ChooseFromMenu(*frame, kFirst);
    for (const auto& step : steps)
    {
        const int before = CurrentRow(*grid);
        EXPECT_EQ(IsEnabled(*frame, step.command), before != step.row) << step.command << " at row " << before;
        ChooseFromMenu(*frame, step.command);
        EXPECT_EQ(CurrentRow(*grid), step.row) << step.command;
    }
    ChooseFromMenu(*frame, kFirst);
    EXPECT_FALSE(IsEnabled(*frame, kFirst));
    EXPECT_FALSE(IsEnabled(*frame, kPrevious));
    EXPECT_TRUE(IsEnabled(*frame, kNext));
    EXPECT_TRUE(IsEnabled(*frame, kLast));
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, AccountPageRecordStepsTest,
                         testing::Values(SStepCase{"ChartOfAccounts", kCmdKontoplanPage, kPageKontoplan},
                                         SStepCase{"AccountSummary", kCmdAccountSummary, kPageKontoSamman}),
                         [](const testing::TestParamInfo<SStepCase>& info) { return std::string(info.param.name); });
} // namespace
