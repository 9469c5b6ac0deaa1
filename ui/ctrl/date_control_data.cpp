/*
 * Keeps the selected dates in ascending order together with the month on display, and carries
 * changes between the combo's text and the calendar view. Adding or toggling a date goes through
 * Select, which rewrites the combo when needed and then notifies the view's parent. Stepping the
 * month goes through ShowMonth, which has the view bring its focus cell along and takes the step
 * back when that fails. Combo and view are borrowed pointers; while one is null, its part of the
 * work is skipped.
 */
#include "ui/ctrl/date_control_data.h"

#include <algorithm>

#include "util/value/holiday.h"

CPDateControlData::CPDateControlData(const CPDate& noDateThreshold)
    : m_shownYear(CPDate::TodayYear()), m_shownMonth(CPDate::TodayMonth()), m_threshold(noDateThreshold)
{
}

CPDateControlData::~CPDateControlData()
{
    if (m_control)
        m_control->OnCalendarDataDestroyed();
    // Only registered combos are told: a combo named by SetCombo alone may
    // be gone already.
    std::vector<ICalendarCombo*> told = m_holders;
    // The list is copied and emptied first, so a combo that calls RemoveHolder from its callback
    // does not disturb the loop.
    m_holders.clear();
    m_combo = nullptr;
    for (ICalendarCombo* combo : told)
        combo->OnCalendarDataDestroyed(this);
}

void CPDateControlData::AddHolder(ICalendarCombo* combo)
{
    if (combo && std::find(m_holders.begin(), m_holders.end(), combo) == m_holders.end())
        m_holders.push_back(combo);
}

// Also drops the combo as the current one, so that no later write goes to it.
void CPDateControlData::RemoveHolder(const ICalendarCombo* combo)
{
    m_holders.erase(std::remove(m_holders.begin(), m_holders.end(), combo), m_holders.end());
    if (m_combo == combo)
        m_combo = nullptr;
}

void CPDateControlData::SetFocusToCombo(bool onlyIfVisible)
{
    if (m_combo)
        m_combo->SetFocusToCombo(onlyIfVisible);
}

ColorRef CPDateControlData::GetDayTextColor(const CPDate& date) const
{
    // The checks are in order of rank: a day outside the month is grey even when selected, and a
    // selected holiday keeps the holiday colour.
    if (date.GetMonth() != m_shownMonth)
        return 0x808080;
    if (IsHoliday(date))
        return 0x0000FF;
    if (IsSelected(date))
        return 0xFFFFFF;
    return 0x000000;
}

CPDate CPDateControlData::GetFirstOfMonth() const
{
    CPDate first(EDateInit::Unset);
    first.SetDate(m_shownYear, m_shownMonth, 1);
    return first;
}

// Moves at most one month per call, so a date three months away needs three calls. The date comes
// back unchanged.
CPDate CPDateControlData::ScrollToward(const CPDate& date)
{
    if (date.GetYear() < m_shownYear || (date.GetYear() == m_shownYear && date.GetMonth() < m_shownMonth))
        PrevMonth();
    else if (date.GetYear() > m_shownYear || (date.GetYear() == m_shownYear && date.GetMonth() > m_shownMonth))
        NextMonth();
    return date;
}

// Pulls the focus date into the shown month: an earlier one goes to the first day, a later one to
// the last day, one inside stays. False means that no focus was set, and ShowMonth then restores
// the old month.
bool CPDateControlData::AdjustFocusToMonth()
{
    if (!m_control)
        return false;
    CPDate date = m_control->GetFocusDate();
    if (!date.HasValue())
        return false;
    const CPDate first = GetFirstOfMonth();
    if (!first.HasValue())
        return false;
    // Numbers the months in one row across the years: December 2023 gives 24288 and January 2024
    // gives 24289.
    const int key = date.GetYear() * 12 + date.GetMonth();
    const int shownKey = m_shownYear * 12 + m_shownMonth;
    if (key < shownKey)
        date = first;
    else if (key > shownKey)
        date.SetDate(m_shownYear, m_shownMonth, CPDate::DaysInMonth(m_shownYear, m_shownMonth));
    m_control->SetFocusDate(date);
    return true;
}

void CPDateControlData::Notify()
{
    if (m_control)
        m_control->NotifyParent();
}

void CPDateControlData::Select(const CPDate& date, bool toggle)
{
    if (!date.HasValue())
    {
        WriteToCombo();
        return;
    }
    const bool hadFirst = !m_selection.empty();
    const CPDate oldFirst = hadFirst ? m_selection.front() : CPDate(EDateInit::Unset);
    // In single mode the old date goes first, so toggling the selected date leaves it selected
    // instead of removing it.
    if (!m_multiSelect)
        ClearSelection();

    bool appended = false;
    // Finds the first entry not before the date, which is where it is or belongs. With the 3rd and
    // 10th selected, the 5th goes in before the 10th and the combo keeps its text, while the 1st
    // becomes the new first date and rewrites it.
    auto it = std::find_if(m_selection.begin(), m_selection.end(),
                           [&](const CPDate& entry) { return !(entry < date); });
    if (it != m_selection.end() && *it == date)
    {
        // A date is selected once: selecting it again changes nothing.
        if (!toggle)
            return;
        m_selection.erase(it);
    }
    else if (it != m_selection.end())
        m_selection.insert(it, date);
    else
    {
        m_selection.push_back(date);
        appended = true;
    }

    // The combo shows the first selected date, so it is rewritten whenever
    // that date changes, not only when a date was appended.
    const bool firstChanged = hadFirst != !m_selection.empty() ||
                              (hadFirst && !(m_selection.front() == oldFirst));
    const bool rewrite = appended || firstChanged;
    if (rewrite)
        WriteToCombo();
    Notify();
    if (rewrite && m_combo)
        m_combo->UpdateFromDate();
}

