/*
 * Exercises the calendar's selection model together with the window logic on top of it. Clicks and
 * keys enter through the calendar, which changes the selection or the shown month in the model;
 * the model then writes its first selected date to the combo and notifies the calendar. The
 * fixture wires one model to a fake combo and a recording calendar, with March 2024 shown. Tests
 * without the fixture build their own model, to check the threshold, the grid or the order of
 * destruction.
 */
#include "ui/ctrl/date_control_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/ctrl/date_control_core.h"

namespace
{
// Holds the combo's text in memory. The model writes it through SetCalendarConnectorText, and
// tests assign it directly to play typed input that the model reads back.
class FakeCombo : public ICalendarCombo
{
public:
    std::string GetCalendarComboText() const override { return text; }
    bool SetCalendarConnectorText(const std::string& value) override
    {
        text = value;
        ++writes;
        return true;
    }
    int GetCalendarComboId() const override { return 4711; }
    void UpdateFromDate() override { ++updates; }

    std::string text;
    int writes = 0;
    int updates = 0;
};

// A calendar window that counts notifications and picks nothing itself.
class RecordingCalendar : public CDateControlCore
{
public:
    void NotifyParent() override { ++notifications; }
    int notifications = 0;

protected:
    void InvalidateCell(int index) override { invalidated.push_back(index); }

public:
    std::vector<int> invalidated;
};

std::string Text(const CPDate& date)
{
    // Format 2 with '-' gives texts such as 2024-03-15, the same form the model writes to the
    // combo, so both can be compared with the same literals.
    return date.ToText(2, '-');
}

std::vector<std::string> Selected(const CPDateControlData& data)
{
    std::vector<std::string> texts;
    for (const CPDate& date : data.GetSelection())
        texts.push_back(Text(date));
    return texts;
}

class CalendarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.SetCombo(&combo);
        // The month can be set before a calendar is attached, whereas NextMonth does nothing
        // without one.
        data.ShowMonthOf(CPDate(2024, 3, 1));
        calendar.AttachData(&data);
    }

    // Members are destroyed in reverse order, so the calendar and the combo go before the model
    // that was given their addresses. TheWindowOutlivesItsModel covers the opposite order.
    CPDateControlData data;
    FakeCombo combo;
    RecordingCalendar calendar;
};
} // namespace

TEST_F(CalendarFixture, SingleSelectionReplacesAndRewritesTheCombo)
{
    data.SetMultiSelect(false);
    data.Select(CPDate(2024, 3, 10), false);
    data.Select(CPDate(2024, 3, 15), false);
    EXPECT_EQ((std::vector<std::string>{"2024-03-15"}), Selected(data));
    EXPECT_EQ("2024-03-15", combo.text);
    // One notification for each Select, also when the new date replaces the old one.
    EXPECT_EQ(2, calendar.notifications);
}

TEST_F(CalendarFixture, SelectingAnEarlierDateShowsItInTheCombo)
{
    data.Select(CPDate(2024, 3, 15), false);
    data.Select(CPDate(2024, 3, 5), false); // inserted first
    EXPECT_EQ((std::vector<std::string>{"2024-03-05", "2024-03-15"}), Selected(data));
    // The selection is kept in date order and the combo shows its first date, not the latest pick:
    // 5 March goes in front of 15 March and takes over the text.
    EXPECT_EQ("2024-03-05", combo.text);
    data.Select(CPDate(2024, 3, 5), true); // toggled off: the first date changes
    EXPECT_EQ("2024-03-15", combo.text);
    data.Select(CPDate(2024, 3, 20), true); // appended
    data.Select(CPDate(2024, 3, 20), true); // removed; the first date stays
    EXPECT_EQ("2024-03-15", combo.text);
    data.Select(CPDate(2024, 3, 15), true);
    EXPECT_EQ("", combo.text);
    EXPECT_TRUE(data.IsSelectionEmpty());
}

TEST_F(CalendarFixture, ADateIsNeverSelectedTwice)
{
    data.Select(CPDate(2024, 3, 15), false);
    const int notified = calendar.notifications;
    // Without the toggle flag, selecting a date again changes nothing and sends no notification;
    // with it, the same call removes the date.
    data.Select(CPDate(2024, 3, 15), false);
    EXPECT_EQ(1u, data.GetSelection().size());
    EXPECT_EQ(notified, calendar.notifications);
    data.Select(CPDate(2024, 3, 15), true);
    EXPECT_TRUE(data.IsSelectionEmpty());
}

