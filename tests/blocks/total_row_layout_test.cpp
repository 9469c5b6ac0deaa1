// The total rows of the shipped layouts: a figure is drawn at the top or at
// the bottom of its cell, never in its middle, so the totals and their
// caption "SUMMA" (or "Summa ...") are placed on the row's base line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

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

// A caption that names a total: the word "Summa" in any case, alone or
// followed by what it sums ("SUMMA LIKVIDA MEDEL", "SUMMA/TRANSPORT").
bool IsTotalCaption(const BlkLayoutItem& item, const CBlkLayout& layout)
{
    if (item.Kind() != kItemText || item.Content() != 1 || item.cell != 0)
        return false;
    std::string text = layout.StringAt(item.text);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.rfind("summa", 0) == 0 && (text.size() == 5 || text[5] == ' ' || text[5] == '/');
}

// The shipped layouts' total rows that are not on their row's base line,
// each named; `withTotals` gathers the layouts that have a total row.
std::vector<std::string> TotalsOffTheBaseLine(int number, std::set<int>& withTotals)
{
    std::vector<std::string> faults;
    CBlkLayout layout;
    std::string error;
    if (!ParseLayout(FindLayoutResource(number), layout, &error))
        return {std::to_string(number) + ": " + error};
    for (const BlkLayoutItem& caption : layout.items)
    {
        if (!IsTotalCaption(caption, layout))
            continue;
        std::vector<std::string> rowFaults;
        int figures = 0;
        for (const BlkLayoutItem& item : layout.items)
            if (IsFigure(item) && item.top == caption.top && item.bottom == caption.bottom)
            {
                ++figures;
                if (((item.frame >> kVerticalShift) & kVerticalMask) != kBottom)
                    rowFaults.push_back(std::to_string(number) + " '" + layout.StringAt(caption.text) + "' cell " +
                                        std::to_string(item.cell));
            }
        // A caption with no figure on its line is a column heading.
        if (figures == 0)
            continue;
        withTotals.insert(number);
        if (((caption.frame >> kVerticalShift) & kVerticalMask) != kBottom)
            rowFaults.push_back(std::to_string(number) + " caption '" + layout.StringAt(caption.text) + "'");
        faults.insert(faults.end(), rowFaults.begin(), rowFaults.end());
    }
    return faults;
}
} // namespace

TEST(TotalRowLayoutTest, TheTotalsOfTheListsStandOnTheirRowsBaseLine)
{
    std::set<int> withTotals;
    std::vector<std::string> faults;
    for (const int number : GetCompiledLayoutNumbers())
    {
        const std::vector<std::string> found = TotalsOffTheBaseLine(number, withTotals);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    std::string named;
    for (const std::string& fault : faults)
        named += fault + "\n";
    EXPECT_TRUE(faults.empty()) << named;

    // The lists of every generator are among them: accruals 013 and
    // hyreshus 130 by their blocks, the bank, investment, VAT and equity
    // lists by their layouts.
    for (const char* code : {"013", "130"})
    {
        SCOPED_TRACE(code);
        const CBlkRegistryEntry* entry = GetRegistryEntry(FindBlockTypeByCode(code));
        ASSERT_NE(entry, nullptr);
        int listed = 0;
        for (const int* number = entry->layouts; *number >= 0; ++number)
            listed += withTotals.count(*number) ? 1 : 0;
        EXPECT_EQ(listed, 1);
    }
    for (const int number : {103, 104, 111, 112, 138, 151, 162, 170, 171, 178, 231, 249, 133, 143, 195, 204, 222})
        EXPECT_TRUE(withTotals.count(number)) << number;
}

// Any right-aligned figure of the shipped layouts, computed or typed, stands
// at the bottom of its cell: a centred one is drawn at the top, above the
// typed figures and captions of its row. The amount list's tall sum row
// (101) draws its sum and its caption together at the top.
TEST(TotalRowLayoutTest, NoFigureIsDrawnAboveItsRowsBaseLine)
{
    std::vector<std::string> faults;
    for (const int number : GetCompiledLayoutNumbers())
    {
        if (number == 101)
            continue;
        CBlkLayout layout;
        std::string error;
        ASSERT_TRUE(ParseLayout(FindLayoutResource(number), layout, &error)) << number << ": " << error;
        for (const BlkLayoutItem& item : layout.items)
            if (IsFigure(item) && item.Kind() == kItemText && (item.display & 7) == 4
                && ((item.frame >> kVerticalShift) & kVerticalMask) == 2)
                faults.push_back(std::to_string(number) + " cell " + std::to_string(item.cell));
    }
    std::string named;
    for (const std::string& fault : faults)
        named += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " centred figures:\n" << named;
}
