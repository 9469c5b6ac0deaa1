/*
 * Checks the table model: how columns and rows stay in step, where a cell's type comes from, which
 * texts a cell accepts and when two tables have the same layout. Cells are addressed by column
 * first and row second. Rows own their cells and may have more or fewer than there are columns, so
 * the lookups must cope with both. SetCellText returns 1 when it takes a text and 0 when it
 * refuses it, in which case the old text stays.
 */
#include <gtest/gtest.h>

#include "report/model/rep_tabell.h"
#include "tests/report/report_test_support.h"

namespace
{
class ReportTableTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

TEST_F(ReportTableTest, ColumnsPadRowsAndNeverRemoveCells)
{
    CRepTabell table(1);
    table.AddColumn("Text", RepType::kText, 2000, "");
    // A row wider than the table's single column, to show that adding columns pads short rows but
    // leaves surplus cells alone.
    auto wide = std::make_unique<CRepTabellRad>(3);
    table.AppendRow(std::move(wide));
    table.AddRow();
    table.AddColumn("Belopp", RepType::kAmount, 1000, "Aktuellt");
    EXPECT_EQ(table.GetRow(0)->GetCellCount(), 3);
    EXPECT_EQ(table.GetRow(1)->GetCellCount(), 2);

    // Inserting at 2: row 0 (three cells) gets it at 2, row 1 (two cells) appends it.
    table.SetCellText(2, 0, "old third");
    table.InsertColumn(2, "Ny", RepType::kText, 0, "");
    EXPECT_EQ(table.GetRow(0)->GetCellCount(), 4);
    EXPECT_EQ(table.GetCellText(3, 0), "old third");
    EXPECT_EQ(table.GetRow(1)->GetCellCount(), 3);
    // The new column has width 0, so the total is still 2000 + 1000.
    EXPECT_EQ(table.GetTotalWidth(), 3000);
    // An index outside the columns deletes nothing and returns 0.
    EXPECT_EQ(table.DeleteColumn(7), 0);
    EXPECT_EQ(table.DeleteColumn(0), 1);
    EXPECT_EQ(table.GetColumnHeading(0, true), "Belopp");
}

TEST_F(ReportTableTest, CellTypeFallsBackToTheColumn)
{
    CRepTabell table(1);
    table.AddColumn("A", RepType::kAmount, 0, "");
    table.AddColumn("B", RepType::kText, 0, "");
    table.AddRow();
    // A row without cells, so its types can come from the columns alone.
    table.AppendRow(std::make_unique<CRepTabellRad>(0));
    table.GetCell(1, 0)->type = RepType::kNumber2;
    EXPECT_EQ(table.GetCellType(0, 0), RepType::kAmount);
    EXPECT_EQ(table.GetCellType(1, 0), RepType::kNumber2);
    EXPECT_EQ(table.GetCellType(1, 1), RepType::kText);
    // Even a row that does not exist answers with the column's type, but a missing column gives
    // -1.
    EXPECT_EQ(table.GetCellType(1, 9), RepType::kText);
    EXPECT_EQ(table.GetCellType(2, 0), -1);
}

TEST_F(ReportTableTest, SumMarkersAndEmptyProbes)
{
    CRepTabellRad empty(0);
    // A row with no cells counts as holding the empty text.
    EXPECT_TRUE(empty.HasCellText(""));
    CRepTabellRad row(2);
    // The marker is recognised in lower case too, and a sum is not taken for a part sum.
    row.SetCellText(1, "#sum#");
    EXPECT_TRUE(row.HasSum());
    EXPECT_FALSE(row.HasDelSum());
}

TEST_F(ReportTableTest, CopyHasTheSameLayoutUntilAHeadingChanges)
{
    CRepTabell table(0);
    table.AddColumn("Post^^Item", RepType::kText, 3000, "");
    // "@NyRad" in a heading becomes a line break when read, so "Belopp@NyRadkr" comes out as
    // "Belopp" and "kr" on separate lines.
    table.AddColumn("Belopp@NyRadkr^^Amount", RepType::kAmount, 1500, "Aktuellt");
    table.AddRow();
    table.SetCellText(0, 0, "Varulager");
    EXPECT_EQ(table.GetColumnHeading(1, true), "Belopp\r\nkr");
    CRepTabell copy(table);
    EXPECT_TRUE(copy.IsSameLayout(table));
    // A cell's value is content and not layout, whereas the English heading changed below is part
    // of the layout.
    copy.GetCell(0, 0)->value = "123";
    EXPECT_TRUE(copy.IsSameLayout(table));
    copy.SetColumnHeading(0, "Other", false);
    EXPECT_FALSE(copy.IsSameLayout(table));
    EXPECT_EQ(copy.GetLines(), 0);
}

TEST_F(ReportTableTest, SigningDateCellTakesOnlyDates)
{
    CRepTabell table(1);
    table.AddColumn("Datum", RepType::kText, 0, "");
    table.AddRow();
    table.GetCell(0, 0)->elementName = "undertecknandearsredovisningdatum";
    // The date is rewritten with dashes and put into the English text as well, since it reads the
    // same in both languages.
    EXPECT_EQ(table.SetCellText(0, 0, "20241231"), 1);
    EXPECT_EQ(table.GetCellText(0, 0), "2024-12-31");
    EXPECT_EQ(table.GetCellTextEnglish(0, 0), "2024-12-31");
    EXPECT_EQ(table.SetCellText(0, 0, "inte ett datum"), 0);
    EXPECT_EQ(table.GetCellText(0, 0), "2024-12-31");
    // Empty text is the one non-date accepted, so that a date can be removed.
    EXPECT_EQ(table.SetCellText(0, 0, ""), 1);
    EXPECT_EQ(table.GetCellText(0, 0), "");

    table.GetCell(0, 0)->elementName = "UndertecknandeArsredovisningOrt";
    table.SetCellText(0, 0, "Växjö");
    EXPECT_EQ(table.GetCellTextEnglish(0, 0), "Växjö");
}

TEST_F(ReportTableTest, DigitalClosingChecksNumberCells)
{
    CRepTabell table(1);
    table.AddColumn("Belopp", RepType::kAmount, 0, "");
    table.AddColumn("Text", RepType::kText, 0, "");
    table.AddRow();
    // With the digital flag on, an amount column takes numbers, empty text and "#...#" markers
    // with or without a minus, and refuses "12a". Text columns are not checked.
    scope.closing.m_digital = true;
    struct
    {
        int column;
        const char* text;
        int result;
    } cases[] = {{0, "12a", 0}, {0, "#Räkår#", 1}, {0, "-#Räkår#", 1}, {0, "1234", 1}, {0, "", 1}, {1, "12a", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(table.SetCellText(c.column, 0, c.text), c.result) << c.text;
    scope.closing.m_digital = false;
    EXPECT_EQ(table.SetCellText(0, 0, "12a"), 1);
}

TEST_F(ReportTableTest, EditedRowMakesTheTableModified)
{
    CRepTabell table(1);
    table.AddColumn("A", RepType::kText, 0, "");
    table.AddRow();
    // Started after the column and row are added, so that building the table does not count as a
    // change.
    table.StartTracking();
    EXPECT_FALSE(table.IsModified());
    // The edit is made on the row directly; the table must find it there and report itself
    // modified.
    table.GetRow(0)->SetCellText(0, "x");
    EXPECT_TRUE(table.IsModified());
    EXPECT_EQ(table.GetModifiedFlag(), 1);
}
} // namespace
