// The appendix side of an open closing: the tree built from the closing's
// templates, main appendices listing the accounts of their rows, the links
// kept through the record file, and the navigation lines.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/work/appendix_create.h"
#include "blocks/work/appendix_index_print.h"
#include "blocks/work/appendix_pdf.h"
#include "tests/blocks/text_amount_block.h"
#include "print/print_handler.h"
#include "blocks/work/appendix_work.h"
#include "closing/appendix_delete.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "util/file/cache_file.h"
#include "transactions/actions/actions_section.h"
#include "transactions/actions/atgard_post.h"

namespace
{
namespace fs = std::filesystem;

// Reads a literal with a point for decimals and no thousands separator, such as "590093.61", so
// the tests can write balances and expected totals as plain text.
CNum2 Amount(const std::string& text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// Appends a template row and hands back a reference to it, so a caller can set a field that has no
// parameter here. The reference is taken before the pointer moves into the list; the row itself
// stays where it is on the heap, and the reference holds for as long as the list keeps the row.
CBrRrMallNodeInfo& AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
            const std::string& intervals = "", int sign = 0)
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    row->m_signCondition = sign;
    CBrRrMallNodeInfo& added = *row;
    list.Append(std::move(row));
    return added;
}

// A small closing shared by the tests. The balance sheet template has two folder rows that become
// main appendices, 10 with accounts 1910-1940 and 20 with 1510, and the income statement has one,
// row 200 with 3000-3799. The tests make their own CAppendixWork over these members, since some
// must set hooks, balances or options before the tree is filled.
class AppendixWorkTest : public ::testing::Test
{
protected:
    AppendixWorkTest()
    {
        // Fill creates main appendix blocks through the collection, so their class is registered
        // before a test can call it.
        RegisterBlk000Class();
        // The selection is global state. It is cleared here and again in the destructor, so no
        // test starts from the choice another one left.
        AppendixSelection = 0;
        // The root's interval is "0", which covers none of the accounts below, and no main
        // appendix is expected for it. The asset side is marked through the reference AddRow
        // returns.
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0").m_assetSide = 1;
        AddRow(br, 1, kNodeFolder, 10, "Kassa och bank", "1910-1940");
        AddRow(br, 2, kNodeDocument, 11, "1910 Kassa");
        AddRow(br, 2, kNodeDocument, 12, "1930 Bank");
        AddRow(br, 1, kNodeFolder, 20, "Kundfordringar", "1510");
        AddRow(br, 2, kNodeDocument, 21, "1510 Kundfordringar");
        AddRow(rr, 0, kNodeRoot, 200, "Nettoomsättning", "3000-3799");
        AddRow(rr, 1, kNodeDocument, 201, "3010 Försäljning");
        // The two accounts in 1910-1940 add up to 44211 + 590093.61 = 634304.61, the total the
        // tests look for on "Kassa och bank". Sales are a credit and so negative.
        for (const auto& [account, balance] : {std::pair{1910, "44211"}, std::pair{1930, "590093.61"},
                                               std::pair{1510, "730500"}, std::pair{3010, "-2400000"}})
        {
            CKonto* k = store.GetOrCreateKonto(account);
            k->m_baskonto = account;
            k->m_bokfSaldo = Amount(balance);
        }
        // The accounts were added as 1910, 1930, 1510, 3010, which is not number order, so the
        // store is sorted once all of them are in.
        store.SortKonton(false);
        closing.m_mainAppendicesNumbered = 1;
        // The closing asks for the income statement's appendices too.
        closing.m_appendixListFlags[0] = true;
    }
    ~AppendixWorkTest() override { AppendixSelection = 0; }

    // Declared before the scope that holds its address: members are destroyed in reverse order, so
    // the scope ends while the presenter still exists.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // As the first of the data members the closing is destroyed last, after the accounts,
    // templates and blocks. A test that hangs one of those on its hooks by hand may have to take
    // it off again before it ends.
    CBokfData closing;
    CKontoHanterare store;
    CBrRrTreeNodePtrList br, rr;
    CBlkCollection blocks;
};

// Follows the rows of both templates through Fill to the navigation lines and from there to the
// blocks, and checks that the constructor alone already publishes the work and its tree.
TEST_F(AppendixWorkTest, TheTreeIsBuiltFromTheClosingsTemplates)
{
    CAppendixWork work(closing, blocks, store, &br, &rr);
    EXPECT_EQ(closing.Hooks().appendixTree, &work.Tree());
    EXPECT_EQ(GetAppendixWork(), &work);
    work.Fill();

    const std::vector<CAppendixNavItem> items = work.NavItems();
    std::vector<std::string> lines;
    for (const CAppendixNavItem& item : items)
        lines.push_back(item.number + " " + item.heading);
    // A heading has an empty number, so its line starts with the joining space. The numbering runs
    // on across the two statements: the income statement's appendix is 3, not 1.
    EXPECT_EQ(lines, (std::vector<std::string>{" BR Tamrellsbilagor", "1 Kassa och bank", "2 Kundfordringar",
                                               " RR Tamrellsbilagor", "3 Nettoomsättning"}));

    // The main appendix lists the accounts of its row with their balances.
    auto* cash = dynamic_cast<CBlk000*>(work.FindBlock(items[1].blockType, items[1].blockId));
    ASSERT_NE(cash, nullptr);
    // Row 10's interval 1910-1940 picks up 1910 and 1930 and leaves out 1510, which belongs to row
    // 20.
    EXPECT_EQ(cash->GetAccountListText(), "1910,1930");
    EXPECT_EQ(cash->GetGrandTotal(), Amount("634304.61"));
    EXPECT_EQ(cash->Heading().GetText(), "Kassa och bank");
    EXPECT_EQ(cash->GetLinkedTemplateRow(), 10);
    auto* sales = dynamic_cast<CBlk000*>(work.FindBlock(items[4].blockType, items[4].blockId));
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->GetAccountListText(), "3010");

    // Filling again builds nothing more.
    work.Fill();
    // Five nodes but three blocks: the two statement headings are nodes without a main appendix
    // block of their own.
    EXPECT_EQ(work.Tree().Nodes().GetCount(), 5);
    EXPECT_EQ(blocks.GetBlockCount(kMainAppendixType), 3);
}

