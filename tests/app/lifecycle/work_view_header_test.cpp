/*
 * Checks the decision rules behind the work view header: which buttons a view has, which of them a
 * hosted page shows, when a command is enabled, how typed text leads to an account row, and how
 * buttons are coloured. The functions take plain numbers, strings and small structs and return
 * values, so no window is built here. Most tests walk a table of cases and stream the inputs into
 * the failure message, since the assertion alone would not tell which row broke.
 */
#include "app/lifecycle/work_view_header.h"

#include <gtest/gtest.h>

using namespace workview;

TEST(WorkViewHeaderTest, ButtonTablesOfBothViews)
{
    const std::vector<SHeaderButton> tamrell = HeaderButtons(kViewTamrell);
    // Fatal on purpose: with fewer records the indexing below would read past the end of the
    // vector.
    ASSERT_EQ(tamrell.size(), 4u);
    EXPECT_EQ(tamrell[0].id, 40800);
    EXPECT_EQ(tamrell[0].caption, "b_lC_BTNNEWTAMRELL:&Ny\nNytt konto");
    EXPECT_EQ(tamrell[1].caption, "b_lC_BTNCHANGE:&Ändra\nÄndra konto");
    EXPECT_EQ(tamrell[1].gap, 45);
    // The third record is the combo's place, as the view expects it.
    EXPECT_EQ(tamrell[2].id, 8031);
    EXPECT_EQ(tamrell[2].caption, "#");
    EXPECT_EQ(tamrell[2].width, 200);
    EXPECT_EQ(tamrell[2].height, 20);
    EXPECT_EQ(tamrell[3].id, 33033);
    EXPECT_EQ(tamrell[3].caption, "b_lC_KLARUTANTEXT:Klar\nKlarmarkera Konto (Ctrl+Skift+K)");

    const std::vector<SHeaderButton> grund = HeaderButtons(kViewGrund);
    ASSERT_EQ(grund.size(), 3u);
    EXPECT_EQ(grund[2].id, 8031);
    // An unknown view number gives an empty table, not an error.
    EXPECT_TRUE(HeaderButtons(5).empty());
}

TEST(WorkViewHeaderTest, ShownButtonsFollowTheHostedPage)
{
    struct Case
    {
        unsigned view;
        int page;
        // A set, so the order of the ids plays no part in the comparison.
        std::set<int> shown;
        // Empty does not mean that the button is hidden: view 2 on page 11004 shows 40800 and
        // still expects no new caption.
        std::string newCaption;
    };
    const Case cases[] = {
        {3, 12006, {40800, 40801, 8031, 33033}, "b_lC_BTNNEWTAMRELL:&Ny\nNytt konto"},
        {3, 12004, {40800}, "b_lC_BTNNEWTAMRELL:&Ny\nNy åtgärd"},
        {3, 12001, {}, ""},
        {2, 11004, {40800, 40801, 8031}, ""},
        {2, 11002, {}, ""},
        {2, 11001, {}, ""},
    };
    for (const Case& c : cases)
    {
        const SHeaderState state = HeaderState(c.view, c.page);
        EXPECT_EQ(state.shown, c.shown) << c.view << "/" << c.page;
        EXPECT_EQ(state.newCaption, c.newCaption) << c.view << "/" << c.page;
    }
}

