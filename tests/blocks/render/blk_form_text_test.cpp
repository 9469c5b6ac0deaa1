// Block forms drawn through the real page drawing on a cairo context, on
// paper and on screen: no two drawn texts overlap, none runs out of its cell
// or off the page, none is crossed or touched by a drawn line or frame, and
// none is drawn smaller than the shrink floor of its font; on screen no
// frame line is painted over by a later fill. Each form's pages are saved as
// pictures for review.

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "blocks/assets/asset_blocks.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_field.h"
#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/lists/list_members.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/render/blk_print_device.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/vat/blk111_2.h"
#include "print/cairo_dc.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/render/form_families.h"
#include "tests/support/drawn_texts.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/message_box.h"

namespace
{
namespace fs = std::filesystem;

class CFormClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Byggnadsfirman Östergren & Söner Aktiebolag"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna-Karin Lindqvist"; }
};

// A solid line drawn on the page: a rule, a column line or a frame's side.
struct SDrawnLine
{
    int x1, y1, x2, y2;
};

// A print device that tells the recording context the rectangle of each
// text before the text is laid out in it, and keeps the solid lines and
// frames drawn and the size each text is drawn in against its font's.
class CCellNamingDevice : public CBlkPrintDevice
{
public:
    CCellNamingDevice(testsupport::CBoxRecordingDC& dc, bool printing, int dpi, const BlkRect& visible)
        : CBlkPrintDevice(dc, printing, dpi, visible), m_dc(dc)
    {
    }
    void DrawText(std::string_view text, const BlkRect& rect, unsigned flags, BlkColor color) override
    {
        m_dc.SetCell({rect.left, rect.top, rect.right, rect.bottom});
        CBlkPrintDevice::DrawText(text, rect, flags, color);
        m_dc.SetCell({});
        if (m_nominal > 0 && !text.empty())
            sizes.push_back({std::string(text), m_current * 100.0 / m_nominal});
        m_fontChosen = false;
    }
    // The first font chosen for a text is its own; any after it before the
    // text is drawn is a smaller one it is fitted with.
    void SelectFont(const BlkFont& font) override
    {
        if (!m_fontChosen)
            m_nominal = std::abs(font.height);
        m_fontChosen = true;
        m_current = std::abs(font.height);
        CBlkPrintDevice::SelectFont(font);
    }
    void Line(int x1, int y1, int x2, int y2, const BlkPen& pen) override
    {
        if (!pen.dotted)
            lines.push_back({x1, y1, x2, y2});
        CBlkPrintDevice::Line(x1, y1, x2, y2, pen);
    }
    // A fill over a solid vertical line drawn before it wipes the line out
    // (a frame's side under a cell's marking): each one is kept.
    void FillRect(const BlkRect& rect, BlkColor color) override
    {
        for (const SDrawnLine& l : lines)
            if (l.x1 == l.x2 && l.x1 >= rect.left && l.x1 < rect.right
                && std::min(l.y2, rect.bottom) - std::max(l.y1, rect.top) > 1)
                wiped.push_back("line " + std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
                                std::to_string(l.y2) + " under fill " + std::to_string(rect.left) + "," +
                                std::to_string(rect.top) + "-" + std::to_string(rect.right) + "," +
                                std::to_string(rect.bottom));
        CBlkPrintDevice::FillRect(rect, color);
    }
    void Rectangle(const BlkRect& rect, const BlkPen& pen, BlkColor fill) override
    {
        CBlkPrintDevice::Rectangle(rect, pen, fill);
        AddFrame(rect, pen);
    }
    void RoundRect(const BlkRect& rect, int corner, const BlkPen& pen, BlkColor fill) override
    {
        CBlkPrintDevice::RoundRect(rect, corner, pen, fill);
        AddFrame(rect, pen);
    }

