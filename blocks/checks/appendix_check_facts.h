#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "blocks/checks/blk_checked_block.h"
#include "check/appendix_coverage_rules.h"
#include "check/appendix_rules.h"

class CAppendixWork;
class CCheckList;
class CClosingCheckContext;

// What the closing check reads of the open closing's appendices: the blocks
// of the block collection with their cells, the closing's accounts and
// fiscal year around them, and the main appendices with the rows their
// appendix-tree nodes link. It takes its picture of the blocks when it is
// made; make it for each check run.
class CAppendixCheckFacts : public IAppendixRuleContext, public IMainAppendixFacts
{
public:
    explicit CAppendixCheckFacts(CAppendixWork& work);
    ~CAppendixCheckFacts() override;
    CAppendixCheckFacts(const CAppendixCheckFacts&) = delete;
    CAppendixCheckFacts& operator=(const CAppendixCheckFacts&) = delete;

    // Walks the appendix tree and lets every block of a block node add its
    // own findings (the blocks' closing-check hook).
    void AddBlockChecks(CCheckList& list) const;
    // The block ids of the main appendices the appendix tree shows.
    std::vector<int> GetShownMainAppendices() const;

    // ---- IAppendixRuleContext ----
    bool AccountExists(int account) const override;
    CNum2 GetBalance(int account) const override;
    int GetBlockCount(int blockType) const override;
    const ICheckedBlock* GetBlock(int blockType, int index) const override;
    std::vector<const ICheckedBlock*> GetTreeBlocks() const override;
    int GetCompanyForm() const override;
    CPDateEx GetFiscalYearStart() const override;
    bool IsBrokenFiscalYear() const override;
    int FindAccountByBaseAccount(int baseAccount) const override;

    // ---- IMainAppendixFacts ----
    std::vector<SMainAppendix> GetMainAppendices() const override;
    bool AccountHasRowBalance(int account, const CBrRrMallNodeInfo& row) const override;
    bool HasIncomeStatementGroup() const override;
    int GetRegime() const override;
    bool HasStandardIncomeAppendix() const override;
    // The standard-income appendix's own computation is not in the program:
    // an empty value, so the rule finds nothing it cannot show.
    CNum2 GetOpeningPeriodisationFunds() const override;

private:
    // The adapters of the block nodes, in tree order (null for a node whose
    // block is missing); `formsOnly` leaves out paper, embedded-object and
    // external-document appendices.
    std::vector<const ICheckedBlock*> TreeBlocks(bool formsOnly) const;

    CAppendixWork& m_work;
    std::map<std::pair<int, int>, std::unique_ptr<CBlkCheckedBlock>> m_blocks; // by (type, index)
};

// Gives the closing check the appendices of the open closing: the blocks'
// own findings, the appendix rules' blocks, the main-appendix coverage and
// the main appendices shown in the tree. `facts` must outlive the run.
void InstallAppendixCheckFacts(CClosingCheckContext& context, const CAppendixCheckFacts& facts);
