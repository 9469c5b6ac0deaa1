// Drawing built layout pages: boxes, input marking, labels, values, printed
// check boxes and round buttons, page decorations.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "blocks/blk_descr.h"
#include "blocks/blk_layout.h"
#include "blocks/render/blk_page_renderer.h"
#include "print/print_dc.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// A device that writes every drawing call as one line; text is 10 units a
// byte wide and characters are 100 units high.
class CRecordingDevice : public IBlkPaintDevice
{
public:
    explicit CRecordingDevice(bool printing, int dpi = 96) : printing(printing), dpi(dpi) {}
    bool IsPrinting() const override { return printing; }
    int GetDpiX() const override { return dpi; }
    // Strict comparisons: a rectangle that only touches the visible area does not count as
    // visible. The default area is so large that the items in these tests all lie inside it.
    bool IsVisible(const BlkRect& r) const override
    {
        return r.left < visible.right && r.right > visible.left && r.top < visible.bottom && r.bottom > visible.top;
    }
    void Rectangle(const BlkRect& r, const BlkPen& pen, BlkColor fill) override
    {
        Log() << "rect " << R(r) << P(pen) << C(fill);
    }
    void RoundRect(const BlkRect& r, int corner, const BlkPen& pen, BlkColor fill) override
    {
        Log() << "round " << R(r) << " " << corner << P(pen) << C(fill);
    }
    void Ellipse(const BlkRect& r, const BlkPen& pen) override { Log() << "ellipse " << R(r) << P(pen); }
    void FillRect(const BlkRect& r, BlkColor color) override { Log() << "fill " << R(r) << C(color); }
    void Line(int x1, int y1, int x2, int y2, const BlkPen& pen) override
    {
        Log() << "line " << x1 << "," << y1 << "-" << x2 << "," << y2 << P(pen);
    }
    // The colour is left out of the line, so the pixel expectations check positions only.
    void SetPixel(int x, int y, BlkColor) override { Log() << "pixel " << x << "," << y; }
    // Selecting a font adds no line, which keeps the expected lists to the drawing itself.
    void SelectFont(const BlkFont& font) override { fontHeight = font.height; }
    // Counts bytes, not characters: a no-break space in UTF-8 takes two bytes and so measures 20.
    // The widths in the value test rely on this.
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 10; }
    int CharHeight() override { return 100; }
    void DrawText(std::string_view text, const BlkRect& r, unsigned flags, BlkColor color) override
    {
        // The stream is kept between calls, so it must go back to decimal after the flags;
        // otherwise the coordinates of later calls would come out in hex.
        Log() << "text '" << text << "' " << R(r) << " flags=0x" << std::hex << flags << std::dec << C(color);
    }
    void Beep() override { ++beeps; }

    // Starts a new log entry: the call before it is flushed into the list, the stream is emptied
    // and the caller writes its line into it. The line is complete only after the caller's whole
    // << chain, so it is stored by the next Log or by Calls, not here.
    std::ostream& Log()
    {
        Flush();
        out.str("");
        pending = true;
        return out;
    }
    // Flushes first, because the last line drawn is still in the stream and would be missing from
    // the result.
    std::vector<std::string> Calls()
    {
        Flush();
        return calls;
    }
    void Flush()
    {
        // The pending flag keeps a second flush from storing the same line twice, and a device
        // that drew nothing from reporting an empty line.
        if (pending)
            calls.push_back(out.str());
        pending = false;
    }
    static std::string R(const BlkRect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
               + std::to_string(r.bottom);
    }
    static std::string P(const BlkPen& p)
    {
        return std::string(" pen=") + std::to_string(p.width) + (p.dotted ? "d" : "s");
    }
    // Formats in a stream of its own, so hex does not leak into the log. No zeros are padded in
    // front: black reads #0 and 0x0000ff reads #ff.
    static std::string C(BlkColor c)
    {
        if (c == kBlkNoColor)
            return " none";
        std::ostringstream s;
        s << " #" << std::hex << c;
        return s.str();
    }

    bool printing;
    int dpi;
    BlkRect visible{-100000, -100000, 100000, 100000};
    int fontHeight = 0;
    int beeps = 0;

