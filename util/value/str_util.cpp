/*
 * Formats, joins, trims and splits UTF-8 text. Both printf functions end in one helper that
 * measures and then writes, and the two first-character functions hand a case mapping to another.
 * Cuts by a character count go through the utf8 functions to land on character boundaries, while
 * blanks and digits are tested byte by byte, which works because an ASCII byte never occurs inside
 * a multi-byte character. The functions keep no state between calls.
 */
#include "util/value/str_util.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "util/value/ctrl_connector.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

namespace
{
bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Runs vsnprintf twice: once without a buffer to learn the length, once to write. An argument list
// can be walked only once, so the measuring pass gets its own copy. For "%d" with 42 the length is
// 2, the buffer gets 3 bytes for the terminator, and the final resize drops that byte again. A
// formatting error and an empty result both give an empty string.
std::string FormatV(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0)
        return {};
    std::string out(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

// The decoded character's byte length ends up in `end`, and those bytes are replaced rather than
// overwritten because the other case may need a different number of bytes. A text whose start does
// not decode stays as it is, but still returns true.
bool ChangeFirstChar(std::string& text, char32_t (*change)(char32_t))
{
    if (text.empty())
        return false;
    std::size_t end = 0;
    char32_t cp = 0;
    if (utf8::DecodeNext(text, end, cp))
        text.replace(0, end, utf8::Encode(change(cp)));
    return true;
}
} // namespace

std::string FormatPrintf(const char* format, ...)
{
    if (format == nullptr)
        return {};
    va_list args;
    va_start(args, format);
    std::string out = FormatV(format, args);
    va_end(args);
    return out;
}

std::string FormatResPrintf(int formatId, ...)
{
    const std::string format = LoadResString(formatId);
    // A text without '%' never touches the arguments, so the list is not even started.
    if (format.find('%') == std::string::npos)
        return format;
    va_list args;
    va_start(args, formatId);
    std::string out = FormatV(format.c_str(), args);
    va_end(args);
    return out;
}

void AppendWithSeparator(std::string& target, std::string_view text, std::string_view separator)
{
    if (text.empty())
        return;
    if (!target.empty())
        target += separator;
    target += text;
}

void AppendWithTab(std::string& target, std::string_view text)
{
    AppendWithSeparator(target, text, "\t");
}

void AppendWithComma(CDString& target, std::string_view text)
{
    if (text.empty())
        return;
    if (target.Text().empty())
    {
        target = text;
        return;
    }
    // The comma and the text are joined first so that the target changes once, not twice.
    std::string appended = ", ";
    appended += text;
    target += appended;
}

bool AppendSeparated(std::string& target, std::string_view text, std::string_view separator)
{
    if (!target.empty())
        target += separator;
    target += text;
    return true;
}

bool AppendTabSeparated(std::string& target, std::string_view text)
{
    return AppendSeparated(target, text, "\t");
}

std::string& AppendTab(std::string& target)
{
    target += '\t';
    return target;
}

std::string RemoveAmpersands(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // "&&&File" becomes "&File": the first two give one '&' and are both consumed, the third
        // stands alone and goes. A single '&' at the very end goes too.
        if (text[i] != '&')
        {
            out += text[i];
        }
        else if (i + 1 < text.size() && text[i + 1] == '&')
        {
            out += '&';
            ++i;
        }
    }
    return out;
}

bool UpperFirstChar(std::string& text)
{
    return ChangeFirstChar(text, UpperChar);
}

bool LowerFirstChar(std::string& text)
{
    return ChangeFirstChar(text, LowerChar);
}

std::string DropLeft(std::string_view text, int count)
{
    if (count <= 0)
        return std::string(text);
    // The offset must not exceed the text size, since substr throws beyond it.
    return std::string(text.substr(utf8::ByteOffsetOfChar(text, static_cast<std::size_t>(count))));
}

std::string DropRight(std::string_view text, int count)
{
    if (count <= 0)
        return std::string(text);
    const std::size_t chars = utf8::CharCount(text);
    // Must come before the subtraction below, which is unsigned and would wrap for a count larger
    // than the text.
    if (static_cast<std::size_t>(count) >= chars)
        return {};
    return std::string(utf8::LeftChars(text, chars - static_cast<std::size_t>(count)));
}

bool IsBlank(std::string_view text)
{
    for (const char c : text)
    {
        if (!IsWhite(c))
            return false;
    }
    return true;
}

