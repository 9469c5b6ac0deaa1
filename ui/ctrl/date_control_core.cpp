/*
 * Keeps the behaviour of the month calendar apart from any window: grid geometry, the mapping
 * between dates and cells, selection by mouse and keys, and the auto-repeat of the month buttons.
 * The grid runs in whole weeks from Monday to Sunday, and a cell's index is its distance in days
 * from the first visible date. The focus is stored as such an index, so it has to be worked out
 * again whenever the shown month may have changed. Input goes to the attached data, and the
 * derived window is told through virtual calls what to redraw and when to run the timer.
 */
#include "ui/ctrl/date_control_core.h"

#include <algorithm>

// Takes this control off the data's books, so that the data does not go on calling a view that is
// gone.
CDateControlCore::~CDateControlCore()
{
    if (m_data)
        m_data->DetachControl(this);
}

// Null is allowed and just detaches. With new data the focus starts on the first of its shown
// month, not on cell 0, which may belong to the month before.
void CDateControlCore::AttachData(CPDateControlData* data)
{
    if (m_data)
        m_data->DetachControl(this);
    m_data = data;
    if (!m_data)
        return;
    m_data->AttachControl(this);
    m_focusIndex = IndexOfDate(m_data->GetFirstOfMonth());
}

CPDate CDateControlCore::GetFirstVisibleDate() const
{
    if (!m_data)
        return CPDate(EDateInit::Unset);
    CPDate date = m_data->GetFirstOfMonth();
    if (!date.HasValue())
        return date;
    // GetWeekday counts from Monday as 0. 1 March 2024 is a Friday, 4, so the grid starts on 26
    // February.
    return date - date.GetWeekday(); // back to Monday
}

CPDate CDateControlCore::GetLastVisibleDate() const
{
    if (!m_data)
        return CPDate(EDateInit::Unset);
    CPDate first = m_data->GetFirstOfMonth();
    if (!first.HasValue())
        return first;
    CPDate last(EDateInit::Unset);
    last.SetDate(first.GetYear(), first.GetMonth(), CPDate::DaysInMonth(first.GetYear(), first.GetMonth()));
    // The Sunday of the last day's ISO week.
    return last + (6 - last.GetWeekday());
}

// A date outside the grid, or an unset one, gives 0, the same as the first cell. Callers therefore
// scroll to the date before asking for its index.
int CDateControlCore::IndexOfDate(const CPDate& date) const
{
    const CPDate first = GetFirstVisibleDate();
    const CPDate last = GetLastVisibleDate();
    if (!date.HasValue() || !first.HasValue() || !last.HasValue() || date < first || last < date)
        return 0;
    return CPDate::DaysBetween(date, first);
}

int CDateControlCore::GetVisibleCount() const
{
    const CPDate first = GetFirstVisibleDate();
    const CPDate last = GetLastVisibleDate();
    if (!first.HasValue() || !last.HasValue())
        return 0;
    // Both ends count: 26 February to 31 March 2024 is 34 days apart and makes 35 cells. The
    // result is a multiple of 7.
    return CPDate::DaysBetween(last, first) + 1;
}

std::vector<int> CDateControlCore::GetWeekNumbers() const
{
    std::vector<int> weeks;
    const int count = GetVisibleCount();
    const CPDate first = GetFirstVisibleDate();
    for (int row = 0; row * 7 < count; ++row)
        weeks.push_back((first + row * 7).GetWeekNumber());
    return weeks;
}

SRect CDateControlCore::GetTitleRect() const
{
    const int w = m_data->GetDayWidth();
    return {0, 0, 7 * w + m_data->GetWeekColumnWidth() + 5, m_data->GetTitleHeight()};
}

SRect CDateControlCore::GetPrevButtonRect() const
{
    const int top = (m_data->GetTitleHeight() - 16) / 2;
    return {4, top, 4 + 21, top + 16};
}

SRect CDateControlCore::GetNextButtonRect() const
{
    const int top = (m_data->GetTitleHeight() - 16) / 2;
    const int right = m_data->GetWeekColumnWidth() + 7 * m_data->GetDayWidth() - 3;
    return {right - 21, top, right, top + 16};
}

SRect CDateControlCore::GetWeekdayCellRect(int column) const
{
    const int left = m_data->GetWeekColumnWidth() + m_data->GetDayWidth() * column;
    const int top = m_data->GetTitleHeight();
    return {left, top, left + m_data->GetDayWidth(), top + m_data->GetRowHeight() - 3};
}

// The row is shifted by one for the weekday names: index 10 is column 3 of the second week, two
// row heights below the title.
SRect CDateControlCore::GetCellRect(int index) const
{
    const int w = m_data->GetDayWidth();
    const int h = m_data->GetRowHeight();
    const int left = m_data->GetWeekColumnWidth() + w * (index % 7);
    const int top = m_data->GetTitleHeight() + h * (index / 7 + 1);
    return {left, top, left + w, top + h};
}

