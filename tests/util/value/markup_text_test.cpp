/*
 * Runs one table through HasMarkup and StripMarkup, expecting text without markup to come back
 * unchanged.
 */
#include "util/value/markup_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(Markup, DetectionAndStripping)
{
    struct SCase
    {
        const char* text;
        bool markup;
        const char* stripped;
    };
    // "{x:y}" alone is plain text, yet the same braces around "{i:y}" are removed too, leaving
    // "y".
    const SCase cases[] = {
        {"see {b:this}", true, "see this"},
        {"Click {PLhelp:here} now", true, "Click here now"},
        {"{x:y}", false, "{x:y}"},
        {"a:b", false, "a:b"},
        {"{b no colon", false, "{b no colon"},
        {"{x:{i:y}}", true, "y"},
        {"{", false, "{"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(HasMarkup(c.text), c.markup) << c.text;
        std::string text = c.text;
        StripMarkup(text);
        EXPECT_EQ(text, c.stripped) << c.text;
    }
}
