/*
 * Converts between the report markup and RTF in both directions, one token at a time. Going out, a
 * token is a run of escaped text or a single code, and the writer remembers which styles are on so
 * that the one off code can end exactly those. Coming in, a reader class hands over text or one
 * control word per call, and the same four style flags serve to rebuild the styles that an off
 * word leaves on. Line ends stay raw while the RTF is gathered and are replaced in a last pass.
 * Stripping codes works on the markup alone.
 */
#include "print/rtf/markup_rtf.h"

#include "print/rtf/rtf_escape.h"

#include "util/value/codepage.h"
#include "util/value/utf8.h"

#include <map>

namespace markup
{
namespace
{
// One token of a markup text.
struct FormatToken
{
    // A token carries either text or one of these flags, so the order in which MarkupToRtf looks
    // at them does not matter.
    bool boldOn = false;
    bool italicOn = false;
    bool underlineOn = false;
    bool superscriptOn = false;
    bool off = false; // "@n"
    bool tab = false;
    std::string text; // in RTF form
};

// Appends the character at `pos` in RTF form and moves past it.
void AppendRtfChar(std::string& out, std::string_view text, std::size_t& pos)
{
    // Plain char may be signed; without the cast a byte such as 0xE5 would be negative and pass
    // for ASCII below.
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80)
    {
        ++pos;
        if (c == '\\' || c == '{' || c == '}')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c == '\r' && pos < text.size() && text[pos] == '\n')
        {
            // Only the pair stays raw; a CR or LF on its own goes to the byte escape below, so the
            // last pass does not take it for a line end.
            out += "\r\n"; // a line end; replaced at the end
            ++pos;
        }
        else if (c < 0x20 || c == 0x7F)
            AppendRtfByteEscape(out, c);
        else
            out += static_cast<char>(c);
        return;
    }
    AppendRtfNonAsciiChar(out, text, pos);
}

bool IsStyleCode(char c) { return c == 'f' || c == 'k' || c == 'U' || c == 'u' || c == 'n' || c == 'v'; }

// Reads one markup token from `pos`: text (already in RTF form) up to the
// next code, or one code.
void ReadMarkupToken(std::string_view text, std::size_t& pos, FormatToken& token)
{
    token = FormatToken();
    while (pos < text.size())
    {
        if (text[pos] == '@' && pos + 1 < text.size())
        {
            const char code = text[pos + 1];
            if (code == '@')
            {
                token.text += '@';
                pos += 2;
                continue;
            }
            if (IsStyleCode(code))
            {
                // pos still stands at the "@", so the next call reads the code: "ab@fcd" gives the
                // text ab, then bold, then the text cd.
                if (!token.text.empty())
                    return; // the code is the next token
                pos += 2;
                switch (code)
                {
                case 'f': token.boldOn = true; break;
                case 'k': token.italicOn = true; break;
                case 'U': token.underlineOn = true; break;
                case 'u': token.superscriptOn = true; break;
                case 'n': token.off = true; break;
                default:
                    token.tab = true;
                    // Whole UTF-8 characters are passed over, not bytes, so a multibyte one is not
                    // cut; "@v12x" becomes a tab and x.
                    for (int i = 0; i < 2 && pos < text.size(); ++i) // the column number
                        pos += utf8::CharLengthAt(text, pos);
                    break;
                }
                return;
            }
        }
        AppendRtfChar(token.text, text, pos);
    }
}
} // namespace

