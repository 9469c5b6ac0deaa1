// Block sections of the field-code appendices (072, 073 over two pages) and
// the older reserve appendices (037, 036) for the record fuzz corpus: each
// is read back whole and writes the same bytes. With
// TAMRELL_WRITE_TAX_FORM_SEEDS naming the corpus folder the sections are
// written there as seeds (first byte 13: the fuzz target's version 280).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/tax/blk036.h"
#include "blocks/tax/blk037.h"
#include "blocks/tax/blk072_073.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
class CSeedClosing : public IBlkClosingInfo
{
public:
    // Constant name, dates and user make the sections come out alike on every run.
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// A file name for the corpus, the block type, and the cells to type in their order.
struct SSeed
{
    const char* file;
    int type;
    std::vector<std::pair<int, const char*>> typed;
};
} // namespace

TEST(TaxFormSeeds, SectionsReadBackWhole)
{
    RegisterTaxBlockClasses();
    CSeedClosing closing;
    SetBlkClosingInfo(&closing);
    // Enough accounts on the cost code for a second page of 073.
    CTaxFacts facts;
    // The sums agree with the account lists below: 30 accounts of 100 make the 3000 of code 7653,
    // and the single account of 7753 holds -5000. Change both together, or the appendix total and
    // its lines no longer match.
    facts.sumBySru = [](int sru) { return sru == 7653 ? CNum2(3000) : sru == 7753 ? CNum2(-5000) : CNum2(0); };
    facts.accountsOfSru = [](int sru) {
        std::vector<CTaxSruAccount> list;
        // Accounts 6000 to 6029. The number of lines is what drives 073 onto its second page, so a
        // shorter list would leave that part of the format out of the seed.
        if (sru == 7653)
            for (int k = 0; k < 30; ++k)
                list.push_back({6000 + k, "Kostnad", CNum2(100)});
        if (sru == 7753)
            list.push_back({8250, "Utdelning", CNum2(-5000)});
        // Other codes get an empty list, in step with the sum of 0 above.
        return list;
    };
    // Installed before the loop creates the blocks, so 072 and 073 can fill their lines from these
    // accounts.
    SetTaxFacts(std::move(facts));
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // 072 and 073 mix typed cells with the accounts above; 037 and 036 are given their amounts by
    // typing.
    const SSeed seeds[] = {
        {"tax_072_v280.bin", kBlk072Type, {{1400, "Skadestånd"}, {1450, "900"}, {1500, "300"}}},
        {"tax_073_v280.bin", kBlk073Type, {{1400, "Representation"}, {1500, "700"}, {1600, "25"}, {1650, "400"}}},
        {"tax_037_v280.bin", kBlk037Type, {{1000, "1997"}, {1010, "100000"}, {1220, "5000"}, {1490, "20000"}}},
        {"tax_036_v280.bin", kBlk036Type, {{1010, "100000"}, {1020, "80000"}, {1030, "40000"}, {1160, "9000"}}},
    };
    const char* folder = std::getenv("TAMRELL_WRITE_TAX_FORM_SEEDS");
    for (const SSeed& seed : seeds)
    {
        // Each appendix is written alone, which keeps one seed file to one kind of block.
        CBlkCollection blocks;
        CBlkData* block = blocks.GetBlockData(seed.type, blocks.CreateBlock(seed.type, false, true));
        ASSERT_NE(block, nullptr) << seed.file;
        block->RefreshHeaderCells();
        for (const auto& [cell, text] : seed.typed)
        {
            // 1 means the block took the text. A cell number that no longer accepts input fails
            // here instead of quietly giving a poorer seed.
            EXPECT_EQ(block->OnCellChanged(cell, text, true), 1) << seed.file << " " << cell;
            block->RecalculateAfterEdit(cell, true);
        }
        CBlkWriter out;
        ASSERT_TRUE(blocks.WriteBlocks(out));
        CBlkCollection read;
        // The reader works on the bytes held by out, which therefore has to stay alive and
        // unchanged until the reading is done.
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 280)) << seed.file;
        CBlkWriter second;
        ASSERT_TRUE(read.WriteBlocks(second));
        // Equal bytes mean that both pages and their lines survived the reading, without a
        // comparison cell by cell.
        EXPECT_EQ(second.Data(), out.Data()) << seed.file;
        if (folder)
        {
            // Binary mode keeps the bytes as they are; text mode would expand line feeds on
            // Windows.
            std::ofstream file(std::string(folder) + "/" + seed.file, std::ios::binary);
            const char version = 13;
            file.write(&version, 1);
            file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
        }
    }
    // Both globals are reset so that later tests in the same program do not see these accounts or
    // a closing that is gone.
    SetTaxFacts({});
    SetBlkClosingInfo(nullptr);
}
