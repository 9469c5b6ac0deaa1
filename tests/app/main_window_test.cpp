/*
 * Shows the main frame, checks its title and screenshot, then closes it.
 */
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "tests/support/window_test.h"

TEST(MainWindow, OpensTitledAndClosesCleanly)
{
    auto* window = new CMainFrame();
    window->Show();
    windowtest::ProcessEvents();

    EXPECT_EQ(window->GetTitle(), "Tamrell2025");
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "main_window").empty());

    // wxWidgets deletes a closed frame from the event loop, hence no delete here.
    EXPECT_TRUE(window->Close());
    windowtest::ProcessEvents();
}
