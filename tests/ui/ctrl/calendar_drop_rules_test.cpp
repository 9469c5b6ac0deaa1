/*
 * Checks how a drop-down calendar follows the text typed in its date field: a date becomes the
 * only selection and sets the month shown, and other text empties the selection.
 */
#include "ui/ctrl/calendar_drop_rules.h"

#include <gtest/gtest.h>

#include "ui/ctrl/date_control_data.h"
#include "util/value/clock.h"

namespace
{
class CalendarDropRulesTest : public ::testing::Test
{
protected:
    // Declared before the data, so the calendar data is already constructed under the fixed date.
    CScopedFixedClock clock{CClockReading{2024, 3, 14, 12, 0, 0, 0}};
    CPDateControlData data;
};
} // namespace

TEST_F(CalendarDropRulesTest, OpeningShowsTheTypedDate)
{
    SyncCalendarToTypedDate(data, "2023-11-05");
    EXPECT_EQ("2023-11-05", CalendarDateText(data));
    EXPECT_EQ(11, data.GetFirstOfMonth().GetMonth());
    EXPECT_TRUE(TypedDateMatchesCalendar(data, "2023-11-05"));
    EXPECT_FALSE(TypedDateMatchesCalendar(data, "2023-11-06"));
}

TEST_F(CalendarDropRulesTest, TextThatIsNoDateClearsTheSelection)
{
    // June differs from both the typed November and the clock's March, so the month shown below
    // can only come from this default.
    data.SetDefaultDate(CPDate(2024, 6, 1));
    SyncCalendarToTypedDate(data, "2023-11-05");
    SyncCalendarToTypedDate(data, "");
    EXPECT_TRUE(data.IsSelectionEmpty());
    EXPECT_EQ(6, data.GetFirstOfMonth().GetMonth()); // the default date's month
    EXPECT_TRUE(TypedDateMatchesCalendar(data, ""));
    SyncCalendarToTypedDate(data, "32/13");
    EXPECT_TRUE(data.IsSelectionEmpty());
    EXPECT_EQ("", CalendarDateText(data));
}

TEST_F(CalendarDropRulesTest, SeveralSelectedDatesGiveWayToTheTypedOne)
{
    // The typed date is among the two selected, and still the other one has to go.
    data.SetMultiSelect(true);
    data.Select(CPDate(2024, 3, 1), false);
    data.Select(CPDate(2024, 3, 2), false);
    SyncCalendarToTypedDate(data, "2024-03-01");
    EXPECT_EQ(1u, data.GetSelection().size());
}
