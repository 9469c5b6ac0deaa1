/*
 * Drives CLinePrint through short print jobs and compares pages, positions and texts with values
 * worked out by hand from the fixed metrics. Printing calls add command objects to page lists, and
 * text is drawn when PlayPage runs a page's commands against a device context. The tests therefore
 * look in two places: the stored commands for layout, and the texts a fresh context recorded for
 * what is settled at play time, such as page totals. BeginDocument and SetFont come first in the
 * fixture, since the expected heights and widths rest on that font. Stored pages count from 0,
 * played pages from 1.
 */
#include "print/line_print.h"

#include "print/print_data.h"
#include "print/printer_settings.h"
#include "tests/print/fixed_metrics_dc.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
// A4 at 1440 dpi with 25 mm margins: left/top/right/bottom 1417 twips,
// page 11906 x 16838, limit 15421. The default 10 pt font is 200 twips high,
// its lines 240 twips; each character is 100 twips wide.
constexpr int kMargin = 1417;
// A line whose bottom reaches this y no longer fits: 16838 - 1417 = 15421, which leaves 14004
// twips below the top margin, or 58 lines of 240.
constexpr int kLimit = 16838 - kMargin;

// Smallest concrete print data. The tests use the printing calls it inherits directly and bind it
// to an engine with SetEngine.
class CContent : public CPrintData
{
public:
    std::function<void(CContent&)> body;
    int PrintContents(unsigned) override
    {
        if (body)
            body(*this);
        return 1;
    }
};

class LinePrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.BeginDocument(&dc);
        engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    }

    // The texts that page `number` draws when played.
    std::vector<CFixedMetricsDC::CDrawn> Played(int number)
    {
        // Playing into a separate context keeps the result to this one page and leaves the context
        // used for measuring untouched.
        CFixedMetricsDC target;
        engine.PlayPage(target, number, 0);
        return target.drawn;
    }

    // Picks the commands of one type from a page, counted from 0, in the order they were added.
    // The pointers still belong to the page list, so fetch them again after a call that may move
    // or remove commands.
    template <class T>
    std::vector<T*> CommandsOf(int page)
    {
        std::vector<T*> found;
        for (auto& c : engine.GetPageList(page).commands)
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        return found;
    }

    // Declared before the engine, which is given its address in SetUp, so that it is destroyed
    // after the engine.
    CFixedMetricsDC dc;
    CLinePrint engine;
};

TEST_F(LinePrintTest, ColumnPositionsCoverMarginsAndPaperEdges)
{
    // Columns 0 to 100 span the 9072 twips between the margins. From 100 to 200 they cross the
    // right margin, so 150 is 10489 + 1417 / 2 = 11197, while -50 lies halfway into the left
    // margin at 708. Past 200 the result is 0.
    const struct
    {
        int column;
        int x;
    } cases[] = {
        {0, kMargin},     {100, 11906 - kMargin}, {50, kMargin + 9072 / 2}, {-100, 0},  {-50, kMargin / 2},
        {-150, 6947},     {200, 11906},           {201, 0},                 {150, 11197},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.ColumnToX(c.column), c.x) << "column " << c.column;
}

TEST_F(LinePrintTest, LineThatReachesTheLimitGoesToTheNextPage)
{
    // Touching the limit is already too far: a top of 15181 gives a bottom of 15421 and breaks,
    // while 15180 ends at 15420 and stays.
    const struct
    {
        int y;
        int page;
    } cases[] = {{kLimit - 240, 1}, {kLimit - 241, 0}};
    for (const auto& c : cases)
    {
        // A fresh engine for each case, so the page count starts at 0 again.
        CLinePrint e;
        e.BeginDocument(&dc);
        e.SetFont("Arial", 0x20, 10, false, false, false, false);
        e.ApplyPendingPageBreak();
        e.MoveTo(5000, c.y, -1);
        e.PrintText("Text", 0);
        EXPECT_EQ(e.GetPage(), c.page) << "y " << c.y;
        const auto& texts = e.GetPageList(c.page).commands;
        auto* text = dynamic_cast<CPCDrawText*>(texts.back().get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetRect().left, 5000) << "the text keeps its x";
        EXPECT_EQ(text->GetRect().top, c.page ? kMargin : c.y);
    }
}

