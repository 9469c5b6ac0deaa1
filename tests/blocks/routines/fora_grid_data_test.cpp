/*
 * Checks the month grid that is parsed from tab-separated text and a fiscal year, edited cell by
 * cell and formatted back. Column 0 holds labels and column 1 amounts, with a sum row after the
 * last month. Parse comes first, since the dates decide the number of rows.
 */
#include "blocks/routines/fora_grid_data.h"

#include "util/value/date.h"

#include <gtest/gtest.h>

namespace {
// A no-break space in UTF-8, which groups the thousands in the amounts.
const std::string kNbsp = "\xC2\xA0";
}

TEST(ForaGridData, CalendarYearGivesTenMonths)
{
    CForaGridData data;
    data.Parse("", CPDate(2025, 1, 1), CPDate(2025, 12, 31));
    ASSERT_EQ(data.GetMonthCount(), 10);
    const char* labels[] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(data.GetCellText(i, 0), labels[i]);
    // Row 10 follows the ten months and is the sum row.
    EXPECT_EQ(data.GetCellText(10, 0), "Summa:");
    EXPECT_EQ(data.GetCellText(10, 1), "0");
    EXPECT_EQ(data.Format(), "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
}

TEST(ForaGridData, EighteenMonthYearAndShortPeriods)
{
    CForaGridData data;
    data.Parse("", CPDate(2024, 7, 1), CPDate(2025, 12, 31));
    ASSERT_EQ(data.GetMonthCount(), 16);
    EXPECT_EQ(data.GetCellText(0, 0), "Jul");
    EXPECT_EQ(data.GetCellText(15, 0), "Okt");
    // The last two months of a year are left out, so two months leave no rows, and the stored 5 is
    // dropped.
    data.Parse("\t5", CPDate(2025, 1, 1), CPDate(2025, 2, 28));
    EXPECT_EQ(data.GetMonthCount(), 0);
    EXPECT_EQ(data.Format(), "");
    EXPECT_EQ(data.GetCellText(0, 1), "0");
}

TEST(ForaGridData, MonthTextRoundTrip)
{
    CForaGridData data;
    data.Parse("", CPDate(2025, 1, 1), CPDate(2025, 12, 31));
    EXPECT_TRUE(data.StoreCellText(0, 1, "100"));
    // An empty amount stays empty and does not turn into 0, also after a round trip.
    EXPECT_TRUE(data.StoreCellText(1, 1, ""));
    EXPECT_TRUE(data.StoreCellText(2, 1, "2500"));
    const std::string expected = "\t100\t\t2" + kNbsp + "500\t0\t0\t0\t0\t0\t0\t0";
    EXPECT_EQ(data.Format(), expected);
    EXPECT_EQ(data.GetCellText(10, 1), "2" + kNbsp + "600");

    CForaGridData again;
    again.Parse(expected, CPDate(2025, 1, 1), CPDate(2025, 12, 31));
    EXPECT_EQ(again.Format(), expected);
    EXPECT_EQ(again.GetCellText(1, 1), "");
}

TEST(ForaGridData, InvalidAmountAndReadOnlyCells)
{
    CForaGridData data;
    data.Parse("", CPDate(2025, 1, 1), CPDate(2025, 12, 31));
    // Unreadable text is accepted but marks the cell and the sum as invalid.
    EXPECT_TRUE(data.StoreCellText(3, 1, "abc"));
    EXPECT_EQ(data.GetCellText(3, 1), "#");
    EXPECT_EQ(data.GetCellText(10, 1), "#");
    EXPECT_TRUE(data.GetSum().IsInvalid());
    EXPECT_NE(data.Format().find("\t#\t"), std::string::npos);

    EXPECT_FALSE(data.StoreCellText(0, 0, "x"));
    EXPECT_FALSE(data.StoreCellText(10, 1, "5"));
    EXPECT_TRUE(data.IsCellReadOnly(0, 0));
    EXPECT_TRUE(data.IsCellReadOnly(10, 1));
    EXPECT_FALSE(data.IsCellReadOnly(0, 1));
}
