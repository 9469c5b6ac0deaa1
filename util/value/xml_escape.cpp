/*
 * Escapes text for XML, turns XML references back into characters, and converts '@' markup to
 * HTML. Each conversion is a single pass in which helpers take the position by reference and move
 * it past what they consumed. Encoding and decoding are not exact inverses: control characters are
 * dropped, and an encoded tab comes back as a blank. The markup converter calls itself for nested
 * groups, and its depth argument decides what an end code does.
 */
#include "util/value/xml_escape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "util/value/char_case.h"
#include "util/value/hex.h"
#include "util/value/utf8.h"

namespace {

// Consumes exactly one character, or one malformed byte. pos must be inside the text, because the
// byte there is read without a test.
void AppendEscapedChar(std::string& out, std::string_view text, std::size_t& pos, bool encodeHigh)
{
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80)
    {
        ++pos;
        switch (byte)
        {
        // Tab and line breaks are written as references because an XML parser turns raw ones in an
        // attribute value into blanks.
        case '\t': out += "&#x9;"; return;
        case '\n': out += "&#xA;"; return;
        case '\r': out += "&#xD;"; return;
        case '&': out += "&amp;"; return;
        case '"': out += "&quot;"; return;
        case '\'': out += "&#x27;"; return;
        case '<': out += "&lt;"; return;
        case '>': out += "&gt;"; return;
        default:
            if (byte >= 0x20)
                out += static_cast<char>(byte);
            return; // other control characters are dropped
        }
    }

    const std::size_t start = pos;
    char32_t cp = 0;
    const bool wellFormed = utf8::DecodeNext(text, pos, cp);
    // Malformed bytes skip these replacements and are copied unchanged below, as are characters
    // that no case here covers.
    if (encodeHigh && wellFormed)
    {
        if (cp == 0x20AC)
        {
            out += "&#x20AC;";
            return;
        }
        if (cp == 0xA0)
        {
            out += ' ';
            return;
        }
        // U+00E5, for example, becomes "&#229;".
        if (cp >= 0xA1 && cp <= 0xFF)
        {
            out += "&#" + std::to_string(static_cast<unsigned>(cp)) + ";";
            return;
        }
    }
    out.append(text.substr(start, pos - start));
}

} // namespace