int CDateControlCore::GetGridIndexAt(int x, int y) const
{
    if (!m_data)
        return -1;
    const int count = GetVisibleCount();
    for (int i = 0; i < count; ++i)
        if (GetCellRect(i).Contains(x, y))
            return i;
    return -1;
}

int CDateControlCore::GetControlWidth(int border) const
{
    return 7 * m_data->GetDayWidth() + m_data->GetWeekColumnWidth() + border;
}

// Room for the weekday row and six weeks, the most a month can touch, so the window keeps its
// height from month to month.
int CDateControlCore::GetControlHeight() const
{
    return m_data->GetTitleHeight() + 7 * m_data->GetRowHeight() + 5;
}

// Turns the focus index into a date, also when an arrow key has moved it off the grid.
CPDate CDateControlCore::GetFocusDate()
{
    const CPDate first = GetFirstVisibleDate();
    const CPDate last = GetLastVisibleDate();
    if (!first.HasValue())
        return first;
    if (!last.HasValue())
        return last;
    if (m_focusIndex == kPassingFocus)
        return last;
    if (m_focusIndex < 0)
    {
        // An index before the grid is good for one call: -3 in March 2024 gives 23 February, and
        // the marker left behind makes further calls answer with the last visible day until a real
        // index is stored.
        const CPDate date = first + m_focusIndex;
        m_focusIndex = kPassingFocus;
        return date;
    }
    // Stepping stops a week past the grid.
    return first + std::min(m_focusIndex, CPDate::DaysBetween(last, first) + 7);
}

void CDateControlCore::SetFocusDate(const CPDate& date)
{
    m_focusIndex = IndexOfDate(date);
}

// Remembers the selection cell by cell before a change, so that InvalidateChangedDays redraws just
// the days that differ. It must run before anything is cleared.
void CDateControlCore::SnapshotSelection()
{
    m_snapshot.clear();
    const CPDate first = GetFirstVisibleDate();
    const int count = GetVisibleCount();
    for (int i = 0; i < count; ++i)
        m_snapshot.push_back(m_data->IsSelected(first + i));
}

void CDateControlCore::InvalidateChangedDays()
{
    const CPDate first = GetFirstVisibleDate();
    const int count = std::min(GetVisibleCount(), static_cast<int>(m_snapshot.size()));
    for (int i = 0; i < count; ++i)
        if (m_data->IsSelected(first + i) != m_snapshot[i])
            InvalidateCell(i);
}

// Replaces the selection by all days from a to b, both included, in either order. The swap works
// on copies, as a may be m_anchor itself, which has to stay where it is.
void CDateControlCore::SelectRange(const CPDate& a, const CPDate& b)
{
    CPDate from = a;
    CPDate to = b;
    if (to < from)
        std::swap(from, to);
    m_data->ClearSelection();
    for (CPDate d = from; d <= to && !m_destroyed; d += 1)
        m_data->Select(d, false);
}

// A plain click selects one day and makes it the anchor; Shift selects from the anchor to the day,
// Ctrl switches the day and keeps the others. After a click on the 5th, Shift on the 9th selects 5
// to 9, and Shift on the 3rd then 3 to 5. Without multi-selection both modifiers are ignored.
bool CDateControlCore::ClickDate(bool ctrl, bool shift, const CPDate& date)
{
    if (!m_data)
        return false;
    const bool multi = m_data->IsMultiSelect();
    SnapshotSelection();
    if (!multi || !ctrl)
        m_data->ClearSelection();
    m_focusIndex = IndexOfDate(date);
    if (shift && multi)
    {
        if (m_anchor.HasValue())
            SelectRange(m_anchor, date);
        else
            m_data->Select(date, false);
    }
    else if (ctrl && multi)
    {
        m_data->Select(date, true);
        // With the last day switched off there is nothing left to extend from.
        if (m_data->IsSelectionEmpty())
            m_anchor = CPDate(EDateInit::Unset);
    }
    else
    {
        m_data->Select(date, false);
        m_anchor = date;
    }
    if (m_destroyed)
        return true;
    InvalidateChangedDays();
    // True means that the pick is fully dealt with, such as by closing a drop-down; the callers
    // then return at once.
    return OnDatePicked();
}

// The month changes at once on the press; the timer brings the further steps while the button is
// held.
void CDateControlCore::PressButton(bool next)
{
    if (next)
    {
        m_data->NextMonth();
        m_nextPressed = true;
    }
    else
    {
        m_data->PrevMonth();
        m_prevPressed = true;
    }
    InvalidateButtons();
    m_repeatInterval = kFirstRepeatMs;
    StartRepeatTimer(m_repeatInterval);
}

void CDateControlCore::OnMouseDown(int x, int y, bool shift, bool ctrl)
{
    if (!m_data)
        return;
    const int oldIndex = m_focusIndex;
    if (GetPrevButtonRect().Contains(x, y))
    {
        PressButton(false);
        return;
    }
    if (GetNextButtonRect().Contains(x, y))
    {
        PressButton(true);
        return;
    }
    const int index = GetGridIndexAt(x, y);
    if (index >= 0 && ClickDate(ctrl, shift, GetFirstVisibleDate() + index))
        return;
    // Reached by a click beside the days or a pick that leaves the calendar open. The date is
    // taken before scrolling, because the same index may mean another day afterwards.
    const CPDate date = GetFocusDate();
    m_data->ScrollToward(date);
    m_focusIndex = IndexOfDate(date);
    InvalidateCell(oldIndex);
    InvalidateCell(m_focusIndex);
}

