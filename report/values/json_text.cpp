/*
 * Builds and checks the small pieces of text that hand-written JSON is made of: escaped strings,
 * indented lines, dates and timestamps, together with some comparisons that ignore case. The
 * functions keep no state between calls. AppendJsonLine works on the caller's buffer, while the
 * others return a new value.
 */
#include "report/values/json_text.h"

#include <cstdio>
#include <ctime>

#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/utf8.h"

std::string EscapeJsonText(std::string_view text)
{
    std::string out;
    // The extra eighth is only an estimate of the room escapes take, and the string still grows if
    // more is needed.
    out.reserve(text.size() + text.size() / 8 + 2);
    std::size_t pos = 0;
    while (pos < text.size())
    {
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (byte >= 0x80)
        {
            char32_t cp = 0;
            const std::size_t start = pos;
            // DecodeNext moves pos past what it has read, and the loop relies on that to get on. A
            // valid sequence is copied byte for byte.
            if (utf8::DecodeNext(text, pos, cp))
                out.append(text.substr(start, pos - start));
            else
                utf8::Append(out, utf8::kReplacementChar);
            continue;
        }
        ++pos;
        switch (byte)
        {
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '"': out += "\\\""; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r':
            // CR LF is one line break.
            if (pos < text.size() && text[pos] == '\n')
            {
                ++pos;
                out += "\\n";
            }
            else
                out += "\\r";
            break;
        default:
            if (byte < 0x20)
            {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", byte);
                out += code;
            }
            else
                out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string JsonIndent(int level)
{
    return level >= 1 && level <= 4 ? std::string(static_cast<std::size_t>(2 * level), ' ') : std::string();
}

std::string& AppendJsonLine(int level, std::string_view text, std::string& buffer)
{
    if (!buffer.empty())
        buffer += "\r\n";
    buffer += JsonIndent(level);
    buffer.append(text);
    return buffer;
}

// The length and dashes are checked before the digits are read at fixed positions. "2023-02-29"
// has the right shape and gives 2023, 2 and 29, and is then refused by the calendar check.
bool IsDateText(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (std::size_t i = 0; i < lengths[p]; ++i)
        {
            const char c = text[starts[p] + i];
            if (c < '0' || c > '9')
                return false;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    return CPDate::IsValidDate(parts[0], parts[1], parts[2], kDateRangeFull);
}

bool AreDatesValid(std::string_view start, std::string_view end)
{
    return IsDateText(start) && IsDateText(end);
}

std::string ToIsoDateTimeText(std::string_view text)
{
    return IsDateText(text) ? std::string(text) + "T00:00:00" : std::string();
}

std::string CurrentUtcTimestampText()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The text is 19 characters plus a terminator, and it carries no time zone mark.
    char buffer[24];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    return buffer;
}

bool EqualValueTexts(std::string_view a, std::string_view b)
{
    // Only the exact text "0" is treated as empty, so "0,00" still differs from an empty value.
    if (a == "0")
        a = std::string_view();
    if (b == "0")
        b = std::string_view();
    return TextEqualsNoCase(a, b);
}

std::string NormalizeBalanceKey(std::string key)
{
    // Keys that contain neither word are returned untouched, even if they hold a mark such as
    // ":1". "Utgaende:Kassa:1" becomes "Utgaende:Kassa".
    if (FindNoCase(key, "Ingaende:") == std::string::npos && FindNoCase(key, "Utgaende:") == std::string::npos)
        return key;
    for (const char* mark : {":0", ":1", ":2", ":3", ":4"})
        for (std::size_t at = key.find(mark); at != std::string::npos; at = key.find(mark, at))
            key.erase(at, 2);
    return key;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    // The size test comes first, since the subtraction would wrap round for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && TextEqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string RemoveAllNoCase(std::string text, std::string_view part)
{
    // An empty part is turned away here because erasing nothing would leave the loop without
    // progress.
    if (part.empty())
        return text;
    for (std::size_t at = FindNoCase(text, part); at != std::string::npos; at = FindNoCase(text, part, at))
        text.erase(at, part.size());
    return text;
}
