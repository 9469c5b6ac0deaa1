/*
 * Checks that a saved pane layout is refused as soon as it names a pane the window does not have.
 */
#include <gtest/gtest.h>

#include "ui/frame/bar_state_check.h"

TEST(BarStateCheck, LayoutsNamingUnknownPanesAreDropped)
{
    // Known panes may be absent from a layout: the empty one passes, and so does one naming
    // NavigateBar alone.
    const std::vector<std::string> panes = {"NavigateBar", "WorkPages"};
    const struct
    {
        const char* layout;
        bool usable;
    } cases[] = {
        {"layout2|name=NavigateBar;caption=Navigering;state=2044;dir=4|name=WorkPages;caption=;state=768|"
         "dock_size(4,0,0)=232|",
         true},
        {"layout2|name=NavigateBar;caption=Navigering|name=Utskrifter;caption=x|", false},
        {"layout2|name=NavigateBar;caption=name=Utskrifter|", true}, // a caption is no pane name
        {"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerifyBarState(c.layout, panes), c.usable) << c.layout;
}
