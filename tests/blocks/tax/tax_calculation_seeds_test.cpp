// Block sections of the tax calculation 074 and the older tax computation
// 065 for the record fuzz corpus: each is read back whole and writes the
// same bytes. With TAMRELL_WRITE_FUZZ_SEEDS naming the corpus folder the
// sections are written there as seeds (first byte 13: the fuzz target's
// version 280).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/tax/blk065.h"
#include "blocks/tax/blk074.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
class CSeedClosing : public IBlkClosingInfo
{
public:
    // Fixed answers keep the header cells, and with them the written bytes, independent of the day
    // the test runs.
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};
} // namespace

TEST(TaxCalculationSeeds, SectionsReadBackWhole)
{
    // The block classes must be registered before CreateBlock can make them by type number.
    RegisterTaxBlockClasses();
    CSeedClosing closing;
    SetBlkClosingInfo(&closing);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    const struct
    {
        const char* file;
        int type;
        // Cell and text in the order they are typed; every entry has to be accepted.
        std::vector<std::pair<int, const char*>> typed;
    } seeds[] = {
        {"tax_074_v280.bin", kBlk074Type,
         {{10199, "-2500"}, {3510, "-40000"}, {5540, "Kupongskatt"}, {5060, "300"}, {5092, "9000"}, {10256, "2026"}}},
        {"tax_065_v280.bin", kBlk065Type, {{10199, "-2500"}, {10200, "Utdelning"}, {13020, "-100"}}},
    };
    // Null when the variable is not set; the round trip is then tested without writing files.
    const char* folder = std::getenv("TAMRELL_WRITE_FUZZ_SEEDS");
    for (const auto& seed : seeds)
    {
        // A new collection per seed, so each section holds a single block.
        CBlkCollection blocks;
        CBlkData* block = blocks.GetBlockData(seed.type, blocks.CreateBlock(seed.type, false, true));
        ASSERT_NE(block, nullptr) << seed.file;
        block->RefreshHeaderCells();
        for (const auto& [cell, text] : seed.typed)
        {
            EXPECT_EQ(block->OnCellChanged(cell, text, true), 1) << seed.file << " " << cell;
            // Recalculated after each cell, as in editing, so the section also carries computed
            // cells and not just the typed ones.
            block->RecalculateAfterEdit(cell, true);
        }
        CBlkWriter out;
        ASSERT_TRUE(blocks.WriteBlocks(out));
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        // The same version as the seed files are marked with; the reader needs it to interpret the
        // section.
        ASSERT_TRUE(read.ReadBlocks(in, 280)) << seed.file;
        CBlkWriter second;
        ASSERT_TRUE(read.WriteBlocks(second));
        // Comparing the second writing with the first covers every stored field at once: a value
        // lost or altered in reading gives different bytes.
        EXPECT_EQ(second.Data(), out.Data()) << seed.file;
        if (folder)
        {
            std::ofstream file(std::string(folder) + "/" + seed.file, std::ios::binary);
            const char version = 13;
            // The version byte stands in front of the section and is not part of what WriteBlocks
            // produced.
            file.write(&version, 1);
            file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
        }
    }
    // The registered closing is a local variable, so the global pointer is cleared before it goes
    // out of scope.
    SetBlkClosingInfo(nullptr);
}
