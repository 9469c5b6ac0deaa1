#include <gtest/gtest.h>

#include "app/app_setup_model.h"

TEST(AppSetupModel, AutoSaveListKeepsAnUnusualInterval)
{
    const auto items = appsetup::AutoSaveItems(20);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "Stäng av");
    EXPECT_EQ(items[1].text, "var 5:e minut");
    EXPECT_EQ(items[4].text, "var 20:e minut");
    EXPECT_EQ(appsetup::FindAutoSaveItem(items, 20), 4);

    struct Case
    {
        int interval;
        size_t count;
        int selected;
    };
    const Case cases[] = {{0, 4, 0}, {-3, 4, 0}, {5, 4, 1}, {15, 4, 3}, {7, 5, 4}};
    for (const Case& c : cases)
    {
        const auto list = appsetup::AutoSaveItems(c.interval);
        EXPECT_EQ(list.size(), c.count) << c.interval;
        EXPECT_EQ(appsetup::FindAutoSaveItem(list, c.interval), c.selected) << c.interval;
    }
    EXPECT_EQ(appsetup::ChosenAutoSave(items, 2), 10);
    EXPECT_EQ(appsetup::ChosenAutoSave(items, -1), 10); // nothing chosen
    EXPECT_EQ(appsetup::ChosenAutoSave(items, 0), 0);
}

TEST(AppSetupModel, MarginsStopAtEightyMillimetres)
{
    EXPECT_EQ(appsetup::ClampMargin(95), 80);
    EXPECT_EQ(appsetup::ClampMargin(80), 80);
    EXPECT_EQ(appsetup::ClampMargin(0), 0);
    EXPECT_EQ(appsetup::ClampMargin(-5), -5);
}
