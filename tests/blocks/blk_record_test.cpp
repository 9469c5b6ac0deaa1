// Block records and the block section: literal bytes, round trips and the
// reading rules of older record files.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "tests/blocks/blocks_test_support.h"
#include "util/value/locale_settings.h"

namespace
{
constexpr int kTestType = 4;  // a single-page type ("003")
constexpr int kOtherType = 5; // "004"

std::unique_ptr<CBlkData> MakeTestBlock(int)
{
    return std::make_unique<CTestBlock>();
}

std::unique_ptr<CBlkData> MakeEmptyBlock(int)
{
    return std::make_unique<CEmptyBlock>();
}

// A block record written by hand from the record layout: the header with
// the fields that differ by version, then cell records given as raw bytes.
struct COldRecord
{
    int version = 280;
    int modified = 0;
    int blockNumber = -1;
    int parentType = -1;
    int parentIndex = -1;
    int id = 7;
    int parentId = -1;
    int reserved = 0;
    int pages = 1;
    int count = 0;
    std::vector<std::uint8_t> cells;
    bool end = true;

    std::vector<std::uint8_t> Build() const
    {
        std::vector<std::uint8_t> r;
        AppendLe(r, 0, 2);
        AppendLe(r, static_cast<std::uint32_t>(modified), 2);
        AppendLe(r, static_cast<std::uint32_t>(blockNumber), 2);
        AppendLe(r, static_cast<std::uint32_t>(parentType), 2);
        AppendLe(r, static_cast<std::uint32_t>(parentIndex), 2);
        AppendLe(r, static_cast<std::uint32_t>(id), 4);
        AppendLe(r, static_cast<std::uint32_t>(parentId), 4);
        AppendLe(r, static_cast<std::uint32_t>(reserved), version < 23 ? 2 : 4);
        r.insert(r.end(), 48, 0);
        if (version >= 24)
            AppendLe(r, static_cast<std::uint32_t>(pages), 4);
        AppendLe(r, static_cast<std::uint32_t>(count), 2);
        r.insert(r.end(), cells.begin(), cells.end());
        if (end)
            AppendLe(r, 0xFFFFFFFF, version < 23 ? 2 : 4);
        return r;
    }
};

// One cell record: id (16 bits before version 23), type, payload.
std::vector<std::uint8_t> Cell(int version, int id, int type, const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> c;
    AppendLe(c, static_cast<std::uint32_t>(id), version < 23 ? 2 : 4);
    AppendLe(c, static_cast<std::uint32_t>(type), 2);
    c.insert(c.end(), payload.begin(), payload.end());
    return c;
}

std::vector<std::uint8_t> TextPayload(const std::string& text)
{
    std::vector<std::uint8_t> p;
    AppendLe(p, static_cast<std::uint32_t>(text.size() + 1), 2);
    for (const char c : text)
        p.push_back(static_cast<std::uint8_t>(c));
    p.push_back(0);
    return p;
}

// A block section around records: with marker and length from version 13,
// the bare type before.
std::vector<std::uint8_t> Section(int version, const std::vector<std::pair<int, std::vector<std::uint8_t>>>& blocks)
{
    std::vector<std::uint8_t> s;
    for (const auto& [type, record] : blocks)
    {
        if (version >= 13)
        {
            AppendLe(s, 0x12345678, 4);
            AppendLe(s, 1, 2);
            AppendLe(s, static_cast<std::uint32_t>(type), 2);
            AppendLe(s, 1, 2);
            AppendLe(s, static_cast<std::uint32_t>(record.size() + 4), 4);
        }
        else
        {
            AppendLe(s, static_cast<std::uint32_t>(type), 2);
        }
        s.insert(s.end(), record.begin(), record.end());
    }
    if (version >= 13)
    {
        AppendLe(s, 0x12345678, 4);
        AppendLe(s, 1, 2);
    }
    AppendLe(s, 0xFFFF, 2);
    return s;
}

class BlkRecordTest : public ::testing::Test
{
protected:
    bool Read(CBlkCollection& target, const std::vector<std::uint8_t>& bytes, int version)
    {
        CBlkReader in(bytes.data(), bytes.size());
        return target.ReadBlocks(in, version);
    }
    CTestBlock* TestBlock(CBlkCollection& c, int index = 0)
    {
        return dynamic_cast<CTestBlock*>(c.GetBlockData(kTestType, index));
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScopedBlockFactory testFactory{kTestType, MakeTestBlock};
    CScopedBlockFactory emptyFactory{kOtherType, MakeEmptyBlock};
    CBlkCollection collection;
};

TEST_F(BlkRecordTest, EmptySectionIsTheEndMarkerAlone)
{
    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    EXPECT_EQ(out.Data(), Bytes({0x78, 0x56, 0x34, 0x12, 0x01, 0x00, 0xFF, 0xFF}));
}

TEST_F(BlkRecordTest, BlockWithoutCellsWritesHeaderAndEndMarker)
{
    ASSERT_EQ(collection.CreateBlock(kOtherType, false, true), 0);
    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    COldRecord expected;
    expected.id = 2; // a new closing hands out 2 first
    std::vector<std::uint8_t> record = expected.Build();
    ASSERT_EQ(record.size(), 80u);
    EXPECT_EQ(out.Data(), Section(280, {{kOtherType, record}}));
}

TEST_F(BlkRecordTest, CellPayloads)
{
    struct Case
    {
        const char* name;
        std::function<void(CTestBlock&)> set;
        int cell;
        std::vector<std::uint8_t> payload;
        int type;
    };
    const Case cases[] = {
        {"text abc", [](CTestBlock& b) { b.text.SetText("abc"); }, 1000, Bytes({4, 0, 'a', 'b', 'c', 0}), 1},
        {"text in Windows-1252", [](CTestBlock& b) { b.text.SetText("Hyra \xC3\xB6"); }, 1000,
         Bytes({7, 0, 'H', 'y', 'r', 'a', ' ', 0xF6, 0}), 1},
        {"empty text", [](CTestBlock& b) { b.text.SetText(""); }, 1000, Bytes({1, 0, 0}), 1},
        {"int -3", [](CTestBlock& b) { b.number.SetValue(-3); }, 1010, Bytes({0xFD, 0xFF, 0}), 2},
        {"empty int", [](CTestBlock& b) { b.number.SetEmpty(); }, 1010, Bytes({0, 0, 1}), 2},
        {"empty amount", [](CTestBlock& b) { b.amount.SetEmpty(); }, 1020, Bytes({1, 0, 0}), 10},
        {"invalid amount", [](CTestBlock& b) { b.amount.SetInvalid(); }, 1020, Bytes({2, 0, '#', 0}), 10},
        {"amount -12.5", [](CTestBlock& b) { b.amount = CNum2(-12.5); }, 1020,
         Bytes({7, 0, '-', '1', '2', '.', '5', '0', 0}), 10},
        {"bool", [](CTestBlock& b) { b.flag.SetValue(true); }, 1030, Bytes({1, 0}), 15},
        {"long", [](CTestBlock& b) { b.account.SetValue(1930); }, 1040, Bytes({0x8A, 0x07, 0, 0, 0}), 4},
        {"date", [](CTestBlock& b) { b.date.SetDate(2024, 12, 31); }, 1050,
         Bytes({11, 0, '2', '0', '2', '4', '-', '1', '2', '-', '3', '1', 0}), 6},
        {"unset date", [](CTestBlock&) {}, 1050, Bytes({1, 0, 0}), 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block;
        block.Attach(nullptr, 0);
        // Only the cell under test stays registered.
        for (int id : {1000, 1010, 1020, 1030, 1040, 1050})
            if (id != c.cell)
                block.UnregisterCells(id);
        c.set(block);
        CBlkWriter out;
        ASSERT_TRUE(block.WriteData(out));
        std::vector<std::uint8_t> expected = Cell(280, c.cell, c.type, c.payload);
        AppendLe(expected, 0xFFFFFFFF, 4);
        ASSERT_EQ(out.Size(), 76 + expected.size());
        EXPECT_EQ(std::vector<std::uint8_t>(out.Data().begin() + 76, out.Data().end()), expected);
        EXPECT_EQ(out.Data()[74], 1); // one cell
    }
}

TEST_F(BlkRecordTest, UnstoredCellsWriteIdAndTypeZero)
{
    CTestBlock block;
    block.withCells = false;
    block.Attach(nullptr, 0);
    CBlkString note;
    note.BindUnstored(block, 900);
    note.SetText("not kept");
    CBlkWriter out;
    ASSERT_TRUE(block.WriteData(out));
    EXPECT_EQ(std::vector<std::uint8_t>(out.Data().begin() + 76, out.Data().end()),
              Bytes({0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(BlkRecordTest, RoundTripKeepsIdentityValuesAndParentLinks)
{
    const int parent = collection.CreateBlock(kTestType, false, true);
    const int child = collection.CreateBlock(kTestType, false, true);
    CTestBlock* p = TestBlock(collection, parent);
    CTestBlock* c = TestBlock(collection, child);
    p->text.SetText("Förutbetalda hyror");
    p->amount = CNum2(1234.56);
    p->flag.SetValue(true);
    p->number.SetValue(-3);
    p->account.SetEmpty();
    p->date.SetDate(2025, 6, 30);
    p->SetReservedWord(77);
    p->BlockNumber().SetValue(4);
    c->SetParent(kTestType, parent);
    c->SetParentId(p->GetId());
    c->SetModified();

    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    CBlkCollection copy;
    ASSERT_TRUE(Read(copy, out.Data(), 280));
    ASSERT_EQ(copy.GetBlockCount(kTestType), 2);
    CTestBlock* p2 = TestBlock(copy, 0);
    CTestBlock* c2 = TestBlock(copy, 1);
    EXPECT_EQ(p2->text.GetText(), "Förutbetalda hyror");
    EXPECT_EQ(p2->amount.FormatText(0, '.', kNumSepNone), "1234.56");
    EXPECT_TRUE(p2->flag.Get());
    EXPECT_EQ(p2->number.GetValue(), -3);
    EXPECT_EQ(p2->account.GetState(), VALUESTATE_EMPTY);
    EXPECT_EQ(p2->date.ToText(2, '-'), "2025-06-30");
    EXPECT_EQ(p2->GetReservedWord(), 77);
    EXPECT_EQ(p2->GetBlockNumber(), 4);
    EXPECT_EQ(p2->GetId(), p->GetId());
    EXPECT_EQ(c2->GetParentId(), p->GetId());
    EXPECT_EQ(c2->GetParent(), p2);
    EXPECT_TRUE(c2->IsModified());
    EXPECT_FALSE(p2->IsModified());
    EXPECT_EQ(copy.GetNextId(), 3);

    // Written again, the copy gives the same bytes.
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    EXPECT_EQ(again.Data(), out.Data());
}

TEST(BlkTypeRenumberingTest, OldBlockTypesAreRenumberedByVersion)
{
    struct Case
    {
        int type;
        int version;
        int expected;
    };
    const Case cases[] = {
        {13, 20, 82}, {13, 23, 13}, {14, 22, 83}, {28, 22, 84}, {9, 22, 85}, {34, 22, 86}, {36, 22, 87},
        {37, 22, 88}, {81, 63, 97}, {81, 64, 81}, {61, 16, 62}, {62, 16, 63}, {61, 17, 61}, {62, 12, 63},
        {13, 12, 13}, {81, 12, 81}, {9, 23, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenumberOldBlockType(c.type, c.version), c.expected) << c.type << " v" << c.version;
}

TEST_F(BlkRecordTest, OlderRecordLayoutsAreRead)
{
    struct Case
    {
        int version;
        int storedType; // before renumbering
    };
    // Version 20: 16-bit ids, reserved word and end marker, no page count,
    // marker and length; version 12: no marker and length either.
    for (const Case c : {Case{280, kTestType}, Case{23, kTestType}, Case{20, kTestType}, Case{12, kTestType}})
    {
        SCOPED_TRACE(c.version);
        COldRecord r;
        r.version = c.version;
        r.reserved = 5;
        r.count = 3;
        r.cells = Cell(c.version, 1000, 1, TextPayload("Hyra"));
        const auto cell2 = Cell(c.version, 1010, 2, Bytes({0x2A, 0, 0}));
        const auto cell3 = Cell(c.version, 4711, 1, TextPayload("okänd")); // not registered: skipped
        r.cells.insert(r.cells.end(), cell2.begin(), cell2.end());
        r.cells.insert(r.cells.end(), cell3.begin(), cell3.end());
        CBlkCollection target;
        ASSERT_TRUE(Read(target, Section(c.version, {{c.storedType, r.Build()}}), c.version));
        CTestBlock* block = TestBlock(target);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->text.GetText(), "Hyra");
        EXPECT_EQ(block->number.GetValue(), 42);
        EXPECT_EQ(block->GetReservedWord(), 5);
        EXPECT_EQ(block->GetId(), 7);
        EXPECT_TRUE(presenter.boxes.empty());
    }
}

TEST_F(BlkRecordTest, StoredCellOfAnotherTypeIsConverted)
{
    // The class changed: cell 1020 is an amount now, the file holds a text;
    // cell 1000 is a text now, the file holds a boolean.
    COldRecord r;
    r.count = 3;
    r.cells = Cell(280, 1020, 1, TextPayload("12,5"));
    for (const auto& extra : {Cell(280, 1000, 15, Bytes({1, 0})), Cell(280, 1030, 1, TextPayload("x"))})
        r.cells.insert(r.cells.end(), extra.begin(), extra.end());
    CBlkCollection target;
    CScopedLocaleSettings locale{CLocaleSettings{}};
    ASSERT_TRUE(Read(target, Section(280, {{kTestType, r.Build()}}), 280));
    CTestBlock* block = TestBlock(target);
    EXPECT_EQ(block->amount.FormatText(0, '.', kNumSepNone), "12.50");
    EXPECT_EQ(block->text.GetText(), "J");
    EXPECT_TRUE(block->flag.Get());
}

TEST_F(BlkRecordTest, UnknownBlockTypeFailsTheReadAndKeepsNothing)
{
    // Earlier readers stopped here and answered success, so the next save
    // dropped every block after the bad one.
    COldRecord good;
    for (int badType : {200, 60, 0})
    {
        SCOPED_TRACE(badType);
        presenter.boxes.clear();
        CBlkCollection target;
        EXPECT_FALSE(Read(target, Section(280, {{kTestType, good.Build()}, {badType, good.Build()},
                                                 {kTestType, good.Build()}}),
                          280));
        EXPECT_EQ(target.GetBlockCount(kTestType), 0);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_NE(presenter.boxes[0].text.find("Bilagetyp"), std::string::npos);
    }
}

TEST_F(BlkRecordTest, DamagedRecordsFailTheRead)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> section;
        const char* message;
    };
    COldRecord missingEnd;
    missingEnd.count = 2;
    missingEnd.cells = Cell(280, 1000, 1, TextPayload("a"));
    COldRecord tooLarge;
    tooLarge.count = 1;
    tooLarge.cells = Cell(280, 1000, 1, Bytes({0x89, 0x13})); // size 5001
    tooLarge.cells.insert(tooLarge.cells.end(), 5001, 'x');
    COldRecord unknownCellType;
    unknownCellType.count = 1;
    unknownCellType.cells = Cell(280, 1000, 7, Bytes({}));
    std::vector<std::uint8_t> longLength = Section(280, {{kTestType, COldRecord().Build()}});
    longLength[10] = 0xFF; // the record's length runs past the section
    std::vector<std::uint8_t> cut = Section(280, {{kTestType, COldRecord().Build()}});
    cut.resize(40);
    const Case cases[] = {
        {"count and end marker disagree", Section(280, {{kTestType, missingEnd.Build()}}),
         "Datafel på blankett i 'BlkData.bin'."},
        {"payload above 5000 bytes", Section(280, {{kTestType, tooLarge.Build()}}),
         "Kan ej läsa blankettdata från fil."},
        {"cell type without a stored form", Section(280, {{kTestType, unknownCellType.Build()}}),
         "Datafel på blankett i 'BlkData.bin'."},
        {"length beyond the section", longLength, "skadad"},
        {"section cut short", cut, "skadad"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        presenter.boxes.clear();
        CBlkCollection target;
        EXPECT_FALSE(Read(target, c.section, 280));
        EXPECT_EQ(target.GetBlockCount(kTestType), 0);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_NE(presenter.boxes[0].text.find(c.message), std::string::npos) << presenter.boxes[0].text;
    }
}

TEST_F(BlkRecordTest, BlocksThatCannotBeStoredLeaveTheSectionUnwritten)
{
    const int index = collection.CreateBlock(kTestType, false, true);
    CTestBlock* block = TestBlock(collection, index);
    block->text.SetText(std::string(4991, 'a'));
    CBlkWriter fits;
    ASSERT_TRUE(collection.WriteBlocks(fits));

    block->text.SetText(std::string(4992, 'a'));
    CBlkWriter out;
    out.U8(0xAB); // what the record file held before the section
    EXPECT_FALSE(collection.WriteBlocks(out));
    EXPECT_EQ(out.Data(), Bytes({0xAB}));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("1000"), std::string::npos);

    block->text.SetText("");
    block->number.CInt::SetValue(40000); // set past the typed-input check
    CBlkWriter out2;
    EXPECT_FALSE(collection.WriteBlocks(out2));
    EXPECT_EQ(out2.Size(), 0u);
}

TEST(BlkSectionSeedTest, FuzzSeedsAreReadableSections)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // The seeds were written by hand from the record layout (one version
    // byte, then the section); each holds a common block of type 4 and one
    // of type 13, renumbered to 82 up to version 22.
    const std::pair<const char*, int> seeds[] = {{"section_v280.bin", 13}, {"section_v101.bin", 13},
                                                 {"section_v62.bin", 13},  {"section_v20.bin", 82},
                                                 {"section_v12.bin", 13}};
    const int versions[] = {280, 101, 62, 20, 12};
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(seeds[i].first);
        std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/blocks/corpus/" + seeds[i].first, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GT(bytes.size(), 1u);
        CBlkCollection target;
        CBlkReader reader(bytes.data() + 1, bytes.size() - 1);
        ASSERT_TRUE(target.ReadBlocks(reader, versions[i]));
        ASSERT_EQ(target.GetBlockCount(4), 1);
        EXPECT_EQ(target.GetBlockCount(seeds[i].second), 1);
        auto* block = dynamic_cast<CBlkData2*>(target.GetBlockData(4, 0));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->GetTreeHeading(), "Kassa");
        EXPECT_EQ(block->Account().GetValue(), 1930); // the extra data, read after the cell records
        EXPECT_EQ(block->GetCellText(30010), "2025-01-15");
        EXPECT_TRUE(presenter.boxes.empty());
    }
}

TEST_F(BlkRecordTest, ExtraDataFieldFormsByVersion)
{
    CBlkWriter w;
    CLong invalid;
    invalid.SetInvalid();
    WriteLongField(w, invalid);
    CPDate date(2025, 1, 9);
    WriteDateField(w, date);
    WriteBoolField(w, true);
    EXPECT_EQ(w.Data(), Bytes({1, 0, '#', 0, 8, 0, '2', '0', '2', '5', '0', '1', '0', '9', 0, 1, 0, '1', 0}));

    // Before version 9: a long in 12 bytes (value at 4, state at 8) and a
    // date in 8 (u16 year, month, day, i32 valid flag).
    std::vector<std::uint8_t> old;
    AppendLe(old, 0, 4);
    AppendLe(old, 1930, 4);
    AppendLe(old, 0, 4);
    AppendLe(old, 2024, 2);
    old.push_back(12);
    old.push_back(31);
    AppendLe(old, 1, 4);
    CBlkReader in(old.data(), old.size());
    CLong value;
    CPDate read(EDateInit::Unset);
    ReadLongField(in, value, 8);
    ReadDateField(in, read, 8);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(value.GetValue(), 1930);
    EXPECT_EQ(read.ToText(2, '-'), "2024-12-31");
}
} // namespace
