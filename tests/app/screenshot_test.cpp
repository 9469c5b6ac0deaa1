/*
 * Paints one frame red and then blue, saves a PNG after each, and reads the centre pixel back from
 * both files.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include "tests/support/window_test.h"

// Two shots of the same window in one process must each show what is on
// screen at that moment.
TEST(WindowTestHarness, EveryScreenshotShowsTheCurrentPixels)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Skärmbild", wxDefaultPosition, wxSize(200, 120));
    frame->SetBackgroundColour(*wxRED);
    frame->Show();
    windowtest::ProcessEvents();

    const auto first = windowtest::SaveScreenshot(frame, "harness_red");
    frame->SetBackgroundColour(*wxBLUE);
    // Refresh only marks the frame for repainting; the blue reaches the screen while the events
    // below are handled.
    frame->Refresh();
    windowtest::ProcessEvents();
    const auto second = windowtest::SaveScreenshot(frame, "harness_blue");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());

    wxImage red(first.string(), wxBITMAP_TYPE_PNG);
    wxImage blue(second.string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(red.IsOk() && blue.IsOk());
    // The centre lies clear of title bar and borders, and serves both images since the frame keeps
    // its size.
    const int x = red.GetWidth() / 2, y = red.GetHeight() / 2;
    EXPECT_EQ(red.GetRed(x, y), 255);
    EXPECT_EQ(red.GetBlue(x, y), 0);
    EXPECT_EQ(blue.GetRed(x, y), 0);
    EXPECT_EQ(blue.GetBlue(x, y), 255);

    // Destroy defers deleting a top-level window until idle time, so events run once more.
    frame->Destroy();
    windowtest::ProcessEvents();
}