// The program makes its appendix work before any closing's templates are
// read; rows the templates get later reach the tree when it is filled.
TEST_F(AppendixWorkTest, TemplateRowsAddedAfterTheWorkWasMadeReachTheTree)
{
    // The lists are empty when the work receives their addresses. The rows copied in afterwards
    // are found only because the templates are read in Fill and not in the constructor.
    CBrRrTreeNodePtrList laterBr, laterRr;
    CAppendixWork work(closing, blocks, store, &laterBr, &laterRr);
    laterBr.CopyFrom(br);
    laterRr.CopyFrom(rr);
    work.Fill();
    std::vector<std::string> lines;
    for (const CAppendixNavItem& item : work.NavItems())
        lines.push_back(item.number + " " + item.heading);
    EXPECT_EQ(lines, (std::vector<std::string>{" BR Tamrellsbilagor", "1 Kassa och bank", "2 Kundfordringar",
                                               " RR Tamrellsbilagor", "3 Nettoomsättning"}));
}

// A link made on the block must also land in the tree node, since the tree is what gets saved. The
// test changes the block, saves the tree, and reads the file into a separate tree.
TEST_F(AppendixWorkTest, LinksTheBlocksChangeAreSavedWithTheTree)
{
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    const std::string path = (fs::temp_directory_path() / ("appendix_work_" + std::to_string(getpid()))).string();
    {
        CAppendixWork work(closing, blocks, store, &br, &rr);
        work.Fill();
        auto* cash = dynamic_cast<CBlk000*>(blocks.GetBlockData(kMainAppendixType, 0));
        ASSERT_NE(cash, nullptr);
        cash->LinkRow(20);
        // The accounts come in the order the rows were linked, not in number order: row 10 gives
        // 1910 and 1930, then row 20 adds 1510.
        EXPECT_EQ(cash->GetAccountListText(), "1910,1930,1510");
        CPReadFile file;
        ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        file.SetVersion(280);
        ASSERT_TRUE(work.Tree().Save(file));
        file.Close();
    }
    // The work went out of scope with the block above, so what this tree holds can only have come
    // from the file. It needs neither a closing nor a block collection to load.
    CAppendixTree reread;
    CPReadFile file;
    ASSERT_TRUE(file.Open(path, CPCacheFile::modeRead));
    ASSERT_TRUE(reread.Load(file));
    file.Close();
    fs::remove(path);
    ASSERT_EQ(reread.Nodes().GetCount(), 5);
    const CBilageNodeInfo* node = AsAppendixNode(reread.Nodes().GetAt(1));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_text, "Kassa och bank");
    // The links fill the slots from the front: the original row 10, then the added row 20. -1
    // marks a slot that is not in use.
    EXPECT_EQ(node->m_rowLinks[0], 10);
    EXPECT_EQ(node->m_rowLinks[1], 20);
    EXPECT_EQ(node->m_rowLinks[2], -1);
}
} // namespace