// "@fA@kB@nC" becomes "\b A\i B\b0 \i0 C". The blank after each word ends it and is not shown as
// text.
std::string MarkupToRtf(std::string_view markup)
{
    std::string result;
    bool bold = false, italic = false, underline = false, superscript = false;
    std::size_t pos = 0;
    FormatToken token;
    while (pos < markup.size())
    {
        ReadMarkupToken(markup, pos, token);
        result += token.text;
        if (token.boldOn)
        {
            result += "\\b ";
            bold = true;
        }
        if (token.italicOn)
        {
            result += "\\i ";
            italic = true;
        }
        if (token.underlineOn)
        {
            result += "\\ul ";
            underline = true;
        }
        if (token.superscriptOn)
        {
            result += "\\super ";
            superscript = true;
        }
        if (token.off)
        {
            // Off words are written for the styles that are on and no others, so a stray "@n" adds
            // nothing. Styles still on at the end of the markup are not closed here.
            if (bold)
                result += "\\b0 ";
            if (italic)
                result += "\\i0 ";
            if (underline)
                result += "\\ul0 ";
            if (superscript)
                result += "\\nosupersub ";
            bold = italic = underline = superscript = false;
        }
        if (token.tab)
            result += "\\tab ";
    }
    std::string body;
    body.reserve(result.size());
    // The \r and \n put in here are letters after a backslash, words that RtfToMarkup does not
    // know and drops, so one line end comes back as one.
    for (std::size_t i = 0; i < result.size(); ++i)
    {
        if (result[i] == '\r' && i + 1 < result.size() && result[i + 1] == '\n')
        {
            body += "\\r\\n\\par ";
            ++i;
        }
        else
            body += result[i];
    }
    return body;
}

std::string MarkupToRtfDocument(std::string_view markup) { return "{\\rtf1 " + MarkupToRtf(markup) + "}"; }

