/*
 * Checks which block appendices are listed as going away before an import, and how the user is
 * asked about them. The fixture registers a fake block type whose answer to IsFilledByImport comes
 * from two global id sets. Each test adds blocks with matching tree nodes, puts the returned ids
 * into the sets and compares the lines built from number and name. The confirmation is tested
 * apart, with a callback in place of the dialog.
 */
#include "app/guide/model/import_removals.h"

#include <gtest/gtest.h>

#include <set>

#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"

namespace
{
using ESource = CBlkData2::EImportSource;

// Block ids the fake blocks report filled by each import.
std::set<int> g_fromAssets;
// Global because the factory function gets nothing but a type and cannot hand the blocks a pointer
// to the fixture.
std::set<int> g_fromLedgers;

class CImportedBlock : public CBlkData2
{
public:
    // Looks the id up at the time of the call, so a test can fill the sets after the blocks have
    // been created.
    bool IsFilledByImport(ESource source) const override
    {
        return (source == ESource::AssetRegister ? g_fromAssets : g_fromLedgers).count(GetId()) != 0;
    }
};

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
    // The factories and the sets outlive the fixture, so both are reset here; otherwise the fakes
    // and old ids would leak into later tests.
    void TearDown() override
    {
        for (int type : kTypes)
            RegisterBlockFactory(type, nullptr);
        g_fromAssets.clear();
        g_fromLedgers.clear();
    }
    // A block appendix of the type in the tree, numbered and named.
    int Add(int type, const std::string& number, const std::string& name, int kind = kAppendixKindBlock)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
        // An EXPECT with an explicit return, as ASSERT works only in functions that return void.
        EXPECT_NE(block, nullptr) << name;
        if (!block)
            return -1;
        block->SetAppendixNumber(number);
        auto node = std::make_unique<CBilageNodeInfo>(1, name, kNodeDocument, false, 1);
        node->m_blockType = type;
        node->m_blockId = block->GetId();
        node->m_kind = kind;
        // The tree takes over the node here, so it must be complete before this call.
        tree.Append(std::move(node));
        return block->GetId();
    }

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
    // The buildings block is put in the ledger set although its type is no ledger type. It must
    // still be missing from the ledger lines, which shows that the type is checked too.
    g_fromLedgers = {customers, suppliers, buildings};

    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::AssetRegister), std::vector<std::string>{"4.1 Maskiner"});
    // Ledgers: only the two ledger types, each only when asked for.
    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::Ledger, true, true),
              (std::vector<std::string>{"7 Kundfordringar m momsspec", "12 Leverantörsskuld m momsspec"}));
    EXPECT_EQ(ImportRemovalLines(tree, blocks, ESource::Ledger, false, true),
              std::vector<std::string>{"12 Leverantörsskuld m momsspec"});
    EXPECT_TRUE(ImportRemovalLines(tree, blocks, ESource::Ledger, false, false).empty());
}

TEST_F(ImportRemovalsTest, NodesThatAreNoBlockAppendicesAreSkipped)
{
    const int external = Add(2, "1", "Eget dokument", kAppendixKindExternal);
    const int gone = Add(2, "2", "Borttagen");
    // Both ids are marked as filled, so an empty list can come only from the node's kind and from
    // the missing block.
    g_fromAssets = {external, gone};
    // The second node's block is no longer in the collection.
    auto* orphan = dynamic_cast<CBilageNodeInfo*>(tree.GetAt(1));
    ASSERT_NE(orphan, nullptr);
    orphan->m_blockId = 9999;
    EXPECT_TRUE(ImportRemovalLines(tree, blocks, ESource::AssetRegister).empty());
}

TEST(ImportRemovalConfirmation, AsksOnlyWhenSomethingGoes)
{
    int asked = 0;
    std::string title, heading;
    std::vector<std::string> shown;
    // The outer call fixes the answer and returns the callback. The answer is captured by value
    // because that parameter is gone when the callback runs; the logged variables belong to the
    // test and are captured by reference.
    const auto ask = [&](bool answer) {
        return [&, answer](const std::string& t, const std::string& h, const std::vector<std::string>& lines) {
            ++asked;
            title = t;
            heading = h;
            shown = lines;
            return answer;
        };
    };
    // With nothing to remove the import may go on: the result is true and the callback, which
    // would have said no, is not called.
    EXPECT_TRUE(ConfirmImportRemovals({}, AssetImportRemovalHeading(), ask(false)));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(ConfirmImportRemovals({"4.1 Maskiner"}, AssetImportRemovalHeading(), ask(true)));
    EXPECT_EQ(title, "Larnex Tamrell");
    EXPECT_EQ(heading, "Bilagor som kommer att tas bort vid import från Larnex Ormaro");
    EXPECT_EQ(shown, std::vector<std::string>{"4.1 Maskiner"});
    EXPECT_FALSE(ConfirmImportRemovals({"7 Kundfordringar"}, LedgerImportRemovalHeading(), ask(false)));
    EXPECT_EQ(heading, "Bilagor som kommer att tas bort vid import från Larnex Fendral/Pyldra");
    EXPECT_EQ(asked, 2);
}