TEST_F(CalendarFixture, IterationOverTheSelection)
{
    for (int day : {3, 1, 2})
        data.Select(CPDate(2024, 3, day), false);
    CPDateEx date;
    int position = 0;
    // The position handed back is the index of the next date to fetch: 1 after the first of three
    // dates, 2 after the second and -1 once the last has been returned.
    data.GetFirstSelected(date, position);
    EXPECT_EQ("2024-03-01", Text(date));
    EXPECT_EQ(1, position);
    data.GetNextSelected(date, position);
    EXPECT_EQ("2024-03-02", Text(date));
    data.GetNextSelected(date, position);
    EXPECT_EQ("2024-03-03", Text(date));
    EXPECT_EQ(-1, position);
    // A position past the end gives an invalid date instead of reading outside the selection.
    position = 7;
    data.GetNextSelected(date, position);
    EXPECT_FALSE(date.IsValid());

    data.ClearSelection();
    // With nothing selected, GetFirstSelected falls back on the combo's text, so the result
    // depends on whether that text can be read as a date.
    combo.text = "not a date";
    data.GetFirstSelected(date, position);
    EXPECT_FALSE(date.IsValid());
    combo.text.clear();
    data.GetFirstSelected(date, position);
    EXPECT_TRUE(date.IsValid()); // empty counts as valid
}

TEST_F(CalendarFixture, MonthNavigation)
{
    // Months outside 1 to 12 are ignored, not clamped or carried into another year; March stays.
    // SetYear treats 12000 the same way.
    data.SetMonth(0);
    data.SetMonth(13);
    EXPECT_EQ(3, data.GetShownMonth());
    data.ShowMonthOf(CPDate(2024, 12, 1));
    data.NextMonth();
    EXPECT_EQ(2025, data.GetShownYear());
    EXPECT_EQ(1, data.GetShownMonth());
    data.PrevMonth();
    EXPECT_EQ(2024, data.GetShownYear());
    EXPECT_EQ(12, data.GetShownMonth());
    data.SetYear(12000);
    EXPECT_EQ(2024, data.GetShownYear());

    CPDateControlData alone;
    const int month = alone.GetShownMonth();
    alone.NextMonth(); // without a calendar window nothing moves
    EXPECT_EQ(month, alone.GetShownMonth());
}

TEST_F(CalendarFixture, DayTextColours)
{
    data.Select(CPDate(2024, 3, 10), false); // a Sunday
    data.Select(CPDate(2024, 3, 12), false);
    data.Select(CPDate(2024, 2, 28), false);
    // Precedence shows where rules collide. 10 March is selected but keeps the Sunday colour, and
    // 28 February is selected but stays grey because it lies outside the shown month. The selected
    // colour appears on 12 March, where neither applies.
    EXPECT_EQ(0x0000FFu, data.GetDayTextColor(CPDate(2024, 3, 10)));
    EXPECT_EQ(0xFFFFFFu, data.GetDayTextColor(CPDate(2024, 3, 12)));
    EXPECT_EQ(0x808080u, data.GetDayTextColor(CPDate(2024, 2, 28)));
    EXPECT_EQ(0x000000u, data.GetDayTextColor(CPDate(2024, 3, 13)));
    EXPECT_EQ(0x0000FFu, data.GetDayTextColor(CPDate(2024, 3, 29))); // Good Friday
}

TEST(CalendarThresholdTest, DatesOnOrBeforeTheThresholdAreNoDate)
{
    CPDateControlData data(CPDate(1900, 1, 1));
    FakeCombo combo;
    data.SetCombo(&combo);
    data.Select(CPDate(1899, 12, 31), false);
    EXPECT_EQ("", combo.text);
    data.ClearSelection();
    // The threshold also holds for typed text: a readable date before it leaves the selection
    // empty, while 2024-03-15 is taken.
    combo.text = "1899-12-31";
    data.ReadFromCombo();
    EXPECT_TRUE(data.IsSelectionEmpty());
    combo.text = "2024-03-15";
    data.ReadFromCombo();
    EXPECT_EQ((std::vector<std::string>{"2024-03-15"}), Selected(data));
    EXPECT_GE(combo.updates, 2);
}

TEST(CalendarGridTest, WeeksOfTheShownMonth)
{
    struct Case
    {
        int year, month;
        const char* first;
        const char* last;
        std::vector<int> weeks;
    };
    // Rows run from Monday to Sunday, and there are as many as the month needs: four for February
    // 2021, which starts on a Monday and has 28 days, and six for December 2024. Week numbers
    // follow the ISO rule, so January 2021 opens with week 53 of the year before and December 2024
    // ends with week 1 of the next.
    const Case cases[] = {
        {2024, 3, "2024-02-26", "2024-03-31", {9, 10, 11, 12, 13}},
        {2021, 2, "2021-02-01", "2021-02-28", {5, 6, 7, 8}},
        {2021, 1, "2020-12-28", "2021-01-31", {53, 1, 2, 3, 4}},
        {2024, 12, "2024-11-25", "2025-01-05", {48, 49, 50, 51, 52, 1}},
        {2020, 12, "2020-11-30", "2021-01-03", {49, 50, 51, 52, 53}},
    };
    for (const Case& c : cases)
    {
        CPDateControlData data;
        data.ShowMonthOf(CPDate(c.year, c.month, 1));
        CDateControlCore grid;
        grid.AttachData(&data);
        EXPECT_EQ(c.first, Text(grid.GetFirstVisibleDate())) << c.year << "-" << c.month;
        EXPECT_EQ(c.last, Text(grid.GetLastVisibleDate())) << c.year << "-" << c.month;
        EXPECT_EQ(c.weeks, grid.GetWeekNumbers()) << c.year << "-" << c.month;
    }
}

