/*
 * Converts between bytes and code points, with DecodeNext as the one strict decoder under the
 * reading functions. Counting, measuring, cutting and validating all go through it, so they agree
 * on where a character begins, even in malformed text. Their loops end only because it moves pos
 * by at least one byte whenever pos is inside the text. Append covers the opposite direction, and
 * Encode wraps it.
 */
#include "util/value/utf8.h"

namespace utf8
{
namespace
{
bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}
} // namespace

bool DecodeNext(std::string_view text, std::size_t& pos, char32_t& cp)
{
    if (pos >= text.size())
        return false;
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80)
    {
        cp = b0;
        ++pos;
        return true;
    }
    std::size_t len = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, which is below 0x80, and
    // is therefore refused as overlong.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0)
    {
        len = 2;
        value = b0 & 0x1F;
        minimum = 0x80;
    }
    else if ((b0 & 0xF0) == 0xE0)
    {
        len = 3;
        value = b0 & 0x0F;
        minimum = 0x800;
    }
    else if ((b0 & 0xF8) == 0xF0)
    {
        len = 4;
        value = b0 & 0x07;
        minimum = 0x10000;
    }
    // len is still 0 when b0 is a continuation byte or F8 and above. The size test has to come
    // before the loop, which reads up to text[pos + len - 1].
    bool ok = len != 0 && pos + len <= text.size();
    for (std::size_t i = 1; ok && i < len; ++i)
    {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        ok = IsContinuation(b);
        value = (value << 6) | (b & 0x3F);
    }
    // E2 82 AC gives 0x2000 + 0x80 + 0x2C = 0x20AC, which passes the three-byte minimum of 0x800.
    ok = ok && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (!ok)
    {
        cp = kReplacementChar;
        // Skips one byte rather than len, so a good character behind a broken lead survives: C3 41
        // gives U+FFFD and then 'A'.
        ++pos;
        return false;
    }
    cp = value;
    pos += len;
    return true;
}

char32_t DecodeAt(std::string_view text, std::size_t pos)
{
    char32_t cp = 0;
    DecodeNext(text, pos, cp);
    return cp;
}

std::size_t CharLengthAt(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    std::size_t next = pos;
    char32_t cp = 0;
    DecodeNext(text, next, cp);
    return next - pos;
}

// For "a€" and pos 4, the bytes at 3 and 2 are continuations; the one at 1 starts a character of
// length 3, and 1 + 3 == 4, so the result is 1. For 'A' followed by a stray 80 and pos 2, 'A' ends
// at 1, so the stray byte itself is the answer.
std::size_t PrevCharStart(std::string_view text, std::size_t pos)
{
    if (pos == 0)
        return 0;
    if (pos > text.size())
        pos = text.size();
    // A character is at most four bytes; take the nearest start whose
    // character ends exactly at pos, else the single byte before pos.
    for (std::size_t back = 1; back <= 4 && back <= pos; ++back)
    {
        const std::size_t start = pos - back;
        if (IsContinuation(static_cast<unsigned char>(text[start])) && back < 4)
            continue;
        if (start + CharLengthAt(text, start) == pos)
            return start;
        break;
    }
    return pos - 1;
}

void Append(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacementChar;
    if (cp < 0x80)
    {
        out += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(char32_t cp)
{
    std::string out;
    Append(out, cp);
    return out;
}

std::size_t CharCount(std::string_view text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
    {
        DecodeNext(text, pos, cp);
        ++count;
    }
    return count;
}

std::size_t ByteOffsetOfChar(std::string_view text, std::size_t n)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i)
        DecodeNext(text, pos, cp);
    return pos;
}

// The result points into the caller's bytes and lives no longer than they do.
std::string_view LeftChars(std::string_view text, std::size_t n)
{
    return text.substr(0, ByteOffsetOfChar(text, n));
}

bool IsValid(std::string_view text)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
    {
        if (!DecodeNext(text, pos, cp))
            return false;
    }
    return true;
}
} // namespace utf8
