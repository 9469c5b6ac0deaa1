#include "ui/grid/ar_grid_rules.h"

#include <gtest/gtest.h>

TEST(ArGridRules, CornerMarks)
{
    const std::vector<CMarkLine> right = CornerMarkLines(10, 20, 100, true, false, true);
    EXPECT_EQ(right, (std::vector<CMarkLine>{{96, 20, 100, 20}, {97, 21, 100, 21}, {98, 22, 100, 22}, {99, 23, 100, 23}}));
    // The left mark shows in the first column only.
    EXPECT_TRUE(CornerMarkLines(10, 20, 100, false, true, false).empty());
    const std::vector<CMarkLine> left = CornerMarkLines(10, 20, 100, false, true, true);
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(left.front(), (CMarkLine{14, 20, 10, 20}));
    EXPECT_EQ(left.back(), (CMarkLine{11, 23, 10, 23}));
}

TEST(ArGridRules, MoveDestinationIsNamedBeforeTheMove)
{
    EXPECT_EQ(AdjustMoveDestination(2, 3, 6), 4); // rows 2..3 end up before the old row 6
    EXPECT_EQ(AdjustMoveDestination(5, 6, 1), 1); // upward moves pass unchanged
    EXPECT_EQ(AdjustMoveDestination(4, 4, 4), 4);
}

TEST(ArGridRules, SpreadColumnWidths)
{
    // No sharing column: the last visible one takes the difference.
    std::vector<CSpreadColumn> plain{{100, true, false}, {50, true, false}, {30, false, false}};
    SpreadColumnWidths(plain, 300);
    EXPECT_EQ(plain[1].width, 200);
    EXPECT_EQ(plain[2].width, 30);

    // Spare 300 - 100 - 1 = 199 over two sharing columns: 100 and 99 more.
    std::vector<CSpreadColumn> shared{{40, true, true}, {20, true, false}, {40, true, true}};
    SpreadColumnWidths(shared, 300);
    EXPECT_EQ(shared[0].width, 140);
    EXPECT_EQ(shared[1].width, 20);
    EXPECT_EQ(shared[2].width, 139);

    // Too wide: the sharing columns give up the excess.
    std::vector<CSpreadColumn> narrow{{100, true, true}, {100, true, true}};
    SpreadColumnWidths(narrow, 150);
    EXPECT_EQ(narrow[0].width + narrow[1].width, 149);
}
