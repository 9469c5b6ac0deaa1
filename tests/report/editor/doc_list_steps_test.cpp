#include <gtest/gtest.h>

#include <memory>

#include "report/editor/doc_list_steps.h"
#include "report/model/report_rub.h"

using namespace doc_list;

// Each step in a list of three lines, from every selection (-1: none):
// whether its item is enabled and the line it selects (-1: nothing).
TEST(DocListSteps, EnablingAndTargetsInAListOfThree)
{
    struct Case
    {
        int command;
        int selected;
        bool enabled;
        int target;
    };
    const Case cases[] = {
        {kCmdFirst, -1, true, 0},     {kCmdFirst, 0, false, -1},   {kCmdFirst, 2, true, 0},
        // previous shares the first step's enabling; it does nothing without a line above
        {kCmdPrevious, -1, true, -1}, {kCmdPrevious, 0, false, -1}, {kCmdPrevious, 1, true, 0},
        {kCmdPrevious, 2, true, 1},   {kCmdNext, -1, true, 0},      {kCmdNext, 0, true, 1},
        {kCmdNext, 1, true, 2},       {kCmdNext, 2, false, -1},     {kCmdLast, 0, true, 2},
        {kCmdLast, 1, true, 2},       {kCmdLast, 2, false, -1},     {kCmdLast, -1, true, 2},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsStepEnabled(c.command, 3, c.selected), c.enabled) << c.command << " at " << c.selected;
        EXPECT_EQ(StepTarget(c.command, 3, c.selected), c.target) << c.command << " at " << c.selected;
    }
}

TEST(DocListSteps, AnEmptyListStepsNowhere)
{
    for (int command : {kCmdFirst, kCmdPrevious, kCmdNext, kCmdLast})
        EXPECT_EQ(StepTarget(command, 0, -1), -1) << command;
    EXPECT_FALSE(IsStepEnabled(kCmdNext, 0, -1));
    EXPECT_FALSE(IsStepEnabled(kCmdLast, 0, -1));
    EXPECT_FALSE(IsStepEnabled(9999, 3, 1));
}

namespace
{
// A document "A" with help text, its sub-heading "A1" without one and A1's
// sub-heading "A1x" with an alternative that has its own help text; then a
// document "B" without help text.
struct CTree
{
    CTree()
    {
        a.SetHelpText("Om dokumentet A.");
        auto alt = std::make_unique<CReportAlt>("Standard");
        alt->SetHelpText("Om alternativet.");
        a1x.SetActiveAlt(std::move(alt));
        lines = {{&a, 0, "A"}, {&a1, 1, "A1"}, {&a1x, 2, "A1x"}, {&b, 0, "B"}};
    }
    CReportRub a{"A"};
    CReportRub a1{"A1"};
    CReportRub a1x{"A1x"};
    CReportRub b{"B"};
    std::vector<CArTreeLine> lines;
};
} // namespace

TEST(DocListSteps, DescriptionComesFromTheNearestHeadingAndTheAlternative)
{
    CTree tree;
    EXPECT_EQ(DescriptionText(tree.lines, 0), "Om dokumentet A.");
    // A1 has none: its parent A's text.
    EXPECT_EQ(DescriptionText(tree.lines, 1), "Om dokumentet A.");
    // A1x: its grandparent's text, a blank line, its alternative's text.
    EXPECT_EQ(DescriptionText(tree.lines, 2), "Om dokumentet A.\r\n\r\nOm alternativet.");
    // B lies after A's branch but is no child of it.
    EXPECT_EQ(DescriptionText(tree.lines, 3), "");
    EXPECT_EQ(DescriptionText(tree.lines, -1), "");
    EXPECT_EQ(DescriptionText(tree.lines, 4), "");
    // Only the alternative has a text.
    tree.a.SetHelpText("");
    EXPECT_EQ(DescriptionText(tree.lines, 2), "Om alternativet.");
}
