// Records of the asset blocks that the record fuzz target starts from
// (tests/data/blocks/corpus/): each reads back, a record with a group or
// kind no block has is refused, and with TAMRELL_WRITE_FUZZ_SEEDS set to a
// folder they are written there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk020.h"
#include "blocks/assets/blk022.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// The index of version 280 in the fuzz target's version list.
constexpr std::uint8_t kVersion280 = 13;

class C022BadGroup : public CBlk022
{
public:
    bool WriteExtraData(CBlkWriter& out) override
    {
        if (!CScheduleBlock::WriteExtraData(out))
            return false;
        out.I32(9);
        return true;
    }
};

class CPropertyListBadKind : public CBlkFastighetUB
{
public:
    using CBlkFastighetUB::CBlkFastighetUB;
    bool WriteExtraData(CBlkWriter& out) override
    {
        if (!CBlkData2Multi::WriteExtraData(out))
            return false;
        out.I32(40);
        return true;
    }
};

// One block of the type, made by the factory (the program's class when
// null) and set up by `fill`, as a block section of version 280.
std::vector<std::uint8_t> Section(int type, BlockFactory factory, const std::function<void(CBlkData&)>& fill)
{
    RegisterAssetBlockClasses();
    std::unique_ptr<CScopedBlockFactory> scoped;
    if (factory)
        scoped = std::make_unique<CScopedBlockFactory>(type, factory);
    CBlkCollection blocks;
    blocks.CreateBlock(type, false, true);
    if (fill)
        fill(*blocks.GetBlockData(type, 0));
    CBlkWriter out;
    EXPECT_TRUE(blocks.WriteBlocks(out));
    std::vector<std::uint8_t> seed(out.Data().size() + 1);
    seed[0] = kVersion280;
    std::copy(out.Data().begin(), out.Data().end(), seed.begin() + 1);
    return seed;
}

bool Reads(const std::vector<std::uint8_t>& seed)
{
    RegisterAssetBlockClasses();
    CBlkCollection blocks;
    CBlkReader in(seed.data() + 1, seed.size() - 1);
    return blocks.ReadBlocks(in, 280);
}

void WriteSeed(const std::string& name, const std::vector<std::uint8_t>& seed)
{
    const char* folder = std::getenv("TAMRELL_WRITE_FUZZ_SEEDS");
    if (!folder)
        return;
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
}

void Type(CBlkData& block, int cell, const char* text)
{
    block.OnCellChanged(cell, text, true);
    block.Recalculate(0, cell);
}
} // namespace

TEST(AssetRecordSeeds, EveryBlockReadsBackAndUnknownGroupsAndKindsAreRefused)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    const struct
    {
        const char* name;
        int type;
        std::function<void(CBlkData&)> fill;
    } cases[] = {
        {"assets_020_v280.bin", kBlk020Type, [](CBlkData& b) { Type(b, CBlk020::kOpening, "100000"); }},
        {"assets_040_v280.bin", kBlk040Type, nullptr},
        {"assets_022C_v280.bin", kBlk022Type,
         [](CBlkData& b) {
             b.SetCreateParameter("C");
             Type(b, 1150, "50000");
         }},
        {"assets_022Plan_v280.bin", kBlk022PlanType, [](CBlkData& b) { Type(b, 1150, "3000"); }},
        {"assets_022DPlan_v280.bin", kBlk022DPlanType, nullptr},
        {"assets_126_v280.bin", kBlk126Type, [](CBlkData& b) { Type(b, 32646, "1000000"); }},
        {"assets_127H_v280.bin", kBlk127Type, [](CBlkData& b) { b.SetCreateParameter("H"); }},
        {"assets_129B_v280.bin", kBlk129Type, [](CBlkData& b) { b.SetCreateParameter("B"); }},
        {"assets_130_v280.bin", kBlk130Type, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> seed = Section(c.type, nullptr, c.fill);
        EXPECT_TRUE(Reads(seed));
        WriteSeed(c.name, seed);
    }
    const std::vector<std::uint8_t> badGroup =
        Section(kBlk022Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<C022BadGroup>(); },
                nullptr);
    EXPECT_FALSE(Reads(badGroup));
    WriteSeed("assets_022_bad_group.bin", badGroup);
    const std::vector<std::uint8_t> badKind = Section(
        kBlk127Type,
        [](int type) -> std::unique_ptr<CBlkData> { return std::make_unique<CPropertyListBadKind>(type); }, nullptr);
    EXPECT_FALSE(Reads(badKind));
    WriteSeed("assets_127_bad_kind.bin", badKind);
    // Cut short inside its extra data, a record fails the open as well.
    std::vector<std::uint8_t> cut = Section(kBlk130Type, nullptr, nullptr);
    cut.resize(cut.size() - 2);
    EXPECT_FALSE(Reads(cut));
}
