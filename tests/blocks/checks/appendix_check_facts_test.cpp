// The closing check over the appendices of an open closing: the blocks'
// own findings, the main appendices and their rows, the cells of a block.

#include "blocks/checks/appendix_check_facts.h"
#include "blocks/checks/appendix_layout_notices.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk000/blk000.h"
#include "blocks/work/appendix_work.h"
#include "check/check.h"
#include "check/check_runner.h"
#include "check/closing_check_context.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/text_amount_block.h"
#include "util/file/cache_file.h"

namespace
{
// Runs the closing check against a small closing built in memory. The fixture fills two report
// trees and a ledger, and the appendix work makes one main appendix per listed row from them.
// CAppendixCheckFacts then presents that work to the checks, either through a check context and
// runner or by direct calls. Further tests read single cells through CBlkCheckedBlock and collect
// the notices about newer layouts after a tree has been saved and loaded again.
CNum2 Amount(const std::string& text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// Rows form a tree by order and level alone: a row belongs under the nearest earlier row of a
// lower level, so the calls must come in display order.
void AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
            const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    // Only the balance sheet's root (id 1) is marked as the asset side; the income statement's
    // root has id 200 and stays unmarked.
    if (level == 0 && id == 1)
        row->m_assetSide = 1;
    list.Append(std::move(row));
}

// Each list entry is the head of a chain, so both the list and the chains are walked. Headers are
// skipped, which means an empty result does not prove an empty list. The pointers belong to the
// list and are valid only as long as it lives.
std::vector<const CCheck*> Findings(const CCheckList& list)
{
    std::vector<const CCheck*> out;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            if (!f->IsHeader())
                out.push_back(f);
    return out;
}

// A closing with three main appendices: cash and bank (row 10), customers
// (row 20) and sales (row 200), each listing the accounts of its row.
class AppendixCheckFacts : public ::testing::Test
{
protected:
    AppendixCheckFacts()
    {
        // Has to come before Fill(): MainAppendix() casts the blocks to CBlk000 and dereferences
        // the result, which would be null for any other class.
        RegisterBlk000Class();
        AppendixSelection = 0;
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0");
        AddRow(br, 1, kNodeFolder, 10, "Kassa och bank", "1910-1940");
        AddRow(br, 2, kNodeDocument, 11, "1910 Kassa");
        AddRow(br, 2, kNodeDocument, 12, "1930 Bank");
        AddRow(br, 1, kNodeFolder, 20, "Kundfordringar", "1510");
        AddRow(br, 2, kNodeDocument, 21, "1510 Kundfordringar");
        AddRow(rr, 0, kNodeRoot, 200, "Nettoomsättning", "3000-3799");
        AddRow(rr, 1, kNodeDocument, 201, "3010 Försäljning");
        // Balances carry the ledger's sign, so the sales account is negative. The sign conditions
        // tested further down depend on this.
        for (const auto& [account, balance] : {std::pair{1910, "44211"}, std::pair{1930, "590093.61"},
                                               std::pair{1510, "730500"}, std::pair{3010, "-2400000"}})
        {
            CKonto* k = store.GetOrCreateKonto(account);
            k->m_baskonto = account;
            k->m_bokfSaldo = Amount(balance);
        }
        store.SortKonton(false);
        closing.m_mainAppendicesNumbered = 1;
        // The closing asks for the income statement's appendices too.
        closing.m_appendixListFlags[0] = true;
        closing.m_framework = 3;
        // Built last, once the trees, the accounts and the closing's settings are in place,
        // because Fill() makes the appendices from them.
        work = std::make_unique<CAppendixWork>(closing, blocks, store, &br, &rr);
        work->Fill();
    }
    ~AppendixCheckFacts() override
    {
        // The work was built over the other members and goes before them. The selection is global,
        // so it is cleared again for the next test.
        work.reset();
        AppendixSelection = 0;
    }

    // The index follows the order of the rows: 0 is cash and bank, 1 customers, 2 sales. It must
    // name an existing block.
    CBlk000& MainAppendix(int index) { return *dynamic_cast<CBlk000*>(blocks.GetBlockData(kMainAppendixType, index)); }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBokfData closing;
    CKontoHanterare store;
    CBrRrTreeNodePtrList br, rr;
    CBlkCollection blocks;
    std::unique_ptr<CAppendixWork> work;
};
} // namespace

