#pragma once

#include <wx/colour.h>

#include "ui/dialog/lib_settings.h"

// Between the library's 0x00BBGGRR colours and wx colours.
inline wxColour ToWxColour(ColorRef color)
{
    return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
inline ColorRef FromWxColour(const wxColour& color)
{
    return RgbColor(color.Red(), color.Green(), color.Blue());
}