namespace
{
// Sets removing a block from the collection against deleting an entry through the closing. Only
// the second may touch the linked file and the comments of the accounts.
TEST_F(AppendixWorkTest, DeletingOnRequestPreparesTheBlockFirst)
{
    const fs::path bin = fs::temp_directory_path() / ("appendix_delete_" + std::to_string(getpid()));
    fs::create_directories(bin / "LinkedDoc");
    std::ofstream(bin / "LinkedDoc" / "Avtal.pdf") << "%PDF-1.4";
    RegisterLinkDocClasses();
    // The folder callback is global and captures the path by value. It is set back to nullptr at
    // the end, before the folder itself is removed, so later tests do not look there.
    SetLinkedDocBinFolder([bin] { return bin.string(); });
    // AskAndDeleteAppendixEntry is given only the closing, so it has to reach the blocks and the
    // appendix list through the hooks. The work's constructor sets the list; the collection is set
    // here.
    closing.Hooks().blockCollection = &blocks;
    CAppendixWork work(closing, blocks, store, &br, &rr);
    EXPECT_EQ(closing.Hooks().appendixList, &work);
    // Must be set before Fill. With the income statement left out the tree has three nodes: 0 the
    // heading, 1 "Kassa och bank" and 2 "Kundfordringar".
    work.m_createIncomeStatementAppendices = false;
    work.Fill();
    store.SetKontoKommentar(1910, "Kassaräkning");
    store.SetKontoKommentar(1510, "Kunder enligt reskontra");

    // An external document under the first main appendix.
    const int index = blocks.CreateBlock(kLinkAppendixType, false, true);
    auto* linked = dynamic_cast<CBlkLinkBilaga*>(blocks.GetBlockData(kLinkAppendixType, index));
    ASSERT_NE(linked, nullptr);
    linked->SetFileName("Avtal.pdf");
    // Level 2 puts the document below the level 1 main appendix it is inserted after. It takes
    // position 2 and moves "Kundfordringar" to 3.
    auto doc = std::make_unique<CBilageNodeInfo>(2, "Avtal", kNodeDocument, false, 1);
    doc->m_blockType = kLinkAppendixType;
    // The node refers to its block by type and id. The index CreateBlock returned is only a place
    // in the collection and is not what the node stores.
    doc->m_blockId = linked->GetId();
    work.Tree().Nodes().InsertAfter(std::move(doc), work.Tree().Nodes().GetAt(1));

    // Leaving a block behind (as a damaged file's read does) deletes no file.
    const int spare = blocks.CreateBlock(kLinkAppendixType, false, true);
    // This second block names the same file as the first, so the file would be missed at once if
    // RemoveBlock deleted it.
    dynamic_cast<CBlkLinkBilaga*>(blocks.GetBlockData(kLinkAppendixType, spare))->SetFileName("Avtal.pdf");
    blocks.RemoveBlock(kLinkAppendixType, spare);
    EXPECT_TRUE(fs::exists(bin / "LinkedDoc" / "Avtal.pdf"));

    // Deleting the document on request deletes its file.
    EXPECT_EQ(work.GetEntry(2).text, "Avtal\t");
    // The number is the entry's position in the tree. An entry's text is its heading, a tab and
    // its number; the document has no number, so its text ends with the tab.
    EXPECT_EQ(AskAndDeleteAppendixEntry(closing, 2, false), 1);
    EXPECT_FALSE(fs::exists(bin / "LinkedDoc" / "Avtal.pdf"));

    // Deleting the main appendix "Kassa och bank": its accounts' comments go,
    // those of the other main appendix stay.
    EXPECT_EQ(work.GetEntry(1).text, "Kassa och bank\t1");
    // With the document gone, "Kassa och bank" has nothing below it. Only accounts 1910 and 1930
    // are its own, so the comment on 1510 must survive.
    EXPECT_EQ(AskAndDeleteAppendixEntry(closing, 1, false), 1);
    EXPECT_EQ(store.GetKontoKommentar(1910), "");
    EXPECT_EQ(store.GetKontoKommentar(1510), "Kunder enligt reskontra");
    ASSERT_EQ(work.GetEntryCount(), 2);
    EXPECT_EQ(work.GetEntry(1).text, "Kundfordringar\t1") << "renumbered";
    // Both link blocks are gone by different ways: the spare one through RemoveBlock, the other
    // together with its entry.
    EXPECT_EQ(blocks.GetBlockCount(kLinkAppendixType), 0);
    SetLinkedDocBinFolder(nullptr);
    fs::remove_all(bin);
}

// A main appendix counts as an unlinked leaf when it links no template row and the node after it
// is not on a deeper level. The test changes one condition at a time.
TEST_F(AppendixWorkTest, UnlinkedLeavesAndTheAccountsOfTheActions)
{
    CAppendixWork work(closing, blocks, store, &br, &rr);
    work.m_createIncomeStatementAppendices = false;
    work.Fill();
    auto* cash = dynamic_cast<CBlk000*>(blocks.GetBlockData(kMainAppendixType, 0));
    auto* customers = dynamic_cast<CBlk000*>(blocks.GetBlockData(kMainAppendixType, 1));
    ASSERT_TRUE(cash && customers);
    std::vector<int> accounts;
    cash->CollectAccountsForActions([&](int account) { accounts.push_back(account); });
    EXPECT_EQ(accounts, (std::vector<int>{1910, 1930}));

    EXPECT_FALSE(cash->IsUnlinkedLeaf()) << "linked to its row";
    cash->UnlinkRow(10);
    EXPECT_TRUE(cash->IsUnlinkedLeaf());
    // A sub-appendix below makes it no leaf.
    auto sub = std::make_unique<CBilageNodeInfo>(2, "Kassarapport", kNodeDocument, false, 1);
    work.Tree().Nodes().InsertAfter(std::move(sub), work.Tree().Nodes().GetAt(1));
    // Still without a link, but the node that now follows is on level 2, deeper than the
    // appendix's own level 1.
    EXPECT_FALSE(cash->IsUnlinkedLeaf());
    // The last node of the tree: a leaf once unlinked.
    customers->UnlinkRow(20);
    // No node follows this one, so the answer has to come without a next node to compare levels
    // with.
    EXPECT_TRUE(customers->IsUnlinkedLeaf());
}
} // namespace

