/*
 * Draws the thin bar and turns mouse gestures on it into one callback. A press captures the mouse,
 * and the release that ends the capture reports its screen row if it lies below the box. A double
 * click reports -1 through the same callback.
 */
#include "blocks/view/blk_split_box.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

CBlkSplitBox::CBlkSplitBox(wxWindow* parent, std::function<void(int screenY)> split)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition,
               wxSize(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, parent), kHeight)),
      m_split(std::move(split))
{
    SetMinSize(GetSize());
    SetCursor(wxCursor(wxCURSOR_SIZENS));
    SetToolTip(wxString::FromUTF8("Dra nedåt för att dela fönstret"));
    Bind(wxEVT_PAINT, &CBlkSplitBox::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CBlkSplitBox::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CBlkSplitBox::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { m_split(-1); });
    // wxWidgets expects a window that captures the mouse to handle the loss of it. Nothing has to
    // be undone here: a later release finds no capture and is ignored.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

void CBlkSplitBox::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawRectangle(0, 0, size.x, size.y);
}

void CBlkSplitBox::OnLeftDown(wxMouseEvent& event)
{
    // With the capture, the release arrives here even when the drag ends over another window.
    if (!HasCapture())
        CaptureMouse();
    event.Skip();
}

void CBlkSplitBox::OnLeftUp(wxMouseEvent& event)
{
    if (!HasCapture())
        return;
    ReleaseMouse();
    const int screenY = ClientToScreen(event.GetPosition()).y;
    // A release on the box itself is a click, not a drag.
    if (screenY > GetScreenRect().GetBottom())
        m_split(screenY);
}