TEST_F(LinePrintTest, LineSpacingAndPercentOfALine)
{
    engine.ApplyPendingPageBreak();
    const int y0 = engine.GetY();
    engine.NewLine(100);
    EXPECT_EQ(engine.GetY() - y0, 240);
    // With this spacing a full line is 200 * 1200 / 100 = 2400 twips, but half a line is not 1200:
    // it is taken from 270 percent of the font height, 540, and gives 270.
    engine.SetLineSpacing(1200);
    int y = engine.GetY();
    engine.NewLine(50);
    EXPECT_EQ(engine.GetY() - y, 200 * 270 / 100 * 50 / 100);
    y = engine.GetY();
    engine.NewLine(100);
    EXPECT_EQ(engine.GetY() - y, 2400);
}

TEST_F(LinePrintTest, NeedLinesBreaksOnlyAwayFromTheTop)
{
    // A hundred lines need 24000 twips, more than a page holds, but at the top a break would gain
    // no room, so none is requested.
    engine.NeedLines(100);
    EXPECT_FALSE(engine.IsBreakPending());
    engine.PrintAt(0, "Rad", 1);
    engine.NeedLines(3);
    EXPECT_FALSE(engine.IsBreakPending());
    // The break is only marked as pending here.
    engine.NeedLines(100);
    EXPECT_TRUE(engine.IsBreakPending());
}

TEST_F(LinePrintTest, OrientationChangesNowAtTheTopAndOnTheNextPageOtherwise)
{
    engine.SetOrientation(2);
    EXPECT_EQ(engine.GetPageWidth(), 16838) << "at the top-left the page turns at once";
    engine.SetOrientation(1);
    EXPECT_EQ(engine.GetPageWidth(), 11906);

    engine.PrintAt(0, "Stående", 1);
    engine.SetOrientation(2);
    EXPECT_EQ(engine.GetPageWidth(), 11906) << "mid-page the current page keeps its orientation";
    // This print carries out the waiting break, and the new page takes the orientation set before
    // it.
    engine.PrintAt(0, "Liggande", 1);
    EXPECT_EQ(engine.GetPage(), 1);
    EXPECT_EQ(engine.GetPageList(1).orientation, 2);
    EXPECT_EQ(engine.GetPageWidth(), 16838);
}

TEST_F(LinePrintTest, BlockCutByAPageBreakMovesWhole)
{
    engine.ApplyPendingPageBreak();
    // Room for two lines but not three: the tops would be 14821, 15061 and 15301, and the third
    // line would end at 15541, past 15421. That overflow takes the two lines already placed along
    // to the next page.
    engine.MoveTo(-1, kLimit - 600, -1);
    CPCBlock* block = engine.BeginBlock(3);
    ASSERT_NE(block, nullptr);
    for (const char* line : {"ett", "två", "tre"})
        engine.PrintAt(0, line, 1);
    EXPECT_TRUE(CommandsOf<CPCDrawText>(0).empty());
    auto texts = CommandsOf<CPCDrawText>(1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->GetText(), "ett");
    EXPECT_EQ(texts[0]->GetRect().top, kMargin);
    EXPECT_EQ(texts[1]->GetRect().top, kMargin + 240);
    EXPECT_EQ(texts[2]->GetRect().top, kMargin + 480);
}

// Page numbers are stored before the size of their group is known, so the total is filled in when
// the page is played.
TEST_F(LinePrintTest, PageNumbersShowTheirGroupsTotal)
{
    engine.PrintPageNumber(100, 1, true, false);
    engine.RequestPageBreak();
    engine.PrintPageNumber(100, 2, true, false);
    engine.RequestPageBreak();
    engine.StartPageGroup();
    engine.PrintPageNumber(100, 1, true, true);
    EXPECT_EQ(Played(1).at(0).text, "1(2)");
    EXPECT_EQ(Played(2).at(0).text, "2(2)");
    EXPECT_TRUE(Played(3).empty()) << "a group of one page hides its number";

    // The format is also chosen at play time: the same stored page now reads 1/2 instead of 1(2).
    print_state::SetPageNumberRegime(true, 3);
    EXPECT_EQ(Played(1).at(0).text, "1/2");
    // This setting lives outside the engine, so it must be put back or later tests would see the
    // other format.
    print_state::SetPageNumberRegime(false, 0);
}