bool CPDateControlData::IsSelected(const CPDate& date) const
{
    for (const CPDate& entry : m_selection)
    {
        if (entry == date)
            return true;
        if (date < entry)
            return false;
    }
    return false;
}

// Starts a walk over the selection: position is the index to hand to GetNextSelected, or -1 at the
// end. Three dates give the positions 1, 2 and -1.
void CPDateControlData::GetFirstSelected(CPDateEx& date, int& position) const
{
    if (m_selection.empty())
    {
        // A combo text that is no date reads as an invalid date.
        date = CPDateEx();
        if (m_combo && !m_combo->GetCalendarComboText().empty())
            date = CPDateEx(EDateInit::Unset);
        position = -1;
        return;
    }
    date = CPDateEx(m_selection.front());
    position = m_selection.size() == 1 ? -1 : 1;
}

void CPDateControlData::GetNextSelected(CPDateEx& date, int& position) const
{
    const int count = static_cast<int>(m_selection.size());
    if (count == 0)
    {
        date = CPDateEx();
        position = -1;
        return;
    }
    if (position < 0 || position >= count)
    {
        date = CPDateEx(EDateInit::Unset);
        position = -1;
        return;
    }
    date = CPDateEx(m_selection[position]);
    position = position + 1 < count ? position + 1 : -1;
}

void CPDateControlData::ShowMonth(int year, int month)
{
    const int oldYear = m_shownYear;
    const int oldMonth = m_shownMonth;
    // Stored before the focus moves, because AdjustFocusToMonth reads the new month. Without a
    // view that call fails and the month stays as it was.
    m_shownYear = year;
    m_shownMonth = month;
    if (!AdjustFocusToMonth())
    {
        m_shownYear = oldYear;
        m_shownMonth = oldMonth;
    }
    if (m_control)
        m_control->InvalidateCalendar();
}

void CPDateControlData::NextMonth()
{
    if (m_shownMonth == 12)
        ShowMonth(m_shownYear + 1, 1);
    else
        ShowMonth(m_shownYear, m_shownMonth + 1);
}

void CPDateControlData::PrevMonth()
{
    if (m_shownMonth == 1)
        ShowMonth(m_shownYear - 1, 12);
    else
        ShowMonth(m_shownYear, m_shownMonth - 1);
}

void CPDateControlData::SetMonth(int month)
{
    if (month >= 1 && month <= 12)
        ShowMonth(m_shownYear, month);
}

void CPDateControlData::SetYear(int year)
{
    ShowMonth(year, m_shownMonth);
}

CPDate CPDateControlData::GetDefaultDate() const
{
    return m_defaultDate.HasValue() ? m_defaultDate : CPDate();
}

void CPDateControlData::SetDefaultDate(const CPDate& date)
{
    m_defaultDate = CPDate(EDateInit::Unset);
    if (date.HasValue())
        m_defaultDate.SetDate(date.GetYear(), date.GetMonth(), date.GetDay(), kDateRangeFull);
}

// False only for a null rect; without a view the rect is empty and the result still true.
bool CPDateControlData::GetControlRect(SRect* rect) const
{
    if (!rect)
        return false;
    *rect = {};
    if (m_control)
        *rect = m_control->GetCalendarClientRect();
    return true;
}

void CPDateControlData::SetTakeFocusOnClick(bool take)
{
    if (m_control)
        m_control->SetTakeFocusOnClick(take);
}

void CPDateControlData::ShowMonthOf(const CPDate& date)
{
    if (!date.HasValue())
        return;
    // The month is set first because the view places the focus on the grid of the shown month.
    // This also works without a view, unlike ShowMonth.
    m_shownYear = date.GetYear();
    m_shownMonth = date.GetMonth();
    if (m_control)
        m_control->SetFocusDate(date);
}

bool CPDateControlData::HandleKey(int key, bool shift, bool ctrl)
{
    return m_control && m_control->HandleCalendarKey(key, shift, ctrl);
}

void CPDateControlData::ReadFromCombo()
{
    if (!m_combo)
        return;
    CPDate date(EDateInit::Unset);
    date.Parse(m_combo->GetCalendarComboText());
    // A date on or before the threshold counts as no date. In multi mode a valid date joins the
    // selection; in single mode it replaces it, and a text without a date leaves it empty.
    if (!m_threshold.IsEmpty() && date.HasValue() && date <= m_threshold)
        date = CPDate(EDateInit::Unset);
    if (!m_multiSelect)
        ClearSelection();
    if (date.HasValue())
        Select(date, false);
    m_combo->UpdateFromDate();
}

void CPDateControlData::WriteToCombo()
{
    if (!m_combo)
        return;
    CPDateEx first;
    int position = 0;
    GetFirstSelected(first, position);
    CPDate date = first;
    if (!m_threshold.IsEmpty() && date.HasValue() && date <= m_threshold)
        date = CPDate(EDateInit::Unset);
    std::string text;
    if (date.HasValue())
        date.FormatText(text, 2, '-');
    m_combo->SetCalendarConnectorText(text);
}
