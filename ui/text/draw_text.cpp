#include "ui/text/draw_text.h"

#include <cstdlib>
#include <cstring>

#include "util/value/app_support.h"
#include "util/value/str_util.h"

namespace
{
bool IsColorLetter(char c, ColorRef& color)
{
    switch (c)
    {
    case 'A': color = RgbColor(0, 0, 192); return true;
    case 'B': color = RgbColor(0, 0, 255); return true;
    case 'C': color = RgbColor(0, 255, 255); return true;
    case 'D': color = RgbColor(64, 64, 64); return true;
    case 'E': color = RgbColor(0, 128, 0); return true;
    case 'G': color = RgbColor(0, 255, 0); return true;
    case 'K': color = RgbColor(0, 0, 0); return true;
    case 'M': color = RgbColor(255, 0, 255); return true;
    case 'R': color = RgbColor(255, 0, 0); return true;
    case 'W': color = RgbColor(255, 255, 255); return true;
    case 'Y': color = RgbColor(255, 255, 128); return true;
    default: return false;
    }
}

struct SFace
{
    const char* code;
    const char* face;
    int pitchAndFamily;
};
constexpr SFace kFaces[] = {
    {"s", "Times", 0x10}, {"ss", "Arial", 0x20}, {"vd", "Verdana", 0x20}, {"c", "Courier", 0x30}, {"m", "Marlett", 0x00},
};

bool EqualNoCase(std::string_view a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long p = static_cast<long long>(a) * b;
    // Rounded to the nearest, halves away from zero.
    const long long half = (c > 0 ? c : -c) / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : (p - half) / c);
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Fonts made from points: the classic logical-font fields besides face and height.
void SetMadeFontFields(CTextFont& font)
{
    font.strikeOut = false;
    font.charSet = 0;
    font.outPrecision = 2;
    font.clipPrecision = 1;
    font.quality = 0;
}
} // namespace

int CPDrawText::Draw(const STextWindow* window, ITextDevice& dc, std::string_view text, SRect& rect, unsigned format,
                     CTextActionList* actions, bool redSymbols)
{
    m_dc = &dc;
    m_callerText.assign(text);
    m_text.clear();
    m_callerPos.clear();
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '&')
        {
            ++i; // the prefix goes; the character after it stays and is passed over
            if (i >= text.size())
                break;
        }
        m_text.push_back(text[i]);
        m_callerPos.push_back(static_cast<int>(i));
    }
    m_callerPos.push_back(static_cast<int>(text.size()));
    m_length = static_cast<int>(m_text.size());

    m_rect = rect;
    m_format = format;
    m_actions = actions;
    if (m_actions != nullptr)
        m_actions->clear();
    m_redSymbols = redSymbols;
    m_enabled = window == nullptr || window->enabled;
    m_x = m_rect.left;
    m_y = m_rect.top;
    m_startFont = dc.GetFont();
    m_fontSelected = false;
    InitStyleFromDC(m_style, window);

    if (m_length > 0)
        DrawRange(0, m_length - 1);

    if ((format & kDtCalcRect) != 0 && m_y == m_rect.top)
        rect.right = m_x;
    if (m_fontSelected)
        dc.SelectFont(m_startFont);
    return (m_y - m_rect.top) + (m_x > 0 ? m_lineHeight : 0);
}

void CPDrawText::InitStyleFromDC(CTextStyle& style, const STextWindow* window)
{
    style.font = m_dc != nullptr ? m_dc->GetFont() : CTextFont();
    style.target.clear();
    style.kind = '0';
    style.color = m_dc != nullptr ? m_dc->GetTextColor() : 0;
    if (window != nullptr && window->infoText)
        style.color = 0;
}

void CPDrawText::SetPresetFont(char code, CTextStyle& style)
{
    int points = 0;
    const char* face = nullptr;
    int pitch = 0;
    ColorRef color = 0;
    if (code == 'H')
    {
        points = 20;
        face = "Arial";
        pitch = 0x20;
        color = m_dc != nullptr ? m_dc->GetSysColor(kSysColorWindowText) : 0;
    }
    else if (code == 'h')
    {
        points = 5;
        face = "Courier";
        pitch = 0x30;
        color = RgbColor(0, 0, 255);
    }
    else
        return;
    const int ppi = m_dc != nullptr ? m_dc->GetLogPixelsY() : 96;
    style.font.height = -MulDiv(points, ppi, 72);
    style.font.weight = 400;
    style.font.italic = false;
    style.font.underline = false;
    SetMadeFontFields(style.font);
    style.font.pitchAndFamily = pitch;
    style.font.faceName = face;
    style.color = color;
    style.target.clear();
    style.kind = '0';
}

