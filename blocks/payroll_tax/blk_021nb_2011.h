#pragma once

#include <span>
#include <string>
#include <vector>

#include "blocks/payroll_tax/payroll_tax_block.h"
#include "export/tax_blocks.h"

inline constexpr int kBlk021NB2011Type = 123;

// The tax-return field of a payroll-tax form: the field codes and their
// amounts (none when the base is not a value).
struct STaxReturnFields
{
    std::vector<std::string> codes;
    std::vector<CNum6> amounts;

    // Adds the field unless its amount is invalid (the closing check warns
    // of that one).
    void AddUnlessInvalid(const std::string& code, const CNum& amount)
    {
        if (amount.IsInvalid())
            return;
        codes.push_back(code);
        CNum6 value;
        value = amount;
        amounts.push_back(value);
    }
    // The fields of a form with the yield taxes, coded by company form: the
    // payroll-tax base (a negative base has a code of its own), the yield tax
    // on pension provisions and the one on foreign capital insurance.
    static STaxReturnFields ForYieldForm(int companyForm, const CNum& base, const CNum& pensionYield,
                                         const CNum& foreignYield);
    // The fields as the tax transfer file carries them.
    std::vector<CSruItem> SruItems() const
    {
        std::vector<CSruItem> items;
        for (std::size_t i = 0; i < codes.size(); ++i)
            items.push_back({codes[i], amounts[i]});
        return items;
    }
};

// "123", the special payroll tax on pension costs for a broken fiscal year:
// page 1 the tax base in 17 rows, its split into the part of the income-tax
// return and the declaration item, the tax, the booking rows and the
// liability account; page 2 the workers' contractual-pension premiums over
// the two calendar-year parts and the estimate of the accrued premium debt;
// page 3 the ITP premiums less the group life premium and the risk-premium
// deductions.
class CBlk021NB_2011 : public CPayrollTaxBlock, public ISruItemBlock
{
public:
    static constexpr int kTransferButton = 990;
    static constexpr int kPaidAtDeclaration = 3645;

    CBlk021NB_2011();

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

    // The new block's previous declaration item, periods and rates.
    void FetchValues();
    void FetchPeriodsAndRates();
    void ComputeYearFractions();
    void SyncLiabilityAccountCells();
    // Button 990: the wage sums of page 2 from the accrued social-fee block.
    void TransferForaPremiums();
    STaxReturnFields GetTaxReturnFields(int companyForm) const;
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override;

protected:
    std::span<const int> HeaderSourceCells() const override;
    void RefreshPageHeaders() override;

private:
    void BindAllCells();
    void ClearFetchedValues();
    void SetRiskPremiumRows(int part, int year, bool applicable);
    void UpgradeOldFile(int version);

    bool m_new = false;
};
