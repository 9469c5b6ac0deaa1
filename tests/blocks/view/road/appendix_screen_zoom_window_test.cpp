// The forms of the appendix windows follow the width of the screen the
// program runs on: full size on this test's wide screen, 81 % on a screen
// 799 pixels wide or narrower.
#include <gtest/gtest.h>

#include <wx/display.h>

#include "blocks/blk_data2.h"
#include "blocks/blk_descr.h"
#include "blocks/view/blk_view.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"

namespace
{
class AppendixScreenZoomTest : public CTestCompanySession
{
protected:
    AppendixScreenZoomTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
    void TearDown() override
    {
        SetBlkScreenWidth(wxDisplay(0u).GetGeometry().GetWidth());
        CTestCompanySession::TearDown();
    }
};

// The width of the form of a main appendix opened from the appendix page,
// in the window's layout units; 0 when it did not open.
int OpenedFormWidth(CMainFrame& frame)
{
    CBlk000* block = appendixroad::ChooseMainAppendix(frame);
    if (!block)
        return 0;
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    CBlkFrame* window = FindBlockWindow(*block);
    if (!window)
        return 0;
    int width = 0;
    int height = 0;
    block->GetDescr()->GetExtent(width, height);
    window->Close();
    windowtest::ProcessEvents();
    return width;
}
} // namespace

// The program measures the screen when it starts: a narrow width left from
// before does not shrink the forms on this 1600-pixel screen; a narrow
// screen shows the same form at 81 %.
TEST_F(AppendixScreenZoomTest, TheFormsFollowTheWidthOfTheScreen)
{
    ASSERT_TRUE(m_company.Written());
    ASSERT_GT(wxDisplay(0u).GetGeometry().GetWidth(), 799);
    SetBlkScreenWidth(640);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const int wide = OpenedFormWidth(*frame);
    ASSERT_GT(wide, 0);

    SetBlkScreenWidth(799);
    const int narrow = OpenedFormWidth(*frame);
    EXPECT_NEAR(narrow, wide * 81 / 100, wide / 50) << "full size " << wide;

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
