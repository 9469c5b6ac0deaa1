// The common appendix block: common cells, ready mark, extra data by
// version, text variables, sub-appendix rows and multi-page blocks.

#include <gtest/gtest.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_descr.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// Drives appendix blocks through their cells, stored bytes and parent links, with the surroundings
// replaced by small fakes. The closing info is a global pointer that SetUp installs before a block
// is created, since new blocks fill their common cells from it. Blocks are made by the collection,
// and tests that need special behaviour register a factory that makes a subclass for a type.
// Questions and messages go to a scripted presenter, whose answers are set before the call that
// asks. Row bookkeeping is also tested alone, without a block.
class CTestClosing : public IBlkClosingInfo
{
public:
    // The name holds a line break on purpose: cell 10 is expected to show it as one line,
    // "TestabAB".
    std::string GetCompanyName() const override { return "Testab\r\nAB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    // Gives 31 December of the year before, whatever month closingDate has; tests that change the
    // month do not use this date.
    CPDate GetPreviousClosingDate() const override { return CPDate(closingDate.GetYear() - 1, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
    void SetClosingModified() override { ++modified; }
    CPDate closingDate{2024, 12, 31};
    int modified = 0;
};

class BlkData2Test : public ::testing::Test
{
protected:
    void SetUp() override { SetBlkClosingInfo(&closing); }
    // Runs before the members are destroyed, so the global pointer is gone before the closing it
    // points to. The blocks are then destroyed without closing info.
    void TearDown() override { SetBlkClosingInfo(nullptr); }
    // The block must already exist and be a CBlkData2, as the cast result is dereferenced
    // unchecked.
    CBlkData2& Block(int index = 0) { return *dynamic_cast<CBlkData2*>(collection.GetBlockData(4, index)); }

    CTestClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection collection;
};

TEST_F(BlkData2Test, AttachRegistersAndFillsTheCommonCells)
{
    ASSERT_EQ(collection.CreateBlock(4, false, true), 0);
    CBlkData2& b = Block();
    std::vector<int> ids;
    b.Cells().ForEach([&](int id, const CBlkCellDesc&) { ids.push_back(id); });
    // Sorted so that the test does not depend on the order in which ForEach visits the cells.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{10, 20, 30, 40, 50, 60, 71, 81, 90, 100, 110, 30000, 30010}));
    EXPECT_EQ(b.GetCellText(10), "TestabAB");
    EXPECT_EQ(b.GetCellText(20), "2024-12-31");
    EXPECT_EQ(b.GetCellText(50), "1");
    EXPECT_EQ(b.GetCellText(60), "");
    EXPECT_EQ(b.GetCellText(90), "Saldo 2024-12-31");
    EXPECT_EQ(b.GetCellText(100), "Saldo 2023-12-31");
    EXPECT_EQ(b.GetCode(), "003");
}

TEST_F(BlkData2Test, ReadyMarkShowsInTheStatusCell)
{
    collection.CreateBlock(4, false, true);
    CBlkData2& b = Block();
    b.Status().SetReady();
    EXPECT_EQ(b.GetCellText(110), "Klar");
    EXPECT_TRUE(b.IsModified());
    EXPECT_GT(closing.modified, 0);
    b.Status().SetChanged();
    // The escapes are the two UTF-8 bytes of the letter Ä. The second one ends at the n, which is
    // no hex digit; a letter from a to f there would be read as part of it.
    EXPECT_EQ(b.GetCellText(110), "\xC3\x84ndrad");
    // Set to 0 so that the check after Clear can tell a flag left alone from one that Clear sets.
    b.SetModifiedFlag(0);
    b.Clear(); // resets the mark but keeps the modified flag
    EXPECT_EQ(b.GetCellText(110), "");
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(b.GetCellText(30000), "Anna");

    EXPECT_EQ(b.OnCellChanged(30, "A3", false), 1); // store 0 stores nothing
    EXPECT_FALSE(b.HasAppendixNumber());
    EXPECT_EQ(b.OnCellChanged(30, "A3", true), 1);
    EXPECT_TRUE(b.HasAppendixNumber());
    b.OnCellChanged(30, "", true);
    EXPECT_FALSE(b.HasAppendixNumber());
}

TEST_F(BlkData2Test, ExtraDataRoundTripAndOlderForms)
{
    collection.CreateBlock(4, false, true);
    CBlkData2& b = Block();
    b.OnCellChanged(30, "A3", true);
    b.StampPreparedByAndDate();
    b.Account().SetValue(70000); // beyond 16 bits
    b.Page().SetValue(2);
    b.SetTreeHeading("Hyror");
    b.SetComment("Kontrollerad");
    b.SetProposalFlag(true);
    b.SetLinkedTemplateRow(115);
    b.Status().SetReady();
    b.RowInfo().SetSize(3, false);
    b.RowInfo().Add(7, 12);

    CBlkWriter w;
    ASSERT_TRUE(b.WriteExtraData(w));
    // Built by hand in file order rather than by the writer, so a field that moves or changes
    // width fails the comparison even if reader and writer still agree with each other.
    std::vector<std::uint8_t> expected;
    auto counted = [&](const std::string& t) { AppendCounted(expected, t); };
    counted("A3");
    // The page takes two words, a state and a number: 0 and 2 here, while the empty page of the
    // old record below is 1 and 0.
    AppendLe(expected, 0, 2);
    AppendLe(expected, 2, 2);
    AppendLe(expected, 0, 2);
    AppendLe(expected, 70000, 4);
    counted("Anna");
    // Taken from the block because the test does not fix the date that the stamp sets.
    counted(b.PreparedDate().ToText(2, '-'));
    // The first of these three words is the ready state and the third is reserved word 2; the old
    // record below has 2 and 9 in those places.
    AppendLe(expected, 1, 2);
    AppendLe(expected, 1, 2);
    AppendLe(expected, 0, 2);
    expected.insert(expected.end(), 12, 0);
    counted("Hyror");
    AppendLe(expected, 115, 4);
    counted("Kontrollerad");
    AppendLe(expected, 1, 2);
    // Row entries are stored with their count first, and free ones are written too: the size is 3
    // although one row is in use.
    AppendLe(expected, 3, 4);
    // Three numbers for each entry: 7, 12, 1 for the used row, then -1, -1, 1 for each of the two
    // free ones. The cast turns -1 into four FF bytes.
    for (int v : {7, 12, 1, -1, -1, 1, -1, -1, 1})
        AppendLe(expected, static_cast<std::uint32_t>(v), 4);
    EXPECT_EQ(w.Data(), expected);

    collection.CreateBlock(4, false, true);
    CBlkData2& copy = Block(1);
    CBlkReader in(w.Data().data(), w.Size());
    // The version decides which fields are expected and how wide they are; 280 takes the form just
    // written, with a 32-bit account and the proposal flag.
    ASSERT_TRUE(copy.ReadExtraData(in, 280));
    EXPECT_EQ(copy.AppendixNumber().GetText(), "A3");
    EXPECT_EQ(copy.Account().GetValue(), 70000);
    EXPECT_EQ(copy.Page().GetValue(), 2);
    EXPECT_EQ(copy.GetTreeHeading(), "Hyror");
    EXPECT_EQ(copy.GetComment(), "Kontrollerad");
    EXPECT_TRUE(copy.GetProposalFlag());
    EXPECT_EQ(copy.GetLinkedTemplateRow(), 115);
    EXPECT_EQ(copy.Status().GetState(), 1);
    EXPECT_EQ(copy.RowInfo().Find(7, 12), 0);

    // Version 100: a 16-bit account; version 62: no proposal flag.
    std::vector<std::uint8_t> old;
    auto oldCounted = [&](const std::string& t) { AppendCounted(old, t); };
    oldCounted("B1");
    AppendLe(old, 1, 2); // page empty
    AppendLe(old, 0, 2);
    AppendLe(old, 0, 2);
    // Two bytes here against four above. An account such as 70000 would not fit, as 16 bits end at
    // 65535.
    AppendLe(old, 1930, 2);
    oldCounted("Per");
    oldCounted("2020-05-04");
    AppendLe(old, 2, 2);
    AppendLe(old, 1, 2);
    AppendLe(old, 9, 2);
    old.insert(old.end(), 12, 0);
    oldCounted("Kassa");
    // Read back as -1, which stands for no linked row.
    AppendLe(old, 0xFFFFFFFF, 4);
    oldCounted("");
    AppendLe(old, 0, 4); // no rows
    CBlkReader oldIn(old.data(), old.size());
    // Set to true first, so that a reader which cleared the flag for old records would be noticed.
    copy.SetProposalFlag(true);
    ASSERT_TRUE(copy.ReadExtraData(oldIn, 62));
    // Nothing left over shows that the fields were read with their old widths; a four-byte account
    // would have put the rest out of step.
    EXPECT_EQ(oldIn.Remaining(), 0u);
    EXPECT_EQ(copy.Account().GetValue(), 1930);
    EXPECT_EQ(copy.Page().GetState(), VALUESTATE_EMPTY);
    EXPECT_EQ(copy.PreparedDate().ToText(2, '-'), "2020-05-04");
    EXPECT_EQ(copy.Status().GetState(), 2);
    EXPECT_EQ(copy.GetReservedWord2(), 9);
    EXPECT_TRUE(copy.GetProposalFlag()); // not in the file: left as it was
    EXPECT_EQ(copy.GetLinkedTemplateRow(), -1);
}

TEST_F(BlkData2Test, WholeBlockRoundTripThroughTheSection)
{
    collection.CreateBlock(4, false, true);
    Block().OnCellChanged(40, "Förråd", true);
    Block().Account().SetValue(1460);
    CBlkWriter w;
    ASSERT_TRUE(collection.WriteBlocks(w));
    CBlkCollection copy;
    CBlkReader in(w.Data().data(), w.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* b = dynamic_cast<CBlkData2*>(copy.GetBlockData(4, 0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTreeHeading(), "Förråd");
    EXPECT_EQ(b->Account().GetValue(), 1460);
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Comparing the bytes of a second write also covers stored fields that no getter above looks
    // at.
    EXPECT_EQ(again.Data(), w.Data());
}

TEST_F(BlkData2Test, TextVariablesFollowTheFiscalYear)
{
    collection.CreateBlock(4, false, true);
    CBlkData2& b = Block();
    struct Case
    {
        int year;
        int month;
        const char* key;
        const char* expected;
    };
    // Up to closing year 2012 the word is taxeringsår with the year after the closing, so 2012
    // gives 2013; from 2013 it is beskattningsår with the closing year itself. Keys match
    // regardless of case, Å included. The calendar year start moves between June and August: June
    // 2024 gives 2023-01-01, August 2024-01-01. A key that is not known comes back unchanged.
    const Case cases[] = {
        {2012, 12, "taxeringsår+år", "taxeringsår 2013"},
        {2013, 12, "TAXERINGSÅR+ÅR", "beskattningsår 2013"},
        {2012, 12, "Taxår", "Taxår"},
        {2013, 12, "Taxår", "Besk år"},
        {2012, 12, "Beskattningsårsasterisk", ""},
        {2024, 6, "kalenderåringång", "2023-01-01"},
        {2024, 8, "kalenderåringång", "2024-01-01"},
        {2024, 12, "taxyearbeskyear-3", "taxyear-3"},
        {2024, 12, "Skatteverket.NOBESKYEAR", "Skatteverket."},
        {2024, 12, "okänd", "okänd"},
    };
    for (const Case& c : cases)
    {
        // Changed after the block was made, so the block has to ask for the date at the time of
        // expansion. Day 30 exists in the three months used.
        closing.closingDate = CPDate(c.year, c.month, 30);
        EXPECT_EQ(b.ExpandPlaceholder(c.key), c.expected) << c.key << " " << c.year;
    }
}

class CGivingBlock : public CBlkData2
{
public:
    // A negative amount makes the block answer with an empty number, which lets a test tell "no
    // answer" from zero. The calls are recorded to check who asked and with which key.
    void GetReferenceAmount(int requesterType, int key, CNum& a) override
    {
        asked.push_back({requesterType, key});
        if (amount < 0)
            a.SetEmpty();
        else
            a = CNum2(amount);
    }
    double amount = 0;
    std::vector<std::pair<int, int>> asked;
};

TEST_F(BlkData2Test, ValuesFromOtherBlocks)
{
    CScopedBlockFactory giving{5, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CGivingBlock>(); }};
    collection.CreateBlock(4, false, true);
    for (double amount : {100.5, -1.0, 20.25})
    {
        collection.CreateBlock(5, false, true);
        // The new block is the last of its type, so its index is the count less one.
        dynamic_cast<CGivingBlock*>(collection.GetBlockData(5, collection.GetBlockCount(5) - 1))->amount = amount;
    }
    CBlkData2& b = Block();
    CNum2 total;
    b.SumReferencedAmounts(5, total);
    EXPECT_EQ(total.FormatText(0, '.', kNumSepNone), "120.75"); // the empty answer is skipped
    auto* first = dynamic_cast<CGivingBlock*>(collection.GetBlockData(5, 0));
    // One question per block, carrying the asker's type 4 and the key 5040 that is used when the
    // caller gives none.
    EXPECT_EQ(first->asked, (std::vector<std::pair<int, int>>{{4, 5040}}));
    CNum2 one;
    b.FetchReferencedAmount(5, 2, one, 7);
    EXPECT_EQ(one.FormatText(0, '.', kNumSepNone), "20.25");
    // The variable still holds 20.25 from the call before, so the zero shows that a missing block
    // overwrites the target and does not leave it.
    b.FetchReferencedAmount(5, 3, one, 7); // no such block
    EXPECT_TRUE(one.IsValue());
    EXPECT_EQ(one.GetRaw(), 0);
    CNum2 a;
    CNum2 c;
    b.FetchReferencedValues(140, 0, a, c, 1);
    EXPECT_TRUE(a.IsValue() && c.IsValue());
    b.FetchReferencedText(5, -1, b.Heading(), 1);
    EXPECT_EQ(b.Heading().GetText(), "");
    // With no block of the type the sum is empty, unlike a single fetch, which gives the value
    // zero.
    CBlkNum2 none;
    b.SumReferencedAmounts(6, none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(BlkData2Test, PrintedLayoutsTakeTheMarginsAndLeaveOutGroups)
{
    collection.CreateBlock(4, false, true);
    CBlkData2& b = Block();
    // 10 mm more on the left and 2 mm less at the top than the layouts are
    // drawn for, whose forms stand 8 mm below the top edge.
    SetBlkPrintMargins(kFormLayoutLeftMarginMm + 10, kFormLayoutTopMarginMm - 2);
    const std::vector<int> margins = b.GetLayoutOffsets(true);
    ASSERT_EQ(margins.size(), 369u);
    EXPECT_EQ(margins[0], 100);
    EXPECT_EQ(margins[1], 60); // (8 - 2) x 10
    EXPECT_EQ(margins[366], 100);
    // The last element, -1, closes the list; the left offset is found again at 366, close to the
    // end.
    EXPECT_EQ(margins[368], -1);
    EXPECT_TRUE(b.GetLayoutOffsets(false).empty());
    // The margins are shared by the whole process, so they are put back for the tests that follow.
    SetBlkPrintMargins(kFormLayoutLeftMarginMm, kFormLayoutTopMarginMm);

    EXPECT_TRUE(b.GetHiddenSections(false, 158).empty());
    // 255 ends a list that is not empty. 119 is left out for layout 158 but not for 1500, and 127
    // is added while PrintCentreRunning is set. With false as the first argument the list is empty
    // in both states.
    EXPECT_EQ(b.GetHiddenSections(true, 158), (std::vector<std::uint8_t>{119, 255}));
    PrintCentreRunning = true;
    EXPECT_EQ(b.GetHiddenSections(true, 158), (std::vector<std::uint8_t>{119, 127, 255}));
    EXPECT_EQ(b.GetHiddenSections(true, 1500), (std::vector<std::uint8_t>{127, 255}));
    EXPECT_TRUE(b.GetHiddenSections(false, 1500).empty());
    PrintCentreRunning = false;
}

TEST_F(BlkData2Test, TypingIntoASubAppendixRowReservesIt)
{
    collection.CreateBlock(4, false, true);
    CBlkData2& b = Block();
    // A cell's row is its id less the base of its column, with 35 rows to a column. Cells 1002 and
    // 1102 are thus both row 2, and reserving one takes the other; 1200 lies 100 past the second
    // base and belongs to no column.
    const int bases[] = {1000, 1100};
    EXPECT_TRUE(b.ReserveRowOfCell(bases, 2, 35, 1102)); // no rows kept: any row
    b.RowInfo().SetSize(4, false);
    b.RowInfo().Add(7, 12); // row 0 lists a sub-appendix
    EXPECT_FALSE(b.ReserveRowOfCell(bases, 2, 35, 1100));
    EXPECT_TRUE(b.ReserveRowOfCell(bases, 2, 35, 1002));
    EXPECT_FALSE(b.ReserveRowOfCell(bases, 2, 35, 1102)); // reserved now
    EXPECT_TRUE(b.ReserveRowOfCell(bases, 2, 35, 1020));  // beyond the kept rows
    EXPECT_FALSE(b.ReserveRowOfCell(bases, 2, 35, 1200)); // in no column
    b.SetChildRemoval(true);
    // Row 3 is free, but no row is given out while child removal is on.
    EXPECT_FALSE(b.ReserveRowOfCell(bases, 2, 35, 1003));
    // A child that goes frees its row.
    b.SetChildRemoval(false);
    // The entry is found by the pair 7 and 12 that it was added with.
    b.OnChildRemoving(7, 0, 12);
    EXPECT_EQ(b.RowInfo().Find(7, 12), -1);
    EXPECT_FALSE(b.RowInfo().IsUsed(0));
}

class CNoAccountBlock : public CBlkData2
{
public:
    bool UsesAccountCell() const override { return false; }
};

// Hands out one static document, which stays valid after the call. Both blocks below can share it
// because the first view is closed before the second is opened.
IBlkDocument* OpenNothing(CBlkData&, bool)
{
    static CRecordingDocument document;
    return &document;
}

TEST_F(BlkData2Test, BlocksWithoutAnAccountLoseItWhenOpened)
{
    CScopedBlockFactory noAccount{59, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CNoAccountBlock>(); }};
    CScopedBlockFactory keeps{126, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CNoAccountBlock>(); }};
    SetBlkDocumentOpener(OpenNothing);
    collection.CreateBlock(59, false, true);
    collection.CreateBlock(126, false, true);
    for (int type : {59, 126})
    {
        auto* b = dynamic_cast<CBlkData2*>(collection.GetBlockData(type, 0));
        b->Account().SetValue(1930);
        b->OpenView(true);
        EXPECT_EQ(b->Cells().Lookup(60)->status, kCellStatusReadOnly);
        // Both types get a read-only account cell, but type 126 keeps the number stored in it
        // while type 59 loses it on opening.
        EXPECT_EQ(b->Account().IsEmpty(), type != 126) << type;
        b->CloseView();
    }
    SetBlkDocumentOpener(nullptr);
}

TEST_F(BlkData2Test, ChangesTurnReadyMarksToChanged)
{
    collection.CreateBlock(4, false, true);
    collection.CreateBlock(4, false, true);
    CBlkData2& parent = Block(0);
    CBlkData2& child = Block(1);
    child.SetParent(4, 0);
    parent.Status().SetReady();
    // With true the parent keeps its ready mark; with false, below, it turns from 1, ready, to 2,
    // changed.
    child.NotifyParent(true);
    EXPECT_EQ(parent.Status().GetState(), 1);
    child.NotifyParent(false);
    EXPECT_EQ(parent.Status().GetState(), 2);
    child.Status().SetReady();
    // A change of account turns the block's own mark, not the parent's.
    child.OnAccountChanged(7251);
    EXPECT_EQ(child.Status().GetState(), 2);
    EXPECT_EQ(child.SetLinkedRows(nullptr, 0), 0);
    const int rows[] = {47, 115};
    EXPECT_EQ(child.SetLinkedRows(rows, 2), 0); // only a main appendix takes rows
    collection.CreateBlock(1, false, true);
    auto* main = dynamic_cast<CBlkData2*>(collection.GetBlockData(1, 0));
    // Type 1 is the main appendix and accepts the rows; the first of them, 47, is the one the
    // block then answers as its linked row.
    EXPECT_EQ(main->SetLinkedRows(rows, 2), 1);
    EXPECT_EQ(main->GetLinkedTemplateRow(), 47);
}

TEST(BlkRowInfoTest, AddTakesTheFirstFreeEntryAfterTheLastUsedOne)
{
    CBlkRowInfo rows;
    rows.SetSize(3, false);
    EXPECT_TRUE(rows.Add(5, 1));
    rows.Remove(5, 1);
    // With its one entry removed the list has no last used row, so the search starts from 0 again.
    ASSERT_TRUE(rows.Add(5, 2));
    EXPECT_EQ(rows.Find(5, 2), 0);
    rows.SetSize(3, false);
    // A used entry at the end and free entries before it: nothing fits.
    rows.Reserve(0);
    EXPECT_FALSE(rows.IsUsed(1));
    CBlkRowInfo full;
    full.SetSize(2, false);
    full.Add(1, 1);
    full.Add(2, 2);
    full.Remove(1, 1);
    // Row 0 is free, but the last used row is 1 and the search starts behind it, at 2, which is
    // past the end.
    EXPECT_FALSE(full.Add(3, 3));
    EXPECT_EQ(full.CountKey(2), 1);
}

TEST(BlkRowInfoTest, ShiftRowsKeepsEveryPageStartAndStaysInside)
{
    // Rows 0..9 with keys 0..9; a page holds 3 rows, so rows 3, 6 and 9
    // (every page start after the first) stay where they are.
    auto make = [] {
        // Entry i has the key i, so a list of keys shows directly where each row ended up.
        CBlkRowInfo rows;
        rows.SetSize(10, false);
        for (int i = 0; i < 10; ++i)
            rows.Add(100 + i, i);
        return rows;
    };
    // A free row is shown as -1.
    auto keys = [](const CBlkRowInfo& rows) {
        std::vector<int> out;
        for (int i = 0; i < rows.GetCount(); ++i)
            out.push_back(rows.GetEntry(i) ? rows.GetEntry(i)->b : -1);
        return out;
    };
    CBlkRowInfo inserted = make();
    // Rows 1, 2, 4, 5, 7 and 8 move one step along among themselves, jumping over the fixed ones:
    // key 2 goes from row 2 to 4. Key 8 has no movable row left and drops out.
    inserted.ShiftRows(1, false, 3);
    EXPECT_EQ(keys(inserted), (std::vector<int>{0, -1, 1, 3, 2, 4, 6, 5, 7, 9}));
    CBlkRowInfo removed = make();
    // The same rows close up instead: key 4 goes from row 4 to 2, and row 8, the last movable one,
    // becomes free.
    removed.ShiftRows(1, true, 3);
    EXPECT_EQ(keys(removed), (std::vector<int>{0, 2, 4, 3, 5, 7, 6, 8, -1, 9}));
    // A step of 0 or -1 fixes nothing; starts outside change nothing.
    for (int step : {0, -1})
    {
        CBlkRowInfo plain = make();
        plain.ShiftRows(8, true, step);
        EXPECT_EQ(keys(plain), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, -1}));
    }
    CBlkRowInfo outside = make();
    // Index 10 equals the count, so it is the first start outside; -1 is the one on the other
    // side.
    outside.ShiftRows(10, false, 3);
    outside.ShiftRows(-1, true, 3);
    EXPECT_EQ(keys(outside), keys(make()));
    // The last position fixed: the shift stops before it.
    CBlkRowInfo lastFixed = make();
    // Row 9 is fixed, so key 7 moves to row 8 and pushes out key 8, while key 9 stays.
    lastFixed.ShiftRows(7, false, 3);
    EXPECT_EQ(keys(lastFixed), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -1, 7, 9}));
}

