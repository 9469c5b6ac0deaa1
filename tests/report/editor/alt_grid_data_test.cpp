#include "report/editor/alt_grid_data.h"

#include "report/model/rep_tabell.h"

#include <gtest/gtest.h>

namespace
{
// Columns: text, one-decimal number, two-decimal number, amount, date, note
// reference; one row.
std::unique_ptr<CRepTabell> KindsTable()
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post^^Item", RepType::kText, 0, "");
    table->AddColumn("Tal 1", RepType::kNumber1, 0, "");
    table->AddColumn("Tal 2", RepType::kNumber2, 0, "");
    table->AddColumn("Belopp", RepType::kAmount, 0, "");
    table->AddColumn("Datum", RepType::kDate, 0, "");
    table->AddColumn("Not", RepType::kNoteRef, 0, "");
    table->AddRow();
    return table;
}

const std::string kNbsp = "\xC2\xA0";
} // namespace

TEST(AltGridData, FormatsCellsByKind)
{
    auto table = KindsTable();
    CAltGridContext context;
    context.notes = {{"", ""}, {"Not 3  Anställda", "S3100"}};
    CAltGridData grid(table.get(), context);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColCount(), 6);
    EXPECT_EQ(grid.GetCellText(0, 0), "Post");
    const struct
    {
        int column;
        const char* stored;
        std::string shown;
    } cases[] = {
        {0, "1234,5", "1234,5"},             // text kind shows as typed
        {1, "1234,50", "1" + kNbsp + "234,5"},
        {1, "2,25", "2,25"},                 // more decimals than the kind: default form
        {2, "1234,5", "1" + kNbsp + "234,50"},
        {3, "-1000000", "-1" + kNbsp + "000" + kNbsp + "000"},
        {3, "ingen siffra", "ingen siffra"},
        {4, "20250301", "2025-03-01"},
        {4, "2025-02-30", "#"},
        {4, "", ""},
        {5, "s3100", "Not 3  Anställda"},
        {5, "S9999", ""},
    };
    for (const auto& c : cases)
    {
        table->SetCellText(c.column, 0, c.stored);
        EXPECT_EQ(grid.GetCellText(1, c.column), c.shown) << c.column << " " << c.stored;
    }
}

TEST(AltGridData, StoresTitlesNewRowsNotesAndDigitalSums)
{
    auto table = KindsTable();
    CAltGridContext context;
    context.docId = "S4003";
    context.notes = {{"", ""}, {"Not 3  Anställda", "S3100"}};
    CAltGridData grid(table.get(), context);
    EXPECT_TRUE(grid.StoreCellText(0, 0, "Ingående-Utgående")); // 17 characters, "-" in the middle
    EXPECT_EQ(table->GetColumnHeading(0, true), "Ingående\r\nUtgående");
    EXPECT_TRUE(grid.StoreCellTextEx(0, 0, "Item", true));
    EXPECT_EQ(table->GetColumnHeading(0, false), "Item");

    // Typing into the new-row line appends a row.
    EXPECT_TRUE(grid.StoreCellText(2, 0, "Ny rad"));
    EXPECT_EQ(table->GetRowCount(), 2);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_TRUE(grid.StoreCellText(2, 5, "not 3  anställda"));
    EXPECT_EQ(table->GetCellText(5, 1), "S3100");
    EXPECT_TRUE(grid.StoreCellTextEx(1, 0, "Row", true));
    EXPECT_EQ(table->GetCellTextEnglish(0, 0), "Row");

    CAltGridContext digital;
    digital.digital = true;
    digital.regime = 2;
    CAltGridData digitalGrid(table.get(), digital);
    EXPECT_TRUE(digitalGrid.StoreCellText(1, 0, "summa"));
    EXPECT_EQ(table->GetCellText(0, 0), "summa ");
    EXPECT_TRUE(digitalGrid.StoreCellText(1, 3, "#SUM#"));
    EXPECT_EQ(table->GetCellText(3, 0), "");
}

TEST(AltGridData, ReadOnlyRulesWithDigitalFiling)
{
    auto table = KindsTable();
    table->GetCell(3, 0)->elementName = "se:Belopp";
    table->GetCell(1, 0)->elementName = "se:RubrikAbstract";
    CAltGridContext plain;
    CAltGridData open(table.get(), plain);
    EXPECT_FALSE(open.IsCellReadOnly(0, 0));
    EXPECT_FALSE(open.IsCellReadOnly(1, 2));

    CAltGridContext digital;
    digital.digital = true;
    digital.regime = 2;
    digital.templateVersion = 21;
    CAltGridData grid(table.get(), digital);
    EXPECT_TRUE(grid.IsCellReadOnly(0, 3));  // title row
    EXPECT_FALSE(grid.IsCellReadOnly(1, 3)); // element set
    EXPECT_TRUE(grid.IsCellReadOnly(1, 1));  // ...Abstract
    EXPECT_TRUE(grid.IsCellReadOnly(1, 2));  // no element at all
    EXPECT_TRUE(grid.IsCellReadOnly(2, 3));  // new-row line

    digital.docId = "S1900";
    CAltGridData fixed(table.get(), digital);
    EXPECT_FALSE(fixed.IsCellReadOnly(1, 2));
    digital.docId = "MedelDisponeraAbstract";
    CAltGridData disposition(table.get(), digital);
    EXPECT_FALSE(disposition.IsCellReadOnly(1, 0));

    EXPECT_TRUE(IsSumRowText("SUMMA"));
    EXPECT_TRUE(IsSumRowText("Summa specifikation uppskjuten skatt"));
    EXPECT_FALSE(IsSumRowText("Summa kvar"));
    EXPECT_TRUE(IsFixedStatementDocId("s1980"));
}

TEST(AltGridData, WidthsAreCompletedWithoutTouchingTheTable)
{
    auto table = KindsTable();
    CAltGridContext context;
    CAltGridData grid(table.get(), context);
    // Three numeric columns get 17 each; text, date and note reference share
    // the remaining 49 (16 each).
    EXPECT_EQ(grid.GetColumnWidths(), (std::vector<int>{16, 17, 17, 17, 16, 16}));
    EXPECT_EQ(table->GetColumnWidth(0), 0);
}
