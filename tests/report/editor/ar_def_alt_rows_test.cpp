#include <gtest/gtest.h>

#include "report/editor/ar_def_alt_rows.h"

namespace
{
constexpr int kText = 63040;
constexpr int kAmount = 63043;

// A text column and two amount columns of a new table, without regime: the
// amounts get 17 per cent each and the text column the remaining 66.
CArDefAltRows ThreeColumns()
{
    return CArDefAltRows({{"A", "", kText, -1}, {"B", "Aktuellt", kAmount, -1}, {"C", "Föregående", kAmount, -1}}, 0,
                         false);
}

std::vector<std::string> Headings(const CArDefAltRows& rows)
{
    std::vector<std::string> out;
    for (const CArDefAltRad& row : rows.Result())
        out.push_back(row.heading);
    return out;
}
std::vector<int> Widths(const CArDefAltRows& rows)
{
    std::vector<int> out;
    for (const CArDefAltRad& row : rows.Result())
        out.push_back(row.width);
    return out;
}
} // namespace

TEST(ArDefAltRows, CellsShowTheColumnsAndTheirCompletedWidths)
{
    CArDefAltRows rows = ThreeColumns();
    EXPECT_EQ(rows.GetShownCount(), 3);
    EXPECT_EQ(Widths(rows), (std::vector<int>{66, 17, 17}));
    EXPECT_EQ(rows.CellText(0, CArDefAltRows::kColType), "Text");
    EXPECT_EQ(rows.CellText(1, CArDefAltRows::kColType), "Belopp ingen decimal");
    EXPECT_EQ(rows.CellText(1, CArDefAltRows::kColPeriod), "Aktuellt");
    EXPECT_EQ(rows.CellText(0, CArDefAltRows::kColWidth), "66");
    EXPECT_EQ(rows.CellText(3, CArDefAltRows::kColHeading), "");
    // Names and codes: shared names give the first code, unknown texts "Text".
    EXPECT_EQ(CArDefAltRows::TypeName(63042), "Tal");
    EXPECT_EQ(CArDefAltRows::TypeName(12345), "");
    EXPECT_EQ(CArDefAltRows::TypeCode("Tal"), 63041);
    EXPECT_EQ(CArDefAltRows::TypeCode("Belopp ingen decimal"), 63043);
    EXPECT_EQ(CArDefAltRows::TypeCode("Datum"), 63134);
    EXPECT_EQ(CArDefAltRows::TypeCode("datum"), kText);
    EXPECT_EQ(CArDefAltRows::TypeNames().size(), 10u);
}

TEST(ArDefAltRows, StoringChecksPeriodsAndResizesAChangedKind)
{
    CArDefAltRows rows = ThreeColumns();
    EXPECT_TRUE(rows.StoreCell(0, CArDefAltRows::kColPeriod, "fföregående"));
    EXPECT_FALSE(rows.StoreCell(0, CArDefAltRows::kColPeriod, "Igår"));
    EXPECT_EQ(rows.CellText(0, CArDefAltRows::kColPeriod), "fföregående");
    EXPECT_TRUE(rows.StoreCell(0, CArDefAltRows::kColPeriod, ""));
    EXPECT_FALSE(rows.StoreCell(3, CArDefAltRows::kColHeading, "X"));
    EXPECT_TRUE(rows.StoreCell(2, CArDefAltRows::kColWidth, "20 procent"));
    EXPECT_EQ(rows.CellText(2, CArDefAltRows::kColWidth), "20");
    EXPECT_TRUE(rows.StoreCell(2, CArDefAltRows::kColWidth, "17"));
    // Amount to text: the width is set anew, the two text columns share
    // what the amount leaves: (100 - 17) / 2 = 41.
    EXPECT_TRUE(rows.StoreCell(1, CArDefAltRows::kColType, "Text"));
    EXPECT_EQ(Widths(rows), (std::vector<int>{41, 41, 17}));
}

TEST(ArDefAltRows, HiddenRowsKeepTheirValuesAndComeBack)
{
    CArDefAltRows rows = ThreeColumns();
    // A fourth column takes the last row's type: 49 + 3 * 17 = 100.
    EXPECT_EQ(rows.SetColumnCount(4), 4);
    EXPECT_EQ(rows.Result()[3].type, kAmount);
    EXPECT_EQ(Widths(rows), (std::vector<int>{49, 17, 17, 17}));
    // Two: the text column is set anew, 100 - 17.
    EXPECT_EQ(rows.SetColumnCount(2), 2);
    EXPECT_EQ(Widths(rows), (std::vector<int>{83, 17}));
    EXPECT_EQ(rows.CellText(2, CArDefAltRows::kColHeading), "");
    // Three again: "C" is back with its period, its width set anew.
    EXPECT_EQ(rows.SetColumnCount(3), 3);
    EXPECT_EQ(Headings(rows), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(rows.CellText(2, CArDefAltRows::kColPeriod), "Föregående");
    EXPECT_EQ(Widths(rows), (std::vector<int>{66, 17, 17}));
}

TEST(ArDefAltRows, RowsAreInsertedAtAndDeletedToTheEnd)
{
    CArDefAltRows inserted = ThreeColumns();
    EXPECT_TRUE(inserted.InsertRow(1));
    EXPECT_EQ(Headings(inserted), (std::vector<std::string>{"A", "", "B", "C"}));
    EXPECT_EQ(inserted.Result()[1].type, kAmount);
    EXPECT_EQ(Widths(inserted), (std::vector<int>{49, 17, 17, 17}));
    EXPECT_FALSE(inserted.InsertRow(4));

    CArDefAltRows deleted = ThreeColumns();
    EXPECT_TRUE(deleted.DeleteRow(0));
    EXPECT_EQ(Headings(deleted), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Widths(deleted), (std::vector<int>{17, 17}));
    // The deleted row waits behind the shown ones.
    deleted.SetColumnCount(3);
    EXPECT_EQ(Headings(deleted), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_TRUE(deleted.DeleteRow(2));
    EXPECT_TRUE(deleted.DeleteRow(1));
    EXPECT_FALSE(deleted.DeleteRow(0)) << "the last column stays";
    EXPECT_EQ(deleted.GetShownCount(), 1);
}
