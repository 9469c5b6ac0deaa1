/*
 * Measures a text's width through the window but with a fixed font, whatever font the window has
 * set.
 */
#pragma once

#include <string_view>

#include <wx/font.h>
#include <wx/window.h>

#include "util/value/str_fit.h"

// Measures texts as a window draws them in a given font (pixels).
class CWindowTextWidth : public ITextWidthMeasurer
{
public:
    CWindowTextWidth(const wxWindow& window, const wxFont& font) : m_window(window), m_font(font) {}

    int MeasureTextWidth(std::string_view text) const override
    {
        int width = 0;
        int height = 0;
        m_window.GetTextExtent(wxString::FromUTF8(text.data(), text.size()), &width, &height, nullptr, nullptr,
                               &m_font);
        return width;
    }

private:
    // Held by reference, so the window must outlive this object; the font is kept as a copy.
    const wxWindow& m_window;
    wxFont m_font;
};
