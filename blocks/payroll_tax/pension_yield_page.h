#pragma once

#include <initializer_list>
#include <vector>

#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/payroll_tax_block.h"
#include "export/tax_blocks.h"

// Page 1 as the forms of 2007 to 2009 share it, calendar and broken years
// alike: the special payroll tax on pension costs (base 1019 to 1022, tax
// 1024, debt 1027 booked on accounts 1002/1003), the yield tax on pension
// provisions (base 1034, tax 1033) and on foreign capital insurance (base
// 26030, tax 26060) with their debt 1037 booked on accounts 1000/1001, and
// the three bases as tax-return fields. The forms fill rows 1004 and 1005
// from their page 2 and work out the base that is taxed (1022) themselves.
class CPensionYieldPage : public CPayrollTaxBlock, public ISruItemBlock
{
public:
    void OnLoaded() override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }

    STaxReturnFields GetTaxReturnFields(int companyForm) const;
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override;

protected:
    // The rates and dates of the closing's year into the form.
    virtual void FetchYearRates() = 0;
    // The booking accounts: the one typed in, or with `all` every one that
    // holds an account.
    void CheckBookingAccounts(int cellId, bool all);
    // The dissolution date stands in both sections, and so does the
    // opening balance of the pension provisions.
    void MirrorDissolutionDate(int cellId);
    void MirrorOpeningBalance(int cellId);
    // Foreign capital insurance; a typed base stays until the value changes.
    void ComputeForeignInsurance(int cellId);
    // The opening-balance deduction and the base of the payroll tax.
    void ComputePayrollTaxBase();
    // The payroll tax on the base that is taxed, and its debt.
    void ComputePayrollTax();
    // The yield tax on pension provisions over the share of the year the
    // base covers, and the debt of both yield taxes.
    void ComputeProvisionYieldTax(double yearFraction);
    void ComputeYieldTaxDebt();
    // Empties the form for the new year but `kept`; last year's negative
    // base is this year's deduction.
    void ClearForNewYear(std::initializer_list<int> kept);
};
