/*
 * Exercises the main appendix block CBlk000 against an in-memory closing, from account rows and
 * sums to shared comments, export and printout. The fixture fills an account store from a SIE file
 * and defines template rows; a test adds blocks linked to those rows, calls RefreshLinkedRows and
 * then reads the account rows or the page cells. Balances and comments live in the one store, so
 * blocks that list the same account share them. After changing balances, comments or templates,
 * the tests refresh a block before they look at its rows.
 */
#include "blocks/blk000/blk000.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "print/print_handler.h"
#include "util/file/sie_file.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace
{
// Reads a decimal point and no thousands separator, as in the SIE file. Comments in the store use
// a decimal comma instead, so the same amount is written "283.80" here and "283,80" there.
CNum2 Amount(const std::string& text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// A closing with templates, the node links of its main appendices and a
// store filled from a public SIE file.
class CTestClosing : public IBlk000Context
{
public:
    CTestClosing() : m_blkAccounts(m_store)
    {
        // The callback is a plain function pointer, so the lambda captures nothing and gets the
        // closing back through the user argument. It answers 1 for a row on the asset side, 0 for
        // one that is not, and -1 for a row missing from assetSide.
        m_blkAccounts.SetAssetSide(
            [](void* user, int rowId) {
                auto* self = static_cast<CTestClosing*>(user);
                auto it = self->assetSide.find(rowId);
                return it == self->assetSide.end() ? -1 : it->second;
            },
            this);
        // The registration is global, and the latest closing built takes it over. As the
        // destructor registers null, a test that makes a closing of its own should not count on
        // the fixture's accounts afterwards.
        SetBlkAccounts(&m_blkAccounts);
    }
    ~CTestClosing() override { SetBlkAccounts(nullptr); }

    // #KONTO names the accounts (mapped to themselves), #UB 0 and #UB -1
    // give this year's and the previous year's balances.
    void FillFromSie(const std::string& name)
    {
        CSieFile file;
        // A failed ASSERT leaves only this helper, so the rest of SetUp still runs. GoogleTest
        // then skips the test body because of the fatal failure.
        ASSERT_TRUE(file.OpenRead(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/" + name));
        std::string line;
        while (file.ReadLine(line))
        {
            const std::string keyword = CSieFile::GetField(line, 0);
            if (keyword == "#KONTO")
            {
                const int number = std::stoi(CSieFile::GetField(line, 1));
                // Both branches get or create the account, so a #UB line works whether or not its
                // #KONTO line has been read.
                CKonto* k = m_store.GetOrCreateKonto(number);
                k->m_namn = CSieFile::GetField(line, 2);
                // Templates and intervals are matched by base account, so an account mapped to
                // itself is found under its own number.
                k->m_baskonto = number;
            }
            else if (keyword == "#UB")
            {
                CKonto* k = m_store.GetOrCreateKonto(std::stoi(CSieFile::GetField(line, 2)));
                const std::string year = CSieFile::GetField(line, 1);
                // Field 1 is the year, field 2 the account and field 3 the amount. Balances of
                // years other than 0 and -1 are passed over.
                if (year == "0")
                    k->m_bokfSaldo = Amount(CSieFile::GetField(line, 3));
                else if (year == "-1")
                    k->m_fgSaldo = Amount(CSieFile::GetField(line, 3));
            }
        }
        m_store.SortKonton(false);
    }

    // Adds a block owned by the closing. The reference stays valid when more blocks are added,
    // because the vector holds pointers and growing it does not move the blocks themselves.
    CBlk000& AddBlock(int id, std::initializer_list<int> rows)
    {
        auto block = std::make_unique<CBlk000>(this);
        // The id must be unique within the closing: links and action items are looked up by it,
        // and a repeated id would share one links record.
        block->SetId(id);
        // Every block gets its links record, an empty one when no rows are given.
        CBlk000RowLinks& links = m_links[id];
        for (int r : rows)
            links.Add(r);
        m_blocks.push_back(std::move(block));
        return *m_blocks.back();
    }
    void RemoveBlock(CBlk000& block)
    {
        std::erase_if(m_blocks, [&](const auto& b) { return b.get() == &block; });
    }

    CKontoHanterare& Accounts() override { return m_store; }
    const CBlk000TemplateRow* FindTemplateRow(int rowId) const override
    {
        // The hook runs before the lookup, which lets a test step in while a block is in the
        // middle of its rebuild.
        if (onFindRow)
            onFindRow(rowId);
        auto it = templates.find(rowId);
        return it == templates.end() ? nullptr : &it->second;
    }
    CBlk000RowLinks* GetRowLinks(const CBlk000& block) override
    {
        auto it = m_links.find(block.GetId());
        return it == m_links.end() ? nullptr : &it->second;
    }
    // The pointers are borrowed and come in the order in which the blocks were added; the closing
    // keeps the ownership.
    std::vector<CBlk000*> GetMainAppendices() override
    {
        std::vector<CBlk000*> out;
        for (auto& b : m_blocks)
            out.push_back(b.get());
        return out;
    }
    CBlk000ClosingFlags& ClosingFlags() override { return flags; }
    // The map yields the rows in order of id, whatever order the test defined them in. The
    // pointers stay valid while templates grows, as map nodes do not move.
    std::vector<const CBlk000TemplateRow*> GetTemplateRows() const override
    {
        std::vector<const CBlk000TemplateRow*> out;
        for (const auto& [id, row] : templates)
            out.push_back(&row);
        return out;
    }
    // The block is ignored: an account put in linkedBelow counts as linked below every block.
    bool IsAccountLinkedBelow(const CBlk000&, int account) const override { return linkedBelow.count(account) > 0; }
    std::set<int> linkedBelow;
    // The trailing blanks are part of the test data; the printout is searched for the name without
    // them.
    std::string GetCompanyName() const override { return "Övningsbolaget AB  "; }
    std::string GetOrganisationNumber() const override { return "555555-5555"; }
    CPDate GetClosingEndDate() const override { return CPDate(2011, 12, 31); }
    CPDate GetPreviousEndDate() const override { return CPDate(2010, 12, 31); }
    bool HasNoPreviousYearDates() const override { return noPreviousYear; }
    bool noPreviousYear = false;
    int GetRegime() const override { return regime; }
    // Warnings are collected instead of shown, so that a test can read their text.
    void Warn(const std::string& text) override { warnings.push_back(text); }
    std::vector<CBlk000ActionItem> GetActionItems(int blockId) const override
    {
        auto it = actions.find(blockId);
        return it == actions.end() ? std::vector<CBlk000ActionItem>{} : it->second;
    }
    std::map<int, std::vector<CBlk000ActionItem>> actions;

    std::map<int, CBlk000TemplateRow> templates;
    std::map<int, int> assetSide;
    std::function<void(int)> onFindRow;
    CBlk000ClosingFlags flags;
    int regime = 3;
    std::vector<std::string> warnings;

private:
    // The store must stand before m_blkAccounts, which is constructed from it. Members are built
    // in the order of declaration, whatever the initializer list says.
    CKontoHanterare m_store;
    CKontoBlkAccounts m_blkAccounts;
    // References to the records are handed out by GetRowLinks and stay valid when blocks are
    // added, since a map does not move its elements.
    std::map<int, CBlk000RowLinks> m_links;
    std::vector<std::unique_ptr<CBlk000>> m_blocks;
};

// Gives all the accounts the same sign condition: 0 takes any balance, 1 the positive ones and 2
// the negative ones, as the cross-reference test shows.
std::vector<CBlk000TemplateItem> Items(std::initializer_list<const char*> accounts, int sign = 0)
{
    std::vector<CBlk000TemplateItem> out;
    for (const char* a : accounts)
        out.push_back({a, sign});
    return out;
}

class Blk000Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.FillFromSie("SIE_exempelfil.se");
        // The three rows cover the cases the tests need: several accounts in one row, a single
        // account on the asset side, and a single account that is not on it.
        closing.templates[10] = {10, "Kassa och bank", Items({"1910", "1915", "1920", "1930", "1940"}), ""};
        closing.templates[20] = {20, "Kundfordringar", Items({"1510"}), ""};
        closing.templates[30] = {30, "Leverantörsskulder", Items({"2440"}), ""};
        closing.assetSide = {{10, 1}, {20, 1}, {30, 0}};
    }
    // GoogleTest builds a new fixture object for each test, so no blocks, comments or flags carry
    // over.
    CTestClosing closing;
};
} // namespace

TEST_F(Blk000Test, SumsAndLayoutOverTheSieBalances)
{
    CBlk000& block = closing.AddBlock(1, {10, 20});
    block.RefreshLinkedRows();
    const auto& rows = block.GetAccountRows();
    // Five accounts come from row 10 and one from row 20.
    ASSERT_EQ(rows.size(), 6u);
    // Headings on the first account of each row, a group sum only under
    // the row with several accounts, the grand total after the last.
    ASSERT_TRUE(rows[0]->heading);
    EXPECT_EQ(*rows[0]->heading, "Kassa och bank");
    ASSERT_TRUE(rows[5]->heading);
    EXPECT_EQ(*rows[5]->heading, "Kundfordringar");
    ASSERT_TRUE(rows[4]->groupSum);
    EXPECT_EQ(rows[4]->groupSum->label, "Summa Kassa och bank");
    // #UB 0 of 1910, 1915, 1920, 1930, 1940: 44211 - 347 - 220 + 590093.61 - 45420.
    EXPECT_EQ(rows[4]->groupSum->thisYear, Amount("588317.61"));
    // #UB -1: 28749 - 347 + 23503.11 - 425 (1920 has none).
    EXPECT_EQ(rows[4]->groupSum->previousYear, Amount("51480.11"));
    EXPECT_FALSE(rows[5]->groupSum);
    ASSERT_TRUE(rows[5]->grandTotal);
    EXPECT_EQ(rows[5]->grandTotal->label, "Summa:");
    // The group sum plus account 1510, which has no group sum of its own: 588317.61 + 730283.80 =
    // 1318601.41.
    EXPECT_EQ(rows[5]->grandTotal->thisYear, Amount("1318601.41"));
    EXPECT_EQ(rows[5]->grandTotal->previousYear, Amount("79712.01"));
    EXPECT_EQ(block.GetGrandTotal(), Amount("1318601.41"));

    // On the page: heading, account line, entry line per account ...
    CBlk000Variabler* page = block.GetBlkPage(0);
    EXPECT_EQ(page->heading[0].GetText(), "Kassa och bank");
    // The heading takes row 0, which moves the first account line to row 1 and its entry line to
    // row 2.
    EXPECT_EQ(page->account[1].GetValue(), 1910);
    EXPECT_EQ(page->thisYear[1].GetText(), CBlk000::FormatBalance(Amount("44211")));
    // A cell id is the base of its column plus the row. On the same row 1 the balance column
    // answers 1910, while the heading column belongs to no account and answers 0.
    EXPECT_EQ(block.GetCellAccount(kBlk000BalanceCol + 1), 1910);
    EXPECT_EQ(block.GetCellAccount(kBlk000HeadingCol + 1), 0);
    EXPECT_EQ(block.GetAccountListText(), "1910,1915,1920,1930,1940,1510");
    // Five accounts of two rows each, then the group sum at row 11.
    EXPECT_EQ(page->thisYear[11].GetText(), CBlk000::FormatBalance(Amount("588317.61")));
    // After the group sum at row 11 come the heading, the account line and the entry line of 1510
    // at rows 12 to 14, so the total lands on row 15 and row 16 is free.
    EXPECT_EQ(page->heading[15].GetText(), "Summa:");
    EXPECT_EQ(block.Cells().Lookup(kBlk000AccountCol + 1)->status, kCellStatusNormal);
    EXPECT_EQ(block.Cells().Lookup(kBlk000TextCol + 2)->status, kCellStatusNormal); // entry line
    EXPECT_EQ(block.Cells().Lookup(kBlk000TextCol + 16)->status, kCellStatusReadOnly); // free row
}

TEST_F(Blk000Test, OneLinkedRowHasNoHeadingsOrSums)
{
    // With a single linked row a heading would separate nothing and the grand total would repeat
    // the group sum, so both are left out.
    CBlk000& block = closing.AddBlock(1, {10});
    block.RefreshLinkedRows();
    for (const auto& row : block.GetAccountRows())
    {
        EXPECT_FALSE(row->heading);
        EXPECT_FALSE(row->grandTotal);
    }
    EXPECT_TRUE(block.GetAccountRows().back()->groupSum); // five accounts of one row
    CBlk000& empty = closing.AddBlock(2, {});
    // The links record of this block holds no row id, so no link is taken and no account rows
    // arise.
    EXPECT_EQ(empty.SetLinkedRows(closing.GetRowLinks(empty)->ids, kMaxRowLinks), 0);
    EXPECT_FALSE(empty.HasAccountRows());
}

TEST_F(Blk000Test, CommentsDiffRowsAndProposals)
{
    CKontoHanterare& store = closing.Accounts();
    // A comment is a list of rows parted by tabs, each row being a text, a line break and an
    // amount. Here 590000,00 + 93,61 equals the balance 590093.61.
    store.SetKontoKommentar(1930, "Bank\n590000,00\tRänta\n93,61"); // adds up: no Diff
    store.SetKontoKommentar(1510, "Kunder\n730000,00");             // 283,80 short
    store.SetKontoKommentar(1910, "Kassa");                         // no amounts: no Diff
    store.SetKontoKommentar(2440, "Leverantörer\n-39000,00");
    CBlk000& assets = closing.AddBlock(1, {10, 20});
    CBlk000& debts = closing.AddBlock(2, {30});
    assets.RefreshLinkedRows();
    debts.RefreshLinkedRows();

    // The pointers are borrowed from the rows of the block, which is not refreshed again while the
    // map is in use.
    std::map<int, const CBlk000RadKonto*> byAccount;
    for (const auto& row : assets.GetAccountRows())
        byAccount[row->account] = row.get();
    ASSERT_EQ(byAccount[1930]->textRows.size(), 3u); // two stored rows and the entry line
    EXPECT_EQ(byAccount[1930]->textRows[1]->text, "Ränta");
    EXPECT_EQ(byAccount[1930]->diffLine, nullptr);
    EXPECT_EQ(byAccount[1910]->diffLine, nullptr);
    ASSERT_NE(byAccount[1510]->diffLine, nullptr);
    EXPECT_EQ(byAccount[1510]->diffLine->text, "Diff");
    // The balance less the commented amounts: 730283.80 - 730000.00 = 283.80.
    EXPECT_EQ(byAccount[1510]->diffLine->amount, Amount("283.80"));

    // Asset side: a positive difference is proposed on the credit side.
    BookingProposals proposals;
    // Returns the number of proposals. Accounts whose comment adds up, or holds no amounts,
    // contribute none, which leaves 1510 alone.
    ASSERT_EQ(assets.CollectBookingProposals(proposals), 1);
    EXPECT_EQ(proposals[0].account, 1510);
    EXPECT_EQ(proposals[0].amount, Amount("283.80"));
    EXPECT_EQ(proposals[0].side, kSideCredit);

    // Not the asset side: the balance is shown negated (-39450.89), the
    // difference -450.89 is proposed on the credit side.
    ASSERT_EQ(debts.GetAccountRows().size(), 1u);
    ASSERT_NE(debts.GetAccountRows()[0]->diffLine, nullptr);
    // The shown balance less the comment: -39450.89 - (-39000.00) = -450.89.
    EXPECT_EQ(debts.GetAccountRows()[0]->diffLine->amount, Amount("-450.89"));
    // Emptied between the collections so that index 0 is certain to be the proposal just made.
    proposals.clear();
    ASSERT_EQ(debts.CollectBookingProposals(proposals), 1);
    EXPECT_EQ(proposals[0].side, kSideCredit);

    // A typed amount that is not a number gives an invalid difference: no
    // proposal.
    store.SetKontoKommentar(2440, "Leverantörer\n#");
    debts.RefreshLinkedRows();
    proposals.clear();
    EXPECT_EQ(debts.CollectBookingProposals(proposals), 0);
}

TEST_F(Blk000Test, TypedTextBecomesTheSharedComment)
{
    CBlk000& a = closing.AddBlock(1, {10});
    CBlk000& b = closing.AddBlock(2, {10, 20});
    a.RefreshLinkedRows();
    // 1910 is the first account line (row 0); its entry line is row 1.
    CBlk000Variabler* page = a.GetBlkPage(0);
    // Only one template row is linked, so there is no heading and the account line starts at row
    // 0.
    ASSERT_EQ(page->account[0].GetValue(), 1910);
    page->text[1].SetText("Växelkassa");
    page->amount[1] = Amount("100.00");
    // Filling in the controls changes only the page. Recalculate carries the typed row into the
    // store, where the amount is written with a decimal comma.
    a.Recalculate(0, kBlk000TextCol + 1);
    EXPECT_EQ(closing.Accounts().GetKontoKommentar(1910), "Växelkassa\n100,00");
    // The second block was never typed into; it picks the text up from the store when it builds
    // its rows.
    b.RefreshLinkedRows();
    const CBlk000RadKonto& first = *b.GetAccountRows()[0];
    ASSERT_EQ(first.account, 1910);
    EXPECT_EQ(first.textRows[0]->text, "Växelkassa");
    ASSERT_NE(first.diffLine, nullptr);
    // 44211.00 - 100.00 = 44111.00, now that the comment holds an amount to compare with.
    EXPECT_EQ(first.diffLine->amount, Amount("44111.00"));

    // Ctrl+Ins on the account line does nothing; Ctrl+Delete on the text row
    // removes it from the comment.
    EXPECT_FALSE(a.HandleInsertRow(kBlk000TextCol + 0));
    EXPECT_TRUE(a.HandleDeleteRow(kBlk000TextCol + 1));
    // The deleted row was the only one, so the comment becomes empty and no blank row is left
    // behind.
    EXPECT_EQ(closing.Accounts().GetKontoKommentar(1910), "");
}

TEST_F(Blk000Test, InsertRowOpensABlankRowAtTheClickedOne)
{
    closing.Accounts().SetKontoKommentar(1510, "Kunder A\n100,00\tKunder B\n200,00");
    CBlk000& block = closing.AddBlock(1, {20});
    block.RefreshLinkedRows();
    // Row 0 the account line, rows 1 and 2 the stored rows, 3 the entry line.
    ASSERT_EQ(block.GetBlkPage(0)->text[2].GetText(), "Kunder B");
    ASSERT_TRUE(block.HandleInsertRow(kBlk000AmountCol + 2));
    // The new row is stored as a single blank with an empty amount, between the two tabs. The
    // clicked row and those after it move down one step, so "Kunder B" goes from row 2 to row 3.
    EXPECT_EQ(closing.Accounts().GetKontoKommentar(1510), "Kunder A\n100,00\t \n\tKunder B\n200,00");
    EXPECT_EQ(block.GetBlkPage(0)->text[3].GetText(), "Kunder B");
    EXPECT_TRUE(block.GetBlkPage(0)->amount[2].IsEmpty());
    // Outside the text columns nothing happens.
    EXPECT_FALSE(block.HandleInsertRow(kBlk000BalanceCol + 2));
    // Both handlers refuse cells in the balance and heading columns even though the row itself is
    // a stored text row.
    EXPECT_FALSE(block.HandleDeleteRow(kBlk000HeadingCol + 2));
}

TEST_F(Blk000Test, DeletingKeepsCommentsOtherMainAppendicesList)
{
    CKontoHanterare& store = closing.Accounts();
    store.SetKontoKommentar(1930, "Bank\n1,00");
    store.SetKontoKommentar(1510, "Kunder\n2,00");
    // Both blocks list row 10, and only the first lists row 20.
    CBlk000& a = closing.AddBlock(1, {10, 20});
    CBlk000& c = closing.AddBlock(3, {10});
    a.RefreshLinkedRows();
    c.RefreshLinkedRows();
    // Clears the comments of the accounts this block lists, except those that another main
    // appendix still lists. It therefore has to run while the other blocks have their rows.
    a.OnBeforeDelete();
    EXPECT_EQ(store.GetKontoKommentar(1930), "Bank\n1,00"); // still listed by c
    EXPECT_EQ(store.GetKontoKommentar(1510), "");           // a's alone
}

TEST_F(Blk000Test, RowsPastThePagesAreKeptWithAWarning)
{
    std::string comment;
    // Each row is a text with an empty amount, and the tab goes between rows only, so the comment
    // does not begin with an empty row.
    for (int i = 0; i < 6150; ++i)
        comment += (i ? "\t" : "") + std::string("Rad ") + std::to_string(i) + "\n";
    closing.Accounts().SetKontoKommentar(1510, comment);
    CBlk000& block = closing.AddBlock(1, {20});
    block.RefreshLinkedRows();
    EXPECT_EQ(block.GetPageCount(), kMaxBlockPages);
    // 61 x 100 rows: the account line and 6099 text rows fit; 51 stored rows
    // and the entry line do not.
    EXPECT_EQ(block.GetRowsPastCapacity(), 52);
    ASSERT_FALSE(closing.warnings.empty());
    EXPECT_NE(closing.warnings.back().find("52"), std::string::npos);
    // Recalculate writes the comment back from the rows. The 51 stored rows that have no place on
    // a page must be included, or a simple edit would lose them.
    block.Recalculate(0, kBlk000TextCol + 5);
    const std::string kept = closing.Accounts().GetKontoKommentar(1510);
    EXPECT_NE(kept.find("Rad 6149\n"), std::string::npos);
    // 6150 rows are parted by 6149 tabs, so nothing was dropped or added.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\t'), 6149);
}

TEST_F(Blk000Test, ARebuildInsideAnotherBlocksRebuildStillRuns)
{
    CBlk000& a = closing.AddBlock(1, {10});
    CBlk000& b = closing.AddBlock(2, {20});
    bool nested = false;
    // The first lookup of row 10 happens inside the rebuild of a, and the hook then rebuilds b.
    // The flag limits this to one time however often row 10 is looked up.
    closing.onFindRow = [&](int rowId) {
        if (rowId == 10 && !nested)
        {
            nested = true;
            b.RefreshLinkedRows();
        }
    };
    a.RefreshLinkedRows();
    // The hook refers to locals of this test, so it is removed once it has done its work.
    closing.onFindRow = nullptr;
    EXPECT_TRUE(nested);
    // Neither rebuild may suppress or disturb the other: b has its one account and a still gets
    // all five.
    ASSERT_EQ(b.GetAccountRows().size(), 1u);
    EXPECT_EQ(b.GetAccountRows()[0]->account, 1510);
    EXPECT_EQ(a.GetAccountRows().size(), 5u);
}

TEST_F(Blk000Test, RowFixupOncePerClosing)
{
    // For each regime, the links that a block linked to row 47 should have after the fixup. Regime
    // 2 keeps 47 and adds 155, while regime 3 has 146 and 147 in its place.
    struct Case
    {
        int regime;
        std::vector<int> links;
    } cases[] = {{2, {47, 155}}, {3, {146, 147}}};
    for (const Case& c : cases)
    {
        // The done flag belongs to the closing, so each regime needs a new one.
        CTestClosing fresh;
        fresh.regime = c.regime;
        fresh.flags.rowFixupRequested = true;
        CBlk000& first = fresh.AddBlock(1, {47});
        CBlk000& second = fresh.AddBlock(2, {47});
        // Clear is what carries out the requested fixup. The first call changes its block and sets
        // the done flag; the second finds the flag set and leaves its block with link 47 alone.
        first.Clear();
        second.Clear();
        const CBlk000RowLinks* links = fresh.GetRowLinks(first);
        for (size_t i = 0; i < c.links.size(); ++i)
            EXPECT_EQ(links->ids[i], c.links[i]) << c.regime;
        EXPECT_TRUE(fresh.flags.rowFixupDone);
        EXPECT_EQ(fresh.GetRowLinks(second)->ids[0], 47);
        EXPECT_EQ(fresh.GetRowLinks(second)->ids[1], -1);
    }
}

TEST_F(Blk000Test, ReadyMarksFollowTheAccounts)
{
    CBlk000& block = closing.AddBlock(1, {20});
    block.RefreshLinkedRows();
    CKonto* k = closing.Accounts().FindKonto(1510);
    ASSERT_NE(k, nullptr);
    block.MarkReadyIfAllAccountsReady();
    // State 1 is ready. It must not be set while the only account of the block is still unmarked.
    EXPECT_NE(block.Status().GetState(), 1);
    k->m_status = kStatusReady;
    block.MarkReadyIfAllAccountsReady();
    EXPECT_EQ(block.Status().GetState(), 1);
    EXPECT_EQ(block.GetBlkPage(0)->status.GetText(), "Klar");

    CBlk000& other = closing.AddBlock(2, {10});
    other.RefreshLinkedRows();
    // The other direction: setting the block ready marks the accounts it lists as ready too.
    other.Status().SetReady();
    EXPECT_EQ(closing.Accounts().FindKonto(1930)->m_status, kStatusReady);
}

TEST_F(Blk000Test, ExportElementInItsOrder)
{
    closing.templates[10].intervals = "1910-1940";
    closing.templates[20].intervals = "1510";
    // Row 99 must be passed over without ending the list: the accounts and the interval of row 20
    // still follow in the export.
    CBlk000& block = closing.AddBlock(1, {10, 99, 20}); // 99 is in no template
    block.RefreshLinkedRows();
    block.SetTitleText("Kassa & bank");
    block.SetComment("Avstämt mot kontoutdrag");
    std::string out;
    block.WriteExportXml(out);
    EXPECT_EQ(out, "") << "no action items: nothing at all";

    CBlk000ActionItem item;
    item.check = "Saldo avstämt";
    item.ready = true;
    item.readyDate = CPDate(2012, 2, 15);
    item.signature = "AB";
    // The expected text places comment in Hanvisning and reference in Anmarkning, and leaves the
    // two elements for the previous year empty.
    item.comment = "Se pärm";
    item.reference = "K1";
    closing.actions[1] = {item};
    block.WriteExportXml(out);
    // The elements are compared as one string, so their order, the CRLF line ends, the escaped
    // ampersand and the empty elements are all fixed by this test.
    EXPECT_EQ(out, "<Bilaga>\r\n"
                   "<Namn>Kassa &amp; bank</Namn>\r\n"
                   "<Konto>1910</Konto>\r\n<Konto>1915</Konto>\r\n<Konto>1920</Konto>\r\n"
                   "<Konto>1930</Konto>\r\n<Konto>1940</Konto>\r\n<Konto>1510</Konto>\r\n"
                   "<BasKontoIntervall>1910-1940</BasKontoIntervall>\r\n"
                   "<BasKontoIntervall>1510</BasKontoIntervall>\r\n"
                   "<Atgard>\r\n"
                   "<Kontroll>Saldo avstämt</Kontroll>\r\n<Klar>Ja</Klar>\r\n<Datum>2012-02-15</Datum>\r\n"
                   "<Sign>AB</Sign>\r\n<Hanvisning>Se pärm</Hanvisning>\r\n<Anmarkning>K1</Anmarkning>\r\n"
                   "<HanvisningFgAr></HanvisningFgAr>\r\n<AnmarkningFgAr></AnmarkningFgAr>\r\n"
                   "</Atgard>\r\n"
                   "<Kommentar>Avstämt mot kontoutdrag</Kommentar>\r\n"
                   "</Bilaga>\r\n");
}

TEST_F(Blk000Test, CrossReferenceToTheAppendixOfTheOtherSign)
{
    // 2440 has a positive balance this year (39450.89) and last year (4685):
    // the appendix for negative balances refers to the one for positive.
    closing.templates[40] = {40, "Förskott", Items({"2440"}, 1), ""};
    closing.templates[41] = {41, "Skulder", Items({"2440"}, 2), ""};
    closing.assetSide[40] = 1;
    closing.assetSide[41] = 1;
    CBlk000& positive = closing.AddBlock(1, {40});
    CBlk000& negative = closing.AddBlock(2, {41});
    // This number appears in the reference "Se bilaga 7". The other block is given none, so a
    // reference to it reads "Se annan bil.".
    positive.AppendixNumber().SetText("7");
    positive.RefreshLinkedRows();
    negative.RefreshLinkedRows();
    // Neither year is negative: the negative-balance appendix lists nothing.
    EXPECT_TRUE(negative.GetAccountRows().empty());

    // Previous year negative, this year positive: both list it, and each
    // column that fails the sign points to the other appendix.
    closing.Accounts().FindKonto(2440)->m_fgSaldo = Amount("-100.00");
    positive.RefreshLinkedRows();
    negative.RefreshLinkedRows();
    ASSERT_EQ(negative.GetAccountRows().size(), 1u);
    // This year's 39450.89 is not negative, so the column shows the reference, while last year's
    // -100.00 passes and is shown as an amount.
    EXPECT_EQ(negative.GetAccountRows()[0]->thisYearText, "Se bilaga 7");
    EXPECT_EQ(negative.GetAccountRows()[0]->previousYearText, CBlk000::FormatBalance(Amount("-100.00")));
    ASSERT_EQ(positive.GetAccountRows().size(), 1u);
    EXPECT_EQ(positive.GetAccountRows()[0]->previousYearText, "Se annan bil.");
    // The total covers this year's column only; last year's -100.00 has no part in it.
    EXPECT_EQ(positive.GetGrandTotal(), Amount("39450.89"));
}

namespace
{
const auto RunCommand = &testsupport::CommandOutput;

// Prints the block to a PDF in a temporary folder and returns its text. It uses EXPECT throughout
// because ASSERT needs a function that returns void.
std::string PrintToText(CBlk000& block, int mode)
{
    namespace fs = std::filesystem;
    // The process id keeps test programs that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("blk000_print_" + std::to_string(getpid()));
    fs::create_directories(folder);
    CBlk000Print print(block, mode);
    CPrintHandler handler;
    // The handler is given the address of print. As print is declared first, it is also destroyed
    // last.
    handler.AddPrintData(&print, 0);
    EXPECT_TRUE(handler.PreparePrinterPages(0, 0));
    std::string path = (folder / "huvudbilaga.pdf").string();
    EXPECT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "huvudbilaga.pdf"));
    std::string text = testsupport::PdfText(path);
    // The folder goes only after the text has been read from the file in it.
    fs::remove_all(folder);
    return text;
}
} // namespace