private:
    std::vector<std::string> calls;
    std::ostringstream out;
    bool pending = false;
};

// Fills the fields the tests vary most; section, background, extra flags and text keep the
// defaults of BlkPageItem and are set afterwards where a test needs them.
BlkPageItem Item(int kind, int content, int l, int t, int r, int b, std::uint16_t flags = 0, int cell = 0)
{
    BlkPageItem item;
    item.kind = kind;
    item.content = content;
    item.left = l;
    item.top = t;
    item.right = r;
    item.bottom = b;
    item.flags = flags;
    item.cell = cell;
    return item;
}

// The block behind the pages under test. It answers the renderer's questions from plain fields and
// notes the decoration calls, so a test can steer and inspect it without a real layout.
class CPageBlock : public CTestBlock
{
public:
    // Runs while a label is being drawn, which makes it the place to try a second RenderPage from
    // inside the first. An unknown name comes back as it is, so "#okänd#" prints as "okänd".
    std::string ExpandPlaceholder(const std::string& name) override
    {
        if (nested)
            nestedResult = blk_render::RenderPage(*nested, *page, *this, 1, *fonts, nullptr);
        return name == "bolag" ? "Exempel AB" : name;
    }
    bool IsCheckBoxSuppressed(int cellId, int pageNumber) const override
    {
        // Both must match: the cell is suppressed on page 2 only, and the same item still prints
        // on page 1.
        return cellId == suppressed && pageNumber == 2;
    }
    bool UsesAlternatePageFrame() const override { return alternate; }
    void PrintPageExtras(IBlkPaintDevice&, const BlkRect& page, int pageNumber, const BlkFont& font,
                         CBlkDescr&) override
    {
        decorations.push_back("extras " + CRecordingDevice::R(page) + " " + std::to_string(pageNumber) + " "
                              + std::to_string(font.height));
    }
    void PrintPageFrame(IBlkPaintDevice&, const BlkRect&, int pageNumber, const BlkFont& font) override
    {
        decorations.push_back("frame " + std::to_string(pageNumber) + " " + std::to_string(font.height));
    }
    void PrintPageFrameAlternate(IBlkPaintDevice&, const BlkRect&, int pageNumber, const BlkFont&) override
    {
        decorations.push_back("alternate " + std::to_string(pageNumber));
    }
    int suppressed = 0;
    bool alternate = false;
    std::vector<std::string> decorations;
    // Set only by the nesting test, together with page and fonts, which must be filled in before
    // it since all three are dereferenced. The block owns none of them.
    IBlkPaintDevice* nested = nullptr;
    const BlkPage* page = nullptr;
    const BlkFontSet* fonts = nullptr;
    // Starts at a value the test does not expect, so a nested call that never ran cannot pass for
    // a refused one.
    int nestedResult = 99;
};

// Holds one block and one page for each test. The fonts are created once for screen and once for
// paper, at the same resolutions that Draw gives its devices.
class BlkPageRendererTest : public ::testing::Test
{
protected:
    BlkPageRendererTest()
    {
        block.Attach(nullptr, 0);
        screenFonts.Create(kDescrScreen, 96);
        printFonts.Create(kDescrPrinter, 1440);
    }
    // Draws the current page on a fresh device and returns its calls. Paper uses 1440 units an
    // inch, so a pen of dpi/72 is 20 wide; screen uses 96. The fonts must follow the same choice,
    // or sizes and device would disagree.
    std::vector<std::string> Draw(bool printing, int pageNumber = 1)
    {
        CRecordingDevice device(printing, printing ? 1440 : 96);
        blk_render::RenderPage(device, page, block, pageNumber, printing ? printFonts : screenFonts, &descr);
        return device.Calls();
    }
    CPageBlock block;
    BlkPage page;
    BlkFontSet screenFonts;
    BlkFontSet printFonts;
    CBlkDescr descr{kDescrPrinter};
};

