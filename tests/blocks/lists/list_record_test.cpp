/*
 * Checks that list blocks survive being written and read back, both in the current format and from
 * an older cell set. The first test fills the cells of a block, writes its collection, reads the
 * bytes into a second collection and compares cell texts as well as a second writing. The other
 * writes a record from a hand-made table and reads it with today's class. Both need a live
 * CListClosing, whose constructor registers the block classes and sets the account hooks.
 */
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "tests/blocks/lists/list_test_support.h"

namespace
{
constexpr int kVersion = 280;

// Gives every own cell of the block a value of its kind that names the cell.
void FillEveryCell(CListBlock& block)
{
    for (const SListColumn& column : block.Table().cells)
        for (int i = 0; i < column.count; ++i)
        {
            // The value depends on the id, so a cell read back into the wrong place usually shows
            // up. For id 1200 they are "T1200", 1200.25, 2024-01-25, account 2200 and a ticked
            // box. The day stays within 1 to 28 and so exists in every month, and accounts stay
            // within 1000 to 9999.
            const int id = column.base + i * column.step;
            CBlkField* field = block.Field(id);
            if (auto* text = dynamic_cast<CBlkString*>(field))
                text->SetText("T" + std::to_string(id));
            else if (auto* number = dynamic_cast<CNum*>(field))
                number->Assign(CNum2(id) + Amount("0.25"), false, number->GetDecimals());
            else if (auto* date = dynamic_cast<CBlkDate*>(field))
                date->SetDate(2024, 1 + id % 12, 1 + id % 28);
            else if (auto* account = dynamic_cast<CBlkLong*>(field))
                account->SetValue(id % 9000 + 1000);
            else if (auto* check = dynamic_cast<CBlkBool*>(field))
                check->SetValue(id % 2 == 0);
        }
}

std::vector<std::uint8_t> Write(CBlkCollection& collection)
{
    CBlkWriter out;
    EXPECT_TRUE(collection.WriteBlocks(out));
    return out.Data();
}
} // namespace

TEST(ListRecords, EveryMemberRoundTripsByteForByte)
{
    CListClosing closing;
    for (int type : {4, 5, 6, 12, 13, 18, 19, 21, 23, 24, 25, 26, 27, 38, 39, 48, 49, 51, 52, 53, 54, 55, 56, 57, 68, 69})
    {
        SCOPED_TRACE(type);
        CBlkCollection collection;
        const int index = collection.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CListBlock*>(collection.GetBlockData(type, index));
        ASSERT_NE(block, nullptr);
        FillEveryCell(*block);
        // Computed cells as reading recomputes them.
        block->RecalculateAll();
        const std::vector<std::uint8_t> bytes = Write(collection);

        CBlkCollection copy;
        CBlkReader in(bytes.data(), bytes.size());
        ASSERT_TRUE(copy.ReadBlocks(in, kVersion));
        auto* read = dynamic_cast<CListBlock*>(copy.GetBlockData(type, 0));
        ASSERT_NE(read, nullptr);
        // Cells are compared before the bytes so that a failure names the cell. Writing the copy
        // again then also covers stored data that the cell texts do not show.
        for (const SListColumn& column : block->Table().cells)
            for (int i = 0; i < column.count; ++i)
            {
                const int id = column.base + i * column.step;
                ASSERT_EQ(read->GetCellText(id), block->GetCellText(id)) << id;
            }
        EXPECT_EQ(Write(copy), bytes);
    }
}

TEST(ListRecords, OlderPremiumFormsStillRead)
{
    CListClosing closing;
    // The stored cell set of older versions: 51 amounts, the three fee
    // descriptions among them, and no cells for 1350-1390 and 1410-1460.
    static const SListTable older = [] {
        SListTable s;
        s.type = list_type::k013443e;
        // A column runs from its base in its step: 35 cells from 1000 in steps of 10 end at 1340,
        // and 15 from 1470 end at 1610. With 1400 that makes the 51.
        s.cells = {SListColumn{1000, 35, EListCell::Amount, 99999999, 10}, SListColumn{1400, 1, EListCell::Amount},
                   SListColumn{1470, 15, EListCell::Amount, 99999999, 10}};
        return s;
    }();
    // The table is static and so outlives this block, whatever the block keeps of it.
    CListBlock old(older);
    old.Num(1000) = Amount("100000.00");
    old.Num(1470) = Amount("250.00");
    old.Num(1400) = Amount("12.50");
    CBlkWriter out;
    ASSERT_TRUE(old.WriteData(out));

    CBlk013443e now;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(now.ReadData(in, kVersion, "test"));
    EXPECT_EQ(Text(now.Num(1000)), "100000.00");
    EXPECT_EQ(Text(now.Num(1400)), "12.50");
    // The description stored as an amount comes back as its text.
    CNum2 description;
    // The text is parsed back with the locale's separators, so the test does not depend on how the
    // running locale writes 250.00.
    description.Parse(now.Text(1470).GetText(), kNumSepLocale, kNumSepLocale);
    EXPECT_EQ(Text(description), "250.00") << now.Text(1470).GetText();
    // A cell that the old record lacks stays empty, which Text gives as "" and not as "0.00".
    EXPECT_EQ(Text(now.Num(1350)), "");
}
