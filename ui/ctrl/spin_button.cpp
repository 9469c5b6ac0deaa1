/*
 * Connects the window side of the spin button to CSpinModel, which decides what a press, tick or
 * move means. Mouse and timer events go into the model; the model calls back through SpinMayInput
 * and SpinStep, which pass the request to the edit's parent and to the edit. Mouse capture, the
 * timer and the model's held state begin with an accepted press and end together.
 */
#include "ui/ctrl/spin_button.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/edit_ctrl.h"

CPMScroll::CPMScroll(CPEdit* edit, bool shrinkEdit)
    : wxWindow(edit->GetParent(), wxID_ANY), m_edit(edit), m_timer(this)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_model.SetTarget(this);
    const wxRect rect = edit->GetRect();
    const int a = 2 * rect.height / 3;
    // Only an edit wider than two buttons gives up room: at height 24, a is 16, so a width of 100
    // becomes 84. This has to precede Reposition, which reads the edit's new right edge.
    if (shrinkEdit && 2 * a < rect.width)
        edit->SetSize(rect.width - a, rect.height);
    Reposition();
    edit->SetSpinButton(this);
    Bind(wxEVT_PAINT, &CPMScroll::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CPMScroll::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click; without this binding it would
    // not step.
    Bind(wxEVT_LEFT_DCLICK, &CPMScroll::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CPMScroll::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CPMScroll::OnMotion, this);
    Bind(wxEVT_TIMER, &CPMScroll::OnTimer, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CPMScroll::OnCaptureLost, this);
}

CPMScroll::~CPMScroll()
{
    m_timer.Stop();
    // The edit may have been given another spin button since; that one stays registered.
    if (m_edit && m_edit->GetSpinButton() == this)
        m_edit->SetSpinButton(nullptr);
}

void CPMScroll::OnEditDestroyed()
{
    m_edit = nullptr;
    m_timer.Stop();
    // Without a target the model refuses each press and step, so no late event reaches the
    // destroyed edit.
    m_model.SetTarget(nullptr);
}

void CPMScroll::Reposition()
{
    if (!m_edit)
        return;
    const wxRect rect = m_edit->GetRect();
    // GetRight is the edit's last column, so the button overlaps it by one pixel and the extra 1
    // makes up for that. An edit at x = 10, width 84, height 24 gives x = 93 and width 17.
    SetSize(rect.GetRight(), rect.y, 2 * rect.height / 3 + 1, rect.height);
    Refresh();
}

bool CPMScroll::SpinMayInput()
{
    if (!m_edit)
        return false;
    auto* host = dynamic_cast<IControlHost*>(m_edit->GetParent());
    // A parent that is no IControlHost has no say, and input is allowed.
    return !host || host->OnCtrlMayInput(m_edit->GetId(), 0);
}

int CPMScroll::SpinStep(int step)
{
    return m_edit ? m_edit->OnCtrlStep(step) : 1;
}

void CPMScroll::OnLeftDown(wxMouseEvent& event)
{
    if (!m_model.OnPress(event.GetY(), GetClientSize().GetHeight()))
        return;
    if (!HasCapture())
    {
        CaptureMouse();
        m_timer.Start(m_model.GetRepeatPeriod());
    }
    Refresh();
}

void CPMScroll::OnTimer(wxTimerEvent&)
{
    // Restarting the timer replaces its interval, which is how the repeat speeds up.
    m_timer.Start(m_model.OnRepeat(GetClientSize().GetHeight()));
}

void CPMScroll::OnMotion(wxMouseEvent& event)
{
    const int h = GetClientSize().GetHeight() / 2;
    // The same three rows that CSpinModel::StepAt treats as the middle, so the cursor shows where
    // a drag can start.
    const bool middle = event.GetY() >= h - 1 && event.GetY() <= h + 1;
    SetCursor(m_model.IsDragging() || middle ? wxCursor(wxCURSOR_SIZENS) : wxNullCursor);
    if (!m_model.IsDragging())
        return;
    if (m_model.OnMove(event.GetY()))
        m_timer.Start(m_model.GetRepeatPeriod());
    else
        EndHold();
}

void CPMScroll::EndHold()
{
    m_model.OnRelease();
    m_timer.Stop();
    if (HasCapture())
        ReleaseMouse();
    Refresh();
}

void CPMScroll::OnLeftUp(wxMouseEvent&)
{
    // No capture means the press was refused or the hold has already ended, so the focus stays
    // where it is.
    if (!HasCapture())
        return;
    EndHold();
    if (m_edit)
        m_edit->SetFocus(); // the edit takes the focus back
}

void CPMScroll::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so ReleaseMouse must not be called here as EndHold does.
    m_model.OnRelease();
    m_timer.Stop();
    Refresh();
}

void CPMScroll::DrawHalf(wxDC& dc, const wxRect& r, bool pressed, bool up)
{
    // rr and b are one past the edge because DrawLine leaves out its end point.
    const int l = r.x, t = r.y, rr = r.GetRight() + 1, b = r.GetBottom() + 1;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(l, t, rr - l, b - t);
    wxRect face;
    if (pressed)
    {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
        dc.DrawLine(l + 1, b - 2, l + 1, t + 1);
        dc.DrawLine(l + 1, t + 1, rr - 1, t + 1);
        face = wxRect(wxPoint(l + 2, t + 2), wxPoint(rr - 2, b - 2));
    }
    else
    {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawLine(l + 1, b - 3, l + 1, t + 1);
        dc.DrawLine(l + 1, t + 1, rr - 2, t + 1);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
        dc.DrawLine(l + 1, b - 2, rr - 2, b - 2);
        dc.DrawLine(rr - 2, b - 2, rr - 2, t);
        face = wxRect(wxPoint(l + 2, t + 2), wxPoint(rr - 3, b - 3));
    }
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(face);
    const int x = face.x + 1;
    const int h = face.height - 4;
    // The arrow is four rows of 7, 5, 3 and 1 pixels. The up arrow is drawn from its base upwards,
    // hence the shift by 3: with a face height of 9 both arrows fill rows 3 to 6.
    int y = face.y + h / 2 + (h % 2);
    if (up)
        y += 3;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT)));
    for (int i = 0; i < 4; ++i)
        dc.DrawLine(x + i, up ? y - i : y + i, x + 7 - i, up ? y - i : y + i);
}

void CPMScroll::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const int half = size.GetHeight() / 2;
    DrawHalf(dc, wxRect(0, 0, size.GetWidth(), half), m_model.IsUpperPressed(size.GetHeight()), true);
    // The lower half takes the odd row: height 25 splits into 12 and 13.
    DrawHalf(dc, wxRect(0, half, size.GetWidth(), size.GetHeight() - half),
             m_model.IsLowerPressed(size.GetHeight()), false);
}
