#pragma once

#include <deque>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/tax/tax_return_fields.h"

inline constexpr int kBlk064HBType = 110;
inline constexpr int kBlk064StiftType = 133;

// The other tax adjustments of a trading partnership ("064HB", INK4S) and
// of a non-profit association or foundation ("064Stift", INK3): the design
// of 064 over their own field rows. The total goes in whole kronor to 065,
// 074 and every 060, and 015 recalculates. 064Stift's 7.5 c row is, from
// the declaration period of September 2019, the sum of the reserve
// appendices' surcharges; 064HB files up to version 118 kept three amounts
// that now belong to 4.6 c and 4.4 b.
class CBlk064Variant : public CBlkData2, public ITaxReturnFields
{
public:
    static constexpr int kTotal = 10193, kFundBase = 800, kFundRate = 801, kFundIncome = 803, kPropose = 10146;
    struct SField
    {
        const char* code;
        int sign, note, amount, sru;
        bool negated;
    };
    struct SDesign
    {
        int type;
        std::vector<SField> fields;
        std::vector<int> keptAmounts; // stored, no layout item (064HB's old cells)
        bool foundation;
    };

    explicit CBlk064Variant(const SDesign& design);
    void Attach(CBlkCollection* collection, int index) override;
    // 064Stift: calcKey 10182 gives the total only (asked by 060).
    void Recalculate(int calcKey, int cellId) override;
    // No account: focusing a cell leaves the account analysis alone.
    int ShowFocusAccount(int /*cellId*/) override { return 0; }
    int OnCellCommand(int cellId) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void UpgradeHook(int flag) override;
    void Clear() override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    std::vector<STaxReturnField> GetTaxReturnFields() const override;

    void Propose();
    // Files of version 118 and older: 10148 and 10178 into 10182, 10180
    // into 10184.
    void ApplyFileVersion(int version);
    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlk064Variant*>(this)->Amount(id); }
    CBlkString& Text(int id);
    const SDesign& Design() const { return m_design; }

private:
    void SetUpSurchargeRow();
    void TransferTotal(const char* code, int cell, int recalcCell);

    const SDesign& m_design;
    std::deque<CBlkNum2E> m_amounts;
    std::vector<int> m_amountIds;
    std::deque<CBlkString> m_texts;
    std::vector<int> m_textIds;
    CBlkNum0E m_propose;
    int m_fileVersion = -1;
};

class CBlk064HB : public CBlk064Variant
{
public:
    CBlk064HB();
};

class CBlk064Stift : public CBlk064Variant
{
public:
    static constexpr int kSurcharge = 10182, kSurchargeLabel = 10185;
    CBlk064Stift();
};
