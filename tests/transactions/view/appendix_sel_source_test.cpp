/*
 * Turns the rows of two statement templates into the tree of main appendices and reads that tree
 * through the source behind the appendix selection list. The fixture supplies the template rows,
 * three accounts with balances and a closing; a CAppendixWork joins them, and the source returns a
 * fresh set of nodes at each call. The tests follow the nodes into CBlkSel, where appendices are
 * filtered and picked, and check which block a selected line stands for. AppendixSelection is
 * global, so it is zeroed before and after each test.
 */
#include "transactions/view/appendix_sel_source.h"

#include <gtest/gtest.h>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// Appends a row and returns a reference to it, so a caller can set further fields, as the first
// row does with m_assetSide. Account rows leave the intervals empty.
CBrRrMallNodeInfo& AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
                          const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    // The reference is taken before the move, as the pointer is null afterwards; the row itself
    // stays at the same address.
    CBrRrMallNodeInfo& added = *row;
    list.Append(std::move(row));
    return added;
}

// Three balance-sheet rows (stock has no accounts) and one income-statement
// row, each becoming a main appendix of the tree.
class AppendixSelSourceTest : public ::testing::Test
{
protected:
    AppendixSelSourceTest()
    {
        RegisterBlk000Class();
        AppendixSelection = 0;
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0").m_assetSide = 1;
        AddRow(br, 1, kNodeFolder, 10, "Kassa och bank", "1910-1940");
        AddRow(br, 2, kNodeDocument, 11, "1930 Bank");
        AddRow(br, 1, kNodeFolder, 15, "Varulager", "1400-1499");
        AddRow(br, 1, kNodeFolder, 20, "Kundfordringar", "1510");
        AddRow(br, 2, kNodeDocument, 21, "1510 Kundfordringar");
        AddRow(rr, 0, kNodeRoot, 200, "Nettoomsättning", "3000-3799");
        AddRow(rr, 1, kNodeDocument, 201, "3010 Försäljning");
        // 1930 falls in 1910-1940, 1510 matches its own row and 3010 falls in 3000-3799. Nothing
        // falls in 1400-1499, which leaves the stock appendix without content.
        for (const auto& [account, balance] : {std::pair{1930, 5000}, std::pair{1510, 7000}, std::pair{3010, -12000}})
        {
            CKonto* k = store.GetOrCreateKonto(account);
            k->m_baskonto = account;
            k->m_bokfSaldo = CNum2(balance);
        }
        store.SortKonton(false);
        closing.m_mainAppendicesNumbered = 1;
        // The closing asks for the income statement's appendices too.
        closing.m_appendixListFlags[0] = true;
    }
    ~AppendixSelSourceTest() override { AppendixSelection = 0; }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // The work in each test is built on these members, so it must be a local that ends before they
    // do.
    CBokfData closing;
    CKontoHanterare store;
    CBrRrTreeNodePtrList br, rr;
    CBlkCollection blocks;
};

TEST_F(AppendixSelSourceTest, TheTreesMainAppendicesWithTheirRowsSidesAndKeepOption)
{
    CAppendixWork work(closing, blocks, store, &br, &rr);
    // The source builds the tree when it is not built yet.
    CAppendixWorkSelSource source([&work] { return &work; });
    std::vector<CAppendixSelNode> nodes = source.GetNodes();
    ASSERT_EQ(nodes.size(), 4u) << "the group headings have no block";
    // Numbers run on from the balance sheet into the income statement, so sales get 4. An appendix
    // gets its number even without content, as stock does with 2.
    const struct
    {
        const char* name;
        const char* number;
        bool content;
        bool balanceSheet;
    } expected[] = {{"Kassa och bank", "1", true, true},
                    {"Varulager", "2", false, true},
                    {"Kundfordringar", "3", true, true},
                    {"Nettoomsättning", "4", true, false}};
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        EXPECT_EQ(nodes[i].name, expected[i].name);
        EXPECT_EQ(nodes[i].number, expected[i].number) << expected[i].name;
        EXPECT_TRUE(nodes[i].IsHeading());
        // Sales come from a template row on level 0 yet are a heading on level 1 like the others.
        EXPECT_EQ(nodes[i].level, 1);
        EXPECT_EQ(nodes[i].hasContent, expected[i].content) << expected[i].name;
        EXPECT_EQ(nodes[i].balanceSheetNode, expected[i].balanceSheet) << expected[i].name;
        EXPECT_EQ(nodes[i].parentNode, -1);
    }
    EXPECT_FALSE(nodes[1].included) << "no rows, not kept";

    // Kept when empty: the test with the option holds, without it not, and
    // the block keeps its option.
    auto* stock = dynamic_cast<CBlk000*>(blocks.FindBlockById(kMainAppendixType, nodes[1].blockId));
    ASSERT_NE(stock, nullptr);
    // The option is set on the block, and nodes is a copy, so it has to be fetched again to show
    // the change.
    stock->SetKeepWhenEmpty(1);
    nodes = source.GetNodes();
    EXPECT_TRUE(nodes[1].included);
    // The two flags differ just for an empty appendix that is kept: included counts the option,
    // includedWithoutKeep does not.
    EXPECT_FALSE(nodes[1].includedWithoutKeep);
    EXPECT_EQ(stock->GetKeepWhenEmpty(), 1);

    CBlkSel list(&source);
    // True lists the kept, empty stock appendix as well, giving 4 lines; false leaves it out,
    // giving 3.
    ASSERT_TRUE(list.Rebuild(true));
    EXPECT_EQ(list.GetCount(), 4);
    ASSERT_TRUE(list.Rebuild(false));
    EXPECT_EQ(list.GetCount(), 3);
    std::vector<bool> lines;
    PickAppendices(list, EAppendixPick::IncomeStatement, lines);
    // One flag for each line of the list as last rebuilt: cash, receivables, sales. The positions
    // therefore differ from the node indexes, where sales is 3.
    EXPECT_EQ(lines, (std::vector<bool>{false, false, true}));
}

TEST_F(AppendixSelSourceTest, TheSelectedLineGivesItsMainAppendixOnly)
{
    CAppendixWork work(closing, blocks, store, &br, &rr);
    // The lines must exist before one can be selected; here the tree is filled directly and not
    // through a source.
    work.Fill();
    EXPECT_EQ(GetSelectedMainAppendix(nullptr), nullptr);
    // No selected line gives null, as does a missing work.
    work.SetSelectedLine(-1);
    EXPECT_EQ(GetSelectedMainAppendix(&work), nullptr);
    work.SetSelectedLine(0);
    EXPECT_EQ(GetSelectedMainAppendix(&work), nullptr) << "the balance-sheet heading";
    work.SetSelectedLine(1);
    CBlk000* cash = GetSelectedMainAppendix(&work);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->Heading().GetText(), "Kassa och bank");
    // The default source asks the open closing's appendix work.
    CAppendixWorkSelSource program;
    EXPECT_EQ(program.GetNodes().size(), 4u);
}
} // namespace
