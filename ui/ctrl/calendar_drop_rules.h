#pragma once

#include <string>

class CPDateControlData;

// How a calendar drop-down and the date typed in its combo stay in step.

// Whether the typed text means the calendar's first selected date: both
// empty, or both valid and the same day.
bool TypedDateMatchesCalendar(const CPDateControlData& data, const std::string& typedText);

// When the calendar opens: a typed date other than the selected one (or a
// calendar holding several dates) replaces the selection; the calendar
// then shows the month of the typed date, or of the default date when the
// text is no date.
void SyncCalendarToTypedDate(CPDateControlData& data, const std::string& typedText);

// The first selected date as the edit shows it (year-month-day with '-'); empty without one.
std::string CalendarDateText(const CPDateControlData& data);
