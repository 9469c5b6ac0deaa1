#pragma once

#include <wx/timer.h>
#include <wx/window.h>

#include "ui/ctrl/date_control_core.h"

// The month calendar window: title band with month, year and the two month
// buttons, weekday row, ISO week numbers and the day cells. It shows a
// CPDateControlData and hands clicks, drags and keys to it.
class CPDateControl : public wxWindow, public CDateControlCore
{
public:
    static constexpr int kCtrlId = 9014;

    CPDateControl(wxWindow* parent, CPDateControlData* data, wxWindowID id = kCtrlId,
                  const wxPoint& pos = wxDefaultPosition);
    ~CPDateControl() override;

    // ICalendarView
    void InvalidateCalendar() override { Refresh(); }
    void NotifyParent() override;
    SRect GetCalendarClientRect() const override;

    wxRect GetMonthTextRect() const;
    wxRect GetYearTextRect() const;

protected:
    void InvalidateCell(int index) override;
    void InvalidateButtons() override;
    void StartRepeatTimer(int ms) override { m_timer.Start(ms); }
    void StopRepeatTimer() override { m_timer.Stop(); }
    void OnTabKey(bool shift) override;
    bool OnEscapeKey() override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void DrawMonthButton(wxDC& dc, const wxRect& rect, bool next, bool pressed);
    wxFont TextFont(bool bold, int points) const;
    wxString TitleText() const;
    void ShowMonthMenu(const wxPoint& at);
    void ShowYearMenu(const wxPoint& at);

    wxTimer m_timer;
};
