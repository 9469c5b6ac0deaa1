// One record of each supplier-debt, accrual, work-in-progress and equity
// appendix, typed from a few input cells, reads back into the same bytes
// (reading ends with a full recalculation); with
// TAMRELL_WRITE_LEDGER_SEEDS naming a folder the records are written there
// as seeds of the block-record fuzz target (first byte 13: version 280).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// What one round of the test types: the code finds the block type, and the cell and text pairs are
// typed in the order given.
struct SSeed
{
    const char* code;
    std::vector<std::pair<int, const char*>> typed;
};

const std::vector<SSeed>& Seeds()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid for the caller's loop.
    static const std::vector<SSeed> seeds = {
        {"031", {{1000, "Lev AB"}, {1200, "100"}, {1301, "12"}, {1700, "0,50"}}},
        {"032", {{1000, "Lev HB"}, {1100, "2025-12-01/7"}, {1400, "2026-01-15"}, {1200, "830"}}},
        {"033", {{1000, "december"}, {1010, "52000"}, {1040, "1000"}, {1050, "31,42"}, {1530, "100"}}},
        {"034", {{1000, "Nordbanken"}, {1400, "100000"}, {1300, "5"}, {1200, "2025-12-01"}}},
        {"035", {{1020, "1000"}, {1030, "100"}, {1150, "1000"}, {1160, "100"}}},
        {"038", {{1020, "P-1"}, {1120, "100"}, {1552, "40"}}},
        {"051", {{1100, "-5000"}, {1110, "40000"}, {1120, "150"}, {1320, "80000"}}},
        {"052", {{1000, "Anna"}, {1100, "50000"}, {1419, "60000"}}},
        {"053", {{1120, "5000"}, {1230, "-200"}, {1350, "Anna"}, {1380, "1"}}},
    };
    return seeds;
}
} // namespace

TEST(AccrualRecordSeeds, EachRecordReadsBackIntoTheSameBytes)
{
    RegisterLedgerBlockClasses();
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    const char* folder = std::getenv("TAMRELL_WRITE_LEDGER_SEEDS");
    for (const SSeed& seed : Seeds())
    {
        SCOPED_TRACE(seed.code);
        // A new collection for each seed keeps the written record down to a single block.
        CBlkCollection blocks;
        const int type = FindBlockTypeByCode(seed.code);
        // A type below 1 ends the test here, before a block is created from it.
        ASSERT_GE(type, 1);
        CBlkData& block = *blocks.GetBlockData(type, blocks.CreateBlock(type, false, true));
        block.Recalculate(0, 0);
        for (const auto& [cell, text] : seed.typed)
        {
            // The return value must be 1. A cell that does not take its text stops the test, so no
            // seed is written with less content than the table says.
            ASSERT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        CBlkWriter out;
        ASSERT_TRUE(blocks.WriteBlocks(out));
        // The record is read into a second collection, so whatever the comparison sees has come
        // through the bytes and not from the typed block.
        CBlkCollection copy;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(copy.ReadBlocks(in, 280));
        ASSERT_EQ(copy.GetBlockCount(type), 1);
        CBlkWriter again;
        ASSERT_TRUE(copy.WriteBlocks(again));
        // Comparing bytes instead of chosen cells also catches a field that is written but changed
        // by the reading or by the recalculation that ends it.
        EXPECT_EQ(out.Data(), again.Data());
        if (folder)
        {
            std::ofstream file(std::string(folder) + "/ledger_" + seed.code + "_v280.bin", std::ios::binary);
            // The version goes ahead of the record as one byte. WriteBlocks does not put it in its
            // output: ReadBlocks above is given 280 as an argument.
            const char version = 13;
            file.write(&version, 1);
            file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
        }
    }
}