TEST_F(BlkPageRendererTest, BoxFramesAndBackgrounds)
{
    struct Case
    {
        const char* what;
        std::uint16_t flags;
        int background;
        bool printing;
        std::vector<std::string> calls;
    };
    const std::uint16_t all = kPiLeftSolid | kPiTopSolid | kPiRightSolid | kPiBottomSolid;
    const std::uint16_t dots = kPiLeftDotted | kPiTopDotted | kPiRightDotted | kPiBottomDotted;
    // The item is 10,20,110,60 in each case. Its outline reaches 111,61, one unit past the right
    // and bottom edge. With left and top lines the fill starts at 11,21 to leave them free; lines
    // at x 110 and y 60 lie on the fill's far edges, so there it is not cut. Background 0 gives no
    // brush in the full rectangle but a white fill when the lines are drawn one by one.
    const Case cases[] = {
        {"four solid lines: one rectangle with its right and bottom edge", all, 0, false,
         {"rect 10,20,111,61 pen=0s none"}},
        {"rounded on screen", static_cast<std::uint16_t>(all | kPiRounded), 1, false,
         {"round 10,20,111,61 20 pen=0s #ffffff"}},
        {"rounded on paper: corner 300, pen dpi/72, no brush", static_cast<std::uint16_t>(all | kPiRounded), 2,
         true, {"round 10,20,111,61 300 pen=20s none"}},
        {"four dotted lines", dots, 2, false, {"rect 10,20,111,61 pen=0d #c0ffc0"}},
        {"left and top: fill one unit inside, lines one unit long",
         static_cast<std::uint16_t>(kPiLeftSolid | kPiTopSolid), 0, false,
         {"fill 11,21,110,60 #ffffff", "line 10,20-10,61 pen=0s", "line 10,20-111,20 pen=0s"}},
        {"right and bottom keep the fill whole", static_cast<std::uint16_t>(kPiRightSolid | kPiBottomSolid), 2,
         false, {"fill 10,20,110,60 #c0ffc0", "line 110,20-110,61 pen=0s", "line 10,60-111,60 pen=0s"}},
    };
    for (const Case& c : cases)
    {
        page.items = {Item(kItemBox, 0, 10, 20, 110, 60, c.flags)};
        page.items[0].background = c.background;
        EXPECT_EQ(Draw(c.printing), c.calls) << c.what;
    }
}

TEST_F(BlkPageRendererTest, DottedLinesArePixelsOnScreenAndStrokesOnPaper)
{
    CRecordingDevice screen(false);
    // Steps of 3 from 0 give 0, 3, 6 and 9; the next, 12, lies past the end at 10.
    blk_render::DottedLine(screen, 0, 5, 10, 5, 3);
    EXPECT_EQ(screen.Calls(), (std::vector<std::string>{"pixel 0,5", "pixel 3,5", "pixel 6,5", "pixel 9,5"}));
    CRecordingDevice paper(true, 1440);
    // Steps of 45 down to 100 give 0, 45 and 90, each a short slanted stroke of two units instead
    // of a single pixel.
    blk_render::DottedLine(paper, 100, 0, 100, 100, 45);
    EXPECT_EQ(paper.Calls(), (std::vector<std::string>{"line 100,0-102,2 pen=0s", "line 100,45-102,47 pen=0s",
                                                       "line 100,90-102,92 pen=0s"}));
}

