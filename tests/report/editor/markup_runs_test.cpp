/*
 * Checks the conversion between report markup with @ codes and a list of styled text runs, in both
 * directions.
 */
#include "report/editor/markup_runs.h"

#include <gtest/gtest.h>

TEST(MarkupRuns, SplitsStyles)
{
    // Styles add up until @n clears them all, so "kursiv" is both bold and italic. A doubled @
    // stands for one character, and @v with two digits becomes a tab in the text while its column,
    // 12, is stored separately.
    const CMarkupRuns runs = MarkupToRuns("Vanlig @ffet@kkursiv@n slut @@ 2@u3@n\r\nrad@v12x");
    ASSERT_EQ(runs.runs.size(), 6u);
    EXPECT_EQ(runs.runs[0].text, "Vanlig ");
    EXPECT_TRUE(runs.runs[1].bold && !runs.runs[1].italic);
    EXPECT_EQ(runs.runs[2].text, "kursiv");
    EXPECT_TRUE(runs.runs[2].bold && runs.runs[2].italic);
    EXPECT_EQ(runs.runs[3].text, " slut @ 2");
    EXPECT_TRUE(runs.runs[4].superscript);
    EXPECT_EQ(runs.runs[5].text, "\r\nrad\tx");
    EXPECT_EQ(runs.tabColumns, std::vector<std::string>{"12"});
}

TEST(MarkupRuns, RoundTripsKeepTheTextAndItsStyles)
{
    // Markup in its plain form comes back byte for byte; redundant codes
    // come back in the plain form.
    const struct
    {
        const char* markup;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"Enkel text", "Enkel text"},
        {"@fFet@n vanlig @kkursiv@U och understruken@n.", "@fFet@n vanlig @kkursiv@U och understruken@n."},
        {"E-post: info@@bolaget.se", "E-post: info@@bolaget.se"},
        {"Tabb@v05här@v10där", "Tabb@v05här@v10där"},
        {"Å Ä Ö @fåäö@n\r\nNy rad", "Å Ä Ö @fåäö@n\r\nNy rad"},
        {"Exponent 10@u3@n", "Exponent 10@u3@n"},
        {"@f@f dubbel@n@n", "@f dubbel@n"},
        {"@fslut utan av", "@fslut utan av@n"},
        {"Ett @ ensamt och sist @", "Ett @@ ensamt och sist @@"},
    };
    for (const auto& c : cases)
    {
        // Repeated codes collapse, an open style gets its closing @n, and a lone @ is doubled.
        const std::string again = RunsToMarkup(MarkupToRuns(c.markup));
        EXPECT_EQ(again, c.expected) << c.markup;
    }
    // Turning one style off keeps the other on.
    CMarkupRuns runs;
    // The markup has no code for ending one style, so after "a" both are closed with @n and bold
    // is opened again for "b".
    runs.runs = {{"a", true, true}, {"b", true, false}, {"c"}};
    EXPECT_EQ(RunsToMarkup(runs), "@f@ka@n@fb@nc");
}