namespace
{
// The texts of the tree's nodes in tree order, statement heading included, so one comparison
// checks both which appendices exist and where they stand.
std::vector<std::string> Headings(CAppendixWork& work)
{
    std::vector<std::string> out;
    for (int i = 0; i < work.Tree().Nodes().GetCount(); ++i)
        out.push_back(work.Tree().Nodes().GetAt(i)->m_text);
    return out;
}

// Adds a filled work and a scratch folder to the closing above. Each test starts from three nodes,
// the heading, "Kassa och bank" and "Kundfordringar", and sends requests through
// ApplyAppendixRequest.
class AppendixCreateTest : public AppendixWorkTest
{
protected:
    void SetUp() override
    {
        RegisterLinkDocClasses();
        closing.Hooks().blockCollection = &blocks;
        work = std::make_unique<CAppendixWork>(closing, blocks, store, &br, &rr);
        work->m_createIncomeStatementAppendices = false;
        work->Fill();
        folder = fs::temp_directory_path() / ("appendix_create_" + std::to_string(getpid()));
        // Source documents go into "in". The folder "LinkedDoc" is not made here, since a test
        // checks that refused requests leave nothing in it.
        fs::create_directories(folder / "in");
    }
    void TearDown() override
    {
        // The work was made over the closing, blocks, accounts and templates of the base fixture,
        // so it is let go while all of them still exist.
        work.reset();
        fs::remove_all(folder);
    }
    // Goes by the present position, so the same number can give another node after an insertion or
    // deletion. Keep the pointer instead when a particular appendix must be followed through a
    // change.
    CBilageNodeInfo* Node(int i) { return AsAppendixNode(work->Tree().Nodes().GetAt(i)); }
    std::string LinkedDoc() { return (folder / "LinkedDoc").string(); }

    std::unique_ptr<CAppendixWork> work;
    fs::path folder;
};

TEST_F(AppendixCreateTest, MainAppendicesPerTickedRowTakeTheRowFromTheirOldOne)
{
    CAppendixCreateRequest request;
    request.kind = kCreateMainBalance;
    request.rows = {10, 20};
    // These run parallel to `rows`. The second carries its group in parentheses, which the heading
    // of the new appendix leaves out.
    request.rowTexts = {"Kassa och bank", "Kundfordringar (Kortfristiga fordringar)"};
    std::string error;
    const auto made = ApplyAppendixRequest(*work, request, LinkedDoc(), &error);
    ASSERT_EQ(made.size(), 2u) << error;
    // Each new one goes first under the heading; the old ones lost their
    // only row and had nothing below them, so they went.
    EXPECT_EQ(Headings(*work), (std::vector<std::string>{"BR Tamrellsbilagor", "Kundfordringar", "Kassa och bank"}));
    // Two blocks and not four: the replaced appendices took their blocks with them.
    EXPECT_EQ(blocks.GetBlockCount(kMainAppendixType), 2);
    // `made` is in the order of the request, so the first is row 10's appendix although it ends up
    // below row 20's in the tree.
    auto* cash = dynamic_cast<CBlk000*>(made[0]->GetBlock(&blocks));
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->GetAccountListText(), "1910,1930");
    EXPECT_EQ(cash->GetKeepWhenEmpty(), 1);
    // The group in parentheses is dropped for short-term debts but kept for long-term loans, so
    // two rows both called "Övriga skulder" still get different headings.
    EXPECT_EQ(MainAppendixHeadingOfLine("Övriga skulder (Kortfristiga skulder)"), "Övriga skulder");
    EXPECT_EQ(MainAppendixHeadingOfLine("Övriga skulder (Långfristiga lån)"), "Övriga skulder (Långfristiga lån)");
}

// The limit has to be checked before the first change. A request refused halfway could already
// have renamed this appendix or taken row 20 from the other one.
TEST_F(AppendixCreateTest, ChangingWithMoreThanTenRowsChangesNothing)
{
    CBilageNodeInfo* cashNode = Node(1);
    CAppendixCreateRequest request;
    request.create = false;
    request.kind = kCreateMainBalance;
    request.entry = cashNode;
    request.heading = "Likvida medel";
    // Eleven rows, one above the limit. Rows 10 and 20 exist in the template and the nine others
    // do not, yet the refusal names the number of rows.
    request.rows = {10, 20, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    std::string error;
    EXPECT_TRUE(ApplyAppendixRequest(*work, request, LinkedDoc(), &error).empty());
    EXPECT_EQ(error, "Max 10 bilagor kan slås samman");
    // Neither this appendix nor the one that links row 20 changed.
    EXPECT_EQ(cashNode->m_text, "Kassa och bank");
    auto* customers = dynamic_cast<CBlk000*>(Node(2)->GetBlock(&blocks));
    ASSERT_NE(customers, nullptr);
    EXPECT_TRUE(customers->LinksRow(20));
    EXPECT_EQ(Headings(*work).size(), 3u);

    // Ten rows are fine: the rename and the links take effect, and the
    // other main appendix gives its row up.
    request.rows.resize(2);
    // The request now holds just rows 10 and 20. Row 20 was the only link of "Kundfordringar" and
    // nothing lay below it, so that appendix disappears from the tree.
    ASSERT_EQ(ApplyAppendixRequest(*work, request, LinkedDoc(), &error).size(), 1u) << error;
    EXPECT_EQ(Headings(*work), (std::vector<std::string>{"BR Tamrellsbilagor", "Likvida medel"}));
    // An appendix is changed in place, so the node pointer taken before the request is still the
    // right one.
    auto* cash = dynamic_cast<CBlk000*>(cashNode->GetBlock(&blocks));
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->GetAccountListText(), "1910,1930,1510");
    EXPECT_EQ(cash->Heading().GetText(), "Likvida medel");
}

