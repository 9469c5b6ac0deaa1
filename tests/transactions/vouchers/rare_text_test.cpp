#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transactions/vouchers/rare_text.h"

namespace
{
// Copies share one text; whichever copy is given a new text gets its own,
// and the others keep the old one.
TEST(RareText, CopiesKeepTheirTextWhenAnotherCopyIsAssigned)
{
    CRareText first;
    first = "AB";
    CRareText second(first);
    CRareText third;
    third = second;
    EXPECT_EQ(first.c_str(), second.c_str()); // one text for all three
    EXPECT_EQ(first.c_str(), third.c_str());

    second = "CD";
    third.clear();
    EXPECT_EQ(first, "AB");
    EXPECT_EQ(second, "CD");
    EXPECT_TRUE(third.empty());

    // The last holder of a text may change it in place.
    first = "ABC";
    EXPECT_EQ(first, "ABC");
    EXPECT_EQ(second, "CD");
}

TEST(RareText, SelfAndMovedAssignmentsKeepTheText)
{
    CRareText text;
    text = "1 \"10\"";
    CRareText copy(text);
    // A text assigned from its own content, shared and not shared.
    text = std::string(text.str());
    EXPECT_EQ(text, "1 \"10\"");
    text = text.str();
    const CRareText& alias = copy;
    copy = alias;
    EXPECT_EQ(copy, "1 \"10\"");

    std::vector<CRareText> rows(3, copy);
    rows.emplace_back(std::move(copy));
    EXPECT_TRUE(copy.empty());
    rows.erase(rows.begin());
    for (const CRareText& row : rows)
        EXPECT_EQ(row, "1 \"10\"");
    rows[0] = std::string_view();
    EXPECT_TRUE(rows[0].empty());
    EXPECT_EQ(rows[1].size(), 6u);
}
} // namespace
