#include "print/rtf/markup_rtf.h"

#include "print/rtf/rtf_escape.h"

#include "util/value/codepage.h"
#include "util/value/utf8.h"

namespace markup
{
namespace
{
// One token of a markup text.
struct FormatToken
{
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
} // namespace markup