// A page class with a sum label and a carried sum.
class CSumPage : public CBlkVariabler
{
public:
    explicit CSumPage(CBlkData2Multi& block) : CBlkVariabler(block) { m_sumLabel = &label; }
    // The cast holds because the pages of a CSumBlock come from its own CreatePage. Adding 1 makes
    // a carried sum, 11, differ from both the total of 10 and the starting 0.
    void CarryFrom(CBlkVariabler& previous) override { carried = static_cast<CSumPage&>(previous).total + 1; }
    CBlkString label;
    int total = 10;
    int carried = 0;
};

class CSumBlock : public CBlkData2Multi
{
public:
    CSumBlock() : CBlkData2Multi(2) { SetInitialPages(1); }
    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CSumPage>(*this); }
    CSumPage& PageAt(int i) { return *static_cast<CSumPage*>(GetPage(i)); }
};

TEST_F(BlkData2Test, SumLabelsAndCarriedSumsOfPages)
{
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CSumBlock>(); }};
    collection.CreateBlock(2, false, true);
    auto* b = dynamic_cast<CSumBlock*>(collection.GetBlockData(2, 0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->PageAt(0).label.GetText(), "SUMMA");
    b->AddPage(false);
    b->AddPage(false);
    // The last page has the final sum and the pages before it a carried one, so adding or removing
    // a page relabels its neighbour.
    EXPECT_EQ(b->PageAt(0).label.GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(b->PageAt(1).label.GetText(), "TRANSPORTSUMMA");
    EXPECT_EQ(b->PageAt(2).label.GetText(), "SUMMA");
    b->RemoveLastPage(false);
    EXPECT_EQ(b->PageAt(1).label.GetText(), "SUMMA");
    b->LinkCarriedSum(1);
    EXPECT_EQ(b->PageAt(1).carried, 11);
    // There are two pages here, so index 0 has nothing to carry from and 5 does not exist; both
    // calls must do nothing.
    b->LinkCarriedSum(0); // no page before the first
    b->LinkCarriedSum(5);
    EXPECT_EQ(b->PageAt(0).carried, 0);

    // Answer 2 declines and adds no page; answer 1, below, accepts and adds one.
    presenter.answers = {2};
    EXPECT_FALSE(b->AskNewPage());
    EXPECT_EQ(b->GetPageCount(), 2);
    presenter.answers = {1};
    EXPECT_TRUE(b->AskNewPage());
    EXPECT_EQ(b->GetPageCount(), 3);
    b->EnsurePages(kMaxBlockPages);
    const std::size_t asked = presenter.boxes.size();
    EXPECT_FALSE(b->AskNewPage());
    EXPECT_EQ(presenter.boxes.size(), asked); // no question at 61 pages
}

TEST_F(BlkData2Test, RowCellsOfEveryPage)
{
    collection.CreateBlock(2, false, true);
    auto* b = dynamic_cast<CBlkData2Multi*>(collection.GetBlockData(2, 0));
    b->AddPage(false);
    // The cell ids are collected from the built description, so this has to succeed first; Release
    // at the end is its counterpart.
    ASSERT_EQ(b->GetDescr()->BuildFromLayoutList(b->GetLayoutList(), {}, 100, {}, CBlkDevice(), b, false), 1);
    int ids[16];
    // Page 0 from 1000 to 1001 in item order, page 1 from 101001 on.
    EXPECT_EQ(b->CollectCellIds(ids, 16, 1000, 1001, 1001), 2);
    // The ids run from 1000 through 1001 on page 0, then the matching end cell of page 1, and a 0
    // closes the list. The return value is the position of the cell in the last argument: 1001 is
    // at 2, 101001 at 3.
    EXPECT_EQ(std::vector<int>(ids, ids + 5), (std::vector<int>{1000, 1100, 1001, 101001, 0}));
    EXPECT_EQ(b->CollectCellIds(ids, 16, 1000, 1001, 101001), 3);
    b->GetDescr()->Release();
}

TEST_F(BlkData2Test, MultiPageBlocksGrowToSixtyOnePages)
{
    const int index = collection.CreateBlock(2, false, true);
    auto* b = dynamic_cast<CBlkData2Multi*>(collection.GetBlockData(2, index));
    ASSERT_NE(b, nullptr);
    // Three layouts per page, with -2 between pages and -1 at the end.
    EXPECT_EQ(b->BuildLayoutList(3), (std::vector<int>{158, 101, 156, -2, 158, 101, 156, -2, 158, 101, 156, -1}));
    ASSERT_TRUE(b->AddPage(false));
    ASSERT_TRUE(b->AddPage(false));
    EXPECT_EQ(b->GetPageCount(), 3);
    // Cells of later pages have 100000 added per page, so 200050 is the page number cell, 50, on
    // the third page.
    EXPECT_EQ(b->GetCellText(200050), "3");
    EXPECT_EQ(b->GetCellText(100050), "2");
    EXPECT_EQ(b->GetCellText(100010), "TestabAB");
    EXPECT_EQ(b->Cells().Lookup(100010)->status, kCellStatusReadOnly);
    // Typed on the first page, the heading and the name must show up on the others as well, whose
    // copies are checked below.
    b->OnCellChanged(40, "Kundreskontra", true);
    b->OnCellChanged(30000, "Per", true);
    EXPECT_EQ(b->GetCellText(200040), "Kundreskontra");
    EXPECT_EQ(b->GetCellText(100040), "Kundreskontra");
    EXPECT_EQ(b->GetCellText(230000), "Per"); // page 3 of the prepared-by cell
    b->RemoveLastPage(false);
    // Removing a page takes its cells with it, so a lookup finds nothing.
    EXPECT_EQ(b->Cells().Lookup(200050), nullptr);
    b->EnsurePages(1000); // a damaged page count makes at most 61
    EXPECT_EQ(b->GetPageCount(), kMaxBlockPages);
    // With true the refusal at the limit is also shown to the user, as the one message box
    // confirms.
    EXPECT_FALSE(b->AddPage(true));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Bilagan kan inte ha mer än 61 sidor");
    b->OnCellCommand(200300); // the add-page button of page 3: refused the same way
    EXPECT_EQ(presenter.boxes.size(), 2u);

    // Pages travel through the record.
    CBlkWriter w;
    ASSERT_TRUE(collection.WriteBlocks(w));
    CBlkCollection copy;
    CBlkReader in(w.Data().data(), w.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    EXPECT_EQ(copy.GetBlockData(2, 0)->GetPageCount(), kMaxBlockPages);
}
} // namespace

TEST_F(BlkData2Test, AFocusedCellHandsItsAccountToTheAnalysis)
{
    collection.CreateBlock(4, false, true);
    CBlkData2& block = Block();
    std::vector<int> shown;
    // The handler keeps a reference to the local vector, so it must be removed before the test
    // returns.
    SetBlkFocusAccountHandler([&shown](int account) { shown.push_back(account); });
    block.OnCellFocused(60); // no header account yet: nothing goes
    EXPECT_TRUE(shown.empty());
    block.Account().SetValue(1930);
    // The framework's rule: every cell shows the header account.
    EXPECT_EQ(block.ShowFocusAccount(30000), 1930);
    block.OnCellFocused(60);
    block.OnCellFocused(30000);
    EXPECT_EQ(shown, (std::vector<int>{1930, 1930}));
    // The account cell answers its number, a text cell none.
    EXPECT_EQ(block.AccountInCell(60), 1930);
    EXPECT_EQ(block.AccountInCell(30), 0);
    EXPECT_EQ(block.AccountInCell(987654), 0);
    // An emptied account gives 0, the same answer as a text cell or an unknown cell.
    block.Account().SetEmpty();
    EXPECT_EQ(block.AccountInCell(60), 0);
    SetBlkFocusAccountHandler(nullptr);
    block.Account().SetValue(1910);
    block.OnCellFocused(60); // without a handler the account is dropped
    EXPECT_EQ(shown.size(), 2u);
}
