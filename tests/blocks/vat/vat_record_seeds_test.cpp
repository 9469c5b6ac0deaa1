// Records of the VAT blocks that the record fuzz target starts from
// (tests/data/blocks/corpus/): each is read as the block reads it, and with
// TAMRELL_WRITE_FUZZ_SEEDS set to a folder they are written there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/vat/blk061.h"
#include "blocks/vat/blk111_2.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// The index of the file version in the fuzz target's version list.
constexpr std::uint8_t kVersion280 = 13;
// Like the constant above, this is an index that goes into the first byte of a seed, not the
// version itself. The seeds made with it are read back here as version 120.
constexpr std::uint8_t kVersion120 = 14;

// Writes the block's own extra data first and one counted text after it, so the text ends up last
// in the section. The text decides whether version 120 accepts the record: "1" is read, "x" is
// refused.
class C111_2WithField : public CBlk111_2
{
public:
    bool WriteExtraData(CBlkWriter& out) override
    {
        return CBlk111_2::WriteExtraData(out) && out.CountedText(field);
    }
    // Static because the factory makes the block inside Section, where the test has no object to
    // set it on. A test must therefore give it its value before it calls Section.
    static inline std::string field = "1";
};

class C061WithLongTable : public CBlk061
{
public:
    bool WriteExtraData(CBlkWriter& out) override
    {
        // Calls the base of CBlk061 directly, so the table that CBlk061 would write itself is left
        // out and the one below takes its place.
        if (!CListBlock::WriteExtraData(out))
            return false;
        // Four cash entries where the section has three rows.
        out.I32(4);
        for (int i = 0; i < 12; ++i)
            out.I32(-1);
        for (int t = 0; t < 3; ++t)
            out.I32(0);
        return true;
    }
};

// Returns one version byte followed by the record, so the record starts at index 1. The version
// byte only labels the seed; writing the blocks does not use it. The factory is in force until the
// function returns.
std::vector<std::uint8_t> Section(int type, BlockFactory factory, std::uint8_t version)
{
    CScopedBlockFactory scoped{type, factory};
    CBlkCollection blocks;
    blocks.CreateBlock(type, false, true);
    // One page keeps the record within the fuzz target's input length.
    if (auto* periods = dynamic_cast<CBlk111_2*>(blocks.GetBlockData(type, 0)))
        periods->SetPageCount(1);
    CBlkWriter out;
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(blocks.WriteBlocks(out));
    std::vector<std::uint8_t> seed(out.Data().size() + 1);
    seed[0] = version;
    std::copy(out.Data().begin(), out.Data().end(), seed.begin() + 1);
    return seed;
}

// Skips the version byte and reads the rest with the program's own block classes, not the subclass
// that wrote it. The caller passes the real version, which has to be the one the seed's index
// stands for.
bool Reads(const std::vector<std::uint8_t>& seed, int version)
{
    RegisterVatBlockClasses();
    CBlkCollection blocks;
    CBlkReader in(seed.data() + 1, seed.size() - 1);
    return blocks.ReadBlocks(in, version);
}

// Does nothing unless the variable is set, so an ordinary run leaves no files. The folder must
// already exist, because ofstream creates none.
void WriteSeed(const std::string& name, const std::vector<std::uint8_t>& seed)
{
    const char* folder = std::getenv("TAMRELL_WRITE_FUZZ_SEEDS");
    if (!folder)
        return;
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
}
} // namespace

TEST(VatRecordSeeds, OlderFieldsDamagedCountsAndLongTables)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    auto make111 = [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<C111_2WithField>(); };

    C111_2WithField::field = "1";
    const std::vector<std::uint8_t> quarterly = Section(kBlk111_2Type, make111, kVersion120);
    EXPECT_TRUE(Reads(quarterly, 120));
    WriteSeed("vat111_2_v120_quarterly.bin", quarterly);

    C111_2WithField::field = "x";
    const std::vector<std::uint8_t> badField = Section(kBlk111_2Type, make111, kVersion120);
    EXPECT_FALSE(Reads(badField, 120));
    WriteSeed("vat111_2_v120_bad_field.bin", badField);

    // The page count follows 48 reserved zero bytes of the record header.
    std::vector<std::uint8_t> tooManyPages = Section(
        kBlk111_2Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk111_2>(); }, kVersion280);
    // The unchanged record has to read first; only then does the failure further down come from
    // the changed page count alone.
    EXPECT_TRUE(Reads(tooManyPages, 280));
    // The last four bytes are the number 1 with its low byte first, the page count that Section
    // set.
    const std::vector<std::uint8_t> pattern = [] {
        std::vector<std::uint8_t> p(48, 0);
        p.insert(p.end(), {1, 0, 0, 0});
        return p;
    }();
    const auto at = std::search(tooManyPages.begin(), tooManyPages.end(), pattern.begin(), pattern.end());
    ASSERT_NE(at, tooManyPages.end());
    // Index 48 is the first byte after the zeros, the low byte of the count. The three bytes after
    // it stay 0, so the count goes from 1 to 62.
    at[48] = 62;
    EXPECT_FALSE(Reads(tooManyPages, 280));
    WriteSeed("vat111_2_62_pages.bin", tooManyPages);

    const std::vector<std::uint8_t> longTable =
        Section(kBlk061Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<C061WithLongTable>(); },
                kVersion280);
    EXPECT_FALSE(Reads(longTable, 280));
    WriteSeed("vat061_long_link_table.bin", longTable);
}

TEST(VatRecordSeeds, APageCountAboveTheLimitFailsEveryMultiPageVatBlock)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    RegisterVatBlockClasses();
    for (int type : {kBlk111_2Type, 78, 102})
    {
        SCOPED_TRACE(type);
        CBlkCollection blocks;
        blocks.CreateBlock(type, false, true);
        CBlkData* block = blocks.GetBlockData(type, 0);
        CBlkWriter record;
        ASSERT_TRUE(block->WriteData(record));
        for (const int pages : {61, 62})
        {
            std::vector<std::uint8_t> bytes = record.Data();
            // The page count follows the 70 bytes of the record header.
            bytes[70] = static_cast<std::uint8_t>(pages);
            // A new block for each count, so nothing from the read of 61 pages is left when 62 is
            // tried.
            std::unique_ptr<CBlkData> fresh = CreateRegisteredBlock(type);
            CBlkReader in(bytes.data(), bytes.size());
            // The limit itself is allowed: 61 pages are read and 62 are refused.
            EXPECT_EQ(fresh->ReadData(in, 280, "test"), pages == 61) << pages;
        }
    }
}
