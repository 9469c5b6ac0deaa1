/*
 * Checks the start page's texts, built from a set of facts, and the page or command its links lead
 * to.
 */
#include "app/guide/model/start_page_model.h"

#include <gtest/gtest.h>

TEST(StartPageLines, StatusAndCheckLines)
{
    // Facts that are not loaded give an empty status, not "Ej klar".
    EXPECT_EQ(MakeStartPageLines({}).status, "");
    SStartPageFacts facts;
    facts.loaded = true;
    facts.company = "Alfa AB";
    facts.yearStart = "2024-01-01";
    facts.yearEnd = "2024-12-31";
    // The two lock texts are joined by a space after the status.
    facts.lockTexts[0] = "AB";
    facts.lockTexts[1] = "2025-03-01 10:00";
    EXPECT_EQ(MakeStartPageLines(facts).status, "Ej klar");
    facts.closingLocked = true;
    EXPECT_EQ(MakeStartPageLines(facts).status, "Tamrellet låst, AB 2025-03-01 10:00");
    // closingLocked is still set here, so the report's lock takes precedence.
    facts.reportLocked = true;
    EXPECT_EQ(MakeStartPageLines(facts).status, "Årsredovisningen låst, AB 2025-03-01 10:00");
    facts.checkCounted = true;
    facts.errors = 3;
    facts.warnings = 1;
    const SStartPageLines lines = MakeStartPageLines(facts);
    EXPECT_EQ(lines.check, "innehåller 3 fel och 1 varningar");
    EXPECT_EQ(lines.fiscalYear, "2024-01-01 - 2024-12-31");
    EXPECT_EQ(lines.company, "Alfa AB");
}

TEST(StartPageLines, LinkTargets)
{
    EXPECT_EQ(StartLinkTarget(8023).pageId, 11001);
    EXPECT_EQ(StartLinkTarget(8026).pageId, 14001);
    EXPECT_EQ(StartLinkTarget(1004).command, 33056);
    EXPECT_EQ(StartLinkTarget(1005).command, 33165);
    // An unknown link has page 0.
    EXPECT_EQ(StartLinkTarget(1).pageId, 0);
}
