#include "print/view/preview_layout.h"

#include <gtest/gtest.h>

namespace
{
constexpr CPreviewLayout::CSize kA4{21000, 29700};
constexpr CPreviewLayout::CSize kA4Landscape{29700, 21000};

// A screen of 1920 x 1080 pixels on 508 x 286 mm.
CPreviewLayout Screen(std::vector<CPreviewLayout::CSize> frames, int cx = 1000, int cy = 800)
{
    CPreviewLayout layout;
    layout.SetPages(frames, 1920, 508, 1080, 286);
    layout.SetClientSize(cx, cy);
    layout.SetZoomInternal(100);
    return layout;
}

TEST(PreviewLayout, PagesMeasureOnTheScreenAndStandInEqualSlots)
{
    CPreviewLayout layout = Screen({kA4, kA4, kA4});
    EXPECT_EQ(layout.GetPageSize(0).cx, 793);
    EXPECT_EQ(layout.GetPageSize(0).cy, 1121);
    EXPECT_EQ(layout.GetGap(), 16);
    EXPECT_EQ(layout.GetPageRect(1).top - layout.GetPageRect(0).bottom, 16);
    EXPECT_EQ(layout.GetTotalSize().cy, 3 * 1121 + 4 * 16);

    // A landscape page makes every slot as high as the tallest page.
    CPreviewLayout mixed = Screen({kA4, kA4Landscape, kA4});
    const int tallest = mixed.GetMaxPageSize(true).cy;
    EXPECT_EQ(tallest, 1121);
    EXPECT_EQ(mixed.GetPageRect(2).top - mixed.GetPageRect(1).top, tallest + 16);
    EXPECT_EQ(mixed.GetMaxPageSize(true).cx, 1122) << "the widest page sets the width";
}

TEST(PreviewLayout, FitZoomsAndTheirGuard)
{
    // The client shows 48.7 % of the page height.
    CPreviewLayout layout = Screen({kA4}, 2000, 546);
    layout.SetZoomInternal(CPreviewLayout::kWholePage);
    EXPECT_EQ(layout.GetZoom(), 47);
    // The fit mode by the combo's own name, with the zoom it gives; read
    // back, the text is the mode again, not its zoom of the moment.
    EXPECT_EQ(layout.FormatZoomText(), "Hel sida (47%)");
    EXPECT_EQ(CPreviewLayout::ZoomFromText(layout.FormatZoomText()), CPreviewLayout::kWholePage);
    layout.SetZoomInternal(CPreviewLayout::kFullWidth);
    EXPECT_EQ(layout.GetZoom(), 2000 * 100 / 793 - 1);
    EXPECT_EQ(layout.FormatZoomText(), "Full bredd (" + std::to_string(2000 * 100 / 793 - 1) + "%)");
    EXPECT_EQ(CPreviewLayout::ZoomFromText(layout.FormatZoomText()), CPreviewLayout::kFullWidth);

    // No pages: nothing to divide by, the zoom stays usable.
    CPreviewLayout empty = Screen({});
    empty.SetZoomInternal(CPreviewLayout::kWholePage);
    EXPECT_EQ(empty.GetZoom(), 100);
    empty.SetZoomInternal(CPreviewLayout::kFullWidth);
    EXPECT_EQ(empty.GetZoom(), 100);
    int index = -1;
    EXPECT_FALSE(empty.HitTest(10, 10, index));
    empty.GoToPage(5);
    EXPECT_EQ(empty.GetCurrentPage(), 0);
    EXPECT_EQ(empty.UpdatePageIndicator(), "0");

    // A client smaller than a percent gives 100 rather than a zoom of 0.
    CPreviewLayout tiny = Screen({kA4}, 3, 3);
    tiny.SetZoomInternal(CPreviewLayout::kWholePage);
    EXPECT_EQ(tiny.GetZoom(), 100);
}

TEST(PreviewLayout, ZoomTexts)
{
    const struct
    {
        const char* text;
        int zoom;
    } cases[] = {{"150%", 150}, {"Hel sida", CPreviewLayout::kWholePage}, {"H47%", CPreviewLayout::kWholePage}, {"75", 75},
                 {"Full bredd", CPreviewLayout::kFullWidth}, {"full", 100}, {"xyz", 100}, {"", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(CPreviewLayout::ZoomFromText(c.text), c.zoom) << c.text;
    EXPECT_EQ(CPreviewLayout::NormaliseZoom(0), 100);
    EXPECT_EQ(CPreviewLayout::NormaliseZoom(10000), 100);
    EXPECT_EQ(CPreviewLayout::NormaliseZoom(-2), -2);
    EXPECT_EQ(CPreviewLayout::NormaliseZoom(-5), 100);
}

TEST(PreviewLayout, PageIndicatorAndPaging)
{
    CPreviewLayout layout = Screen({kA4, kA4, kA4, kA4}, 900, 1153);
    const int slot = layout.GetSlotHeight();
    EXPECT_EQ(layout.UpdatePageIndicator(), "1") << "page 2 starts at the lower edge";

    layout.GoToPage(1); // page 2 at the top, page 3 partly below
    EXPECT_EQ(layout.GetScrollY(), 1121 + 2 * 16);
    EXPECT_EQ(layout.UpdatePageIndicator(), "2-3");
    EXPECT_EQ(layout.GetCurrentPage(), 1);

    // Page 3 starting exactly at the lower edge does not count.
    layout.ScrollTo(0, slot);
    ASSERT_EQ(layout.GetPageRect(2).top, 1153);
    EXPECT_EQ(layout.UpdatePageIndicator(), "2");

    layout.GoToPage(99);
    EXPECT_EQ(layout.GetCurrentPage(), 3);
    EXPECT_EQ(layout.GetScrollY(), layout.GetScrollMaxY()) << "clamped to the scroll range";
}

TEST(PreviewLayout, HitTestAndZoomAtAPoint)
{
    CPreviewLayout layout = Screen({kA4, kA4}, 1000, 800);
    int index = -1;
    const CPreviewLayout::CRect first = layout.GetPageRect(0);
    EXPECT_EQ(first.left, (1000 - 793) / 2) << "narrow pages are centred";
    EXPECT_TRUE(layout.HitTest(first.left + 5, first.top + 5, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(layout.HitTest(2, first.top + 5, index)) << "beside the page";
    EXPECT_FALSE(layout.HitTest(first.left + 5, 3, index)) << "in the gap";

    // Zooming to 200 % at a point keeps that document point at the centre.
    const int x = first.left + 400, y = first.top + 300;
    layout.ApplyZoomAt(200, x, y);
    EXPECT_EQ(layout.GetZoom(), 200);
    EXPECT_EQ(layout.GetScrollX(), x * 2 - 500);
    EXPECT_EQ(layout.GetScrollY(), y * 2 - 400);
    // A page wider than the client starts at the margin.
    EXPECT_EQ(layout.GetPageRect(0).left, 1 - layout.GetScrollX());
}
}
