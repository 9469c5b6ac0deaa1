// Block sections of the tax family's list and form appendices for the
// record fuzz corpus: each is read back whole and writes the same bytes.
// With TAMRELL_WRITE_TAX_LIST_SEEDS naming the corpus folder the sections
// are written there as seeds (first byte 13: the fuzz target's version 280).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/tax/blk068_069.h"
#include "blocks/tax/blk071_076.h"
#include "blocks/tax/blk075.h"
#include "blocks/tax/blk102.h"
#include "blocks/tax/blk121.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
class CSeedClosing : public IBlkClosingInfo
{
public:
    // Nothing here is read from the clock or the machine, so a rewritten seed differs only if the
    // blocks or their format do.
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// The typed cells are chosen per type, as the cell numbers mean different things in different
// blocks.
struct SSeed
{
    const char* file;
    int type;
    std::vector<std::pair<int, const char*>> typed;
};
} // namespace

TEST(TaxListSeeds, SectionsReadBackWhole)
{
    // Without the registration CreateBlock would not know these types, and the null check below
    // would stop the test.
    RegisterTaxBlockClasses();
    CSeedClosing closing;
    SetBlkClosingInfo(&closing);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // The input mixes texts, amounts, a negative amount, a percentage-sized number and a single
    // letter, so several kinds of stored cell pass through the writer.
    const SSeed seeds[] = {
        {"tax_075_v280.bin", kBlk075Type, {{4100, "Byggnader"}, {4200, "500000"}, {4300, "450000"}}},
        {"tax_121_v280.bin", kBlk121Type, {{2120, "1000000"}, {3000, "100000"}, {2296, "50000"}, {2250, "10"}}},
        {"tax_071_v280.bin", kBlk071Type, {{1200, "5000"}, {1300, "200"}, {1500, "J"}, {121, "Bo Ek"}}},
        {"tax_068_v280.bin", kBlk068Type, {{1100, "Kassa"}, {1300, "1200"}, {1336, "-50"}}},
        {"tax_102_v280.bin", kBlk102Type, {{2100, "41000"}, {4614, "25"}}},
    };
    // Named differently from the variables of the other seed tests, so each group of seeds can be
    // rewritten by itself.
    const char* folder = std::getenv("TAMRELL_WRITE_TAX_LIST_SEEDS");
    for (const SSeed& seed : seeds)
    {
        CBlkCollection blocks;
        CBlkData* block = blocks.GetBlockData(seed.type, blocks.CreateBlock(seed.type, false, true));
        ASSERT_NE(block, nullptr) << seed.file;
        // The header is filled before anything is typed, so its cells are part of the section as
        // well.
        block->RefreshHeaderCells();
        for (const auto& [cell, text] : seed.typed)
        {
            EXPECT_EQ(block->OnCellChanged(cell, text, true), 1) << seed.file << " " << cell;
            // Runs before the next cell is typed; later input thus meets a block whose sums are
            // already up to date.
            block->RecalculateAfterEdit(cell, true);
        }
        CBlkWriter out;
        ASSERT_TRUE(blocks.WriteBlocks(out));
        // Read into an empty collection, so everything written the second time must come from the
        // bytes and not from the original block.
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        // A failed read leaves the test at once, so such a section is never written to the corpus
        // folder.
        ASSERT_TRUE(read.ReadBlocks(in, 280)) << seed.file;
        CBlkWriter second;
        ASSERT_TRUE(read.WriteBlocks(second));
        EXPECT_EQ(second.Data(), out.Data()) << seed.file;
        if (folder)
        {
            std::ofstream file(std::string(folder) + "/" + seed.file, std::ios::binary);
            const char version = 13;
            // One byte first, then the whole section with no length in between: the section runs
            // to the end of the file.
            file.write(&version, 1);
            file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
        }
    }
    // The closing lives on this function's stack and must not stay registered after it.
    SetBlkClosingInfo(nullptr);
}
