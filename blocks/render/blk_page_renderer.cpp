/*
 * Paints one page of a layout description through a paint device, whose IsPrinting answer selects
 * paper or screen behaviour. PrintBlockPage wraps a print context in a device and calls DrawPage,
 * which turns a page number into a page for RenderPage. RenderPage goes over the items in passes:
 * boxes and printed round buttons, input bands on screen, then labels, values and printed check
 * boxes, and last the block's own decorations on paper. The order matters, since a fill or band
 * drawn later would cover the texts. One shared flag keeps a second page from starting during the
 * first.
 */
#include "blocks/render/blk_page_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "blocks/blk_cell_map.h"
#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_layout.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_print_device.h"
#include "print/print_dc.h"

namespace blk_render
{
namespace
{
// Set while a page is drawn: drawing does not nest.
bool g_drawing = false;

constexpr int kTextBuffer = 5001;

// Page item flag bits beyond the frame lines.
constexpr unsigned kVTop = 1u << 9;
constexpr unsigned kVCentre = 1u << 10;
constexpr unsigned kVBottom = 1u << 11;
constexpr unsigned kHLeft = 1u << 12;
constexpr unsigned kHCentre = 1u << 13;
constexpr unsigned kHRight = 1u << 14;
constexpr unsigned kWrap = 1u << 15;
constexpr std::uint16_t kExtraCheckBox = 4;

const char kPound[] = "\xC2\xA3";
// The literal is split because d is a hex digit: unsplit, the escape before it would run on and
// take in the d.
const char kRedMark[] = "<r\xC3\xB6" "d>";

// Keeps g_drawing set for the life of one RenderPage call, so that leaving by an exception clears
// it too. Copying is deleted because the copy's destructor would clear the flag while the page is
// still being drawn.
class CDrawingGuard
{
public:
    CDrawingGuard() { g_drawing = true; }
    ~CDrawingGuard() { g_drawing = false; }
    CDrawingGuard(const CDrawingGuard&) = delete;
    CDrawingGuard& operator=(const CDrawingGuard&) = delete;
};

BlkRect RectOf(const BlkPageItem& item)
{
    return {item.left, item.top, item.right, item.bottom};
}

int CellState(const CBlkData& block, int cell, bool& known)
{
    const CBlkCellDesc* desc = cell ? block.Cells().Lookup(cell) : nullptr;
    known = desc != nullptr;
    return desc ? desc->status : kCellStatusNormal;
}

std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    return 4;
}

// Digit-grouping spaces (plain and no-break) taken out of a number text.
std::string WithoutSpaces(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ')
            continue;
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The width of the widest line of a text that may hold line breaks.
int WidestLine(IBlkPaintDevice& dev, std::string_view text)
{
    int widest = 0;
    for (std::size_t start = 0; start <= text.size();)
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        widest = std::max(widest, dev.TextWidth(line));
        start = end + 1;
    }
    return widest;
}

// Selects the font for a text of a box `width` wide: a text whose widest
// line is wider than its box is drawn in a smaller size of its font (down
// to 60 %), so that it stays in its box instead of running over its
// neighbours.
void SelectFittingFont(IBlkPaintDevice& dev, const BlkFont& font, std::string_view text, int width)
{
    dev.SelectFont(font);
    const int natural = WidestLine(dev, text);
    const int size = std::abs(font.height);
    if (natural <= width || width <= 0 || size == 0)
        return;
    // The floor is rounded up: a size of 13 may go down to 8, not to 7
    // (54 %).
    const int smallest = std::max(1, (size * 6 + 9) / 10);
    const int step = std::max(1, size / 40);
    BlkFont smaller = font;
    // First guess by proportion: size 200, a box of 300 and a text of 400 give 150, with a floor
    // of 120 and a step of 5. The product is taken in 64 bits so that large sizes and widths do
    // not overflow.
    int fitted = std::max(smallest, static_cast<int>(static_cast<long long>(size) * width / natural));
    for (;;)
    {
        smaller.height = font.height < 0 ? -fitted : fitted;
        dev.SelectFont(smaller);
        // Widths need not shrink in proportion to the size, so the guess is measured and lowered
        // step by step. At the floor the loop ends even if the text is still too wide, and callers
        // have to allow for that.
        if (fitted <= smallest || WidestLine(dev, text) <= width)
            return;
        fitted = std::max(smallest, fitted - step);
    }
}

// Fetches a cell's text and status through the shared buffer, which must not be empty. On failure
// it returns false and leaves text as the caller had it, which is how DrawValue comes to put in
// dashes.
bool GetText(CBlkData& block, int cell, std::vector<char>& buffer, std::string& text, int& type, int& state)
{
    int width = 0;
    state = kCellStatusNormal;
    buffer[0] = '\0';
    if (!block.GetCellText(cell, type, width, buffer.data(), static_cast<int>(buffer.size()), &state))
        return false;
    text = buffer.data();
    return true;
}

void DrawRoundButton(IBlkPaintDevice& dev, const BlkPageItem& item, const std::string& text, const BlkFontSet& fonts,
                     const BlkPen& pen)
{
    // "£" then a letter: b an ellipse over the whole item, else a circle at
    // the bottom-left corner; the text from the third character on.
    const std::size_t second = sizeof(kPound) - 1;
    if (text.size() <= second)
        return;
    const bool ellipse = text[second] == 'b';
    // Skips the two bytes of the pound sign and the whole letter after it: for "£bOK" the caption
    // starts at byte 3 and is "OK".
    const std::string caption = text.substr(second + Utf8Length(static_cast<unsigned char>(text[second])));
    BlkRect shape = RectOf(item);
    if (!ellipse)
        shape = {item.left, item.bottom - 225, item.left + 225, item.bottom};
    dev.SelectFont(fonts.Get(ellipse ? 6 : 4));
    dev.Ellipse(shape, pen);
    dev.DrawText(caption, shape, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX, kBlkBlack);
}

void DrawBox(IBlkPaintDevice& dev, const BlkPageItem& item, const CBlkData& block, const BlkPen& solid,
             const BlkPen& dotted, int dotStep)
{
    const bool printing = dev.IsPrinting();
    BlkColor brush = kBlkNoColor;
    if (!printing)
    {
        if (item.background == 1 || item.background == 3)
            brush = block.GetBackground();
        else if (item.background == 2)
            brush = kGreenBackground;
    }
    const unsigned f = item.flags;
    // The device's rectangles exclude their right and bottom edges, so one unit is added to put
    // the frame on item.right and item.bottom, where the single lines below go as well.
    const BlkRect outer{item.left, item.top, item.right + 1, item.bottom + 1};
    const int corner = printing ? 300 : 20;
    // With all bits of one mask set the frame is a single shape, the solid mask winning when both
    // are complete. Other combinations are put together edge by edge below.
    if ((f & 0x55) == 0x55 || (f & 0xAA) == 0xAA)
    {
        const BlkPen& pen = (f & 0x55) == 0x55 ? solid : dotted;
        if (f & kPiRounded)
            dev.RoundRect(outer, corner, pen, brush);
        else
            dev.Rectangle(outer, pen, brush);
        return;
    }
    BlkRect fill = RectOf(item);
    if (f & kPiLeftSolid)
        ++fill.left;
    if (f & kPiTopSolid)
        ++fill.top;
    // A partly framed box without a brush is filled white, on paper too, whereas a full frame
    // without a brush is given no fill colour.
    dev.FillRect(fill, brush == kBlkNoColor ? kBlkWhite : brush);
    const int l = item.left;
    const int t = item.top;
    const int r = item.right;
    const int b = item.bottom;
    if (f & kPiLeftSolid)
        dev.Line(l, t, l, b + 1, solid);
    if (f & kPiLeftDotted)
        DottedLine(dev, l, t, l, b + 1, dotStep);
    if (f & kPiTopSolid)
        dev.Line(l, t, r + 1, t, solid);
    if (f & kPiTopDotted)
        DottedLine(dev, l, t, r + 1, t, dotStep);
    if (f & kPiRightSolid)
        dev.Line(r, t, r, b + 1, solid);
    if (f & kPiRightDotted)
        DottedLine(dev, r, t, r, b + 1, dotStep);
    if (f & kPiBottomSolid)
        dev.Line(l, b, r + 1, b, solid);
    if (f & kPiBottomDotted)
        DottedLine(dev, l, b, r + 1, b, dotStep);
}

void DrawValue(IBlkPaintDevice& dev, const BlkPageItem& item, CBlkData& block, const BlkFontSet& fonts,
               std::vector<char>& buffer)
{
    std::string text;
    int type = 0;
    int state = kCellStatusNormal;
    if (!GetText(block, item.cell, buffer, text, type, state))
        text = "---";
    if (state == kCellStatusHidden || text.empty())
        return;
    const bool printing = dev.IsPrinting();
    dev.SelectFont(fonts.Get(item.font));
    BlkRect r = RectOf(item);
    if (!printing)
        r = {r.left + 4, r.top + 1, r.right - 4, r.bottom - 1};
    int width = dev.TextWidth(text);
    // A number that is too wide first loses its grouping spaces, so "1 234 567" becomes "1234567"
    // at full size; the font shrinks if that is not enough. Text cells keep their spaces, and
    // wrapped cells are not shrunk.
    if (width > r.Width() && (type & kCellTypeMask) != kCellText)
    {
        text = WithoutSpaces(text);
        width = dev.TextWidth(text);
    }
    if (width > r.Width() && !(item.flags & kWrap))
    {
        SelectFittingFont(dev, fonts.Get(item.font), text, r.Width());
        width = dev.TextWidth(text);
    }
    // A value still too wide at the smallest size is aligned left and drawn without DT_NOCLIP, so
    // its start stays in view and the rest is cut at the box.
    const bool left = (item.flags & kHLeft) || width > r.Width();
    // A centred cell (a caption the block fills in) keeps off both lines.
    const bool centre = !left && (item.flags & kHCentre);
    if (printing && !centre)
    {
        // Paper insets the text by half the free space, at most 144 twips: in a box of 1000 a text
        // of 400 gives 144 and one of 900 gives 50. The lower bound covers texts wider than the
        // box.
        const int margin = std::clamp((r.Width() - width) / 2, 0, 144);
        if (item.flags & kHRight)
            r.right -= margin;
        else if (left)
            r.left += margin;
    }
    // The flags below carry no vertical alignment, so bottom alignment is made by moving the top:
    // a character height of 200 leaves a strip of 220 above the bottom edge.
    if (item.flags & kVBottom)
        r.top = r.bottom - dev.CharHeight() * 11 / 10;
    unsigned flags = DT_NOPREFIX | ((item.flags & kWrap) ? DT_WORDBREAK : DT_SINGLELINE);
    if (centre)
        flags |= DT_CENTER | DT_NOCLIP;
    else if (!left)
        flags |= DT_RIGHT | DT_NOCLIP;
    dev.DrawText(text, r, flags, kBlkBlack);
}

void DrawCheckBox(IBlkPaintDevice& dev, const BlkPageItem& item, CBlkData& block, int pageNumber,
                  const BlkPen& solid, std::vector<char>& buffer)
{
    if (block.IsCheckBoxSuppressed(item.cell, pageNumber))
        return;
    const int l = item.left;
    const int b = item.bottom;
    dev.Rectangle({l, b - 283, l + 284, b + 1}, solid, kBlkNoColor);
    std::string text;
    int type = 0;
    int state = 0;
    if (GetText(block, item.cell, buffer, text, type, state) && !text.empty() && text[0] == 'J')
    {
        const BlkPen cross{20, false};
        dev.Line(l + 80, b - 203, l + 204, b - 79, cross);
        dev.Line(l + 80, b - 80, l + 204, b - 204, cross);
    }
}

// Draws one thing per item, the first that applies: the text of a content 1 cell, the label, the
// second label, the cell's value, or a printed check box. An item with a label therefore does not
// show its value.
void DrawTexts(IBlkPaintDevice& dev, const BlkPage& page, const BlkPageItem& item, CBlkData& block,
               int pageNumber, const BlkFontSet& fonts, const BlkPen& solid, std::vector<char>& buffer)
{
    const bool printing = dev.IsPrinting();
    const std::string label = page.Text(item.text);
    const std::string label2 = page.Text(item.text2);
    const bool checkBox = (item.extraFlags & kExtraCheckBox) != 0;
    const int shift = printing ? 25 : 2;
    if (item.content == 1 && item.cell)
    {
        std::string text;
        int type = 0;
        int state = 0;
        GetText(block, item.cell, buffer, text, type, state);
        if (state == kCellStatusHidden)
            return;
        unsigned flags = DT_SINGLELINE | DT_NOPREFIX;
        // Cell texts default to bottom and centre, labels further down to bottom and left. The
        // order of the tests differs too: with both vertical bits set, top wins here and centre
        // wins for a label.
        flags |= (item.flags & kVTop) ? 0u : (item.flags & kVCentre) ? DT_VCENTER : DT_BOTTOM;
        flags |= (item.flags & kHLeft) ? DT_LEFT : (item.flags & kHRight) ? DT_RIGHT : DT_CENTER;
        SelectFittingFont(dev, fonts.Get(item.font), text, item.right - item.left);
        dev.DrawText(text, RectOf(item), flags, kBlkBlack);
    }
    else if (!label.empty())
    {
        std::string text = ExpandPlaceholders(block, label);
        BlkColor color = kBlkBlack;
        // Tested after expansion, so a block's replacement text at the start of a label can bring
        // the red mark with it.
        if (text.starts_with(kRedMark))
        {
            text.erase(0, sizeof(kRedMark) - 1);
            color = kPureRed;
        }
        unsigned flags = DT_SINGLELINE | DT_NOPREFIX;
        flags |= (item.flags & kVCentre) ? DT_VCENTER : (item.flags & kVTop) ? 0u : DT_BOTTOM;
        flags |= (item.flags & kHCentre) ? DT_CENTER : (item.flags & kHRight) ? DT_RIGHT : DT_LEFT;
        // A label keeps the shift's distance from both edges of its box,
        // shrunk to fit between them or not.
        SelectFittingFont(dev, fonts.Get(item.font), text, item.right - item.left - 2 * shift);
        dev.DrawText(text, {item.left + shift, item.top, item.right - shift, item.bottom}, flags, color);
    }
    else if (!label2.empty())
    {
        SelectFittingFont(dev, fonts.Get(0), label2, item.right - item.left - 2 * shift);
        dev.DrawText(label2, {item.left + shift, item.top, item.right - shift, item.bottom},
                     DT_SINGLELINE | DT_NOPREFIX | DT_LEFT, kBlkBlack);
    }
    else if (!checkBox && item.cell
             && (item.content == 2 || item.content == 3 || item.content == 4 || item.content == 8))
    {
        DrawValue(dev, item, block, fonts, buffer);
    }
    else if (checkBox && printing && item.cell)
    {
        DrawCheckBox(dev, item, block, pageNumber, solid, buffer);
    }
}
} // namespace

