#pragma once

#include <span>
#include <string>
#include <vector>

#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/payroll_tax_block.h"
#include "export/tax_blocks.h"

inline constexpr int kBlk021NH2011Type = 122;

// "122", the 2011 calendar-year form of the special payroll tax on pension
// costs: page 1 as in "139" without row 2 (rows 1 to 3 from the accrued-fee
// forms "124" or "116"), page 2 the ITP base of one calendar year.
class CBlk021NH_2011 : public CPayrollTaxBlock, public ISruItemBlock
{
public:
    static constexpr int kTransferButton = 990;

    CBlk021NH_2011();

    void OnCreated() override { m_new = true; }
    void Attach(CBlkCollection* collection, int index) override;
    void OnLoaded() override;
    void RefreshHeaderCells() override;
    int OnCellCommand(int cellId) override;
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }
    void Clear() override;

    void FetchPeriodsAndRates();
    void TransferForaPremiums();
    STaxReturnFields GetTaxReturnFields(int companyForm) const;
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override;

protected:
    std::span<const int> HeaderSourceCells() const override;
    void RefreshPageHeaders() override;

private:
    void BindAllCells();
    void RefreshAccountCopies();

    bool m_new = false;
};
