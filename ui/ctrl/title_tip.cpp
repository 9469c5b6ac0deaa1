/*
 * Shows a popup with the full text of a cell over that cell and passes mouse input on to the owner
 * window. ShowTip prepares the text, asks PlaceTitleTip for the geometry and notes the popup in
 * s_current, which the whole process shares. Mouse events arrive in OnMouse, which keeps the tip,
 * or hides it and hands the event to the owner. Forget is virtual, so a derived tip decides what
 * is cleared once the tip hides.
 */
#include "ui/ctrl/title_tip.h"

#include <cmath>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "ui/ctrl/title_tip_layout.h"

namespace
{
CPTitleTip* s_current = nullptr;
}

CPTitleTip::CPTitleTip(wxWindow* owner) : wxPopupWindow(owner, wxBORDER_SIMPLE), m_owner(owner)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPTitleTip::OnPaint, this);
    Bind(wxEVT_MOTION, &CPTitleTip::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CPTitleTip::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CPTitleTip::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &CPTitleTip::OnMouse, this);
    Bind(wxEVT_MIDDLE_DOWN, &CPTitleTip::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &CPTitleTip::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CPTitleTip::OnMouse, this);
}

CPTitleTip::~CPTitleTip()
{
    if (s_current == this)
        s_current = nullptr;
}

CPTitleTip* CPTitleTip::GetCurrent()
{
    return s_current;
}

// Refuses while the tip is still up or no window of the program has the focus, so a visible tip
// must be hidden before it can show another text.
bool CPTitleTip::ShowTip(const std::string& text, int offset, bool force, const SRect& cell, const wxFont& font)
{
    if (IsShown() || !wxWindow::FindFocus())
        return false;
    m_text = TitleTipText(text);
    m_font = SelectFont(font);
    const wxPoint screen = m_owner->ClientToScreen(wxPoint(cell.left, cell.top));
    wxClientDC dc(this);
    dc.SetFont(m_font);
    const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(m_text));
    const STitleTipPlacement placement =
        PlaceTitleTip(SRect::FromSize(screen.x, screen.y, cell.Width(), cell.Height()), cell.left,
                      extent.GetWidth(), offset, force);
    if (!placement.show)
        return false;
    m_cellArea = placement.cellArea;
    m_textX = placement.textX;
    SetSize(placement.tipRect.left, placement.tipRect.top, placement.tipRect.Width(), placement.tipRect.Height());
    Show();
    Refresh();
    s_current = this;
    return true;
}

void CPTitleTip::HideTip()
{
    if (!IsShown())
    {
        // The qualified call skips a derived Forget: a tip that was not showing only gives up its
        // place as the current one.
        CPTitleTip::Forget();
        return;
    }
    Hide();
    // Runs before Forget, so the callback still finds this tip through GetCurrent.
    if (m_onHidden)
        m_onHidden();
    Forget();
}

void CPTitleTip::Forget()
{
    if (s_current == this)
        s_current = nullptr;
}

void CPTitleTip::OnMouseWheel(wxMouseEvent& event)
{
    HideTip();
    ForwardToOwner(event);
}

void CPTitleTip::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetFont(m_font);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    const wxString text = wxString::FromUTF8(m_text);
    const int height = dc.GetTextExtent(text).GetHeight();
    const int y = static_cast<int>(std::lround((GetClientSize().GetHeight() - height) / 2.0));
    dc.DrawText(text, m_textX, y);
}

void CPTitleTip::ForwardToOwner(wxMouseEvent& event)
{
    const wxPoint screen = ClientToScreen(event.GetPosition());
    wxMouseEvent copy(event);
    copy.SetEventObject(m_owner);
    copy.SetId(m_owner->GetId());
    const wxPoint inOwner = m_owner->ScreenToClient(screen);
    copy.m_x = inOwner.x;
    copy.m_y = inOwner.y;
    m_owner->GetEventHandler()->ProcessEvent(copy);
}

void CPTitleTip::OnMouse(wxMouseEvent& event)
{
    if (event.GetEventType() == wxEVT_MOUSEWHEEL)
    {
        OnMouseWheel(event);
        return;
    }
    if (event.GetEventType() == wxEVT_MOTION && m_cellArea.Contains(event.GetX(), event.GetY()))
        return;
    // Hiding comes first, so that the owner's handler can show a tip again while it processes the
    // forwarded event.
    HideTip();
    if (event.GetEventType() != wxEVT_LEAVE_WINDOW)
        ForwardToOwner(event);
}
