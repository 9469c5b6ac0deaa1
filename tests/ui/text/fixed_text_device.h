/*
 * Stands in for a real drawing surface in the layout tests. The setters keep the current font,
 * colour and background mode, and DrawText copies font and colour into the call list, so later
 * changes don't alter what was recorded. The members are public so that a test can compare the
 * state before and after a draw.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/text/text_device.h"

// A drawing surface with fixed metrics: every character is 6 pixels wide (8
// in bold), and each drawing call is recorded with the state it ran in.
class CFixedTextDevice : public ITextDevice
{
public:
    struct SCall
    {
        std::string text;
        SRect rect;
        unsigned format;
        ColorRef color;
        CTextFont font;
    };

    CFixedTextDevice()
    {
        m_font.height = -10; // line height 12
        m_font.faceName = "Sans";
    }

    CTextFont GetFont() const override { return m_font; }
    void SelectFont(const CTextFont& font) override
    {
        m_font = font;
        ++selections;
    }
    ColorRef GetTextColor() const override { return m_color; }
    void SetTextColor(ColorRef color) override { m_color = color; }
    bool IsTransparent() const override { return m_transparent; }
    void SetTransparent(bool transparent) override { m_transparent = transparent; }
    int MeasureText(std::string_view text) override
    {
        int chars = 0;
        // Counts the bytes that do not continue a UTF-8 sequence, so "å" with its two bytes
        // measures as one character.
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++chars;
        return chars * (m_font.weight >= 700 ? 8 : 6);
    }
    void DrawText(std::string_view text, const SRect& rect, unsigned format) override
    {
        // The text is copied, since a view may not outlive the call.
        calls.push_back({std::string(text), rect, format, m_color, m_font});
    }
    // The window text colour differs from the other system colours and from m_color, so a test can
    // tell which one was used.
    ColorRef GetSysColor(int index) const override { return index == kSysColorWindowText ? 0x111111 : 0x808080; }
    void Beep() override { ++beeps; }

    std::vector<SCall> calls;
    int beeps = 0;
    int selections = 0;
    CTextFont m_font;
    ColorRef m_color = 0x222222;
    bool m_transparent = false;
};
