// The column-width update of report tables saved before version 46.
#include "export/column_width_update.h"

#include <gtest/gtest.h>

#include <vector>

#include "report/model/rep_tabell.h"

namespace {

struct CWidthCase
{
    std::vector<int> types;
    std::vector<int> widths;
    std::vector<int> expected;
    bool modified;
};

TEST(ColumnWidthUpdate, YearValueColumnsWidenAndTheExcessIsGivenBack)
{
    constexpr int kText = 63001;
    constexpr int kNumber = 63043;
    const CWidthCase cases[] = {
        {{kText, kNumber, 63041, 63044}, {40, 15, 15, 15}, {40, 17, 17, 17}, true},
        {{kText, kNumber, kNumber, 63079}, {55, 15, 15, 15}, {49, 17, 17, 17}, true},
        // No column is wider than the excess of 12 but the second.
        {{kText, 63080, 63080, 63080, 63080, 63080, 63081}, {10, 17, 17, 17, 17, 17, 17}, {10, 5, 17, 17, 17, 17, 17},
         true},
        {{kText, kNumber}, {50, 16}, {50, 16}, false},
        {{kText, kText}, {15, 15}, {15, 15}, false},
        // Wider than 100 with no column to spare it: as it was.
        {{kText, kText, kText}, {60, 60, 60}, {60, 60, 60}, false},
    };
    for (const CWidthCase& c : cases)
    {
        CRepTabell table(0);
        for (size_t i = 0; i < c.types.size(); ++i)
            table.AddColumn("Rubrik", c.types[i], c.widths[i], "");
        table.SetTracking(1);
        table.ClearTreeModified();
        CRepVisitorUpdateVersion2NewKolBredd visitor;
        visitor.VisitTabell(table);
        std::vector<int> widths;
        for (int i = 0; i < table.GetColumnCount(); ++i)
            widths.push_back(table.GetColumnWidth(i));
        EXPECT_EQ(widths, c.expected);
        EXPECT_EQ(table.GetModifiedFlag() != 0, c.modified);
    }
}

} // namespace