TEST_F(LinePrintTest, GroupsBeyondTheTableHaveNoTotal)
{
    // Runs once more than the table has slots. The break requested in the last round is still
    // pending, so the last page is the one holding the number of the group without a slot.
    for (int g = 0; g <= CLinePrint::kMaxGroups; ++g)
    {
        engine.PrintPageNumber(100, 1, true, false);
        engine.RequestPageBreak();
        engine.StartPageGroup();
    }
    EXPECT_EQ(Played(engine.GetPageCount()).at(0).text, "1") << "group 251 has no slot";
    EXPECT_EQ(Played(1).at(0).text, "1(1)");
}

TEST_F(LinePrintTest, TitleRepeatsWithSuffixAndAbsorbsTheLineFeed)
{
    CContent report;
    report.SetEngine(&engine);
    report.SetTitle("Rapport");
    engine.SetPageHeader(false, "", "", "", false, false, &report, 0, 0);
    std::vector<int> firstYOnPage;
    // At most 58 lines fit on a page even without a title, so 130 rows need at least three pages.
    for (int i = 0; i < 130; ++i)
    {
        report.PrintAt(0, "Rad", 0);
        // Records the top of the first row on each page, the first time that page is seen.
        if (static_cast<int>(firstYOnPage.size()) <= engine.GetPage())
            firstYOnPage.push_back(CommandsOf<CPCDrawText>(engine.GetPage()).back()->GetRect().top);
        report.NewLine(100);
    }
    ASSERT_GE(engine.GetPageCount(), 3);
    EXPECT_EQ(Played(1).at(0).text, "Rapport");
    EXPECT_EQ(Played(2).at(0).text, "Rapport, forts.");
    EXPECT_EQ(Played(3).at(0).text, "Rapport, forts.");
    // The page's first line follows the title directly on every page: the
    // line feed that broke the page adds nothing.
    EXPECT_EQ(firstYOnPage.at(1), firstYOnPage.at(0));
    EXPECT_EQ(firstYOnPage.at(2), firstYOnPage.at(0));
    // The report is a local object and is destroyed before the fixture's engine, so the binding
    // ends here.
    report.SetEngine(nullptr);
}

// Without an engine the calls must still be harmless: positions come back as -1 and text is
// returned uncut.
TEST(PrintDataTest, UnboundObjectDoesNothing)
{
    CContent data;
    int x = 0, y = 0, page = 0;
    data.GetPosition(x, y, page);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(page, -1);
    EXPECT_EQ(data.FitText("lång text", 0, 1, 0), "lång text");
    data.PrintAt(0, "text", 1);
    data.SetTitle("T");
    EXPECT_EQ(data.PrintTitle(), 1);
    // Asked after PrintTitle, the title has its continuation suffix even though there was no
    // engine to draw it.
    EXPECT_EQ(data.GetTitle(), "T, forts.");
}

// At 20000 twips the text exceeds the whole page height of 16838, so no page break can make it
// fit. Each call may move on by one page at most, or the search for room would never end.
TEST_F(LinePrintTest, TextTallerThanThePageIsPlacedOnce)
{
    engine.SetFont("Arial", 0x20, 1000, false, false, false, false); // 20000 twips
    engine.PrintCentered(0, 100, "Jätte", 0);
    engine.PrintRight(100, "Jätte", 0);
    EXPECT_LE(engine.GetPage(), 2);
}

TEST_F(LinePrintTest, ObjectPagesStopWhenTheObjectSaysSo)
{
    struct CObject : CPrintData
    {
        int answerMore = 0;
        int calls = 0;
        bool PrepareObjectPage(int, const CPrintRect&, int, int, int& more) override
        {
            ++calls;
            // The engine asks for another page as long as this is nonzero.
            more = answerMore;
            return true;
        }
    };
    CObject once;
    engine.PrintObject(&once, 1, 0);
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(CommandsOf<CPCObject>(0).size(), 1u);

    CObject forever;
    forever.answerMore = 1;
    CLinePrint e;
    e.BeginDocument(&dc);
    e.PrintObject(&forever, 1, 0);
    EXPECT_LE(forever.calls, 10000) << "an object that never finishes is stopped";
}

