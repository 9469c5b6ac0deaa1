/*
 * Gathers what the tax transfer file, the SIE export and the note reference XML need from an open
 * closing and hands it to their writers. The closing's parts are reached through its hooks with
 * dynamic_cast, so a part that is absent or of another type becomes a null pointer. Two adapter
 * classes show the blocks to the tax writer without copying them. The inputs therefore borrow from
 * the closing and from local objects, which must live until the writer returns.
 */
#include "export/closing_export.h"

#include <memory>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "export/note_reference.h"
#include "report/ctrl/report_closing_link.h"
#include "sie/exp_sie.h"
#include "sie/sie_export_run.h"
#include "transactions/vouchers/trans_section.h"

namespace {

// A block of the closing as the tax file reads it.
class CClosingTaxBlock : public ITaxBlock
{
public:
    explicit CClosingTaxBlock(const CBlkData& block) : m_block(block) {}
    std::string GetTitle() const override { return m_block.GetTitleText(); }
    std::string GetAppendixNumber() const override
    {
        const auto* withNumber = dynamic_cast<const CBlkData2*>(&m_block);
        // The const is cast away just to read the number, as AppendixNumber() is called on a
        // non-const block. Blocks that are no CBlkData2 give an empty text.
        return withNumber ? const_cast<CBlkData2*>(withNumber)->AppendixNumber().GetText() : std::string();
    }
    std::string GetCellValueText(int cellId) const override { return m_block.GetCellText(cellId); }
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override
    {
        // A cast across to a side interface that a block may or may not implement; without it the
        // block has no SRU items of its own.
        const auto* own = dynamic_cast<const ISruItemBlock*>(&m_block);
        return own ? own->GetOwnSruItems(firstCode, companyForm) : std::vector<CSruItem>{};
    }
    bool PassesExportTest() const override
    {
        const auto* own = dynamic_cast<const ISruItemBlock*>(&m_block);
        // A block without the interface has no test to fail and so passes; false here comes just
        // from a block's own test.
        return !own || own->PassesExportTest();
    }

private:
    // Borrowed: the block must outlive this adapter.
    const CBlkData& m_block;
};

// Owns the adapters behind the raw pointers it hands out, so it must outlive every use of a
// returned list. A null collection acts as an empty one.
class CClosingTaxBlocks : public ITaxBlockSource
{
public:
    explicit CClosingTaxBlocks(const CBlkCollection* collection) : m_collection(collection) {}
    std::vector<const ITaxBlock*> GetBlocks(int blockType) const override
    {
        std::vector<const ITaxBlock*> list;
        if (!m_collection)
            return list;
        // A null block is skipped, so the list can be shorter than the count: three blocks with a
        // null at index 1 give two entries.
        for (int index = 0; index < m_collection->GetBlockCount(blockType); ++index)
            if (const CBlkData* block = m_collection->GetBlockData(blockType, index))
            {
                // Each call adds new adapters and drops none. Since the vector holds pointers, its
                // growth does not move the adapters, and lists from earlier calls stay valid. The
                // member is mutable because GetBlocks is const.
                m_kept.push_back(std::make_unique<CClosingTaxBlock>(*block));
                list.push_back(m_kept.back().get());
            }
        return list;
    }

private:
    const CBlkCollection* m_collection;
    mutable std::vector<std::unique_ptr<CClosingTaxBlock>> m_kept;
};

} // namespace

CExportHeaderFacts MakeExportHeaderFacts(const CBokfData& closing, const CExportRunFacts& run)
{
    CExportHeaderFacts facts;
    facts.programVersion = run.programVersion;
    facts.userName = run.userName;
    // Taken from the clock at the time of the call, not from the closing.
    facts.today.SetToday();
    facts.customerNumber = closing.GetCustomerNumber();
    facts.orgNo = closing.GetOrganisationNumber();
    facts.companyName = closing.GetCompanyName();
    // Index 0 is the closing's own year and index 1 the year before, here and in the year end.
    facts.yearStart = closing.m_yearStart[0];
    facts.yearEnd = closing.m_yearEnd[0];
    facts.previousYearStart = closing.m_yearStart[1];
    facts.previousYearEnd = closing.m_yearEnd[1];
    facts.reportLaw = 2;
    return facts;
}

CTaxTransferResult WriteClosingTaxTransferFile(CBokfData& closing, const CExportRunFacts& run, bool restrictByForm,
                                               int sieVariant)
{
    CClosingHooks& hooks = closing.Hooks();
    auto* accounts = dynamic_cast<CKontoHanterare*>(hooks.accounts);
    auto* transactions = dynamic_cast<CTransactionsSection*>(hooks.transactions);
    CClosingTaxBlocks blocks(dynamic_cast<const CBlkCollection*>(hooks.blockCollection));

    CTaxTransferInput input;
    input.header = MakeExportHeaderFacts(closing, run);
    // Without start data the company form is 0.
    input.companyForm = hooks.startData ? hooks.startData->GetCompanyForm() : 0;
    std::string refusal;
    input.exportFolder = GetExportFolder(run.baseFolder, &refusal);
    // A refused folder ends the export before the writer is called; the result then carries just
    // the reason.
    if (!refusal.empty())
    {
        CTaxTransferResult refused;
        refused.error = refusal;
        return refused;
    }
    input.blocks = &blocks;
    input.accounts = accounts;
    // Captures by reference, so it may run only while this function does. The SIE source is built
    // when the writer asks for the file, not before.
    input.writeSieFile = [&](const std::string& path, int kind, std::string& error) {
        // Without a transactions section both voucher pointers are null.
        CSieExportSource source =
            MakeSieExportSource(closing, accounts, transactions ? &transactions->ImportedVouchers() : nullptr,
                                transactions ? &transactions->ClosingTransactions() : nullptr);
        source.programVersion = run.programVersion;
        CExpSIE exporter(source);
        int count = 0;
        const bool written = exporter.Export(path, kind, count, false);
        // Copied on success as well, so the return value and not the text tells whether the file
        // was written.
        error = exporter.GetErrorText();
        return written;
    };
    return WriteTaxTransferFile(input, true, restrictByForm, sieVariant);
}

std::vector<CSruHuvudInfo> CollectClosingTaxReturnItems(CBokfData& closing)
{
    CClosingHooks& hooks = closing.Hooks();
    CClosingTaxBlocks blocks(dynamic_cast<const CBlkCollection*>(hooks.blockCollection));
    // Shares the writer with WriteClosingTaxTransferFile but passes false as its second argument.
    // Of the header just the year end is set, and there is neither export folder nor SIE writer,
    // so this input does not suit a call that writes the file.
    CTaxTransferInput input;
    input.header.yearEnd = closing.m_yearEnd[0];
    input.companyForm = hooks.startData ? hooks.startData->GetCompanyForm() : 0;
    input.blocks = &blocks;
    input.accounts = dynamic_cast<CKontoHanterare*>(hooks.accounts);
    // An item that cannot be read ends the collect; what came before it is listed.
    return WriteTaxTransferFile(input, false, true, 0).items;
}

std::string ClosingNoteReferenceXml(CBokfData& closing)
{
    CNoteReferenceInput input;
    // Without a report link the report and field manager keep their defaults, and the XML is still
    // built, with just the amount unit set here.
    if (auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report))
    {
        input.report = link->Ctrl().GetDataDoc();
        input.fields = &link->Ctrl().GetFieldManager();
    }
    input.amountUnit = closing.m_units[0];
    return BuildNoteReferenceXml(input);
}
