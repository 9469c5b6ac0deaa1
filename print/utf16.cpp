/*
 * Converts between UTF-8 and UTF-16 one code point at a time, putting a replacement character
 * where the input cannot be decoded.
 */
#include "print/utf16.h"

#include "util/value/utf8.h"

namespace utf16
{
std::u16string FromUtf8(std::string_view text)
{
    std::u16string out;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
    {
        if (!utf8::DecodeNext(text, pos, cp))
            cp = utf8::kReplacementChar;
        if (cp >= 0x10000)
        {
            // U+1F600 less 0x10000 is 0xF600, which gives the pair 0xD83D 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        else
            out += static_cast<char16_t>(cp);
    }
    return out;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size() && text[i]; ++i)
    {
        char32_t cp = text[i];
        // The increment in text[++i] consumes the low half, so the loop does not meet it again.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = utf8::kReplacementChar;
        utf8::Append(out, cp);
    }
    return out;
}
}