TEST_F(LinePrintTest, WordWrappedTextThatWouldRunPastTheBottomStartsANewPage)
{
    engine.PrintAt(0, "Rad", 1);
    // Only 300 twips remain, enough for one line of the paragraph. It is not split: a single
    // command holds all of it at the top of the next page.
    engine.MoveTo(-1, kLimit - 300, -1);
    const std::string text(40, 'x');
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "ord ";
    engine.PrintWordWrapped(words, 0, 30, 0, 0); // about 5 lines of 240
    auto wrapped = CommandsOf<CPCDrawText>(1);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0]->GetRect().top, kMargin);
    EXPECT_LT(engine.GetY(), kLimit);
}

TEST_F(LinePrintTest, WrappedTextContinuesOverPagesPartByPart)
{
    std::string text;
    // The mark @R ends a line within the text. With 58 lines to a page, 150 lines need three
    // parts.
    for (int i = 0; i < 150; ++i)
        text += "Rad nummer " + std::to_string(i) + "@R";
    engine.PrintWrappedText(text, "Arial", 10, 0, 100, false, false, false, 0, false);
    std::vector<int> parts;
    for (int p = 0; p < engine.GetPageCount(); ++p)
        for (auto* ml : CommandsOf<CPCMLDrawText>(p))
            parts.push_back(ml->GetPart());
    EXPECT_EQ(parts, (std::vector<int>{0, 1, 2}));
    // Each part draws its own lines: the first of page 2 continues page 1.
    const auto page1 = Played(1), page2 = Played(2);
    ASSERT_FALSE(page1.empty());
    ASSERT_FALSE(page2.empty());
    EXPECT_EQ(page1.front().text, "Rad nummer 0");
    // The prefix "Rad nummer " is 11 characters long, so the rest is the line's number.
    const int lastOnPage1 = std::stoi(page1.back().text.substr(11));
    EXPECT_EQ(page2.front().text, "Rad nummer " + std::to_string(lastOnPage1 + 1));
}

TEST_F(LinePrintTest, ContentGeometry)
{
    engine.ApplyPendingPageBreak();
    // The rule is moved down from 1001 to 1020, and a second one drawn at once lands on the same y
    // instead of creeping further.
    engine.MoveTo(-1, 1001, -1);
    engine.DrawHorizontalLine(0, 100, 0, 0);
    EXPECT_EQ(CommandsOf<CPCFillRect>(0).back()->GetTop(), 1020);
    engine.DrawHorizontalLine(0, 100, 0, 0);
    EXPECT_EQ(CommandsOf<CPCFillRect>(0).back()->GetTop(), 1020);

    // Scales 0 and 1000 give the full size, just as 100 does. Half of 2381 is rounded up to 1191.
    const struct
    {
        int scale;
        int height;
    } pictures[] = {{100, 2381}, {0, 2381}, {1000, 2381}, {50, 1191}};
    for (const auto& p : pictures)
        EXPECT_EQ(engine.PrintPicture("none.png", 0, p.scale, 0, 100), p.height) << "scale " << p.scale;

    EXPECT_EQ(engine.FitText("abc", 0, 10, 0), "abc");
    EXPECT_EQ(engine.FitText("W", 0, 0, 0), "W");
    // Ten columns are 907 twips, room for nine characters: six letters and three dots. With 2 as
    // the last argument the end of the text is kept instead of the start.
    EXPECT_EQ(engine.FitText("abcdefghijklmnop", 0, 10, 0), "abcdef...");
    EXPECT_EQ(engine.FitText("abcdefghijklmnop", 0, 10, 2), "...klmnop");

    engine.MoveTo(kMargin, -1, -1);
    engine.PrintCentered(0, 100, "ab", 0);
    EXPECT_EQ(engine.GetX(), (kMargin + 11906 - kMargin) / 2 + 200 + 1);
}
}

