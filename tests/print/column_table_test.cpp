/*
 * Lays out a three-column table through a print engine with fixed text metrics and checks the
 * column edges, the stored cells and the page breaks. The fixture ties the engine to its device
 * and the owner to the engine before a table is made, since the table prints through the owner.
 * Finished pages are played into a recording device to read back their texts.
 */
#include "print/column_table.h"

#include "print/line_print.h"
#include "print/print_data.h"
#include "tests/print/fixed_metrics_dc.h"

#include <gtest/gtest.h>

namespace
{
class ColumnTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.BeginDocument(&dc);
        owner.SetEngine(&engine);
        owner.SetTextStyle(0);
    }
    // Detached here, while the engine member still exists.
    void TearDown() override { owner.SetEngine(nullptr); }

    std::vector<std::string> TextsOnPage(int number)
    {
        // A fresh target for each call, so its list holds the texts of the one page played.
        CFixedMetricsDC target;
        engine.PlayPage(target, number, 0);
        std::vector<std::string> texts;
        for (auto& d : target.drawn)
            texts.push_back(d.text);
        return texts;
    }

    const CLPColumnDef definitions[3] = {
        {0, 0, "Konto", 1, 0, 0},
        {20, 0, "Benämning", 1, 0, 0},
        {70, DT_RIGHT, "Belopp", 1, 0, 0},
    };
    CFixedMetricsDC dc;
    CLinePrint engine;
    CPrintData owner;
};

TEST_F(ColumnTableTest, ColumnsWithoutRightEdgeEndWhereTheNextBegins)
{
    CLPTable table(&owner, definitions, 3);
    EXPECT_TRUE(table.IsActive());
    // The missing right edges follow from the next left edge: 0 to 20, 20 to 70, and the last
    // column runs to 100.
    EXPECT_EQ(table.GetColumn(0).right, 20);
    EXPECT_EQ(table.GetColumn(1).right, 70);
    EXPECT_EQ(table.GetColumn(2).right, 100);
    EXPECT_EQ(table.GetColumn(2, false).left, 70) << "the row set is a copy";
    EXPECT_EQ(table.GetColumn(0).borderBottom, 0);

    for (const char* text : {"a", "b", "c", "d"})
        table.AddCell(text);
    EXPECT_EQ(table.GetCellText(2), "c");
    EXPECT_EQ(table.GetCellText(3), "") << "cells beyond the columns are ignored";

    table.Deactivate();
    EXPECT_FALSE(table.IsActive());
}

TEST_F(ColumnTableTest, HeaderIsPrintedAgainOnEveryNewPage)
{
    CLPTable table(&owner, definitions, 3);
    table.PrintHeaderRow(true, false, 0);
    // 120 rows are enough to fill at least three pages, so the header has to come back more than
    // once.
    for (int row = 0; row < 120; ++row)
    {
        table.AddCell(std::to_string(1910 + row));
        table.AddCell("Kassa och bank");
        table.AddCell("100,00");
        table.PrintRow();
    }
    ASSERT_GE(engine.GetPageCount(), 3);
    for (int page = 1; page <= engine.GetPageCount(); ++page)
    {
        const auto texts = TextsOnPage(page);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], "Konto") << "page " << page;
        EXPECT_EQ(texts[1], "Benämning") << "page " << page;
    }
    // No row is cut by the bottom margin.
    for (int page = 0; page < engine.GetPageCount(); ++page)
        for (auto& c : engine.GetPageList(page).commands)
        {
            // The bottoms of rectangles are compared here, other commands are passed over.
            // GetPageList counts pages from 0, PlayPage from 1.
            if (!dynamic_cast<CPCRect*>(c.get()))
                continue;
            EXPECT_LT(c->GetBottom(), engine.GetLimit()) << "page " << page;
        }
}
}
