/*
 * Lays out short marked-up texts with CMLDC on a context that records each drawn piece, so that
 * every position can be worked out by hand. DrawML returns the height used, and GetEndPos tells
 * where in the text the next call should go on. The last tests cover what depends on the mode and
 * on one layout being started inside another.
 */
#include "print/ml_dc.h"

#include "tests/print/fixed_metrics_dc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Characters 100 twips wide, lines 240 twips high: a 1000-twip box holds 10
// characters a line.
class MLDCTest : public ::testing::Test
{
protected:
    void SetUp() override { ml.SetBaseFont("Arial", -200, false, false, false, false); }
    // The box is made just high enough for the given number of lines, so 2 gives 480 twips. Only
    // the drawn pieces are cleared; dc.fills and dc.lines go on counting from call to call.
    int Draw(const std::string& text, int lines, std::size_t start = 0, int mode = CMLDC::kPrint)
    {
        dc.drawn.clear();
        return ml.DrawML(mode, text, CPrintRect{0, 0, 1000, 240 * lines}, DT_NOPREFIX, true, start);
    }
    // Declared before ml, which holds a pointer to it, so it is built first and destroyed last.
    CFixedMetricsDC dc;
    CMLDC ml{&dc};
};

TEST_F(MLDCTest, LongTextStopsAtTheLastLineAndContinues)
{
    const std::string text = "aaa bbb ccc ddd eee fff";
    // "aaa bbb" takes 700 twips, but with " ccc" it would be 1100, so the line breaks there. Two
    // lines fill the box.
    EXPECT_EQ(Draw(text, 2), 480);
    ASSERT_EQ(dc.drawn.size(), 2u);
    EXPECT_EQ(dc.drawn[0].text, "aaa bbb");
    EXPECT_EQ(dc.drawn[1].text, "ccc ddd");
    // Position 16: the space at the break is passed over, so the next part starts on a word.
    EXPECT_EQ(ml.GetEndPos(), text.find("eee"));
    EXPECT_EQ(Draw(text, 2, ml.GetEndPos()), 240);
    ASSERT_EQ(dc.drawn.size(), 1u);
    EXPECT_EQ(dc.drawn[0].text, "eee fff");
    EXPECT_EQ(ml.GetEndPos(), text.size());
}

TEST_F(MLDCTest, MarkupCases)
{
    Draw("abcdefghijklmnop", 5);
    ASSERT_EQ(dc.drawn.size(), 2u);
    EXPECT_EQ(dc.drawn[0].text, "abcdefghij") << "a word wider than the line is split";
    EXPECT_EQ(dc.drawn[1].text, "klmnop");

    Draw("a@@b", 5);
    ASSERT_EQ(dc.drawn.size(), 3u);
    EXPECT_EQ(dc.drawn[1].text, "@");
    EXPECT_EQ(dc.drawn[2].top, dc.drawn[0].top) << "a doubled @ does not break the line";

    EXPECT_EQ(Draw("ett@ptvå", 5), 240);
    EXPECT_EQ(ml.GetEndPos(), 5u) << "@p ends the part in print mode";

    // "ord" is 300 wide and must end at 900, so it starts at 600.
    Draw("@hord@90", 5);
    ASSERT_EQ(dc.drawn.size(), 1u);
    EXPECT_EQ(dc.drawn[0].x, 900 - 300) << "right-aligned to end at 90 %";

    // From 500 only five characters fit before the right edge, so each word gets a line of its
    // own.
    Draw("@v50aaa bbb ccc", 5);
    ASSERT_EQ(dc.drawn.size(), 3u);
    for (const auto& line : dc.drawn)
        EXPECT_EQ(line.x, 500) << "a tab is a hanging indent: " << line.text;

    // The column runs from 300 to 600, room for three characters, so the text is cut and marked
    // with an ellipsis.
    Draw("@j30långt namn här@60", 5);
    ASSERT_EQ(dc.drawn.size(), 1u);
    EXPECT_EQ(dc.drawn[0].x, 300);
    EXPECT_LE(dc.TextWidth(dc.drawn[0].text), 300);
    EXPECT_NE(dc.drawn[0].text.find("\xE2\x80\xA6"), std::string::npos);

    Draw("rad ett@Rrad två", 5);
    ASSERT_EQ(dc.drawn.size(), 2u);
    EXPECT_EQ(dc.drawn[1].top, 240);
}

