/*
 * Checks when the navigation bar is shown or hidden, with the pointer, focus and mouse button
 * given as plain input. UpdateAutoHide and the timer handlers answer true when the bar should be
 * visible, and the object keeps its pin, hold and timer flags between calls. The fake timers never
 * fire: a test plays the polling by calling the handlers in the order the events would come. The
 * order matters, since each step builds on the flags left by the one before.
 * IsPointerInNavigateZone is a separate function without such state.
 */
#include "ui/frame/navigate_auto_hide.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Only records which ids are running. Because it is a set, starting a timer twice counts once and
// stopping an idle one does nothing.
class CFakeTimers : public INavigateTimers
{
public:
    void StartTimer(int id) override { running.insert(id); }
    void StopTimer(int id) override { running.erase(id); }
    bool IsRunning(int id) const { return running.count(id) != 0; }
    std::set<int> running;
};

// An active work view is what makes hiding possible at all; fields not set here keep their
// defaults, and a test adds focus or a held button itself.
SAutoHideInput WorkPage(bool pointerOver, bool visible)
{
    SAutoHideInput input;
    input.workViewActive = true;
    input.pointerOverBar = pointerOver;
    input.barVisible = visible;
    return input;
}
}

TEST(NavigateAutoHide, WithoutWorkPageTheBarIsAlwaysShown)
{
    // A default input has no active work view, and then the pin must make no difference.
    for (bool pinned : {false, true})
    {
        CFakeTimers timers;
        CNavigateAutoHide bar(timers);
        if (pinned)
            bar.SetAutoHideFlag(CNavigateAutoHide::kPinned);
        EXPECT_TRUE(bar.UpdateAutoHide(SAutoHideInput{})) << pinned;
    }
}

TEST(NavigateAutoHide, PinnedShowsUnlessHeldHidden)
{
    CFakeTimers timers;
    CNavigateAutoHide bar(timers);
    // Setting kPinned also sets the latch, while kHeldHidden clears it and wins over the pin until
    // the button is pressed.
    bar.SetAutoHideFlag(CNavigateAutoHide::kPinned);
    EXPECT_TRUE(bar.IsPinLatched());
    EXPECT_TRUE(bar.UpdateAutoHide(WorkPage(false, true)));
    bar.SetAutoHideFlag(CNavigateAutoHide::kHeldHidden);
    EXPECT_FALSE(bar.IsPinLatched());
    EXPECT_FALSE(bar.UpdateAutoHide(WorkPage(false, true)));
    // The pin button on a held-hidden bar pins it again and reports 8.
    EXPECT_EQ(bar.OnPinButton(), unsigned{CNavigateAutoHide::kHeldHidden});
    EXPECT_TRUE(bar.UpdateAutoHide(WorkPage(false, true)));
}

TEST(NavigateAutoHide, UnpinnedBarComesBackAtTheEdgeAndHidesAfterwards)
{
    CFakeTimers timers;
    CNavigateAutoHide bar(timers);
    // Nothing holds the bar here: it is not pinned, the pointer is elsewhere and no timer was
    // started, so it hides at once.
    EXPECT_FALSE(bar.UpdateAutoHide(WorkPage(false, true)));

    // The pointer reaches the edge: the show timer polls.
    bar.OnPointerAtEdge(false);
    EXPECT_TRUE(timers.IsRunning(CNavigateAutoHide::kShowTimer));
    // The bar is not visible yet, but the pointer is over its place: this poll shows it and marks
    // the show phase as running.
    EXPECT_TRUE(bar.OnShowTimer(WorkPage(true, false)));
    EXPECT_TRUE(bar.GetState() & CNavigateAutoHide::kShowRunning);
    // Still over the bar: it stays.
    EXPECT_TRUE(bar.OnShowTimer(WorkPage(true, true)));
    // Held mouse button away from the bar: nothing changes yet.
    SAutoHideInput dragging = WorkPage(false, true);
    // The held button is the sole difference from the input that hides the bar in the next step,
    // so a drag out of the bar does not close it halfway.
    dragging.leftButtonDown = true;
    EXPECT_TRUE(bar.OnShowTimer(dragging));
    // The pointer left: the bar hides and the polling ends.
    EXPECT_FALSE(bar.OnShowTimer(WorkPage(false, true)));
    EXPECT_FALSE(timers.IsRunning(CNavigateAutoHide::kShowTimer));
    EXPECT_EQ(bar.GetState() & CNavigateAutoHide::kShowRunning, 0u);
}