namespace
{
TEST(PrintCommandTest, CommandsDrawWhatTheyHoldWhenPlayed)
{
    CFixedMetricsDC dc;
    // A wrapped text that needs more lines than it was laid out with is
    // widened to the left by at most 10 twips.
    CPCDrawText text("ett två tre fyra", CPrintRect{1000, 0, 1700, 2000}, kTextWrapped, 2);
    text.Play(dc, 0);
    ASSERT_FALSE(dc.drawn.empty());
    EXPECT_EQ(dc.drawn[0].x, 990);

    CFixedMetricsDC frames;
    CPCRect(CPrintRect{0, 0, 100, 100}, 5, 5, 5, 5).Play(frames, 0);
    EXPECT_EQ(frames.lines, 0) << "style 5 draws no border";
    // One of the four sides has style 5, so three lines are drawn. The counter runs on, and the
    // zero-height fill below makes it four.
    CPCRect(CPrintRect{0, 0, 100, 100}, 0, 1, 5, 0).Play(frames, 0);
    EXPECT_EQ(frames.lines, 3);
    CPCFillRect(CPrintRect{0, 50, 100, 50}, 0).Play(frames, 0);
    EXPECT_EQ(frames.lines, 4) << "a zero-height fill is a line";
    EXPECT_EQ(frames.fills, 0);

    std::string late = "tidigt";
    // Given a plain pointer, the command reads the string when played, so the string must live
    // until then and later changes show.
    CPCStringRef ref(CPrintRect{0, 0, 1000, 240}, &late);
    late = "sent";
    CFixedMetricsDC refs;
    ref.Play(refs, 0);
    ASSERT_EQ(refs.drawn.size(), 1u);
    EXPECT_EQ(refs.drawn[0].text, "sent");

    // A shared text stays with the command after its filler let it go.
    auto shared = std::make_shared<std::string>("3");
    CPCStringRef owned(CPrintRect{0, 0, 1000, 240}, std::shared_ptr<const std::string>(shared));
    *shared = "12";
    shared.reset();
    CFixedMetricsDC ownedRefs;
    owned.Play(ownedRefs, 0);
    ASSERT_EQ(ownedRefs.drawn.size(), 1u);
    EXPECT_EQ(ownedRefs.drawn[0].text, "12");
}

TEST_F(LinePrintTest, BlockPageOfADuplexPrinterStartsOnAFrontSide)
{
    struct CForm : CPrintData
    {
        CPrinterMode mode;
        const CPrinterMode* GetDevMode() override { return &mode; }
    };
    // The first page has index 0, so index 1 is the back of its sheet. With duplex 2 and kind 1
    // the block skips that back and starts at index 2; in the other cases it takes the next page.
    const struct
    {
        int duplex;
        int kind;
        int page;
    } cases[] = {{2, 1, 2}, {1, 1, 1}, {2, 0, 1}};
    for (const auto& c : cases)
    {
        CLinePrint e;
        e.BeginDocument(&dc);
        CForm form;
        form.mode.duplex = c.duplex;
        form.SetEngine(&e);
        form.SetPrinter(nullptr, nullptr);
        form.PrintAt(0, "Första sidan", 1);
        form.StartBlockPage(&form, c.kind, 0);
        EXPECT_EQ(e.GetPage(), c.page) << "duplex " << c.duplex << " kind " << c.kind;
        form.SetEngine(nullptr);
    }
}
}

namespace
{
TEST_F(LinePrintTest, WidowControlPullsTheLastLinesOfThePreviousPage)
{
    int row = 0;
    // Fills the first page until a row lands on the second. The cap on rows ends the loop should
    // the page never turn.
    while (engine.GetPage() == 0 && row < 1000)
        engine.PrintAt(0, "Rad " + std::to_string(++row), 1);
    ASSERT_EQ(engine.GetPage(), 1);
    const std::size_t before = CommandsOf<CPCDrawText>(0).size();
    // One line is on the new page: two more come over to make it four lines.
    engine.KeepLinesTogether(4);
    // With 58 rows on the first page, row 59 opens the second. Rows 57 and 58 leave the first page
    // and stand above it, at 1417 and 1657, which pushes row 59 down to 1897 and the current y to
    // 2137.
    EXPECT_EQ(CommandsOf<CPCDrawText>(0).size(), before - 2);
    std::map<std::string, int> tops;
    for (auto* text : CommandsOf<CPCDrawText>(1))
        tops[text->GetText()] = text->GetRect().top;
    EXPECT_EQ(tops, (std::map<std::string, int>{{"Rad " + std::to_string(row - 2), kMargin},
                                                 {"Rad " + std::to_string(row - 1), kMargin + 240},
                                                 {"Rad " + std::to_string(row), kMargin + 480}}));
    EXPECT_EQ(engine.GetY(), kMargin + 3 * 240);
}
}

