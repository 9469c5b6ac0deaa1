#pragma once

#include <wx/event.h>
#include <wx/listbox.h>

#include "tests/support/window_test.h"
#include "ui/ctrl/date_combo.h"
#include "ui/ctrl/date_control.h"

// Clicks the middle of a rectangle of an open month calendar as the mouse
// does: button down, then up.
inline void ClickCalendar(CPDateControl* calendar, const SRect& rect)
{
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent event(type);
        event.SetEventObject(calendar);
        event.m_x = (rect.left + rect.right) / 2;
        event.m_y = (rect.top + rect.bottom) / 2;
        event.m_leftDown = type == wxEVT_LEFT_DOWN;
        calendar->GetEventHandler()->ProcessEvent(event);
    }
}

// Clicks the day of an open month calendar.
inline void ClickCalendarDay(CPDateControl* calendar, const CPDate& day)
{
    ClickCalendar(calendar, calendar->GetCellRect(calendar->IndexOfDate(day)));
}

// The month calendar in a date combo's drop-down.
inline CPDateControl* DropDownCalendarOf(CPDateCombo& combo)
{
    return dynamic_cast<CPDateControl*>(combo.GetPopupControl()->GetControl()->FindWindow(CPDateControl::kCtrlId));
}

// The list of proposed dates above it.
inline wxListBox* ProposalListOf(CPDateCombo& combo)
{
    for (wxWindow* child : combo.GetPopupControl()->GetControl()->GetChildren())
        if (auto* list = dynamic_cast<wxListBox*>(child))
            return list;
    return nullptr;
}

// Opens a date combo's drop-down calendar as its button does; false when it
// stays closed.
inline bool OpenDropDownCalendar(CPDateCombo& combo)
{
    combo.Popup();
    windowtest::ProcessEvents();
    return combo.IsPopupShown();
}

// Clicks a day in a date combo's open calendar; false when the drop-down
// stays open.
inline bool PickDropDownDay(CPDateCombo& combo, const CPDate& day)
{
    ClickCalendarDay(DropDownCalendarOf(combo), day);
    windowtest::ProcessEvents();
    return !combo.IsPopupShown();
}
