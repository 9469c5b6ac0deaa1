#include "ui/frame/page_frame.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace
{
// The pixels the lines cover, with the pen of the last line drawn over each.
std::map<std::pair<int, int>, SPageFrameLine::EPen> Rasterise(const std::vector<SPageFrameLine>& lines)
{
    std::map<std::pair<int, int>, SPageFrameLine::EPen> pixels;
    for (const SPageFrameLine& line : lines)
    {
        EXPECT_TRUE(line.x1 == line.x2 || line.y1 == line.y2) << "lines are straight";
        const int dx = (line.x2 > line.x1) - (line.x2 < line.x1);
        const int dy = (line.y2 > line.y1) - (line.y2 < line.y1);
        for (int x = line.x1, y = line.y1; x != line.x2 || y != line.y2; x += dx, y += dy)
            pixels[{x, y}] = line.pen;
    }
    return pixels;
}
}

TEST(PageFrame, ThreeLinesCloseAroundThePageWithoutTouchingIt)
{
    // A page area of 100 x 50 at (3, 20), as below a tab strip with a 3-pixel margin.
    const STabRect page{3, 20, 103, 70};
    const auto pixels = Rasterise(GetPageFrameLines(page));
    for (const auto& [at, pen] : pixels)
        EXPECT_FALSE(page.Contains(at.first, at.second)) << at.first << "," << at.second;

    const auto penAt = [&](int x, int y) {
        const auto it = pixels.find({x, y});
        return it == pixels.end() ? -1 : static_cast<int>(it->second);
    };
    // Light above and left of the page, closed up to the shadow lines.
    for (int x = 2; x <= 103; ++x)
        EXPECT_EQ(penAt(x, 19), SPageFrameLine::kHighlight) << x;
    for (int y = 19; y <= 70; ++y)
        EXPECT_EQ(penAt(2, y), SPageFrameLine::kHighlight) << y;
    // Shadow just outside the right and bottom edges, dark one further out.
    for (int y = 21; y < 70; ++y)
    {
        EXPECT_EQ(penAt(103, y), SPageFrameLine::kShadow) << y;
        EXPECT_EQ(penAt(104, y), SPageFrameLine::kText) << y;
    }
    for (int x = 3; x < 103; ++x)
    {
        EXPECT_EQ(penAt(x, 70), SPageFrameLine::kShadow) << x;
        EXPECT_EQ(penAt(x, 71), SPageFrameLine::kText) << x;
    }
    // The dark lines meet at the outer corner; nothing lies beyond them.
    EXPECT_EQ(penAt(104, 71), SPageFrameLine::kText);
    for (const auto& [at, pen] : pixels)
        EXPECT_TRUE(at.first >= 2 && at.first <= 104 && at.second >= 19 && at.second <= 71);
}

TEST(PageFrame, AnEmptyPageAreaHasNoFrame)
{
    EXPECT_TRUE(GetPageFrameLines(STabRect{5, 5, 5, 40}).empty());
    EXPECT_TRUE(GetPageFrameLines(STabRect{5, 40, 60, 40}).empty());
}
