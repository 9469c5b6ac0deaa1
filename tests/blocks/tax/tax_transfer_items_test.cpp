// The tax transfer file takes the fields of the field-code appendices (072,
// 073), the standard income (110) and the yield tax (121) as their own
// items: the blocks of a closing collected as the export reads them, for a
// limited company and a partnership.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk072_073.h"
#include "blocks/tax/blk121.h"
#include "blocks/tax/blk_schablon_pfond.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "export/tax_transfer.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    // The start of the year is given here too, so the fiscal year is the calendar year 2025.
    CPDate GetFiscalYearStart() const override { return CPDate(2025, 1, 1); }
    std::string GetUserName() const override { return "Anna"; }
};

// A block of the collection as the transfer file reads it: its own items
// through the interface the block families implement.
class CCollectedBlock : public ITaxBlock
{
public:
    // Holds a reference, so the block, and the collection that owns it, must outlive this wrapper.
    explicit CCollectedBlock(const CBlkData& block) : m_block(block) {}
    std::string GetTitle() const override { return m_block.GetTitleText(); }
    std::string GetAppendixNumber() const override { return "7"; }
    std::string GetCellValueText(int cellId) const override { return m_block.GetCellText(cellId); }
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override
    {
        // Asks the block at run time whether it gives items of its own. One that does not
        // implement the interface contributes an empty list and is no error.
        const auto* own = dynamic_cast<const ISruItemBlock*>(&m_block);
        return own ? own->GetOwnSruItems(firstCode, companyForm) : std::vector<CSruItem>{};
    }

private:
    const CBlkData& m_block;
};

// Wraps the blocks of a collection on request and owns the wrappers, since the interface hands out
// plain pointers.
class CCollectedBlocks : public ITaxBlockSource
{
public:
    explicit CCollectedBlocks(const CBlkCollection& blocks) : m_blocks(blocks) {}
    std::vector<const ITaxBlock*> GetBlocks(int type) const override
    {
        std::vector<const ITaxBlock*> list;
        for (int i = 0; i < m_blocks.GetBlockCount(type); ++i)
        {
            // Each wrapper is allocated separately, so the pointers already handed out stay valid
            // when the vector grows.
            m_kept.push_back(std::make_unique<CCollectedBlock>(*m_blocks.GetBlockData(type, i)));
            list.push_back(m_kept.back().get());
        }
        return list;
    }

private:
    const CBlkCollection& m_blocks;
    // Mutable because GetBlocks is const. Wrappers are added at every call and freed with the
    // source, so the source must live as long as the lists it returned.
    mutable std::vector<std::unique_ptr<CCollectedBlock>> m_kept;
};
} // namespace

TEST(TaxTransferItems, TheTaxBlocksGiveTheirFields)
{
    CClosing2025 closing;
    SetBlkClosingInfo(&closing);
    RegisterTaxBlockClasses();
    CTaxFacts facts;
    // Ledger signs: income is negative and is turned in the file, -40000 becoming 40000, while
    // costs such as 12345.5 go out as they are. 7752 falls under the default, and its 0 is still
    // expected as an item.
    facts.sumBySru = [](int sru) {
        switch (sru)
        {
        case 7753: return CNum2(-40000);
        case 7754: return CNum2(-2500);
        case 7653: return CNum2(12345.5);
        case 7652: return CNum2(2000);
        default: return CNum2(0);
        }
    };
    SetTaxFacts(std::move(facts));
    int form = 1;
    // Reads form through a reference, so the loop below can change the company form without
    // installing the facts again.
    SetLedgerFacts({nullptr, nullptr, [&form] { return form; }, nullptr, nullptr});
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    const auto make = [&blocks](int type) { return blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)); };
    auto& income = *dynamic_cast<CBlk072*>(make(kBlk072Type));
    // The typed 300 is added to the booked 2500 of code 7754, which gives the 2800 expected below.
    income.OnCellChanged(CFieldCodeCells::kPart, "300", true);
    income.Recalculate(0, CFieldCodeCells::kPart);
    // Nothing is typed in 073; the recalculation alone has to bring in the sums of 7653 and 7652.
    make(kBlk073Type)->Recalculate(0, 0);
    auto& standard = *dynamic_cast<CBlkSchablonPFond*>(make(kBlkSchablonPFondType));
    // Set directly, so the expected 19600 does not depend on the rates file or on any reserves.
    standard.Amount(CBlkSchablonPFond::kResult) = CNum0(19600);
    auto& yield = *dynamic_cast<CBlk121*>(make(kBlk121Type));
    yield.Amount(CBlk121::kPensionBasis) = CNum0(5000);
    // A zero, unlike an empty amount, is a value to report: the zeros set here come out as items
    // with amount 0.
    yield.Amount(CBlk121::kFpBasis) = CNum0(0);
    yield.Amount(CBlk121::kKfComputed) = CNum0(0);
    yield.Amount(CBlk121::kFkfBasis) = CNum0(900);

    CCollectedBlocks source(blocks);
    CTaxTransferInput input;
    input.header.yearEnd = CPDate(2025, 12, 31);
    input.blocks = &source;
    struct SCase
    {
        int form;
        std::vector<std::string> items;
    };
    const SCase cases[] = {
        {1,
         {"1.6a 5000", "1.6b 0", "1.7a 0", "1.7b 900", "7752 0", "7753 40000", "7754 2800", "7653 12345.5",
          "7652 2000", "7654 19600"}},
        // A partnership: its own field numbers, 7753 not on its form, and no
        // standard income in the list.
        {3, {"1.3a 5000", "1.3b 0", "1.4a 0", "1.4b 900", "7752 0", "7754 2800", "7653 12345.5", "7652 2000"}},
    };
    for (const SCase& c : cases)
    {
        // The form is set both in the ledger facts and in the input. The two have to agree, or
        // blocks and export would work for different kinds of company.
        form = c.form;
        input.companyForm = c.form;
        const CTaxTransferResult result = WriteTaxTransferFile(input, false, true, 0);
        ASSERT_TRUE(result.ok) << result.error;
        std::vector<std::string> items;
        // Code and amount are joined to one text, so the comparison covers the codes, the amounts
        // and their order in the file.
        for (const CSruHuvudInfo& item : result.items)
            items.push_back(item.code + " " + item.amount.FormatText(2, '.', kNumSepNone));
        EXPECT_EQ(items, c.items) << c.form;
    }
    // The installed function refers to the local variable form, so it is removed before the test
    // returns.
    SetLedgerFacts({});
    SetTaxFacts({});
    SetBlkClosingInfo(nullptr);
}
