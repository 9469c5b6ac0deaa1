/*
 * Checks case mapping for single characters, whole UTF-8 texts and case-blind comparison and
 * search. The character functions are also run over every Windows-1252 byte, because upper-casing
 * must not produce something that page cannot store. Text positions and lengths are counted in
 * bytes, not characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/value/char_case.h"
#include "util/value/codepage.h"
#include "util/value/utf8.h"

// Each pair is tested both ways, and each form must also map to itself when it already has the
// wanted case.
TEST(CharCase, Windows1252Pairs)
{
    struct Case
    {
        char32_t lower;
        char32_t upper;
    };
    const Case pairs[] = {
        {U'a', U'A'},           {U'z', U'Z'},           {U'\u00E5', U'\u00C5'}, // å Å
        {U'\u00E4', U'\u00C4'}, {U'\u00F6', U'\u00D6'}, {U'\u00E9', U'\u00C9'}, // ä ö é
        {U'\u00F8', U'\u00D8'}, {U'\u00FE', U'\u00DE'}, {U'\u00FF', U'\u0178'}, // ø þ ÿ
        {U'\u0161', U'\u0160'}, {U'\u0153', U'\u0152'}, {U'\u017E', U'\u017D'}, // š œ ž
        {U'\u0101', U'\u0100'}, {U'\u013A', U'\u0139'}, {U'\u017A', U'\u0179'}, // ā ĺ ź
        {U'\u03B1', U'\u0391'}, {U'\u0430', U'\u0410'}, {U'\u0451', U'\u0401'}, // α а ё
    };
    for (const Case& c : pairs)
    {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned>(c.lower));
        EXPECT_EQ(UpperChar(c.lower), c.upper);
        EXPECT_EQ(LowerChar(c.upper), c.lower);
        EXPECT_EQ(UpperChar(c.upper), c.upper);
        EXPECT_EQ(LowerChar(c.lower), c.lower);
    }
    // No partner: unchanged both ways.
    for (const char32_t cp : {U'\u00DF', U'\u00B5', U'\u00AA', U'\u00BA', U'\u0192', U'\u00F7', U'\u00D7',
                              U'1', U'_', U'\u20AC', U'\u0131', U'\u0130', U'\u4E2D'})
    {
        // The micro sign and ƒ do have capitals in Unicode, but those lie outside Windows-1252, so
        // here they stay unchanged.
        EXPECT_EQ(UpperChar(cp), cp);
        EXPECT_EQ(LowerChar(cp), cp);
    }
    // Tested upwards only, since ordinary sigma shares the same capital.
    EXPECT_EQ(UpperChar(U'\u03C2'), U'\u03A3'); // final sigma
}

TEST(CharCase, UpperCaseKeepsWindows1252TextInsideThePage)
{
    for (int b = 0; b < 256; ++b)
    {
        const char32_t cp = DecodeByte(static_cast<unsigned char>(b), ECodePage::Windows1252);
        unsigned char out = 0;
        EXPECT_TRUE(EncodeChar(UpperChar(cp), ECodePage::Windows1252, out)) << b;
        EXPECT_TRUE(EncodeChar(LowerChar(cp), ECodePage::Windows1252, out)) << b;
        // Case-blind matching relies on both forms having the same UTF-8 length.
        EXPECT_EQ(utf8::Encode(UpperChar(cp)).size(), utf8::Encode(cp).size()) << b;
    }
}

TEST(CharCase, TextsAndFinding)
{
    // The literal is split before "e" because a hex escape would otherwise take that letter as
    // another digit. ß has no single-character capital here and stays.
    EXPECT_EQ(UpperText("r\xC3\xA4kenskaps\xC3\xA5r stra\xC3\x9F" "e"), "R\xC3\x84KENSKAPS\xC3\x85R STRA\xC3\x9F" "E");
    EXPECT_EQ(LowerText("\xC3\x85RET"), "\xC3\xA5ret");
    EXPECT_EQ(UpperText("a\xFF" "b"), "A\xFF" "B"); // a malformed byte stays

    EXPECT_TRUE(TextEqualsNoCase("\xC3\x96rebro", "\xC3\xB6REBRO"));
    EXPECT_FALSE(TextEqualsNoCase("abc", "ab"));
    // ÿ and Ÿ differ in UTF-8 length; the prefix length is measured in the text.
    EXPECT_EQ(MatchPrefixNoCase("\xC3\xBFx", "\xC5\xB8"), 2u);
    EXPECT_EQ(MatchPrefixNoCase("ab", "abc"), std::string_view::npos);
    // An empty prefix matches with length 0, whereas FindNoCase treats an empty search text as not
    // found.
    EXPECT_EQ(MatchPrefixNoCase("ab", ""), 0u);

    const std::string text = "G\xC3\xA5rd och g\xC3\x85RD";
    EXPECT_EQ(FindNoCase(text, "g\xC3\x85rd"), 0u);
    // Starting at byte 1 skips the first word. The second begins at byte 10, since å fills bytes 1
    // and 2.
    EXPECT_EQ(FindNoCase(text, "g\xC3\x85rd", 1), 10u);
    EXPECT_EQ(FindNoCase(text, "och", 0), 6u);
    EXPECT_EQ(FindNoCase(text, ""), std::string_view::npos);
    EXPECT_EQ(FindNoCase(text, "x"), std::string_view::npos);
    // A start beyond the end is allowed and finds nothing.
    EXPECT_EQ(FindNoCase(text, "d", 100), std::string_view::npos);
}
