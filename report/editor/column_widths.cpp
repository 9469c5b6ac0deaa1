/*
 * Fills in missing column widths in percent. Unset numeric columns get a default that shrinks as
 * the table widens, the other columns share what remains, and an excess over 100 is taken from one
 * column.
 */
#include "report/editor/column_widths.h"

#include <algorithm>

bool IsNumericColumnType(int type)
{
    return (type >= 63041 && type <= 63044) || (type >= 63079 && type <= 63081);
}

void NormaliseColumnWidths(std::vector<int>& widths, const std::vector<int>& types, int regime, bool digital)
{
    // Columns beyond the shorter of the two vectors are not touched.
    const std::size_t count = std::min(widths.size(), types.size());
    std::size_t unset = 0;
    for (std::size_t i = 0; i < count; ++i)
        unset += widths[i] <= 0;
    if (unset == 0)
        return;

    // The narrower defaults apply only to digital filing under a regime: 15 from 4 columns, 13
    // from 6, and 8 above 10 columns in regime 3.
    int numericDefault = 17;
    if (regime != 0 && digital)
    {
        if (count > 10 && regime == 3)
            numericDefault = 8;
        else if (count >= 6)
            numericDefault = 13;
        else if (count >= 4)
            numericDefault = 15;
    }
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (widths[i] > 0)
        {
            sum += widths[i];
        }
        else if (IsNumericColumnType(types[i]))
        {
            widths[i] = numericDefault;
            sum += numericDefault;
            --unset;
        }
    }
    // Any `unset` left belongs to non-numeric columns. For one text and two numeric columns, all
    // unset and with no regime, the numeric ones take 17 each and the text column gets 100 - 34 =
    // 66.
    if (sum != 100 || unset > 0)
    {
        int numericSum = 0;
        int others = 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            if (IsNumericColumnType(types[i]))
                numericSum += widths[i];
            else
                ++others;
        }
        if (others > 0)
        {
            // Every non-numeric column gets this share, even one that had a width. The floor of 10
            // can push the total past 100.
            const int each = std::max(10, (100 - numericSum) / others);
            for (std::size_t i = 0; i < count; ++i)
            {
                if (!IsNumericColumnType(types[i]))
                    widths[i] = each;
            }
        }
    }
    int total = 0;
    for (std::size_t i = 0; i < count; ++i)
        total += widths[i];
    if (total > 100)
    {
        const int excess = total - 100;
        for (std::size_t i = 0; i < count; ++i)
        {
            // Strictly wider, so the column keeps at least 1. One text column and six numeric ones
            // of 17 make 112; the text column's 10 is not above the excess of 12, so the first
            // numeric one drops to 5.
            if (widths[i] > excess)
            {
                widths[i] -= excess;
                break;
            }
        }
    }
}
