// The new-closing guide's chart step under a window manager: its window
// opens wholly on the screen, tall enough to show a good many rows of the
// chart, and the user can make it larger, whether the chart is still empty
// (typed by hand) or holds the accounts an SIE file brought. The frame is
// measured on the X server, as the manager drew it.
#include <gtest/gtest.h>

#include <string>

#include <wx/dialog.h>
#include <wx/grid.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_dlg.h"
#include "app/guide/guide_work.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/server_stacking.h"
#include "tests/support/window_test.h"

namespace
{
class ChartStepSizeTest : public CTestCompanySession
{
protected:
    ChartStepSizeTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

wxGrid* FindGrid(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (auto* grid = dynamic_cast<wxGrid*>(child))
            return grid;
        if (wxGrid* inner = FindGrid(*child))
            return inner;
    }
    return nullptr;
}
} // namespace

TEST_F(ChartStepSizeTest, TheChartStepShowsManyRowsOnTheScreenAndCanBeMadeLarger)
{
    ASSERT_TRUE(m_company.Written());
    struct SCase
    {
        const char* name;
        bool emptyChart; // a chart typed by hand starts empty
    };
    for (const SCase& c : {SCase{"a chart typed by hand", true}, SCase{"the chart of an SIE file", false}})
    {
        SCOPED_TRACE(c.name);
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        if (c.emptyChart)
            GetKontoHanterare().DeleteAllKonton();
        const auto& editChart = GetGuideFrameHooks().editChart;
        ASSERT_TRUE(editChart);
        bool shown = false;
        windowtest::SServerStanding standing;
        int rowsShown = 0;
        int grown = 0;
        WhenShown<CKontoDlg>([&](CKontoDlg& chart) {
            shown = true;
            auto* container = dynamic_cast<wxDialog*>(wxGetTopLevelParent(&chart));
            ASSERT_NE(container, nullptr);
            standing = windowtest::WaitForStandingOnServer(*container);
            if (wxGrid* grid = FindGrid(chart))
            {
                rowsShown = (grid->GetGridWindow()->GetClientSize().y) / grid->GetDefaultRowSize();
                // Made taller, the window gives the chart the room.
                const int before = grid->GetGridWindow()->GetClientSize().y;
                container->SetSize(container->GetSize() + wxSize(0, 150));
                windowtest::WaitFor([&] { return grid->GetGridWindow()->GetClientSize().y > before; });
                grown = grid->GetGridWindow()->GetClientSize().y - before;
            }
            if (container->IsModal())
                container->EndModal(wxID_CANCEL);
        });
        editChart(frame);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(standing.OnScreen()) << standing.DescribeFrame();
        EXPECT_TRUE(standing.resizable) << standing.DescribeFrame();
        EXPECT_GE(rowsShown, 10) << standing.DescribeFrame();
        EXPECT_GE(standing.frameHeight, 400) << standing.DescribeFrame();
        EXPECT_GE(grown, 100) << "the chart did not grow with its window";
        GetClosing().SetModified(false);
        frame->Close(true);
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
}
