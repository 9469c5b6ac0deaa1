/*
 * Checks which appendices an import is said to remove, and when the user is asked about it. The
 * fixture puts blocks in a collection and nodes naming them in a tree; ImportRemovalLines goes
 * from the nodes to their blocks and returns "number name" lines for those the import filled. Fake
 * blocks answer that from two global sets of ids, which a test fills after adding its blocks and
 * before asking. The last two tests do without the fixture: one uses the real ledger blocks, the
 * other a recording question function. Block factories are registered globally, so they are taken
 * back after use.
 */
#include "blocks/work/import_removals.h"

#include <gtest/gtest.h>

#include <set>

#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/imported_invoice_block.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
using ESource = CBlkData2::EImportSource;

// Block ids the fake blocks report filled by each import.
std::set<int> g_fromAssets;
std::set<int> g_fromLedgers;

// Looks its id up at the time of the call, so the sets can be filled after the block was made. A
// source other than the asset register is answered from the ledger set.
class CImportedBlock : public CBlkData2
{
public:
    bool IsFilledByImport(ESource source) const override
    {
        return (source == ESource::AssetRegister ? g_fromAssets : g_fromLedgers).count(GetId()) != 0;
    }
};

// One class serves all the registered types; the type passed in makes no difference.
std::unique_ptr<CBlkData> MakeImportedBlock(int)
{
    return std::make_unique<CImportedBlock>();
}

class ImportRemovalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int type : kTypes)
            RegisterBlockFactory(type, MakeImportedBlock);
    }
    void TearDown() override
    {
        for (int type : kTypes)
            RegisterBlockFactory(type, nullptr);
        // The sets outlive the fixture, so ids left here could mark blocks of the next test as
        // imported.
        g_fromAssets.clear();
        g_fromLedgers.clear();
    }
    // A block appendix of the type in the tree, numbered and named.
    int Add(int type, const std::string& number, const std::string& name)
    {
        // CreateBlock hands back a position in the collection, while the node below has to store
        // the block's id.
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr) << name;
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // recorded above and -1 returned by hand.
        if (!block)
            return -1;
        block->SetAppendixNumber(number);
        auto node = std::make_unique<CBilageNodeInfo>(1, name, kNodeDocument, false, 1);
        node->m_blockType = type;
        node->m_blockId = block->GetId();
        tree.Append(std::move(node));
        return block->GetId();
    }

    // The two ledger types and one type that is no ledger, so the tests can tell the block's type
    // from its import mark.
    static constexpr int kTypes[] = {2, kCustomerLedgerType, kSupplierLedgerType};
    CBlkCollection blocks;
    CTreeNodePtrList tree;
};
} // namespace

TEST_F(ImportRemovalsTest, OnlyTheBlocksTheImportFilledAreListed)
{
    const int machines = Add(2, "4.1", "Maskiner");
    const int buildings = Add(2, "4.2", "Byggnader");
    const int customers = Add(kCustomerLedgerType, "7", "Kundfordringar m momsspec");
    const int suppliers = Add(kSupplierLedgerType, "12", "Leverantörsskuld m momsspec");
    ASSERT_GT(suppliers, 0);
    g_fromAssets = {machines};
    // The buildings block is marked as filled by the ledger import too, yet it must be missing
    // from the ledger list: the type has to fit as well as the mark.
    g_fromLedgers = {customers, suppliers, buildings};

    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::AssetRegister), std::vector<std::string>{"4.1 Maskiner"});
    // Ledgers: only the two ledger types, each only when asked for.
    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::Ledger, true, true),
              (std::vector<std::string>{"7 Kundfordringar m momsspec", "12 Leverantörsskuld m momsspec"}));
    // The flags stand for the customer and the supplier ledger, in that order; both blocks are
    // still marked, so the flag alone drops the first line.
    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::Ledger, false, true),
              std::vector<std::string>{"12 Leverantörsskuld m momsspec"});
    EXPECT_TRUE(ImportRemovalLines(tree, blocks, ESource::Ledger, false, false).empty());
}

TEST_F(ImportRemovalsTest, HeadingsAndNodesWithoutTheirBlockAreSkipped)
{
    // The heading takes position 0, which puts the two appendices at 1 and 2.
    AddBrGroupNode(tree);
    const int kept = Add(2, "1", "Maskiner");
    const int gone = Add(2, "2", "Borttagen");
    g_fromAssets = {kept, gone};
    // The third node's block is no longer in the collection.
    auto* orphan = dynamic_cast<CBilageNodeInfo*>(tree.GetAt(2));
    ASSERT_NE(orphan, nullptr);
    // The block itself stays in the collection and is still marked as imported; only the way to it
    // from the node is cut, and that is enough to leave the line out.
    orphan->m_blockId = 9999;
    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::AssetRegister), std::vector<std::string>{"1 Maskiner"});
}

