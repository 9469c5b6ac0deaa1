/*
 * Drives CPageTabLayout through selection, removal, single-row scrolling and multi-row wrapping,
 * and checks the resulting indexes and pixel rectangles. TestMetrics supplies fixed text sizes,
 * and CRecordingOwner plays the page owner, logging its calls and refusing a change on request.
 * MakeStrip joins the two into a strip of equal tabs, so the expected coordinates can be worked
 * out by hand. The multi-row test builds its own strip because it also turns stretching off.
 */
#include "ui/frame/page_tab_layout.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// Every caption character is 10 pixels wide, so a tab is 10 * length + 20.
CPageTabLayout::SMetrics TestMetrics()
{
    CPageTabLayout::SMetrics metrics;
    // The flag argument is ignored and both heights below are equal, so the expected rectangles
    // depend on caption length alone.
    metrics.textWidth = [](const std::string& caption, bool) { return static_cast<int>(caption.size()) * 10; };
    metrics.lightHeight = 12;
    metrics.boldHeight = 12;
    metrics.arrowWidth = 30;
    metrics.arrowHeight = 14;
    return metrics;
}

class CRecordingOwner : public IPageTabOwner
{
public:
    bool OnPageChanging(int tab) override
    {
        asked.push_back(tab);
        return !refuse;
    }
    void OnPageChanged(int tab, bool) override { changed.push_back(tab); }
    bool refuse = false;
    std::vector<int> asked;
    std::vector<int> changed;
};

CPageTabLayout MakeStrip(bool multiRow, int width, int tabs, CRecordingOwner& owner)
{
    CPageTabLayout layout(TestMetrics(), multiRow);
    // The strip calls back through this pointer after MakeStrip has returned, so the owner must
    // outlive the strip; the tests declare it first.
    layout.SetOwner(&owner);
    for (int i = 0; i < tabs; ++i)
        layout.AddTab("Tab" + std::to_string(i)); // 4 characters: 60 pixels
    layout.SetWidth(width);
    return layout;
}
}

TEST(PageTabLayout, SelectionAsksTheOwnerAndWrapsAround)
{
    CRecordingOwner owner;
    CPageTabLayout strip = MakeStrip(false, 1000, 3, owner);
    // The new strip stands at tab 0 without having reported a change, so going back wraps to tab 2
    // and going on wraps to 0 again.
    EXPECT_TRUE(strip.SelectPrevious());
    EXPECT_EQ(strip.GetCurrent(), 2);
    EXPECT_TRUE(strip.SelectNext());
    EXPECT_EQ(strip.GetCurrent(), 0);
    EXPECT_EQ(owner.changed, (std::vector<int>{2, 0}));

    // Selecting the current tab asks nobody.
    owner.asked.clear();
    EXPECT_TRUE(strip.SelectTab(0, true));
    EXPECT_TRUE(owner.asked.empty());

    owner.refuse = true;
    EXPECT_FALSE(strip.SelectTab(1, true));
    EXPECT_FALSE(strip.SelectNext());
    EXPECT_EQ(strip.GetCurrent(), 0);
    EXPECT_EQ(owner.changed.size(), 2u);
}

TEST(PageTabLayout, RemovingATabKeepsTheSelectedPage)
{
    CRecordingOwner owner;
    CPageTabLayout strip = MakeStrip(false, 1000, 4, owner);
    ASSERT_TRUE(strip.SelectTab(2, false));
    strip.RemoveTab(0);
    EXPECT_EQ(strip.GetCurrent(), 1);
    // The selected page is the same one as before; its index moved from 2 to 1 because a tab in
    // front of it went.
    EXPECT_EQ(strip.GetTab(1).caption, "Tab2");
    // Removing the last, selected tab falls back to the first.
    ASSERT_TRUE(strip.SelectTab(2, false));
    strip.RemoveTab(2);
    EXPECT_EQ(strip.GetCurrent(), 0);
    EXPECT_THROW(strip.RemoveTab(7), std::out_of_range);
}

