/*
 * Converts text between UTF-8 and three single-byte code pages. Bytes below 0x80 are the same
 * everywhere, so both directions copy ASCII in blocks and look up only the rest: decoding indexes
 * a 128-entry table, encoding searches a sorted copy of it. EncodeFromUtf8Into is the core of
 * encoding and has an extra shortcut for Windows-1252, whose results must agree with EncodeChar.
 * CanEncode tells beforehand whether encoding would need the replacement character.
 */
#include "util/value/codepage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "util/value/utf8.h"

namespace
{
// Characters of bytes 0x80-0xFF, from the published code charts.
const char16_t kWindows1252High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 80-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 90-9F
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A0-AF
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B0-BF
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C0-CF
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D0-DF
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E0-EF
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F0-FF
};

// The position is the key: entry i belongs to byte 0x80 + i, so entries must keep their order and
// number.
const char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 80-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, // 90-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A0-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // B0-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // C0-CF
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // D0-DF
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, // E0-EF
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, // F0-FF
};

const char16_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 80-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 90-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A0-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, // B0-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // C0-CF
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // D0-DF
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, // E0-EF
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // F0-FF
};

const char16_t* HighTable(ECodePage page)
{
    switch (page)
    {
    case ECodePage::Cp437:
        return kCp437High;
    case ECodePage::Cp850:
        return kCp850High;
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case ECodePage::Windows1252:
        break;
    }
    return kWindows1252High;
}

// Code point -> byte for the high half, sorted by code point for lookup.
using ReverseTable = std::array<std::pair<char16_t, unsigned char>, 128>;

ReverseTable BuildReverse(const char16_t* high)
{
    ReverseTable table{};
    for (int i = 0; i < 128; ++i)
        table[i] = {high[i], static_cast<unsigned char>(0x80 + i)};
    // Pairs sort by code point first, the order that the binary search in EncodeChar depends on.
    std::sort(table.begin(), table.end());
    return table;
}

// The first call, for whichever page, builds all three tables; later calls only pick one.
// Initialisation of local statics is thread-safe.
const ReverseTable& Reverse(ECodePage page)
{
    static const ReverseTable windows1252 = BuildReverse(kWindows1252High);
    static const ReverseTable cp437 = BuildReverse(kCp437High);
    static const ReverseTable cp850 = BuildReverse(kCp850High);
    switch (page)
    {
    case ECodePage::Cp437:
        return cp437;
    case ECodePage::Cp850:
        return cp850;
    case ECodePage::Windows1252:
        break;
    }
    return windows1252;
}
} // namespace

char32_t DecodeByte(unsigned char byte, ECodePage page)
{
    if (byte < 0x80)
        return byte;
    // The subtraction stays in range because smaller bytes have returned. In Windows-1252 a byte
    // such as 0x81 gives the control code of the same number, which EncodeChar turns back into the
    // same byte.
    return HighTable(page)[byte - 0x80];
}

