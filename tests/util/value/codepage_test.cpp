/*
 * Checks conversion between UTF-8 and three single-byte code pages. A parameterised test proves
 * that each page maps its 256 bytes to distinct characters and back; the others pin known
 * characters, replacement of what cannot be stored, and the handling of malformed UTF-8. Two
 * exhaustive loops move a non-ASCII character through a long text and try every two-byte
 * character, to cover the borders between fast and slow handling.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "util/value/codepage.h"
#include "util/value/utf8.h"

namespace
{
// The first byte is zero, so the result must be passed on as a std::string; as a C string it would
// look empty.
std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

class CodePageRoundTrip : public ::testing::TestWithParam<ECodePage>
{
};
} // namespace

// Distinctness is what makes the way back possible: if two bytes shared a character, one of them
// could not be restored.
TEST_P(CodePageRoundTrip, EveryByteDecodesToADistinctCharacterAndBack)
{
    const ECodePage page = GetParam();
    const std::string bytes = AllBytes();
    const std::string text = DecodeToUtf8(bytes, page);
    EXPECT_TRUE(utf8::IsValid(text));
    EXPECT_EQ(utf8::CharCount(text), 256u);

    std::set<char32_t> seen;
    std::size_t pos = 0;
    char32_t cp = 0;
    // DecodeNext moves pos past each character and returns false at the end of the text.
    while (utf8::DecodeNext(text, pos, cp))
        seen.insert(cp);
    EXPECT_EQ(seen.size(), 256u) << "two bytes share a character";

    EXPECT_TRUE(CanEncode(text, page));
    // A character that failed to encode would turn into "#" and break the comparison with the
    // original bytes.
    EXPECT_EQ(EncodeFromUtf8(text, page, '#'), bytes);
}

// A code page added to ECodePage gets the round-trip check only when it is listed here.
INSTANTIATE_TEST_SUITE_P(CodePage, CodePageRoundTrip,
                         ::testing::Values(ECodePage::Windows1252, ECodePage::Cp437, ECodePage::Cp850));

TEST(CodePage, KnownCharactersOfEachPage)
{
    struct Case
    {
        ECodePage page;
        unsigned char byte;
        char32_t cp;
    };
    const Case cases[] = {
        {ECodePage::Windows1252, 0x80, 0x20AC}, // euro
        {ECodePage::Windows1252, 0x81, 0x0081}, // undefined byte kept as C1 control
        {ECodePage::Windows1252, 0x9D, 0x009D},
        {ECodePage::Windows1252, 0x9F, 0x0178}, // Ÿ
        {ECodePage::Windows1252, 0xE5, 0x00E5}, // å
        {ECodePage::Windows1252, 0xA0, 0x00A0},
        {ECodePage::Cp437, 0x86, 0x00E5}, // å
        {ECodePage::Cp437, 0x84, 0x00E4}, // ä
        {ECodePage::Cp437, 0x94, 0x00F6}, // ö
        {ECodePage::Cp437, 0x8F, 0x00C5}, // Å
        {ECodePage::Cp437, 0x8E, 0x00C4}, // Ä
        {ECodePage::Cp437, 0x99, 0x00D6}, // Ö
        {ECodePage::Cp437, 0x9B, 0x00A2}, // ¢ (CP850 has ø here)
        {ECodePage::Cp437, 0xE1, 0x00DF}, // ß
        {ECodePage::Cp437, 0xFF, 0x00A0},
        {ECodePage::Cp850, 0x86, 0x00E5},
        {ECodePage::Cp850, 0x9B, 0x00F8}, // ø
        {ECodePage::Cp850, 0x9D, 0x00D8}, // Ø
        {ECodePage::Cp850, 0xD5, 0x0131}, // dotless i
        {ECodePage::Cp850, 0xF2, 0x2017},
    };
    for (const Case& c : cases)
    {
        // The byte is cast to int because a stream would print an unsigned char as a character.
        SCOPED_TRACE(testing::Message() << "page " << static_cast<int>(c.page) << " byte " << int(c.byte));
        EXPECT_EQ(DecodeByte(c.byte, c.page), c.cp);
        unsigned char back = 0;
        // Stops the test on failure, so back is not compared without having been set.
        ASSERT_TRUE(EncodeChar(c.cp, c.page, back));
        EXPECT_EQ(back, c.byte);
    }
}

TEST(CodePage, SwedishTextBetweenPages)
{
    const std::string text = "R\xC3\xA4kna \xC3\xA5r \xC3\xB6ver \xC3\x85\xC3\x84\xC3\x96"; // Räkna år över ÅÄÖ
    EXPECT_EQ(EncodeFromUtf8(text, ECodePage::Windows1252), "R\xE4kna \xE5r \xF6ver \xC5\xC4\xD6");
    // Both DOS pages give the same bytes because the Swedish letters sit in the same places in
    // each.
    EXPECT_EQ(EncodeFromUtf8(text, ECodePage::Cp437), "R\x84kna \x86r \x94ver \x8F\x8E\x99");
    EXPECT_EQ(EncodeFromUtf8(text, ECodePage::Cp850), "R\x84kna \x86r \x94ver \x8F\x8E\x99");
    EXPECT_EQ(DecodeToUtf8("R\x84kna \x86r \x94ver \x8F\x8E\x99", ECodePage::Cp437), text);
}

TEST(CodePage, UnplaceableAndMalformedBecomeReplacement)
{
    const std::string euro = "\xE2\x82\xAC";
    EXPECT_TRUE(CanEncode("a" + euro, ECodePage::Windows1252));
    EXPECT_FALSE(CanEncode("a" + euro, ECodePage::Cp850));
    // The euro sign is three bytes in UTF-8 but gives one "?": replacement is per character, and
    // "?" is the default.
    EXPECT_EQ(EncodeFromUtf8("a" + euro + "b", ECodePage::Cp437), "a?b");
    EXPECT_EQ(EncodeFromUtf8("a" + euro + "b", ECodePage::Cp437, '_'), "a_b");

    // A character outside the basic plane and malformed bytes.
    EXPECT_EQ(EncodeFromUtf8("x\xF0\x9F\x98\x80y", ECodePage::Windows1252), "x?y");
    // The lead byte C3 expects a continuation, but y is not one. Only the lead byte is replaced
    // and y is kept.
    EXPECT_EQ(EncodeFromUtf8("x\xC3y", ECodePage::Windows1252), "x?y");
    EXPECT_FALSE(CanEncode("x\xC3y", ECodePage::Windows1252));
    EXPECT_TRUE(CanEncode("", ECodePage::Cp437));
}

// ASCII is copied in runs of eight bytes: a non-ASCII character at every
// place of a long text, and at both ends, must come through unchanged.
TEST(CodePage, NonAsciiAtEveryPlaceOfALongText)
{
    const std::string ascii = "Kassa och bank 1910-1979";
    // The text has 24 characters, three runs of eight, so the inserted character lands on every
    // offset within a run. The <= includes the position after the last character.
    for (size_t at = 0; at <= ascii.size(); ++at)
    {
        const std::string utf8 = ascii.substr(0, at) + "\xC3\xA5" + ascii.substr(at);      // å
        const std::string bytes = ascii.substr(0, at) + "\xE5" + ascii.substr(at);
        EXPECT_EQ(EncodeFromUtf8(utf8, ECodePage::Windows1252), bytes) << at;
        EXPECT_EQ(DecodeToUtf8(bytes, ECodePage::Windows1252), utf8) << at;
        EXPECT_FALSE(IsAscii(utf8)) << at;
        EXPECT_FALSE(IsAscii(bytes)) << at;
        // At the last position the lead byte ends the text, so the decoder must not read on for
        // its continuation.
        const std::string malformed = ascii.substr(0, at) + "\xC3" + ascii.substr(at);
        EXPECT_EQ(EncodeFromUtf8(malformed, ECodePage::Windows1252), ascii.substr(0, at) + "?" + ascii.substr(at)) << at;
    }
    EXPECT_TRUE(IsAscii(ascii));
    EXPECT_TRUE(IsAscii(""));
    EXPECT_EQ(EncodeFromUtf8(ascii, ECodePage::Cp850), ascii);
    EXPECT_EQ(DecodeToUtf8(ascii, ECodePage::Cp850), ascii);
}

// Every two-byte character, and its lead byte cut off or followed by a byte
// that continues nothing, encodes in Windows-1252 as one character at a time.
TEST(CodePage, EveryTwoByteCharacterEncodesAsItsOwnCharacter)
{
    // 0x80 to 0x7FF is exactly the range that UTF-8 writes in two bytes, 1920 characters.
    for (char32_t cp = 0x80; cp < 0x800; ++cp)
    {
        std::string utf8;
        utf8::Append(utf8, cp);
        unsigned char byte = 0;
        // EncodeChar acts as the reference for the text function: å gives the byte E5, while Ā has
        // no place in the page and gives "?".
        const std::string expected =
            EncodeChar(cp, ECodePage::Windows1252, byte) ? std::string(1, static_cast<char>(byte)) : "?";
        EXPECT_EQ(EncodeFromUtf8("a" + utf8 + "b", ECodePage::Windows1252), "a" + expected + "b") << int(cp);
        EXPECT_EQ(EncodeFromUtf8(utf8.substr(0, 1), ECodePage::Windows1252), "?") << int(cp);
        // The byte after a cut-off character must survive and not be swallowed with it.
        EXPECT_EQ(EncodeFromUtf8(utf8.substr(0, 1) + "x", ECodePage::Windows1252), "?x") << int(cp);
    }
}