bool CPDrawText::ParseFontCode(int& cursor, CTextStyle& style)
{
    int i = cursor;
    while (i < m_length && !std::isdigit(static_cast<unsigned char>(At(i))) && At(i) != ':')
        ++i;
    const std::string_view code(m_text.data() + cursor, static_cast<size_t>(i - cursor));
    int size = 0;
    while (i < m_length && std::isdigit(static_cast<unsigned char>(At(i))))
    {
        if (size < 10000)
            size = size * 10 + (At(i) - '0');
        ++i;
    }
    if (size == 0)
        size = 8;
    const SFace* found = nullptr;
    for (const SFace& face : kFaces)
        if (EqualNoCase(code, face.code))
            found = &face;
    if (found == nullptr)
        return false;
    const bool symbols = std::strcmp(found->face, "Marlett") == 0;
    const int ppi = m_dc != nullptr ? m_dc->GetLogPixelsY() : 96;
    style.font.height = -MulDiv(size, ppi, 72);
    SetMadeFontFields(style.font);
    if (symbols)
    {
        style.font.charSet = 1;
        style.font.underline = false;
    }
    style.font.pitchAndFamily = found->pitchAndFamily;
    style.font.faceName = found->face;
    style.target.clear();
    style.kind = '0';
    if (m_redSymbols && symbols)
        style.color = RgbColor(255, 0, 0);
    else
        style.color = m_dc != nullptr ? m_dc->GetSysColor(kSysColorWindowText) : 0;
    cursor = i;
    return true;
}

void CPDrawText::NewLine()
{
    m_y += m_lineHeight;
    m_x = m_rect.left;
}

int CPDrawText::NextCharPos(int i) const
{
    ++i;
    while (i < m_length && (static_cast<unsigned char>(At(i)) & 0xC0) == 0x80)
        ++i;
    return i;
}

int CPDrawText::MeasureRange(int a, int count)
{
    if (count <= 0)
        return 0;
    return m_dc->MeasureText(std::string_view(m_text.data() + a, static_cast<size_t>(count)));
}

int CPDrawText::GroupLength(int start, int end) const
{
    if (At(start) == '{')
    {
        int i = start + 1;
        while (i <= end)
        {
            if (At(i) == '{')
                i += GroupLength(i, end);
            else if (At(i) == '}')
                return i - start + 1;
            else
                ++i;
        }
        return end + 1 - start;
    }
    int i = start;
    while (i <= end && At(i) != '{')
        ++i;
    return i - start;
}

int CPDrawText::ParseCodes(int start, int end)
{
    m_style.target.clear();
    m_style.tooltip.clear();
    m_style.kind = '0';
    m_style.uFlag = false;
    int i = start;
    for (;;)
    {
        ++i;
        const char c = At(i);
        ColorRef color = 0;
        switch (c)
        {
        case 'b': m_style.font.weight = 700; break;
        case 'i': m_style.font.italic = true; break;
        case 'u': m_style.font.underline = true; break;
        case 'U': m_style.uFlag = true; break;
        case 'c':
            if (IsColorLetter(At(i + 1), color))
            {
                ++i;
                m_style.color = color;
            }
            break;
        case 'q':
            ++i;
            if (At(i) == 'h')
                m_style.color = RgbColor(64, 64, 64);
            break;
        case 'P':
            switch (At(i + 1))
            {
            case 'A':
            case 'B':
                m_style.color = RgbColor(0, 0, 192);
                m_style.font.underline = true;
                break;
            case 'H': m_style.color = RgbColor(0, 164, 0); break;
            case 'L':
                m_style.color = RgbColor(0, 0, 255);
                m_style.font.underline = true;
                break;
            default: break;
            }
            break;
        case 'A':
        case 'B':
            m_style.kind = 'B';
            ++i;
            if (i < end && At(i) != ':')
                while (i < end && At(i) != ':')
                    m_style.target.push_back(At(i++));
            else
                m_style.target = "0";
            break;
        case 'H':
            m_style.kind = 'H';
            ++i;
            if (At(i) == '(')
            {
                ++i;
                while (i < end && At(i) != ')')
                    m_style.tooltip.push_back(At(i++));
                if (At(i) == ')')
                    ++i;
            }
            while (i < end && At(i) != ':')
                m_style.target.push_back(At(i++));
            break;
        case 'L':
            m_style.kind = 'L';
            ++i;
            while (i < end && At(i) != ':')
                m_style.target.push_back(At(i++));
            break;
        case 'f':
            if (At(i + 1) == 'H' || At(i + 1) == 'h')
            {
                ++i;
                SetPresetFont(At(i), m_style);
            }
            else
            {
                int cursor = i + 1;
                if (ParseFontCode(cursor, m_style))
                    i = cursor - 1;
            }
            break;
        default: break;
        }
        if (At(i) == ':' || i >= end)
            break;
    }
    return i - start + 1;
}