bool EncodeChar(char32_t cp, ECodePage page, unsigned char& byte)
{
    if (cp < 0x80)
    {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    // Must precede the cast to char16_t below: U+120AC would be cut to 0x20AC and pass for the
    // euro sign.
    if (cp > 0xFFFF)
        return false;
    // The Latin-1 half of Windows-1252 (å, ä, ö and the rest) is its own byte.
    if (page == ECodePage::Windows1252 && cp >= 0xA0 && cp <= 0xFF)
    {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    const ReverseTable& table = Reverse(page);
    const auto key = static_cast<char16_t>(cp);
    const auto it = std::lower_bound(table.begin(), table.end(), key,
                                     [](const auto& entry, char16_t k) { return entry.first < k; });
    // lower_bound gives the first entry not below the key, which may be a larger one, so equality
    // has to be tested. `byte` is left alone on failure.
    if (it == table.end() || it->first != key)
        return false;
    byte = it->second;
    return true;
}

namespace
{
// The end of the run of ASCII bytes that starts at `pos`, eight bytes at a
// time: most texts are plain ASCII, which is the same in every page and in
// UTF-8, and is copied in one piece.
std::size_t AsciiRunEnd(std::string_view text, std::size_t pos)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const std::size_t n = text.size();
    // Needs pos <= n, as the unsigned difference would wrap otherwise.
    while (n - pos >= 8)
    {
        std::uint64_t word = 0;
        // memcpy reads the word at an address that need not be aligned for it.
        std::memcpy(&word, text.data() + pos, 8);
        if ((word & kHighBits) != 0)
            break;
        pos += 8;
    }
    // Finds the exact end, either inside the word that stopped the loop above or in a tail shorter
    // than eight bytes.
    while (pos < n && static_cast<unsigned char>(text[pos]) < 0x80)
        ++pos;
    return pos;
}
} // namespace

std::string DecodeToUtf8(std::string_view bytes, ECodePage page)
{
    std::string out;
    // A starting guess: a high byte becomes two or three bytes of UTF-8, so text with many of them
    // still makes the string grow.
    out.reserve(bytes.size() + bytes.size() / 4);
    std::size_t pos = 0;
    while (pos < bytes.size())
    {
        const std::size_t runEnd = AsciiRunEnd(bytes, pos);
        out.append(bytes.data() + pos, runEnd - pos);
        // The run reached the end, so there is no byte at runEnd to decode.
        if (runEnd == bytes.size())
            break;
        utf8::Append(out, DecodeByte(static_cast<unsigned char>(bytes[runEnd]), page));
        pos = runEnd + 1;
    }
    return out;
}

// `out` needs room for utf8.size() bytes and must not overlap the input. Each step writes no more
// bytes than it consumes, which keeps the result within that room. No terminator is written, and
// bytes past the returned count may hold leftovers of the word copies.
std::size_t EncodeFromUtf8Into(std::string_view utf8, ECodePage page, char* out, char replacement)
{
    char* const begin = out;
    const char* const in = utf8.data();
    const std::size_t n = utf8.size();
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < n)
    {
        // Eight bytes are copied as one word and the ASCII ones before the
        // first other byte kept. `out` never runs ahead of `pos`, so the
        // word fits the room the caller gives.
        if (n - pos >= 8)
        {
            // The first byte in memory is the word's lowest.
            static_assert(std::endian::native == std::endian::little);
            std::uint64_t word = 0;
            std::memcpy(&word, in + pos, 8);
            // All eight bytes are stored even when fewer count; the next writes start right after
            // the ones kept and cover the rest.
            std::memcpy(out, &word, 8);
            const std::uint64_t high = word & 0x8080808080808080u;
            // The lowest set high bit marks the first byte that is not ASCII. With "abc" before an
            // å it is bit 31, and 31 >> 3 = 3 bytes are kept. Zero is handled apart because
            // __builtin_ctzll is undefined for it.
            const std::size_t ascii = high == 0 ? 8 : static_cast<std::size_t>(__builtin_ctzll(high) >> 3);
            out += ascii;
            pos += ascii;
            if (ascii == 8)
                continue;
        }
        const auto lead = static_cast<unsigned char>(in[pos]);
        if (lead < 0x80)
        {
            *out++ = static_cast<char>(lead);
            ++pos;
            continue;
        }
        // U+00A0 to U+00FF (the Swedish letters among them) are their own
        // byte in Windows-1252: two bytes of UTF-8 into one without a lookup.
        if (page == ECodePage::Windows1252 && (lead == 0xC2 || lead == 0xC3) && pos + 1 < n)
        {
            const auto next = static_cast<unsigned char>(in[pos + 1]);
            // Lead 0xC2 with a next byte below 0xA0 is U+0080 to U+009F, which has to go through
            // the table. For å, C3 A5, the line below gives 0xC0 | 0x25 = 0xE5.
            if ((next & 0xC0) == 0x80 && (lead == 0xC3 || next >= 0xA0))
            {
                *out++ = static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
                pos += 2;
                continue;
            }
        }
        // Decoding comes first in the condition, as it sets cp and moves pos; a malformed sequence
        // or a character the page lacks yields one replacement. The parameter named utf8 does not
        // hide the namespace, since a name before :: is looked up only among namespaces and types.
        unsigned char byte = 0;
        *out++ = utf8::DecodeNext(utf8, pos, cp) && EncodeChar(cp, page, byte) ? static_cast<char>(byte) : replacement;
    }
    return static_cast<std::size_t>(out - begin);
}

std::string EncodeFromUtf8(std::string_view utf8, ECodePage page, char replacement)
{
    // One byte per input byte is the upper bound that EncodeFromUtf8Into asks for; the string is
    // then cut to what was written.
    std::string out(utf8.size(), '\0');
    out.resize(EncodeFromUtf8Into(utf8, page, out.data(), replacement));
    return out;
}

bool IsAscii(std::string_view text)
{
    // An empty text counts as ASCII.
    return AsciiRunEnd(text, 0) == text.size();
}

bool CanEncode(std::string_view utf8, ECodePage page)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < utf8.size())
    {
        unsigned char byte = 0;
        // Malformed UTF-8 counts as not encodable, matching the replacement it would get when
        // encoded.
        if (!utf8::DecodeNext(utf8, pos, cp) || !EncodeChar(cp, page, byte))
            return false;
    }
    return true;
}