TEST_F(ImportRemovalsTest, TheProgramsListAsksWithOkAndCancel)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // Both sets are filled before the first call, so the ledger question below stays away because
    // of its flags and not for lack of an imported block.
    g_fromAssets = {Add(2, "4.1", "Maskiner")};
    g_fromLedgers = {Add(kSupplierLedgerType, "12", "Leverantörsskuld m momsspec")};
    // Nothing goes for the customer ledger: no question.
    EXPECT_TRUE(ConfirmLedgerImportRemovals(tree, blocks, true, false));
    // True without a box means that the import may go on when there is nothing to remove.
    EXPECT_TRUE(presenter.boxes.empty());
    // Answers are button numbers counted from 1, so 3 is "Avbryt" and makes the call return false;
    // 1 further down is "OK".
    presenter.answers = {3}; // "OK", "Skriv ut", "Avbryt"
    EXPECT_FALSE(ConfirmAssetImportRemovals(tree, blocks));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("Bilagor som kommer att tas bort vid import från Larnex Ormaro"),
              std::string::npos);
    EXPECT_NE(presenter.boxes[0].text.find("4.1 Maskiner"), std::string::npos);
    presenter.answers = {1};
    EXPECT_TRUE(ConfirmLedgerImportRemovals(tree, blocks, false, true));
    // The presenter keeps the earlier box, so the second question is found at index 1.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_NE(presenter.boxes[1].text.find("12 Leverantörsskuld m momsspec"), std::string::npos);
}

// The ledger blocks themselves: one with its import marker goes, one the
// user keyed in stays.
TEST(ImportRemovalLedgerBlocks, TheImportMarkerTellsTheImportedLedger)
{
    RegisterLedgerBlockClasses();
    CBlkCollection blocks;
    CTreeNodePtrList tree;
    // Assertions inside the lambda end only the lambda, not the test, and they compile because it
    // returns nothing.
    const auto add = [&](int type, const std::string& name, bool imported) {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CImportedInvoiceBlock*>(blocks.GetBlockData(type, index));
        ASSERT_NE(block, nullptr) << name;
        // A block without pages gets one before the marker is set; the check after the setter
        // makes sure the marker really took.
        if (block->GetPageCount() == 0)
        {
            ASSERT_TRUE(block->AddPage(false));
        }
        block->SetImportMarker(imported);
        ASSERT_EQ(block->HasImportMarker(), imported);
        block->SetAppendixNumber(imported ? "7" : "8");
        auto node = std::make_unique<CBilageNodeInfo>(1, name, kNodeDocument, false, 1);
        node->m_blockType = type;
        node->m_blockId = block->GetId();
        tree.Append(std::move(node));
    };
    add(kCustomerLedgerType, "Kundfordringar m momsspec", true);
    add(kSupplierLedgerType, "Leverantörsskuld m momsspec", false);
    // Called without the two flags, the list still takes in the customer ledger.
    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::Ledger),
              std::vector<std::string>{"7 Kundfordringar m momsspec"});
    // The marker speaks for the ledger import only; the same block is not listed for the asset
    // register.
    EXPECT_TRUE(ImportRemovalLines(tree, blocks, ESource::AssetRegister).empty());
    for (int type : {kCustomerLedgerType, kSupplierLedgerType})
        RegisterBlockFactory(type, nullptr);
}

TEST(ImportRemovalConfirmation, AsksOnlyWhenSomethingGoes)
{
    int asked = 0;
    std::string title, heading;
    std::vector<std::string> shown;
    const auto ask = [&](bool answer) {
        // The answer is captured by value because the parameter is gone once the outer lambda
        // returns; the recording variables live as long as the test and are captured by reference.
        return [&, answer](const std::string& t, const std::string& h, const std::vector<std::string>& lines) {
            ++asked;
            title = t;
            heading = h;
            shown = lines;
            return answer;
        };
    };
    // The function would answer false, so the true shows that it was not consulted for an empty
    // list.
    EXPECT_TRUE(ConfirmImportRemovals({}, AssetImportRemovalHeading(), ask(false)));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(ConfirmImportRemovals({"4.1 Maskiner"}, AssetImportRemovalHeading(), ask(true)));
    EXPECT_EQ(title, "Larnex Tamrell");
    EXPECT_EQ(heading, "Bilagor som kommer att tas bort vid import från Larnex Ormaro");
    EXPECT_EQ(shown, std::vector<std::string>{"4.1 Maskiner"});
    EXPECT_FALSE(ConfirmImportRemovals({"7 Kundfordringar"}, LedgerImportRemovalHeading(), ask(false)));
    EXPECT_EQ(heading, "Bilagor som kommer att tas bort vid import från Larnex Fendral/Pyldra");
    // Three calls but two questions, since the empty list asked none.
    EXPECT_EQ(asked, 2);
}