TEST_F(AppendixCreateTest, ExternalDocumentsAreCheckedBeforeAnythingChanges)
{
    CAppendixCreateRequest request;
    request.kind = kCreateExternal;
    request.heading = "Hyresavtal";
    request.parent = Node(1);
    // A file to refuse and the message expected. `create` tells whether the file is written first,
    // which separates a missing file from one of the wrong kind.
    struct Case
    {
        const char* file;
        bool create;
        std::string message;
    };
    // The missing file has an accepted extension and the text file exists, so each case has a
    // single reason to be refused.
    const Case refused[] = {
        {"saknas.pdf", false, "Filen " + (folder / "in" / "saknas.pdf").string() + " finns inte."},
        {"avtal.txt", true, "Det går endast att länka in Word-, Excel- och PDF-dokument."},
    };
    for (const Case& c : refused)
    {
        if (c.create)
            std::ofstream(folder / "in" / c.file) << "text";
        request.externalPath = (folder / "in" / c.file).string();
        std::string error;
        EXPECT_TRUE(ApplyAppendixRequest(*work, request, LinkedDoc(), &error).empty()) << c.file;
        EXPECT_EQ(error, c.message);
        // A refusal must leave both sides alone: the tree keeps its three nodes and nothing is
        // copied to the linked documents.
        EXPECT_EQ(Headings(*work).size(), 3u) << c.file;
        EXPECT_FALSE(fs::exists(folder / "LinkedDoc" / c.file));
    }

    // Capitals in the extension are fine; taken names get a counter.
    fs::create_directories(folder / "LinkedDoc");
    // With "Avtal.PDF" and "Avtal_1.PDF" taken, the copy must become "Avtal_2.PDF". The capitals
    // of the extension are kept in the new name.
    std::ofstream(folder / "LinkedDoc" / "Avtal.PDF") << "first";
    std::ofstream(folder / "LinkedDoc" / "Avtal_1.PDF") << "second";
    std::ofstream(folder / "in" / "Avtal.PDF") << "%PDF-1.4 hyra";
    request.externalPath = (folder / "in" / "Avtal.PDF").string();
    request.parent = nullptr;
    std::string error;
    // The file is acceptable by now, so the missing parent is the only thing left to refuse.
    EXPECT_TRUE(ApplyAppendixRequest(*work, request, LinkedDoc(), &error).empty());
    EXPECT_EQ(error, "Välj vilken bilaga den nya bilagan ska kopplas till.");
    request.parent = Node(1);
    const auto made = ApplyAppendixRequest(*work, request, LinkedDoc(), &error);
    ASSERT_EQ(made.size(), 1u) << error;
    EXPECT_EQ(Headings(*work), (std::vector<std::string>{"BR Tamrellsbilagor", "Kassa och bank", "Hyresavtal",
                                                         "Kundfordringar"}));
    auto* linked = dynamic_cast<CBlkLinkBilaga*>(made[0]->GetBlock(&blocks));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetFileName(), "Avtal_2.PDF");
    EXPECT_TRUE(fs::exists(folder / "LinkedDoc" / "Avtal_2.PDF"));
    // The new node records its parent by block type and id besides standing below it in the tree,
    // and its level is one more than the parent's 1.
    EXPECT_EQ(made[0]->m_parentType, kMainAppendixType);
    EXPECT_EQ(made[0]->m_parentId, Node(1)->m_blockId);
    EXPECT_EQ(made[0]->m_level, 2);
}
} // namespace

namespace
{
const auto RunCommand = &testsupport::CommandOutput;

// Prints the index alone and returns the text of the PDF. Mode 0 lists the main appendices, mode 1
// the ones below them too. The checks are EXPECT and not ASSERT because a fatal assertion can only
// be used in a function that returns void.
std::string PrintIndex(CAppendixWork& work, int mode, const fs::path& folder)
{
    // Declared before the handler, which is given its address, so the index outlives it.
    CBilageForteckning index(work, mode);
    CPrintHandler handler;
    handler.AddPrintData(&index, 0);
    EXPECT_TRUE(handler.PreparePrinterPages(0, 0));
    std::string path = (folder / ("index_" + std::to_string(mode) + ".pdf")).string();
    EXPECT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "index.pdf"));
    return testsupport::PdfText(path);
}

