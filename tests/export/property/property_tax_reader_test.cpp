// The closing's real-estate appendices as the XML export reads them: the
// summary's rates and bases by property type, and the property lists'
// rows in the order of the appendix tree.
#include "export/property/property_tax_reader.h"

#include <gtest/gtest.h>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk126.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/constants/constant_handler.h"
#include "closing/tree/tree_node_list.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace {

// Fixed facts about the closing, handed to the blocks through SetBlkClosingInfo; the closing date
// is the end of the same year that the tests read the tax for.
class CClosingInfo : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

class PropertyTaxRead : public ::testing::Test
{
protected:
    // Sets up state that outlives one test: the pointer to the closing's facts, the registered
    // block classes and the program's constant store. The store is cleared first so that nothing
    // from another test remains, and its path function answers with the same rate file for every
    // id.
    PropertyTaxRead()
    {
        SetBlkClosingInfo(&closing);
        RegisterAssetBlockClasses();
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2027);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    // Runs before the members are destroyed, so the global pointer is reset while `closing` still
    // exists. Without this a later test could reach the facts of a fixture that is gone.
    ~PropertyTaxRead() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Enters a value as a user would: the cell takes the text, then the block recalculates from
    // that cell, so that derived amounts follow.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Creates a property list and appends a node for it to the tree. The order of the calls to
    // List is therefore the order of the appendix tree.
    CBlkFastighetUB& List(int type, const char* code)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& list = *dynamic_cast<CBlkFastighetUB*>(blocks.GetBlockData(type, index));
        list.SetCreateParameter(code);
        auto node = std::make_unique<CBilageNodeInfo>();
        node->m_blockType = type;
        // Type and block id together tie the node to its block; the id is asked from the block and
        // is not assumed to equal the index.
        node->m_blockId = list.GetBlockId();
        tree.Append(std::move(node));
        return list;
    }
    CClosingInfo closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    CTreeNodePtrList tree;
};

} // namespace

TEST_F(PropertyTaxRead, ReadsTheSummaryAndTheListsInTreeOrder)
{
    // The summary gets no tree node, yet the read below finds it, so it is looked up in the block
    // collection.
    auto& summary = *dynamic_cast<CBlkFastighetSamling*>(
        blocks.GetBlockData(kBlk126Type, blocks.CreateBlock(kBlk126Type, false, true)));
    // Type 130 is created before 127 on purpose: the lists must come out in tree order and not
    // sorted by type.
    CBlkFastighetUB& rented = List(kBlk130Type, "130");
    CBlkFastighetUB& houses = List(kBlk127Type, "127.A");
    // The "+ 1" addresses the second row of the page, so the villa is expected in rows[1] and
    // rows[0] stays unfilled. The rented house uses the first row.
    Type(houses, CPropertyPage::kName + 1, "Villan 1:2");
    Type(houses, CPropertyPage::kAssessed + 1, "2000000");
    Type(houses, CPropertyPage::kShare + 1, "100");
    Type(rented, CPropertyPage::kName, "Huset 5:6");
    Type(rented, CPropertyPage::kDwellings, "12");

    const CPropertyTaxInput input = ReadPropertyTax(blocks, tree, 2025);
    ASSERT_TRUE(input.hasSummary);
    // The rates of the year in file form; the small houses' list gives its basis.
    EXPECT_EQ(input.rates[0], "0.75");
    EXPECT_EQ(input.basisCells[0], 32646);
    // Checked before the comparison, which would prove little if both amounts were empty.
    EXPECT_FALSE(input.bases[0].IsEmpty());
    EXPECT_EQ(input.bases[0].Compare(summary.Num(32646)), 0);
    ASSERT_EQ(input.lists.size(), 2u);
    EXPECT_EQ(input.lists[0].blockType, kBlk130Type);
    EXPECT_EQ(input.lists[0].rows[0].designation, "Huset 5:6");
    EXPECT_EQ(input.lists[0].rows[0].dwellings.FormatText(2, '.', kNumSepNone), "12");
    const CPropertyTaxList& small = input.lists[1];
    EXPECT_EQ(small.typeText, PropertyTypeOfKind(houses.GetKind())->name);
    // The reader returns a row for each line of every page, filled or not. Leaving out the empty
    // ones is left to BuildPropertyTaxXml.
    EXPECT_EQ(small.rows.size(), static_cast<size_t>(houses.GetPageCount() * CPropertyPage::kRows));
    const CPropertyTaxRow& villa = small.rows[1];
    EXPECT_EQ(villa.designation, "Villan 1:2");
    // A row is known by the cell of its name; the other cells are reached from there by an offset.
    EXPECT_EQ(villa.cellId, CPropertyPage::kName + 1);
    EXPECT_EQ(villa.assessed.FormatText(2, '.', kNumSepNone), "2000000");
    // No value year was typed, and it must arrive as empty and not as zero.
    EXPECT_TRUE(villa.valueYear.IsEmpty());
    // The offset leads from the name cell to the share cell of the same row, which lets an error
    // message name the exact cell.
    EXPECT_EQ(villa.cellId + small.shareOffset, CPropertyPage::kShare + 1);

    // The whole part builds from what was read.
    std::string xml, error;
    ASSERT_TRUE(BuildPropertyTaxXml(input, xml, error)) << error;
    EXPECT_NE(xml.find("Fastighetsbeteckning='Villan 1:2'"), std::string::npos) << xml;
}

TEST_F(PropertyTaxRead, WithoutASummaryOnlyTheLists)
{
    // Nothing has been created yet, so both the collection and the tree are empty; that is a valid
    // input and gives an empty result.
    const CPropertyTaxInput none = ReadPropertyTax(blocks, tree, 2025);
    EXPECT_FALSE(none.hasSummary);
    EXPECT_TRUE(none.lists.empty());
    // A year the tables hold no rate for gives none.
    blocks.CreateBlock(kBlk126Type, false, true);
    // A missing rate is passed on as empty text and the read itself does not fail.
    EXPECT_EQ(ReadPropertyTax(blocks, tree, 1900).rates[0], "");
}
