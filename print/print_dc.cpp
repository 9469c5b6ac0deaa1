/*
 * Breaks text into lines, measures it and draws it, using only the few virtual primitives a
 * context supplies. DrawText takes its lines from BreakLines, measures them in the font currently
 * selected and passes each non-empty one to DrawTextLine; underline and strikeout are added as
 * separate lines. The font therefore has to be selected before anything is measured or drawn. The
 * two UTF-8 helpers count and cut by code point rather than by byte.
 */
#include "print/print_dc.h"

#include <algorithm>
#include <vector>

namespace print_text
{
std::size_t CountChars(std::string_view text)
{
    std::size_t n = 0;
    // Continuation bytes look like 10xxxxxx, so only the bytes that begin a code point count: the
    // three bytes 61 C3 A9 give 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::size_t CharsToBytes(std::string_view text, std::size_t chars)
{
    std::size_t i = 0;
    while (i < text.size() && chars > 0)
    {
        ++i;
        // Takes the continuation bytes along with their lead byte, so a cut never splits a
        // character. For C3 A9 61 and chars 1 the result is 2; too large a count ends at the
        // text's size.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        --chars;
    }
    return i;
}
}

void CPrintDC::SelectFont(const CPrintFont& font)
{
    // OnFontSelected runs only on a real change, and after m_font is stored, so that it can read
    // the new font.
    if (font == m_font)
        return;
    m_font = font;
    OnFontSelected();
}

void CPrintDC::SetPrintingOffset(int dx, int dy)
{
    m_offsetX = dx;
    m_offsetY = dy;
}

void CPrintDC::GetTextExtent(std::string_view text, int& cx, int& cy)
{
    cx = TextWidth(text);
    cy = GetTextMetrics().height;
}

namespace
{
// Splits the text into the lines DrawText shows: explicit line breaks, and
// with a width limit breaks at blanks (a word wider than the line stays whole).
std::vector<std::string_view> BreakLines(CPrintDC& dc, std::string_view text, unsigned flags, int width)
{
    std::vector<std::string_view> lines;
    std::vector<std::string_view> paragraphs;
    if (flags & DT_SINGLELINE)
        paragraphs.push_back(text);
    else
    {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i)
        {
            if (i == text.size() || text[i] == '\n' || text[i] == '\r')
            {
                paragraphs.push_back(text.substr(start, i - start));
                // CR LF is one break; without this step it would yield an extra empty line.
                if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
                    ++i;
                start = i + 1;
            }
        }
    }
    for (std::string_view para : paragraphs)
    {
        if (!(flags & DT_WORDBREAK) || (flags & DT_SINGLELINE) || dc.TextWidth(para) <= width)
        {
            lines.push_back(para);
            continue;
        }
        std::size_t lineStart = 0;
        while (lineStart < para.size())
        {
            std::size_t fitEnd = std::string_view::npos;
            std::size_t pos = lineStart;
            while (true)
            {
                std::size_t blank = para.find(' ', pos);
                std::size_t wordEnd = blank == std::string_view::npos ? para.size() : blank;
                // The first word is accepted at any width because fitEnd is still unset. With
                // width 50, words of 30 and blanks of 5, "one two" measures 65, so the line ends
                // after "one" and the blanks behind it are skipped.
                if (dc.TextWidth(para.substr(lineStart, wordEnd - lineStart)) > width && fitEnd != std::string_view::npos)
                    break;
                fitEnd = wordEnd;
                if (blank == std::string_view::npos)
                    break;
                pos = blank + 1;
            }
            lines.push_back(para.substr(lineStart, fitEnd - lineStart));
            lineStart = fitEnd;
            while (lineStart < para.size() && para[lineStart] == ' ')
                ++lineStart;
        }
        if (para.empty())
            lines.push_back(para);
    }
    if (lines.empty())
        lines.push_back(std::string_view());
    return lines;
}
}

int CPrintDC::DrawText(std::string_view text, CPrintRect& rect, unsigned flags)
{
    const int lineHeight = GetTextMetrics().height;
    const auto lines = BreakLines(*this, text, flags, rect.Width());
    const int height = lineHeight * static_cast<int>(lines.size());
    if (flags & DT_CALCRECT)
    {
        int widest = 0;
        for (auto line : lines)
            widest = std::max(widest, TextWidth(line));
        // The box shrinks around the alignment's fixed point: for 0 to 1000 and a widest line of
        // 300, centred gives 350 to 650, right 700 to 1000, left 0 to 300.
        if (flags & DT_CENTER)
        {
            const int mid = (rect.left + rect.right) / 2;
            rect.left = mid - widest / 2;
            rect.right = rect.left + widest;
        }
        else if (flags & DT_RIGHT)
            rect.left = rect.right - widest;
        else
            rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }
    int y = rect.top;
    if (flags & DT_SINGLELINE)
    {
        if (flags & DT_BOTTOM)
            y = rect.bottom - lineHeight;
        else if (flags & DT_VCENTER)
            y = rect.top + (rect.Height() - lineHeight) / 2;
    }
    for (auto line : lines)
    {
        // A line starting at or below the bottom is dropped, while one starting above it is drawn
        // whole. The returned height still counts every line.
        if (!(flags & DT_NOCLIP) && y >= rect.bottom && !(flags & DT_SINGLELINE))
            break;
        const int w = TextWidth(line);
        int x = rect.left;
        if (flags & DT_CENTER)
            x = rect.left + (rect.Width() - w) / 2;
        else if (flags & DT_RIGHT)
            x = rect.right - w;
        if (!line.empty())
        {
            DrawTextLine(line, x, y);
            const auto tm = GetTextMetrics();
            const int thick = std::max(1, GetFont().height / 14);
            if (GetFont().underline)
                DrawLine(x, y + tm.ascent + thick * 2, x + w, y + tm.ascent + thick * 2, GetTextColor(), kLineSolid, thick);
            if (GetFont().strikeout)
                DrawLine(x, y + tm.ascent * 2 / 3, x + w, y + tm.ascent * 2 / 3, GetTextColor(), kLineSolid, thick);
        }
        y += lineHeight;
    }
    return height;
}