TEST_F(AppendixCreateTest, TheIndexListsMainAppendicesOrEveryAppendix)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    // The index prints the financial year under its title, so the first year needs both its dates.
    closing.m_yearStart[0].SetDate(CPDateEx(2011, 1, 1));
    closing.m_yearEnd[0].SetDate(CPDateEx(2011, 12, 31));
    CAppendixCreateRequest paper;
    paper.kind = kCreatePaper;
    paper.heading = "Kontoutdrag december";
    paper.parent = Node(1);
    ASSERT_EQ(ApplyAppendixRequest(*work, paper, LinkedDoc()).size(), 1u);

    const std::string mains = PrintIndex(*work, 0, folder);
    for (const char* expected : {"Tamrellsbilagor", "för räkenskapsåret 2011-01-01 - 2011-12-31", "Innehåll", "bilaga",
                                 "Kassa och bank", "Kundfordringar"})
        EXPECT_NE(mains.find(expected), std::string::npos) << expected << "\n" << mains;
    EXPECT_EQ(mains.find("Kontoutdrag december"), std::string::npos) << mains;
    // Each heading is followed on its line by its number.
    EXPECT_NE(mains.find("Kassa och bank"), std::string::npos);
    // Cuts out the text from the heading to the end of its line; the last character there is the
    // appendix's number.
    const std::string cashLine = mains.substr(mains.find("Kassa och bank"), mains.find('\n', mains.find("Kassa och bank")) - mains.find("Kassa och bank"));
    EXPECT_EQ(cashLine.back(), '1') << cashLine;

    const std::string all = PrintIndex(*work, 1, folder);
    EXPECT_NE(all.find("Kontoutdrag december"), std::string::npos) << all;
    // The paper appendix is numbered below its main appendix, and indented further.
    const std::size_t paperAt = all.find("Kontoutdrag december");
    // Finds where the line starts. Should the text be on the first line, rfind returns npos and
    // adding 1 wraps to 0, which is still the right start.
    const std::size_t lineStart = all.rfind('\n', paperAt) + 1;
    const std::size_t cashAt = all.find("Kassa och bank");
    // Compares columns within the two lines, not positions in the whole text, so a greater value
    // means a deeper indent.
    EXPECT_GT(paperAt - lineStart, cashAt - (all.rfind('\n', cashAt) + 1));
    EXPECT_NE(all.find("1.1", paperAt), std::string::npos);
}

// An index too long for its page, printed as the print centre prints it
// (under its page header), heads every page it goes on to with "Innehåll"
// and the number column, and a heading too long for its room ends short of
// its number.
TEST_F(AppendixCreateTest, ALongIndexIsHeadedOnEveryPageAndItsHeadingsKeepOffTheNumbers)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string longHeading =
        "Kontoutdrag från banken med samtliga transaktioner under räkenskapsåret och avstämning mot huvudboken";
    // Seventy entries are more than one page holds. The first gets the long heading, which the
    // checks below expect to find on the first page.
    for (int i = 0; i < 70; ++i)
    {
        CAppendixCreateRequest paper;
        paper.kind = kCreatePaper;
        paper.heading = i == 0 ? longHeading : "Kontoutdrag " + std::to_string(i);
        paper.parent = Node(1);
        ASSERT_EQ(ApplyAppendixRequest(*work, paper, LinkedDoc()).size(), 1u);
    }
    CBilageForteckning index(*work, 1);
    CPrintHandler handler;
    handler.AddHeader("", "", "", true, true, &index, 0);
    handler.AddPrintData(&index, 0);
    ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
    std::string path = (folder / "long_index.pdf").string();
    ASSERT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "index.pdf"));
    std::vector<std::string> pages;
    std::istringstream text(testsupport::PdfText(path));
    // pdftotext ends a page with a form feed, so the text splits into pages there. Pages without
    // an entry are left out of the checks.
    for (std::string page; std::getline(text, page, '\f');)
        if (page.find("Kontoutdrag") != std::string::npos)
            pages.push_back(page);
    ASSERT_GE(pages.size(), 2u);
    for (size_t page = 0; page < pages.size(); ++page)
    {
        const size_t heading = pages[page].find("Innehåll");
        EXPECT_NE(heading, std::string::npos) << "page " << page + 1 << "\n" << pages[page];
        // The column heading must stand above the first entry of the page. A missing heading fails
        // here as well, since npos is greater than any position.
        EXPECT_LT(heading, pages[page].find("Kontoutdrag")) << pages[page];
    }
    const size_t cut = pages[0].find("Kontoutdrag från banken");
    ASSERT_NE(cut, std::string::npos) << pages[0];
    const std::string line = pages[0].substr(cut, pages[0].find('\n', cut) - cut);
    // The dots show that the heading was cut, and the two spaces after them that a gap remains
    // before the number. The heading's last word must therefore be gone.
    EXPECT_NE(line.find("...  "), std::string::npos) << line;
    EXPECT_EQ(line.find("huvudboken"), std::string::npos) << line;
}
} // namespace

