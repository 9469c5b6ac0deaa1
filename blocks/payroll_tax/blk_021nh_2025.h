#pragma once

#include <span>
#include <string>
#include <vector>

#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/payroll_tax_block.h"
#include "export/tax_blocks.h"

inline constexpr int kBlk021NH2025Type = 139;

// "139", the newest form of the special payroll tax on pension costs: page
// 1 the tax base in 18 rows (the contractual-pension rows taken from the
// Fora appendix "138", row 2 from the monthly premium list), its split into
// the income-tax part and the declaration item, the tax, the booking rows
// and the tax account; page 2 the ITP premiums over up to two calendar-year
// periods. The year's tax goes to the tax appendix "064".
class CBlk021NH_2025 : public CPayrollTaxBlock, public ISruItemBlock
{
public:
    static constexpr int kTransferButton = 990;
    static constexpr int kMonthButton = 720;
    // The tax calculation "074", which takes the payroll tax on pensions.
    static constexpr int kTaxCalculationType = 93;
    static constexpr int kSecondPeriodGroup = 101;

    CBlk021NH_2025();

    void OnCreated() override { m_new = true; }
    void Attach(CBlkCollection* collection, int index) override;
    void OnLoaded() override;
    void RefreshHeaderCells() override;
    int OnCellCommand(int cellId) override;
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void Clear() override;

    void FetchValues();
    void FetchPeriodsAndRates();
    void TransferForaPremiums();
    // The monthly premium list of row 2 as its stored text: a tab before
    // every month's amount.
    const std::string& MonthText() const { return m_monthText; }
    void SetMonthText(const std::string& text) { m_monthText = text; }
    STaxReturnFields GetTaxReturnFields(int companyForm) const;
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override;

protected:
    std::span<const int> HeaderSourceCells() const override;
    void RefreshPageHeaders() override;

private:
    void BindAllCells();
    void TakeCarriedDeclarationItem();
    void RefreshAccountCopies();
    void PushTaxToTaxAppendix();

    bool m_new = false;
    // Set once the block is new or wholly read: only then does it hand its
    // tax to the tax appendix.
    bool m_ready = false;
    std::string m_monthText;
};
