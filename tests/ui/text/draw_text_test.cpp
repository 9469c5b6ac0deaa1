/*
 * Checks how marked-up text is split into drawn runs, how lines are broken and which action
 * records come out. The text is laid out on a device with fixed character widths, so expected
 * positions can be worked out by hand. Lay runs the engine once and returns the height, the
 * rectangle and the actions, while the device keeps the drawing calls that Texts reduces to
 * strings. Links and buttons are expected among the actions and not among the calls, because the
 * engine reserves their place without drawing them.
 */
#include "ui/text/draw_text.h"

#include <gtest/gtest.h>

#include "tests/ui/text/fixed_text_device.h"
#include "util/value/app_support.h"

namespace
{
// The rectangle is handed to the engine by reference, so after a kDtCalcRect run it holds the
// measured right edge.
struct SLaidOut
{
    int height = 0;
    SRect rect;
    CTextActionList actions;
};

// Each call builds a new engine, but the device belongs to the caller, so the calls of several
// runs on one device add up in dc.calls. The text starts at the origin in a rectangle 100 high.
SLaidOut Lay(CFixedTextDevice& dc, const std::string& text, unsigned format = kDtWordBreak, int width = 200,
             const STextWindow* window = nullptr, bool red = false)
{
    SLaidOut out;
    out.rect = {0, 0, width, 100};
    CPDrawText engine;
    out.height = engine.Draw(window, dc, text, out.rect, format, &out.actions, red);
    return out;
}

std::vector<std::string> Texts(const CFixedTextDevice& dc)
{
    std::vector<std::string> texts;
    for (const auto& call : dc.calls)
        texts.push_back(call.text);
    return texts;
}

// The resolution is a static value shared by the whole program. A test that changes it needs this
// fixture, since TearDown also runs after a failed assertion; otherwise later tests would get
// scaled action areas.
class CScreenDpi : public ::testing::Test
{
protected:
    void SetUp() override { CAppSupport::s_logPixelsX = 96; }
    void TearDown() override { CAppSupport::s_logPixelsX = 96; }
};
} // namespace

TEST(DrawText, EmptyTextDrawsNothingAndRecordsNothing)
{
    CFixedTextDevice dc;
    const SLaidOut out = Lay(dc, "");
    EXPECT_EQ(out.height, 0);
    EXPECT_TRUE(out.actions.empty());
    EXPECT_TRUE(dc.calls.empty());
}

TEST(DrawText, GroupsStyleTheirContentAndTheStyleComesBack)
{
    CFixedTextDevice dc;
    const CTextFont start = dc.m_font;
    const SLaidOut out = Lay(dc, "{cR:red {b:bold red}} back");
    ASSERT_EQ(Texts(dc), (std::vector<std::string>{"red ", "bold red", " back"}));
    EXPECT_EQ(dc.calls[0].color, RgbColor(255, 0, 0));
    EXPECT_EQ(dc.calls[0].font.weight, 400);
    // The inner group adds bold and keeps the red of the group around it.
    EXPECT_EQ(dc.calls[1].color, RgbColor(255, 0, 0));
    EXPECT_EQ(dc.calls[1].font.weight, 700);
    EXPECT_EQ(dc.calls[2].color, 0x222222u);
    EXPECT_EQ(dc.calls[2].font, start);
    // Runs follow each other on one line: 4*6, then 8 bold characters.
    EXPECT_EQ(dc.calls[1].rect.left, 24);
    EXPECT_EQ(dc.calls[2].rect.left, 24 + 64);
    EXPECT_EQ(out.height, 12);
    // The device's own state is as before.
    EXPECT_EQ(dc.m_font, start);
    EXPECT_EQ(dc.m_color, 0x222222u);
    EXPECT_FALSE(dc.m_transparent);
}

TEST(DrawText, OddGroups)
{
    struct SCase
    {
        const char* text;
        const char* drawn;
        bool italic;
        int weight;
    };
    // Malformed markup still draws its readable content: an unknown or absent code changes no
    // style, and a group that is never closed runs to the end of the text.
    const SCase cases[] = {
        {"{x:abc}", "abc", false, 400}, // unknown code
        {"{:abc}", "abc", false, 400},  // no codes
        {"{b}abc", "abc", false, 400},  // group without colon draws nothing
        {"{i:abc", "abc", true, 400},   // never closed
        {"{cZb:abc}", "abc", false, 700}, // c with an unknown letter: the letter is the next code
    };
    for (const SCase& c : cases)
    {
        CFixedTextDevice dc;
        Lay(dc, c.text);
        // This has to stop the test on a mismatch, because calls[0] is read right after it.
        ASSERT_EQ(Texts(dc), std::vector<std::string>{c.drawn}) << c.text;
        EXPECT_EQ(dc.calls[0].font.italic, c.italic) << c.text;
        EXPECT_EQ(dc.calls[0].font.weight, c.weight) << c.text;
    }
}