namespace
{
// Takes three kinds of block through SaveAppendixAsPdf: a sub-appendix with a text and an amount,
// a main appendix, and an embedded object that gets a page of text instead of a picture.
TEST_F(AppendixCreateTest, AppendicesPrintToPdfOnTheirOwn)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    // Block type 2 gets a simple test block here, so the printing can be checked without a real
    // sub-appendix class.
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTextAmountBlock>(); }};
    const int index = blocks.CreateBlock(2, false, true);
    CBlkData* sub = blocks.GetBlockData(2, index);
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->OnCellChanged(1000, "Kassa i handkassan", true), 1);
    ASSERT_EQ(sub->OnCellChanged(1100, "1500", true), 1);
    sub->RecalculateAll();
    const std::string subPdf = (folder / "sub.pdf").string();
    ASSERT_TRUE(SaveAppendixAsPdf(*sub, subPdf));
    const std::string subText = testsupport::PdfText(subPdf);
    EXPECT_NE(subText.find("Kassa i handkassan"), std::string::npos) << subText;
    // This word was not typed into the block, so it shows that the block's own printed texts come
    // out along with the cell values.
    EXPECT_NE(subText.find("Belopp"), std::string::npos) << subText;

    CBlkData* cash = Node(1)->GetBlock(&blocks);
    ASSERT_NE(cash, nullptr);
    const std::string mainPdf = (folder / "main.pdf").string();
    ASSERT_TRUE(SaveAppendixAsPdf(*cash, mainPdf));
    const std::string mainText = testsupport::PdfText(mainPdf);
    // The total 634304.61 is printed the Swedish way, with a space between thousands and a decimal
    // comma.
    for (const char* expected : {"Tamrellsbilaga 1", "1930", "634 304,61"})
        EXPECT_NE(mainText.find(expected), std::string::npos) << expected << "\n" << mainText;

    // An embedded object is never drawn: its page names the appendix.
    RegisterOleAppendixClass();
    const int oleIndex = blocks.CreateBlock(kOleAppendixBlockType, false, true);
    CBlkData* ole = blocks.GetBlockData(kOleAppendixBlockType, oleIndex);
    ASSERT_NE(ole, nullptr);
    // The page quotes this heading, so it has to be set before the PDF is saved.
    ole->SetTreeHeading("Hyresavtal");
    const std::string olePdf = (folder / "ole.pdf").string();
    ASSERT_TRUE(SaveAppendixAsPdf(*ole, olePdf));
    EXPECT_NE(testsupport::PdfPlainText(olePdf).find("OLE-bilagan 'Hyresavtal' kunde inte förhandsgranskas."),
              std::string::npos);
}
} // namespace

namespace
{
TEST_F(AppendixWorkTest, TheWorkIsAttachedToAClosingThatHasBlocksAndAccounts)
{
    // The hooks `blocks` and `accounts` are still unset. Attaching without them gives nullptr and
    // makes no work.
    EXPECT_EQ(AttachAppendixWork(closing), nullptr) << "no block collection yet";
    closing.Hooks().blocks = &blocks;
    closing.Hooks().accounts = &store;
    CAppendixWork* work = AttachAppendixWork(closing);
    ASSERT_NE(work, nullptr);
    // Attaching again gives back the work already there, so callers may ask repeatedly without
    // losing its tree.
    EXPECT_EQ(AttachAppendixWork(closing), work);
    EXPECT_EQ(GetAppendixWork(), work);
    EXPECT_EQ(closing.Hooks().appendixTree, &work->Tree());
    // Attaching also puts the work's side file in one of the closing's slots. The cast gives
    // std::find the interface pointer that the slots hold.
    EXPECT_NE(std::find(std::begin(closing.Hooks().sideFiles), std::end(closing.Hooks().sideFiles),
                        static_cast<IClosingSideFile*>(&work->OleSideFile())),
              std::end(closing.Hooks().sideFiles));
    DetachAppendixWork();
    EXPECT_EQ(GetAppendixWork(), nullptr);
    EXPECT_EQ(closing.Hooks().appendixTree, nullptr);
    // Detaching must empty the slot too, or the closing would keep a pointer into a work that is
    // gone.
    EXPECT_TRUE(std::all_of(std::begin(closing.Hooks().sideFiles), std::end(closing.Hooks().sideFiles),
                            [](IClosingSideFile* f) { return f == nullptr; }));
    // The closing is destroyed after the collection and the account store, so the pointers to them
    // are taken off before the test ends.
    closing.Hooks().blocks = nullptr;
    closing.Hooks().accounts = nullptr;
}
} // namespace

namespace
{
TEST_F(AppendixWorkTest, TheSideOfAMainAppendixFollowsItsFirstRow)
{
    // Gives the income statement a row with id 115, the id that the cases below also use with
    // texts from the balance sheet.
    AddRow(rr, 1, kNodeFolder, 115, "Övriga rörelseintäkter", "3900");
    CAppendixWork work(closing, blocks, store, &br, &rr);
    work.Fill();
    // The link in the first slot, the node's text and the closing's framework go in; whether the
    // node belongs to the balance sheet comes out.
    struct Case
    {
        int firstLink;
        const char* text;
        int framework;
        bool balanceSheet;
    };
    // Row 200 is found in the income statement, so its node is not on the balance sheet side. For
    // 115 the id is not enough: "ÖVERKURSFOND" turns it to the balance sheet, while the opening
    // equity text does so with framework 0 but not with 2.
    const Case cases[] = {
        {10, "Kassa och bank", 2, true},
        {200, "Nettoomsättning", 2, false},
        {115, "Övriga rörelseintäkter", 2, false},
        {115, "ÖVERKURSFOND", 2, true},                            // the shared id settled by the text
        {115, "Eget kapital vid räkenskapsårets början", 0, true},
        {115, "Eget kapital vid räkenskapsårets början", 2, false},
        {999, "Okänd rad", 2, true},                               // not an income-statement row
    };
    for (const Case& c : cases)
    {
        closing.m_framework = c.framework;
        // The node stands outside the tree and has no block, so the answer rests on the node's own
        // text and links and on the closing.
        CBilageNodeInfo node(1, c.text, kNodeDocument, false, 1);
        node.m_blockType = kMainAppendixType;
        node.m_rowLinks[0] = c.firstLink;
        EXPECT_EQ(work.Host().isBalanceSheetNode(node), c.balanceSheet) << c.text << " " << c.firstLink;
    }
}
} // namespace

