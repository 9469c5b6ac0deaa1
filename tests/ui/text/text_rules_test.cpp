/*
 * Checks the text rules that work on plain strings, rectangles and id tables, without creating a
 * window. Many tests run through a table of cases and stream the input text, so a failure names
 * its row. Several functions change a string passed by reference, and the loops therefore give
 * them a fresh copy for each case. Values from outside, such as placeholder texts and text widths,
 * come in through small lambdas.
 */
#include "ui/text/text_rules.h"

#include <gtest/gtest.h>

#include "ui/dialog/resize_layout.h"
#include "ui/text/info_text_model.h"
#include "ui/text/static_dots.h"
#include "ui/text/text_button_model.h"

TEST(TextDirectives, InfoBoxKinds)
{
    struct SCase
    {
        const char* text;
        const char* shown;
        bool subInfo;
        bool frame;
        bool info;
    };
    // "#SUBINFO" is taken off first and can be followed by one of the other two. "#NCINFO" marks
    // an info text like "#INFO" but without the frame.
    const SCase cases[] = {
        {"#INFOSee here", "See here", false, true, true},
        {"#NCINFOSee here", "See here", false, false, true},
        {"#SUBINFOSee here", "See here", true, false, false},
        {"#SUBINFO#INFOx", "x", true, true, true},
        {"#SUBINFO#NCINFOx", "x", true, false, true},
        {"#info x", "#info x", false, true, true}, // the test is case-blind, the removal is not
        {"plain", "plain", false, false, false},
    };
    for (const SCase& c : cases)
    {
        const STextDirectives d = ReadTextDirectives(c.text);
        EXPECT_EQ(d.text, c.shown) << c.text;
        EXPECT_EQ(d.subInfo, c.subInfo) << c.text;
        EXPECT_EQ(d.infoFrame, c.frame) << c.text;
        EXPECT_EQ(d.info, c.info) << c.text;
    }
}

TEST(TextAreas, TemplateTextsAndFrames)
{
    struct SCase
    {
        const char* text;
        const char* area;
        const char* shown;
        bool titled;
    };
    // "#AREA" and "#AREAX" on their own are areas without a title and show nothing. A title that
    // is already a group gets {fm11:6} after its first colon, while a plain title gets a button
    // group in front. The X counts only when nothing follows it, so "#AREAXmore" is titled
    // "Xmore".
    const SCase cases[] = {
        {"#AREA", "#AREA", "", false},
        {"#AREAX", "#AREAX", "", false},
        {"#AREA{PA:Signering}", "#AREA{PA:{fm11:6}Signering}", "{PA:{fm11:6}Signering}", true},
        {"#AREAVal", "#AREA{B:{fm11:6} }Val", "{B:{fm11:6} }Val", true},
        {"#AREAXmore", "#AREA{B:{fm11:6} }Xmore", "{B:{fm11:6} }Xmore", true},
        {"{qh:help}", "{qh:help}", "{qh:help}", false},
    };
    for (const SCase& c : cases)
    {
        EXPECT_TRUE(IsAreaStaticText(c.text)) << c.text;
        // For these texts the two tests exclude each other: an area's text is not also treated as
        // an ordinary marked-up text.
        EXPECT_FALSE(IsMarkedUpStaticText(c.text)) << c.text;
        const std::string area = AreaTemplateText(c.text);
        EXPECT_EQ(area, c.area) << c.text;
        EXPECT_EQ(DisplayedText(area), c.shown) << c.text;
        EXPECT_EQ(IsTitledArea(area), c.titled) << c.text;
    }
    EXPECT_TRUE(IsMarkedUpStaticText("see {b:x}"));
    EXPECT_TRUE(IsMarkedUpStaticText("#ncinfo x"));
    // Braces alone are not enough; "x" is not a known code.
    EXPECT_FALSE(IsMarkedUpStaticText("a {x:y}"));
    EXPECT_EQ(GroupCaptionText(""), "");
    // The blank in front is added only to a caption that has text, so an empty one stays empty.
    EXPECT_EQ(GroupCaptionText("Ram"), " Ram");
}

