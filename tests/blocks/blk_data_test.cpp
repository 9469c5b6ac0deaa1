// The cell map, the typed values and the block's text access to its cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "blocks/blk_data.h"
#include "tests/blocks/blocks_test_support.h"
#include "util/value/locale_settings.h"

namespace
{
// The locale is declared before the block, so its settings are in force while the block is
// constructed and until after it is destroyed. The expected texts below, such as "12,50", depend
// on that.
class BlkDataTest : public ::testing::Test
{
protected:
    // Runs before each test body of this fixture. The bodies address cells 1000 to 1050 without
    // binding them, so they rely on the attached block to have them.
    void SetUp() override { block.Attach(nullptr, 0); }
    CScopedLocaleSettings locale{CLocaleSettings{}}; // "," and a no-break space
    CTestBlock block;
};

TEST(BlkCellMapTest, IteratesBucketsInOrderNewestFirst)
{
    // The platform hash of a small key k is 16807 k; 16807 mod 17 = 11, so
    // the bucket is 11 k mod 17: 1 -> 11, 18 -> 11, 10 -> 8, 20 -> 16,
    // 30 -> 7, 40 -> 15.
    CBlkCellMap map;
    // Ids 1 and 18 share bucket 11. As 18 is added later, it has to come out ahead of 1, while the
    // buckets themselves come out in rising order: 7, 8, 11, 15, 16.
    for (int id : {1, 18, 10, 20, 30, 40})
        map.AddCell(id, 0, kCellText, 0, nullptr);
    std::vector<int> order;
    map.ForEach([&](int id, const CBlkCellDesc&) { order.push_back(id); });
    EXPECT_EQ(order, (std::vector<int>{30, 10, 18, 1, 40, 20}));

    // Registering an id again replaces its descriptor in place.
    map.AddCell(18, 5, kCellInt, 9, nullptr);
    // The lambda appends to the captured vector, so it has to be emptied before the second walk.
    order.clear();
    map.ForEach([&](int id, const CBlkCellDesc&) { order.push_back(id); });
    EXPECT_EQ(order, (std::vector<int>{30, 10, 18, 1, 40, 20}));
    EXPECT_EQ(map.Lookup(18)->type, kCellInt);
    // Seven calls to AddCell but six different ids: the second call for 18 must not raise the
    // count.
    EXPECT_EQ(map.GetCount(), 6);
}

// A block-sized map (hundreds of ids, removals and ids registered again)
// keeps the order of a plain model of the bucket map: a removed id that
// comes back is the newest of its bucket, a replaced one keeps its place.
// Descriptors keep their addresses while the map grows and when others go.
TEST(BlkCellMapTest, KeepsTheBucketOrderAndDescriptorsThroughGrowthAndRemovals)
{
    // The model borrows BucketOf from the map. It therefore checks the order inside and across
    // buckets, not the hash, whose values are worked out in the test above.
    std::vector<int> model[CBlkCellMap::kBuckets]; // newest first
    auto modelAdd = [&](int id) {
        auto& bucket = model[CBlkCellMap::BucketOf(id)];
        // An id that is present keeps its place, which mirrors a descriptor being replaced in
        // place.
        if (std::find(bucket.begin(), bucket.end(), id) == bucket.end())
            bucket.insert(bucket.begin(), id);
    };
    // std::erase keeps the relative order of the remaining ids, as unlinking one entry from a
    // bucket must.
    auto modelRemove = [&](int id) { std::erase(model[CBlkCellMap::BucketOf(id)], id); };
    auto modelOrder = [&] {
        std::vector<int> order;
        for (const auto& bucket : model)
            order.insert(order.end(), bucket.begin(), bucket.end());
        return order;
    };

    CBlkCellMap map;
    CBlkIntSet set;
    // The varying calc key makes a descriptor recognisable later: 1005 % 7 is 4.
    for (int id = 1000; id < 1700; ++id)
    {
        map.AddCell(id, id % 7, kCellText, 80, nullptr);
        set.Add(id);
        modelAdd(id);
    }
    // Taken before the removals and later additions, and compared afterwards. Id 1005 survives the
    // removal loop, because 5 is not a multiple of 3.
    CBlkCellDesc* kept = map.Lookup(1005);
    ASSERT_NE(kept, nullptr);
    // Takes out 1000, 1003 and so on up to 1699, that is 234 of the 700 ids, and leaves 466.
    for (int id = 1000; id < 1700; id += 3)
    {
        EXPECT_TRUE(map.Remove(id));
        EXPECT_TRUE(set.Remove(id));
        modelRemove(id);
    }
    EXPECT_FALSE(map.Remove(1000)) << "removed already";
    // Of these, 1300, 1009 and 1699 were removed above and come back, 5000 and -4 are new, and
    // 1001 was never removed. The set therefore reports an addition for all but 1001, and -4 also
    // puts a negative id through the bucket calculation.
    for (int id : {1300, 1009, 1699, 1001, 5000, -4})
    {
        map.AddCell(id, 1, kCellInt, 9, nullptr);
        EXPECT_EQ(set.Add(id), id != 1001) << id;
        modelAdd(id);
    }
    map.AddCell(1004, 2, kCellInt, 5, nullptr); // present: replaced in place
    EXPECT_FALSE(set.Add(1004));
    // With these the map ends at 466 + 5 + 300 = 771 ids.
    for (int id = 2000; id < 2300; ++id)
    {
        map.AddCell(id, 0, kCellText, 0, nullptr);
        set.Add(id);
        modelAdd(id);
    }

    std::vector<int> order;
    map.ForEach([&](int id, const CBlkCellDesc&) { order.push_back(id); });
    EXPECT_EQ(order, modelOrder());
    EXPECT_EQ(set.Keys(), modelOrder());
    EXPECT_EQ(map.GetCount(), static_cast<int>(order.size()));
    EXPECT_EQ(set.GetCount(), static_cast<int>(order.size()));
    EXPECT_EQ(map.Lookup(1005), kept);
    EXPECT_EQ(kept->calcKey, 1005 % 7);
    EXPECT_EQ(map.Lookup(1004)->type, kCellInt);
    EXPECT_EQ(map.Lookup(1004)->max, 5);
    EXPECT_EQ(map.Lookup(1300)->type, kCellInt) << "registered again after its removal";
    EXPECT_EQ(map.Lookup(1300)->status, kCellStatusNormal);
    // Id 1006 fell to the removal loop and was not registered again, so neither container may
    // still know it.
    EXPECT_EQ(map.Lookup(1006), nullptr);
    EXPECT_FALSE(set.Contains(1006));

    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.Lookup(1005), nullptr);
    map.AddCell(1005, 4, kCellText, 1, nullptr);
    EXPECT_EQ(map.Lookup(1005)->calcKey, 4);
}

