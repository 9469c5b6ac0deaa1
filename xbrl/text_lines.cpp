/*
 * Splits tool input into lines and fields, and checks or repairs its UTF-8. Both UTF-8 functions
 * walk the text through DecodeAt, which reports a malformed byte as length 0. The check stops at
 * the first such byte, while the repair writes a replacement and goes on.
 */
#include "xbrl/text_lines.h"

namespace xbrl {

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        // One CR goes with the line end, so "a\r\r\n" keeps its first CR. The start test keeps an
        // empty line from looking at the character before it.
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

std::vector<std::string> SplitFields(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
        {
            // The rest is a field even when empty: "a\t" gives "a" and "".
            fields.emplace_back(text.substr(start));
            return fields;
        }
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

namespace {

// The length of the well-formed UTF-8 character at `at` and its code
// point; 0 for a malformed byte.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t& cp)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below inside the text.
    if (length == 0 || at + length > text.size())
        return 0;
    cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < length; ++k)
    {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length: the lowest code point that needs that many bytes. C0 80 decodes to 0 in
    // two bytes and is refused, being below 0x80.
    static constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLowest[length] || cp > 0x10FFFF)
        return 0; // overlong or beyond Unicode
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        char32_t cp = 0;
        const std::size_t length = DecodeAt(text, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string XmlSafeUtf8(std::string_view text)
{
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        char32_t cp = 0;
        const std::size_t length = DecodeAt(text, i, cp);
        const bool allowed = length > 0 && (cp >= 0x20 || cp == '\t' || cp == '\n' || cp == '\r') &&
                             !(cp >= 0xD800 && cp <= 0xDFFF) && cp != 0xFFFE && cp != 0xFFFF;
        if (allowed)
            out.append(text.substr(i, length));
        else
            out.append(kReplacement);
        // A malformed byte moves on by one, so the loop advances and the next byte gets its own
        // try: E2 82 41 gives two replacements and "A".
        i += length ? length : 1;
    }
    return out;
}

} // namespace xbrl
