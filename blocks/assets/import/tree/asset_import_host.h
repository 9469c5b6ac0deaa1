#pragma once

#include <memory>

#include "blocks/assets/import/import_run.h"
#include "blocks/assets/import/tree/movement_import.h"

class CAppendixWork;
class CBilageNodeInfo;

// The import's appendices in the open closing's appendix tree: new ones go
// below the main appendix of their asset account (the tax-depreciation
// appendix below the excess-depreciation appendix of account 2150).
class CAppendixImportHost : public IAssetImportHost
{
public:
    explicit CAppendixImportHost(CAppendixWork& work) : m_work(work) {}

    CAssetImportDates Dates() const override;
    bool AccountExists(int account) const override;
    std::string AccountName(int account) const override;
    std::vector<std::pair<int, int>> ImportedAppendices() override;
    bool HasMainAppendix(int account) override { return MainNode(account) != nullptr; }
    bool CanFill(int typeIndex) const override;
    IAssetImportTarget* CreateBelowAccount(int typeIndex, int account, const std::string& title,
                                           const std::string& code) override;
    IAssetImportTarget* CreateTaxRuleAppendix(const std::string& title) override;
    void NotifyParent(IAssetImportTarget& block) override;
    void SetModified(IAssetImportTarget& block) override;
    void SetImportFlag(IAssetImportTarget& block, bool on) override;
    void RemoveAppendix(int blockType, int blockId) override;
    void Renumber() override;

private:
    CBilageNodeInfo* MainNode(int account);
    CBilageNodeInfo* CreateNode(CBilageNodeInfo* parent, int typeIndex, const std::string& title,
                                const std::string& code);
    // The run's interface of a new block: the block itself, or for the
    // purchase and sale appendices their import adapter.
    IAssetImportTarget* TargetOf(CBlkData* block);

    CAppendixWork& m_work;
    std::vector<std::unique_ptr<CAssetMovementImport>> m_movements;
};

// The whole import of an export file (or, with `fromText`, the register's
// reply text) into the open closing; `choose` shows the choice of
// appendices. True when appendices were created.
bool RunAssetImport(CAppendixWork& work, const std::string& pathOrText, bool fromText,
                    const CImportAnl::ChooseFunction& choose);

// The real-estate summary's new appendices take their accounts from the
// open closing's chart.
void InstallPropertyAccountFinder();