TEST(TextAreas, MemberListsByPlace)
{
    const SRect area{10, 50, 200, 100};
    // Rectangles are left, top, right, bottom. The flags after them mean visible, enabled and own
    // caption, and default to true, true and false.
    const std::vector<SChildRect> children = {
        {1, {10, 10, 100, 30}},                // above
        {2, {20, 60, 100, 80}, false},         // inside, hidden
        {3, {20, 80, 100, 95}, true, false},   // inside, disabled
        {4, {10, 120, 100, 140}},              // below
        {5, {5, 5, 300, 200}},                 // spanning (a frame)
        {6, {10, 50, 60, 62}, true, true, true}, // the area's own caption button
    };
    const SAreaLists lists = BuildAreaLists(area, children);
    EXPECT_EQ(lists.above, std::vector<int>{1});
    // Hidden and disabled members are listed here as well as in their own lists. The caption
    // button, 6, is in none of the lists, so closing the area cannot hide the button that opens it
    // again.
    EXPECT_EQ(lists.inside, (std::vector<int>{2, 3}));
    EXPECT_EQ(lists.hiddenInside, std::vector<int>{2});
    EXPECT_EQ(lists.disabledInside, std::vector<int>{3});
    EXPECT_EQ(lists.below, std::vector<int>{4});
    EXPECT_EQ(lists.spanning, std::vector<int>{5});

    // A control beside the area makes the dialog side-by-side: only the
    // column of the area takes part.
    std::vector<SChildRect> sideBySide = children;
    sideBySide.push_back({7, {250, 60, 300, 70}});
    // Child 8 lies lower than the area but starts at 250, to the right of the area's edge at 200,
    // so it must not move with the area.
    sideBySide.push_back({8, {250, 120, 300, 140}});
    const SAreaLists column = BuildAreaLists(area, sideBySide);
    EXPECT_EQ(column.below, std::vector<int>{4});
    EXPECT_EQ(column.inside, (std::vector<int>{2, 3}));
}

TEST(TextAreas, StretchToTheNextControl)
{
    const SRect r{10, 10, 100, 20};
    EXPECT_EQ(StretchBottom(r, {}), 20);
    EXPECT_EQ(StretchBottom(r, {{10, 40, 50, 50}, {10, 60, 50, 70}}), 40);   // next control below
    // The stretch stops 2 above the bottom of the enclosing box: 90 - 2 = 88.
    EXPECT_EQ(StretchBottom(r, {{0, 0, 200, 90}}), 88);                       // enclosing group box
    // The result lies one past the control that sticks out, 30 + 1 = 31, and does not go on to the
    // next one at 40.
    EXPECT_EQ(StretchBottom(r, {{20, 15, 50, 30}, {10, 40, 50, 50}}), 31);    // starts inside, ends below
    EXPECT_EQ(StretchBottom(r, {{300, 40, 350, 50}}), 20);                    // not under it
}

TEST(TextInfoBox, FirstControlOnTheBox)
{
    const SRect box{0, 0, 100, 100};
    // The box itself, 9, is skipped although its rectangle fits. Both 1 and 7 lie on the box, and
    // 7, the later one in the list, is returned.
    EXPECT_EQ(FirstChildOnBox(9, box, {{9, box}, {1, {10, 10, 20, 20}}, {7, {10, 10, 20, 20}}}), 7);
    // Child 5 reaches down to 120, past the box, and 6 lies beside it, so nothing matches.
    EXPECT_EQ(FirstChildOnBox(9, box, {{5, {10, 50, 20, 120}}, {6, {150, 10, 200, 20}}}), -1);
}

