#pragma once

#include <wx/dc.h>
#include <wx/font.h>

#include "ui/text/text_device.h"

// The markup engine's drawing surface over a wxDC. Fonts named by their
// Windows faces are drawn with the installed faces of the same metrics (the
// printouts' font map), and the symbol face's triangles become their
// Unicode forms. The DC's font, colour and background mode are restored
// when the device goes.
class CWxTextDevice : public ITextDevice
{
public:
    explicit CWxTextDevice(wxDC& dc);
    ~CWxTextDevice() override;
    CWxTextDevice(const CWxTextDevice&) = delete;
    CWxTextDevice& operator=(const CWxTextDevice&) = delete;

    CTextFont GetFont() const override { return m_font; }
    void SelectFont(const CTextFont& font) override;
    ColorRef GetTextColor() const override { return m_color; }
    void SetTextColor(ColorRef color) override;
    bool IsTransparent() const override { return m_transparent; }
    void SetTransparent(bool transparent) override;
    int MeasureText(std::string_view text) override;
    void DrawText(std::string_view text, const SRect& rect, unsigned format) override;
    int GetLogPixelsY() const override;
    ColorRef GetSysColor(int index) const override;
    void Beep() override;

    wxDC& GetDC() { return m_dc; }

private:
    wxDC& m_dc;
    wxFont m_savedFont;
    wxColour m_savedColour;
    int m_savedMode;
    CTextFont m_font;
    ColorRef m_color;
    bool m_transparent;
};

// Between wx fonts and the engine's font description.
CTextFont ToTextFont(const wxFont& font);
wxFont ToWxFont(const CTextFont& font);
// The text as drawn in that face (the symbol face's letters as Unicode symbols).
std::string FaceText(const CTextFont& font, std::string_view text);