void CDateControlCore::OnMouseMove(int x, int y, bool leftDown)
{
    if (!m_data || !leftDown)
        return;
    const bool inPrev = GetPrevButtonRect().Contains(x, y);
    // Sliding off a held button pauses the repeat, sliding onto one starts it with the long first
    // interval. The month itself does not change until the timer fires.
    if (inPrev != m_prevPressed && (inPrev || m_prevPressed))
    {
        m_prevPressed = inPrev;
        InvalidateButtons();
        if (inPrev)
        {
            m_repeatInterval = kFirstRepeatMs;
            StartRepeatTimer(m_repeatInterval);
        }
        else
            StopRepeatTimer();
        return;
    }
    const bool inNext = GetNextButtonRect().Contains(x, y);
    if (inNext != m_nextPressed && (inNext || m_nextPressed))
    {
        m_nextPressed = inNext;
        InvalidateButtons();
        if (inNext)
        {
            m_repeatInterval = kFirstRepeatMs;
            StartRepeatTimer(m_repeatInterval);
        }
        else
            StopRepeatTimer();
        return;
    }
    if (!m_data->IsMultiSelect() || !m_anchor.HasValue())
        return;
    const int index = GetGridIndexAt(x, y);
    // Rebuilds the range only when the mouse enters another cell. As it is always drawn from the
    // anchor, dragging back shrinks it.
    if (index < 0 || index == m_lastDragIndex)
        return;
    SnapshotSelection();
    m_lastDragIndex = index;
    SelectRange(m_anchor, GetFirstVisibleDate() + index);
    if (!m_destroyed)
        InvalidateChangedDays();
}

void CDateControlCore::OnMouseUp()
{
    m_prevPressed = false;
    m_nextPressed = false;
    InvalidateButtons();
    m_lastDragIndex = -1;
    StopRepeatTimer();
}

void CDateControlCore::OnRepeatTimer()
{
    if (!m_data)
        return;
    if (m_prevPressed)
        m_data->PrevMonth();
    else if (m_nextPressed)
        m_data->NextMonth();
    // Each tick shortens the interval by 350 ms down to 50: 750, for example, would become 400 and
    // then 50. The timer has to be restarted to take the new value.
    if (m_repeatInterval > 50)
    {
        m_repeatInterval = std::max(50, m_repeatInterval - 350);
        StopRepeatTimer();
        StartRepeatTimer(m_repeatInterval);
    }
}

void CDateControlCore::OnFocusLost()
{
    m_prevPressed = false;
    m_nextPressed = false;
    InvalidateButtons();
    m_lastDragIndex = -1;
    StopRepeatTimer();
}

// Settles a moved focus: index to date, scroll, then the date's index in the new grid. From 31
// March 2024, cell 34, Down gives 41, which is 7 April; once April is shown, that is cell 6.
void CDateControlCore::RefreshFocus(int oldIndex)
{
    const CPDate date = GetFocusDate();
    m_data->ScrollToward(date);
    m_focusIndex = IndexOfDate(date);
    if (m_focusIndex != oldIndex)
    {
        InvalidateCell(oldIndex);
        InvalidateCell(m_focusIndex);
    }
}

// The result says whether the key was used. Tab and unknown keys return false even though their
// handlers have run, so the window passes them on.
bool CDateControlCore::HandleCalendarKey(int key, bool shift, bool ctrl)
{
    if (!m_data)
        return false;
    // The cell the focus leaves is redrawn too, so its focus frame goes.
    const int oldIndex = m_focusIndex;
    switch (key)
    {
    case DATEKEY_TAB:
        OnTabKey(shift);
        RefreshFocus(oldIndex);
        return false;
    case DATEKEY_RETURN:
    case DATEKEY_SPACE:
        // Enter and Space act as a click on the focus day, with the same meaning of Shift and
        // Ctrl.
        if (ClickDate(ctrl, shift, GetFocusDate()))
            return true;
        break;
    case DATEKEY_ESCAPE:
        if (OnEscapeKey())
            return true;
        break;
    case DATEKEY_PRIOR:
        m_data->PrevMonth();
        break;
    case DATEKEY_NEXT:
        m_data->NextMonth();
        break;
    case DATEKEY_LEFT:
        // The arrows may push the index off the grid for a moment; RefreshFocus below brings it
        // back into range.
        m_focusIndex -= 1;
        break;
    case DATEKEY_UP:
        m_focusIndex -= 7;
        break;
    case DATEKEY_RIGHT:
        m_focusIndex += 1;
        break;
    case DATEKEY_DOWN:
        m_focusIndex += 7;
        break;
    default:
        OnOtherKey();
        return false;
    }
    if (!m_destroyed)
        RefreshFocus(oldIndex);
    return true;
}
