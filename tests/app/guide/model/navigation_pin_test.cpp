#include "app/guide/model/navigation_pin.h"

#include <gtest/gtest.h>

TEST(NavigationPin, PinningOnAndOffTheAnnualReportPage)
{
    // Pinning on the report page turns the hide setting off.
    SNavigationPinState state;
    state.hideForAnnualReport = true;
    state.pendingHide = state.shownForMoment = true;
    ASSERT_TRUE(PinRequestOfToggle(state));
    PinNavigationBar(state, true, true, true);
    EXPECT_TRUE(state.pinned);
    EXPECT_TRUE(state.pinnedByUser);
    EXPECT_FALSE(state.pendingHide);
    EXPECT_FALSE(state.shownForMoment);
    EXPECT_FALSE(state.hideForAnnualReport);

    // Unpinning there hides the bar for the report and turns the setting
    // on; the bar stays pinned, and the next toggle pins it again.
    ASSERT_FALSE(PinRequestOfToggle(state));
    PinNavigationBar(state, false, true, true);
    EXPECT_TRUE(state.pinned);
    EXPECT_TRUE(state.hiddenForReport);
    EXPECT_FALSE(state.pinnedByUser);
    EXPECT_TRUE(state.hideForAnnualReport);
    EXPECT_TRUE(PinRequestOfToggle(state));
    OnNavigationBarNotify(state, 8);
    EXPECT_TRUE(state.hideForAnnualReport);

    // Without a report document unpinning on the report page changes nothing.
    SNavigationPinState empty;
    empty.pinned = empty.pinnedByUser = true;
    PinNavigationBar(empty, false, true, false);
    EXPECT_TRUE(empty.pinned);
    EXPECT_TRUE(empty.pinnedByUser);
    EXPECT_FALSE(empty.hideForAnnualReport);

    // Elsewhere unpinning unpins; the pin notice turns the setting off.
    empty.hideForAnnualReport = true;
    PinNavigationBar(empty, false, false, true);
    EXPECT_FALSE(empty.pinned);
    EXPECT_FALSE(empty.pinnedByUser);
    EXPECT_TRUE(empty.hideForAnnualReport);
    OnNavigationBarNotify(empty, 7);
    EXPECT_TRUE(empty.hideForAnnualReport);
    OnNavigationBarNotify(empty, 8);
    EXPECT_FALSE(empty.hideForAnnualReport);
}
