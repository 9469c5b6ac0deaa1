/*
 * Checks the numbered dates taken from the closing data and the rule that closes the cell for
 * paid-in equity when two of them are wrong. ClosingPeriodDate() picks a date by number,
 * IsPaidInEquityOpen() judges dates 7 and 8, and the grid receives the result as a flag in its
 * context. The grid test sets that flag directly, so it does not depend on any dates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "closing/bokf_data.h"
#include "report/editor/alt_grid_data.h"
#include "report/editor/period_dates.h"
#include "report/model/rep_tabell.h"

TEST(PeriodDates, TwelveDatesInTheStartGuidesOrder)
{
    CBokfData closing;
    // Year index 0 is 2024 and each step goes one year back. Start, period end and year end differ
    // in month and day, so a mixed-up field shows as clearly as a wrong year.
    for (int year = 0; year < CBaseBokfData::kYears; ++year)
    {
        // Distinct days: start on the 1st, period end on the 2nd, year end on the 3rd.
        closing.m_yearStart[year].SetFromDate(CPDate(2024 - year, 1, 1));
        closing.m_periodEnd[year].SetFromDate(CPDate(2024 - year, 6, 2));
        closing.m_yearEnd[year].SetFromDate(CPDate(2024 - year, 12, 3));
    }
    struct SCase
    {
        int number;
        int year, month, day;
    };
    // Numbers 1 to 3 are the start, period end and year end of the current year, 4 to 6 the year
    // ends of the three years before, and 7 to 12 their start and period end in pairs. Anything
    // outside 1 to 12 gives an empty date.
    const SCase cases[] = {
        {1, 2024, 1, 1},  {2, 2024, 6, 2},  {3, 2024, 12, 3}, {4, 2023, 12, 3},
        {5, 2022, 12, 3}, {6, 2021, 12, 3}, {7, 2023, 1, 1},  {8, 2023, 6, 2},
        {9, 2022, 1, 1},  {10, 2022, 6, 2}, {11, 2021, 1, 1}, {12, 2021, 6, 2},
    };
    for (const SCase& c : cases)
    {
        const CPDateEx date = ClosingPeriodDate(closing, c.number);
        ASSERT_TRUE(date.HasValue()) << c.number;
        EXPECT_EQ(date.GetYear(), c.year) << c.number;
        EXPECT_EQ(date.GetMonth(), c.month) << c.number;
        EXPECT_EQ(date.GetDay(), c.day) << c.number;
    }
    EXPECT_TRUE(ClosingPeriodDate(closing, 0).IsEmpty());
    EXPECT_TRUE(ClosingPeriodDate(closing, 13).IsEmpty());
}

TEST(PeriodDates, PaidInEquityNeedsValidDatesSevenAndEight)
{
    const CPDateEx day(2023, 1, 1);
    const CPDateEx empty;
    // 30 February is a filled-in date that does not exist, which is not the same as an empty one.
    const CPDateEx notADay(2023, 2, 30);
    struct SCase
    {
        // The cases hold references, so the three dates above must stay alive while the loop runs.
        const CPDateEx& date7;
        const CPDateEx& date8;
        bool open;
    };
    const SCase cases[] = {
        {day, day, true},
        {empty, empty, true}, // nothing entered yet is no wrong date
        {day, empty, true},
        {notADay, day, false},
        {day, notADay, false},
        {notADay, notADay, false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IsPaidInEquityOpen(c.date7, c.date8), c.open);

    CBokfData closing;
    EXPECT_TRUE(IsPaidInEquityOpen(closing));
    // Date 8 is the period end of the previous year, index 1, so this alone closes the cell.
    closing.m_periodEnd[1].SetFromDate(notADay);
    EXPECT_FALSE(IsPaidInEquityOpen(closing));
}

TEST(PeriodDates, ClosedPaidInEquityCellIsReadOnlyAndShowsNoText)
{
    CRepTabell table(0);
    table.AddColumn("Post", RepType::kText, 0, "");
    table.AddColumn("Belopp", RepType::kAmount, 0, "");
    table.AddRow();
    table.SetCellText(1, 0, "5000");
    // The element name is what marks this cell as paid-in equity; its position in the table plays
    // no part.
    table.GetCell(1, 0)->elementName = "_InsattEgetKapital";

    CAltGridContext context;
    context.digital = true;
    context.regime = 2;
    CAltGridData open(&table, context);
    // The grid has a heading row on top, so table row 0 is grid row 1, while the column index is
    // the same in both.
    EXPECT_FALSE(open.IsCellReadOnly(1, 1));
    EXPECT_NE(open.GetCellText(1, 1), "");

    context.paidInEquityOpen = false;
    CAltGridData closed(&table, context);
    EXPECT_TRUE(closed.IsCellReadOnly(1, 1));
    EXPECT_TRUE(closed.IsClosedPaidInEquityCell(1, 1));
    EXPECT_EQ(closed.GetCellText(1, 1), "");
    EXPECT_EQ(table.GetCellText(1, 0), "5000"); // the stored amount is kept

    // Without digital filing every cell of an ordinary table is editable.
    context.digital = false;
    CAltGridData plain(&table, context);
    EXPECT_FALSE(plain.IsCellReadOnly(1, 1));
    EXPECT_NE(plain.GetCellText(1, 1), "");
}
