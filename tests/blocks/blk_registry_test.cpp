// The block registry: records, lookups by code and block creation.

#include <gtest/gtest.h>

#include <set>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_registry.h"
#include "util/value/char_case.h"

namespace
{
// Checks the block registry from several sides: a walk over each type slot, a comparison of chosen
// records with their expected fields, a lookup that turns code text into a type, and a collection
// that makes blocks by type. The type number ties these together. It picks the record, the shared
// description and the class of a new block, and a type without a record has to be refused the same
// way everywhere.
TEST(BlkRegistryTest, SlotsAndRecords)
{
    RegisterBlockTypes();
    int records = 0;
    std::set<std::string> codes;
    for (int t = 0; t < kBlockTypeSlots; ++t)
    {
        const CBlkRegistryEntry* e = GetRegistryEntry(t);
        // These three slots are gaps. A gap has no record, yet its shared description can still be
        // dereferenced and answers -1 as its type.
        if (t == 0 || t == 60 || t == 61)
        {
            EXPECT_EQ(e, nullptr) << t;
            EXPECT_EQ(GetSharedDescr(t)->GetBlockType(), -1) << t;
            continue;
        }
        ASSERT_NE(e, nullptr) << t;
        ++records;
        EXPECT_EQ(e->type, t);
        EXPECT_EQ(GetSharedDescr(t)->GetBlockType(), t);
        // Codes are compared in lower case because the lookup ignores case: two codes differing
        // only in case would both match one text. The cast to unsigned char is needed since
        // std::tolower is undefined for negative values.
        std::string folded;
        for (char c : std::string(e->code))
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(codes.insert(folded).second) << "code " << e->code << " twice";
        EXPECT_EQ(e->titleStringId, 0);
        EXPECT_EQ(e->helpPerCell, 0);
    }
    // 137 records and the three gaps make 140 slots, so 139 is the last type and 140 the first one
    // out of range.
    EXPECT_EQ(records, 137);
    EXPECT_EQ(GetRegistryEntry(140), nullptr);
    EXPECT_EQ(GetRegistryEntry(-1), nullptr);
}

TEST(BlkRegistryTest, RecordsOfTheListing)
{
    struct Case
    {
        int type;
        const char* code;
        // The closing -1 is part of the list that LayoutList() returns, so it has to be written in
        // each expected list.
        std::vector<int> layouts;
        int focus;
        int max;
        bool multi;
    };
    const Case cases[] = {
        {1, "000", {100, -1}, 2001, 0, true},
        {2, "001", {158, 101, 156, -1}, 60, 0, true},
        {15, "048", {158, 114, 156, -1}, 0, 0, false},
        {18, "042", {158, 117, 156, -1}, 60, 0, false},
        {24, "014425a", {158, 123, 156, -1}, 60, 0, false},
        {50, "102", {158, 149, -1}, 0, 0, false},
        {59, "Egen bilaga", {158, -1}, 0, 0, false},
        {73, "062", {158, 174, 156, -1}, 0, 1, false},
        {123, "123", {158, 235, 236, 242, 156, -1}, 0, 1, false},
        {127, "127", {158, 244, 156, -1}, 0, 1, true},
        {129, "129", {158, 245, 156, -1}, 0, 1, true},
        {130, "130", {158, 246, 156, -1}, 0, 1, true},
        {134, "Bilaga med externt dokument", {158, -1}, 0, 0, false},
        {139, "139", {158, 259, 260, 156, -1}, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const CBlkRegistryEntry* e = GetRegistryEntry(c.type);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->code, c.code);
        EXPECT_EQ(e->LayoutList(), c.layouts);
        EXPECT_EQ(e->focusCell, c.focus);
        EXPECT_EQ(e->maxCount, c.max);
        EXPECT_EQ(e->multiPage, c.multi);
    }
    // One class, three types.
    EXPECT_STREQ(GetRegistryEntry(127)->className, GetRegistryEntry(129)->className);
    EXPECT_STREQ(GetRegistryEntry(129)->className, GetRegistryEntry(130)->className);
}

TEST(BlkRegistryTest, FindBlockTypeByCode)
{
    // Case is ignored and the text from the dot on is cut off: "070_2019.startDatum" is looked up
    // as "070_2019". What remains must match a whole code, so "070_2019x" fails, and ".startDatum"
    // leaves nothing to look up.
    const std::pair<const char*, int> cases[] = {
        {"000", 1},       {"EGEN BILAGA", 59}, {"Bilaga med externt dokument", 134}, {"070_2019.startDatum", 137},
        {"127.a", 127},   {"139", 139},        {"022plan", 62},                      {"022PLAN2", 69},
        {"", -1},         {".startDatum", -1}, {"999", -1},                          {"070_2019x", -1},
    };
    for (const auto& [code, type] : cases)
        EXPECT_EQ(FindBlockTypeByCode(code), type) << code;
}

TEST(BlkRegistryTest, CreatingBlocksOfTypesWithoutRecordsFails)
{
    CBlkCollection collection;
    for (int type : {0, 60, 61, 140, -1})
        EXPECT_EQ(collection.CreateBlock(type, false, true), -1) << type;
    // The refused calls have used up no id.
    EXPECT_EQ(collection.GetNextId(), 1);
    // Without a family class a type makes the common block of its kind.
    const int single = collection.CreateBlock(4, false, true);
    // Type 2 has a multi-page record and type 4 is made as a single block, hence the different
    // classes expected below.
    const int multi = collection.CreateBlock(2, false, true);
    ASSERT_GE(single, 0);
    ASSERT_GE(multi, 0);
    EXPECT_NE(dynamic_cast<CBlkData2*>(collection.GetBlockData(4, single)), nullptr);
    auto* pages = dynamic_cast<CBlkData2Multi*>(collection.GetBlockData(2, multi));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetPageCount(), 1);
    EXPECT_EQ(collection.GetBlockData(2, multi)->GetId(), 3);
}
} // namespace
