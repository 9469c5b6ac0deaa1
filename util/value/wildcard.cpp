/*
 * Compiles wildcard patterns into a form with one-byte codes and matches that form against UTF-8
 * text, stepping by whole characters. CompileWildcard has to run first, since the two match
 * functions know nothing of '*', '?' or backslash. FindWildcardMatch tries MatchWildcardAt from
 * successive starts. FindFirstWildcard and WildcardToSqlLike work on the uncompiled pattern
 * instead.
 */
#include "util/value/wildcard.h"

#include "util/value/char_case.h"
#include "util/value/utf8.h"

namespace {

// Steps at least one byte even at the end of the text, where the character length is 0, so a loop
// built on it cannot stall.
std::size_t CharEnd(std::string_view text, std::size_t pos)
{
    const std::size_t n = utf8::CharLengthAt(text, pos);
    return pos + (n == 0 ? 1 : n);
}

// Moves `ti` to the first character at or after it that equals `wanted`;
// false when the text ends first.
bool SeekChar(std::string_view text, std::size_t& ti, char32_t wanted, bool exactCase)
{
    while (ti < text.size())
    {
        if (WildcardCharsEqual(utf8::DecodeAt(text, ti), wanted, exactCase))
            return true;
        ti = CharEnd(text, ti);
    }
    return false;
}

} // namespace

std::string CompileWildcard(std::string_view pattern)
{
    std::string compiled;
    compiled.reserve(pattern.size());
    std::size_t pos = 0;
    while (pos < pattern.size())
    {
        const char c = pattern[pos];
        if (c == '\\')
        {
            if (pos + 1 >= pattern.size())
                break;
            const std::size_t end = CharEnd(pattern, pos + 1);
            compiled.append(pattern.substr(pos + 1, end - pos - 1));
            pos = end;
        }
        else if (c == '?')
        {
            compiled += kWildcardOne;
            ++pos;
        }
        else if (c == '*')
        {
            // Moving the single-character codes ahead of the run matches the same texts and leaves
            // the run followed by a literal or the end, which the matcher's seek relies on.
            // "a*?*b" becomes a, one, run, b.
            while (pos < pattern.size() && (pattern[pos] == '*' || pattern[pos] == '?'))
            {
                if (pattern[pos] == '?')
                    compiled += kWildcardOne;
                ++pos;
            }
            compiled += kWildcardRun;
        }
        else
        {
            const std::size_t end = CharEnd(pattern, pos);
            compiled.append(pattern.substr(pos, end - pos));
            pos = end;
        }
    }
    return compiled;
}

bool WildcardCharsEqual(char32_t a, char32_t b, bool exactCase)
{
    return exactCase ? a == b : CharEqualsNoCase(a, b);
}

// Walks both strings in step and remembers only the latest run to fall back to. With "abcabd" and
// a, run, b, d: the run first stops at offset 1, 'd' fails against 'c', the run moves on to the
// 'b' at 4, 'd' matches at 5, and last is 5.
bool MatchWildcardAt(std::string_view text, std::string_view p, bool wholeText, int& last, bool exactCase)
{
    std::size_t ti = 0;
    std::size_t pi = 0;
    bool haveRun = false;
    std::size_t runPattern = 0; // pattern position after the run's code
    std::size_t runText = 0;    // where the run last stopped in the text

    for (;;)
    {
        bool mismatch = false;
        if (pi >= p.size())
        {
            if (!wholeText || ti >= text.size())
            {
                last = static_cast<int>(ti) - 1;
                return true;
            }
            mismatch = true;
        }
        else if (p[pi] == kWildcardRun)
        {
            // A run at the end takes all the remaining text, also when wholeText is false.
            if (pi + 1 >= p.size())
            {
                last = static_cast<int>(text.size()) - 1;
                return true;
            }
            runPattern = pi + 1;
            if (!SeekChar(text, ti, utf8::DecodeAt(p, runPattern), exactCase))
                return false;
            haveRun = true;
            runText = ti;
            pi = runPattern;
            continue;
        }
        else if (p[pi] == kWildcardOne)
        {
            // No fallback to the run is needed here: starting it later would leave even less text
            // for the same number of characters.
            if (ti >= text.size())
                return false;
            ti = CharEnd(text, ti);
            ++pi;
            continue;
        }
        else
        {
            if (ti < text.size() && WildcardCharsEqual(utf8::DecodeAt(p, pi), utf8::DecodeAt(text, ti), exactCase))
            {
                ti = CharEnd(text, ti);
                pi = CharEnd(p, pi);
                continue;
            }
            mismatch = true;
        }

        if (mismatch)
        {
            if (!haveRun)
                return false;
            // Earlier runs need no second try. Each stopped at its first possible place, which
            // left the most text for what follows.
            runText = CharEnd(text, runText);
            if (!SeekChar(text, runText, utf8::DecodeAt(p, runPattern), exactCase))
                return false;
            ti = runText;
            pi = runPattern;
        }
    }
}

bool FindWildcardMatch(std::string_view text, std::string_view p, int& start, int& last)
{
    if (text.empty() || p.empty())
        return false;
    const bool literalFirst = p[0] != kWildcardRun && p[0] != kWildcardOne;
    const char32_t first = literalFirst ? utf8::DecodeAt(p, 0) : 0;
    std::size_t s = 0;
    while (s < text.size())
    {
        // Jumps straight to the next possible start when the pattern begins with a literal; if
        // that character does not occur again, no later start can match either.
        if (literalFirst && !SeekChar(text, s, first, false))
            return false;
        int matchLast = -1;
        if (MatchWildcardAt(text.substr(s), p, false, matchLast, false))
        {
            start = static_cast<int>(s);
            // matchLast counts from s, because the matcher saw only the text from there on.
            last = static_cast<int>(s) + matchLast;
            return true;
        }
        s = CharEnd(text, s);
    }
    return false;
}

// In "a\*b?" the characters a, \* and b count as one each, so the result is 3.
int FindFirstWildcard(std::string_view pattern)
{
    int count = 0;
    std::size_t pos = 0;
    while (pos < pattern.size())
    {
        const char c = pattern[pos];
        if (c == '*' || c == '?')
            return count;
        if (c == '\\')
        {
            if (pos + 1 >= pattern.size())
                break;
            pos = CharEnd(pattern, pos + 1);
        }
        else
        {
            pos = CharEnd(pattern, pos);
        }
        ++count;
    }
    return -1;
}

// Going byte by byte is enough, since the special characters are ASCII and never occur inside a
// multi-byte UTF-8 character. "50%\**" becomes "50[%]*%".
std::string WildcardToSqlLike(std::string_view pattern)
{
    std::string like;
    like.reserve(pattern.size() + 10);
    auto appendLiteral = [&](char c) {
        if (c == '%' || c == '_' || c == '[')
        {
            like += '[';
            like += c;
            like += ']';
        }
        else
        {
            like += c;
        }
    };
    for (std::size_t pos = 0; pos < pattern.size(); ++pos)
    {
        const char c = pattern[pos];
        if (c == '\\')
        {
            if (pos + 1 < pattern.size())
                appendLiteral(pattern[++pos]);
        }
        else if (c == '*')
            like += '%';
        else if (c == '?')
            like += '_';
        else
            appendLiteral(c);
    }
    return like;
}
