#pragma once

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070GmlType = 97;

class CBlk070Gml;

// One page of the old employer-contribution layout with the lower rate of
// a regional support area: six payroll months with the full and payroll-tax
// rates, the bases, the contributions (all rounded), one company-support
// deduction, what was reported and paid and the payment day.
class CBlk070GmlVariabler : public CContributionPage
{
public:
    static int Label(int k) { return 1000 + 10 * k; }
    static int Rate(int k) { return 1110 + 10 * k; }
    static int Base(int k) { return 1400 + 50 * k; }
    static int Calc(int k) { return 1860 + 100 * k; }
    static int Recon(int k) { return k == 0 ? 2500 : 2560 + 100 * (k - 1); }
    static int Payment(int k) { return 3100 + 100 * k; }
    static constexpr int kPercent = 3101, kMax = 3102;

    explicit CBlk070GmlVariabler(CBlk070Gml& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override { SetupPeriods(page); }

    void SetupPeriods(int page);
    void SetRowTexts();
    void SetDeductionTexts(int page, const CNum0& max, const CNum2& percent);
    void ResetCellStates(int page);
    void LockComputedCells(int page);
    void RecalcPage(int page, const CNum0& max, const CNum2& percent);

protected:
    std::vector<int> EnteredCells() const override;
};

// "070Gml", the old employer-contribution layout (body layout 201), kept
// for closings made with it.
class CBlk070Gml : public CContributionBlock
{
public:
    CBlk070Gml();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, 201, 156, -1}; }
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    void FetchValues() override;
    void SetupPeriods(int page) override { PageOf(page).SetupPeriods(page); }

    // Page 0's company-support percentage (at most 100) and maximum.
    CNum2 GetDeductionPercent();
    CNum0 GetDeductionMax();
    CBlk070GmlVariabler& PageOf(int n) const { return *static_cast<CBlk070GmlVariabler*>(GetPage(n)); }
};