TEST_F(BlkPageRendererTest, PageBreakLinesAndHiddenCellsAndSections)
{
    // An item without height: its top line moves the start of the fill to 501, one below its
    // bottom at 500. It is drawn on screen only.
    BlkPageItem pageBreak = Item(kItemBox, 6, -1, 500, 10000, 500, kPiTopSolid);
    BlkPageItem hiddenCell = Item(kItemBox, 0, 0, 0, 50, 50, kPiLeftSolid, 1000);
    BlkPageItem hiddenSection = Item(kItemBox, 0, 0, 0, 50, 50, kPiLeftSolid);
    hiddenSection.section = 7;
    page.items = {pageBreak, hiddenCell, hiddenSection};
    // Two separate ways to hide an item: through the status of its cell, and through the section
    // it belongs to. Neither may leave a fill or a line behind.
    block.Cells().Lookup(1000)->status = kCellStatusHidden;
    block.ShowGroup(7, false);
    EXPECT_EQ(Draw(false), (std::vector<std::string>{"fill -1,501,10000,500 #ffffff", "line -1,500-10001,500 pen=0s"}));
    EXPECT_TRUE(Draw(true).empty());
}

TEST_F(BlkPageRendererTest, InputCellsAreMarkedOneLineHighOnScreen)
{
    // Character height 100: a band 110 high at the top, at the bottom with
    // the bottom flag, the whole cell when it wraps; not on paper and not
    // for read-only cells or check boxes.
    page.items = {Item(kItemText, 2, 0, 0, 200, 300, 0, 1000), Item(kItemText, 3, 0, 400, 200, 700, 1 << 11, 1020),
                  Item(kItemText, 2, 0, 800, 200, 1100, 1 << 15, 1010), Item(kItemText, 2, 0, 1200, 200, 1500, 0, 1050),
                  Item(kItemText, 2, 0, 1600, 200, 1900, 0, 1030)};
    // Makes this item a check box, as in the test of printed check boxes, so it gets no band
    // although its cell can be edited.
    page.items[4].extraFlags = 4;
    block.Cells().Lookup(1050)->status = kCellStatusReadOnly;
    std::vector<std::string> fills;
    for (const std::string& call : Draw(false))
        if (call.starts_with("fill"))
            fills.push_back(call);
    // The band ends a unit clear of the box line the text shift to the
    // left of the item's right edge.
    EXPECT_EQ(fills, (std::vector<std::string>{"fill 1,1,197,111 #c0ffff", "fill 1,589,197,699 #c0ffff",
                                               "fill 1,801,197,1099 #c0ffff"}));
    for (const std::string& call : Draw(true))
        EXPECT_FALSE(call.starts_with("fill")) << call;
}

TEST_F(BlkPageRendererTest, LabelsWithPlaceholdersRedMarkAndAlignment)
{
    struct Case
    {
        std::string text;
        std::uint16_t flags;
        bool printing;
        std::string call;
    };
    // The label keeps off both edges of its box (2 pixels, 25 twips).
    const Case cases[] = {
        {"Bolag: #bolag#, klart", 0, false, "text 'Bolag: Exempel AB, klart' 2,0,98,50 flags=0x828 #0"},
        {"#okänd# och #bolag#", 1 << 10, false, "text 'okänd och Exempel AB' 2,0,98,50 flags=0x824 #0"},
        {"Pris # styck", (1 << 9) | (1 << 13), true, "text 'Pris # styck' 25,0,75,50 flags=0x821 #0"},
        {"<r\xC3\xB6" "d>Varning", 1 << 14, false, "text 'Varning' 2,0,98,50 flags=0x82a #ff"},
    };
    for (const Case& c : cases)
    {
        // The page is renewed before AddText, since the item's text refers to what is stored in
        // that page.
        page = BlkPage{};
        BlkPageItem label = Item(kItemText, 1, 0, 0, 100, 50, c.flags);
        label.text = page.AddText(c.text);
        page.items = {label};
        EXPECT_EQ(Draw(c.printing), std::vector<std::string>{c.call}) << c.text;
    }
    // A label bound to a cell shows the cell's text, centred by default.
    page = BlkPage{};
    // The item has no text of its own; what appears comes from the block through cell 1000. Unlike
    // the plain labels it uses the full width, 0 to 100.
    block.text = std::string("Kassa");
    page.items = {Item(kItemText, 1, 0, 0, 100, 50, 0, 1000)};
    EXPECT_EQ(Draw(false), std::vector<std::string>{"text 'Kassa' 0,0,100,50 flags=0x829 #0"});
}