TEST(TextButtonIds, PlaceholderRowsOfADialogsOwnCopy)
{
    // Rows with id 0 are placeholders for text buttons whose ids are known only at run time; the
    // row with -1 closes the table and is copied too.
    const CtrlResizeEntry table[] = {{100, 1, 0}, {0, 1, 0}, {0, 1, 1}, {200, 0, 0}, {-1, 0, 0}};
    // The ids fill the placeholders in order. There are two placeholders for three ids, so 20003
    // is left over.
    const std::vector<CtrlResizeEntry> copy = CollectTextButtonIds(table, {20001, 20002, 20003});
    ASSERT_EQ(copy.size(), 5u);
    EXPECT_EQ(copy[1].ctrlId, 20001);
    EXPECT_EQ(copy[2].ctrlId, 20002);
    // Only the id is replaced; the anchors of the row stay.
    EXPECT_EQ(copy[2].vAnchor, 1);
    EXPECT_EQ(copy[3].ctrlId, 200);
    EXPECT_EQ(copy[4].ctrlId, -1);
    // The shared table itself is untouched, so a second dialog starts clean.
    EXPECT_EQ(table[1].ctrlId, 0);
    const CtrlResizeEntry none[] = {{100, 1, 0}, {-1, 0, 0}};
    EXPECT_EQ(CollectTextButtonIds(none, {20001})[0].ctrlId, 100);
}

TEST(InfoTexts, Sections)
{
    const std::string source = "comment\r\n[A]\r\nFirst text\r\nline two\r\n\r\n[B]\r\n<hide>\r\n[Last]\r\nend";
    std::string text;
    // The key is found without regard to case. The text ends before the next header, and the line
    // breaks at its end are cut while those inside it stay.
    ASSERT_TRUE(FindInfoSection(source, "[a]", text));
    EXPECT_EQ(text, "First text\r\nline two");
    ASSERT_TRUE(FindInfoSection(source, "[B]", text));
    EXPECT_TRUE(IsHideText(text));
    ASSERT_TRUE(FindInfoSection(source, "[Last]", text));
    EXPECT_EQ(text, "end");
    EXPECT_FALSE(FindInfoSection(source, "[C]", text));
    EXPECT_TRUE(IsHideAdjustText("<HIDE+adjheight>"));
    // The hide mark must be the whole text; one blank after it is enough to make it ordinary text.
    EXPECT_FALSE(IsHideText("<hide> "));
}