void DottedLine(IBlkPaintDevice& dev, int x1, int y1, int x2, int y2, int step)
{
    // The points of the line from the first up to the last (excluded), as a
    // digital differential analyser steps them.
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int n = std::max(std::abs(dx), std::abs(dy));
    if (step < 1)
        step = 1;
    // The end point is left out: a length of 10 with a step of 4 marks points 0, 4 and 8, and a
    // line of no length marks none.
    for (int i = 0; i < n; i += step)
    {
        const int x = x1 + (n ? dx * i / n : 0);
        const int y = y1 + (n ? dy * i / n : 0);
        if (step <= 15)
            dev.SetPixel(x, y, kBlkBlack);
        else
            dev.Line(x, y, x + 2, y + 2, BlkPen{});
    }
}

std::string ExpandPlaceholders(CBlkData& block, const std::string& text)
{
    const std::size_t first = text.find('#');
    if (first == std::string::npos || first + 1 >= text.size())
        return text;
    // The search skips the character after the first #, so a name has at least one character and
    // ## is not taken as an empty name.
    const std::size_t second = text.find('#', first + 2);
    if (second == std::string::npos)
        return text;
    const std::string name = text.substr(first + 1, second - first - 1);
    // The recursion covers the rest of the label alone. The block's text goes in unscanned, so a #
    // inside it cannot start another placeholder.
    return text.substr(0, first) + block.ExpandPlaceholder(name) + ExpandPlaceholders(block, text.substr(second + 1));
}

