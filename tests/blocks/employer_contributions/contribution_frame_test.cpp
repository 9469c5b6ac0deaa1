// The shared rules of the employer-contribution appendices: capped
// deductions, period captions, the section lists and the column order of
// a body layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"

namespace
{
// Builds an amount without decimals from the notation of the case tables: "#" is invalid, an empty
// string is the empty state, and anything else is parsed. The first character is read at once, so
// text must not be null.
CNum0 Kr(const char* text)
{
    CNum0 n;
    if (*text == '#')
        n.SetInvalidWithoutHook();
    else if (*text == '\0')
        n.SetStateWithoutHook(VALUESTATE_EMPTY);
    else
        n.Parse(text, '.', kNumSepNone);
    return n;
}

// Same notation as Kr, but with two decimals for percentages such as "10.00".
CNum2 Pct(const char* text)
{
    CNum2 n;
    if (*text == '#')
        n.SetInvalidWithoutHook();
    else if (*text == '\0')
        n.SetStateWithoutHook(VALUESTATE_EMPTY);
    else
        n.Parse(text, '.', kNumSepNone);
    return n;
}

// The way back to the table notation. Invalid is tested before empty, and no thousands separator
// is written, so results compare as plain strings.
std::string Text(const CNum& n)
{
    return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
}
} // namespace

TEST(ContributionFrame, CappedDeductionByHand)
{
    struct Case
    {
        // The same amount is expected with two signs: deduction is the negative form and positive
        // its counterpart. Zero and "#" read alike in both.
        const char *base, *cap, *percent, *deduction, *positive;
    };
    // Hand computations: 10 % of 100 000 is 10 000, capped at 7 100;
    // 10 % of 12 345 is 1 234.5, rounded away from zero.
    const Case cases[] = {
        {"100000", "7100", "10.00", "-7100", "7100"},
        {"12345", "7100", "10.00", "-1235", "1235"},
        {"12345", "7100", "", "0", "0"},
        {"", "7100", "10.00", "0", "0"},
        {"100000", "#", "10.00", "-10000", "10000"}, // an invalid cap is never taken
        {"#", "7100", "10.00", "#", "#"},
        {"100000", "7100", "#", "#", "#"},
        // Negative operands give no deduction (never an added amount).
        {"-100000", "7100", "10.00", "0", "0"},
        {"100000", "7100", "-10.00", "0", "0"},
    };
    for (const Case& c : cases)
    {
        // The plain function and variant 3 return the negative form, while variant 4 and
        // CappedPercentOfBase return the positive one. An invalid base or percentage makes the
        // result invalid, but an invalid cap only lifts the limit.
        EXPECT_EQ(Text(CalcCappedDeduction(Kr(c.base), Kr(c.cap), Pct(c.percent))), c.deduction) << c.base;
        EXPECT_EQ(Text(CalcCappedDeduction3(Kr(c.base), Kr(c.cap), Pct(c.percent))), c.deduction) << c.base;
        EXPECT_EQ(Text(CalcCappedDeduction4(Kr(c.base), Kr(c.cap), Pct(c.percent))), c.positive) << c.base;
        EXPECT_EQ(Text(CappedPercentOfBase(Kr(c.base), Kr(c.cap), Pct(c.percent))), c.positive) << c.base;
    }
}

TEST(ContributionFrame, TwoBaseDeductionIsCappedTogether)
{
    // 10 % of 10 000 plus 5 % of 20 000 = 2 000; 10 % of 50 000 plus 10 % of
    // 30 000 = 8 000, capped at 7 100; 0.5 + 0.25 = 0.75 rounds to 1.
    EXPECT_EQ(Text(CalcCappedDeduction2(Kr("10000"), Kr("20000"), Kr("7100"), Pct("10.00"), Pct("5.00"))), "-2000");
    EXPECT_EQ(Text(CalcCappedDeduction2(Kr("50000"), Kr("30000"), Kr("7100"), Pct("10.00"), Pct("10.00"))),
              "-7100");
    // The parts are added before rounding; cut one by one, 0.50 and 0.25 would both vanish.
    EXPECT_EQ(Text(CalcCappedDeduction2(Kr("5"), Kr("5"), Kr("7100"), Pct("10.00"), Pct("5.00"))), "-1");
    // One invalid base is enough to make the whole deduction invalid, even though the other gives
    // a usable amount.
    EXPECT_EQ(Text(CalcCappedDeduction2(Kr("5"), Kr("#"), Kr("7100"), Pct("10.00"), Pct("5.00"))), "#");
    // Only 5 % of 20 000 = 1 000 remains. Netted against the -5 000 of the first base, it would
    // have disappeared.
    EXPECT_EQ(Text(CalcCappedDeduction2(Kr("-50000"), Kr("20000"), Kr("7100"), Pct("10.00"), Pct("5.00"))),
              "-1000")
        << "a negative base adds nothing";
}