bool IsNumberWithoutLeadingZero(std::string_view text)
{
    if (text.empty())
        return true;
    // A lone "0" is refused as well.
    if (text[0] == '0')
        return false;
    for (const char c : text)
    {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

std::string TrimWhite(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhite(text[begin]))
        ++begin;
    while (end > begin && IsWhite(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

int AppendToLine80(std::string& line, const char* text)
{
    constexpr std::size_t kMaxChars = 79;
    const std::size_t chars = utf8::CharCount(line);
    // A line of exactly 79 characters passes this test but has room for nothing more, so the
    // result is its size in bytes. Passing also means the subtraction below cannot wrap: a line of
    // 75 characters takes 4 more.
    if (chars >= kMaxChars + 1)
        return -1;
    const int begin = static_cast<int>(line.size());
    if (text != nullptr)
        line += utf8::LeftChars(text, kMaxChars - chars);
    return begin;
}

void CopyText(const char* source, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    const std::string_view text = source == nullptr ? std::string_view() : std::string_view(source);
    std::size_t length = 0;
    while (length < text.size())
    {
        // Advances by whole characters while they fit beside the terminator. With size 4, a text
        // of two one-byte characters and a two-byte one stops after 2 bytes, because the third
        // character would end at byte 4.
        const std::size_t next = length + utf8::CharLengthAt(text, length);
        if (next > size - 1)
            break;
        length = next;
    }
    // A null source leaves a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (length > 0)
        std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// Takes "SE-12345 Town" apart as the prefix "SE-", the code "SE-123 45" and the town "Town". The
// outputs are cleared before the text is read, so the text must not be a view of either of them.
void SplitPostalAddress(std::string_view text, std::string& postalCode, std::string& town)
{
    postalCode.clear();
    town.clear();

    // The country prefix: everything before the first digit, without blanks.
    std::size_t pos = 0;
    while (pos < text.size() && !IsDigit(text[pos]))
    {
        if (text[pos] != ' ')
            postalCode += text[pos];
        ++pos;
    }
    if (!postalCode.empty())
    {
        bool swedish = false;
        for (const char* prefix : {"S", "S-", "SE", "SE-"})
            swedish = swedish || CompareCollated(postalCode, prefix) == 0;
        if (!swedish)
        {
            // Going back to the start makes the digit loop stop at once on the foreign prefix, so
            // the count stays 0 and the whole line becomes the town. A line without digits ends up
            // here too.
            postalCode.clear();
            pos = 0;
        }
    }

    // The code: five digits, blanks skipped, written "NNN NN".
    int digits = 0;
    for (; pos < text.size(); ++pos)
    {
        if (text[pos] == ' ')
            continue;
        if (!IsDigit(text[pos]))
            break;
        // A sixth digit, even after blanks, leaves the count at 6 and so rejects the code below.
        if (++digits > 5)
            break;
        postalCode += text[pos];
        if (digits == 3)
            postalCode += ' ';
    }
    if (digits != 5)
        postalCode.clear();

    // Here `pos` stands on the first character after the code and its blanks.
    town = TrimWhite(postalCode.empty() ? text : text.substr(pos));
    postalCode = TrimWhite(postalCode);
}

// "Anna Maria Berg" with a blank and no swap gives "Berg" and "Anna Maria". "a;b;c" with ';' gives
// "b;c" and "a", or "a" and "b;c" when swapped. The outputs are cleared first, so the text must
// not view them.
void SplitInTwo(std::string_view text, bool swap, char separator, std::string& primary, std::string& secondary)
{
    primary.clear();
    secondary.clear();
    const std::string whole = TrimWhite(text);
    if (separator == ' ' && !swap)
    {
        const std::size_t blank = whole.rfind(' ');
        if (blank != std::string::npos)
        {
            primary = TrimWhite(std::string_view(whole).substr(blank + 1));
            secondary = TrimWhite(std::string_view(whole).substr(0, blank));
        }
    }
    else
    {
        const std::size_t at = whole.find(separator);
        if (at != std::string::npos)
        {
            std::string before = TrimWhite(std::string_view(whole).substr(0, at));
            std::string after = TrimWhite(std::string_view(whole).substr(at + 1));
            primary = swap ? std::move(before) : std::move(after);
            secondary = swap ? std::move(after) : std::move(before);
        }
    }
    // Also reached when no separator was found. "name;" without swap has nothing after the
    // separator, so the primary part becomes "name;" with its separator kept.
    if (primary.empty())
    {
        primary = whole;
        secondary.clear();
    }
}
