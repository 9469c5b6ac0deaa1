/*
 * Drives a reconciliation block through its cells: account numbers and counted amounts go in, and
 * ledger sums, differences and booking proposals come out. The fixture fills the global account
 * registry and connects it to the blocks before it creates the block under test. Tests then write
 * a cell and call Recalculate with that cell's number, since storing a value alone computes
 * nothing. Other tests link sub-appendices to rows, write and read the record with its link
 * tables, and check clearing and the account shown for a focused cell.
 */
#include "blocks/vat/blk061.h"

#include <gtest/gtest.h>

#include <utility>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/vat/blk111_2.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
CNum2 Amount(const char* text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// Keeps an empty amount ("") apart from a zero ("0.00") and from an invalid one ("#"), a
// difference several checks rely on.
std::string Text(const CNum& n)
{
    return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone);
}

// A cash count filed under the block: its counted balance and its name.
class CFakeCashCount : public CBlkData2
{
public:
    void GetReferenceAmount(int requesterType, int key, CNum& a) override
    {
        // Answers only for this requester and key, and hands the rest to the base class, so a
        // request with a wrong key does not get the expected amount.
        if (requesterType == kBlk061Type && key == 10079)
            a = Amount("4321.00");
        else
            CBlkData2::GetReferenceAmount(requesterType, key, a);
    }
    void GetReferenceText(int requesterType, int key, CBlkString& text) override
    {
        // The name is asked for with the key of the amount cell, 10079, although the block shows
        // it in cell 12000.
        if (requesterType == kBlk061Type && key == 10079)
            text.SetText("3 Kassarapport");
        else
            CBlkData2::GetReferenceText(requesterType, key, text);
    }
};

class Blk061Test : public ::testing::Test
{
protected:
    // The order matters: the registry is emptied of accounts from earlier tests, and the account
    // source and block classes are in place before the collection creates the block.
    Blk061Test() : blkAccounts(GetKontoHanterare())
    {
        GetKontoHanterare().Clear();
        SetBlkAccounts(&blkAccounts);
        RegisterVatBlockClasses();
        AddAccount(1910, "5000.00");
        AddAccount(1911, "200.00");
        AddAccount(1920, "1000.00");
        block = dynamic_cast<CBlk061*>(collection.GetBlockData(kBlk061Type, collection.CreateBlock(kBlk061Type, false, true)));
    }
    ~Blk061Test() override
    {
        // The global pointer refers to a member of this fixture, so it must be reset before that
        // member is destroyed.
        SetBlkAccounts(nullptr);
        GetKontoHanterare().Clear();
    }
    static void AddAccount(int number, const char* balance)
    {
        CKonto* k = GetKontoHanterare().GetOrCreateKonto(number);
        k->m_baskonto = number;
        k->m_bokfSaldo = Amount(balance);
    }
    void SetAccount(int cell, int account)
    {
        // The second argument of Recalculate names the changed cell, as if the user had just typed
        // there.
        dynamic_cast<CBlkLong*>(block->Field(cell))->SetValue(account);
        block->Recalculate(0, cell);
    }
    void SetAmount(int cell, const char* value)
    {
        block->Num(cell) = Amount(value);
        block->Recalculate(0, cell);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CKontoBlkAccounts blkAccounts;
    CBlkCollection collection;
    CBlk061* block = nullptr;
};
} // namespace

TEST_F(Blk061Test, LedgerSumsDifferencesAndProposals)
{
    SetAccount(10068, 1910);
    SetAccount(10069, 1911);
    SetAmount(10079, "5000.00");
    SetAmount(10080, "150.00");
    // The ledger sum is 5000 + 200 = 5200. Counted are 5000 + 150 = 5150, which leaves a
    // difference of 50.
    EXPECT_EQ(Text(block->Num(10078)), "5200.00");
    EXPECT_EQ(Text(block->Num(10082)), "50.00");
    EXPECT_EQ(block->AccountIn(1010), 1911);
    BookingProposals out;
    // Only the second row differs, 150 counted against 200 in the ledger, so there is one
    // proposal: 50 in credit on 1911. The row for 1910 agrees and adds none.
    ASSERT_EQ(block->CollectBookingProposals(out), 1);
    EXPECT_EQ(out[0].account, 1911);
    EXPECT_EQ(Text(out[0].amount), "-50.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(Text(block->GetReconcileAmount()), "0.00");

    // A listed bank account without an amount proposes nothing.
    SetAccount(10075, 1920);
    EXPECT_EQ(Text(block->Num(10104)), "1000.00");
    out.clear();
    EXPECT_EQ(block->CollectBookingProposals(out), 1);

    // Emptying an account takes its balance and shown number away.
    dynamic_cast<CBlkLong*>(block->Field(10069))->SetEmpty();
    block->Recalculate(0, 10069);
    EXPECT_EQ(Text(block->Num(10078)), "5000.00");
    EXPECT_EQ(block->AccountIn(1010), 0);
}

TEST_F(Blk061Test, AMissingAccountIsAskedAboutOnlyWhenTyped)
{
    // Account 1999 is not in the registry. A recalculation of the whole block, or one started from
    // another cell, must leave it without a question; only a change of its own cell asks.
    dynamic_cast<CBlkLong*>(block->Field(10071))->SetValue(1999);
    block->Recalculate(0, 0);
    block->Recalculate(0, 10080);
    EXPECT_TRUE(presenter.boxes.empty());
    presenter.answers = {2}; // "Nej": the cell is emptied
    block->Recalculate(0, 10071);
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(block->AccountIn(10071), 0);
}

TEST_F(Blk061Test, SubAppendicesFillTheirRows)
{
    // Type 11 yields the fake only while this object lives, so it has to come before CreateBlock.
    CScopedBlockFactory cash{11, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CFakeCashCount>(); }};
    const int index = collection.CreateBlock(11, false, true);
    CBlkData* count = collection.GetBlockData(11, index);
    // A yes also reserves a place in the link table, so the call is more than a question. It must
    // precede OnChildChanged, which fetches the child's amount and name into the row.
    ASSERT_TRUE(block->MayLinkChild(11, index, count->GetId()));
    block->OnChildChanged(11, index, 0);
    EXPECT_EQ(Text(block->Num(10079)), "4321.00");
    EXPECT_EQ(block->Text(12000).GetText(), "3 Kassarapport");
    EXPECT_EQ(block->Cells().Lookup(12000)->status, kCellStatusReadOnly);

    // Two postal giro reconciliations fit, a third does not.
    EXPECT_TRUE(block->MayLinkChild(15, 0, 101));
    EXPECT_TRUE(block->MayLinkChild(15, 1, 102));
    // The two calls before took both places for type 15, so this one is refused. Only the ids are
    // stored, and no blocks with them need to exist.
    EXPECT_FALSE(block->MayLinkChild(15, 2, 103));
    // Other types need no row.
    EXPECT_TRUE(block->MayLinkChild(4, 0, 104));

    // Removing the cash count empties its row and frees the entry.
    block->OnChildRemoving(11, index, count->GetId());
    EXPECT_EQ(Text(block->Num(10079)), "");
    EXPECT_EQ(block->Text(12000).GetText(), "");
    EXPECT_EQ(block->Cells().Lookup(12000)->status, kCellStatusNormal);
    EXPECT_EQ(block->Links(0).Find(11, count->GetId()), -1);
}