TEST(ContributionFrame, PeriodLabelsOverAYearEnd)
{
    // Both variables are passed on by reference and advanced by FormatPeriodLabel, so successive
    // calls walk through the months.
    int month = 11, year = 2015;
    std::vector<std::string> labels;
    for (int k = 0; k < 6; ++k)
        labels.push_back(FormatPeriodLabel(0, k == 0, month, year));
    EXPECT_EQ(labels, (std::vector<std::string>{"2015 Nov", " Dec", "2016 Jan", " Feb", " Mar", " Apr"}));
    EXPECT_EQ(month, 5);
    // The year runs ahead because it moves on each time it is printed: 2015 with November, 2016
    // with January, leaving 2017 as the next one to print, although the next month is May 2016.
    EXPECT_EQ(year, 2017);

    // The 2019 layout: month first; the second page has no year until a
    // January.
    month = 1, year = 2019;
    EXPECT_EQ(FormatPeriodLabel(0, true, month, year, EPeriodLabelOrder::MonthFirst), "Jan 2019");
    EXPECT_EQ(FormatPeriodLabel(0, false, month, year, EPeriodLabelOrder::MonthFirst), "Feb ");
    // Both are set again before each new check, since the calls above have moved them on.
    month = 7, year = 2019;
    EXPECT_EQ(FormatPeriodLabel(1, true, month, year, EPeriodLabelOrder::MonthFirst), "Jul ");
    month = 12, year = 2019;
    EXPECT_EQ(FormatPeriodLabel(1, false, month, year, EPeriodLabelOrder::MonthFirst), "Dec ");
    // December printed no year and so did not advance it; January therefore shows the 2019 that
    // was passed in.
    EXPECT_EQ(FormatPeriodLabel(1, false, month, year, EPeriodLabelOrder::MonthFirst), "Jan 2019");
}

TEST(ContributionFrame, SectionListsByPageCount)
{
    using Bytes = std::vector<std::uint8_t>;
    // A short name that keeps the expected lists readable. Each list written out below ends with 0
    // and holds one 200 fewer than its page count.
    const std::uint8_t E = 255;
    EXPECT_EQ(ContributionLayoutStyle(1), (Bytes{E, E, E, 0}));
    EXPECT_EQ(ContributionLayoutStyle(2), (Bytes{E, 200, E, E, E, E, E, 0}));
    EXPECT_EQ(ContributionLayoutStyle(3), (Bytes{E, 200, E, E, E, 200, E, E, E, E, E, 0}));
    EXPECT_EQ(ContributionPrintStyle(2, false),
              (Bytes{119, E, 119, 200, E, 119, E, 119, E, 119, E, 119, E, 119, E, 119, E, 0}));
    // With the flag set, a 127 joins every 119 of the plain two-page list: after it in the first
    // four pairs, before it in the last four.
    EXPECT_EQ(ContributionPrintStyle(2, true),
              (Bytes{119, 127, E, 119, 127, 200, E, 119, 127, E, 119, 127, E, 127, 119, E, 127, 119, E, 127, 119, E,
                     127, 119, E, 0}));
    EXPECT_EQ(ContributionPrintStyle(3, false),
              (Bytes{119, E, 119, 200, E, 119, E, 119, E, 200, E, 119, E, 119, E, 119, E, 119, E, 0}));
    // For four pages the print list is the layout list. This compares two functions with each
    // other, so it fixes their agreement and not the contents.
    EXPECT_EQ(ContributionPrintStyle(4, true), ContributionLayoutStyle(4));
}

TEST(ContributionFrame, ItemsFollowTheColumns)
{
    // Row by row as a layout lists them: a label, then one cell per column,
    // two rows of two bands, the column ids last, and a few other items.
    std::vector<BlkLayoutItem> items;
    auto add = [&](int cell) {
        BlkLayoutItem item;
        item.cell = static_cast<std::uint16_t>(cell);
        items.push_back(item);
    };
    // The first band steps by 50 from column to column, with ids such as 1400, 1450 and 1500, and
    // its second row is one higher.
    for (int row = 0; row < 2; ++row)
    {
        add(0);
        for (int k = 0; k < 6; ++k)
            add(1400 + 50 * k + row);
    }
    // The second band is uneven: 60 from the first column to the second, then 100, giving 2500,
    // 2560, 2660 and so on. The starts in bands below must match these ids.
    for (int row = 0; row < 2; ++row)
    {
        add(0);
        for (int k = 0; k < 6; ++k)
            add(2500 + (k == 0 ? 0 : 60 + 100 * (k - 1)) + row);
    }
    for (int k = 0; k < 6; ++k)
        add(3100 + 100 * k);
    // These two belong to no band or date column. They make 36 items in all, enough for the
    // reordering to act.
    add(5000);
    add(1100);
    const std::vector<BlkLayoutItem> before = items;
    // Each band gives the first id of its six columns and a count. The counts, 4 and 13, exceed
    // the two rows listed here; ids without an item leave no gap in the result.
    const std::vector<SContributionBand> bands = {{{1400, 1450, 1500, 1550, 1600, 1650}, 4},
                                                  {{2500, 2560, 2660, 2760, 2860, 2960}, 13}};
    const int dates[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    // One item short of the limit of 30, to pin down the boundary.
    std::vector<BlkLayoutItem> small(before.begin(), before.begin() + 29);
    OrderItemsByColumn(small.data(), 29, bands, dates, 3600, false);
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(small[i].cell, before[i].cell) << "a layout of fewer than 30 items stays";

    OrderItemsByColumn(items.data(), static_cast<int>(items.size()), bands, dates, 3600, false);
    std::vector<int> cells;
    for (const BlkLayoutItem& item : items)
        cells.push_back(item.cell);
    // A column comes out whole before the next begins: its rows in the first band, those in the
    // second, then its date cell.
    const std::vector<int> firstColumn = {1400, 1401, 2500, 2501, 3100, 1450, 1451, 2560, 2561, 3200};
    EXPECT_TRUE(std::equal(firstColumn.begin(), firstColumn.end(), cells.begin()));
    // Six columns of five items take the first 30 places. The four labels and the two loose ids
    // follow in their original order.
    EXPECT_EQ(std::vector<int>(cells.end() - 6, cells.end()), (std::vector<int>{0, 0, 0, 0, 5000, 1100}));
    std::vector<int> sortedBefore, sortedAfter = cells;
    for (const BlkLayoutItem& item : before)
        sortedBefore.push_back(item.cell);
    // Sorting both lists removes the order from the comparison, so a lost or doubled item shows
    // up.
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedAfter, sortedBefore) << "every item once";
}