TEST(DrawText, MnemonicPrefixesGoToTheDeviceButAreNotMeasured)
{
    CFixedTextDevice dc;
    SLaidOut out = Lay(dc, "&File", kDtCalcRect);
    // The "&" takes no width: four characters of 6 make 24.
    EXPECT_EQ(out.rect.right, 24);
    // The measuring run above drew nothing, so calls[0] comes from this text.
    Lay(dc, "a&&b {b:x}");
    ASSERT_GE(dc.calls.size(), 2u);
    EXPECT_EQ(dc.calls[0].text, "a&&b ");
    EXPECT_EQ(dc.calls[1].rect.left, 24); // "a&b " is four characters
}

TEST_F(CScreenDpi, ActionPartsAreReservedAndRecorded)
{
    CAppSupport::s_logPixelsX = 120;
    CFixedTextDevice dc;
    const SLaidOut out = Lay(dc, "{PLtopic:Read more} x");
    ASSERT_EQ(out.actions.size(), 1u);
    const CTextAction& link = out.actions[0];
    EXPECT_EQ(link.kind, 'L');
    EXPECT_EQ(link.target, "topic");
    // Blue and underline come with the link itself; the markup holds no code for either.
    EXPECT_EQ(link.color, RgbColor(0, 0, 255));
    EXPECT_TRUE(link.font.underline);
    EXPECT_EQ(link.text, "Read more");
    // 9 characters of 6 pixels, scaled by 120/96.
    EXPECT_EQ(link.area, (SRect{0, 0, 68, 12}));
    ASSERT_EQ(Texts(dc), std::vector<std::string>{" x"}); // the link itself is not drawn
    // The following text starts at the scaled edge: 54 * 120 / 96 = 67.5, taken as 68. With the
    // unscaled 54 it would run into the link's area.
    EXPECT_EQ(dc.calls[0].rect.left, 68);
}

TEST(DrawText, ActionKindsTargetsAndTooltips)
{
    CFixedTextDevice dc;
    // In the codes, a part in parentheses is the tooltip and the rest up to the colon is the
    // target. A colon would therefore cut an address short, which is why the scheme is written as
    // <https>.
    SLaidOut out = Lay(dc, "{H(Short tip)help42:?}{B:OK}{A7:Go}{UL<https>x.se:w}");
    ASSERT_EQ(out.actions.size(), 4u);
    EXPECT_EQ(out.actions[0].kind, 'H');
    EXPECT_EQ(out.actions[0].tooltip, "Short tip");
    EXPECT_EQ(out.actions[0].target, "help42");
    EXPECT_EQ(out.actions[1].kind, 'B');
    // A button without a number gets the target "0".
    EXPECT_EQ(out.actions[1].target, "0");
    EXPECT_EQ(out.actions[2].target, "7");
    EXPECT_EQ(out.actions[3].kind, 'L');
    EXPECT_EQ(out.actions[3].target, "<https>x.se");
    EXPECT_TRUE(out.actions[3].uFlag);
    EXPECT_FALSE(out.actions[0].uFlag);
}

TEST(DrawText, TextAfterALineBreakInAnActionTravelsHidden)
{
    CFixedTextDevice dc;
    SLaidOut out = Lay(dc, "{PLx:Label\nmore} y");
    ASSERT_EQ(out.actions.size(), 1u);
    EXPECT_EQ(out.actions[0].text, "Label\nmore");
    // Only "Label" takes up room, 5 * 6 = 30, and the next text starts there. The part after the
    // line feed stays in the record, where the text button can use it as its tooltip.
    EXPECT_EQ(out.actions[0].area.right, 30);
    ASSERT_EQ(Texts(dc), std::vector<std::string>{" y"});
    EXPECT_EQ(dc.calls[0].rect.left, 30);
}

TEST(DrawText, ALongActionGivesOneRecordPerLine)
{
    CFixedTextDevice dc;
    // "ab " takes 18 and "one two" 42, which fills the width of 60 exactly. "three" goes to the
    // next line, and the blank at the break belongs to neither record.
    SLaidOut out = Lay(dc, "ab {PLx:one two three}", kDtWordBreak, 60);
    ASSERT_EQ(out.actions.size(), 2u);
    EXPECT_EQ(out.actions[0].text, "one two");
    EXPECT_EQ(out.actions[0].area, (SRect{18, 0, 60, 12}));
    EXPECT_EQ(out.actions[1].text, "three");
    EXPECT_EQ(out.actions[1].area, (SRect{0, 12, 30, 24}));
    // Each part carries the full target, so both lines of the link lead to the same place.
    EXPECT_EQ(out.actions[1].target, "x");
    EXPECT_EQ(out.height, 24);
}

