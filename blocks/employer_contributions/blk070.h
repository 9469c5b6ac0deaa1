#pragma once

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070Type = 81;

class CBlk070;

// One page of the first employer-contribution layout: six payroll months
// with the rates, the bases, the contributions, the company-support
// deduction, what was reported and paid and the payment day.
class CBlk070Variabler : public CContributionPage
{
public:
    // Id bases of column k (0-5).
    static int Label(int k) { return 1000 + 10 * k; }
    static int Rate(int k) { return 1110 + 10 * k; }
    // Whether a page's local id is a percentage: the rate table (the full
    // contribution, those born 1938-1939 and the payroll tax of each month)
    // or a company-support percentage.
    static bool IsRateCell(int local);
    static int Base(int k) { return 1400 + 50 * k; }
    static int Calc(int k) { return 1860 + 100 * k; }
    static int Recon(int k) { return k == 0 ? 2500 : 2560 + 100 * (k - 1); }
    static int Payment(int k) { return 3100 + 100 * k; }
    // Company-support parameters: until 2004 and from 2005.
    static constexpr int kPercentUntil2004 = 3101, kMaxUntil2004 = 3102, kPercentFrom2005 = 3122,
                         kMaxFrom2005 = 3124;

    explicit CBlk070Variabler(CBlk070& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override;

    void SetupPeriods(int page);
    void SetRowTexts();
    void SetDeductionTexts(int page);
    void ResetCellStates(int page);
    void LockComputedCells(int page);
    void RecalcPage(int page);

protected:
    std::vector<int> EnteredCells() const override;

private:
    CBlk070& m_070;
};

// "070", the first employer-contribution layout (body layout 183), kept for
// closings made with it.
class CBlk070 : public CContributionBlock
{
public:
    CBlk070();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, 183, 156, -1}; }
    void OnLoaded() override { UpgradeFromVersion(ReadVersion()); }
    // Files up to version 68 had other company-support defaults from 2005:
    // a block read from one takes 5.00 % and 3 090 kr.
    void UpgradeFromVersion(int version);
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    void FetchValues() override;
    void SetupPeriods(int page) override { PageOf(page).SetupPeriods(page); }

    // Page 0's company-support percentage (at most 100) and maximum: the
    // first pair (until 2004) when `first`, else the second.
    CNum2 GetDeductionPercent(bool first);
    CNum0 GetDeductionMax(bool first);
    CBlk070Variabler& PageOf(int n) const { return *static_cast<CBlk070Variabler*>(GetPage(n)); }

protected:
    bool IsRateCell(int local) const override { return CBlk070Variabler::IsRateCell(local); }
};
