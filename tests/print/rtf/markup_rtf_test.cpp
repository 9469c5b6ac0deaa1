/*
 * Checks the conversion between "@" style codes and RTF in both directions, and the stripping of
 * the codes. Each test runs a table of input and expected output, printing the input when a row
 * fails. The round trip feeds MarkupToRtfDocument's result to RtfToMarkup, so it depends on the
 * two agreeing about escapes, tabs and line ends.
 */
#include "print/rtf/markup_rtf.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* from;
    const char* to;
};

TEST(MarkupToRtf, StyleCodesTabsEscapesAndLineEnds)
{
    // @n writes an off word for each style that is on, and nothing when none is. CR LF becomes the
    // control words \r and \n followed by \par, but a lone CR becomes the byte escape \'0d.
    const Case cases[] = {
        {"@fOrd@n\r\n", "\\b Ord\\b0 \\r\\n\\par "},
        {"@n", ""},
        {"", ""},
        {"a@@b", "a@b"},
        {"{x}", "\\{x\\}"},
        {"a\\b", "a\\\\b"},
        {"@v01Text", "\\tab Text"},
        {"@f@k@U@ux@n", "\\b \\i \\ul \\super x\\b0 \\i0 \\ul0 \\nosupersub "},
        {"@kx@ny@n", "\\i x\\i0 y"},
        {"rad 1\r\nrad 2", "rad 1\\r\\n\\par rad 2"},
        {"\xC3\x85rets resultat", "\\'c5rets resultat"},  // Å
        {"\xCE\x94" "5", "\\u916?5"},                      // Δ has no place in Windows-1252
        {"a\rb\tc", "a\\'0db\\'09c"},
        {"@Rx", "@Rx"},                                    // no code: text
        {"slut@", "slut@"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markup::MarkupToRtf(c.from), c.to) << c.from;
    EXPECT_EQ(markup::MarkupToRtfDocument("@fA"), "{\\rtf1 \\b A}");
}

TEST(RtfToMarkup, WordsTextAndGroups)
{
    const Case cases[] = {
        {"{\\rtf1 a@b}", "a@@b"},
        {"{\\rtf1 \\{x\\}}", "{x}"},
        {"{\\rtf1 a\\\\b}", "a\\b"},
        {"{\\rtf1 \\b \\i x\\b0 y}", "@f@kx@n@ky"},
        {"{\\rtf1 a\\tab b}", "a     b"},
        {"{\\rtf1 \\ul a\\ulnone b\\super 2\\nosupersub }", "@Ua@nb@u2@n"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\r\n{\\colortbl;\\red0;}\\f0\\fs18 Hej\\par\r\nd\\'e5}",
         "Hej\r\nd\xC3\xA5"},
        {"{\\rtf1 rad 1\\r\\n\\par rad 2}", "rad 1\r\nrad 2"},
        {"{\\rtf1 a\r\nb}", "ab"},                        // raw line ends are no text in RTF
        {"{\\rtf1 \\u916?x\\u-10179?\\u-8704?}", "\xCE\x94x\xF0\x9F\x98\x80"},
        {"{\\rtf1 x}y}", "x"},                             // the document ends at its brace
        {"{\\rtf1 \\pard\\plain\\f2\\fs20 \\'c5\\'C4}", "\xC3\x85\xC3\x84"},
        {"{\\rtf1 a\\~b\\*c}", "abc"},
        {"", ""},
        {"{\\rtf1 \\b", "@f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markup::RtfToMarkup(c.from), c.to) << c.from;
}

TEST(MarkupRoundTrip, MarkupComesBackAsItWasWrittenOrInItsCanonicalForm)
{
    // A tab comes back as five spaces, so @v and its two characters are lost. "@R" is plain text
    // on the way out and returns with its @ doubled.
    const Case cases[] = {
        {"Årets @fresultat@n är {5} kr\r\n@@ 100 % \\ \xCE\x94", "Årets @fresultat@n är {5} kr\r\n@@ 100 % \\ \xCE\x94"},
        {"@f@ka@n", "@f@ka@n@k@n"},     // each off word is followed by the styles still on
        {"x@vABy", "x     y"},
        {"@R", "@@R"},
        {"rad\r\n\r\nrad", "rad\r\n\r\nrad"},
        {"a\rb", "a\rb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markup::RtfToMarkup(markup::MarkupToRtfDocument(c.from)), c.to) << c.from;
}

TEST(StripMarkup, RemovesOnlyTheStyleCodes)
{
    // A doubled @ stays doubled and is passed over as a pair, so the f after it is not taken for a
    // style code.
    const Case cases[] = {
        {"@fFet@n och @kkursiv@n", "Fet och kursiv"},
        {"@U@u2@n", "2"},
        {"a@@fb", "a@@fb"},
        {"@v01x", "@v01x"},
        {"slut@", "slut@"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markup::StripMarkup(c.from), c.to) << c.from;
}
} // namespace