TEST(PageTabLayout, SingleRowCutsTheLastTabAndScrollsItIntoView)
{
    CRecordingOwner owner;
    // Five tabs of 60 pixels with 2 between them need 312 pixels.
    CPageTabLayout strip = MakeStrip(false, 250, 5, owner);
    EXPECT_EQ(strip.GetStripHeight(), 22);
    EXPECT_EQ(strip.GetTab(0).rect, (STabRect{2, 2, 62, 20}));
    EXPECT_TRUE(strip.ArrowsNeeded());
    // The limit leaves room for the arrows: 250 - 10 - 30 = 210.
    EXPECT_TRUE(strip.IsTabCut(3));
    // Tab 3 starts at 2 + 3 * 62 = 188 and would end at 248, so its right edge is cut to the
    // limit. Tab 4 would start at 250 and is not shown at all.
    EXPECT_EQ(strip.GetTab(3).rect.right, 210);
    EXPECT_FALSE(strip.IsTabVisible(4, false));
    EXPECT_EQ(strip.GetArrowImage(CPageTabLayout::kNoArrow, false), 2); // back unusable

    EXPECT_FALSE(strip.CanScroll(CPageTabLayout::kHitBack));
    ASSERT_TRUE(strip.Scroll(CPageTabLayout::kHitForward));
    EXPECT_EQ(strip.GetFirstVisible(), 1);
    EXPECT_FALSE(strip.IsTabVisible(0, false));
    EXPECT_EQ(strip.HitTest(5, 5), 1);
    // The arrows keep their room: the last tab is still cut.
    EXPECT_TRUE(strip.IsTabCut(4));
    ASSERT_TRUE(strip.Scroll(CPageTabLayout::kHitForward));
    // With tabs 0 and 1 scrolled away, tab 4 starts at 2 + 2 * 62 = 126 and ends at 186, inside
    // the limit of 210, so no further scrolling is possible.
    EXPECT_TRUE(strip.IsTabVisible(4, true));
    EXPECT_FALSE(strip.Scroll(CPageTabLayout::kHitForward));
    EXPECT_EQ(strip.GetArrowImage(CPageTabLayout::kNoArrow, false), 4);
    EXPECT_EQ(strip.GetArrowImage(CPageTabLayout::kHitBack, true), 1);

    const STabRect arrows = strip.GetArrowRect();
    EXPECT_EQ(strip.HitTest(arrows.left + 2, arrows.top + 2), CPageTabLayout::kHitBack);
    EXPECT_EQ(strip.HitTest(arrows.right - 2, arrows.top + 2), CPageTabLayout::kHitForward);
    EXPECT_EQ(strip.HitTest(5, 5), 2);
}

TEST(PageTabLayout, SelectingAHiddenTabMakesItFullyVisible)
{
    CRecordingOwner owner;
    CPageTabLayout strip = MakeStrip(false, 250, 6, owner);
    ASSERT_TRUE(strip.SelectTab(5, false));
    // Three whole tabs fit before 210, so tab 5 can be whole only when the strip starts at tab 3
    // or later.
    EXPECT_TRUE(strip.IsTabVisible(5, true));
    EXPECT_GT(strip.GetFirstVisible(), 0);
    // Back to the first tab scrolls back.
    ASSERT_TRUE(strip.SelectTab(0, false));
    EXPECT_EQ(strip.GetFirstVisible(), 0);
}

TEST(PageTabLayout, MultiRowWrapsAndFillsEveryRow)
{
    CRecordingOwner owner;
    CPageTabLayout strip(TestMetrics(), true);
    strip.SetOwner(&owner);
    strip.SetStretchTabs(false);
    for (int i = 0; i < 5; ++i)
        strip.AddTab("Tab" + std::to_string(i)); // widest caption 40: every tab 64 wide
    strip.SetWidth(200);
    // Two tabs a row (2 + 64 + 2 + 64 + 2 + 64 > 197): three rows of 20.
    EXPECT_EQ(strip.GetStripHeight(), 3 * 20 + 2);
    EXPECT_EQ(strip.GetTab(2).rect.top, 22);
    // The loop values are tab indexes: tabs 1 and 3 end their rows, and tab 4 is alone in the
    // third. Each reaches 197 although stretching is off.
    for (int row : {1, 3})
        EXPECT_EQ(strip.GetTab(row).rect.right, 197) << row;
    EXPECT_EQ(strip.GetTab(4).rect.right, 197);
    EXPECT_FALSE(strip.ArrowsNeeded());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(strip.IsTabVisible(i, true)) << i;
}