TEST_F(BlkPageRendererTest, ValuesShrinkAlignAndKeepTheirDistanceOnPaper)
{
    // The entered text is formatted with two decimals and no-break spaces between the groups. That
    // makes 14 bytes, so 140 wide on the recording device, and 100 wide without the spaces.
    block.OnCellChanged(1020, "1234567,5", true);
    ASSERT_EQ(block.GetCellText(1020), "1\xC2\xA0" "234\xC2\xA0" "567,50");
    struct Case
    {
        const char* what;
        int width;
        std::uint16_t flags;
        bool printing;
        int cell;
        std::string call;
    };
    // On screen 8 units are lost at the sides. Width 200 leaves 192, enough for 140; 115 leaves
    // 107, enough only for the 100 without spaces; 80 leaves 72, so the start of the number is
    // kept in view. On paper 200 less 140 leaves 60 free, and half of it moves the right edge to
    // 170. At width 1000 half the free space would be 430, so the limit of 144 applies.
    const Case cases[] = {
        {"fits: right-aligned in the cell shrunk by 4 and 1", 200, 0, false, 1020,
         "text '1\xC2\xA0" "234\xC2\xA0" "567,50' 4,1,196,99 flags=0x922 #0"},
        {"too wide: the grouping spaces go", 115, 0, false, 1020, "text '1234567,50' 4,1,111,99 flags=0x922 #0"},
        {"still too wide: left-aligned", 80, 0, false, 1020, "text '1234567,50' 4,1,76,99 flags=0x820 #0"},
        {"paper, right flag: half the free width off the right edge", 200, 1 << 14, true, 1020,
         "text '1\xC2\xA0" "234\xC2\xA0" "567,50' 0,0,170,100 flags=0x922 #0"},
        {"paper, left flag: at most 144 added on the left", 1000, 1 << 12, true, 1020,
         "text '1\xC2\xA0" "234\xC2\xA0" "567,50' 144,0,1000,100 flags=0x820 #0"},
        {"bottom flag: one line above the bottom; wrap", 200, (1 << 11) | (1 << 15), true, 1020,
         "text '1\xC2\xA0" "234\xC2\xA0" "567,50' 0,-10,200,100 flags=0x912 #0"},
        {"a cell the block does not know", 200, 0, true, 4242, "text '---' 0,0,200,100 flags=0x922 #0"},
    };
    for (const Case& c : cases)
    {
        // Computed values (content 4): no input marking on screen.
        page.items = {Item(kItemText, 4, 0, 0, c.width, 100, c.flags, c.cell)};
        EXPECT_EQ(Draw(c.printing), std::vector<std::string>{c.call}) << c.what;
    }
    // Text cells keep their spaces; an empty value and a hidden cell draw nothing.
    block.text = std::string("a b c d e f");
    // The text is 110 wide in a cell of 60. Unlike an amount it keeps its spaces, as they belong
    // to what was typed, and is only aligned left.
    page.items = {Item(kItemText, 3, 0, 0, 60, 100, 0, 1000), Item(kItemText, 2, 0, 200, 100, 300, 0, 1050)};
    EXPECT_EQ(Draw(true), std::vector<std::string>{"text 'a b c d e f' 0,0,60,100 flags=0x820 #0"});
    // The cell still holds its amount, so the empty result comes from the status alone.
    block.Cells().Lookup(1020)->status = kCellStatusHidden;
    page.items = {Item(kItemText, 2, 0, 0, 200, 100, 0, 1020)};
    EXPECT_TRUE(Draw(true).empty());
}