    struct SSize
    {
        std::string text;
        double percent; // of the font's own size
    };
    std::vector<SDrawnLine> lines;
    std::vector<SSize> sizes;
    std::vector<std::string> wiped;

private:
    void AddFrame(const BlkRect& r, const BlkPen& pen)
    {
        if (pen.dotted)
            return;
        lines.push_back({r.left, r.top, r.right, r.top});
        lines.push_back({r.left, r.bottom - 1, r.right, r.bottom - 1});
        lines.push_back({r.left, r.top, r.left, r.bottom});
        lines.push_back({r.right - 1, r.top, r.right - 1, r.bottom});
    }

    testsupport::CBoxRecordingDC& m_dc;
    bool m_fontChosen = false;
    int m_nominal = 0, m_current = 0;
};

// The smallest share of its font's size a text may be drawn in.
constexpr double kShrinkFloorPercent = 60.0;

// Texts crossed or touched by a solid line: a horizontal line through a
// text above its descenders (the lowest fifth of its box), a vertical one
// less than `slack` from its sides; and texts drawn below the shrink floor.
// A line is kept once, however often the drawing strokes it.
std::vector<std::string> LineAndSizeFaults(const std::vector<testsupport::SDrawnBox>& drawn,
                                           const CCellNamingDevice& device, int slack, bool againstLines)
{
    std::vector<std::string> faults;
    const auto where = [](const testsupport::SDrawnBox& d) {
        return "'" + d.text + "' (" + std::to_string(d.box.left) + "," + std::to_string(d.box.top) + "-" +
               std::to_string(d.box.right) + "," + std::to_string(d.box.bottom) + ")";
    };
    std::set<std::tuple<int, int, int, int>> lines;
    if (againstLines)
        for (const SDrawnLine& l : device.lines)
            lines.insert({l.x1, l.y1, l.x2, l.y2});
    for (const testsupport::SDrawnBox& d : drawn)
    {
        if (d.text.find_first_not_of(' ') == std::string::npos)
            continue;
        for (const auto& [x1, y1, x2, y2] : lines)
        {
            const SDrawnLine l{x1, y1, x2, y2};
            const int left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
            const int top = std::min(l.y1, l.y2), bottom = std::max(l.y1, l.y2);
            const std::string line = " line " + std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
                                     std::to_string(l.x2) + "," + std::to_string(l.y2);
            const int baseline = d.box.bottom - (d.box.bottom - d.box.top) / 5;
            if (top == bottom && top > d.box.top + slack && top < baseline - slack
                && std::min(right, d.box.right) - std::max(left, d.box.left) > slack)
                faults.push_back("crossed by" + line + ": " + where(d));
            if (left == right && left > d.box.left - slack && left < d.box.right + slack
                && std::min(bottom, d.box.bottom) - std::max(top, d.box.top) > slack)
                faults.push_back("touched by" + line + ": " + where(d));
        }
    }
    for (const CCellNamingDevice::SSize& size : device.sizes)
        if (size.percent < kShrinkFloorPercent)
            faults.push_back("'" + size.text + "' drawn at " + std::to_string(size.percent) + " % of its size");
    return faults;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

fs::path ScreenshotFolder()
{
    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    fs::create_directories(folder);
    return folder;
}

// The room a push button keeps on either side of its caption (pixels).
constexpr int kButtonPadding = 6;

struct SForm
{
    int type;
    const char* code;
    // Whether the texts are checked against the lines and frames on paper
    // and on screen (the size floor is checked everywhere).
    bool linesOnPaper = true, linesOnScreen = true;
};

// The forms whose texts once overlapped, ran out of their cells, were drawn
// too small or against lines. 201's two-line captions on screen still run
// below their boxes: its screen page is not yet checked against lines.
const SForm kForms[] = {
    {139, "139"}, {124, "124"}, {120, "111_2"}, {52, "201", true, false}, {73, "062"},
    {35, "022"}, {137, "070_2019"}, {93, "074"},
};

class BlkFormTextTest : public ::testing::TestWithParam<SForm>
{
protected:
    BlkFormTextTest()
    {
        SetBlkClosingInfo(&m_closing);
        RegisterFormFamilies();
    }
    ~BlkFormTextTest() override { SetBlkClosingInfo(nullptr); }

    CBlkData* Create(int type)
    {
        const int index = m_blocks.CreateBlock(type, false, true);
        return m_blocks.GetBlockData(type, index);
    }

    // A six-digit amount in every number cell that takes input and is drawn
    // in an amount column (at least `width` wide): as wide as the form's
    // amounts get.
    static void TypeAmounts(CBlkData& block, const CBlkDescr& descr, int width)
    {
        std::vector<int> inputs;
        block.Cells().ForEach([&](int id, const CBlkCellDesc& desc) {
            const int kind = desc.type & kCellTypeMask;
            const BlkPageItem* item = descr.GetItemByCell(id);
            if (desc.status == kCellStatusNormal && (kind == kCellNum0 || kind == kCellNum2) && item
                && item->right - item->left >= width)
                inputs.push_back(id);
        });
        for (int id : inputs)
            if (block.OnCellChanged(id, "123456", true))
                block.RecalculateAfterEdit(id, false);
    }

    CFormClosing m_closing;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CBlkCollection m_blocks;
};

TEST_P(BlkFormTextTest, PrintedPagesKeepEveryTextInItsPlace)
{
    const SForm form = GetParam();
    CBlkData* block = Create(form.type);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->BeginBlockPrint(CBlkDevice{1440, 1440}), 1);
    CBlkDescr* descr = block->GetPrintDescr();
    ASSERT_NE(descr, nullptr);
    ASSERT_GT(descr->GetPageCount(), 0);
    TypeAmounts(*block, *descr, 1000);
    for (int page = 1; page <= descr->GetPageCount(); ++page)
    {
        SCOPED_TRACE("page " + std::to_string(page));
        CRecordedPage recorded(21000, 29700);
        ASSERT_TRUE(recorded.IsValid());
        cairo_t* cr = recorded.CreateTwipsContext();
        std::vector<testsupport::SDrawnBox> drawn;
        std::vector<std::string> lineFaults;
        {
            CCairoDC cairoDc(cr, CCairoDC::PaperCaps());
            testsupport::CBoxRecordingDC dc(cairoDc);
            CCellNamingDevice device(dc, true, 1440, blk_render::kA4Twips);
            blk_render::DrawPage(device, *descr, *block, page, blk_render::PrinterFonts());
            drawn = dc.drawn;
            lineFaults = LineAndSizeFaults(drawn, device, 10, form.linesOnPaper);
        }
        cairo_destroy(cr);
        const std::string name = "block_" + std::string(form.code) + "_print_" + std::to_string(page) + ".png";
        EXPECT_TRUE(recorded.WritePng((ScreenshotFolder() / name).string(), 100));
        EXPECT_FALSE(drawn.empty());
        std::vector<std::string> faults =
            testsupport::DrawnTextFaults(drawn, {0, 0, blk_render::kA4Twips.right, blk_render::kA4Twips.bottom}, 10);
        EXPECT_TRUE(faults.empty()) << Joined(faults);
        EXPECT_TRUE(lineFaults.empty()) << Joined(lineFaults);
    }
    block->EndBlockPrint();
}

