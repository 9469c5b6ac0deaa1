#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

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

// Opens a date combo's drop-down as the user does: a click of the mouse,
// through the display server, on the combo's arrow; false when it stays
// closed.
inline bool ClickDropDownArrow(CPDateCombo& combo)
{
    const wxRect area = combo.GetScreenRect();
    const int button = std::max(combo.GetButtonSize().x, 8);
    wxUIActionSimulator mouse;
    mouse.MouseMove(area.GetRight() - button / 2, area.y + area.height / 2);
    windowtest::ProcessEvents(std::chrono::milliseconds(50));
    mouse.MouseClick();
    return windowtest::WaitFor([&] { return combo.IsPopupShown(); }, std::chrono::milliseconds(1500));
}

// Clicks a day in a date combo's open calendar; false when the drop-down
// stays open.
inline bool PickDropDownDay(CPDateCombo& combo, const CPDate& day)
{
    ClickCalendarDay(DropDownCalendarOf(combo), day);
    windowtest::ProcessEvents();
    return !combo.IsPopupShown();
}

// Presses each key as the user does, through the display server, so that
// the key takes the road of a real press: the page's and the dialog's key
// hooks first, then the focused window.
inline void PressKeysAsTheUser(std::initializer_list<int> keys)
{
    wxUIActionSimulator keyboard;
    for (int key : keys)
    {
        keyboard.Char(key);
        windowtest::ProcessEvents(std::chrono::milliseconds(80));
    }
}

// Whether the cell of a day looks different in the two screen images of
// the calendar.
inline bool DayCellDiffers(CPDateControl& calendar, const wxImage& before, const wxImage& after, const CPDate& day)
{
    const SRect cell = calendar.GetCellRect(calendar.IndexOfDate(day));
    const wxPoint offset = calendar.GetScreenPosition() - calendar.GetScreenRect().GetPosition();
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
        {
            const int px = x + offset.x;
            const int py = y + offset.y;
            if (px < 0 || py < 0 || px >= before.GetWidth() || py >= before.GetHeight() || px >= after.GetWidth() ||
                py >= after.GetHeight())
                continue;
            if (before.GetRed(px, py) != after.GetRed(px, py) || before.GetGreen(px, py) != after.GetGreen(px, py) ||
                before.GetBlue(px, py) != after.GetBlue(px, py))
                return true;
        }
    return false;
}

// The keys of an open drop-down calendar as the user presses them, the
// combo holding `typed`: Escape closes the calendar alone, writing nothing,
// and leaves the window that holds the combo open (`holderOpen`); then
// Down and Right move the focus a week and a day on, the cell it leaves and
// the cell it reaches both drawn again, and Enter writes that day.
// `open` opens the drop-down (by default as its button does).
inline void ExpectCalendarKeysAsTheUserPressesThem(CPDateCombo& combo, const CPDate& typed,
                                                   const std::function<bool()>& holderOpen,
                                                   const std::function<bool(CPDateCombo&)>& open = OpenDropDownCalendar)
{
    const std::string text = typed.ToText(2, '-');
    combo.SetCalendarConnectorText(text);
    combo.SetFocus();
    windowtest::ProcessEvents();
    ASSERT_TRUE(windowtest::WaitFor([&] { return open(combo); }));
    PressKeysAsTheUser({WXK_ESCAPE});
    ASSERT_TRUE(holderOpen()) << "Escape in the open calendar closed the window that holds it";
    EXPECT_FALSE(combo.IsPopupShown()) << "Escape left the calendar open";
    EXPECT_EQ(combo.GetValue().utf8_string(), text) << "Escape wrote into the date";

    // The combo takes a new opening once the closing has settled.
    ASSERT_TRUE(windowtest::WaitFor([&] { return open(combo); }));
    CPDateControl* calendar = DropDownCalendarOf(combo);
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->GetFocusIndex(), calendar->IndexOfDate(typed));
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    const wxImage before = windowtest::ScreenImage(calendar);
    PressKeysAsTheUser({WXK_DOWN, WXK_RIGHT});
    const CPDate moved = typed + 8;
    ASSERT_TRUE(combo.IsPopupShown());
    EXPECT_EQ(calendar->GetFocusIndex(), calendar->IndexOfDate(moved));
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    const wxImage after = windowtest::ScreenImage(calendar);
    ASSERT_TRUE(before.IsOk() && after.IsOk());
    EXPECT_TRUE(DayCellDiffers(*calendar, before, after, typed)) << "the focus left the day but is still drawn on it";
    EXPECT_TRUE(DayCellDiffers(*calendar, before, after, moved)) << "the focus reached the day but is not drawn there";
    PressKeysAsTheUser({WXK_RETURN});
    EXPECT_FALSE(combo.IsPopupShown());
    EXPECT_EQ(combo.GetValue().utf8_string(), moved.ToText(2, '-'));
    ASSERT_TRUE(holderOpen());
}
