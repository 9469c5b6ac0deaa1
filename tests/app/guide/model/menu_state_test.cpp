/*
 * Checks which menu items are removed, shown or given a text for a set of facts about the run.
 * AdjustMenus answers from one SFileMenuFacts, while EnglishTextExportOffered takes three plain
 * arguments.
 */
#include "app/guide/model/menu_state.h"

#include <gtest/gtest.h>

using namespace menu_ids;

TEST(MenuState, ArchiveItemsPerRunMode)
{
    SFileMenuFacts facts;
    facts.standAlone = true;
    EXPECT_EQ(AdjustMenus(facts).fileRemoved, (std::vector<int>{33090, 33088}));
    facts.standAlone = false;
    EXPECT_EQ(AdjustMenus(facts).fileRemoved, (std::vector<int>{33067, 33133}));
    // standAlone is still false from the step above, so 33088 joins the two ids already removed.
    // The lists are compared in order too.
    facts.advisoryProduct = true;
    EXPECT_EQ(AdjustMenus(facts).fileRemoved, (std::vector<int>{33067, 33133, 33088}));
}

TEST(MenuState, TemplateUpdateEnglishExportAndHelp)
{
    struct Case
    {
        int regime;
        bool digital;
        int version;
        bool text;
    };
    for (const Case& c : {Case{2, true, 20, true}, Case{2, true, 21, false}, Case{2, false, 20, false},
                          Case{3, true, 20, false}})
    {
        SFileMenuFacts facts;
        facts.regime = c.regime;
        facts.digitalSubmission = c.digital;
        facts.digitalTemplateVersion = c.version;
        // Regime 2 with digital submission gives a text at version 20 and an empty one at 21.
        EXPECT_EQ(AdjustMenus(facts).updateTemplateText.empty(), !c.text) << c.regime << c.digital << c.version;
    }
    // A digital K3 report never offers the English text export.
    EXPECT_TRUE(EnglishTextExportOffered(1, 2, true));
    EXPECT_TRUE(EnglishTextExportOffered(1, 3, false));
    EXPECT_FALSE(EnglishTextExportOffered(1, 3, true));
    EXPECT_FALSE(EnglishTextExportOffered(0, 2, false));

    SFileMenuFacts facts;
    facts.englishOffered = true;
    EXPECT_TRUE(AdjustMenus(facts).englishShown);
    EXPECT_TRUE(AdjustMenus(facts).helpRemoved.empty());
    // Updates count as offered by default, which is why the list above was empty.
    facts.updatesOffered = false;
    EXPECT_EQ(AdjustMenus(facts).helpRemoved, (std::vector<int>{40832}));
}
