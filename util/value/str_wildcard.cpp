/*
 * Matches, finds, replaces and escapes wildcard patterns on top of a lower-level matcher. A
 * pattern is first compiled by CompileWildcard, and the compiled form is what the matcher
 * receives. EscapeWildcards works the other way, turning plain text into a pattern.
 */
#include "util/value/str_wildcard.h"

#include <algorithm>

#include "util/value/utf8.h"
#include "util/value/wildcard.h"

bool MatchWildcard(std::string_view text, std::string_view pattern, bool exactCase)
{
    // One escape rule for the whole pattern, so an escaped text matches itself.
    int last = -1;
    return MatchWildcardAt(text, CompileWildcard(pattern), true, last, exactCase);
}

int FindWildcard(std::string_view text, std::string_view pattern, int start)
{
    // A start equal to the text size is allowed and searches an empty rest.
    if (start < 0 || static_cast<std::size_t>(start) > text.size())
        return -1;
    int matchStart = 0;
    int matchLast = 0;
    if (!FindWildcardMatch(text.substr(static_cast<std::size_t>(start)), CompileWildcard(pattern), matchStart,
                           matchLast))
        return -1;
    // The match position counts from the cut text, so the start is added back: start 4 and a match
    // at 2 give 6.
    return start + matchStart;
}

std::string ReplaceWildcard(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    const std::string compiled = CompileWildcard(pattern);
    std::string result(text);
    std::size_t pos = 0;
    while (pos < result.size())
    {
        int matchStart = 0;
        int matchLast = 0;
        // The view is made anew in each round because the replacement below may move the string's
        // buffer.
        if (!FindWildcardMatch(std::string_view(result).substr(pos), compiled, matchStart, matchLast))
            break;
        const std::size_t begin = pos + static_cast<std::size_t>(matchStart);
        // The last position is inclusive, hence the 1. Replacing "X" by "YY" in "aXbX" finds bytes
        // 1 to 1, gives "aYYbX" and goes on from byte 3.
        const std::size_t end = pos + static_cast<std::size_t>(matchLast) + 1;
        if (end <= begin)
        {
            // An empty match replaces nothing; step over one character.
            pos = begin + std::max<std::size_t>(utf8::CharLengthAt(result, begin), 1);
            continue;
        }
        result.replace(begin, end - begin, replacement);
        pos = begin + replacement.size();
    }
    return result;
}

std::string EscapeWildcards(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 4);
    for (const char c : text)
    {
        if (c == '*' || c == '?' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}
