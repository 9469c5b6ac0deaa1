#pragma once

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070NyType = 99;

class CBlk070Ny;

// One page of the new employer-contribution layout: six payroll months and
// the running Summa column, with the bases of every contribution category,
// the company-support and extended company-support deductions, what was
// reported and paid and the payment day.
class CBlk070NyVariabler : public CContributionPage
{
public:
    static int Label(int k) { return 1000 + 10 * k; }
    static int Rate(int k) { return 1110 + 10 * k; }
    static int Base(int k) { return 1400 + 50 * k; }
    static int Calc(int k) { return 1860 + 100 * k; }
    static int Deduction(int k) { return 4210 + 10 * k; }
    static int Recon(int k) { return k == 0 ? 2500 : 2560 + 100 * (k - 1); }
    static int Payment(int k) { return 3100 + 100 * k; }
    static constexpr int kSumBase = 4270, kSumTotal = 4370, kSumCalc = 4470, kSumDeduction = 4570, kSumRecon = 4670;
    // Company support and extended company support: percentage and maximum.
    static constexpr int kSupportPercent = 3101, kSupportMax = 3102, kExtendedPercent = 3122, kExtendedMax = 3124;

    explicit CBlk070NyVariabler(CBlk070Ny& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override { SetupPeriods(page); }

    void SetupPeriods(int page);
    void SetRowTexts();
    void SetDeductionTexts(int page);
    void ResetCellStates(int page);
    void LockComputedCells(int page);
    void RecalcPage(int page);

protected:
    std::vector<int> EnteredCells() const override;

private:
    CBlk070Ny& m_ny;
};

// "070Ny", the new employer-contribution layout (body layout 203), kept for
// closings made with it.
class CBlk070Ny : public CContributionBlock
{
public:
    CBlk070Ny();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, 203, 156, -1}; }
    void OnLoaded() override { UpgradeFromVersion(ReadVersion()); }
    // A block read from a file of version 68 or older takes this layout's
    // extended company-support defaults (10.00 %, 7 100 kr).
    void UpgradeFromVersion(int version);
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    void FetchValues() override;
    void SetupPeriods(int page) override { PageOf(page).SetupPeriods(page); }

    // Page 0's company-support (`first`) or extended company-support
    // percentage (at most 100) and maximum.
    CNum2 GetDeductionPercent(bool first);
    CNum0 GetDeductionMax(bool first);
    CBlk070NyVariabler& PageOf(int n) const { return *static_cast<CBlk070NyVariabler*>(GetPage(n)); }
};
