#pragma once

#include "print/print_dc.h"

#include <cstddef>
#include <string>
#include <string_view>

// Lays out and draws long texts with the "@" markup of this program (fonts,
// bold, italic, tabs, right-aligned and clipped columns, rules, line feeds,
// page parts) into a rectangle, on any print context. A text longer than the
// rectangle stops at the last line that fits; the end position tells where
// the next part starts.
// The text as it stands inside the markup: every "@" doubled, so that no
// character of it is read as a code.
std::string EscapeMLText(std::string_view text);

// A format bit of DrawML (not a stored DrawText flag): every line that the
// layout wrapped is stretched to the rectangle's width by widening its word
// gaps; a paragraph's last line and lines placed by tab codes stay left.
constexpr unsigned kMLJustify = 0x40000000u;

class CMLDC
{
public:
    enum EMode
    {
        kScreen = 1,
        kPrint = 2
    };

    explicit CMLDC(CPrintDC* dc = nullptr) : m_dc(dc) {}

    void Attach(CPrintDC* dc) { m_dc = dc; }
    CPrintDC* GetDC() const { return m_dc; }

    // The base font; `height` is a font height as stored layouts give it
    // (negative: the character height in twips).
    void SetBaseFont(const std::string& face, int height, bool bold, bool italic, bool underline, bool strikeout);

    // Lays the text out from byte `start` into `rect` (and draws it when
    // `draw`). Returns the height used; GetEndPos tells where it stopped.
    // Format: DT_NOCLIP means never stop at the rectangle's bottom; DT_CENTER
    // or DT_RIGHT centres each line in the rectangle or ends it at the right
    // edge; kMLJustify justifies the wrapped lines. A call made while
    // another layout runs returns 0 and lays out nothing.
    int DrawML(int mode, std::string_view text, const CPrintRect& rect, unsigned format, bool draw,
               std::size_t start = 0);
    std::size_t GetEndPos() const { return m_endPos; }

    // One segment of a line from `start` that fits `maxWidth`: `count` bytes
    // fit; returns where the next segment starts.
    std::size_t NextLineBreak(std::string_view text, int maxWidth, std::size_t start, std::size_t& count,
                              bool breakWords);
    // The text cut with an ellipsis so that it fits the width.
    std::string TruncateToWidth(std::string_view text, int maxWidth);

    int GetTextHeight();

private:
    void SelectMLFont();
    int WordWidth(std::string_view word);

    CPrintDC* m_dc;
    std::string m_face = "Arial";
    int m_height = -200;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeout = false;
    bool m_symbol = false;
    int m_percent = 100;
    std::size_t m_endPos = 0;
};
