#pragma once

#include <array>
#include <string>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/tax/tax_return_items.h"

inline constexpr int kBlk121Type = 121;

// "121", the yield tax on the company's own pension funds and on Swedish
// and foreign capital and pension insurance: the bases from the values,
// premiums and rates of the closing's years, each tax, the liability with
// its booking, the amount for the tax calculation (074) and the bases for
// the tax return.
class CBlk121 : public CBlkData2, public CTaxReturnItems
{
public:
    static constexpr int kStartDate = 2110, kOpeningProvision = 2120, kProvisionRate = 2130, kDissolved = 2140,
                         kPensionBasis = 2150, kPensionBasis2 = 2160, kPensionTaxRate = 2170, kPensionTax = 2180,
                         kKfValue = 3000, kKfPremium1 = 3010, kKfPremium2 = 3020, kKfShare = 3030,
                         kKfCapital = 3040, kKfRate = 3050, kKfComputed = 3060, kKfBasis = 3070,
                         kKfTaxRate = 3080, kKfTax = 3090, kFkfValue = 2190, kFkfPremium1 = 2302,
                         kFkfPremium2 = 2303, kFkfShare = 2304, kFkfCapital = 2305, kFkfRate = 2306,
                         kFkfComputed = 2210, kFkfBasis = 2220, kFkfTaxRate = 2230, kFkfTax = 2240,
                         kFpValue = 2296, kFpRate = 2297, kFpComputed = 2298, kFpBasis = 2299, kFpTaxRate = 2300,
                         kFpTax = 2301, kForeignTax = 2245, kAdded = 2250, kPrepaid = 2260, kLiability = 2270,
                         kDebitAccount = 2280, kCreditAccount = 2290, kBooking = 2295;
    // The cell of the tax calculation (074) that receives the liability.
    static constexpr int kTaxCalculationCell = 5042;

    CBlk121();

    void Attach(CBlkCollection* collection, int index) override;
    void OnCreated() override { m_new = true; }
    void RefreshHeaderCells() override;
    void Recalculate(int calcKey, int cellId) override;
    // The booking's debit and credit accounts show in the account analysis.
    int ShowFocusAccount(int cellId) override
    {
        return cellId == kDebitAccount || cellId == kCreditAccount ? AccountInCell(cellId) : 0;
    }
    bool ReadExtraData(CBlkReader& in, int version) override;
    void UpgradeHook(int flag) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void Clear() override;

    // Rates from the closing's dates (all of them, or those of the
    // insurances), and the share of a year the fiscal year makes.
    void RefreshRates();
    void RefreshInsuranceRates();
    void ComputeYearFraction();
    double YearFraction() const { return m_fraction; }
    // The statutory addition to the capital-insurance rate by the end of
    // the fiscal year.
    static CNum2 AdjustCapitalInsuranceRate(const CNum2& rate, const CPDate& fiscalEnd);
    // Writes the liability into the first tax calculation (074); with
    // `refetch` that block recalculates.
    void TransferToTaxCalculation(bool refetch);
    // The bases by field code of the return (whole kronor; no SRU codes).
    std::vector<STaxReturnField> GetTaxReturnFieldsOfForm(int companyForm) const override;

    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlk121*>(this)->Amount(id); }
    CBlkDate& DateCell(int id) { return id == kStartDate ? m_start : m_dissolved; }
    CBlkLongE& AccountCell(int id) { return id == kDebitAccount ? m_debit : m_credit; }

private:
    CPDate Start() const;
    CPDate End() const;
    void SyncAccountsFromHeader(int cellId);

    std::array<CBlkNum0E, 29> m_whole;
    std::array<CBlkNum2E, 8> m_rates;
    CBlkDate m_start, m_dissolved;
    CBlkLongE m_debit, m_credit;
    double m_fraction = 1.0;
    int m_fileVersion = -1;
    bool m_new = false;
};