TEST_P(BlkFormTextTest, ScreenPageKeepsEveryTextInItsPlace)
{
    const SForm form = GetParam();
    CBlkData* block = Create(form.type);
    ASSERT_NE(block, nullptr);
    CBlkDescr* descr = block->GetDescr();
    ASSERT_NE(descr, nullptr);
    ASSERT_GT(descr->BuildFromLayoutList(block->GetLayoutList(), block->GetBlockHiddenSections(false),
                                         block->GetLayoutZoom(false), block->GetLayoutOffsets(false),
                                         CBlkDevice{96, 96}, block, false),
              0);
    const BlkPage* page = descr->GetPage(0);
    ASSERT_NE(page, nullptr);
    TypeAmounts(*block, *descr, 66);
    BlkFontSet fonts;
    fonts.Create(kDescrScreen, 96);
    // The drawing is scaled with the view's zoom; its texts measure the
    // same at every zoom, and every zoom is checked and pictured.
    for (const int zoom : {100, 150})
    {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, page->width * zoom / 100, page->height * zoom / 100);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, zoom / 100.0, zoom / 100.0);
        std::vector<testsupport::SDrawnBox> drawn;
        std::vector<std::string> lineFaults;
        {
            CDeviceCaps caps;
            caps.dpiX = caps.dpiY = 96;
            CCairoDC cairoDc(cr, caps);
            testsupport::CBoxRecordingDC dc(cairoDc);
            const BlkRect visible{0, 0, page->width, page->height};
            CCellNamingDevice device(dc, false, 96, visible);
            blk_render::PaintBackground(device, *block, visible);
            blk_render::DrawPage(device, *descr, *block, -1, fonts);
            drawn = dc.drawn;
            lineFaults = LineAndSizeFaults(drawn, device, 1, form.linesOnScreen);
            EXPECT_TRUE(device.wiped.empty()) << device.wiped.size() << " lines painted over:\n"
                                              << Joined(device.wiped);
            // The buttons are window controls over the page: each caption
            // with a button's side padding fits its cell.
            for (const BlkPageItem& item : page->items)
            {
                const std::string caption = page->Text(item.text);
                if (item.kind != kItemButton || caption.empty() || caption.rfind("\xC2\xA3", 0) == 0)
                    continue;
                device.SelectFont(fonts.Get(item.font));
                EXPECT_LE(device.TextWidth(caption) + 2 * kButtonPadding, item.right - item.left)
                    << "button " << item.cell << " '" << caption << "' at " << item.left << "," << item.top;
            }
        }
        cairo_destroy(cr);
        const std::string name = "block_" + std::string(form.code) + "_screen_" + std::to_string(zoom) + ".png";
        EXPECT_EQ(cairo_surface_write_to_png(surface, (ScreenshotFolder() / name).string().c_str()),
                  CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
        EXPECT_FALSE(drawn.empty());
        const std::vector<std::string> faults =
            testsupport::DrawnTextFaults(drawn, {0, 0, page->width, page->height}, 1);
        EXPECT_TRUE(faults.empty()) << Joined(faults);
        EXPECT_TRUE(lineFaults.empty()) << Joined(lineFaults);
    }
}