void EncodeXmlEntities(std::string& out, std::string_view text, bool escapeEnclosingQuotes, bool encodeHigh)
{
    // Text ends at the first NUL, even when the caller's length reaches further.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        text = text.substr(0, zero);

    bool enclosed = false;
    // The size test keeps a lone quote from counting as both the opening and the closing one. The
    // outer pair stays raw while inner quotes are still escaped: 'a'b' becomes 'a&#x27;b'.
    if (!escapeEnclosingQuotes && text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
    {
        enclosed = true;
        text = text.substr(1, text.size() - 2);
    }

    // Built apart from out and moved in at the end, so text may be a view of out's own contents.
    std::string result;
    result.reserve(text.size() + 150);
    if (enclosed)
        result += '\'';
    for (std::size_t pos = 0; pos < text.size();)
        AppendEscapedChar(result, text, pos, encodeHigh);
    if (enclosed)
        result += '\'';
    out = std::move(result);
}

void EncodeXmlEntities(std::string& out, const char* text, int length, bool escapeEnclosingQuotes,
                       bool encodeHigh)
{
    if (text == nullptr)
    {
        out.clear();
        return;
    }
    // A negative length means that the text is NUL-terminated.
    const std::size_t size = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    EncodeXmlEntities(out, std::string_view(text, size), escapeEnclosingQuotes, encodeHigh);
}

std::string XmlEscaped(std::string_view text, bool escapeEnclosingQuotes, bool encodeHigh)
{
    std::string out;
    EncodeXmlEntities(out, text, escapeEnclosingQuotes, encodeHigh);
    return out;
}

// ---- decoding --------------------------------------------------------------

namespace {


// Reads a numeric reference starting at "&#"; returns the code point (0 when
// it names no valid character) and moves `pos` past its ';' (or to the end).
char32_t ReadNumericReference(std::string_view text, std::size_t& pos)
{
    // "&#x41;" is read as 4 * 16 + 1 = 65. Without a ';' the loop runs to the end, and the rest of
    // the text is consumed as part of the reference.
    pos += 2;
    const bool hex = pos < text.size() && (text[pos] == 'x' || text[pos] == 'X');
    if (hex)
        ++pos;
    const int base = hex ? 16 : 10;
    std::uint32_t value = 0;
    bool tooLarge = false;
    for (; pos < text.size() && text[pos] != ';'; ++pos)
    {
        const int digit = HexDigitValue(text[pos]);
        if (digit < 0 || digit >= base)
            continue; // stray characters inside a reference are skipped
        value = value * base + static_cast<std::uint32_t>(digit);
        // Clamping keeps the next multiplication within 32 bits however many digits follow. The
        // flag is needed because the clamped value is itself a valid code point.
        if (value > 0x10FFFF)
        {
            tooLarge = true;
            value = 0x10FFFF;
        }
    }
    if (pos < text.size())
        ++pos; // the ';'
    // AppendFiltered drops a 0, so a reference to an invalid character vanishes from the output;
    // so does an empty "&#;".
    if (tooLarge || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return value;
}

struct NamedReference
{
    const char* name;
    char character;
};

// The names include '&' and ';', so a reference without its semicolon does not match. The
// comparison ignores case, so "&AMP;" is accepted.
constexpr NamedReference kNamedReferences[] = {
    {"&amp;", '&'}, {"&gt;", '>'}, {"&lt;", '<'}, {"&quot;", '"'}, {"&apos;", '\''},
};

// Serves raw ASCII and numeric references alike, so "&#9;" and a real tab both give a blank. A
// carriage return is dropped, which reduces CR LF to LF.
void AppendFiltered(std::string& out, char32_t cp)
{
    if (cp == '\t')
        out += ' ';
    else if (cp == '\n' || (cp >= 0x20 && cp != 0x7F))
        utf8::Append(out, cp);
    // other control characters are dropped
}

} // namespace

// Output is not scanned again, so one call removes one level of escaping: "&amp;lt;" becomes
// "&lt;", not "<".
void DecodeXmlEntities(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // A view of the caller's string, which therefore must stay untouched until the final move
    // replaces it.
    const std::string_view in(text);
    std::size_t pos = 0;
    while (pos < in.size())
    {
        if (in[pos] == '&')
        {
            if (in.substr(pos, 2) == "&#")
            {
                AppendFiltered(out, ReadNumericReference(in, pos));
                continue;
            }
            bool named = false;
            for (const auto& ref : kNamedReferences)
            {
                const std::size_t n = std::strlen(ref.name);
                if (TextEqualsNoCase(in.substr(pos, n), ref.name))
                {
                    out += ref.character;
                    pos += n;
                    named = true;
                    break;
                }
            }
            if (named)
                continue;
            // An '&' that starts no known reference is kept as text, and decoding resumes at the
            // character after it.
            out += '&';
            ++pos;
            continue;
        }
        const unsigned char byte = static_cast<unsigned char>(in[pos]);
        if (byte < 0x80)
        {
            AppendFiltered(out, byte);
            ++pos;
        }
        else
        {
            // Non-ASCII characters (and malformed bytes) are kept as they are.
            const std::size_t start = pos;
            pos += std::max<std::size_t>(1, utf8::CharLengthAt(in, pos));
            out.append(in.substr(start, pos - start));
        }
    }
    text = std::move(out);
}

// ---- '@' markup to HTML ----------------------------------------------------

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Writes "<open>", the nested text, "<close>"; true when the caller, being
// nested itself, must return at once.
bool ConvertGroup(std::string_view text, std::size_t& pos, std::string& out, int depth, const char* open,
                  const char* close)
{
    out += open;
    MarkupToHtml(text, pos, out, depth + 1);
    out += close;
    // A nested caller returns too, so a single "@n" closes every open group. "@fa@kb@nc" gives
    // "<B>a<I>b</I></B>c", with c outside both.
    return depth > 0;
}

// "@L address @l text @n" or "@L address @n"; false when the "@L" is not a
// complete link (it is then skipped).
bool ConvertLink(std::string_view text, std::size_t& pos, std::string& out)
{
    const std::size_t start = pos + 2;
    const std::size_t end = text.find("@n", start);
    if (end == std::string_view::npos)
        return false;
    const std::size_t label = text.find("@l", start);
    std::string_view address;
    std::string_view caption;
    if (label == std::string_view::npos)
    {
        address = text.substr(start, end - start);
        caption = address;
    }
    else if (label < end)
    {
        address = text.substr(start, label - start);
        caption = text.substr(label + 2, end - label - 2);
    }
    else
    {
        return false;
    }
    out += "<A HREF=\"";
    out.append(address);
    out += "\" target=\"_blank\">";
    out.append(caption);
    out += "</A>";
    // pos moves only on success. After a false return it still stands on the "@L", which the
    // caller then steps over.
    pos = end + 2;
    return true;
}

} // namespace

// Every branch either moves pos forward or returns, which is what ends the loop. On return from a
// nested call, pos is just past the code that closed the group, or at the end of the text, and the
// caller carries on from there.
void MarkupToHtml(std::string_view text, std::size_t& pos, std::string& out, int depth)
{
    while (pos < text.size() && text[pos] != '\0')
    {
        const char c = text[pos];
        switch (c)
        {
        case '\r':
            out += "<BR>";
            // CR LF counts as one line break.
            pos += (pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            continue;
        case '\n': out += "<BR>"; ++pos; continue;
        case '&': out += "&amp;"; ++pos; continue;
        case '\'': out += "&#x27;"; ++pos; continue;
        case '<': out += "&lt;"; ++pos; continue;
        case '>': out += "&gt;"; ++pos; continue;
        // Only '@' leaves this switch for the code handling below; the other cases continue the
        // outer loop.
        case '@': break;
        default: out += c; ++pos; continue;
        }

        const char code = pos + 1 < text.size() ? text[pos + 1] : '\0';
        // An '@' with two digits is removed without output, so "@12x" gives "x".
        const bool twoDigits = pos + 2 < text.size() && IsDigit(text[pos + 1]) && IsDigit(text[pos + 2]);
        if (twoDigits)
        {
            pos += 3;
            continue;
        }
        switch (code)
        {
        case 'R': out += "<BR>"; pos += 2; break;
        case 'f':
            pos += 2;
            if (ConvertGroup(text, pos, out, depth, "<B>", "</B>"))
                return;
            break;
        case 'k':
            pos += 2;
            if (ConvertGroup(text, pos, out, depth, "<I>", "</I>"))
                return;
            break;
        case 'A':
            pos += 2;
            if (ConvertGroup(text, pos, out, depth, "<FONT COLOR=\"#FF0000\">", "<FONT COLOR=\"#000000\">"))
                return;
            break;
        case 'n':
            pos += 2;
            // At depth 0 no group is open, so a stray end code is skipped and conversion goes on.
            if (depth > 0)
                return;
            break;
        case 'L':
            if (!ConvertLink(text, pos, out))
                pos += 2;
            break;
        case 'h': out += ' '; pos += 2; break;
        case 'v':
            // "@v05" becomes one blank. Without two digits only the '@' is written, and the 'v' is
            // read next as ordinary text.
            if (pos + 3 < text.size() && IsDigit(text[pos + 2]) && IsDigit(text[pos + 3]))
            {
                out += ' ';
                pos += 4;
            }
            else
            {
                out += '@';
                pos += 1;
            }
            break;
        case '@': out += '@'; pos += 2; break;
        // An unknown code, or an '@' at the very end, keeps its '@'. Moving by one lets the
        // following character go through normal escaping, so "@<" gives "@&lt;".
        default: out += '@'; pos += 1; break;
        }
    }
}

std::string MarkupToHtml(std::string_view text)
{
    std::string out;
    std::size_t pos = 0;
    MarkupToHtml(text, pos, out, 0);
    return out;
}