TEST(NavigateAutoHide, FocusKeepsTheBarUntilItLeaves)
{
    CFakeTimers timers;
    CNavigateAutoHide bar(timers);
    SAutoHideInput focused = WorkPage(false, true);
    focused.focusInBar = true;
    // The handler starts the timer itself while the bar has the focus. The first call without
    // focus stops it and lets the bar hide.
    EXPECT_TRUE(bar.OnKeepTimer(focused));
    EXPECT_TRUE(timers.IsRunning(CNavigateAutoHide::kKeepTimer));
    EXPECT_FALSE(bar.OnKeepTimer(WorkPage(false, true)));
    EXPECT_FALSE(timers.IsRunning(CNavigateAutoHide::kKeepTimer));
}

TEST(NavigateAutoHide, PinButtonTogglesAndCloseUnpins)
{
    CFakeTimers timers;
    CNavigateAutoHide bar(timers);
    // The return value names the flag the press acted on, not the new state: pinning and unpinning
    // both give kPinned, so IsPinned has to be asked for the outcome.
    EXPECT_EQ(bar.OnPinButton(), unsigned{CNavigateAutoHide::kPinned});
    EXPECT_TRUE(bar.IsPinned());
    EXPECT_EQ(bar.OnPinButton(), unsigned{CNavigateAutoHide::kPinned});
    EXPECT_FALSE(bar.IsPinned());
    // Unpinning lets the bar stay until the pointer has left it.
    EXPECT_TRUE(timers.IsRunning(CNavigateAutoHide::kShowTimer));
    // Pins once more so that the close button has a pin to remove. Closing clears the latch too,
    // and with the pointer away the bar then hides.
    bar.OnPinButton();
    bar.OnCloseButton();
    EXPECT_FALSE(bar.IsPinned());
    EXPECT_FALSE(bar.IsPinLatched());
    EXPECT_FALSE(bar.UpdateAutoHide(WorkPage(false, true)));
}

// Closing the floating bar's window leaves nothing pinned, held or running,
// whatever state it was in.
TEST(NavigateAutoHide, ClosingTheFloatingBarUnpinsItAndStopsBothTimers)
{
    const unsigned states[] = {CNavigateAutoHide::kPinned, CNavigateAutoHide::kHeldHidden,
                               CNavigateAutoHide::kShowRunning, CNavigateAutoHide::kKeepRunning};
    for (unsigned extra : states)
    {
        CFakeTimers timers;
        CNavigateAutoHide bar(timers);
        // Each extra flag is set on top of a pin, and kPinned itself covers setting the same flag
        // twice. Whatever the mixture, no flag may survive the close.
        bar.SetAutoHideFlag(CNavigateAutoHide::kPinned);
        bar.SetAutoHideFlag(extra);
        bar.OnFloatingClose();
        EXPECT_EQ(bar.GetState(), 0u) << extra;
        EXPECT_FALSE(bar.IsPinLatched()) << extra;
        EXPECT_TRUE(timers.running.empty()) << extra;
        EXPECT_FALSE(bar.UpdateAutoHide(WorkPage(false, true))) << extra;
    }
}

TEST(NavigateAutoHide, PointerZones)
{
    struct Case
    {
        int x;
        bool visible;
        bool insideBar;
        EBarDock dock;
        bool expected;
    };
    // A 800 x 600 client area.
    const Case cases[] = {
        {-6, false, false, EBarDock::kLeft, true},  {5, false, false, EBarDock::kLeft, true},
        {6, false, false, EBarDock::kLeft, false},  {798, false, false, EBarDock::kLeft, false},
        {798, false, false, EBarDock::kRight, true}, {3, false, false, EBarDock::kRight, false},
        {798, false, false, EBarDock::kFloating, true}, {3, false, false, EBarDock::kOther, false},
        {400, true, true, EBarDock::kLeft, true},   {400, true, false, EBarDock::kLeft, false},
        {798, true, false, EBarDock::kLeft, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointerInNavigateZone(c.x, 300, 800, 600, c.visible, c.insideBar, c.dock), c.expected)
            << c.x << " visible " << c.visible;
    // Rows run from 0 to 599, so y = 600 lies below the area and is refused although x = 0 is at
    // the edge.
    EXPECT_FALSE(IsPointerInNavigateZone(0, 600, 800, 600, false, false, EBarDock::kLeft));
}