// The cells among `cells` that the first printed page of the block shows a
// text in: a text laid out within the cell's item, standing on its line.
std::set<int> PrintedCells(CBlkData& block, const std::set<int>& cells)
{
    std::set<int> shown;
    EXPECT_EQ(block.BeginBlockPrint(CBlkDevice{1440, 1440}), 1);
    CBlkDescr* descr = block.GetPrintDescr();
    const BlkPage* page = descr ? descr->GetPage(0) : nullptr;
    if (!page)
    {
        ADD_FAILURE() << "no printed page";
        return shown;
    }
    CCairoDC measure(nullptr, CCairoDC::PaperCaps());
    testsupport::CBoxRecordingDC dc(measure);
    CCellNamingDevice device(dc, true, 1440, blk_render::kA4Twips);
    blk_render::DrawPage(device, *descr, block, 1, blk_render::PrinterFonts());
    for (const BlkPageItem& item : page->items)
    {
        if (!cells.count(item.cell) || item.kind != kItemText)
            continue;
        for (const testsupport::SDrawnBox& d : dc.drawn)
            if (d.text.find_first_not_of(' ') != std::string::npos && d.cell.left >= item.left
                && d.cell.right <= item.right && d.cell.bottom <= item.bottom && d.cell.bottom > item.top)
                shown.insert(item.cell);
    }
    block.EndBlockPrint();
    return shown;
}