// An escaped text is drawn as it stood, codes and all, on one line.
TEST_F(MLDCTest, EscapedTextIsDrawnAsItStands)
{
    struct Case
    {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"", ""},
        {"utan koder", "utan koder"},
        {"a@fb", "a@@fb"},
        {"@R", "@@R"},
        {"x@", "x@@"},
        {"@@", "@@@@"},
        {"@10 \xC3\xA5r", "@@10 \xC3\xA5r"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string escaped = EscapeMLText(c.text);
        EXPECT_EQ(escaped, c.escaped);
        Draw(escaped, 5);
        std::string drawn;
        // A doubled @ is drawn as a piece of its own, so the pieces are joined before comparing. A
        // top of 0 for each shows that no code was taken as a line break.
        for (const auto& piece : dc.drawn)
        {
            EXPECT_EQ(piece.top, 0);
            drawn += piece.text;
        }
        EXPECT_EQ(drawn, c.text);
    }
}

// Centred and right-aligned lines move as a whole, each piece keeping its
// own font: with 100-twip characters a line's width is known by hand.
TEST_F(MLDCTest, AlignedLinesKeepTheirStyledPieces)
{
    struct CPiece
    {
        const char* text;
        int x;
        int top;
        bool bold;
    };
    // "ab " and "cd" are 500 wide together: centred they start at (1000 - 500) / 2 = 250 and 550,
    // right-aligned at 500 and 800. The space at a line break does not count, so "aaa bbb" is 700
    // wide and starts at 150.
    const struct
    {
        unsigned format;
        const char* text;
        std::vector<CPiece> pieces;
    } cases[] = {
        {DT_CENTER, "ab @fcd@n", {{"ab ", 250, 0, false}, {"cd", 550, 0, true}}},
        {DT_RIGHT, "ab @fcd@n", {{"ab ", 500, 0, false}, {"cd", 800, 0, true}}},
        {DT_CENTER, "aaa bbb ccc", {{"aaa bbb", 150, 0, false}, {"ccc", 350, 240, false}}},
        {DT_RIGHT, "aaa @fbbb@n@Rc", {{"aaa ", 300, 0, false}, {"bbb", 700, 0, true}, {"c", 900, 240, false}}},
        {0, "ab @fcd@n", {{"ab ", 0, 0, false}, {"cd", 300, 0, true}}},
    };
    for (const auto& c : cases)
    {
        dc.drawn.clear();
        const int height = ml.DrawML(CMLDC::kPrint, c.text, CPrintRect{0, 0, 1000, 2400}, DT_NOPREFIX | c.format, true);
        ASSERT_EQ(dc.drawn.size(), c.pieces.size()) << c.text;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
        {
            EXPECT_EQ(dc.drawn[i].text, c.pieces[i].text) << c.text;
            EXPECT_EQ(dc.drawn[i].x, c.pieces[i].x) << c.text << " piece " << i;
            EXPECT_EQ(dc.drawn[i].top, c.pieces[i].top) << c.text << " piece " << i;
            EXPECT_EQ(dc.drawn[i].bold, c.pieces[i].bold) << c.text << " piece " << i;
        }
        EXPECT_EQ(height, c.pieces.back().top + 240) << c.text;
        EXPECT_FALSE(dc.GetFont().bold) << "the caller's font is back after " << c.text;
    }
}

TEST_F(MLDCTest, HeadingsArePaintedOnScreenOnly)
{
    const std::string text = "@HRubrik@nBrödtext";
    const int painted = Draw(text, 10, 0, CMLDC::kScreen);
    EXPECT_EQ(dc.fills, 1);
    EXPECT_EQ(dc.lines, 4);
    const int printed = Draw(text, 10, 0, CMLDC::kPrint);
    // Still 1 from the screen drawing above, as the counter is not reset between calls.
    EXPECT_EQ(dc.fills, 1) << "print mode draws no heading band";
    EXPECT_GT(painted, printed);
    dc.drawn.clear();
    ml.DrawML(CMLDC::kScreen, text, CPrintRect{0, 0, 1000, 2400}, DT_NOPREFIX, false);
    EXPECT_EQ(dc.fills, 1) << "measuring skips headings";
}

TEST_F(MLDCTest, NestedLayoutDoesNothing)
{
    struct CReentrantDC : CFixedMetricsDC
    {
        CMLDC* inner = nullptr;
        // -1 means not run yet, so the 0 expected below can only come from the nested call. It
        // also keeps later lines from starting another one.
        int innerResult = -1;
        void DrawTextLine(std::string_view text, int x, int top) override
        {
            if (inner && innerResult == -1)
                innerResult = inner->DrawML(CMLDC::kPrint, "inne", CPrintRect{0, 0, 1000, 1000}, 0, true);
            CFixedMetricsDC::DrawTextLine(text, x, top);
        }
    } reentrant;
    CMLDC outer(&reentrant), inner(&reentrant);
    reentrant.inner = &inner;
    EXPECT_EQ(outer.DrawML(CMLDC::kPrint, "yttre", CPrintRect{0, 0, 1000, 1000}, 0, true), 240);
    EXPECT_EQ(reentrant.innerResult, 0);
}
}
