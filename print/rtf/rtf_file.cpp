#include "print/rtf/rtf_file.h"

#include "print/rtf/rtf_escape.h"

namespace
{
bool g_rawRtfText = false;

bool IsPlainByte(unsigned char c) { return (c >= 0x20 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A); }
} // namespace

void CPRTFFile::SetRawRtfText(bool on) { g_rawRtfText = on; }
bool CPRTFFile::IsRawRtfText() { return g_rawRtfText; }

std::string CPRTFFile::EscapeText(std::string_view text, bool raw)
{
    if (raw)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t pos = 0;
    while (pos < text.size())
    {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80)
        {
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            {
                pos += 2;
                if (pos < text.size()) // a line end that ends the text is dropped
                    out += "\\par \r\n";
                continue;
            }
            if (IsPlainByte(c))
                out += static_cast<char>(c);
            else
                AppendRtfByteEscape(out, c);
            ++pos;
            continue;
        }
        AppendRtfNonAsciiChar(out, text, pos);
    }
    return out;
}

bool CPRTFFile::OpenRtf(const std::string& path, int* error)
{
    if (!OpenForSave(path, error))
        return false;
    SetCacheMode(kCacheWrite);
    return true;
}

bool CPRTFFile::Put(std::string_view bytes)
{
    if (!IsOpen() || !IsOk())
        return false;
    return Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool CPRTFFile::BeginDocument()
{
    m_fontCounter = 0;
    m_charGroupOpen = false;
    m_tabGroupOpen = false;
    m_headerWritten = false;
    return Put("{\\rtf1\\ansi{\\fonttbl");
}

bool CPRTFFile::AddFont(const std::string& name)
{
    std::string s = "{\\f" + std::to_string(m_fontCounter++);
    std::string lower;
    for (char c : name)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    s += lower == "times new roman" ? "\\froman " : "\\fswiss ";
    s += EscapeText(name);
    s += ";}\r\n";
    return Put(s);
}

bool CPRTFFile::PageSetup(int width, int height, int left, int right, int top, int bottom)
{
    std::string s = "}\\paperw" + std::to_string(width) + "\\paperh" + std::to_string(height) + "\\margl" +
                    std::to_string(left) + "\\margr" + std::to_string(right) + "\\margt" + std::to_string(top) +
                    "\\margb" + std::to_string(bottom) + "\r\n\\sectd \\plain ";
    return Put(s);
}

bool CPRTFFile::WriteHeader(const std::string& title, const std::string& subtitle)
{
    const std::string field = title.empty() ? std::string() : FieldText("PAGE");
    std::string s;
    if (!title.empty())
        s = "\\sect\\sectd \\pgnrestart\\pgnstarts1";
    // Company name and number come from the user: they are escaped like
    // any other text.
    s += "{\\header\\pard\\fs22 \\ql\\ri0\\tqc\\tx4536\\tqr\\tx9072\\adjustright\\rin0 \\b ";
    s += EscapeText(title);
    s += " \\b0 \\tab\\tab ";
    s += field;
    s += "\\par \\n ";
    s += EscapeText(subtitle);
    s += "\\par}\r\n";
    return Put(s);
}

void CPRTFFile::SetHeaderTexts(const std::string& title, const std::string& subtitle)
{
    m_title = title;
    m_subtitle = subtitle;
}

bool CPRTFFile::AddTabStop(int position, int kind, bool last)
{
    std::string s;
    if (!m_tabGroupOpen)
    {
        s = "{";
        m_tabGroupOpen = true;
    }
    if (kind & 2)
        s += "\\tqr\\tx";
    else if (kind & 1)
        s += "\\tqc\\tx";
    else
        s += "\\tx";
    s += std::to_string(position);
    if (last)
        s += ' ';
    return Put(s);
}

bool CPRTFFile::SetCharFormat(int font, int sizePt, int bold, int italic, int underline)
{
    m_bold = bold;
    m_italic = italic;
    m_underline = underline;
    if (font == -1)
        return true;
    std::string s;
    if (m_charGroupOpen)
        s = "}";
    m_charGroupOpen = true;
    s += "{\\f" + std::to_string(font) + "\\fs" + std::to_string(sizePt * 2) + " ";
    return Put(s);
}

bool CPRTFFile::WriteTab() { return Put("\\tab "); }

bool CPRTFFile::WriteText(const std::string& text)
{
    std::string prefix;
    if (m_bold)
        prefix += "\\b";
    if (m_italic)
        prefix += "\\i";
    if (m_underline)
        prefix += "\\ul";
    std::string s;
    if (!prefix.empty())
        s = "{" + prefix + " ";
    s += EscapeText(text, g_rawRtfText);
    if (!prefix.empty())
        s += "}";
    return Put(s);
}

bool CPRTFFile::EndParagraph()
{
    std::string s = "\\par ";
    if (m_tabGroupOpen)
    {
        s += "}";
        m_tabGroupOpen = false;
    }
    if (m_charGroupOpen)
    {
        s += "}";
        m_charGroupOpen = false;
    }
    s += "\r\n";
    return Put(s);
}

bool CPRTFFile::NewPage()
{
    if (!m_headerWritten)
    {
        m_headerWritten = true;
        return WriteHeader(m_title, m_subtitle);
    }
    return Put("\r\n\\page \r\n");
}

bool CPRTFFile::EndDocument() { return Put("}"); }

bool CPRTFFile::StartParagraph(int spaceBefore)
{
    std::string s = "\\pard ";
    if (spaceBefore > 0)
        s += "\\sb" + std::to_string(spaceBefore) + " ";
    return Put(s);
}

bool CPRTFFile::WriteString(std::string_view text) { return Put(text); }

std::string CPRTFFile::FieldText(const std::string& instruction)
{
    return "{\\field{\\*\\fldinst " + instruction + "}}";
}
