/*
 * Checks the UTF-8 helpers on well-formed text, malformed bytes and offsets. Positions are byte
 * offsets and counts are characters, and a byte that belongs to no valid sequence counts as one
 * character.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/value/utf8.h"

TEST(Utf8, EncodeAndDecodeEachLength)
{
    for (const char32_t cp : {U'A', U'\u00E5', U'\u20AC', U'\U0001F600', U'\u0000'})
    {
        const std::string s = utf8::Encode(cp);
        std::size_t pos = 0;
        // Starts at 1, a value none of the cases has, so that decoding U+0000 must really write
        // it.
        char32_t back = 1;
        EXPECT_TRUE(utf8::DecodeNext(s, pos, back));
        EXPECT_EQ(back, cp);
        EXPECT_EQ(pos, s.size());
        EXPECT_EQ(utf8::CharLengthAt(s, 0), s.size());
    }
    EXPECT_EQ(utf8::Encode(0xD800), "\xEF\xBF\xBD"); // a surrogate is not a character
    EXPECT_EQ(utf8::Encode(0x110000), "\xEF\xBF\xBD");
}

TEST(Utf8, MalformedSequencesCountOneCharacterPerByte)
{
    struct Case
    {
        const char* text;
        std::size_t chars;
    };
    const Case cases[] = {
        {"\xC3", 1},             // cut sequence
        {"\x80\x80", 2},         // stray continuation bytes
        {"\xC0\xAF", 2},         // overlong '/'
        {"\xED\xA0\x80", 3},     // surrogate
        {"\xF4\x90\x80\x80", 4}, // above U+10FFFF
        {"\xFF", 1},
        {"a\xC3z", 3}, // lead byte followed by a non-continuation
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(utf8::IsValid(c.text));
        EXPECT_EQ(utf8::CharCount(c.text), c.chars);
    }
    std::size_t pos = 0;
    char32_t cp = 0;
    EXPECT_FALSE(utf8::DecodeNext("\xC3", pos, cp));
    EXPECT_EQ(cp, utf8::kReplacementChar);
    EXPECT_EQ(pos, 1u);
    // Malformed input and the end of the text both return false; only pos tells them apart, moving
    // from 0 to 1 in the first case and staying put in the second.
    EXPECT_FALSE(utf8::DecodeNext("\xC3", pos, cp)); // end of text
    EXPECT_EQ(pos, 1u);
}

TEST(Utf8, CharacterOffsets)
{
    // The characters start at bytes 0, 1, 3 and 6 of 7. The literal is split because "\xAC"
    // followed by b would be read as one longer hex escape.
    const std::string s = "a\xC3\xA5\xE2\x82\xAC" "b"; // a å € b
    EXPECT_TRUE(utf8::IsValid(s));
    EXPECT_EQ(utf8::CharCount(s), 4u);
    EXPECT_EQ(utf8::ByteOffsetOfChar(s, 0), 0u);
    EXPECT_EQ(utf8::ByteOffsetOfChar(s, 2), 3u);
    EXPECT_EQ(utf8::ByteOffsetOfChar(s, 3), 6u);
    EXPECT_EQ(utf8::ByteOffsetOfChar(s, 9), s.size());
    EXPECT_EQ(utf8::LeftChars(s, 2), "a\xC3\xA5");
    EXPECT_EQ(utf8::DecodeAt(s, 3), U'\u20AC');
    EXPECT_EQ(utf8::DecodeAt(s, 7), 0u);
    EXPECT_EQ(utf8::PrevCharStart(s, s.size()), 6u);
    EXPECT_EQ(utf8::PrevCharStart(s, 6), 3u);
    EXPECT_EQ(utf8::PrevCharStart(s, 3), 1u);
    EXPECT_EQ(utf8::PrevCharStart(s, 1), 0u);
    EXPECT_EQ(utf8::PrevCharStart("a\x80", 2), 1u); // stray byte is a character of its own
}
