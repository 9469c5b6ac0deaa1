#include "util/value/str_search.h"

#include <algorithm>
#include <cstring>

#include "util/value/char_case.h"
#include "util/value/collate.h"
#include "util/value/utf8.h"

namespace
{
constexpr std::size_t npos = std::string_view::npos;

std::size_t Find(std::string_view text, std::string_view part, std::size_t start, bool exactCase)
{
    if (part.empty() || start > text.size())
        return npos;
    return exactCase ? text.find(part, start) : FindNoCase(text, part, start);
}

// Length in bytes of the occurrence found at `pos` (the text's own length,
// which equals the part's for the case pairs this program knows).
std::size_t MatchLength(std::string_view text, std::size_t pos, std::string_view part, bool exactCase)
{
    if (exactCase)
        return part.size();
    const std::size_t n = MatchPrefixNoCase(text.substr(pos), part);
    return n == npos ? part.size() : n;
}
} // namespace

int FindTextPos(std::string_view text, std::string_view part, int start, bool exactCase)
{
    if (start < 0)
        return -1;
    const std::size_t pos = Find(text, part, static_cast<std::size_t>(start), exactCase);
    return pos == npos ? -1 : static_cast<int>(pos);
}

const char* LocateText(const char* text, const char* part, bool exactCase)
{
    if (text == nullptr || part == nullptr)
        return nullptr;
    if (exactCase)
        return std::strstr(text, part);
    if (*part == '\0')
        return text;
    const std::size_t pos = FindNoCase(text, part);
    return pos == npos ? nullptr : text + pos;
}

bool ContainsText(std::string_view text, std::string_view part)
{
    return FindTextPos(text, part, 0, false) >= 0;
}

bool TextStartsWith(std::string_view text, std::string_view prefix, bool exactCase)
{
    if (exactCase)
        return text.substr(0, prefix.size()) == prefix;
    return MatchPrefixNoCase(text, prefix) != npos;
}

bool TextEndsWith(std::string_view text, std::string_view suffix, bool exactCase)
{
    if (suffix.size() > text.size())
        return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    return exactCase ? tail == suffix : TextEqualsNoCase(tail, suffix);
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    const int order = CompareCollated(a, b);
    if (order != 0)
        return order;
    // Equal weights throughout means as many characters on both sides.
    std::size_t pa = 0;
    std::size_t pb = 0;
    while (pa < a.size() && pb < b.size())
    {
        char32_t ca = 0;
        char32_t cb = 0;
        utf8::DecodeNext(a, pa, ca);
        utf8::DecodeNext(b, pb, cb);
        const char32_t ua = UpperChar(ca);
        const char32_t ub = UpperChar(cb);
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
    return 0;
}

int CompareNoCase(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return (a == nullptr ? 0 : 1) - (b == nullptr ? 0 : 1);
    return CompareNoCase(std::string_view(a), std::string_view(b));
}

bool TextEquals(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return std::strcmp(a, b) == 0;
}

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement,
                        bool exactCase, int which)
{
    std::string result(text);
    if (find.empty() || which == 0 || which < -1)
        return result;
    std::size_t pos = Find(result, find, 0, exactCase);
    while (pos != npos)
    {
        const std::size_t length = MatchLength(result, pos, find, exactCase);
        if (which == -1 || --which == 0)
        {
            result.replace(pos, length, replacement);
            if (which == 0)
                break;
            pos += replacement.size();
        }
        else
        {
            pos += length;
        }
        pos = Find(result, find, pos, exactCase);
    }
    return result;
}

std::string ReplaceFourCharsAt(std::string_view text, int position, std::string_view replacement)
{
    const std::size_t start = std::min(static_cast<std::size_t>(std::max(position, 0)), text.size());
    const std::string_view rest = text.substr(start);
    std::string result(text.substr(0, start));
    result += replacement;
    result += rest.substr(utf8::ByteOffsetOfChar(rest, 4));
    return result;
}