namespace
{
// Control words that count, by the token flags they set.
enum class EWord
{
    BoldOn,
    ItalicOn,
    UnderlineOn,
    BoldOff,
    ItalicOff,
    UnderlineOff,
    Tab,
    SuperscriptOn,
    SuperscriptOff,
    LineEnd,
};

const std::map<std::string, EWord, std::less<>>& KeywordMap()
{
    // The key is the whole word with its backslash and number, so \b0 is an entry of its own,
    // while \b1 or \fs24 is not found and is ignored.
    static const std::map<std::string, EWord, std::less<>> map = {
        {"\\b", EWord::BoldOn},           {"\\i", EWord::ItalicOn},
        {"\\ul", EWord::UnderlineOn},     {"\\b0", EWord::BoldOff},
        {"\\i0", EWord::ItalicOff},       {"\\ul0", EWord::UnderlineOff},
        {"\\ulnone", EWord::UnderlineOff}, {"\\tab", EWord::Tab},
        {"\\super", EWord::SuperscriptOn}, {"\\nosupersub", EWord::SuperscriptOff},
        {"\\par", EWord::LineEnd},        {"\\line", EWord::LineEnd},
    };
    return map;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads an RTF text token by token: text (UTF-8, "@" doubled) or one
// control word. An empty token ends the reading.
class RtfTokenReader
{
public:
    // The brace that opens the document is stepped over here; Read would otherwise take the whole
    // document for a group and drop it.
    explicit RtfTokenReader(std::string_view rtf) : m_rtf(rtf), m_pos(rtf.empty() || rtf[0] != '{' ? 0 : 1) {}

    // Fills `word` for a control word, else `text`; false for an empty token.
    bool Read(std::string& text, std::string& word)
    {
        text.clear();
        word.clear();
        // "{\rtf1 \b Hi}" is read as the word \rtf1, the word \b and the text Hi; the call after
        // that returns false.
        while (m_pos < m_rtf.size())
        {
            const char c = m_rtf[m_pos];
            if (c == '\\')
            {
                if (m_pos + 1 >= m_rtf.size())
                {
                    ++m_pos; // a lone backslash at the end
                    continue;
                }
                const char next = m_rtf[m_pos + 1];
                if (next == '\'')
                {
                    ReadHexEscape(text);
                    continue;
                }
                if (next == '\\' || next == '{' || next == '}')
                {
                    AppendChar(text, static_cast<char32_t>(next));
                    m_pos += 2;
                    continue;
                }
                if (IsLower(next))
                {
                    const std::size_t start = m_pos;
                    std::size_t end = m_pos + 1;
                    while (end < m_rtf.size() && IsLower(m_rtf[end]))
                        ++end;
                    while (end < m_rtf.size() && (IsDigit(m_rtf[end]) || m_rtf[end] == '-'))
                        ++end;
                    const std::string_view name = m_rtf.substr(start, end - start);
                    if (IsUnicodeWord(name))
                    {
                        m_pos = end;
                        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
                            ++m_pos;
                        ReadUnicode(text, name);
                        continue;
                    }
                    // m_pos has not moved, so the next call meets the same word with empty text
                    // and returns it.
                    if (!text.empty())
                        return true; // the word is the next token
                    m_pos = end;
                    // One blank belongs to the word as its end mark; a second one is text.
                    if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
                        ++m_pos;
                    word.assign(name);
                    return true;
                }
                if (next == '\r' || next == '\n')
                {
                    // A backslash before a line end is a paragraph mark.
                    if (!text.empty())
                        return true;
                    // In a CR LF pair this takes the CR; the LF left over is passed over by the
                    // next call as a raw line end.
                    m_pos += 2;
                    word = "\\par";
                    return true;
                }
                // Another control symbol (\~ \- \* ...): passed over.
                m_pos += 2;
                continue;
            }
            if (c == '{')
            {
                SkipGroup();
                continue;
            }
            // m_pos stays on the brace, so later calls stop here too and nothing after the
            // document is read.
            if (c == '}')
                return !text.empty(); // the end: not consumed
            if (c == '\r' || c == '\n')
            {
                ++m_pos;
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x80)
            {
                if (c == '@')
                    text += '@';
                text += c;
            }
            else
                AppendChar(text, DecodeByte(static_cast<unsigned char>(c), ECodePage::Windows1252));
            ++m_pos;
        }
        return !text.empty();
    }

private:
    void AppendChar(std::string& text, char32_t cp)
    {
        // A high surrogate that is still waiting cannot pair with cp, so it is written as a
        // replacement character first.
        FlushSurrogate(text);
        if (cp == '@')
            text += '@';
        utf8::Append(text, cp);
    }

    void FlushSurrogate(std::string& text)
    {
        if (m_highSurrogate)
        {
            utf8::Append(text, utf8::kReplacementChar);
            m_highSurrogate = 0;
        }
    }

    void ReadHexEscape(std::string& text)
    {
        const int high = m_pos + 2 < m_rtf.size() ? HexValue(m_rtf[m_pos + 2]) : -1;
        const int low = m_pos + 3 < m_rtf.size() ? HexValue(m_rtf[m_pos + 3]) : -1;
        if (high < 0 || low < 0)
        {
            m_pos += 2; // "\'" without two digits
            return;
        }
        m_pos += 4;
        AppendChar(text, DecodeByte(static_cast<unsigned char>(high * 16 + low), ECodePage::Windows1252));
    }

    static bool IsUnicodeWord(std::string_view name)
    {
        if (name.size() < 3 || name[1] != 'u')
            return false;
        std::size_t i = 2;
        if (name[i] == '-')
            ++i;
        if (i >= name.size())
            return false;
        for (; i < name.size(); ++i)
            if (!IsDigit(name[i]))
                return false;
        // At most nine characters leave room for seven digits, which std::stol can hold; a far
        // longer number would make it throw, and goes the way of unknown words instead.
        return name.size() <= 9;
    }

    // \uN and the one fallback character after it.
    void ReadUnicode(std::string& text, std::string_view name)
    {
        long value = std::stol(std::string(name.substr(2)));
        if (value < 0)
            value += 0x10000;
        const unsigned unit = static_cast<unsigned>(value) & 0xFFFF;
        SkipFallback();
        if (unit >= 0xD800 && unit <= 0xDBFF)
        {
            FlushSurrogate(text);
            m_highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF)
        {
            if (m_highSurrogate)
            {
                // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                const char32_t cp = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
                m_highSurrogate = 0;
                utf8::Append(text, cp);
            }
            else
                utf8::Append(text, utf8::kReplacementChar);
            return;
        }
        AppendChar(text, unit == 0 ? utf8::kReplacementChar : static_cast<char32_t>(unit));
    }

    void SkipFallback()
    {
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf[m_pos];
        // Only \'hh counts as a fallback here; another word or escape is left for Read.
        if (c == '\\')
        {
            if (m_pos + 3 < m_rtf.size() && m_rtf[m_pos + 1] == '\'' && HexValue(m_rtf[m_pos + 2]) >= 0 &&
                HexValue(m_rtf[m_pos + 3]) >= 0)
                m_pos += 4;
            return;
        }
        if (c == '{' || c == '}')
            return;
        ++m_pos;
    }

    // Passes over a group with its nested groups, and a line end after it.
    void SkipGroup()
    {
        int depth = 0;
        while (m_pos < m_rtf.size())
        {
            const char c = m_rtf[m_pos];
            if (c == '\\')
            {
                // Takes the escaped character along, so \{ and \} do not change the depth.
                m_pos += 2;
                continue;
            }
            ++m_pos;
            if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                break;
        }
        // A backslash as the last character puts m_pos one beyond the end, where substr would
        // throw.
        if (m_pos > m_rtf.size())
            m_pos = m_rtf.size();
        if (m_rtf.substr(m_pos, 2) == "\r\n")
            m_pos += 2;
    }

    // A view, so the caller's text has to outlive the reader.
    std::string_view m_rtf;
    std::size_t m_pos;
    // The first half of a surrogate pair until its partner is read; 0 means none is waiting.
    unsigned m_highSurrogate = 0;
};
} // namespace

std::string RtfToMarkup(std::string_view rtf)
{
    std::string markup;
    bool bold = false, italic = false, underline = false, superscript = false;
    RtfTokenReader reader(rtf);
    std::string text, word;
    while (reader.Read(text, word))
    {
        if (word.empty())
        {
            markup += text;
            continue;
        }
        const auto found = KeywordMap().find(word);
        if (found == KeywordMap().end())
            continue;
        bool off = false;
        switch (found->second)
        {
        case EWord::BoldOn: markup += "@f"; bold = true; break;
        case EWord::ItalicOn: markup += "@k"; italic = true; break;
        case EWord::UnderlineOn: markup += "@U"; underline = true; break;
        case EWord::SuperscriptOn: markup += "@u"; superscript = true; break;
        case EWord::BoldOff: bold = false; off = true; break;
        case EWord::ItalicOff: italic = false; off = true; break;
        case EWord::UnderlineOff: underline = false; off = true; break;
        case EWord::SuperscriptOff: superscript = false; off = true; break;
        case EWord::Tab: markup += "     "; break;
        case EWord::LineEnd: markup += "\r\n"; break;
        }
        if (off)
        {
            // The markup has one off code for all styles, so the ones still on are switched on
            // again: "\b \i x\i0 y" becomes "@f@kx@n@fy".
            markup += "@n";
            if (bold)
                markup += "@f";
            if (italic)
                markup += "@k";
            if (underline)
                markup += "@U";
            if (superscript)
                markup += "@u";
        }
    }
    return markup;
}

std::string StripMarkup(std::string_view markup)
{
    std::string out;
    out.reserve(markup.size());
    for (std::size_t i = 0; i < markup.size(); ++i)
    {
        if (markup[i] == '@' && i + 1 < markup.size())
        {
            const char code = markup[i + 1];
            if (code == 'n' || code == 'U' || code == 'u' || code == 'f' || code == 'k')
            {
                ++i;
                continue;
            }
            if (code == '@')
            {
                // Both characters are kept and passed together, so the second "@" cannot start a
                // code: "@@f@kx" becomes "@@fx".
                out += "@@";
                ++i;
                continue;
            }
        }
        out += markup[i];
    }
    return out;
}
} // namespace markup
