// The total row of the shipped list layouts: a figure is drawn at the top or
// at the bottom of its cell, never in its middle, so the totals and their
// caption "SUMMA" are placed on the row's base line.

#include <gtest/gtest.h>

#include <string>

#include "blocks/blk_layout.h"
#include "blocks/blk_registry.h"

namespace
{
constexpr int kVerticalShift = 13, kVerticalMask = 7, kBottom = 4;

bool IsFigure(const BlkLayoutItem& item)
{
    const int content = item.Content();
    return item.cell != 0 && (content == 2 || content == 3 || content == 4);
}
} // namespace

TEST(TotalRowLayoutTest, TheTotalsOfTheListsStandOnTheirRowsBaseLine)
{
    for (const char* code : {"013", "130"})
    {
        SCOPED_TRACE(code);
        const CBlkRegistryEntry* entry = GetRegistryEntry(FindBlockTypeByCode(code));
        ASSERT_NE(entry, nullptr);
        int totalRows = 0;
        for (const int* number = entry->layouts; *number >= 0; ++number)
        {
            CBlkLayout layout;
            std::string error;
            ASSERT_TRUE(ParseLayout(FindLayoutResource(*number), layout, &error)) << *number << ": " << error;
            for (const BlkLayoutItem& caption : layout.items)
            {
                if (layout.StringAt(caption.text).rfind("SUMMA", 0) != 0)
                    continue;
                ++totalRows;
                EXPECT_EQ((caption.frame >> kVerticalShift) & kVerticalMask, kBottom) << *number << " caption";
                int figures = 0;
                for (const BlkLayoutItem& item : layout.items)
                    if (IsFigure(item) && item.top == caption.top && item.bottom == caption.bottom)
                    {
                        ++figures;
                        EXPECT_EQ((item.frame >> kVerticalShift) & kVerticalMask, kBottom)
                            << *number << " cell " << item.cell;
                    }
                EXPECT_GT(figures, 0) << *number;
            }
        }
        EXPECT_EQ(totalRows, 1);
    }
}