int CPDrawText::DrawRange(int start, int end)
{
    const ColorRef oldColor = m_dc->GetTextColor();
    const bool oldTransparent = m_dc->IsTransparent();
    m_dc->SetTransparent(true);
    const CTextStyle saved = m_style;
    const int entry = start;
    while (start <= end)
    {
        const int length = GroupLength(start, end);
        const int next = start + length;
        int last = next - 1;
        if (At(start) == '{')
        {
            start += ParseCodes(start, end);
            if (At(last) == '}')
                last -= 1;
        }
        m_dc->SelectFont(m_style.font);
        m_fontSelected = true;
        m_lineHeight = std::abs(m_style.font.height) * 6 / 5;
        m_dc->SetTextColor(m_style.color);
        if (m_style.kind == '0')
            PlainLayout(start, last, entry);
        else
            ActionLayout(start, last);
        m_style = saved;
        start = next;
    }
    m_dc->SetTextColor(oldColor);
    m_dc->SetTransparent(oldTransparent);
    return start - entry;
}

void CPDrawText::PlainLayout(int pos, int last, int rangeStart)
{
    int stallPos = pos;
    int stallCount = 0;
    while (pos <= last)
    {
        if (pos == stallPos)
            ++stallCount;
        else
        {
            stallCount = 0;
            stallPos = pos;
        }
        if (stallCount >= 3 && s_diagnostic != nullptr)
            s_diagnostic(FormatPrintf("PDrawText warning (%d) Pos %d (last=%d) text '%s'\n", stallCount, pos, last,
                                      m_text.c_str() + pos));
        if (stallCount >= 6)
        {
            m_dc->Beep();
            pos = NextCharPos(pos);
            continue;
        }
        if (stallCount == 4)
        {
            m_dc->Beep();
            NewLine();
        }

        if (pos != rangeStart && At(pos) == '{')
        {
            pos += DrawRange(pos, last);
            continue;
        }
        if (At(pos) == '\r')
        {
            ++pos;
            continue;
        }
        if (At(pos) == '\n')
        {
            ++pos;
            NewLine();
            continue;
        }
        int runEnd = pos;
        while (runEnd < last && At(runEnd + 1) != '{')
            ++runEnd;
        if (At(runEnd) == '}')
            --runEnd;
        const SBreak br = BreakLine(pos, runEnd, m_rect.right - m_x);
        if (br.n > 0)
        {
            DrawRun(pos, br.n);
            m_x += MeasureRange(pos, br.n);
        }
        if ((br.n == 0 && pos <= runEnd) || br.wrapped)
        {
            NewLine();
            pos = br.next;
            while (pos <= runEnd && At(pos) == ' ')
                ++pos;
        }
        else
            pos = br.next;
    }
}

void CPDrawText::DrawRun(int pos, int n)
{
    if ((m_format & kDtCalcRect) != 0)
        return;
    const int from = m_callerPos[static_cast<size_t>(pos)];
    const int to = m_callerPos[static_cast<size_t>(pos + n)];
    // Up to the last character of the run, with a prefix that stands before it.
    const std::string_view run(m_callerText.data() + from, static_cast<size_t>(to - from));
    const unsigned flags = (m_format & ~kDtWordBreak) | kDtSingleLine;
    SRect rect{m_x, m_y, m_rect.right, m_rect.bottom};
    if (m_enabled)
    {
        m_dc->DrawText(run, rect, flags);
        return;
    }
    m_dc->SetTextColor(RgbColor(224, 224, 224));
    rect.Offset(1, 1);
    m_dc->DrawText(run, rect, flags);
    rect.Offset(-1, -1);
    m_dc->SetTextColor(m_dc->GetSysColor(kSysColorBtnShadow));
    const bool transparent = m_dc->IsTransparent();
    m_dc->SetTransparent(true);
    m_dc->DrawText(run, rect, flags);
    m_dc->SetTransparent(transparent);
}