TEST(DrawText, ActionsWithCarriageReturnsFinish)
{
    // A carriage return inside an action's content once stopped the layout
    // for good; it now ends the label like a line feed.
    for (const char* text : {"{PLx:ab\rcd}", "{PLx:ab\r\ncd}", "{PLx:\r}", "{B:\r\r\r}z"})
    {
        CFixedTextDevice dc;
        SLaidOut out = Lay(dc, text);
        // The main point is that the call returns at all. Whether a label made only of line breaks
        // gives a record is left open, hence "at most one".
        EXPECT_LE(out.actions.size(), 1u) << text;
    }
    CFixedTextDevice dc;
    SLaidOut out = Lay(dc, "{PLx:ab\r\ncd}");
    ASSERT_EQ(out.actions.size(), 1u);
    EXPECT_EQ(out.actions[0].text, "ab\r\ncd");
}

TEST(DrawText, WorksWithoutAnActionList)
{
    CFixedTextDevice dc;
    SRect rect{0, 0, 100, 100};
    CPDrawText engine;
    // Without a list the link is still left undrawn, so a caller that passes null gets a gap in
    // its place.
    EXPECT_EQ(engine.Draw(nullptr, dc, "{PLx:link} after", rect, kDtWordBreak, nullptr), 12);
    EXPECT_EQ(Texts(dc), std::vector<std::string>{" after"});
}

TEST(DrawText, HeightsCountLines)
{
    struct SCase
    {
        const char* text;
        int height;
    };
    // A line feed at the very end adds no line, and a carriage return with its line feed counts as
    // one break.
    for (const SCase& c : {SCase{"abc", 12}, SCase{"a\nb", 24}, SCase{"a\n", 12}, SCase{"a\r\nb", 24}})
    {
        CFixedTextDevice dc;
        EXPECT_EQ(Lay(dc, c.text).height, c.height) << c.text;
    }
}

TEST(DrawText, MeasuringDrawsNothingButRecordsActions)
{
    CFixedTextDevice dc;
    SLaidOut out = Lay(dc, "abc {PLx:de}", kDtCalcRect);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(out.actions.size(), 1u);
    // "abc " takes 24 and the reserved link 12, so actions count in the measured width.
    EXPECT_EQ(out.rect.right, 36);
    // Two lines: the right edge stays.
    out = Lay(dc, "abc\ndef", kDtCalcRect);
    EXPECT_EQ(out.rect.right, 200);
}

TEST(DrawText, WrappingAtBlanksAndInsideLongWords)
{
    CFixedTextDevice dc;
    // "aa bb" needs 30 of the 36 pixels and "aa bb cc" would need 48, so the line breaks at the
    // second blank, which is dropped.
    SLaidOut out = Lay(dc, "aa bb cc", kDtWordBreak, 36);
    EXPECT_EQ(Texts(dc), (std::vector<std::string>{"aa bb", "cc"}));
    EXPECT_EQ(dc.calls[1].rect.top, 12);
    // The engine has already broken the lines, so each goes out as a single line and the device
    // cannot wrap it a second time.
    EXPECT_EQ(dc.calls[1].format & kDtWordBreak, 0u);
    EXPECT_NE(dc.calls[1].format & kDtSingleLine, 0u);
    EXPECT_EQ(out.height, 24);

    CFixedTextDevice narrow;
    // Three characters of 6 fit in 20, so a word without blanks is cut after every third.
    Lay(narrow, "abcdefg", kDtWordBreak, 20);
    EXPECT_EQ(Texts(narrow), (std::vector<std::string>{"abc", "def", "g"}));

    CFixedTextDevice tiny; // narrower than one character: one per line
    // At least one character is placed per line, or the layout would never advance. "å" is two
    // bytes in UTF-8 and must not be split between them.
    Lay(tiny, "åb", kDtWordBreak, 2);
    EXPECT_EQ(Texts(tiny), (std::vector<std::string>{"å", "b"}));

    CFixedTextDevice unwrapped;
    // Without kDtWordBreak the text stays in one run although it needs 66 pixels; the rectangle
    // passed on keeps its right edge of 20.
    out = Lay(unwrapped, "aa bb cc dd", 0, 20);
    EXPECT_EQ(Texts(unwrapped), std::vector<std::string>{"aa bb cc dd"});
    EXPECT_EQ(unwrapped.calls[0].rect.right, 20);
}

