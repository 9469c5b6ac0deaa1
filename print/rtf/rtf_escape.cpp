#include "print/rtf/rtf_escape.h"

#include "util/value/codepage.h"
#include "util/value/utf8.h"

namespace
{
const char kHex[] = "0123456789abcdef";

void AppendUnicodeUnit(std::string& out, unsigned unit)
{
    // RTF's \u takes a signed 16-bit value; "?" stands in for readers
    // without Unicode.
    const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u";
    out += std::to_string(value);
    out += '?';
}
} // namespace

void AppendRtfByteEscape(std::string& out, unsigned char byte)
{
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

void AppendRtfNonAsciiChar(std::string& out, std::string_view text, std::size_t& pos)
{
    char32_t cp = 0;
    if (!utf8::DecodeNext(text, pos, cp))
    {
        out += '?';
        return;
    }
    unsigned char byte = 0;
    if (EncodeChar(cp, ECodePage::Windows1252, byte))
        AppendRtfByteEscape(out, byte);
    else if (cp > 0xFFFF)
    {
        const char32_t v = cp - 0x10000;
        AppendUnicodeUnit(out, 0xD800 + (v >> 10));
        AppendUnicodeUnit(out, 0xDC00 + (v & 0x3FF));
    }
    else
        AppendUnicodeUnit(out, cp);
}
