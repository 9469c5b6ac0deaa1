// Layout resources: the text form and its round trip, the worked layout of
// block type 001, scaling, hidden sections, row groups and built pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_layout.h"
#include "tests/blocks/blocks_test_support.h"
#include "util/value/codepage.h"

namespace
{
// The macro is a string supplied by the build. The path climbs from the test data to the layout
// sources, so the tests read the same text files that describe the layouts.
const std::string kLayoutDir = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/layouts/";

// The source file without comment and blank lines.
std::string CanonicalSource(int number)
{
    // A file that cannot be opened makes the loop end at once and gives an empty string, which
    // then shows up as a difference in the comparison.
    std::ifstream in(kLayoutDir + std::to_string(number) + ".txt");
    std::string line;
    std::string out;
    // A comment is recognised by "#" in the first column; an indented one would be kept. The
    // newline is added to each kept line, so it makes no difference whether the file ends with
    // one.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            out += line + "\n";
    return out;
}

// Parses a layout and reports a failure with its number and the parser's message. It uses EXPECT
// because ASSERT needs a function returning void, so after a failure the caller still gets a
// layout object and goes on.
CBlkLayout Load(int number)
{
    CBlkLayout layout;
    std::string error;
    EXPECT_TRUE(ParseLayout(FindLayoutResource(number), layout, &error)) << number << ": " << error;
    return layout;
}

// Builds a text item 100 twips wide for tests that care about vertical position, section and cell.
// The casts match the field sizes: a section must fit in 8 bits and a cell id in 16.
BlkLayoutItem Item(int top, int bottom, int section, int cell = 0)
{
    BlkLayoutItem i;
    i.left = 100;
    i.right = 200;
    i.top = top;
    i.bottom = bottom;
    i.section = static_cast<std::uint8_t>(section);
    i.cell = static_cast<std::uint16_t>(cell);
    i.SetKind(kItemText);
    // Bit 0x0080 shows the item on the screen and bit 0x0100 on paper. With both set, neither kind
    // of build drops it for its display flags.
    i.display = 0x0180;
    return i;
}

TEST(BlkLayoutTest, EveryCompiledLayoutReadsBackAsItsSource)
{
    const std::vector<int> numbers = GetCompiledLayoutNumbers();
    // Without this an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(numbers.empty());
    for (int number : numbers)
    {
        SCOPED_TRACE(number);
        const CBlkLayout layout = Load(number);
        // Two independent checks: the text form must equal the source file, and writing the parsed
        // layout must reproduce the resource byte for byte, so parsing may lose nothing.
        EXPECT_EQ(LayoutToText(layout, number), CanonicalSource(number));
        const auto bytes = FindLayoutResource(number);
        EXPECT_EQ(SerializeLayout(layout), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    for (int number : {158, 101, 156})
        EXPECT_FALSE(FindLayoutResource(number).empty()) << number;
    // An unknown number gives an empty span, which is how callers recognise a missing layout.
    EXPECT_TRUE(FindLayoutResource(123).empty());
}

// The labels of a shipped layout in UTF-8, with the display flags of each.
std::vector<std::pair<std::string, std::uint16_t>> Labels(int number)
{
    const CBlkLayout layout = Load(number);
    std::vector<std::pair<std::string, std::uint16_t>> labels;
    // An item's text is a byte offset into the strings, and 0 means that it has no label.
    for (const BlkLayoutItem& item : layout.items)
        if (item.text > 0)
            labels.emplace_back(DecodeToUtf8(layout.StringAt(item.text), ECodePage::Windows1252), item.display);
    return labels;
}

// The shipped forms say what they hold: every header names the closing date
// "Bokslutsdatum", the dwellings' property list heads its columns with the
// fee they pay, and the captions of screen-only buttons are not printed.
TEST(BlkLayoutTest, ShippedLabelsSayWhatTheirFormsHold)
{
    std::vector<int> dated;
    for (int number : GetCompiledLayoutNumbers())
        for (const auto& [label, display] : Labels(number))
        {
            EXPECT_NE(label, "Tamrellsdatum") << number;
            // A number may be added more than once, which does no harm because the check below
            // looks for at least one entry.
            if (label == "Bokslutsdatum")
                dated.push_back(number);
        }
    for (int number : {158, 200, 222, 226, 227})
        EXPECT_NE(std::find(dated.begin(), dated.end(), number), dated.end()) << number;

    struct SCase
    {
        int layout;
        std::vector<const char*> present, absent;
    };
    // The two layouts are mirror images: what one must contain, the other must not. Labels are
    // compared whole and with case, so the column heading cannot be satisfied by the longer
    // phrase.
    const SCase cases[] = {
        {246, {"för fastighetsavgift", "Fastighetsavgift"}, {"för fastighetsskatt", "Fastighetsskatt"}},
        {244, {"för fastighetsskatt", "Fastighetsskatt"}, {"för fastighetsavgift", "Fastighetsavgift"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.layout);
        std::vector<std::string> texts;
        for (const auto& [label, display] : Labels(c.layout))
            texts.push_back(label);
        for (const char* text : c.present)
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        for (const char* text : c.absent)
            EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }

    // The caption beside a proposal button or the tax calculation's button is
    // the screen's: in every shipped layout it shows on the screen and stays
    // off the paper.
    std::vector<int> captioned;
    for (int number : GetCompiledLayoutNumbers())
        for (const auto& [label, display] : Labels(number))
            if (label.rfind("Föreslå", 0) == 0 || label == "Skatteberäkning")
            {
                captioned.push_back(number);
                EXPECT_TRUE(display & 0x0080) << number << " " << label << ": on the screen";
                EXPECT_FALSE(display & 0x0100) << number << " " << label << ": not on paper";
            }
    // Guards the loop above, which would pass silently if no label matched the two patterns.
    for (int number : {174, 175, 176, 195, 214, 250, 253, 255})
        EXPECT_NE(std::find(captioned.begin(), captioned.end(), number), captioned.end()) << number;
}

TEST(BlkLayoutTest, WorkedLayoutOfTheAmountList)
{
    // The resource is 14 header bytes, 26 string bytes, a two-byte item count and 15 items of 21
    // bytes, 357 bytes in all. The string size is stored low byte first at offsets 12 and 13.
    const auto bytes = FindLayoutResource(101);
    // Header 0, 0, eight reserved zeros, S = 26, the strings, N = 15.
    ASSERT_EQ(bytes.size(), 16u + 26u + 15u * 21u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 14),
              Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 26, 0}));
    CBlkLayout layout = Load(101);
    // Offsets count bytes including terminators: "Belopp" takes 1 to 7, "35" takes 8 to 10, and
    // the last text fills 11 to 25, which makes up the 26.
    EXPECT_EQ(layout.StringAt(1), "Belopp");
    EXPECT_EQ(layout.StringAt(8), "35");
    EXPECT_EQ(layout.StringAt(11), "L\xE4gg till sida"); // Windows-1252
    // The value has bits 0, 3, 6 and 9 set; bit 3 is the solid top line that the repeat test below
    // also checks.
    EXPECT_EQ(layout.items[0].frame, 0x0249);

    // Works in place. The two group markers disappear, and the four items between them give way to
    // 35 copies, so indexes taken before the call no longer fit.
    CBlkDescr::ExpandRepeatedGroups(layout);
    ASSERT_EQ(layout.items.size(), 149u); // 15 - 2 - 4 + 35 x 4
    std::vector<int> textCells;
    std::vector<int> amountCells;
    for (const BlkLayoutItem& item : layout.items)
    {
        if (item.cell >= 1000 && item.cell < 1100)
            textCells.push_back(item.top);
        if (item.cell >= 1100 && item.cell < 1200)
            amountCells.push_back(item.cell);
    }
    // The loop below indexes the vector, so a wrong count has to stop the test here.
    ASSERT_EQ(textCells.size(), 35u);
    for (int k = 0; k < 35; ++k)
    {
        // Copy k is moved down by k rows and its cell ids are raised by k. The last row, k = 34,
        // starts at 581 + 10608 = 11189 and holds amount cell 1134.
        EXPECT_EQ(textCells[static_cast<std::size_t>(k)], 581 + 312 * k);
        EXPECT_EQ(amountCells[static_cast<std::size_t>(k)], 1100 + k);
    }
    // Sum row and button moved down by 34 x 312 = 10608 twips.
    const BlkLayoutItem& sum = layout.items[147];
    EXPECT_EQ(sum.cell, 1200);
    EXPECT_EQ(sum.top, 893 + 10608);
    EXPECT_EQ(sum.bottom, 1361 + 10608);
    EXPECT_EQ(layout.items[148].cell, 300);
    EXPECT_EQ(layout.items[148].top, 1605 + 10608);
}

TEST(BlkLayoutTest, RepeatCountsWithoutANumberGiveOneCopy)
{
    // The first three texts give no usable number and must still leave the row there once; "3" is
    // the control case that does repeat.
    for (const char* count : {"0", "x", "", "3"})
    {
        SCOPED_TRACE(count);
        CBlkLayout layout;
        const std::string text = count;
        // The table begins with a zero byte so that offset 0 can mean no text. The count then
        // starts at offset 1, which is what the start marker's text refers to; for "" that offset
        // holds just the terminator.
        layout.strings.push_back(0);
        layout.strings.insert(layout.strings.end(), text.begin(), text.end());
        layout.strings.push_back(0);
        BlkLayoutItem start = Item(100, 200, 0);
        start.SetKind(kItemGroupStart);
        start.text = 1;
        BlkLayoutItem row = Item(100, 200, 0, 500);
        row.frame = 1 << 5; // a second-style top line
        BlkLayoutItem end = Item(200, 200, 0);
        end.SetKind(kItemGroupEnd);
        BlkLayoutItem below = Item(300, 400, 0, 600);
        layout.items = {start, row, end, below};
        CBlkDescr::ExpandRepeatedGroups(layout);
        const int copies = text == "3" ? 3 : 1;
        // The result is the copies of the row plus the item below, as both markers are taken out.
        ASSERT_EQ(layout.items.size(), static_cast<std::size_t>(copies + 1));
        EXPECT_EQ(layout.items[0].frame, 1 << 3); // the copy's top line becomes a solid one
        EXPECT_EQ(layout.items[static_cast<std::size_t>(copies - 1)].cell, 500 + copies - 1);
        // The item below moves by the height of the added copies: three copies add two rows of
        // 100, so it goes from 300 to 500, while one copy leaves it at 300.
        EXPECT_EQ(layout.items.back().top, 300 + 100 * (copies - 1));
    }
}

// A resource finder that supplies layout 902 itself and passes other numbers on. The bytes are
// static because the returned span does not own them and is read after the function has returned;
// they are built on the first request.
std::span<const std::uint8_t> UnclosedGroup(int number)
{
    static std::vector<std::uint8_t> bytes;
    if (number != 902)
        return FindLayoutResource(number);
    if (bytes.empty())
    {
        CBlkLayout layout;
        // The count "3" is valid, so the one thing that can prevent repetition is the absent end
        // marker.
        layout.strings = {0, '3', 0};
        BlkLayoutItem start = Item(100, 200, 0);
        start.SetKind(kItemGroupStart);
        start.text = 1;
        BlkLayoutItem row = Item(100, 200, 0, 500);
        row.SetContent(2);
        layout.items = {start, row};
        bytes = SerializeLayout(layout);
    }
    return bytes;
}

TEST(BlkLayoutTest, AGroupWithoutItsEndIsNotRepeatedAndItsMarkerNotDrawn)
{
    // The finder stays installed beyond this descriptor, so it is taken out again with a null
    // pointer at the end.
    SetLayoutResourceFinder(UnclosedGroup);
    CBlkDescr descr(kDescrPrinter);
    ASSERT_EQ(descr.BuildFromLayoutList({902, -1}, {}, 100, {}, CBlkDevice(), nullptr, true), 1);
    // The start marker is dropped and the row appears once with its own id 500, although the count
    // asks for three copies.
    ASSERT_EQ(descr.GetPage(0)->items.size(), 1u);
    EXPECT_EQ(descr.GetPage(0)->items[0].cell, 500);
    SetLayoutResourceFinder(nullptr);
}

TEST(BlkLayoutTest, DamagedLayoutsAreRefused)
{
    const auto good = FindLayoutResource(101);
    std::vector<std::uint8_t> bytes(good.begin(), good.end());
    struct Case
    {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // Each case breaks one property of a valid resource. The string size becomes 0x7FFF, far
    // beyond the data; the high byte 0x80 makes the 16-bit item count negative; text offset 26 is
    // the first one past the 26 string bytes; and font 29, stored from bit 2 upwards, is the first
    // past the fonts 0 to 28.
    const Case cases[] = {
        {"short", [](auto& b) { b.resize(10); }},
        {"one byte less", [](auto& b) { b.pop_back(); }},
        {"one byte more", [](auto& b) { b.push_back(0); }},
        {"string size past the end", [](auto& b) { b[12] = 0xFF; b[13] = 0x7F; }},
        {"negative item count", [](auto& b) { b[14 + 26 + 1] = 0x80; }},
        {"text offset past the strings", [](auto& b) { b[16 + 26 + 17] = 26; }},
        {"font 29", [](auto& b) { b[16 + 26 + 10] = static_cast<std::uint8_t>(29 << 2); }},
    };
    for (const Case& c : cases)
    {
        // A fresh copy for each case, so that a refusal comes from this damage and not from an
        // earlier one.
        std::vector<std::uint8_t> damaged = bytes;
        c.damage(damaged);
        CBlkLayout layout;
        EXPECT_FALSE(ParseLayout(damaged, layout)) << c.name;
    }
}

TEST(BlkLayoutTest, HiddenSectionsCloseTheirGap)
{
    // Section 66 at 1000-1200 is hidden; section 67 begins at 1300, so
    // everything from 1300 down moves up by 300.
    std::vector<BlkLayoutItem> items = {Item(500, 700, 0), Item(1000, 1200, 66), Item(1100, 1150, 66),
                                        Item(1300, 1500, 67), Item(1600, 1800, 0), Item(900, 950, 0)};
    // The list of section codes ends with 255.
    const std::uint8_t codes[] = {66, 255};
    CBlkDescr::HideSections(items, codes);
    // Hidden items are marked as removed and stay in the vector, so the indexes of the others
    // remain valid.
    EXPECT_TRUE(items[1].IsRemoved());
    EXPECT_TRUE(items[2].IsRemoved());
    EXPECT_EQ(items[0].top, 500);
    // The last item in the vector lies above the gap and stays. Position on the page decides what
    // moves, not the order of the items.
    EXPECT_EQ(items[5].top, 900);
    EXPECT_EQ(items[3].top, 1000);
    // The whole item is shifted, so it keeps its height of 200: 1300-1500 becomes 1000-1200.
    EXPECT_EQ(items[3].bottom, 1200);
    EXPECT_EQ(items[4].top, 1300);

    // Without a section 67 nothing moves; a code of 100 or more only hides.
    for (int code : {66, 102})
    {
        std::vector<BlkLayoutItem> plain = {Item(1000, 1200, code), Item(1300, 1500, 0)};
        const std::uint8_t list[] = {static_cast<std::uint8_t>(code), 255};
        CBlkDescr::HideSections(plain, list);
        EXPECT_TRUE(plain[0].IsRemoved());
        EXPECT_EQ(plain[1].top, 1300) << code;
    }

    // Codes 90-100: the items from the first one below the hidden ones move.
    std::vector<BlkLayoutItem> near = {Item(1000, 1200, 95), Item(1250, 1300, 96), Item(1400, 1500, 0)};
    const std::uint8_t list95[] = {95, 255};
    CBlkDescr::HideSections(near, list95);
    EXPECT_EQ(near[1].top, 1250); // another code of 90-100 is not where the gap ends
    // The gap is measured from the hidden top at 1000 to the first item outside codes 90-100, at
    // 1400, so that item moves up by 400.
    EXPECT_EQ(near[2].top, 1000);
}

TEST(BlkLayoutTest, ScalingForScreenAndPrint)
{
    CBlkDevice screen; // 96 pixels per inch: 15 twips a pixel
    std::vector<BlkLayoutItem> items = {Item(1440, 2880, 0)};
    items[0].left = 1440;
    items[0].right = 2888;
    // The arguments after the device are the zoom in per cent and the horizontal and vertical
    // offsets.
    CBlkDescr::ScaleItems(items, kDescrScreen, screen, 50, 0, 0, nullptr);
    // Zoom 50 halves left and right only: 720 and 1444 twips; 48 and 96
    // pixels (1444 x 96 / 1440 = 96.27); heights 96 and 192.
    EXPECT_EQ(items[0].left, 48);
    EXPECT_EQ(items[0].right, 96);
    EXPECT_EQ(items[0].top, 96);
    EXPECT_EQ(items[0].bottom, 192);

    std::vector<BlkLayoutItem> print = {Item(100, 200, 0), Item(100, 200, 0), Item(100, 200, 0)};
    print[1].display = 0x0080;                                  // screen only
    print[2].word = static_cast<std::uint16_t>(print[2].word | (2 << 4)); // light green
    // Printing keeps twips even though the device passed has a screen resolution, and adds the
    // offsets: 100 + 10 across and 100 + 20 down.
    CBlkDescr::ScaleItems(print, kDescrPrinter, screen, 100, 10, 20, nullptr);
    EXPECT_FALSE(print[0].IsRemoved());
    EXPECT_EQ(print[0].left, 110);
    EXPECT_EQ(print[0].top, 120);
    EXPECT_TRUE(print[1].IsRemoved());
    // This item has both display flags, so it is its light green fill that keeps it off the paper.
    EXPECT_TRUE(print[2].IsRemoved());
}

// A font substitution lookup. An empty answer means no replacement, and the set then keeps its own
// face, as the check on font 0 shows.
std::string CourierToMono(const std::string& section, const std::string& face)
{
    return section == "PrinterFont" && face == "Courier New" ? "DejaVu Sans Mono" : std::string();
}

TEST(BlkFontSetTest, TheTwentyNineFonts)
{
    BlkFontSet screen;
    screen.Create(0, 96);
    ASSERT_EQ(screen.GetCount(), 29);
    // Font 9: Arial 27 bold; 27 points at 96 pixels an inch are 36 pixels.
    EXPECT_EQ(screen.Get(9).face, "Arial");
    // The height is negative, as Windows writes a character height without internal leading: 27 x
    // 96 / 72 = 36.
    EXPECT_EQ(screen.Get(9).height, -36);
    EXPECT_EQ(screen.Get(9).weight, 700);
    EXPECT_EQ(screen.Get(13).face, "MS Sans Serif");
    EXPECT_TRUE(screen.Get(26).italic);
    EXPECT_EQ(screen.Get(14).pitchAndFamily, 0x30);
    EXPECT_EQ(screen.Get(18).weight, 400);
    BlkFontSet printer;
    // The printer set is sized in twips, 20 to a point, so it needs no resolution. The lookup
    // replaces the face of fonts 14 and 21.
    printer.Create(1, 0, CourierToMono);
    EXPECT_EQ(printer.Get(1).height, -220); // 11 points in twips
    EXPECT_EQ(printer.Get(14).face, "DejaVu Sans Mono");
    EXPECT_EQ(printer.Get(21).face, "DejaVu Sans Mono");
    EXPECT_EQ(printer.Get(0).face, "Arial");
    printer.Destroy();
    EXPECT_EQ(printer.GetCount(), 0);
}

// Records message boxes instead of showing them. The presenter is declared first because the
// scoped object holds its address; members are destroyed in reverse order, so the registration
// ends while the presenter still exists.
class BlkDescrTest : public ::testing::Test
{
protected:
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};

TEST_F(BlkDescrTest, CommonFormOnTheScreenIsOneLongPage)
{
    CBlkDescr descr(kDescrScreen);
    CBlkDevice device;
    // The layout list ends with -1. The result is the number of users of the built pages, so a
    // first successful build returns 1.
    ASSERT_EQ(descr.BuildFromLayoutList({158, 101, 156, -1}, {}, 100, {}, device, nullptr, false), 1);
    EXPECT_EQ(descr.GetPageCount(), 1); // no page-break marker
    const BlkPage* page = descr.GetPage(0);
    ASSERT_NE(page, nullptr);
    // Every cell of the three layouts is on the page once.
    for (int cell : {10, 20, 30, 40, 50, 60, 71, 81, 90, 100, 110, 1000, 1034, 1100, 1134, 1200, 1300, 300,
                     30000, 30010})
        EXPECT_GE(descr.FindItemByCell(cell), 0) << cell;
    // The repeated group has 35 rows, so 1034 is its last text cell and 1035 must not exist.
    EXPECT_EQ(descr.FindItemByCell(1035), -1);
    // The body lies below the header; the footer at its place on the page.
    const BlkPageItem* account = descr.GetItemByCell(60);
    const BlkPageItem* firstRow = descr.GetItemByCell(1000);
    const BlkPageItem* preparedBy = descr.GetItemByCell(30000);
    EXPECT_GT(firstRow->top, account->bottom);
    // 15874 twips cut to whole pixels of 15 twips: 15870, that is 1058 pixels
    // (a framed input cell is not inset).
    EXPECT_EQ(preparedBy->top, 1058);
    // Rows 312 twips apart: 20.8 pixels, after the cut to whole 15 twips.
    EXPECT_EQ(descr.GetItemByCell(1001)->top - firstRow->top, 21);
    // Cell navigation walks the input cells in item order.
    EXPECT_EQ(descr.NextCell(nullptr, 1000, 2), 1100);
    // Cell 0 stands for no current cell, and the walk then starts with the first input cell.
    EXPECT_EQ(descr.NextCell(nullptr, 0, 0), 30);
    // One pixel inside the top left corner, to keep the test clear of the item's edge.
    EXPECT_EQ(descr.CellAtPoint(firstRow->left + 1, firstRow->top + 1), 1000);
    // The array is not initialised, so the zero expected at index 4 has to be written by the call.
    // The two rows start at indexes 0 and 2.
    int cells[100];
    EXPECT_EQ(descr.CollectRowCells(cells, 100, 1000, 1101, 1100, nullptr), 1);
    EXPECT_EQ(cells[0], 1000);
    EXPECT_EQ(cells[2], 1001);
    EXPECT_EQ(cells[4], 0);

    // The descriptor already has its pages, so another build adds a user and ignores the new list.
    // The releases below must match: the first leaves one user, the second frees the pages, and a
    // further one reports -1.
    EXPECT_EQ(descr.BuildFromLayoutList({158, -1}, {}, 100, {}, device, nullptr, false), 2); // only counts
    EXPECT_EQ(descr.Release(), 1);
    EXPECT_EQ(descr.Release(), 0);
    EXPECT_EQ(descr.GetPage(0), nullptr);
    EXPECT_EQ(descr.Release(), -1);
}

TEST_F(BlkDescrTest, PagesOfTheListRaiseCellIds)
{
    CBlkDescr descr(kDescrScreen);
    // The -2 between the layouts begins a new page of the list. Later cell ids are raised by
    // 100000 so that the same layout can occur twice: 1000 becomes 101000 and 300 becomes 100300.
    // On the screen both still end up on page 0.
    ASSERT_EQ(descr.BuildFromLayoutList({101, -2, 101, -1}, {}, 100, {}, CBlkDevice(), nullptr, false), 1);
    EXPECT_GE(descr.FindItemByCell(1000), 0);
    EXPECT_GE(descr.FindItemByCell(101000), 0);
    EXPECT_GE(descr.FindItemByCell(100300), 0);
    // Items without a cell keep id 0 on either page; raising them would turn plain text into
    // cells.
    for (const BlkPageItem& item : descr.GetPage(0)->items)
        EXPECT_TRUE(item.cell == 0 || item.cell < 2000 || item.cell > 100000) << item.cell;
}

TEST_F(BlkDescrTest, PrintedFormStartsAPageAtEveryNewPageLayout)
{
    CBlkDescr descr(kDescrPrinter);
    ASSERT_EQ(descr.BuildFromLayoutList({158, 101, 156, -2, 158, 101, 156, -1}, {}, 100, {}, CBlkDevice(), nullptr,
                                        true),
              1);
    EXPECT_EQ(descr.GetPageCount(), 2);
    // The screen-only button is not printed; print keeps twips.
    bool button = false;
    for (const BlkPageItem& item : descr.GetPage(0)->items)
        button = button || item.cell == 300;
    EXPECT_FALSE(button);
    bool footerOnSecond = false;
    // The footer cell 30000 carries the bias of the second page. Its top is the exact 15874 twips,
    // without the cut to whole pixels that the screen build makes.
    for (const BlkPageItem& item : descr.GetPage(1)->items)
        if (item.cell == 130000)
            footerOnSecond = item.top == 15874;
    EXPECT_TRUE(footerOnSecond);
}

TEST_F(BlkDescrTest, PrintBuildStaysInsideItsPageSlots)
{
    // A first layout without the new-page flag starts page 0; more than 101
    // pages fail instead of writing past the slots.
    CBlkDescr descr(kDescrPrinter);
    ASSERT_EQ(descr.BuildFromLayoutList({101, -1}, {}, 100, {}, CBlkDevice(), nullptr, true), 1);
    EXPECT_EQ(descr.GetPageCount(), 1);
    // Needed before the next build, which would otherwise just count another user of the existing
    // page.
    descr.Release();
    std::vector<int> list;
    // Each layout 158 starts a page, so 102 of them need one more than there are slots.
    for (int i = 0; i < 102; ++i)
        list.push_back(158);
    list.push_back(-1);
    EXPECT_EQ(descr.BuildFromLayoutList(list, {}, 100, {}, CBlkDevice(), nullptr, true), -1);
    EXPECT_EQ(descr.GetLastError(), EDescrError::TooManyPages);
    // A failed build leaves no user and no page behind, and so the same descriptor can be built
    // again below.
    EXPECT_EQ(descr.GetUserCount(), 0);
    EXPECT_EQ(descr.GetPage(0), nullptr);
    // Takes out one entry, which leaves 101 layouts and the closing -1: the largest list that
    // fits.
    list.erase(list.begin() + 1, list.begin() + 2); // 101 pages fit
    EXPECT_EQ(descr.BuildFromLayoutList(list, {}, 100, {}, CBlkDevice(), nullptr, true), 1);
    EXPECT_EQ(descr.GetPageCount(), 101);
}

TEST_F(BlkDescrTest, MainAppendixPagesHoldAHundredRowsAboveTheFooter)
{
    CBlkDescr descr(kDescrPrinter);
    ASSERT_EQ(descr.BuildFromLayoutList({100, -2, 100, -1}, {}, 100, {}, CBlkDevice(), nullptr, true), 1);
    ASSERT_EQ(descr.GetPageCount(), 2);
    for (int page = 0; page < 2; ++page)
    {
        // Filled anew for each page. The pointers refer to the descriptor's own items and hold as
        // long as its pages are not released.
        std::map<int, const BlkPageItem*> cells;
        for (const BlkPageItem& item : descr.GetPage(page)->items)
            if (item.cell != 0)
                cells[item.cell] = &item;
        // Page 0 keeps the plain ids and page 1 adds 100000, so one list of local ids serves both.
        const int bias = page * 100000;
        for (int local : {10, 20, 30, 40, 50, 990, 2500, 7000, 8000, 1000, 1099, 2000, 2001, 2099, 3099, 4099, 5099,
                          6099, 30000, 30010})
            EXPECT_TRUE(cells.count(bias + local)) << bias + local;
        // The rows run from 1000 to 1099; this would be a row 101.
        EXPECT_FALSE(cells.count(bias + 1100));
        // Rows 139 twips apart; the last one ends above the footer.
        EXPECT_EQ(cells[bias + 2001]->top - cells[bias + 2000]->top, 139);
        EXPECT_LE(cells[bias + 2099]->bottom, cells[bias + 30000]->top);
    }
}

TEST_F(BlkDescrTest, MissingLayoutGivesADefinedError)
{
    // Type 24 names layout 123, which does not exist.
    CBlkDescr descr(kDescrScreen);
    // The first layout of the list does exist, so this also checks that work done before the
    // failure is thrown away.
    EXPECT_EQ(descr.BuildFromLayoutList({158, 123, 156, -1}, {}, 100, {}, CBlkDevice(), nullptr, false), -1);
    EXPECT_EQ(descr.GetLastError(), EDescrError::MissingLayout);
    EXPECT_EQ(descr.GetErrorLayout(), 123);
    EXPECT_EQ(descr.GetUserCount(), 0);
    EXPECT_EQ(descr.GetPage(0), nullptr);
    // The error code and the layout number outlast the failed build, and the message is made from
    // them.
    descr.ReportError();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Blankettlayout 123 saknas.");

    // Conversion to pixels needs the device's resolution, so a zero is refused before anything is
    // built. The new error replaces the earlier one.
    CBlkDevice none;
    none.logPixelsY = 0;
    EXPECT_EQ(descr.BuildFromLayoutList({158, -1}, {}, 100, {}, none, nullptr, false), -1);
    EXPECT_EQ(descr.GetLastError(), EDescrError::NoResolution);
}

// A finder for two small layouts, with one static buffer per number because the returned spans
// refer to them. Section 5 gets cell 1005 at 500 twips and section 6 gets cell 1006 at 600.
std::span<const std::uint8_t> TwoSections(int number)
{
    // Layout 900: one item of section 5 and one of section 6; layout 901
    // the same one page further down.
    static std::vector<std::uint8_t> bytes[2];
    if (number != 900 && number != 901)
        return FindLayoutResource(number);
    auto& b = bytes[number - 900];
    if (b.empty())
    {
        CBlkLayout layout;
        layout.strings = {0};
        for (int section : {5, 6})
        {
            BlkLayoutItem item = Item(100 * section, 100 * section + 50, section, 1000 + section);
            item.SetContent(2);
            layout.items.push_back(item);
        }
        b = SerializeLayout(layout);
    }
    return b;
}

// Lets the test choose whether the layouts of one build share the first hidden list.
class CSectionBlock : public CBlkData
{
public:
    bool ShareHiddenSections() const override { return share; }
    bool share = false;
};

TEST_F(BlkDescrTest, EachLayoutTakesItsOwnHiddenList)
{
    SetLayoutResourceFinder(TwoSections);
    for (bool share : {false, true})
    {
        SCOPED_TRACE(share);
        // A new block and a new descriptor for each round; a descriptor that already had pages
        // would just count another user.
        CSectionBlock block;
        block.share = share;
        CBlkDescr descr(kDescrPrinter);
        // Hide 5 in the first layout and 6 in the second.
        ASSERT_EQ(descr.BuildFromLayoutList({900, 901, -1}, {5, 255, 6, 255}, 100, {}, CBlkDevice(), &block, true), 1);
        int fives = 0;
        int sixes = 0;
        for (const BlkPageItem& item : descr.GetPage(0)->items)
        {
            // The comparison adds 0 or 1. Removed items are not on the page, so the sums count
            // what is still visible.
            fives += item.cell == 1005;
            sixes += item.cell == 1006;
        }
        // With separate lists the first layout keeps section 6 and the second keeps section 5, one
        // of each. With sharing the list {5} applies to both layouts, so no 5 and two 6 remain.
        EXPECT_EQ(fives, share ? 0 : 1);
        EXPECT_EQ(sixes, share ? 2 : 1);
    }
    SetLayoutResourceFinder(nullptr);
}

TEST_F(BlkDescrTest, OffsetsMoveTheLayout)
{
    // Offsets are tenths of a millimetre: 10 mm right is 567 twips.
    CBlkDescr descr(kDescrPrinter);
    // The offset of 100 tenths is 10 mm, and 10 / 25.4 x 1440 gives 566.9, rounded to 567.
    ASSERT_EQ(descr.BuildFromLayoutList({158, -1}, {}, 100, {100, 0, -1}, CBlkDevice(), nullptr, true), 1);
    const BlkPageItem* company = descr.GetItemByCell(10);
    ASSERT_NE(company, nullptr);
    // In twips this is 1703; a print build does not convert to pixels.
    EXPECT_EQ(company->left, 1134 + 567 + 2); // an item without lines is inset by 2
}
} // namespace
