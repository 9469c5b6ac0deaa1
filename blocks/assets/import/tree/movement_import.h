#pragma once

#include <string>
#include <vector>

#include "blocks/assets/import/import_run.h"
#include "blocks/ledger/asset_movement_block.h"

// The register's assets of one list as the purchase and sale appendices
// take them: asset number and description, dates, voucher, acquisition
// cost, opening decrease in value, depreciation of the year, sale price
// and the gain and loss accounts. Each record keeps its creator's block
// type, so the block takes only the ones of its own kind.
std::vector<CAssetMovementRecord> MovementRecords(const std::vector<std::unique_ptr<CImportValues>>& list);

// A purchase "017" or sale "018" appendix as the import run fills it: the
// block's own import entry point under the run's interface.
class CAssetMovementImport : public IAssetImportTarget
{
public:
    explicit CAssetMovementImport(CAssetMovementBlock& block) : m_block(block) {}

    CAssetMovementBlock& Block() { return m_block; }
    void SetImported(bool on) override { m_block.SetImported(on); }
    void ImportRows(const CBlk2Create& creator, const CImportAnl& run, int& position) override;
    std::vector<std::string> TakeRefused() override;

private:
    CAssetMovementBlock& m_block;
    std::vector<std::string> m_refused;
};