TEST_F(BlkPageRendererTest, PrintedCheckBoxesAndRoundButtons)
{
    // The box is a square at the item's left and bottom edge: 400 less 283 gives the top 117, and
    // the outline ends one unit past, at 1284,401. The cross keeps 80 units off the sides, from
    // 1080 to 1204.
    BlkPageItem box = Item(kItemText, 8, 1000, 0, 1500, 400, 0, 1030);
    box.extraFlags = 4;
    page.items = {box};
    block.flag = true;
    EXPECT_EQ(Draw(true), (std::vector<std::string>{"rect 1000,117,1284,401 pen=20s none",
                                                    "line 1080,197-1204,321 pen=20s",
                                                    "line 1080,320-1204,196 pen=20s"}));
    block.flag = false;
    EXPECT_EQ(Draw(true), std::vector<std::string>{"rect 1000,117,1284,401 pen=20s none"});
    // Page 2 has to be passed along, because the block suppresses the box on that page only.
    block.suppressed = 1030;
    EXPECT_TRUE(Draw(true, 2).empty());
    EXPECT_TRUE(Draw(false).empty()); // on screen the control draws itself

    page = BlkPage{};
    BlkPageItem ellipse = Item(kItemButton, 8, 0, 0, 600, 300);
    // The text's first two characters choose the shape and are not printed: with b the ellipse
    // fills the item, with a it becomes a circle of 225 at the left and bottom edge. The literals
    // are split since a and b are hex digits and would extend the escape before them.
    ellipse.text = page.AddText("\xC2\xA3" "bJa");
    BlkPageItem circle = Item(kItemButton, 8, 1000, 0, 2000, 300);
    circle.text = page.AddText("\xC2\xA3" "a1");
    // Without such a start the button leaves nothing on paper.
    BlkPageItem plain = Item(kItemButton, 8, 3000, 0, 4000, 300);
    plain.text = page.AddText("Lägg till");
    page.items = {ellipse, circle, plain};
    EXPECT_EQ(Draw(true), (std::vector<std::string>{"ellipse 0,0,600,300 pen=20s",
                                                    "text 'Ja' 0,0,600,300 flags=0x825 #0",
                                                    "ellipse 1000,75,1225,300 pen=20s",
                                                    "text '1' 1000,75,1225,300 flags=0x825 #0"}));
    EXPECT_TRUE(Draw(false).empty());
}

TEST_F(BlkPageRendererTest, PaperPagesGetTheBlocksDecorations)
{
    // The page has no items, so the decorations are shown to come from paper printing itself. The
    // size noted, 11905 by 16837, is A4 at 1440 units an inch. The extras come before the frame,
    // the alternate frame replaces the usual one, and page 5 on screen adds nothing.
    page.items = {};
    Draw(true, 3);
    block.alternate = true;
    Draw(true, 4);
    Draw(false, 5);
    EXPECT_EQ(block.decorations,
              (std::vector<std::string>{"extras 0,0,11905,16837 3 " + std::to_string(printFonts.Get(28).height),
                                        "frame 3 " + std::to_string(printFonts.Get(27).height),
                                        "extras 0,0,11905,16837 4 " + std::to_string(printFonts.Get(28).height),
                                        "alternate 4"}));
}

TEST_F(BlkPageRendererTest, DrawingDoesNotNest)
{
    BlkPageItem label = Item(kItemText, 1, 0, 0, 100, 50);
    // The placeholder is what makes the renderer call back into the block in the middle of
    // drawing.
    label.text = page.AddText("#x#");
    page.items = {label};
    CRecordingDevice inner(false);
    block.nested = &inner;
    block.page = &page;
    block.fonts = &screenFonts;
    CRecordingDevice outer(false);
    // The outer call must still succeed: the refused inner one returns -1, beeps on its own device
    // and draws nothing there.
    EXPECT_EQ(blk_render::RenderPage(outer, page, block, 1, screenFonts, nullptr), 0);
    EXPECT_EQ(block.nestedResult, -1);
    EXPECT_EQ(inner.beeps, 1);
    EXPECT_TRUE(inner.Calls().empty());
    // Once done, the next page draws again.
    block.nested = nullptr;
    // Shows that the outer call lifted the block on nesting when it ended; left in place, it would
    // make this call return -1 too.
    EXPECT_EQ(blk_render::RenderPage(outer, page, block, 1, screenFonts, nullptr), 0);
}
} // namespace
