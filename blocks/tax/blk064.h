#pragma once

#include <array>

#include "blocks/blk_data2.h"
#include "blocks/tax/tax_return_fields.h"

inline constexpr int kBlk064Type = 75;

// "064", the other tax adjustments of a limited company's return (INK2S,
// fields 4.4-4.14): a note and an amount per field, two free rows and the
// signed total 10193. The proposal fills the amounts from the balances of
// the accounts mapped to each field's SRU code; the surcharge on reversed
// tax allocation reserves (4.6.d) is summed from the 060 appendices. After a
// full recalculation the total goes, in whole kronor, to 065, 074 and every
// 060, and 015 recalculates.
class CBlk064 : public CBlkData2, public ITaxReturnFields
{
public:
    static constexpr int kTotal = 10193, kSurcharge = 10211, kSurchargeNote = 10210, kSurchargeSum = 10212,
                         kFundBase = 800, kFundRate = 801, kFundIncome = 803, kPropose = 10146,
                         kTaxComputationButton = 10194, kGroupDeficit = 10196;
    // One field row: code, sign in the total, note and amount cells, the
    // SRU code its proposal sums (0 none) and whether the sum is negated.
    struct SField
    {
        const char* code;
        int sign, note, amount, sru;
        bool negated;
    };
    static const std::array<SField, 26> kFields;

    CBlk064();
    void Attach(CBlkCollection* collection, int index) override;
    std::vector<int> GetLayoutList() const override;
    // calcKey 10211: the total only (asked by 060), nothing handed on.
    void Recalculate(int calcKey, int cellId) override;
    // No account: focusing a cell leaves the account analysis alone.
    int ShowFocusAccount(int /*cellId*/) override { return 0; }
    int OnCellCommand(int cellId) override;
    void Clear() override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    std::vector<STaxReturnField> GetTaxReturnFields() const override;

    // The total in whole kronor (half away from zero) into 065's and 074's
    // cell 12002, each recalculated from 10234 when `recalc`; into 10013 of
    // every 060, each recalculated.
    void TransferToTaxComputation(bool recalc);
    void TransferToTaxCalculation(bool recalc);
    void TransferToAllocationReserves();
    // Fills the amounts from the SRU sums of the accounts.
    void Propose();

    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlk064*>(this)->Amount(id); }
    CBlkString& Text(int id);
    // year * 10 + 1 (January-April), 2 (May-June), 3 (July-August), 4.
    static int PeriodCode(const CPDate& closingDate);

private:
    int StartYear();
    void TransferTotal(const char* code, int cell, int recalcCell);

    std::array<CBlkNum2E, 40> m_amounts;
    std::array<int, 40> m_amountIds{};
    int m_amountCount = 0;
    std::array<CBlkString, 36> m_texts;
    std::array<int, 36> m_textIds{};
    int m_textCount = 0;
    CBlkNum0E m_buttons[2];
};
