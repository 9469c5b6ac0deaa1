// The paint device over a print context: pens, outlines, fills, fonts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/blk_layout.h"
#include "blocks/render/blk_print_device.h"
#include "print/print_dc.h"

namespace
{
// A print context that notes lines and fills as text and ignores the rest, so a test sees what the
// paint device turns its calls into. Colours are not noted.
class CLineDC : public CPrintDC
{
public:
    CDeviceCaps GetDeviceCaps() const override { return {}; }
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 10; }
    // Fixed whatever font is set; the character height test depends on the first value, 120, and
    // the third, 20.
    CPrintTextMetrics GetTextMetrics() override { return {120, 90, 20, 10}; }
    void DrawTextLine(std::string_view, int, int) override {}
    void DrawLine(int x1, int y1, int x2, int y2, PrintColor, int style, int width) override
    {
        lines.push_back(std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + ","
                        + std::to_string(y2) + " s" + std::to_string(style) + " w" + std::to_string(width));
    }
    void FillRect(const CPrintRect& r, PrintColor) override
    {
        fills.push_back(std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
                        + std::to_string(r.bottom));
    }
    bool DrawPicture(const std::string&, const CPrintRect&, int) override { return false; }
    std::vector<std::string> lines;
    std::vector<std::string> fills;
};

TEST(BlkPrintDevice, PensOutlinesAndFills)
{
    struct Case
    {
        bool printing;
        BlkPen pen;
        std::string first;
    };
    // Width 0 means the thinnest line, which is 1 on screen but stays 0 on paper. Other widths
    // pass through, and a dotted pen changes the style from 0 to 1.
    const Case cases[] = {
        {false, {0, false}, "0,0-10,0 s0 w1"}, // one pixel on screen
        {true, {0, false}, "0,0-10,0 s0 w0"},  // the print context's hairline on paper
        {true, {20, false}, "0,0-10,0 s0 w20"},
        {false, {0, true}, "0,0-10,0 s1 w1"},
    };
    for (const Case& c : cases)
    {
        CLineDC dc;
        CBlkPrintDevice device(dc, c.printing, c.printing ? 1440 : 96, {0, 0, 100, 100});
        device.Rectangle({0, 0, 11, 21}, c.pen, kBlkWhite);
        // The outline lies inside the rectangle: right and bottom one unit in.
        ASSERT_EQ(dc.lines.size(), 4u);
        EXPECT_EQ(dc.lines[0], c.first);
        // The third line is the bottom edge, drawn from right to left. Only its 11 characters of
        // coordinates are compared, as style and width vary by case.
        EXPECT_EQ(dc.lines[2].substr(0, 11), "10,20-0,20 ");
        EXPECT_EQ(dc.fills, std::vector<std::string>{"0,0,11,21"});
    }
    // A new context, so the fills of the cases above do not count.
    CLineDC dc;
    CBlkPrintDevice device(dc, false, 96, {0, 0, 100, 100});
    device.FillRect({5, 5, 5, 9}, kBlkWhite); // empty: nothing
    device.FillRect({0, 0, 4, 4}, kBlkNoColor);
    EXPECT_TRUE(dc.fills.empty());
    // Overlapping by one unit is enough to be visible; the next two only touch the area's edge at
    // 100 and at 0 and are not.
    EXPECT_TRUE(device.IsVisible({99, 99, 120, 120}));
    EXPECT_FALSE(device.IsVisible({100, 0, 120, 20}));
    EXPECT_FALSE(device.IsVisible({-20, -20, 0, 0}));
}

TEST(BlkPrintDevice, FontsAndCharacterHeight)
{
    CLineDC dc;
    CBlkPrintDevice device(dc, true, 1440, {0, 0, 100, 100});
    BlkFont font;
    font.face = "Arial";
    // The height arrives negative and is handed on as 200; the weight of 700 becomes the plain
    // bold flag.
    font.height = -200;
    font.weight = 700;
    font.italic = true;
    device.SelectFont(font);
    EXPECT_EQ(dc.GetFont().height, 200);
    EXPECT_TRUE(dc.GetFont().bold);
    EXPECT_TRUE(dc.GetFont().italic);
    // 120 less 20 gives 100.
    EXPECT_EQ(device.CharHeight(), 100); // height less the internal leading
}
} // namespace