TEST_F(AppendixCheckFacts, TheAppendixSectionFindsAMainAppendixThatDisagreesWithTheLedger)
{
    // The customers' ledger says 730 000,00, the account 730 500,00; the
    // bank's two amounts add up to its balance.
    store.SetKontoKommentar(1510, "Kunder\n730000,00");
    store.SetKontoKommentar(1930, "Bank\n590000,00\tRänta\n93,61");
    // The appendices were filled before the comments were set, so their rows are refreshed before
    // the check reads them.
    for (int i = 0; i < blocks.GetBlockCount(kMainAppendixType); ++i)
        MainAppendix(i).RefreshLinkedRows();

    CClosingCheckContext context(closing, store, nullptr);
    CAppendixCheckFacts facts(*work);
    // The runner sees the appendices only through the context, so the facts are installed before
    // it runs. Both objects are used by the check and have to stay alive through it.
    InstallAppendixCheckFacts(context, facts);
    CCheckList list;
    CCheckRunner(context, list).CheckAppendices();

    std::vector<const CBilageCheck*> differences;
    // Both difference codes are collected, so a wrong report on the bank or another appendix would
    // raise the count above one.
    for (const CCheck* f : Findings(list))
        if (f->GetCheckCode() == 21 || f->GetCheckCode() == 22)
            differences.push_back(dynamic_cast<const CBilageCheck*>(f));
    ASSERT_EQ(differences.size(), 1u);
    ASSERT_NE(differences[0], nullptr);
    EXPECT_EQ(differences[0]->GetCheckCode(), 21);
    EXPECT_EQ(differences[0]->GetText(), "2 Kundfordringar. Differens 500,00");
    EXPECT_EQ(differences[0]->GetReferens(), "\tDifferens mellan bilaga och saldo enligt huvudbok.");
    EXPECT_EQ(differences[0]->GetBlockType(), kMainAppendixType);
    // The text shows the appendix number 2, while the block number is the zero-based index 1.
    EXPECT_EQ(differences[0]->GetBlockNumber(), 1) << "the block's index among the main appendices";
}

TEST_F(AppendixCheckFacts, AnAgreeingClosingGivesNoBlockFinding)
{
    // No ledger comments are set here, so there is no specification that could disagree with a
    // balance.
    CClosingCheckContext context(closing, store, nullptr);
    CAppendixCheckFacts facts(*work);
    InstallAppendixCheckFacts(context, facts);
    CCheckList list;
    CCheckRunner(context, list).CheckAppendices();
    EXPECT_TRUE(Findings(list).empty());
}

TEST_F(AppendixCheckFacts, MainAppendicesCarryTheRowsTheyLinkNow)
{
    CBlk000& cash = MainAppendix(0);
    cash.LinkRow(20); // customers' row is now claimed twice
    CAppendixCheckFacts facts(*work);

    // Linking row 20 to the cash appendix does not take it from the customers' appendix: both list
    // it, and that overlap is what the check reports, once for the pair.
    const std::vector<SMainAppendix> appendices = facts.GetMainAppendices();
    ASSERT_EQ(appendices.size(), 3u);
    EXPECT_EQ(appendices[0].heading, "Kassa och bank");
    EXPECT_TRUE(appendices[0].hasNode);
    EXPECT_EQ(appendices[0].rowIds, (std::vector<int>{10, 20}));
    EXPECT_EQ(appendices[1].rowIds, (std::vector<int>{20}));
    EXPECT_EQ(appendices[2].rowIds, (std::vector<int>{200}));
    EXPECT_TRUE(facts.HasIncomeStatementGroup());
    EXPECT_EQ(facts.GetShownMainAppendices().size(), 3u);

    CCheckList list;
    // Called directly instead of through the runner, so findings of the other checks cannot mix
    // in.
    CheckMainAppendicesSameRow(list, facts);
    const std::vector<const CCheck*> found = Findings(list);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetCheckCode(), 19);
    EXPECT_EQ(found[0]->GetReferens(),
              "\tHuvudbilagorna 'Kassa och bank' och 'Kundfordringar' hänvisar till samma balansräkningsrad");
}

TEST_F(AppendixCheckFacts, AccountsAndBalancesByTheRowsSignCondition)
{
    CAppendixCheckFacts facts(*work);
    EXPECT_TRUE(facts.AccountExists(1930));
    // 1940 lies inside the cash row's interval 1910-1940 but was never added to the ledger, which
    // makes it the missing account in this test.
    EXPECT_FALSE(facts.AccountExists(1940));
    EXPECT_EQ(facts.GetBalance(1940), CNum2(0)) << "a missing account counts as 0";
    EXPECT_EQ(facts.GetBlockCount(kMainAppendixType), 3);
    EXPECT_EQ(facts.GetTreeBlocks().size(), 3u);

    CBrRrMallNodeInfo row;
    struct Case
    {
        int account;
        int sign;
        bool expected;
    };
    // Condition 0 takes a balance of either sign, 1 only a positive one and 2 only a negative one.
    // So 1510 with 730500 passes 0 and 1, and 3010 with -2400000 passes 2. A missing account fails
    // even with condition 0.
    for (const Case& c : {Case{1510, 0, true}, Case{1510, 1, true}, Case{1510, 2, false}, Case{3010, 1, false},
                          Case{3010, 2, true}, Case{1940, 0, false}})
    {
        row.m_signCondition = c.sign;
        EXPECT_EQ(facts.AccountHasRowBalance(c.account, row), c.expected) << c.account << " sign " << c.sign;
    }
}

