/*
 * Checks that the last column of a table is read as one cell per row, with its text and element,
 * and that document ids of the equity statement are recognised.
 */
#include "report/print/visitor/equity_table.h"

#include "report/model/rep_tabell.h"

#include <gtest/gtest.h>

TEST(EquityTable, LastColumnCellsCarryTextAndElementPerRow)
{
    CRepTabell table(0);
    table.AddColumn("", RepType::kText, 50, "");
    table.AddColumn("Balanserat resultat", RepType::kAmount, 25, "");
    table.AddColumn("Årets resultat", RepType::kAmount, 25, "");
    for (int j = 0; j < 2; ++j)
        table.AddRow();
    // Column comes before row here, so both texts go into column 2, the last one.
    table.SetCellText(2, 0, "1000");
    table.SetCellText(2, 1, "#-Balanseras i ny räkning#");
    table.GetRow(0)->GetCell(2)->elementName = "AretsResultatEgetKapital_Ingaende";
    const std::vector<equity::SEquityCell> cells = equity::LastColumnCells(table);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0].present);
    EXPECT_EQ(cells[0].text, "1000");
    EXPECT_EQ(cells[0].element, "AretsResultatEgetKapital_Ingaende");
    // The formula of row 1 comes back as written, not worked out.
    EXPECT_EQ(cells[1].text, "#-Balanseras i ny räkning#");
    EXPECT_TRUE(equity::LastColumnCells(CRepTabell(0)).empty()) << "no columns, no cells";

    const struct
    {
        const char* docId;
        bool equity;
    } ids[] = {{"ForandringEgetKapital", true}, {"forandringegetkapitalabstract", true}, {"ForslagDispositionAbstract", false}};
    // The second id differs in letter case and ends in "abstract", and still counts.
    for (const auto& id : ids)
        EXPECT_EQ(equity::IsEquityChangeDocId(id.docId), id.equity) << id.docId;
}