TEST(WorkViewHeaderTest, CommandRulesByPageAndRow)
{
    // The selected index is zero-based and -1 means no selection; with 5 rows the last index is 4.
    const SListRows none{-1, 5};
    const SListRows first{0, 5};
    const SListRows middle{2, 5};
    const SListRows last{4, 5};
    struct Case
    {
        unsigned view;
        int command;
        int page;
        SListRows rows;
        // Three outcomes: true and false are decisions, while nullopt leaves the command to the
        // page. An optional holding false does not equal nullopt, so the two can't be swapped
        // unnoticed.
        std::optional<bool> enabled;
    };
    // Row position matters only where the page allows the step: on 12006, 40806 is off at row 0
    // and 40808 is off at row 4 of 5, yet on 12004 40808 stays off even at row 2.
    const Case cases[] = {
        {3, 40800, 12006, none, true},   {3, 40800, 12004, none, true},   {3, 40800, 12001, none, false},
        {3, 40801, 12006, none, false},  {3, 40801, 12006, first, true},  {3, 40801, 12004, first, false},
        {3, 33033, 12004, first, false}, {3, 33033, 12006, middle, true}, {3, 40803, 12004, none, true},
        {3, 40803, 12006, middle, false}, {3, 40806, 12006, first, false}, {3, 40807, 12006, middle, true},
        {3, 40808, 12006, last, false},  {3, 40809, 12006, middle, true}, {3, 40808, 12004, middle, false},
        {2, 40800, 11004, none, true},   {2, 40801, 11002, none, false},  {2, 40803, 11004, none, true},
        // The chart page decides its record steps; view 2 has no ready mark.
        {2, 40806, 11004, first, std::nullopt}, {2, 33033, 11004, first, std::nullopt},
        // The appendix page decides its create, change, delete and steps.
        {3, 40800, 12002, none, std::nullopt}, {3, 40801, 12002, first, std::nullopt},
        {3, 40803, 12002, first, std::nullopt}, {3, 40808, 12002, middle, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHeaderCommandEnabled(c.view, c.command, c.page, c.rows), c.enabled)
            << c.view << " " << c.command << " " << c.page << " row " << c.rows.selected;
    // Routing depends on the view as well as the command: 33033 is routed in view 3 but not in
    // view 2.
    EXPECT_TRUE(IsRoutedCommand(3, 33033));
    EXPECT_FALSE(IsRoutedCommand(2, 33033));
    EXPECT_TRUE(IsRoutedCommand(2, 40809));
    EXPECT_FALSE(IsRoutedCommand(3, 32803));
}

TEST(WorkViewHeaderTest, AccountSearchOfTheCombo)
{
    struct Case
    {
        const char* text;
        int number;
    };
    // Leading blanks are skipped and text after the digits is ignored, so "  2440
    // Leverantörsskulder" gives 2440. A sign is kept. Text without a number and a value too large
    // for int both give 0.
    const Case numbers[] = {{"1930", 1930}, {"  2440 Leverantörsskulder", 2440}, {"Bank", 0},
                            {"", 0},        {"-5", -5},                     {"99999999999", 0}};
    for (const Case& c : numbers)
        EXPECT_EQ(ParseHeaderAccountNumber(c.text), c.number) << c.text;

    // 1930 stands at index 1 and 3; the first match wins.
    const std::vector<int> rows = {1510, 1930, 2440, 1930};
    EXPECT_EQ(FindAccountRow(rows, 1930), 1);
    EXPECT_EQ(FindAccountRow(rows, 2440), 2);
    // No row holds the account: the first row.
    EXPECT_EQ(FindAccountRow(rows, 3001), 0);
    // 0 is also what the parser returns for unusable text, so such input ends up on the first row.
    EXPECT_EQ(FindAccountRow(rows, 0), 0);
    // An empty list has no first row to fall back on, so callers must handle -1 before using the
    // result as an index.
    EXPECT_EQ(FindAccountRow({}, 1930), -1);

    EXPECT_EQ(HeaderComboColumns(3, 12006), "Kontonr\tKontonamn");
    EXPECT_EQ(HeaderComboColumns(3, 12004), "");
    // View 2 gets its columns even on page 11002, where the header shows no buttons.
    EXPECT_EQ(HeaderComboColumns(2, 11002), "Kontonr\tKontonamn");
}

// The buttons' colouring: flat buttons in the header band take the header's
// colour, a plain-text button elsewhere the body's; the closing view leaves
// its other drawn buttons to the toolkit, the start view gives them the
// header's; without a page or for other controls nothing changes.
TEST(WorkViewHeader, ButtonColouring)
{
    using workview::ButtonColourKind;
    const struct
    {
        unsigned view;
        const char* caption;
        bool hosted, above, flat;
        // 0 is the header's colour and 1 the body's; nullopt means no change, so it must stay
        // distinct from 0.
        std::optional<int> kind;
    } cases[] = {
        {3, "b_lC_BTNCHANGE:&Ändra\nÄndra konto", true, true, true, 0},
        {2, "b_lC_BTNCHANGE:&Ändra\nÄndra konto", true, true, true, 0},
        {3, "s_X:Text", true, false, false, 1},
        {3, "s_X:Text", true, true, false, 1},
        {3, "b_X:Text", true, false, true, std::nullopt},
        {2, "b_X:Text", true, false, true, 0},
        {3, "b_X:Text", false, true, true, std::nullopt},
        {3, "&Ändra", true, true, true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonColourKind(c.view, c.caption, c.hosted, c.above, c.flat), c.kind)
            << c.view << " " << c.caption << c.hosted << c.above << c.flat;
}
