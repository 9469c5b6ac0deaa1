/*
 * Checks the page range arithmetic on plain strings and numbers, without a window. Field texts
 * count pages from 1 and become a selection that counts from 0, while the spin steps change the
 * two page fields together.
 */
#include "print/view/page_range_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
using namespace page_range;

TEST(PageRangeRules, SelectionFromTheFields)
{
    CSelectionFields pages;
    pages.range = kPages;
    pages.from = "3";
    pages.to = "5";
    CPageSelection sel = GetSelection(pages);
    EXPECT_EQ(sel.first, 2);
    EXPECT_EQ(sel.last, 4);

    pages.to = "";
    sel = GetSelection(pages);
    EXPECT_EQ(sel.last, INT_MAX) << "an empty to field runs to the end";
    // An open end is INT_MAX, so the count has to be cut to the 37 pages of the job.
    EXPECT_EQ(SelectedPageCount(sel, 37), 37) << "the question counts all pages of the job";

    CSelectionFields current;
    current.range = kCurrentPage;
    current.currentPage = 4;
    sel = GetSelection(current);
    EXPECT_EQ(sel.first, 3);
    EXPECT_EQ(sel.last, 3);
    // Page -1 would give index -2; the result is held at 0.
    current.currentPage = -1;
    EXPECT_EQ(GetSelection(current).first, 0);

    CSelectionFields all{.from = "", .to = "", .copies = "25"};
    sel = GetSelection(all);
    EXPECT_EQ(sel.first, 0);
    EXPECT_EQ(sel.last, INT_MAX);
    // The selection does not clamp: 25 gives 0 copies here, while ClampCopies turns 25 into 20.
    EXPECT_EQ(sel.copies, 0) << "copies outside 0..20 print nothing";
    EXPECT_TRUE(sel.oddPages && sel.evenPages);
    all.parityItem = 1;
    EXPECT_FALSE(GetSelection(all).evenPages);
    all.parityItem = 2;
    EXPECT_FALSE(GetSelection(all).oddPages);
    EXPECT_TRUE(GetSelection(all).evenPages);
}

TEST(PageRangeRules, CopiesAndRadio)
{
    EXPECT_EQ(ClampCopies(25), 20);
    EXPECT_EQ(ClampCopies(0), 1);
    EXPECT_EQ(ClampCopies(-3), 1);
    EXPECT_EQ(ClampCopies(7), 7);
    EXPECT_EQ(RangeForPageFields("", ""), kAll);
    EXPECT_EQ(RangeForPageFields("", "4"), kPages);
}

TEST(PageRangeRules, SpinSteps)
{
    // First row: 6 - 2 = 4 lies below the from page 5, so from becomes 4 as well. A step that
    // would leave the range 1 to 9999 changes neither field.
    const struct
    {
        bool stepTo;
        const char* from;
        const char* to;
        int delta;
        const char* fromAfter;
        const char* toAfter;
    } cases[] = {
        {true, "5", "6", -2, "4", "4"},       // the to page pulls the from page down
        {true, "1", "9999", 1, "1", "9999"},  // 10000 is refused
        {true, "", "", 1, "1", "1"},          // empty to: from (or 1) is copied
        {true, "3", "", 1, "3", "3"},
        {false, "2", "4", 1, "3", "4"},
        {false, "4", "4", 1, "5", "5"},       // the from page pushes the to page up
        {false, "4", "", 1, "5", ""},
        {false, "1", "4", -1, "1", "4"},      // 0 is refused
        {false, "", "4", 1, "1", "4"},
        {false, "2", "4", 0, "2", "4"},
    };
    for (const auto& c : cases)
    {
        // StepPageRange changes both strings in place, so it gets copies and the case keeps its
        // texts for the messages.
        std::string from = c.from, to = c.to;
        StepPageRange(c.stepTo, from, to, c.delta);
        EXPECT_EQ(from, c.fromAfter) << c.from << "-" << c.to << " by " << c.delta;
        EXPECT_EQ(to, c.toAfter) << c.from << "-" << c.to << " by " << c.delta;
    }
}
}
