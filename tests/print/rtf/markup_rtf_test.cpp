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
}
} // namespace