TEST_F(Blk061Test, LinkTablesInTheRecord)
{
    ASSERT_TRUE(block->MayLinkChild(16, 0, 77));
    SetAccount(10073, 1920);
    CBlkWriter out;
    ASSERT_TRUE(collection.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk061*>(copy.GetBlockData(kBlk061Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Links(2).Find(16, 77), 0);
    EXPECT_EQ(read->AccountIn(10073), 1920);
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Comparing the bytes of a second write covers the whole record, also the fields that have no
    // check of their own here.
    EXPECT_EQ(again.Data(), out.Data());

    // The record of a current version ends with the four tables.
    CBlkWriter record;
    ASSERT_TRUE(block->WriteData(record));
    // Each table is a 4-byte count followed by 12 bytes per entry. With 3, 2, 2 and 3 entries that
    // makes 40 + 28 + 28 + 40 = 136 bytes, cut off the end below.
    const std::size_t tables = (4 + 3 * 12) + (4 + 2 * 12) + (4 + 2 * 12) + (4 + 3 * 12);
    std::vector<std::uint8_t> old(record.Data().begin(), record.Data().end() - tables);
    // A table longer than its section fails the open.
    std::vector<std::uint8_t> damaged = old;
    // The first table claims four entries where it has room for three. The twelve 4-byte values
    // after it are exactly four entries, so the read must fail on the count and not for lack of
    // data.
    AppendLe(damaged, 4, 4);
    for (int i = 0; i < 12; ++i)
        AppendLe(damaged, 0xFFFFFFFF, 4);
    for (int t = 0; t < 3; ++t)
        AppendLe(damaged, 0, 4);
    {
        CBlk061 bad;
        CBlkReader r(damaged.data(), damaged.size());
        EXPECT_FALSE(bad.ReadData(r, 280, "test"));
    }
}

TEST_F(Blk061Test, ClearKeepsTheAccountsAndRecomputes)
{
    SetAccount(10068, 1910);
    SetAmount(10079, "10.00");
    block->Text(10107).SetText("V5");
    // Clear empties the amounts and texts but keeps the account, then recomputes: the ledger sum
    // is still 5000, and with nothing counted the whole of it becomes the difference.
    block->Clear();
    EXPECT_EQ(block->AccountIn(10068), 1910);
    EXPECT_EQ(Text(block->Num(10079)), "");
    EXPECT_EQ(block->Text(10107).GetText(), "");
    EXPECT_EQ(Text(block->Num(10078)), "5000.00");
    EXPECT_EQ(Text(block->Num(10082)), "5000.00");
}

TEST_F(Blk061Test, OnlyTheAccountCellsMoveTheAccountAnalysis)
{
    // The block's own account differs from those in the rows, so an answer of 1930 would show that
    // the wrong field was read.
    block->Account().SetValue(1930);
    SetAccount(10068, 1910);
    SetAccount(10077, 1920);
    // Besides two filled account cells, the list has an empty one, 10070, and cells that hold no
    // account, such as the amount 10079 beside account 1910. These give 0, which means that the
    // account analysis stays where it is.
    for (const auto& [cell, account] : {std::pair{10068, 1910}, std::pair{10077, 1920}, std::pair{10070, 0},
                                        std::pair{1000, 0}, std::pair{10079, 0}, std::pair{10078, 0},
                                        std::pair{60, 0}})
        EXPECT_EQ(block->ShowFocusAccount(cell), account) << cell;
}
