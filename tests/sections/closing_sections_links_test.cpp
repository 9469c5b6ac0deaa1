// The program's closing tells its appendix blocks of account changes: a
// block linked to an account recalculates and its ready mark "Klar" turns
// to "Ändrad" when the account changes in the store, one by one or through
// an import of changed accounts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/account_hooks.h"
#include "accounts/import/update_changed_konto.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/tax/blk068_069.h"
#include "blocks/tax/blk121.h"
#include "blocks/tax/tax_list_blocks.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "sections/closing_sections.h"
#include "sie/import_sie_konto.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/value/num_text.h"

namespace
{
CNum2 Amount(const std::string& text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

std::string Text(const CNum& n)
{
    return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone);
}

CBrRrMallNodeInfo& AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
                          const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    CBrRrMallNodeInfo& added = *row;
    list.Append(std::move(row));
    return added;
}

class ClosingAccountLinksTest : public ::testing::Test
{
protected:
    ClosingAccountLinksTest()
    {
        RegisterBlk000Class();
        RegisterTaxListBlockClasses();
        AppendixSelection = 0;
        closing.m_mainAppendicesNumbered = 1;
        AddRow(BrRr().balanceSheet, 0, kNodeRoot, 1, "Tillgångar", "0").m_assetSide = 1;
        AddRow(BrRr().balanceSheet, 1, kNodeFolder, 10, "Kassa och bank", "1910-1940");
        AddRow(BrRr().balanceSheet, 2, kNodeDocument, 11, "1910 Kassa");
        AddRow(BrRr().balanceSheet, 2, kNodeDocument, 12, "1930 Bank");
        for (const auto& [number, balance] : {std::pair{1910, "200"}, std::pair{1930, "1000"}})
        {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = number == 1910 ? "Kassa" : "Bank";
            konto->m_baskonto = number;
            konto->m_bokfSaldo = Amount(balance);
        }
        store.SortKonton(false);
    }
    ~ClosingAccountLinksTest() override
    {
        closing.Clear();
        BrRr().balanceSheet.DeleteAll();
        AppendixSelection = 0;
    }

    // The account's balance changed as the chart-of-accounts page changes it.
    void SetBalance(int number, const std::string& balance)
    {
        store.FindKonto(number)->m_bokfSaldo = Amount(balance);
        store.KontoChanged(number);
    }

    template <class Block>
    Block& Add(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<Block*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr);
        return *block;
    }

    // The main appendix of "Kassa och bank", made as the appendix page makes it.
    CBlk000& MainAppendix()
    {
        CAppendixWork* work = GetAppendixWork();
        EXPECT_NE(work, nullptr);
        work->Fill();
        auto* main = dynamic_cast<CBlk000*>(blocks.GetBlockData(kBlk000Type, 0));
        EXPECT_NE(main, nullptr);
        return *main;
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
    CClosingSections sections{closing, std::string(), CClosingSections::EAccountStore::Program};
    CKontoHanterare& store = sections.Accounts();
    CBlkCollection& blocks = sections.Blocks();
};
} // namespace

// One block of each kind of link, each ready-marked and linked to 1930: a
// change of the account's balance reaches it.
TEST_F(ClosingAccountLinksTest, ABalanceChangeReachesEveryKindOfLinkedBlock)
{
    struct SCase
    {
        const char* family;
        // Makes the block linked to 1930 and answers what it shows of it.
        std::function<std::function<std::string()>(CBlkData2*&)> make;
    };
    const SCase cases[] = {
        {"069 account list",
         [this](CBlkData2*& out) -> std::function<std::string()> {
             auto& list = Add<CBlk069>(kBlk069Type);
             list.OnCellChanged(CBlk069::kAccounts, "1930", true);
             list.RecalculateAfterEdit(CBlk069::kAccounts, true);
             out = &list;
             return [&list] { return Text(list.Balance(0)) + " sum " + Text(list.Sum()); };
         }},
        {"121 tax on pension funds",
         [this](CBlkData2*& out) -> std::function<std::string()> {
             auto& tax = Add<CBlk121>(kBlk121Type);
             tax.OnCellChanged(CBlk121::kCreditAccount, "1930", true);
             tax.RecalculateAfterEdit(CBlk121::kCreditAccount, true);
             out = &tax;
             return [&tax] { return Text(tax.Balance()); };
         }},
        {"main appendix",
         [this](CBlkData2*& out) -> std::function<std::string()> {
             CBlk000& main = MainAppendix();
             out = &main;
             return [&main] { return Text(main.GetGrandTotal()); };
         }},
    };
    const char* before[] = {"1000.00 sum 1000.00", "1000.00", "1200.00"};
    const char* after[] = {"2500.00 sum 2500.00", "2500.00", "2700.00"};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].family);
        SetBalance(1930, "1000");
        CBlkData2* block = nullptr;
        const std::function<std::string()> shown = cases[i].make(block);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(shown(), before[i]);
        block->Status().SetStateQuiet(1);
        SetBalance(1930, "2500");
        EXPECT_EQ(shown(), after[i]);
        EXPECT_EQ(block->Status().GetState(), 2) << "Klar turns to Ändrad";
        EXPECT_TRUE(presenter.boxes.empty());
    }
}

