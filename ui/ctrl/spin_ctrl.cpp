#include "ui/ctrl/spin_ctrl.h"

#include <algorithm>

CSpinCtrl::CSpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                     long style, int min, int max, int initial)
    : wxSpinCtrl(parent, id, value, pos, size, style, min, max, initial)
{
    // The width asked for becomes the least width a sizer gives; it is
    // widened to what the box needs so a layout never cuts a button.
    const wxSize needed = GetNeededSize();
    const wxSize least = GetMinSize();
    if (least.x != wxDefaultCoord && least.x < needed.x)
        SetMinSize(wxSize(needed.x, least.y));
    if (GetSize().x < needed.x)
        SetSize(needed.x, -1);
}

wxSize CSpinCtrl::GetNeededSize() const
{
    return GetBestSize();
}

void CSpinCtrl::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    if (width != wxDefaultCoord)
        width = std::max(width, GetNeededSize().x);
    wxSpinCtrl::DoSetSize(x, y, width, height, sizeFlags);
}