TEST(BlkFieldTest, ValuesCannotBeCopiedAndUnbindThemselves)
{
    // Checked at compile time. A bound value takes its cell out of the map when it is destroyed,
    // so a copy sharing the binding would remove the cell while the original still used it.
    static_assert(!std::is_copy_constructible_v<CBlkString>);
    static_assert(!std::is_copy_constructible_v<CBlkNum2E>);
    static_assert(!std::is_copy_constructible_v<CBlkInt>);
    CTestBlock block;
    block.withCells = false;
    block.Attach(nullptr, 0);
    {
        // The inner scope ends the value's life while the block is still alive, so that the map
        // can be examined afterwards.
        CBlkNum2 local;
        local.Bind(block, 500, 0, 20);
        ASSERT_NE(block.Cells().Lookup(500), nullptr);
    }
    // The value went out of scope: its cell went with it, so the map keeps
    // no pointer to it.
    EXPECT_EQ(block.Cells().Lookup(500), nullptr);

    CBlkString text;
    text.Bind(block, 501, 0, 80);
    // Here the block lets go first: -1 stands for all cells. The value must be told, or its
    // destructor would later act on a cell that is no longer registered.
    block.UnregisterCells(-1);
    EXPECT_EQ(text.GetCellId(), -1);
    EXPECT_EQ(text.GetOwner(), nullptr);
    EXPECT_EQ(text.GetCalcKey(), -1);
    block.UnregisterCells(-1); // an empty map: nothing happens
}

