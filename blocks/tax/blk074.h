#pragma once

#include <deque>
#include <string>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/payroll_tax/pension_tax_hooks.h"
#include "blocks/tax/tax_ledger.h"

inline constexpr int kBlk074Type = 93;

// "074", the tax calculation: the booked column from the ledger and the
// other tax appendices (072, 073, 064/064HB/064Stift by company form, 110,
// 126, 139 and 121), two simulation columns the user fills, the taxable
// result cut to tens, the corporate tax at the rate of the fiscal year (from
// 200 kr), and the summary of the final tax with the payments that avoid
// interest and their dates. The deficit (3510, negative) is shared with 015
// and 060.
class CBlk074 : public CBlkData2, public IPensionTaxReceiver
{
public:
    // Booked cells the other blocks write or read.
    static constexpr int kResult = 10195, kNonTaxable = 12000, kNonDeductible = 12001, kStandardIncome = 3503,
                         kOtherAdjustments = 12002, kDeficit = 3510, kTaxable = 10234, kTax = 10237,
                         kBookedTax = 10240, kYearResult = 10243, kRate = 12014, kPropertyTax = 5022,
                         kPayrollTax = 5032, kYieldTax = 5042, kPropose = 1000;
    // One amount column of the upper table, top to bottom; `taxable`, `tax`,
    // `bookedTax` and `yearResult` are its last four rows.
    struct SColumn
    {
        int result, nonTaxable, nonDeductible, standardIncome, other, deficit, depreciation, groupContribution,
            replacementFund, otherChange, otherAllocation, otherReversal, reserveReversal, reserveAllocation, taxable,
            tax, bookedTax, yearResult;
    };
    static const SColumn kBooked, kSimulation1, kSimulation2;
    // One column of the summary ("Simulering 1", "Simulering 2", "Beräknad skatt").
    struct SSummary
    {
        int incomeTax, propertyTax, payrollTax, yieldTax, free1, free2, total, preliminary, extra, toPay, first,
            second, due;
    };
    static const SSummary kSummaries[3];

    CBlk074();

    void OnCreated() override;
    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    // calcKey -99: the deficit was pushed in. cellId 10234, or 12000-12002
    // or 3503 as the cell or the calcKey (a source block wrote it): refetch
    // the taxable result and the tax; else everything that is pending.
    void Recalculate(int calcKey, int cellId) override;
    int OnCellCommand(int cellId) override;
    // A typed tax rate outside 0-100 % is refused with the range.
    bool ValidateCellText(int cellId, const std::string& text, bool store, std::string& message,
                          bool& mayContinue) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void Clear() override;
    void OnChildChanged(int childType, int childIndex, int flag) override;
    void OnBlockDeleted(int type, int index) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void TakePensionTaxAmount(int senderType, const CNum& amount, bool recalculate) override;

    // The booked column from the account buffer: one cell, or every cell
    // for -1; the taxable result and tax for -1, 10234 and 12014. Ends with
    // the simulations and the summary.
    void FetchBookedValues(int cellId);
    // Rebuilds the buffer and refetches the cells whose intervals hold the
    // base account (every cell for -1).
    void RefreshFromAccount(int baseAccount);
    // The sources' amounts into the booked cells; a missing source empties
    // its cell. With `recalc` the booked column is refetched afterwards.
    void PullFromOtherBlocks(bool recalc);
    // The payroll tax on pension costs from block "139" (type 139 only).
    void SetPensionPayrollTax(int senderType, const CNum& amount, bool refetch);
    void SetPensionYieldTax(int senderType, const CNum& amount);
    void Propose();

    // The payment split of a tax to pay: the second payment up to the limit
    // (20 000 kr for years ending before 2012, else 30 000 kr), the first
    // the rest; all 0 for nothing to pay or an invalid amount.
    static void SplitPayment(const CNum& toPay, const CPDate& yearEnd, CNum& first, CNum& second, CNum& due);
    // The dates of the first payment, the second and the due date.
    static void PaymentDates(const CPDate& yearEnd, std::string& first, std::string& second, std::string& due);
    // The rate in per cent as a factor with four decimals; invalid for an
    // empty, zero or invalid rate.
    static CNum4 RateFactor(const CNum& rate);
    // -(taxable x factor) cut toward zero to whole kronor; empty below 200
    // kr or without a factor.
    static CNum0 TaxOf(const CNum& taxable, const CNum4& factor);

    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlk074*>(this)->Amount(id); }
    CBlkString& Text(int id);
    CTaxAccountBuffer& Buffer() { return m_booked.Buffer(); }

private:
    // The taxable result and the tax from the ledger total less the other
    // appendices' adjustments and the deficit.
    void TakeTaxable(const CNum0& ledgerTotal);
    void ComputeSimulation(const SColumn& column);
    void ComputeTaxSummary();
    void ComputeAll();
    void SetRateFromYear();

    std::deque<CBlkNum0E> m_amounts;
    std::vector<int> m_amountIds;
    std::deque<CBlkString> m_texts;
    std::vector<int> m_textIds;
    std::deque<CBlkNum0E> m_buttons;
    CBlkNum2E m_rate;
    bool m_new = false;
    // Last, so that it stops listening before the cells go.
    CTaxBookedColumn m_booked;
};
