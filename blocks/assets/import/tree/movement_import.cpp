/*
 * Turns the import run's asset list into plain records and feeds them to a purchase or sale block.
 * ImportRows picks the list that belongs to the creator, makes sure the block has its asset
 * account, and passes the records on with the caller's position; refused assets collect in
 * m_refused until TakeRefused fetches them.
 */
#include "blocks/assets/import/tree/movement_import.h"

#include <utility>

#include "blocks/ledger/blk018.h"

std::vector<CAssetMovementRecord> MovementRecords(const std::vector<std::unique_ptr<CImportValues>>& list)
{
    std::vector<CAssetMovementRecord> records;
    records.reserve(list.size());
    for (const auto& asset : list)
    {
        CAssetMovementRecord record;
        // An asset without a creator gets kind 0.
        record.kind = asset->creator ? asset->creator->GetTypeIndex() : 0;
        record.account = asset->Account(kAssetAccount);
        record.number = asset->assetNumber;
        record.name = asset->description;
        record.voucher = asset->voucherNumber;
        record.acquisitionDate = asset->acquisitionDate;
        record.disposalDate = asset->disposalDate;
        record.acquisitionPrice = asset->acquisitionCost;
        record.openingDepreciation = asset->openingDecrease;
        record.yearDepreciation = asset->depreciationOfYear;
        record.salePrice = asset->salePrice;
        record.gainAccount = asset->Account(kGainAccount);
        record.lossAccount = asset->Account(kLossAccount);
        records.push_back(std::move(record));
    }
    return records;
}

void CAssetMovementImport::ImportRows(const CBlk2Create& creator, const CImportAnl& run, int& position)
{
    const int list = CImportAnl::ListOfBlock(creator.GetTypeIndex(), creator.GetCode());
    // With no list for this creator, or a creator of another block type, position is set to -1 and
    // the block is left untouched.
    if (list < 0 || creator.GetTypeIndex() != m_block.GetType())
    {
        position = -1;
        return;
    }
    const int account = creator.GetAccount();
    // The appendix is the asset account's: a purchase appendix shows it in
    // its header, a sale appendix holds it as the cost account of its own.
    if (m_block.GetType() == kBlk018Type)
    {
        CBlkLongE* cost = m_block.PageAt(0).Account(CBlk018::kCostAccount);
        // Only an empty or zero account is filled in, so one already set is kept; the other branch
        // does the same for the header account.
        if (cost && (cost->IsEmpty() || cost->GetValue() == 0))
            *cost = account;
    }
    else if (m_block.Account().IsEmpty() || m_block.Account().GetValue() == 0)
    {
        m_block.Account() = account;
        m_block.RefreshHeaderCells();
    }
    position = m_block.ImportAssetRows(account, MovementRecords(run.List(list)), position, m_refused);
}

// Hands over the texts and leaves the member empty, so each refusal is reported once.
std::vector<std::string> CAssetMovementImport::TakeRefused() { return std::exchange(m_refused, {}); }