TEST(CheckedBlock, CellsReadByTheirKind)
{
    // Must be registered before the block is created, otherwise the cast below gives null.
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTextAmountBlock>(); }};
    CBlkCollection collection;
    auto* made = dynamic_cast<CTextAmountBlock*>(collection.GetBlockData(2, collection.CreateBlock(2, false, true)));
    ASSERT_NE(made, nullptr);
    CTextAmountBlock& block = *made;
    // The values cover the cases for each kind of cell: an amount, a zero and an untouched amount;
    // then "J", "N" and an untouched text.
    block.PageAt(0).amounts[0] = Amount("1234.5");
    block.PageAt(0).amounts[1] = Amount("0");
    block.PageAt(0).texts[0] = "J";
    block.PageAt(0).texts[1] = "N";
    block.Account() = 1510;
    CBlkCheckedBlock checked(block, "Tabell");

    EXPECT_EQ(checked.GetCellAmount(1100), Amount("1234.50"));
    EXPECT_EQ(checked.GetCellAmount(60), CNum2(1510));
    EXPECT_TRUE(checked.GetCellAmount(1102).IsEmpty()) << "an untouched amount";
    EXPECT_TRUE(checked.GetCellAmount(1000).IsEmpty()) << "a text cell has no amount";
    EXPECT_TRUE(checked.GetCellAmount(999999).IsEmpty()) << "an unknown cell";

    struct Case
    {
        int cell;
        bool empty;
        bool set;
    };
    // Empty and set are not opposites. A zero amount counts as empty, like an untouched one. The
    // amount 1234,50 and the text "N" are neither empty nor set, while "J" and the account number
    // 1510 are set.
    for (const Case& c : {Case{1100, false, false}, Case{1101, true, false}, Case{1102, true, false},
                          Case{1000, false, true}, Case{1001, false, false}, Case{1002, true, false},
                          Case{60, false, true}, Case{999999, true, false}})
    {
        EXPECT_EQ(checked.IsCellEmpty(c.cell), c.empty) << c.cell;
        EXPECT_EQ(checked.IsCellSet(c.cell), c.set) << c.cell;
    }
    EXPECT_EQ(checked.GetName(), "Tabell");
    EXPECT_TRUE(checked.CollectBookingProposals().empty());
}

TEST_F(AppendixCheckFacts, AnOlderClosingListsItsAppendicesWithANewerLayout)
{
    EXPECT_TRUE(CollectAppendixLayoutNotices(*work).empty()) << "a tree that was not read";

    // A tax allocation reserve appendix of type 107 under the last node.
    const int index = blocks.CreateBlock(107, false, true);
    auto* reserve = dynamic_cast<CBlkData2*>(blocks.GetBlockData(107, index));
    ASSERT_NE(reserve, nullptr);
    reserve->AppendixNumber().SetText("4");
    reserve->Heading().SetText("Periodiseringsfonder");
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    auto node = std::make_unique<CBilageNodeInfo>(1, "Periodiseringsfonder", kNodeDocument, false, 1);
    node->m_blockType = 107;
    // The type and the id together lead from the node to its block. The notice takes its number
    // and heading, "4 Periodiseringsfonder", from there.
    node->m_blockId = reserve->GetId();
    node->m_appendixKind = kAppendixKindBlock;
    nodes.InsertAfter(std::move(node), nodes.GetLast());

    // The process id in the name keeps test runs going on at the same time from sharing the file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("layout_notices_" + std::to_string(getpid()))).string();
    // Saves the tree with version 280 and loads the same content with the version given, so only
    // the version the reader claims differs between the calls. An ASSERT in here leaves the
    // lambda, not the whole test.
    const auto readWithVersion = [&](int version) {
        CPReadFile out;
        ASSERT_TRUE(out.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        out.SetVersion(280);
        ASSERT_TRUE(work->Tree().Save(out));
        out.Close();
        CPReadFile in;
        ASSERT_TRUE(in.Open(path, CPCacheFile::modeRead));
        in.SetVersion(version);
        ASSERT_TRUE(work->Tree().Load(in));
        in.Close();
    };
    // Version 99 is below 100 (a newer layout of type 107) and not below 97
    // (its minor changes).
    readWithVersion(99);
    // One heading and one line: 99 meets only the limit of 100.
    EXPECT_EQ(CollectAppendixLayoutNotices(*work),
              (std::vector<std::string>{
                  "Följande bilagor finns att skapa med ny layout. Läs mer under Hjälpen till bilagan, F1:",
                  "'4 Periodiseringsfonder'"}));
    // 96 lies below both limits, so the same appendix is listed under each heading.
    readWithVersion(96);
    EXPECT_EQ(CollectAppendixLayoutNotices(*work).size(), 4u) << "both headings, both lines";
    // Neither limit applies to 280. The empty result also shows that notices of the earlier loads
    // do not linger.
    readWithVersion(280);
    EXPECT_TRUE(CollectAppendixLayoutNotices(*work).empty());
    std::filesystem::remove(path);
}
