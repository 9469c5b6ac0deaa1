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
    EXPECT_EQ(NormalizeIntervalText("1910-1930"), "1910..1930");
    EXPECT_EQ(NormalizeIntervalText("1910..1930"), "1910..1930");
    EXPECT_EQ(AddIntervalAccount("", 1910), "1910");
    EXPECT_EQ(AddIntervalAccount("1910..1930", 1920), "1910..1930");
    EXPECT_EQ(AddIntervalAccount("1910..1930", 1940), "1910..1930,1940");
}
