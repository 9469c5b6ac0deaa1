/*
 * Compares and aligns a calendar's selection with typed text, parsing the text afresh on each
 * call. The first selected date stands for the whole selection.
 */
#include "ui/ctrl/calendar_drop_rules.h"

#include "ui/ctrl/date_control_data.h"

namespace
{
CPDate ParseTyped(const std::string& text)
{
    // The result of Parse is not checked here; callers ask HasValue instead.
    CPDate typed(EDateInit::Unset);
    typed.Parse(text);
    return typed;
}
} // namespace

bool TypedDateMatchesCalendar(const CPDateControlData& data, const std::string& typedText)
{
    const CPDate typed = ParseTyped(typedText);
    CPDateEx first;
    int position = 0;
    data.GetFirstSelected(first, position);
    // Text that yields no date counts as empty, so it matches a calendar without a selection.
    if (!typed.HasValue() && !first.HasValue())
        return true;
    return typed.HasValue() && first.HasValue() && typed.GetYear() == first.GetYear() &&
           typed.GetMonth() == first.GetMonth() && typed.GetDay() == first.GetDay();
}

void SyncCalendarToTypedDate(CPDateControlData& data, const std::string& typedText)
{
    const CPDate typed = ParseTyped(typedText);
    // With 5 and 6 May selected and 5 May typed, the dates match, but the size of 2 still reduces
    // the selection to 5 May.
    if (!TypedDateMatchesCalendar(data, typedText) || data.GetSelection().size() > 1)
    {
        data.ClearSelection();
        if (typed.HasValue())
            data.Select(typed, false);
    }
    // Runs even when the selection was kept, so the calendar opens on the right month.
    data.ShowMonthOf(typed.HasValue() ? typed : data.GetDefaultDate());
}

std::string CalendarDateText(const CPDateControlData& data)
{
    CPDateEx first;
    int position = 0;
    data.GetFirstSelected(first, position);
    std::string text;
    if (first.HasValue())
        first.FormatText(text, 2, '-');
    return text;
}
