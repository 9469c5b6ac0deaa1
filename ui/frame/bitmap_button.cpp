/*
 * Draws an owner-painted push button and turns mouse and keyboard input into a wxEVT_BUTTON event.
 * The constructor parses the description and loads the picture once; each paint then reads that
 * result together with the pressed state, the focus and the parent's default id. Mouse handling
 * changes the pressed state and asks for a repaint, and both a completed click and a key press end
 * in Click. The default frame is worked out afresh at paint time, so focus changes need nothing
 * more than a refresh.
 */
#include "ui/frame/bitmap_button.h"

#include <wx/anybutton.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "ui/frame/drawing_resources.h"

CBitmapButton::CBitmapButton(wxWindow* parent, wxWindowID id, const std::string& description, const wxPoint& pos,
                             const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS)
{
    // The window text is the whole description, style prefix included. A later SetLabel changes
    // neither m_desc nor m_picture, since parsing happens here alone.
    SetLabel(wxString::FromUTF8(description));
    m_desc = ParseBitmapButtonText(description);
    if (m_desc)
    {
        m_picture = GetFrameBitmap(m_desc->picture);
        if (m_picture.IsOk() && m_desc->transparent)
            m_picture = WithMagentaMask(m_picture);
    }
    // No separate background erase takes place with this style, so OnPaint has to fill the whole
    // client area itself; both its flat and its 3-D branch do.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CBitmapButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CBitmapButton::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CBitmapButton::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CBitmapButton::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CBitmapButton::OnKey, this);
    Bind(wxEVT_SET_FOCUS, &CBitmapButton::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CBitmapButton::OnFocus, this);
}

wxSize CBitmapButton::DoGetBestSize() const
{
    return wxSize(75, 24);
}

// Own focus wins over the parent's default id. With no focused window in the program the answer is
// false, even for the default button.
bool CBitmapButton::IsDrawnAsDefault() const
{
    if (!m_desc || m_desc->flat)
        return false;
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == this)
        return true;
    auto* owner = dynamic_cast<IDefaultButtonOwner*>(GetParent());
    if (!owner || owner->GetDefaultButtonId() != GetId())
        return false;
    // The default frame stays while the focus is on a control of the same
    // parent that is no button; a focused button takes the frame itself.
    return focus && focus->GetParent() == GetParent() && !dynamic_cast<wxAnyButton*>(focus) &&
           !dynamic_cast<CBitmapButton*>(focus);
}

void DrawButtonFrame(wxDC& dc, const wxRect& rect, bool pressed, bool isDefault)
{
    const SDrawingResources& res = GetDrawingResources();
    dc.SetBrush(res.face);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    wxRect edge = rect;
    if (isDefault)
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(edge);
        // The bevel moves inside the black frame: a 75 by 24 button then has its edges at 1 and 73
        // across, 1 and 22 down.
        edge.Deflate(1);
    }
    const wxPen& topLeft = pressed ? res.shadow : res.highlight;
    const wxPen& bottomRight = pressed ? res.highlight : res.text;
    dc.SetPen(topLeft);
    dc.DrawLine(edge.GetLeft(), edge.GetBottom(), edge.GetLeft(), edge.GetTop());
    dc.DrawLine(edge.GetLeft(), edge.GetTop(), edge.GetRight(), edge.GetTop());
    dc.SetPen(bottomRight);
    dc.DrawLine(edge.GetRight(), edge.GetTop(), edge.GetRight(), edge.GetBottom());
    // DrawLine leaves out its end point, hence the + 1: with a right edge of 74 the line must run
    // to 75 to colour the corner pixel. The other sides get their last pixel from the line that
    // follows.
    dc.DrawLine(edge.GetLeft(), edge.GetBottom(), edge.GetRight() + 1, edge.GetBottom());
    if (!pressed)
    {
        dc.SetPen(res.shadow);
        dc.DrawLine(edge.GetRight() - 1, edge.GetTop() + 1, edge.GetRight() - 1, edge.GetBottom());
        dc.DrawLine(edge.GetLeft() + 1, edge.GetBottom() - 1, edge.GetRight(), edge.GetBottom() - 1);
    }
}

void CBitmapButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect rect(GetClientSize());
    const SDrawingResources& res = GetDrawingResources();
    const bool flat = m_desc && m_desc->flat;
    if (flat)
    {
        dc.SetBrush(res.face);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
    }
    else
        DrawButtonFrame(dc, rect, m_pressed, IsDrawnAsDefault());
    if (!m_desc)
        return;
    // Picture and label move one pixel right and down while a 3-D button is held; a flat button
    // shows no pressed state.
    const int shift = m_pressed && !flat ? 1 : 0;
    const std::string label = StripMnemonic(m_desc->label);
    // The font must be set before the label and the blank are measured, or the placement would not
    // fit the text drawn below.
    dc.SetFont(m_desc->smallForm ? res.smallFont : GetFont());
    const wxSize labelSize = label.empty() ? wxSize(0, 0) : dc.GetTextExtent(wxString::FromUTF8(label));
    const wxSize pictureSize = m_picture.IsOk() ? m_picture.GetSize() : wxSize(0, 0);
    const SBitmapButtonPlace place =
        PlaceBitmapButton(*m_desc, rect.width, rect.height, pictureSize.x, pictureSize.y, labelSize.x, labelSize.y,
                          dc.GetTextExtent(" ").x);
    if (!m_picture.IsOk())
        return; // a missing picture leaves the frame alone
    dc.DrawBitmap(m_picture, place.pictureX + shift, place.pictureY + shift, m_desc->transparent);
    if (!label.empty())
    {
        // A disabled flat button keeps the normal text colour; a disabled 3-D one is greyed.
        dc.SetTextForeground(wxSystemSettings::GetColour(IsEnabled() || flat ? wxSYS_COLOUR_BTNTEXT
                                                                              : wxSYS_COLOUR_GRAYTEXT));
        dc.DrawText(wxString::FromUTF8(label), place.labelX + shift, place.labelY + shift);
    }
    if (HasFocus())
    {
        // Without a label the dotted focus mark follows the button's inside, for 75 by 24 a 65 by
        // 18 box at (5, 3); with one it hugs the text.
        wxRect focus = label.empty() ? wxRect(5, 3, rect.width - 10, rect.height - 6)
                                     : wxRect(place.labelX - 2, place.labelY, labelSize.x + 4, labelSize.y);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(focus);
    }
}

void CBitmapButton::Click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void CBitmapButton::OnMouse(wxMouseEvent& event)
{
    if (event.LeftDown() && IsEnabled())
    {
        m_pressed = true;
        SetFocus();
        // Capture brings the release here even when the pointer has left the button, so m_pressed
        // gets reset.
        CaptureMouse();
    }
    else if (event.LeftUp() && m_pressed)
    {
        m_pressed = false;
        // The capture is given back before Click, because the event handler may open another
        // window that needs the mouse.
        if (HasCapture())
            ReleaseMouse();
        // Releasing outside the button cancels the click. Leaving it with the mouse held merely
        // repaints and keeps m_pressed.
        if (wxRect(GetClientSize()).Contains(event.GetPosition()))
            Click();
    }
    Refresh();
    event.Skip();
}

void CBitmapButton::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_RETURN)
    {
        Click();
        // Returning without Skip consumes the key, so Space or Return does not also act elsewhere.
        return;
    }
    event.Skip();
}

void CBitmapButton::OnFocus(wxFocusEvent& event)
{
    // The parent's default button repaints too, so its frame follows the focus.
    Refresh();
    if (auto* owner = dynamic_cast<IDefaultButtonOwner*>(GetParent()))
        if (wxWindow* def = GetParent()->FindWindow(owner->GetDefaultButtonId()))
            def->Refresh();
    event.Skip();
}