namespace
{
// A cell leaves y alone so that the next cell of the row starts at the same height. Short text on
// one line gets the plain command; a line feed, or a 30-character word without blanks, calls for
// the multi-line one.
TEST_F(LinePrintTest, CellsChooseTheirTextCommandAndKeepY)
{
    engine.ApplyPendingPageBreak();
    const int y = engine.GetY();
    const struct
    {
        unsigned flags;
        const char* text;
        bool plain; // a plain text command, else a multi-line one
    } cases[] = {
        {DT_RIGHT, "12 345,00", true},
        {DT_CENTER, "kort", true},
        {DT_RIGHT, "ettmycketlångtordutanblanksteg", false},
        {DT_LEFT, "rad ett\nrad två", false},
    };
    for (const auto& c : cases)
    {
        const std::size_t plainBefore = CommandsOf<CPCDrawText>(0).size();
        const std::size_t mlBefore = CommandsOf<CPCMLDrawText>(0).size();
        engine.PrintCell(0, 20, 600, 240, c.text, c.flags, 0, 0, 0, 0);
        EXPECT_EQ(CommandsOf<CPCDrawText>(0).size() - plainBefore, c.plain ? 1u : 0u) << c.text;
        EXPECT_EQ(CommandsOf<CPCMLDrawText>(0).size() - mlBefore, c.plain ? 0u : 1u) << c.text;
        EXPECT_EQ(engine.GetY(), y) << "the caller advances by the row height";
    }
    // Line feeds are turned into the engine's own line mark before the text is stored.
    EXPECT_EQ(CommandsOf<CPCMLDrawText>(0).back()->GetText(), "rad ett@Rrad två");
    EXPECT_EQ(CommandsOf<CPCRect>(0).size(), 4u);
}
}

// What counts is whether the last page shows something: a line feed, a font change or an empty
// block does not keep it, while a text or a rule does.
TEST_F(LinePrintTest, ALastPageWithNothingOnItIsTakenBack)
{
    struct SCase
    {
        const char* name;
        std::function<void(CLinePrint&)> last; // what follows the break after page one
        int pages;
    };
    const SCase cases[] = {
        {"a line feed after the break", [](CLinePrint& e) { e.NewLine(100); }, 1},
        {"a font and a block only",
         [](CLinePrint& e) {
             e.NewLine(100);
             e.SetFont("Arial", 0x20, 12, true, false, false, false);
             e.EndBlock(e.BeginBlock(3));
         },
         1},
        {"a text on the new page", [](CLinePrint& e) { e.PrintAt(0, "Noter", 1); }, 2},
        {"a rule on the new page", [](CLinePrint& e) { e.DrawHorizontalLine(0, 100, 1, 0); }, 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLinePrint job;
        job.BeginDocument(&dc);
        job.SetFont("Arial", 0x20, 10, false, false, false, false);
        job.PrintPageNumber(100, 1, true, false);
        job.PrintAt(0, "Balansräkning", 1);
        job.RequestPageBreak();
        c.last(job);
        // Called after the last output and before playing, because the group total must shrink
        // too: the first page then reads 1(1) and not 1(2).
        job.DropEmptyLastPage();
        EXPECT_EQ(job.GetPageCount(), c.pages);
        CFixedMetricsDC first;
        job.PlayPage(first, 1, 0);
        ASSERT_FALSE(first.drawn.empty());
        EXPECT_EQ(first.drawn.at(0).text, c.pages == 1 ? "1(1)" : "1(2)");
    }
}

// The only page is never removed, so a job has at least one page to play.
TEST_F(LinePrintTest, AOnePageJobKeepsItsPageEvenWhenEmpty)
{
    engine.DropEmptyLastPage();
    EXPECT_EQ(engine.GetPageCount(), 1);
}
