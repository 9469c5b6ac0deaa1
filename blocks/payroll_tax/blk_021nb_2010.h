#pragma once

#include <span>
#include <string>
#include <vector>

#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/payroll_tax_block.h"
#include "export/tax_blocks.h"

inline constexpr int kBlk021NB2010Type = 119;

// "119", the 2010 broken-year form: page 1 the payroll-tax base with rows
// A and B and the declaration item, page 2 the workers' premiums of both
// calendar-year parts, the accrued Fora estimate and the ITP premiums,
// page 3 the yield taxes with their booking row.
class CBlk021NB_2010 : public CPayrollTaxBlock, public ISruItemBlock
{
public:
    // Last year's declaration item as the roll-over left it, kept in the
    // record so that it survives the reopening of the closing.
    static constexpr int kPreviousDeclarationItem = 2310;

    CBlk021NB_2010();

    void OnCreated() override { m_new = true; }
    void Attach(CBlkCollection* collection, int index) override;
    void OnLoaded() override;
    void RefreshHeaderCells() override;
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }
    void Clear() override;

    void FetchPeriodsAndRates();
    STaxReturnFields GetTaxReturnFields(int companyForm) const;
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override;

protected:
    std::span<const int> HeaderSourceCells() const override;
    void RefreshPageHeaders() override;

private:
    void BindAllCells();

    bool m_new = false;
};
