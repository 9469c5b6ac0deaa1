/*
 * Maps single code points between cases with ranges and fixed offsets, and builds text conversion,
 * comparison and search on top. Texts are walked one UTF-8 character at a time through
 * utf8::DecodeNext, which moves the position on. Comparison goes through UpperChar, and the prefix
 * match is the base of both StartsWithNoCase and FindNoCase.
 */
#include "util/value/char_case.h"

#include "util/value/utf8.h"

namespace
{
// Latin Extended-A: the pairs run upper/lower on even/odd code points in
// 0100-0137 and 014A-0177, odd/even in 0139-0148 and 0179-017E.
bool IsLatinExtAUpper(char32_t cp)
{
    if ((cp >= 0x0100 && cp <= 0x012F) || (cp >= 0x0132 && cp <= 0x0137) || (cp >= 0x014A && cp <= 0x0177))
        return cp % 2 == 0;
    if ((cp >= 0x0139 && cp <= 0x0148) || (cp >= 0x0179 && cp <= 0x017E))
        return cp % 2 == 1;
    return false;
}

// The ranges start one later than in IsLatinExtAUpper because a pair's lower case follows its
// upper case. Code points in the gaps, such as U+0131 and U+0138, have no partner here.
bool IsLatinExtALower(char32_t cp)
{
    if ((cp >= 0x0101 && cp <= 0x012F) || (cp >= 0x0133 && cp <= 0x0137) || (cp >= 0x014B && cp <= 0x0177))
        return cp % 2 == 1;
    if ((cp >= 0x013A && cp <= 0x0148) || (cp >= 0x017A && cp <= 0x017E))
        return cp % 2 == 0;
    return false;
}
} // namespace

char32_t UpperChar(char32_t cp)
{
    if (cp >= 'a' && cp <= 'z')
        return cp - 0x20;
    if (cp < 0x80)
        return cp;
    // Windows-1252's letters above ASCII.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 0x20;
    // These come before the ranges below. Final sigma would otherwise fall in the Greek range and
    // become U+03A2, which is not a letter; ÿ lies outside the Latin-1 range above because its
    // partner is U+0178, not 0xFF - 0x20.
    switch (cp)
    {
    case 0x00FF: // ÿ
        return 0x0178;
    case 0x0161: // š
    case 0x0153: // œ
    case 0x017E: // ž
        return cp - 1;
    case 0x03C2: // final sigma
        return 0x03A3;
    default:
        break;
    }
    if (IsLatinExtALower(cp))
        return cp - 1;
    if (cp >= 0x03B1 && cp <= 0x03C9)
        return cp - 0x20;
    if (cp >= 0x0430 && cp <= 0x044F)
        return cp - 0x20;
    // This row lies 0x50 from its upper case, not 0x20: U+0451 becomes U+0401.
    if (cp >= 0x0450 && cp <= 0x045F)
        return cp - 0x50;
    return cp;
}

char32_t LowerChar(char32_t cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 0x20;
    if (cp < 0x80)
        return cp;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 0x20;
    switch (cp)
    {
    case 0x0178: // Ÿ
        return 0x00FF;
    case 0x0160: // Š
    case 0x0152: // Œ
    case 0x017D: // Ž
        return cp + 1;
    default:
        break;
    }
    if (IsLatinExtAUpper(cp))
        return cp + 1;
    // U+03A2 is an unassigned gap in the capitals; shifting it would yield final sigma.
    if (cp >= 0x0391 && cp <= 0x03A9 && cp != 0x03A2)
        return cp + 0x20;
    if (cp >= 0x0410 && cp <= 0x042F)
        return cp + 0x20;
    if (cp >= 0x0400 && cp <= 0x040F)
        return cp + 0x50;
    return cp;
}

namespace
{
template <typename Map>
std::string MapText(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
    {
        // Remembered because DecodeNext moves pos even when it fails, and the skipped bytes are
        // then copied from here.
        const std::size_t start = pos;
        char32_t cp = 0;
        if (utf8::DecodeNext(text, pos, cp))
            utf8::Append(out, map(cp));
        else
            out.append(text.substr(start, pos - start)); // keep a malformed byte as it is
    }
    return out;
}
} // namespace

std::string UpperText(std::string_view text)
{
    return MapText(text, UpperChar);
}

std::string LowerText(std::string_view text)
{
    return MapText(text, LowerChar);
}

bool CharEqualsNoCase(char32_t a, char32_t b)
{
    // Upper case is the common form because σ and ς both become Σ; lower-casing would leave ς
    // apart from σ.
    return a == b || UpperChar(a) == UpperChar(b);
}

namespace
{
// One character of each text; malformed bytes compare by their byte.
bool NextEqualsNoCase(std::string_view a, std::size_t& pa, std::string_view b, std::size_t& pb)
{
    const std::size_t sa = pa;
    const std::size_t sb = pb;
    char32_t ca = 0;
    char32_t cb = 0;
    const bool okA = utf8::DecodeNext(a, pa, ca);
    const bool okB = utf8::DecodeNext(b, pb, cb);
    // A malformed byte never equals a well-formed character.
    if (okA != okB)
        return false;
    if (!okA)
        return a[sa] == b[sb];
    return CharEqualsNoCase(ca, cb);
}
} // namespace

bool TextEqualsNoCase(std::string_view a, std::string_view b)
{
    std::size_t pa = 0;
    std::size_t pb = 0;
    while (pa < a.size() && pb < b.size())
    {
        if (!NextEqualsNoCase(a, pa, b, pb))
            return false;
    }
    // Both must end together, so "ab" does not equal "abc".
    return pa == a.size() && pb == b.size();
}

// The result counts bytes of `text`: "Åre" with prefix "å" gives 2. An empty prefix matches with
// length 0, so callers must compare with npos and not with 0.
std::size_t MatchPrefixNoCase(std::string_view text, std::string_view prefix)
{
    std::size_t pt = 0;
    std::size_t pp = 0;
    while (pp < prefix.size())
    {
        if (pt >= text.size() || !NextEqualsNoCase(text, pt, prefix, pp))
            return std::string_view::npos;
    }
    return pt;
}

std::size_t FindNoCase(std::string_view text, std::string_view part, std::size_t start)
{
    // Needed because the prefix match accepts an empty part at every position.
    if (part.empty())
        return std::string_view::npos;
    // Steps by whole characters so that a match cannot begin inside one.
    for (std::size_t pos = start; pos < text.size(); pos += utf8::CharLengthAt(text, pos))
    {
        if (MatchPrefixNoCase(text.substr(pos), part) != std::string_view::npos)
            return pos;
    }
    return std::string_view::npos;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return MatchPrefixNoCase(text, prefix) != std::string_view::npos;
}
