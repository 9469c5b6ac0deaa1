/*
 * Checks three conversions: text to XML entities, entities back to text, and a small '@' markup to
 * HTML. The first two are also run as a round trip, which shows what does not survive it, such as
 * U+00A0 turned into a blank.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/value/xml_escape.h"

TEST(EncodeXmlEntities, EscapesDropsAndCopies)
{
    struct Case
    {
        std::string text;
        std::string expected;
    };
    // Tab, line feed and carriage return become references, while the control characters 0x01 and
    // 0x1F are dropped and 0x7F stays.
    const Case cases[] = {
        {"a\tb\nc\rd", "a&#x9;b&#xA;c&#xD;d"},
        {"R&D <x> \"q\"", "R&amp;D &lt;x&gt; &quot;q&quot;"},
        {std::string("a\x01\x1F" "b\x7F", 5), "ab\x7F"},
        {"åäö €", "åäö €"}, // copied unchanged without the high flag
        {"'", "&#x27;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlEscaped(c.text, true, false), c.expected) << c.text;
}

TEST(EncodeXmlEntities, EnclosingApostrophes)
{
    // With the second argument false, an apostrophe pair around the whole text stays bare and the
    // inner ones are still escaped.
    EXPECT_EQ(XmlEscaped("'it''s'", false, false), "'it&#x27;&#x27;s'");
    EXPECT_EQ(XmlEscaped("'it''s'", true, false), "&#x27;it&#x27;&#x27;s&#x27;");
    EXPECT_EQ(XmlEscaped("'", false, false), "&#x27;"); // shorter than two
    EXPECT_EQ(XmlEscaped("''", false, false), "''");
}

TEST(EncodeXmlEntities, HighCharacters)
{
    // The Latin-1 characters become decimal references and the euro sign a hexadecimal one, U+00A0
    // a plain blank; the dash and Ł are copied even with the flag on.
    EXPECT_EQ(XmlEscaped("å€\xC2\xA0\xC2\xA1ÿ–Ł", true, true), "&#229;&#x20AC; &#161;&#255;–Ł");
    EXPECT_EQ(XmlEscaped("å€–", true, false), "å€–");
}

TEST(EncodeXmlEntities, LengthZeroByteAndAliasing)
{
    std::string out;
    EncodeXmlEntities(out, "a<bc", 2, true, false);
    EXPECT_EQ(out, "a&lt;");
    // The explicit length carries the zero byte into the call; encoding stops there, so '<' is not
    // reached.
    EncodeXmlEntities(out, std::string_view("a\0<", 3), true, false);
    EXPECT_EQ(out, "a");
    EncodeXmlEntities(out, nullptr, -1, true, false);
    EXPECT_EQ(out, "");
    std::string same = "x&y";
    // Input and output are the same string here, so the function must not clear the output before
    // it has read the input.
    EncodeXmlEntities(same, same, true, false);
    EXPECT_EQ(same, "x&amp;y");
}

TEST(DecodeXmlEntities, ReferencesAndControlCharacters)
{
    struct Case
    {
        std::string text;
        std::string expected;
    };
    // A carriage return is dropped, a tab becomes a blank and a line feed stays, whether written
    // plainly or as a reference. Zero, the surrogate and the code above 0x10FFFF vanish.
    const Case cases[] = {
        {"&#65;&#x41;&AMP;&lt;&Gt;", "AA&<>"},
        {"&quot;&apos;", "\"'"},
        {"a&#13;b&#9;c&#10;d", "ab c\nd"},
        {"&#8364;&#xE5;&#321;", "€åŁ"}, // full characters, not bytes modulo 256
        {"R&D &nbsp; x", "R&D &nbsp; x"},
        {"a\r\nb\tc", "a\nb c"},
        {"&#0;&#xD800;&#x110000;z", "z"},
        {"&#6x5;", "A"}, // stray characters inside a reference are skipped
        {"tail &#", "tail "},
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        DecodeXmlEntities(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(XmlEntities, EncodedTextsDecodeBackUnchanged)
{
    // Whatever the switches, decoding gives back the text (tabs aside, which
    // the decoder makes blanks), and no quote of either kind is left bare.
    const std::string text = "a\"b'c&d<e>f\"'g\nh åé€ \xC2\xA0z &amp; &#65; \"\"";
    for (const bool escapeEnclosing : {true, false})
        for (const bool encodeHigh : {false, true})
        {
            const std::string encoded = XmlEscaped(text, escapeEnclosing, encodeHigh);
            EXPECT_EQ(encoded.find_first_of("\"'<>"), std::string::npos) << encoded;
            std::string decoded = encoded;
            DecodeXmlEntities(decoded);
            // U+00A0 becomes a blank when high characters are encoded.
            EXPECT_EQ(decoded, encodeHigh ? "a\"b'c&d<e>f\"'g\nh åé€  z &amp; &#65; \"\""
                                          : text)
                << encoded;
        }
}

TEST(MarkupToHtml, CodesAndGroups)
{
    struct Case
    {
        std::string markup;
        std::string html;
    };
    // "@n" closes the open group, and without one it is dropped. "@@" gives one '@', so "@@@q@"
    // becomes "@@q@". A link without text of its own shows its address, and one never closed stays
    // plain text.
    const Case cases[] = {
        {"@fBold@n and @kitalic", "<B>Bold</B> and <I>italic</I>"},
        {"@f@Ared@nplain", "<B><FONT COLOR=\"#FF0000\">red<FONT COLOR=\"#000000\"></B>plain"},
        {"a\r\nb\rc\nd@Re", "a<BR>b<BR>c<BR>d<BR>e"},
        {"x & 'y' <z>", "x &amp; &#x27;y&#x27; &lt;z&gt;"},
        {"@12skip@hx@v05y@vz@@@q@", "skip x y@vz@@q@"},
        {"@Lhttp://a@lLänk@n.", "<A HREF=\"http://a\" target=\"_blank\">Länk</A>."},
        {"@Lhttp://a@n.", "<A HREF=\"http://a\" target=\"_blank\">http://a</A>."},
        {"@Lhttp://a no end", "http://a no end"},
        {"@Lhttp://a@n@lx", "http://a@lx"},
        {"top@nlevel", "toplevel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkupToHtml(c.markup), c.html) << c.markup;

    // A nested call returns after the "@n" that closed its group.
    std::string out;
    std::size_t pos = 0;
    MarkupToHtml("in@nafter", pos, out, 1);
    EXPECT_EQ(out, "in");
    EXPECT_EQ(pos, 4u);
}
