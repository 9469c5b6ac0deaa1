// Account intervals of template headings.

#include <gtest/gtest.h>

#include "report/templates/account_intervals.h"

TEST(AccountIntervals, Contains)
{
    struct Case
    {
        const char* text;
        int account;
        bool contained;
    };
    // An item that cannot be read keeps what follows it from being found: "1910,19x,1930" and
    // "1910,,1930" do not contain 1930. Both ends of an interval count, spaces around commas are
    // ignored, and a single dot does not make an interval.
    const Case cases[] = {
        {"1910..1930", 1910, true}, {"1910..1930", 1920, true}, {"1910..1930", 1930, true},
        {"1910..1930", 1931, false}, {"1510 , 1520", 1520, true}, {"1910,19x,1930", 1930, false},
        {"", 1910, false},           {"1910,,1930", 1930, false}, {"1910..1930,1940", 1940, true},
        {"1910.1930", 1920, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntervalsContainAccount(c.text, c.account), c.contained) << c.text << " " << c.account;
}

TEST(AccountIntervals, RemoveNormaliseAndAdd)
{
    struct Case
    {
        const char* text;
        int account;
        const char* result;
    };
    // Taking an account out of an interval splits it: 1920 from 1910..1930 leaves 1910..1919 and
    // 1921..1930. A part with one account left is written as that number, so 1911 from the same
    // interval gives "1910,1912..1930". An account that is not covered leaves the text as it was.
    const Case cases[] = {
        {"1910..1930,1940", 1920, "1910..1919,1921..1930,1940"},
        {"1910..1930", 1911, "1910,1912..1930"},
        {"1910..1912", 1911, "1910,1912"},
        {"1910..1911", 1910, "1911"},
        {"1910..1930,1940", 1940, "1910..1930"},
        {"1910..1930", 1500, "1910..1930"},
        {"1910..1930", 1930, "1910..1929"},
        {"1910..1930", 1929, "1910..1928,1930"},
        {"1910 , 1920..1921", 1921, "1910,1920"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveAccountFromIntervals(c.text, c.account), c.result) << c.text << " " << c.account;
    // A hyphen between accounts is accepted as input and rewritten to the two-dot form.
    EXPECT_EQ(NormalizeIntervalText("1910-1930"), "1910..1930");
    EXPECT_EQ(NormalizeIntervalText("1910..1930"), "1910..1930");
    EXPECT_EQ(AddIntervalAccount("", 1910), "1910");
    // Already covered by the interval, so nothing is appended.
    EXPECT_EQ(AddIntervalAccount("1910..1930", 1920), "1910..1930");
    EXPECT_EQ(AddIntervalAccount("1910..1930", 1940), "1910..1930,1940");
}

// A heading's base-account text as the row dialog checks it: the first
// faulty item is named, with the messages the user reads.
TEST(AccountIntervals, ValidationNamesTheFirstFaultyItem)
{
    // Ends the messages about an interval whose form cannot be read; wrong account numbers and
    // reversed intervals are told without it.
    const std::string rangeHint = "\n\nAnge ett eller flera konton eller kontointervall med kommatecken mellan, t ex "
                                  "1010..1079,1085,1090..1099";
    // The accepted accounts run from 1000 to 9998: both pass, while 0999 and 9999 are refused. A
    // blank text is valid, but an empty item between or after commas is not.
    struct Case
    {
        const char* text;
        bool valid;
        std::string message;
    } cases[] = {
        {"", true, ""},
        {"   ", true, ""},
        {"1910", true, ""},
        {" 1910 .. 1939 , 1000, 9998 ", true, ""},
        {"1910..1910", true, ""},
        {"1910,,1930", false, "Felaktigt (tomt) konto eller kontointervall (1910,,1930)."},
        {"1910,", false, "Felaktigt (tomt) konto eller kontointervall (1910,)."},
        {"0999", false, "Felaktigt konto (0999)"},
        {"9999", false, "Felaktigt konto (9999)"},
        {"191", false, "Felaktigt konto (191)"},
        {"1910,19300", false, "Felaktigt konto (19300)"},
        {"1910..9999", false, "Felaktiga konton i kontointervall (1910..9999)"},
        {"1939..1910", false, "Felaktigt kontointervall (1939 är större än 1910)"},
        {"1910..19x9", false, "Felaktigt kontointervall (1910..19x9)." + rangeHint},
        {"1910....1939", false, "Felaktigt kontointervall (1910....1939)." + rangeHint},
        // Only the first fault is told.
        {"1939..1910,abcd", false, "Felaktigt kontointervall (1939 är större än 1910)"},
    };
    for (const Case& c : cases)
    {
        // Starts with a text so that the valid cases prove the message is cleared.
        std::string message = "stale";
        EXPECT_EQ(ValidateIntervalText(false, c.text, message), c.valid) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
    std::string message;
    // With true as first argument the hint has another wording and follows the fault without a
    // line break.
    EXPECT_FALSE(ValidateIntervalText(true, "10..20", message));
    EXPECT_EQ(message, "Felaktigt kontointervall (10..20).Ange konton med kommatecken mellan, t ex "
                       "1010..1079,1085,1090..1099");
}
