// The tax transfer file carries the fields of the payroll-tax appendices:
// the own items of the 2007-2009 calendar-year forms by company form, and
// the two cells of the first form 021 read by the export's code table.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/payroll_tax/blk_021.h"
#include "blocks/payroll_tax/blk_021nh_early.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "closing/constants/constant_handler.h"
#include "export/tax_transfer.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// The closing's blocks as the export reads them.
class CBlockAsTaxBlock : public ITaxBlock
{
public:
    // Keeps a reference to the block, so the collection must outlive the adapter.
    explicit CBlockAsTaxBlock(CBlkData2& block) : m_block(block) {}
    std::string GetTitle() const override { return m_block.GetTitleText(); }
    std::string GetAppendixNumber() const override { return m_block.AppendixNumber().GetText(); }
    std::string GetCellValueText(int cellId) const override { return m_block.GetCellText(cellId); }
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override
    {
        // A block that does not implement ISruItemBlock yields an empty list here, which is no
        // error: the export can still ask for its cells by id through GetCellValueText.
        const auto* own = dynamic_cast<const ISruItemBlock*>(&m_block);
        return own ? own->GetOwnSruItems(firstCode, companyForm) : std::vector<CSruItem>{};
    }

private:
    CBlkData2& m_block;
};

class CCollectionSource : public ITaxBlockSource
{
public:
    explicit CCollectionSource(CBlkCollection& blocks) : m_blocks(blocks) {}
    // Wraps the blocks of one type in index order and skips those that are not CBlkData2. The
    // returned pointers belong to this source and are valid as long as it lives.
    std::vector<const ITaxBlock*> GetBlocks(int type) const override
    {
        std::vector<const ITaxBlock*> list;
        for (int i = 0; i < m_blocks.GetBlockCount(type); ++i)
            if (auto* block = dynamic_cast<CBlkData2*>(m_blocks.GetBlockData(type, i)))
            {
                m_kept.push_back(std::make_unique<CBlockAsTaxBlock>(*block));
                list.push_back(m_kept.back().get());
            }
        return list;
    }

private:
    CBlkCollection& m_blocks;
    // Holds the adapters behind the raw pointers handed out. Through unique_ptr they stay at their
    // address when the vector grows, and mutable lets the const GetBlocks add to it.
    mutable std::vector<std::unique_ptr<CBlockAsTaxBlock>> m_kept;
};

class PayrollTaxTransferTest : public ::testing::Test
{
protected:
    PayrollTaxTransferTest()
    {
        RegisterPayrollTaxBlockClasses();
        // Registers a pointer to a member of this fixture, which is why the destructor has to
        // reset it before the member goes away.
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // The program store is shared by the whole process, so constants left by an earlier test
        // are cleared before the path to the rate file is set.
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~PayrollTaxTransferTest() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Creates a block and types the cells in the order given, recalculating after each one, so
    // later cells meet results already based on the earlier ones. Block must be the class that the
    // type creates.
    template <class Block> Block& Make(int type, std::initializer_list<std::pair<int, const char*>> typed)
    {
        auto& block = *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
        for (const auto& [cell, text] : typed)
        {
            EXPECT_TRUE(block.OnCellChanged(cell, text, true)) << cell;
            const CBlkCellDesc* desc = block.Cells().Lookup(cell);
            // The cell's own calculation key selects what is recalculated; a cell without a
            // description passes -1.
            block.Recalculate(desc ? desc->calcKey : -1, cell);
        }
        return block;
    }
    // Runs the export over the current blocks and flattens its items to "appendix:code=amount", so
    // one comparison covers number, code, amount and order. The header years are fixed here and do
    // not follow the closing member.
    std::vector<std::string> Items(int companyForm)
    {
        CCollectionSource source(blocks);
        CTaxTransferInput input;
        input.companyForm = companyForm;
        input.header.yearStart = CPDateEx(2008, 1, 1);
        input.header.yearEnd = CPDateEx(2008, 12, 31);
        input.header.previousYearStart = CPDateEx(2007, 1, 1);
        input.header.previousYearEnd = CPDateEx(2007, 12, 31);
        input.blocks = &source;
        const CTaxTransferResult result = WriteTaxTransferFile(input, false, true, 0);
        EXPECT_TRUE(result.ok) << result.error;
        std::vector<std::string> items;
        for (const CSruHuvudInfo& item : result.items)
            items.push_back(item.appendixNumber + ":" + item.code + "=" + std::to_string(item.amount.ToInt()));
        return items;
    }

    // Members are destroyed in reverse order, so the blocks go before the closing, and the scoped
    // presenter before the presenter it points to.
    CPayrollClosing closing{CPDate(2007, 12, 31), CPDate(2008, 12, 31)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(PayrollTaxTransferTest, TheFileCarriesThePayrollTaxFields)
{
    auto& form2008 = Make<CBlk021NHEarly>(kBlk021NH2008Type, {{1006, "50000"}, {1030, "1000000"}, {26010, "500000"}});
    // This number becomes the "4:" in front of the expected items.
    form2008.SetAppendixNumber("4");
    // 50 000 less the opening-balance deduction 35 105: 14 895; the yield
    // bases 41 300 and 20 600.
    EXPECT_EQ(Items(1), (std::vector<std::string>{"4:1.4=14895", "4:1.6=41300", "4:1.7=20600"}));
    // The same block gives the same three amounts; the company form changes the codes alone.
    EXPECT_EQ(Items(3), (std::vector<std::string>{"4:71=14895", "4:72=41300", "4:74=20600"}));

    // The first form 021 gives its two bases through the code table.
    closing.previous = CPDate(2007, 6, 30);
    // The registered pointer still leads to this object, so the form created next sees a year from
    // 2007-07-01 to 2008-06-30. The dates must change before Make.
    closing.closing = CPDate(2008, 6, 30);
    auto& first = Make<CBlk021>(kBlk021Type, {{1050, "40000"}, {1410, "2000000"}});
    first.SetAppendixNumber("3");
    const std::vector<std::string> items = Items(1);
    // Stops the test before the list is indexed. The form 2008 block is still in the collection,
    // so more items than the two checked may follow.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], "3:71=40000");
    // Compares the five characters up to the equals sign, which proves the code is present and
    // leaves its amount open.
    EXPECT_EQ(items[1].substr(0, 5), "3:72=");
}