TEST_F(Blk000Test, PrintShowsHeaderRowsSumsAndChecklist)
{
    // One amount short of the balance, so that the printout must also contain a "Diff" line with
    // 283,80.
    closing.Accounts().SetKontoKommentar(1510, "Kunder enligt reskontra\n730000,00");
    CBlk000& block = closing.AddBlock(1, {10, 20});
    block.AppendixNumber().SetText("3");
    block.SetTitleText("Likvida medel och fordringar");
    block.SetComment("Allt avstämt.");
    block.PreparedBy().SetText("Anna Revisor");
    block.PreparedDate() = CPDate(2012, 2, 15);
    CBlk000ActionItem item;
    item.check = "Saldo avstämt mot kontoutdrag";
    item.ready = true;
    item.readyDate = CPDate(2012, 2, 16);
    item.signature = "AR";
    closing.actions[1] = {item};
    block.RefreshLinkedRows();
    block.Status().SetReady();

    const std::string text = PrintToText(block, 3);
    // Large amounts are looked for in pieces, such as "588" and "317,61", so the check does not
    // depend on how the thousands are separated in the extracted text.
    for (const char* expected :
         {"Tamrellsbilaga 3", "Övningsbolaget AB", "555555-5555", "Tamrellsdatum: 2011-12-31", "Status: Klar",
          "Likvida medel och fordringar", "Konto", "Benämning", "2011-12-31", "2010-12-31", "Kassa och bank",
          "1930", "590", "Kunder enligt reskontra", "Diff", "283,80", "Summa:", "588", "317,61", "1", "318", "601,41",
          "Kontroller/avstämningar i tamrellsarbetet", "Saldo avstämt mot kontoutdrag", "Klar AR", "2012-02-16", "Status", "Hänvisning",
          "Kommentar hela balans- och resultatposten", "Allt avstämt.", "Upprättad av Anna Revisor",
          "Datum 2012-02-15"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // Without a previous year only one balance column, headed by the date.
    closing.noPreviousYear = true;
    // With no action items there is no checklist to print. The block is still marked ready, so the
    // missing "Status:" is due to mode 0 and not to the block.
    closing.actions.clear();
    const std::string single = PrintToText(block, 0);
    EXPECT_EQ(single.find("2010-12-31"), std::string::npos) << single;
    EXPECT_EQ(single.find("Kontroller/"), std::string::npos);
    EXPECT_EQ(single.find("Status:"), std::string::npos);
}

// An account name too long for its room is shortened before the balance
// columns, in the two-year and the one-year printout.
TEST_F(Blk000Test, ALongAccountNameEndsShortOfTheBalances)
{
    CBlk000& block = closing.AddBlock(1, {10});
    closing.Accounts().FindKonto(1930)->m_namn =
        "Företagskonto hos banken för in- och utbetalningar till kunder och leverantörer i hela landet";
    block.RefreshLinkedRows();
    // One pass with both balance columns and one with a single column, as the room for the name
    // differs between the layouts.
    for (bool single : {false, true})
    {
        closing.noPreviousYear = single;
        const std::string text = PrintToText(block, 0);
        // The blank after the number makes the search stop at the account line. If no line break
        // follows, substr simply takes the rest of the text.
        const size_t at = text.find("1930 ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_EQ(line.find("hela landet"), std::string::npos) << line;
        // Two blanks after the dots show that the shortened name ends before the balance column
        // begins.
        EXPECT_NE(line.find("...  "), std::string::npos) << line;
    }
}

TEST(Blk000Print, NeededLinesOfAMeasure)
{
    // Pairs of a measure and the lines needed. Up to 10 they are equal; beyond that the listed
    // results are the measure less 5, held at 10. So 11 gives 6, 14 gives 9, and 15 and 40 both
    // give 10.
    const int cases[][2] = {{0, 0}, {1, 1}, {10, 10}, {11, 6}, {14, 9}, {15, 10}, {40, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(CBlk000Print::NeededLines(c[0]), c[1]) << c[0];
}

TEST_F(Blk000Test, ContextMenuOfTextCellsOnTheFirstPage)
{
    std::string comment;
    for (int i = 0; i < 120; ++i)
        comment += (i ? "\t" : "") + std::string("Rad\n");
    closing.Accounts().SetKontoKommentar(1510, comment);
    CBlk000& block = closing.AddBlock(1, {20});
    block.RefreshLinkedRows();
    // The account line, 120 stored rows and the entry line make 122 rows, at 100 to a page.
    ASSERT_EQ(block.GetPageCount(), 2);
    struct Case
    {
        int cell;
        bool rowItems;
    } cases[] = {
        {kBlk000TextCol + 1, true},                  // a text row
        {kBlk000AmountCol + 1, true},                // its amount
        {kBlk000TextCol + 0, false},                 // the account line's name is closed
        {kPageIdStep + kBlk000TextCol + 1, false},   // a text row of the second page
        {kBlk000BalanceCol + 1, false},
    };
    for (const Case& c : cases)
    {
        const std::vector<CBlkMenuEntry> entries = block.AddContextMenuItems(c.cell);
        // The row commands come first and in this order, 506 before 505. The size is checked
        // before each index, so a short list gives false instead of a read past the end.
        const bool has = !entries.empty() && entries[0].command == 506 && entries.size() > 1
                         && entries[1].command == 505;
        EXPECT_EQ(has, c.rowItems) << c.cell;
        EXPECT_FALSE(entries.empty()); // the common entries follow
    }
    EXPECT_EQ(block.AddContextMenuItems(kBlk000TextCol + 1)[0].text, "Skjut in rad ...\tCtrl+Ins");
}

TEST_F(Blk000Test, MainAppendixOfAnAccount)
{
    // The search goes by these intervals, which SetUp leaves empty.
    closing.templates[10].intervals = "1910-1940";
    closing.templates[20].intervals = "1510-1519";
    closing.templates[30].intervals = "2440";
    CBlk000& assets = closing.AddBlock(1, {10, 20});
    CBlk000& debts = closing.AddBlock(2, {30});
    EXPECT_EQ(FindMainAppendixForAccount(closing, 1930), &assets);
    // The lower end of "1510-1519" counts as inside the interval.
    EXPECT_EQ(FindMainAppendixForAccount(closing, 1510), &assets);
    EXPECT_EQ(FindMainAppendixForAccount(closing, 2440), &debts);
    EXPECT_EQ(FindMainAppendixForAccount(closing, 4711), nullptr); // not in the store
    // A five-digit account goes by its base account.
    CKonto* sub = closing.Accounts().GetOrCreateKonto(19301);
    sub->m_baskonto = 1930;
    // 19301 lies outside 1910-1940 as a number but is found through its base account 1930. With
    // base account 0 it matches no appendix, even though it is in the store.
    EXPECT_EQ(FindMainAppendixForAccount(closing, 19301), &assets);
    sub->m_baskonto = 0;
    EXPECT_EQ(FindMainAppendixForAccount(closing, 19301), nullptr);
}

TEST_F(Blk000Test, ZeroBalancesListedOnlyWhileASubAppendixReconciles)
{
    // 1039 has #UB 0 of 0 and no previous year.
    closing.templates[50] = {50, "Patent", Items({"1039"}), ""};
    CBlk000& block = closing.AddBlock(1, {50});
    block.RefreshLinkedRows();
    // With both balances zero the account is left out and the block has no rows at all.
    EXPECT_TRUE(block.GetAccountRows().empty());
    // The closing now reports 1039 as linked below, which alone is enough to list it after the
    // next refresh.
    closing.linkedBelow.insert(1039);
    block.RefreshLinkedRows();
    ASSERT_EQ(block.GetAccountRows().size(), 1u);
    EXPECT_EQ(block.GetAccountRows()[0]->account, 1039);

    // An untaxed reserve with zero balances is never listed.
    CKonto* reserve = closing.Accounts().GetOrCreateKonto(2125);
    reserve->m_baskonto = 2125;
    closing.templates[52] = {52, "Fond", Items({"2125"}), ""};
    // Linked below just as 1039 was, so the missing row comes from the kind of account and not
    // from the link.
    closing.linkedBelow.insert(2125);
    CBlk000& reserves = closing.AddBlock(2, {52});
    reserves.RefreshLinkedRows();
    EXPECT_TRUE(reserves.GetAccountRows().empty());
}

TEST(Blk000Registry, TypeOneMakesTheMainAppendix)
{
    // The type must be registered before the registry can create it.
    RegisterBlk000Class();
    std::unique_ptr<CBlkData> block = CreateRegisteredBlock(kBlk000Type);
    auto* main = dynamic_cast<CBlk000*>(block.get());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetType(), 1);
    EXPECT_EQ(main->GetPageCount(), 1);
    EXPECT_EQ(main->GetPageLayoutList(), (std::vector<int>{100, -1}));
    // The pages follow from the rows, so the user may not add or remove them.
    EXPECT_FALSE(main->MayChangePages());
}

TEST(Blk000ExtraData, KeepWhenEmptyWordAfterTheCommonData)
{
    // Made without a context: saving and reading the extra data needs no closing.
    CBlk000 block;
    block.SetKeepWhenEmpty(1);
    CBlkWriter w;
    ASSERT_TRUE(block.WriteExtraData(w));
    // Guards the two index calculations below, which would wrap around on a shorter buffer.
    ASSERT_GE(w.Size(), 2u);
    EXPECT_EQ(w.Data()[w.Size() - 2], 1); // one little-endian word at the end
    EXPECT_EQ(w.Data()[w.Size() - 1], 0);
    CBlk000 copy;
    // The reader works on the buffer of w, which therefore stays in scope until the reading is
    // done.
    CBlkReader in(w.Data().data(), w.Size());
    ASSERT_TRUE(copy.ReadExtraData(in, 280));
    EXPECT_EQ(copy.GetKeepWhenEmpty(), 1);
}

TEST(Blk000RowLinks, AddRemovePack)
{
    CBlk000RowLinks links;
    // Adds 100 to 110, one more than the ten places hold.
    for (int i = 0; i < 11; ++i)
        links.Add(100 + i);
    EXPECT_EQ(links.ids[9], 109); // the eleventh is ignored
    // Removing closes the gap: 104 moves to place 3, 109 to place 8, and place 9 becomes -1, so
    // the used ids stay together at the front.
    links.Remove(103);
    EXPECT_EQ(links.ids[3], 104);
    EXPECT_EQ(links.ids[9], -1);
    EXPECT_TRUE(links.Contains(109));
    EXPECT_FALSE(links.Contains(103));
}
