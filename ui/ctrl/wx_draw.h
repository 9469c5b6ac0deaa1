#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "ui/dialog/lib_rect.h"
#include "ui/dialog/lib_settings.h"

// Conversions between the library's colour and rectangle values and wx.
inline wxColour ToWxColour(ColorRef color)
{
    return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline ColorRef FromWxColour(const wxColour& color)
{
    return RgbColor(color.Red(), color.Green(), color.Blue());
}

inline wxRect ToWxRect(const SRect& rect)
{
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

inline SRect FromWxRect(const wxRect& rect)
{
    return SRect::FromSize(rect.x, rect.y, rect.width, rect.height);
}