TEST(DrawText, DisabledWindowsGetTheEngravedLookAndTheSameActions)
{
    STextWindow disabled;
    disabled.enabled = false;
    CFixedTextDevice dc;
    SLaidOut dim = Lay(dc, "ab {PLx:cd}", kDtWordBreak, 200, &disabled);
    // One run gives two calls: a light copy moved by one pixel each way, then the grey text on top
    // of it.
    ASSERT_EQ(dc.calls.size(), 2u);
    EXPECT_EQ(dc.calls[0].color, RgbColor(224, 224, 224));
    EXPECT_EQ(dc.calls[0].rect.left, 1);
    EXPECT_EQ(dc.calls[0].rect.top, 1);
    EXPECT_EQ(dc.calls[1].color, 0x808080u);
    EXPECT_EQ(dc.calls[1].rect.left, 0);
    CFixedTextDevice dc2;
    SLaidOut normal = Lay(dc2, "ab {PLx:cd}");
    // The text is drawn twice, yet each action may be recorded only once, or a disabled window
    // would get double buttons.
    ASSERT_EQ(dim.actions.size(), normal.actions.size());
    EXPECT_EQ(dim.actions[0].area, normal.actions[0].area);
}

TEST(DrawText, InfoTextsStartBlack)
{
    STextWindow info;
    info.infoText = true;
    CFixedTextDevice dc;
    Lay(dc, "x", kDtWordBreak, 200, &info);
    // The device's own colour is 0x222222, so the 0 comes from the info-text flag.
    EXPECT_EQ(dc.calls.at(0).color, 0u);
}

TEST(DrawText, FaceCodesAndPresets)
{
    struct SCase
    {
        const char* text;
        bool red;
        const char* face;
        int height;
        ColorRef color;
        bool underline;
    };
    // A size in points becomes a negative pixel height at 96 dots per inch: 10 * 96 / 72 = 13.3
    // gives -13, and 9 gives -12. A known face code also switches to the window text colour,
    // 0x111111 on this device, unless the code or the red argument sets another. The "u" before
    // "fm" gives no underline.
    const SCase cases[] = {
        {"{fss10:x}", false, "Arial", -13, 0x111111, false},
        {"{fc:x}", false, "Courier", -11, 0x111111, false},
        {"{fVD9:x}", false, "Verdana", -12, 0x111111, false},
        {"{ufm12:a}", true, "Marlett", -16, RgbColor(255, 0, 0), false},
        {"{ufm12:a}", false, "Marlett", -16, 0x111111, false},
        {"{fH:Title}", false, "Arial", -27, 0x111111, false},
        {"{fh:x}", false, "Courier", -7, RgbColor(0, 0, 255), false},
        {"{fzb:x}", false, "Sans", -10, 0x222222, false}, // unknown face: "f" has no effect
    };
    for (const SCase& c : cases)
    {
        CFixedTextDevice dc;
        Lay(dc, c.text, kDtWordBreak, 200, nullptr, c.red);
        ASSERT_EQ(dc.calls.size(), 1u) << c.text;
        EXPECT_EQ(dc.calls[0].font.faceName, c.face) << c.text;
        EXPECT_EQ(dc.calls[0].font.height, c.height) << c.text;
        EXPECT_EQ(dc.calls[0].color, c.color) << c.text;
        EXPECT_EQ(dc.calls[0].font.underline, c.underline) << c.text;
    }
    CFixedTextDevice dc;
    Lay(dc, "{fm:6}");
    EXPECT_EQ(dc.calls.at(0).font.charSet, 1);
}

TEST(DrawText, AStrayClosingBraceBeforeAGroup)
{
    CFixedTextDevice wrapping;
    // With word wrap the stray brace is drawn as a run of its own; without it, further down, the
    // brace is dropped with a beep, a diagnostic message and a new line.
    Lay(wrapping, "a}{b:c}");
    EXPECT_EQ(Texts(wrapping), (std::vector<std::string>{"a", "}", "c"}));
    EXPECT_EQ(wrapping.beeps, 0);

    std::vector<std::string> warnings;
    // The lambda captures nothing and reaches the local vector through this static pointer, so it
    // also fits where a plain function pointer is wanted.
    static std::vector<std::string>* sink = nullptr;
    sink = &warnings;
    CPDrawText::s_diagnostic = [](const std::string& message) { sink->push_back(message); };
    CFixedTextDevice plain;
    Lay(plain, "a}{b:c}", 0);
    // Reset before the first assertion that can leave the test, because the static hook would
    // otherwise outlive the vector it writes to.
    CPDrawText::s_diagnostic = nullptr;
    EXPECT_EQ(Texts(plain), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(plain.beeps, 2);
    EXPECT_EQ(plain.calls[1].rect.top, 12); // the forced new line
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings[0], "PDrawText warning (3) Pos 1 (last=1) text '}{b:c}'\n");
}