TEST_F(BlkDataTest, ChangesRedrawOnlyBoundCellsOfAnOpenWindow)
{
    CBlkNum2 unbound;
    // Has no owner to notify, so no id for it may appear in the recorded list.
    unbound = CNum2(3);
    CRecordingDocument doc;
    block.SetDocument(&doc);
    block.text.SetText("x");
    block.amount = CNum2(12);
    block.number.SetEmpty();
    block.flag.SetValue(true);
    // The ids are in the order of the four assignments, not in numeric order.
    EXPECT_EQ(doc.invalidated, (std::vector<int>{1000, 1020, 1010, 1030}));
    // The document is local to this body and is destroyed before the fixture's block, so the block
    // must not keep the pointer.
    block.SetDocument(nullptr);
}

TEST_F(BlkDataTest, CellTextsByType)
{
    struct Case
    {
        int cell;
        const char* typed;
        const char* shown;
        int width;
    };
    // Each row types a text into a cell and reads it back in its shown form. The width is the
    // cell's max, cut to a limit of its type: for 1020 the max 20 gives 13. A text cell reports
    // -1, and an empty text in the yes/no cell 1030 reads back as "N".
    const Case cases[] = {
        {1000, "Hyra", "Hyra", -1},
        {1010, "-3", "-3", 6},          // max 1000 is beyond the width 6
        {1020, "12,5", "12,50", 13},    // max 20 beyond the width 13
        {1020, "", "", 13},
        {1030, "ja", "J", 1},
        {1030, "N", "N", 1},
        {1030, "", "N", 1},
        {1040, "1930", "1930", 11},
        {1050, "20241231", "2024-12-31", 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(block.OnCellChanged(c.cell, c.typed, true), 1);
        int type = 0;
        int width = 0;
        char buffer[64];
        ASSERT_TRUE(block.GetCellText(c.cell, type, width, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, c.shown);
        EXPECT_EQ(width, c.width);
    }
}

TEST_F(BlkDataTest, NumberTextsKeepAtLeastTwoDecimals)
{
    CBlkNum4 four;
    CBlkNum6 six;
    CBlkNum2 two;
    CBlkNum2 small;
    four.Bind(block, 2000, 0, 20);
    six.Bind(block, 2001, 0, 0);
    two.Bind(block, 2002, 0, 5);
    small.Bind(block, 2003, 0, -1);
    // Parsing is told its decimal sign explicitly, while the shown text takes the comma from the
    // locale. The four-decimal value 12.5 is padded to two decimals, and the six-decimal one keeps
    // its five digits.
    four.Parse("12.5", '.', kNumSepNone);
    six.Parse("1.23456", '.', kNumSepNone);
    two.Parse("12.5", '.', kNumSepNone);
    small.SetInvalid();
    EXPECT_EQ(block.GetCellText(2000), "12,50");
    EXPECT_EQ(block.GetCellText(2001), "1,23456");
    EXPECT_EQ(block.GetCellText(2002), "12,50");
    EXPECT_EQ(block.GetCellText(2003), "#");
    int type = 0;
    int width = 0;
    char buffer[16];
    block.GetCellText(2002, type, width, buffer, sizeof buffer);
    // A max of 5 is below the limit and is used as it is; the max of -1 below falls back to the
    // full 13.
    EXPECT_EQ(width, 5);
    block.GetCellText(2003, type, width, buffer, sizeof buffer);
    EXPECT_EQ(width, 13);
}

TEST_F(BlkDataTest, TextBufferIsCutAndAlwaysTerminated)
{
    block.text.SetText("abcdef");
    int type = 0;
    int width = 0;
    // Filled with a non-zero character so that a missing terminator would show. Size 4 leaves room
    // for three characters, and size 1 for the terminator alone.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    ASSERT_TRUE(block.GetCellText(1000, type, width, buffer, 4));
    EXPECT_STREQ(buffer, "abc");
    ASSERT_TRUE(block.GetCellText(1000, type, width, buffer, 1));
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(block.GetCellText(4711, type, width, buffer, 4));
}

TEST_F(BlkDataTest, IntegerCellsRefuseValuesBeyondSixteenBitsBeforeStoring)
{
    // A known start value, so that the 32000 read back must come from the accepted text.
    block.number.SetValue(7);
    // The limit is 32000 inclusive. The cell's max of 1000 affects the width and does not bound
    // the value.
    EXPECT_EQ(block.OnCellChanged(1010, "32000", true), 1);
    EXPECT_EQ(block.number.GetValue(), 32000);
    EXPECT_EQ(block.OnCellChanged(1010, "32001", true), 0);
    EXPECT_EQ(block.OnCellChanged(1010, "-40000", true), 0);
    EXPECT_EQ(block.OnCellChanged(1010, "abc", true), 0);
    EXPECT_EQ(block.number.GetValue(), 32000); // the refused texts stored nothing
    EXPECT_EQ(block.OnCellChanged(4711, "1", true), 0);
}

TEST_F(BlkDataTest, RecalculationAfterAnEditUsesTheCalcKeyAndLowersTheFlag)
{
    block.RecalculateAfterEdit(1000, true);
    EXPECT_TRUE(block.IsModified());
    EXPECT_FALSE(UserEditFlag);
    block.RecalculateAfterEdit(4711, false);
    // Each pair holds the calc key and the cell id. An unregistered cell still triggers a
    // recalculation, with -1 as its key.
    EXPECT_EQ(block.recalcs, (std::vector<std::pair<int, int>>{{7, 1000}, {-1, 4711}}));
    EXPECT_EQ(block.text.GetCalcKey(), 7);
}

TEST_F(BlkDataTest, RadioPairAndHiddenSections)
{
    CBlkBool a;
    CBlkBool b;
    a.Bind(block, 3000);
    b.Bind(block, 3001);
    // The clicked cell comes first, then the two cells of the pair. Clicking 3001 while it is on
    // sets b and clears a.
    block.SetRadioPair(3001, 3000, 3001, true);
    EXPECT_FALSE(a.Get());
    EXPECT_TRUE(b.Get());
    block.SetRadioPair(3000, 3000, 3001, false); // clicked cell reads "N": nothing
    EXPECT_TRUE(b.Get());

    block.ShowGroup(5, false);
    // Hiding the same section twice must leave one entry, so that a single ShowGroup call brings
    // it back.
    block.ShowGroup(5, false);
    EXPECT_EQ(block.HiddenSections().GetCount(), 1);
    EXPECT_TRUE(block.IsItemHidden(5));
    EXPECT_FALSE(block.IsItemHidden(0));
    // Showing a section that is not hidden leaves the list alone.
    block.ShowGroup(6, true);
    EXPECT_EQ(block.HiddenSections().GetCount(), 1);
    block.ShowGroup(5, true);
    EXPECT_FALSE(block.IsSectionHidden(5));
}

TEST(BlkDataRowBaseTest, FindRowBase)
{
    const int bases[] = {1000, 1100, 1200};
    int offset = -1;
    int base = -1;
    // There are three bases with 35 rows each: 1134 - 1100 = 34 is the last row that belongs to
    // 1100. Id 1135 would be row 35 and lies below 1200, so it has no base, and the outputs are
    // reset to 0 instead of keeping the earlier result.
    EXPECT_TRUE(CBlkData::FindRowBase(1134, offset, base, bases, 3, 35));
    EXPECT_EQ(offset, 34);
    EXPECT_EQ(base, 1100);
    EXPECT_FALSE(CBlkData::FindRowBase(1135, offset, base, bases, 3, 35));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(base, 0);
}
} // namespace
