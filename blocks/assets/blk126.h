#pragma once

#include <functional>
#include <map>
#include <memory>

#include "blocks/blk_data2.h"

// "126", the closing's real estate: per category the rate and basis, the
// year's property fee and tax from the property lists or the typed basis,
// the closing liability and the proposal for the cost and liability
// accounts; the year's amount goes to the tax calculation.
class CBlkFastighetSamling : public CBlkData2
{
public:
    static constexpr int kYearTotal = 22000, kLeftOver = 22100, kPaid = 22200, kLiability = 22300,
                         kCostAccount = 22280, kLiabilityAccount = 22290;
    // The tax calculation's block and its property-tax cell.
    static constexpr int kTaxBlockType = 93, kTaxBlockCell = 5022;
    struct SCategory
    {
        int rateText, basis, rateConstant;
        int kinds[3];
        const char* name;
    };
    static const SCategory kCategories[8];

    CBlkFastighetSamling();
    // A new appendix takes the cost and liability accounts the chart maps
    // to the base accounts 5191 and 2513 (each only when exactly one is).
    void OnCreated() override;
    void Attach(CBlkCollection* collection, int index) override;
    bool UsesAccountCell() const override { return false; }
    // The header account, the cost or the liability account of the focused
    // cell; other cells leave the analysis alone.
    int ShowFocusAccount(int cellId) override;
    void Recalculate(int calcKey, int cellId) override;
    void OnChildChanged(int /*childType*/, int /*childIndex*/, int /*flag*/) override { Recalculate(0, 0); }
    void RefreshHeaderCells() override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void Clear() override;
    CNum& Num(int cell) { return dynamic_cast<CNum&>(*m_cells.at(cell)); }
    CBlkString& Text(int cell) { return dynamic_cast<CBlkString&>(*m_cells.at(cell)); }
    int AccountIn(int cell) const;
    // The year's amount into the tax calculation's property-tax cell.
    void PushToTaxBlock();

private:
    CNum0 ComputeYearTotal();
    void RefreshRateTexts();
    void TakeDefaultAccounts();
    std::map<int, std::unique_ptr<CBlkField>> m_cells;
    bool m_takeDefaultAccounts = false;
    // Why the year's amount cannot be computed (the first category that
    // fails); empty when it can.
    std::string m_problem;
    int m_problemCell = 0;
};

// The account of the open closing's chart that alone is mapped to a base
// account, 0 when none or several are; the asset blocks install the
// appendix work's chart.
using BaseAccountFinder = std::function<int(int baseAccount)>;
void SetPropertyBaseAccountFinder(BaseAccountFinder finder);

// The rate of a constant in percent for display ("0,75 %", "1,0 %"), or
// with `machine` for files ("0.75", "1.0": '.' and no percent sign); "#"
// when the rates file holds none for the year.
std::string FormatPropertyRate(int constantId, int year, bool machine = false);