namespace
{
TEST_F(AppendixWorkTest, TheActionMarksAndDeletingComeFromTheActionStore)
{
    // Declared before the work, so it is destroyed after it. The closing outlives both, which is
    // why the hook is cleared on the last line.
    CActionsSection actions;
    closing.Hooks().actions = &actions;
    closing.Hooks().blockCollection = &blocks;
    CAppendixWork work(closing, blocks, store, &br, &rr);
    work.m_createIncomeStatementAppendices = false;
    work.Fill();
    const int cashId = blocks.GetBlockData(kMainAppendixType, 0)->GetId();
    const int customersId = blocks.GetBlockData(kMainAppendixType, 1)->GetId();
    const auto add = [&](int blockId, int ready) {
        auto post = std::make_unique<CAtgardPost>();
        // `code` holds the id of the appendix's block; it is what ties an action to its appendix
        // when actions are counted or deleted.
        post->code = blockId;
        post->ready = ready;
        actions.Appendix().AddPost(std::move(post));
    };
    add(cashId, 1);
    add(cashId, 0);
    add(customersId, 1);

    // The pair is all actions first and finished ones second: the cash appendix has two, of which
    // one is ready.
    EXPECT_EQ(work.CountAppendixActions(cashId), (std::pair<int, int>{2, 1}));
    const std::vector<CAppendixNavItem> items = work.NavItems();
    ASSERT_EQ(items.size(), 3u);
    // One unfinished action is enough for the mark of work left to do, although the other is
    // ready. "Kundfordringar" has a single, finished action and gets the other mark.
    EXPECT_EQ(items[1].actionIcon, 279) << "an action left to do";
    EXPECT_EQ(items[2].actionIcon, 955) << "every action done";
    EXPECT_EQ(items[0].actionIcon, 0) << "a heading has no actions";

    // Deleting the cash appendix drops its actions and keeps the others'.
    EXPECT_EQ(AskAndDeleteAppendixEntry(closing, 1, false), 1);
    EXPECT_EQ(actions.Appendix().CountPostsForAppendix(cashId), 0);
    EXPECT_EQ(actions.Appendix().CountPostsForAppendix(customersId), 1);
    closing.Hooks().actions = nullptr;
}
} // namespace

namespace
{
// "Kassa och bank" has nothing on its accounts, so the printout leaves it
// out: from the index's print on the appendices carry the numbers the index
// lists (the appendix pages of the same job print them); once the index is
// done with, the list's own numbering (every main appendix) is back.
TEST_F(AppendixWorkTest, TheIndexNumbersTheAppendicesOfItsJobAsItListsThem)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    // Cleared before Fill. The appendix is still built and numbered in the list; only the printout
    // passes it over.
    for (int account : {1910, 1930})
        store.FindKonto(account)->m_bokfSaldo = Amount("0");
    closing.Hooks().blockCollection = &blocks;
    CAppendixWork work(closing, blocks, store, &br, &rr);
    work.m_createIncomeStatementAppendices = false;
    work.Fill();
    work.Renumber();
    auto* cash = dynamic_cast<CBlk000*>(blocks.GetBlockData(kMainAppendixType, 0));
    auto* customers = dynamic_cast<CBlk000*>(blocks.GetBlockData(kMainAppendixType, 1));
    ASSERT_TRUE(cash && customers);
    ASSERT_EQ(cash->Heading().GetText(), "Kassa och bank");
    EXPECT_EQ(cash->AppendixNumber().GetText(), "1");
    EXPECT_EQ(customers->AppendixNumber().GetText(), "2");

    const fs::path folder = fs::temp_directory_path() / ("appendix_index_" + std::to_string(getpid()));
    fs::create_directories(folder);
    {
        // Making the index is what renumbers: "Kundfordringar" goes from 2 to 1 before anything is
        // printed. It lives in a block of its own so that its end, which brings the old numbers
        // back, comes before the last checks.
        auto index = std::make_unique<CBilageForteckning>(work, 0);
        // The appendix parts of the job are made after the index, before it prints.
        EXPECT_EQ(customers->AppendixNumber().GetText(), "1");
        // Declared after the index it points to, so the handler goes first when the block ends.
        CPrintHandler handler;
        handler.AddPrintData(index.get(), 0);
        ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
        std::string path = (folder / "index.pdf").string();
        ASSERT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "index.pdf"));
        const std::string text = testsupport::PdfText(path);
        EXPECT_EQ(text.find("Kassa och bank"), std::string::npos) << text;
        const size_t at = text.find("Kundfordringar");
        ASSERT_NE(at, std::string::npos) << text;
        // The printed line must end with 1, the same number the appendix itself carries during the
        // job.
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_EQ(line.back(), '1') << line;
        // The appendix pages made after the index for its job.
        EXPECT_EQ(customers->AppendixNumber().GetText(), "1");
    }
    // The index is gone by now, so both appendices are back to the list's own numbers, 1 and 2.
    EXPECT_EQ(cash->AppendixNumber().GetText(), "1");
    EXPECT_EQ(customers->AppendixNumber().GetText(), "2");
    fs::remove_all(folder);
}
} // namespace