TEST_F(CalendarFixture, FocusCellAndKeys)
{
    // Cell 0 is Monday 26 February, so 1 March is four cells on.
    EXPECT_EQ(4, calendar.GetFocusIndex()); // 1 March 2024
    EXPECT_EQ("2024-03-01", Text(calendar.GetFocusDate()));
    calendar.SetFocusDate(CPDate(2024, 2, 26));
    ASSERT_EQ(0, calendar.GetFocusIndex());
    // Moving left from cell 0 leaves the grid, so the month before is shown and the focus lands on
    // the day before 26 February.
    EXPECT_TRUE(calendar.HandleCalendarKey(DATEKEY_LEFT, false, false));
    EXPECT_EQ(2, data.GetShownMonth());
    EXPECT_EQ("2024-02-25", Text(calendar.GetFocusDate()));

    // The focus cell keeps its place on the grid where that lies in the new month.
    calendar.HandleCalendarKey(DATEKEY_NEXT, false, false);
    EXPECT_EQ(3, data.GetShownMonth());
    // In February's grid, which starts on 29 January, the 25th is cell 27. Cell 27 of March's grid
    // is 26 February + 27 days = 24 March.
    EXPECT_EQ("2024-03-24", Text(calendar.GetFocusDate()));
    calendar.HandleCalendarKey(DATEKEY_DOWN, false, false);
    EXPECT_EQ("2024-03-31", Text(calendar.GetFocusDate()));
    calendar.HandleCalendarKey(DATEKEY_DOWN, false, false);
    EXPECT_EQ(4, data.GetShownMonth());
    EXPECT_EQ("2024-04-07", Text(calendar.GetFocusDate()));

    data.SetMultiSelect(false);
    EXPECT_TRUE(calendar.HandleCalendarKey(DATEKEY_RETURN, false, false));
    EXPECT_EQ("2024-04-07", combo.text);
    EXPECT_FALSE(calendar.HandleCalendarKey('A', false, false));
}

TEST_F(CalendarFixture, ClicksCtrlShiftAndDrag)
{
    // Cells: index 10 is Thursday 7 March 2024, index 12 Saturday 9 March.
    const SRect cell7 = calendar.GetCellRect(10);
    const SRect cell9 = calendar.GetCellRect(12);
    calendar.OnMouseDown(cell7.left + 2, cell7.top + 2, false, false);
    EXPECT_EQ((std::vector<std::string>{"2024-03-07"}), Selected(data));
    // The range runs from the date clicked before to this one, both ends included, so 8 March is
    // selected without being clicked.
    calendar.OnMouseDown(cell9.left + 2, cell9.top + 2, true, false); // Shift: range
    EXPECT_EQ((std::vector<std::string>{"2024-03-07", "2024-03-08", "2024-03-09"}), Selected(data));
    calendar.OnMouseDown(cell7.left + 2, cell7.top + 2, false, true); // Ctrl: toggle
    EXPECT_EQ((std::vector<std::string>{"2024-03-08", "2024-03-09"}), Selected(data));

    calendar.OnMouseDown(cell7.left + 2, cell7.top + 2, false, false);
    // Dragging takes in the cells between as well: 7, 8 and 9 March make three, with no date
    // counted twice.
    calendar.OnMouseMove(cell9.left + 2, cell9.top + 2, true);
    EXPECT_EQ(3u, data.GetSelection().size());
}

TEST_F(CalendarFixture, MonthButtonRepeatSpeedsUp)
{
    const SRect next = calendar.GetNextButtonRect();
    calendar.OnMouseDown(next.left + 2, next.top + 2, false, false);
    // The press itself moves from March to April; the three timer calls after it reach July, while
    // the interval shrinks from 700 to 350 and then 50.
    EXPECT_EQ(4, data.GetShownMonth());
    EXPECT_EQ(700, calendar.GetRepeatInterval());
    calendar.OnRepeatTimer();
    EXPECT_EQ(350, calendar.GetRepeatInterval());
    calendar.OnRepeatTimer();
    EXPECT_EQ(50, calendar.GetRepeatInterval());
    calendar.OnRepeatTimer();
    EXPECT_EQ(7, data.GetShownMonth());
    calendar.OnMouseUp();
    // A timer call that arrives after the button is released must not move the month any further.
    calendar.OnRepeatTimer();
    EXPECT_EQ(7, data.GetShownMonth());
}

TEST(CalendarGridTest, TheWindowOutlivesItsModel)
{
    CDateControlCore grid;
    auto data = std::make_unique<CPDateControlData>();
    grid.AttachData(data.get());
    ASSERT_EQ(&grid, data->GetControl());
    // Destroying the model must clear the window's pointer to it. After that, keys are reported as
    // not handled, and mouse and timer calls have to cope with having no model.
    data.reset();
    EXPECT_EQ(nullptr, grid.GetData());
    EXPECT_FALSE(grid.HandleCalendarKey(DATEKEY_LEFT, false, false));
    grid.OnMouseDown(40, 60, false, false);
    grid.OnRepeatTimer();
}
