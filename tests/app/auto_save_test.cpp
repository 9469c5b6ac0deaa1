#include <gtest/gtest.h>

#include <string>

#include "app/auto_save.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/message_box.h"

TEST(AutoSaveTimer, RepeatedFailuresShowOneMessageUntilASaveWorks)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CAutoSaveTimer timer;
    bool changed = true;
    bool saveWorks = false;
    int saves = 0;
    timer.SetNeedsSave([&] { return changed; });
    timer.SetSaver([&] {
        ++saves;
        if (!saveWorks)
            ShowWarningBox("Kan inte skapa filen.");
        return saveWorks;
    });

    EXPECT_FALSE(timer.SaveNow());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The save's own message comes with the box, after the automatic-save line.
    EXPECT_EQ(presenter.boxes[0].text, "Tamrellet kunde inte sparas automatiskt.\n\nKan inte skapa filen.");
    EXPECT_FALSE(timer.SaveNow());
    EXPECT_FALSE(timer.SaveNow());
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(saves, 3);

    saveWorks = true;
    EXPECT_TRUE(timer.SaveNow());
    saveWorks = false;
    EXPECT_FALSE(timer.SaveNow());
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_FALSE(IsCollectingMessages());

    // Nothing changed: nothing is saved.
    changed = false;
    EXPECT_TRUE(timer.SaveNow());
    EXPECT_EQ(saves, 5);
}

TEST(AutoSaveTimer, IntervalStartsAndStopsTheTimer)
{
    CAutoSaveTimer timer;
    EXPECT_TRUE(timer.Restart(5));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.GetInterval(), 5 * 60000);
    EXPECT_EQ(timer.GetId(), 888);
    EXPECT_TRUE(timer.Restart(0));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(timer.Restart(-4));
    EXPECT_EQ(timer.GetMinutes(), 0);
    EXPECT_FALSE(timer.IsRunning());
}