int RenderPage(IBlkPaintDevice& dev, const BlkPage& page, CBlkData& block, int pageNumber, const BlkFontSet& fonts,
               CBlkDescr* descr)
{
    // A nested call leaves before the guard is made; otherwise the inner guard's destructor would
    // clear the flag while the outer page is still being drawn.
    if (g_drawing)
    {
        dev.Beep();
        return -1;
    }
    CDrawingGuard guard;
    const bool printing = dev.IsPrinting();
    const int dpi = dev.GetDpiX();
    // Fine devices get a line of one point, 1440 / 72 = 20 twips; under 600 dpi, width 0 leaves
    // the thinnest line to the device.
    const BlkPen solid{dpi < 600 ? 0 : dpi / 72, false};
    const BlkPen dotted{0, true};
    const int dotStep = dpi / 32;
    std::vector<char> buffer(kTextBuffer);

    // Boxes and printed round buttons.
    std::size_t first = page.items.size();
    for (std::size_t i = 0; i < page.items.size(); ++i)
    {
        const BlkPageItem& item = page.items[i];
        if (!dev.IsVisible({item.left - 1, item.top - 1, item.right + 1, item.bottom + 1}))
            continue;
        // Remembers the first item that passes this test, and the later passes start there. They
        // test the bare rectangle, which is smaller, so no item they would draw lies earlier. If
        // nothing is visible, first stays at the item count and those passes do nothing.
        first = std::min(first, i);
        bool known = false;
        if (CellState(block, item.cell, known) == kCellStatusHidden || block.IsItemHidden(item.section))
            continue;
        if (item.kind == kItemButton && printing)
        {
            const std::string text = page.Text(item.text);
            if (text.starts_with(kPound))
                DrawRoundButton(dev, item, text, fonts, solid);
        }
        else if (item.kind == kItemBox && !(item.content == 6 && printing))
        {
            DrawBox(dev, item, block, solid, dotted, dotStep);
        }
    }

    // Input cells on screen.
    if (!printing)
    {
        for (std::size_t i = first; i < page.items.size(); ++i)
        {
            const BlkPageItem& item = page.items[i];
            if (item.kind != kItemText || (item.content != 2 && item.content != 3)
                || (item.extraFlags & kExtraCheckBox))
                continue;
            if (!block.HighlightsInput() && !block.IsInputCell(item.cell))
                continue;
            bool known = false;
            if (!dev.IsVisible(RectOf(item)) || CellState(block, item.cell, known) != kCellStatusNormal
                || block.IsItemHidden(item.section))
                continue;
            // The band ends a unit before the line on the right of the
            // cell's box, which lies the text shift left of the item's
            // right edge: a band to the edge would paint over the line.
            BlkRect band{item.left + 1, item.top + 1, item.right - kTextItemShift - 1, item.bottom - 1};
            // A cell that does not wrap gets a band of one text line, 11/10 of the character
            // height, the same strip DrawValue uses for bottom alignment. Wrapped cells are banded
            // over their full height.
            if (!(item.flags & kWrap))
            {
                dev.SelectFont(fonts.Get(item.font));
                const int height = dev.CharHeight() * 11 / 10;
                if (item.flags & kVBottom)
                    band.top = band.bottom - height;
                else
                    band.bottom = band.top + height;
            }
            dev.FillRect(band, kInputYellow);
        }
    }

    // Labels, values and printed check boxes.
    for (std::size_t i = first; i < page.items.size(); ++i)
    {
        const BlkPageItem& item = page.items[i];
        if (!dev.IsVisible(RectOf(item)) || block.IsItemHidden(item.section))
            continue;
        if (item.kind == kItemText || (item.kind == kItemPageBreak && !printing))
            DrawTexts(dev, page, item, block, pageNumber, fonts, solid, buffer);
    }

    if (printing && descr)
    {
        block.PrintPageExtras(dev, kA4Twips, pageNumber, fonts.Get(28), *descr);
        if (block.UsesAlternatePageFrame())
            block.PrintPageFrameAlternate(dev, kA4Twips, pageNumber, fonts.Get(27));
        else
            block.PrintPageFrame(dev, kA4Twips, pageNumber, fonts.Get(27));
    }
    return 0;
}