// The main appendix shows the account's name and follows its renaming.
TEST_F(ClosingAccountLinksTest, ARenamedAccountIsRenamedOnTheMainAppendix)
{
    CBlk000& main = MainAppendix();
    ASSERT_EQ(main.GetAccountRows().size(), 2u);
    EXPECT_EQ(main.GetAccountRows()[1]->name, "Bank");
    main.Status().SetStateQuiet(1);
    store.FindKonto(1930)->m_namn = "Företagskonto";
    store.KontoChanged(1930);
    ASSERT_EQ(main.GetAccountRows().size(), 2u);
    EXPECT_EQ(main.GetAccountRows()[1]->name, "Företagskonto");
    EXPECT_EQ(main.Status().GetState(), 2);
}

// A block deleted from the closing keeps its links in the store (they are
// dropped as the blocks recalculate), but it is not asked any more.
TEST_F(ClosingAccountLinksTest, ADeletedBlockIsLeftAlone)
{
    auto& list = Add<CBlk069>(kBlk069Type);
    list.OnCellChanged(CBlk069::kAccounts, "1930", true);
    list.RecalculateAfterEdit(CBlk069::kAccounts, true);
    ASSERT_FALSE(store.GetLinks().GetItems().empty());
    ASSERT_EQ(blocks.RemoveBlock(kBlk069Type, list.GetIndex()), 1);
    SetBalance(1930, "2500");
    EXPECT_EQ(blocks.GetBlockCount(kBlk069Type), 0);
    EXPECT_FALSE(store.GetLinks().GetItems().empty());
}

// The program's store outlives a closing's blocks: it stops looking for
// them when the closing's sections go.
TEST(ClosingAccountLinks, TheStoreForgetsTheBlocksOfAClosingThatIsGone)
{
    {
        CBokfData closing;
        CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
        EXPECT_NE(GetKontoHanterare().GetEnvironment().GetBlockLookup(), nullptr);
        CBokfData own;
        CClosingSections ownSections(own, std::string());
        EXPECT_NE(ownSections.Accounts().GetEnvironment().GetBlockLookup(), nullptr) << "another closing's too";
        EXPECT_NE(ownSections.Accounts().GetEnvironment().GetBlockLookup(),
                  GetKontoHanterare().GetEnvironment().GetBlockLookup());
    }
    EXPECT_EQ(GetKontoHanterare().GetEnvironment().GetBlockLookup(), nullptr);
}

// Nor does it read the closing itself once it and its sections are gone: the
// next closing's guide or check asks the store before its own sections come.
TEST(ClosingAccountLinks, TheStoreDoesNotReadAClosingThatIsGone)
{
    auto closing = std::make_unique<CBokfData>();
    auto sections =
        std::make_unique<CClosingSections>(*closing, std::string(), CClosingSections::EAccountStore::Program);
    closing->m_baseChartOfAccounts = 3;
    EXPECT_EQ(GetKontoHanterare().GetEnvironment().GetChartType(), 3);
    sections.reset();
    closing.reset();
    EXPECT_NE(GetKontoHanterare().GetEnvironment().GetChartType(), 3) << "the chart of the closing that is gone";
    EXPECT_EQ(GetKontoHanterare().GetEnvironment().GetMappingTable(), nullptr);
}

// The import of changed accounts (a SIE file's balances) changes many
// accounts in one run: every linked block hears of it once the run is over.
TEST_F(ClosingAccountLinksTest, AnImportOfChangedAccountsReachesTheLinkedBlocks)
{
    CBlk000& main = MainAppendix();
    auto& list = Add<CBlk069>(kBlk069Type);
    list.OnCellChanged(CBlk069::kAccounts, "1930", true);
    list.RecalculateAfterEdit(CBlk069::kAccounts, true);
    list.OnCellChanged(CBlk069::kAccounts + 1, "1910", true);
    list.RecalculateAfterEdit(CBlk069::kAccounts + 1, true);
    EXPECT_EQ(Text(list.Sum()), "1200.00");
    main.Status().SetStateQuiet(1);
    list.Status().SetStateQuiet(1);

    CImportSIEKonto import;
    for (const auto& [number, balance] : {std::pair{1910, "350"}, std::pair{1930, "4000"}})
    {
        auto record = std::make_unique<CImpKonto>();
        record->number = number;
        record->name = number == 1910 ? "Kassa" : "Bank";
        record->baseAccount = number;
        record->closingBalance.Parse(balance, U'.', kNumSepNone);
        record->budget.SetEmpty();
        import.InsertImpKonto(std::move(record));
    }
    struct CUi : IUpdateChangedUi
    {
        int CreateKonto(int&, const std::string&) override { return 0; }
        int AskAbort() override { return 1; }
        void Info(const std::string&) override {}
    } ui;
    CUpdateChangedKontoModel model(import, store, {{0, kChangeBalance}, {1, kChangeBalance}}, false);
    ASSERT_TRUE(model.Run(true, ui));
    EXPECT_EQ(Text(list.Balance(0)) + " " + Text(list.Balance(1)) + " " + Text(list.Sum()), "4000.00 350.00 4350.00");
    EXPECT_EQ(Text(main.GetGrandTotal()), "4350.00");
    EXPECT_EQ(list.Status().GetState(), 2);
    EXPECT_EQ(main.Status().GetState(), 2);
}
