#pragma once

#include <string>
#include <vector>

#include "util/value/date.h"
#include "util/value/num_types.h"

class CCheckList;

// An appendix block as the shared appendix rules read it. The block
// families implement it over their blocks.
class ICheckedBlock
{
public:
    virtual ~ICheckedBlock() = default;
    virtual int GetBlockType() const = 0;
    // Position among the blocks of its type.
    virtual int GetBlockIndex() const = 0;
    virtual std::string GetAppendixNumber() const = 0; // header cell 30
    virtual std::string GetHeading() const = 0;        // header cell 40
    virtual std::string GetName() const = 0;           // the block's name in the appendix tree
    // The amount of a cell (invalid or empty by its state).
    virtual CNum2 GetCellAmount(int cellId) const = 0;
    // A cell that holds nothing (0 and the empty state).
    virtual bool IsCellEmpty(int cellId) const = 0;
    // A yes/no cell answered yes.
    virtual bool IsCellSet(int cellId) const = 0;
    // The amounts of the closing transactions the block proposes.
    virtual std::vector<CNum2> CollectBookingProposals() const = 0;
};

// The closing around the block: its accounts and the other blocks.
class IAppendixRuleContext
{
public:
    virtual ~IAppendixRuleContext() = default;
    virtual bool AccountExists(int account) const = 0;
    // The balance after closing transactions; empty counts as 0.
    virtual CNum2 GetBalance(int account) const = 0;
    virtual int GetBlockCount(int blockType) const = 0;
    virtual const ICheckedBlock* GetBlock(int blockType, int index) const = 0;
    // The blocks of the appendix tree's block nodes, in tree order.
    virtual std::vector<const ICheckedBlock*> GetTreeBlocks() const = 0;
    // 1 limited company, 2 non-profit or foundation, 3 partnership, 4 sole trader.
    virtual int GetCompanyForm() const = 0;
    virtual CPDateEx GetFiscalYearStart() const = 0;
    virtual bool IsBrokenFiscalYear() const = 0;
    // The first account mapped to the base account, else the base account itself.
    virtual int FindAccountByBaseAccount(int baseAccount) const = 0;
};

// ---- the block against the ledger ---------------------------------------------------

int AddBilageKontoSaknasCheck(CCheckList& list, const ICheckedBlock* block, int account, int focusCell,
                              const IAppendixRuleContext& context);
int AddBilageSaldoDiffCheck(CCheckList& list, const ICheckedBlock& block);
int AddBilageKontoAndSaldoChecks(CCheckList& list, const ICheckedBlock& block, int account,
                                 const IAppendixRuleContext& context);
int AddBilageFgSaldoDiffCheck(CCheckList& list, const ICheckedBlock& block, const CNum& ledgerPrevious,
                              const CNum2& appendixPrevious, int focusCell);

// ---- an appendix amount against an account's balance --------------------------------------

struct SAppendixAmount
{
    std::string name;
    int blockType = 0;
    CNum2 amount; // whole kronor, may be empty
    std::string appendixNumber;
    int blockIndex = 0; // among the blocks of its type, for the go-to-fix
};
void AddBilageKontoDiffChecks(CCheckList& list, int account, const SAppendixAmount& appendix,
                              const IAppendixRuleContext& context);
void AddBilageKontoDiffChecksNegated(CCheckList& list, int account, const SAppendixAmount& appendix,
                                     const IAppendixRuleContext& context);

// ---- the payroll-tax and accrued-fee appendices ------------------------------------------------

void CheckSocAvgAccount2011(CCheckList& list, const ICheckedBlock& block, const IAppendixRuleContext& context);
void CheckSocAvgAccount2011b(CCheckList& list, const ICheckedBlock& block, const IAppendixRuleContext& context);
void CheckPayrollTaxTransfersNH2011(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context);
void CheckPayrollTaxTransfersNB2011(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context);
void CheckPayrollTaxTransfersNH2025(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context);

// ---- appendix kinds, versions and agreeing values ----------------------------------------------

int CheckDeficitCarryForwardValues(CCheckList& list, const IAppendixRuleContext& context);
int CheckTaxDebtAppendixCount(CCheckList& list, const IAppendixRuleContext& context);
int CheckPayrollTaxAppendixCount(CCheckList* list, const IAppendixRuleContext& context);
void CheckNewerSocialFeeAppendices(CCheckList& list, const IAppendixRuleContext& context);
void CheckNewerPayrollTaxAppendices(CCheckList& list, const IAppendixRuleContext& context);
int CheckAppendicesOutsideCheck(CCheckList& list, const IAppendixRuleContext& context);
int CheckLoneskattBilaga(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context);
int CheckTaxAdjustmentAppendixForm(CCheckList& list, const ICheckedBlock& block, const IAppendixRuleContext& context);

// ---- tax allocation reserves ---------------------------------------------------------------------

void CheckStandardIncomeRateShare(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context);
void CheckTaxAllocationReserve(CCheckList* list, const ICheckedBlock* block, const IAppendixRuleContext& context);
void CheckReversalAdjustmentAppendix(CCheckList* list, int blockType, const std::string& appendixNumber,
                                     const std::string& blockName, const IAppendixRuleContext& context);
