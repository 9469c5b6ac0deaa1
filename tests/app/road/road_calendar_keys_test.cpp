// The keys of a drop-down calendar on a page of the running program:
// Escape closes the calendar and nothing else, the keyboard focus is drawn
// where it goes, and Enter writes the focus day.
#include "company/view/foretags_uppg_ar_dlg.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "ui/ctrl/date_combo.h"

namespace
{
constexpr int kAnnualReportDataPage = 11003;
constexpr int kMeetingDateId = 8171;

using RoadCalendarKeysTest = CRoadProgramTest;

TEST_F(RoadCalendarKeysTest, TheMeetingDatesCalendarTakesEscapeAndTheArrowKeys)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(m_frame->ShowPage(kAnnualReportDataPage));
    windowtest::ProcessEvents();
    CBaseDialog2* page = ShownPage();
    ASSERT_NE(dynamic_cast<CForetagsUppgARDlg*>(page), nullptr);
    auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(kMeetingDateId));
    ASSERT_NE(combo, nullptr);
    ExpectCalendarKeysAsTheUserPressesThem(*combo, CPDate(2026, 5, 13), [&] {
        return ShownPage() == page && page->IsShownOnScreen();
    });
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
}
} // namespace