int DrawPage(IBlkPaintDevice& dev, CBlkDescr& descr, CBlkData& block, int page, const BlkFontSet& fonts)
{
    // Page 3 becomes index 2, and -1 and 1 both become index 0, while 0 gives -1 and is refused.
    // The number passed on is the index plus 1, so -1 is drawn as page 1.
    const int index = page == -1 ? 0 : page - 1;
    if (index < 0)
        return -1;
    const BlkPage* p = descr.GetPage(index);
    if (!p)
        return -1;
    return RenderPage(dev, *p, block, index + 1, fonts, &descr);
}

bool PaintBackground(IBlkPaintDevice& dev, CBlkData& block, const BlkRect& client)
{
    if (!block.PaintViewBackground(dev, client))
        dev.FillRect(client, block.GetBackground());
    return true;
}

const BlkFontSet& PrinterFonts()
{
    static const BlkFontSet fonts = [] {
        BlkFontSet set;
        set.Create(kDescrPrinter, 1440);
        return set;
    }();
    return fonts;
}

void PrintBlockPage(CPrintDC& dc, CBlkDescr& descr, CBlkData& block, int page, int /*arg*/)
{
    // The visible area is the whole A4 page, so items on the sheet pass the visibility test. The
    // result of DrawPage is dropped: a page number without a page draws nothing.
    CBlkPrintDevice device(dc, true, 1440, kA4Twips);
    DrawPage(device, descr, block, page, PrinterFonts());
}

void InstallPrintRenderer()
{
    CBlkPrintSource::SetPageRenderer(&PrintBlockPage);
}
} // namespace blk_render