TEST(InfoTexts, HintsAreReadFromTheEndInOrder)
{
    struct SCase
    {
        const char* text;
        const char* rest;
        bool height, info, area, noResize;
    };
    // Hints are cut from the last line upwards in a fixed order, with <adjheight> before <adjinf>.
    // In the second row <adjinf> comes last, so the turn of <adjheight> is over and it stays in
    // the text. <adjarea> turns on the height as well, and <noresize> cancels it.
    const SCase cases[] = {
        {"t\r\n<adjinf>\r\n<adjheight>", "t", true, true, false, false},
        {"t\r\n<adjheight>\r\n<adjinf>", "t\r\n<adjheight>", false, true, false, false},
        {"t\r\n<ADJAREA>", "t", true, false, true, false},
        {"t\r\n<noresize>\r\n<adjheight>", "t", false, false, false, true},
        {"t", "t", false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        std::string text = c.text;
        const SInfoHints hints = CutInfoHints(text, false);
        EXPECT_EQ(text, c.rest) << c.text;
        EXPECT_EQ(hints.adjustHeight, c.height) << c.text;
        EXPECT_EQ(hints.adjustInfo, c.info) << c.text;
        EXPECT_EQ(hints.adjustArea, c.area) << c.text;
        EXPECT_EQ(hints.noResize, c.noResize) << c.text;
    }
}

TEST(InfoTexts, Placeholders)
{
    // A name that comes back unchanged means "no value" and keeps the placeholder as written,
    // while an empty string is a value and removes it.
    auto values = [](const std::string& name) -> std::string {
        if (name == "Year")
            return "2026";
        if (name == "Empty")
            return "";
        return name; // no value
    };
    struct SCase
    {
        const char* text;
        const char* expanded;
    };
    const SCase cases[] = {
        {"Year #Year#.", "Year 2026."},
        {"a#Empty#b", "ab"},
        {"#Unknown# #Year#", "#Unknown# 2026"},
        {"#not one#Year#", "#not one2026"}, // the pair with a blank is skipped, its second "#" opens the next
        {"#", "#"},
        {"##", "##"},
    };
    for (const SCase& c : cases)
    {
        std::string text = c.text;
        ExpandPlaceholders(text, values);
        EXPECT_EQ(text, c.expanded) << c.text;
    }
    // A value put into marked-up text must not act as markup, so "&" is doubled and braces become
    // parentheses.
    EXPECT_EQ(EscapeMarkupValue("A & B {PLx:y}"), "A && B (PLx:y)");
}

TEST(TextButtons, ColoursUnderTheMouseAndAgainstTheBackground)
{
    using text_button::MapColor;
    EXPECT_EQ(MapColor(0x000000, true, kColorNotSet, false), 0xC0C0C0u);
    EXPECT_EQ(MapColor(0x000000, false, kColorNotSet, false), 0x000000u);
    EXPECT_EQ(MapColor(0xC00000, true, kColorNotSet, false), 0xC00080u); // first row wins
    EXPECT_EQ(MapColor(0x333333, true, kColorNotSet, false), 0x333333u); // a theme colour stays readable
    // A black link on a near-black background turns white.
    EXPECT_EQ(MapColor(0x000000, false, 0x101010, false), 0xFFFFFFu);
    // With the last argument true the background is disregarded and the link stays black.
    EXPECT_EQ(MapColor(0x000000, false, 0x101010, true), 0x000000u);
}

TEST(TextButtons, LabelTooltipAndActions)
{
    using namespace text_button;
    std::string tip = "untouched";
    EXPECT_FALSE(Tooltip("Title", tip));
    // Without a line feed there is no tooltip, and the output string is not written to.
    EXPECT_EQ(tip, "untouched");
    EXPECT_TRUE(Tooltip("Title\nThe tip", tip));
    EXPECT_EQ(tip, "The tip");
    EXPECT_EQ(Label("Title\nThe tip"), "Title");

    EXPECT_EQ(LinkAddress("<https>www.example.se/a"), "https://www.example.se/a");
    // The byte 1 stands in for a colon, which would otherwise end the codes of the group.
    EXPECT_EQ(LinkAddress("https\x01//x.se"), "https://x.se");
    EXPECT_EQ(LinkAddress("mailto\x01info@x.se"), "mailto:info@x.se");

    struct SCase
    {
        char kind;
        const char* target;
        bool area;
        EAction action;
    };
    // Button 0 opens or closes an area only if it sits on one; any other number is reported to the
    // dialog even there. Links open for https, http and mail addresses, whereas a file address or
    // a bare path is refused and never reaches the system.
    const SCase cases[] = {
        {'B', "0", true, EAction::ToggleArea},
        {'B', "0", false, EAction::NotifyDialog},
        {'B', "3", true, EAction::NotifyDialog},
        {'H', "topic", false, EAction::ShowHelp},
        {'L', "<https>x.se", false, EAction::OpenLink},
        {'L', "<http>x.se", false, EAction::OpenLink},
        {'L', "mailto\x01info@x.se", false, EAction::OpenLink},
        {'L', "<file>/etc/passwd", false, EAction::RefuseLink},
        {'L', "javascript\x01alert(1)", false, EAction::RefuseLink},
        {'L', "/usr/bin/xterm", false, EAction::RefuseLink},
        {'X', "", false, EAction::None},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ActionFor(c.kind, c.target, c.area), c.action) << c.kind << c.target;
    EXPECT_EQ(ButtonNumber("12"), 12);
    // Text that is no number reads as 0, the same number as a button without one.
    EXPECT_EQ(ButtonNumber("x"), 0);
}

TEST(StaticDots, CutToTheWidthWithDots)
{
    auto width = [](std::string_view text) {
        int chars = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++chars;
        return chars * 5;
    };
    // Seven characters of 5 fill the 35 exactly, and a text that just fits is not cut.
    EXPECT_EQ(ShortenWithDots("/home/a", 35, width), "/home/a");
    EXPECT_EQ(ShortenWithDots("/home/anna/bokslut", 50, width), "/home/ ...");
    // Bytes would give a wrong result here: the text has 8 characters but 11 bytes.
    EXPECT_EQ(ShortenWithDots("/hem/åäö", 35, width), "/he ...");
    // Even where only one character fits, the dots are returned whole.
    EXPECT_EQ(ShortenWithDots("abc", 5, width), " ...");
}
