/*
 * Checks which template page is shown and which commands go with it, running tables of small
 * inputs through free functions. A chosen page, the regime and the form first resolve to the page
 * shown, and the links to the neighbouring pages depend on a page number alone. Commands are then
 * judged from an SViewState in three separate ways: whether they are enabled, whether the header
 * has a button for them and whether they are routed to the page. These answers can differ for the
 * same state.
 */
#include "app/guide/model/mall_view_rules.h"

#include <gtest/gtest.h>

using namespace mallview;

TEST(MallViewRules, TheChosenPageAndItsLinks)
{
    const struct
    {
        int chosen;
        int regime;
        int form;
        int shown;
    } cases[] = {
        {11005, 3, 0, 11005}, {11006, 3, 1, 11006},
        // K3 with the income statement by nature of expense (form 0 or the
        // abbreviated 2): the by-function page gives way to the plain one.
        {11007, 3, 0, 11006}, {11007, 3, 2, 11006}, {11007, 3, 1, 11007},
        // Other regimes show the page chosen.
        {11007, 2, 0, 11007},
        // Pages of other views change nothing.
        {11004, 3, 0, 0}, {12000, 2, 1, 0}, {0, 2, 0, 0},
    };
    // A page of another view resolves to 0, so 11004 under regime 3 gives 0, while 11007 under
    // regime 3 with form 2 gives 11006. The three inputs are streamed to name the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(ResolvePage(c.chosen, c.regime, c.form), c.shown) << c.chosen << " " << c.regime << " " << c.form;

    const SPageLinks balance = PageLinks(11005);
    EXPECT_EQ(balance.previous.text, "Kontoplan och saldo");
    EXPECT_EQ(balance.previous.pageId, 11004);
    EXPECT_EQ(balance.next.text, "Resultaträkningsmall");
    EXPECT_EQ(balance.next.pageId, 11006);
    for (int page : {11006, 11007})
    {
        // Both income statement pages hold the same place in the chain, so either one leads back
        // to 11005 and on to 12000.
        const SPageLinks income = PageLinks(page);
        EXPECT_EQ(income.previous.text, "Balansräkningsmall");
        EXPECT_EQ(income.previous.pageId, 11005);
        EXPECT_EQ(income.next.text, "Tamrell");
        EXPECT_EQ(income.next.pageId, 12000);
    }
    EXPECT_TRUE(PageLinks(11004).previous.text.empty());
    // Links 1 and 2 have commands, and a number past them gives 0.
    EXPECT_EQ(LinkCommand(1), 32828);
    EXPECT_EQ(LinkCommand(2), 32814);
    EXPECT_EQ(LinkCommand(3), 0);
}

TEST(MallViewRules, CommandsFollowTheHostedPageAndTheClosing)
{
    SViewState plain;
    plain.templateHosted = true;
    plain.regime = 2;
    // Copied from plain, so the hosted page and the regime stay equal and the digital flag is the
    // single difference.
    SViewState digital = plain;
    digital.digitalSubmission = true;
    SViewState heading = plain;
    heading.selectedRowKind = 1;
    SViewState account = plain;
    account.selectedRowKind = 2;
    SViewState digitalHeading = heading;
    digitalHeading.digitalSubmission = true;
    // Starts from an empty state instead of plain. Its selected heading would allow deleting on
    // the template page, but does not here.
    SViewState byFunction;
    byFunction.byFunctionHosted = true;
    byFunction.selectedRowKind = 1;

    const struct
    {
        const char* name;
        const SViewState& state;
        bool create, change, remove;
    } cases[] = {
        {"template page", plain, true, true, false},
        {"digital submission", digital, false, true, false},
        {"heading selected", heading, true, true, true},
        {"account row selected", account, true, true, false},
        {"digital, heading selected", digitalHeading, false, true, false},
        {"income statement by function", byFunction, false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsCommandEnabled(kCmdCreate, c.state), c.create) << c.name;
        EXPECT_EQ(IsCommandEnabled(kCmdChange, c.state), c.change) << c.name;
        EXPECT_EQ(IsCommandEnabled(kCmdDelete, c.state), c.remove) << c.name;
        for (int always : {kCmdImport, kCmdExport, kCmdRounding, kCmdTranslate})
            EXPECT_TRUE(IsCommandEnabled(always, c.state)) << c.name << " " << always;
        // The create button follows the hosted page, not the enabled state: with digital
        // submission it is shown although the command is disabled.
        EXPECT_EQ(IsHeaderButtonShown(kCmdCreate, c.state), !c.state.byFunctionHosted) << c.name;
        EXPECT_TRUE(IsHeaderButtonShown(kCmdRounding, c.state)) << c.name;
    }
    // An id outside the view's commands is neither enabled nor routed, even in the plain state.
    EXPECT_FALSE(IsCommandEnabled(33061, plain));
    EXPECT_FALSE(RoutesCommand(33061, plain));
}

TEST(MallViewRules, TranslateNeedsAnEnglishReportOutsideDigitalK3)
{
    const struct
    {
        int regime;
        bool digitalReport;
        int english;
        bool offered;
    } cases[] = {
        {2, false, 1, true}, {3, false, 1, true}, {2, true, 1, true},
        {3, true, 1, false}, {2, false, 0, false}, {3, false, 0, false},
    };
    for (const auto& c : cases)
    {
        // A fresh state for each row keeps one row's flags out of the next.
        SViewState state;
        state.templateHosted = true;
        state.regime = c.regime;
        state.digitalReport = c.digitalReport;
        state.englishReport = c.english;
        EXPECT_EQ(RoutesCommand(kCmdTranslate, state), c.offered) << c.regime << c.digitalReport << c.english;
        EXPECT_EQ(IsHeaderButtonShown(kCmdTranslate, state), c.offered) << c.regime << c.digitalReport << c.english;
        // The template commands reach the page whatever the report.
        EXPECT_TRUE(RoutesCommand(kCmdExport, state));
    }
}