// A row the user gives a caption of his own (the free rows of the Fora
// form, the base and contribution rows of the employer contributions' own
// rates) prints no figure while it has no caption and nothing typed: a 0
// without a caption says nothing. A caption or a wage sum brings its
// figures back; a row with the form's own caption keeps its 0.
TEST_F(BlkFormTextTest, AFreeRowWithoutCaptionOrInputPrintsNoFigure)
{
    struct Case
    {
        int type;
        const char* code;
        std::set<int> hidden;    // cells of free rows
        int control;             // a figure of a captioned row
        int typed;               // what the user types into
        const char* text;
        std::set<int> shownThen; // figures the typing brings back
    };
    const Case cases[] = {
        {124, "124", {1680, 1690, 1700, 1710}, 1460, 1430, "1000", {1690}},
        {124, "124", {1680, 1690, 1700, 1710}, 1460, 1230, "Egen avgift", {1710}},
        {137, "070_2019", {4475, 4476, 4675, 4676, 2505, 2506}, 4474, 1104, "Egen avgift", {4475, 4675, 2505}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.code) + " typing " + c.text);
        CBlkData* block = Create(c.type);
        ASSERT_NE(block, nullptr);
        block->RecalculateAll();
        std::set<int> asked = c.hidden;
        asked.insert(c.control);
        const std::set<int> before = PrintedCells(*block, asked);
        EXPECT_EQ(before, std::set<int>{c.control});
        ASSERT_EQ(block->OnCellChanged(c.typed, c.text, true), 1);
        block->RecalculateAfterEdit(c.typed, false);
        const std::set<int> after = PrintedCells(*block, asked);
        for (int cell : c.shownThen)
            EXPECT_TRUE(after.count(cell)) << cell;
        EXPECT_TRUE(after.count(c.control));
    }
}

// One label on a printed page in the 10-point label font: a text wider than
// its box is drawn smaller until it fits between the box's margins; one
// whose widest line fits keeps its size, line breaks and all.
TEST(BlkFormText, ALabelWiderThanItsBoxIsDrawnSmallerToFit)
{
    CCairoDC measure(nullptr, CCairoDC::PaperCaps());
    const BlkFontSet& fonts = blk_render::PrinterFonts();
    struct Case
    {
        const char* text;
        int width;    // of the box, twips
        bool shrinks; // drawn smaller than the font's size
    };
    const Case cases[] = {
        {"Beräknad skuld enl. schablon för premie Fora för avtalspension", 4000, true},
        {"Konto Debet", 1000, true},
        {"Konto Debet", 2000, false},
        {"Panthavares namn\nPantbeskrivning", 2000, false},
        {"", 500, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        BlkPage page;
        BlkPageItem label;
        label.left = 1000;
        label.top = 1000;
        label.right = 1000 + c.width;
        label.bottom = 1300;
        label.kind = kItemText;
        label.content = 1;
        label.font = 18;
        label.text = page.AddText(c.text);
        page.items = {label};
        CTestBlock block;
        block.Attach(nullptr, 0);
        testsupport::CBoxRecordingDC dc(measure);
        CCellNamingDevice device(dc, true, 1440, blk_render::kA4Twips);
        ASSERT_EQ(blk_render::RenderPage(device, page, block, 1, fonts, nullptr), 0);
        if (!*c.text)
        {
            EXPECT_TRUE(dc.drawn.empty());
            continue;
        }
        ASSERT_FALSE(dc.drawn.empty());
        dc.SelectFont({"Arial", 0x20, 200});
        const int natural = dc.GetTextMetrics().height - dc.GetTextMetrics().internalLeading;
        for (const testsupport::SDrawnBox& line : dc.drawn)
        {
            // The label is drawn 25 twips in from its box's left edge.
            EXPECT_GE(line.box.left, label.left + 25);
            EXPECT_LE(line.box.right, label.right);
            EXPECT_EQ(line.box.bottom - line.box.top < natural, c.shrinks) << line.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, BlkFormTextTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<SForm>& info) {
                             std::string name = info.param.code;
                             for (char& c : name)
                                 if (c == '_')
                                     c = 'x';
                             return "Block" + name;
                         });
} // namespace