CPDrawText::SBreak CPDrawText::BreakLine(int a, int e, int width)
{
    SBreak result;
    if ((m_format & (kDtWordBreak | kDtCalcRect)) == 0)
    {
        result.n = e - a + 1;
        result.next = e + 1;
        return result;
    }
    int d = a;
    int fitEnd = -1;
    for (;;)
    {
        bool lastWord = false;
        for (;;)
        {
            if (IsLineEnd(At(d)))
            {
                lastWord = true;
                break;
            }
            ++d;
            if (d > e)
            {
                lastWord = true;
                break;
            }
            if (At(d) == ' ')
                break;
        }
        if (MeasureRange(a, d - a) <= width)
        {
            if (lastWord)
            {
                result.n = d - a;
                result.next = d;
                return result;
            }
            fitEnd = d;
            continue;
        }
        if (fitEnd > a)
        {
            result.n = fitEnd - a;
            result.next = fitEnd + 1;
            result.wrapped = true;
            return result;
        }
        if (m_x == m_rect.left)
        {
            // Nothing fits on an empty line: break the word between characters.
            const int one = NextCharPos(a) - a;
            int count = one;
            for (int end = d; end > a + one; --end)
            {
                if (end < m_length && (static_cast<unsigned char>(At(end)) & 0xC0) == 0x80)
                    continue; // inside a character
                if (MeasureRange(a, end - a) <= width)
                {
                    count = end - a;
                    break;
                }
            }
            result.n = count;
            result.next = a + count;
            return result;
        }
        result.n = 0;
        result.next = a;
        return result;
    }
}

void CPDrawText::ActionLayout(int pos, int last)
{
    while (pos <= last)
    {
        // The rest of the action's content: up to the first "}" that closes
        // no group opened after pos.
        int n = 0;
        int depth = 0;
        for (int i = pos; i <= last; ++i, ++n)
        {
            if (At(i) == '{')
                ++depth;
            else if (At(i) == '}')
            {
                if (depth == 0)
                    break;
                --depth;
            }
        }
        // Text after a line break travels hidden in the record. A carriage
        // return counts as a break too, so that a pass never stops before one.
        int k = -1;
        for (int i = pos; i < m_length; ++i)
            if (IsLineEnd(At(i)))
            {
                k = i - pos;
                break;
            }
        std::string hidden;
        if (k >= 0 && k <= n)
            hidden.assign(m_text, static_cast<size_t>(pos + k), static_cast<size_t>(n - k));

        const bool atLeft = m_x == m_rect.left;
        const int w = BreakLine(pos, pos + n - 1, m_rect.right - m_x).n;

        int labelLength = 0;
        while (labelLength < w && At(pos + labelLength) != '\n')
            ++labelLength;
        const int from = m_callerPos[static_cast<size_t>(pos)];
        const std::string_view label(m_callerText.data() + from,
                                     static_cast<size_t>(m_callerPos[static_cast<size_t>(pos + labelLength)] - from));
        if (w > 0)
        {
            SRect measured = m_rect;
            CTextActionList scratch;
            CPDrawText inner;
            inner.Draw(nullptr, *m_dc, label, measured, kDtCalcRect, &scratch, false);
            const int scaled = MulDiv(measured.right - measured.left, CAppSupport::s_logPixelsX, 96);

            CTextAction record;
            record.area = {m_x, m_y, m_x + scaled, m_y + m_lineHeight};
            record.kind = m_style.kind;
            record.target = m_style.target;
            record.tooltip = m_style.tooltip;
            record.font = m_style.font;
            record.color = m_style.color;
            const int wEnd = m_callerPos[static_cast<size_t>(pos + w)];
            record.text.assign(m_callerText, static_cast<size_t>(from), static_cast<size_t>(wEnd - from));
            record.text += hidden;
            record.uFlag = m_style.uFlag;
            if (m_actions != nullptr)
                m_actions->push_back(std::move(record));
            m_x += scaled;
        }
        int step = w == k ? n : w;
        if (step == 0 && atLeft)
            step = NextCharPos(pos) - pos; // never stay in place on an empty line
        pos += step;
        if (step < n)
        {
            NewLine();
            while (pos <= last && At(pos) == ' ')
                ++pos;
        }
    }
}
