#pragma once

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070_2009Type = 109;

class CBlk070_2009;

// One page of the 2009 employer-contribution layout: six payroll months with
// four rates, the bases of the full rate, those born 1983-1989, the old-age
// pension fee and employers without a fixed establishment, the regional
// support of two age groups under one cap, what was reported and paid, the
// payment day and the running Summa column.
class CBlk070_2009Variabler : public CContributionPage
{
public:
    static int Label(int k) { return 1000 + 10 * k; }
    static int Rate(int k) { return 1110 + 10 * k; }
    static int Base(int k) { return 1400 + 50 * k; }
    static int Calc(int k) { return 1860 + 100 * k; }
    static int Regional(int k) { return 4210 + 10 * k; }
    static int Recon(int k) { return k == 0 ? 2500 : 2560 + 100 * (k - 1); }
    static int Payment(int k) { return 3100 + 100 * k; }
    static constexpr int kSumBase = 4270, kSumTotal = 4370, kSumCalc = 4470, kSumRegional = 4570, kSumRecon = 4670;
    static constexpr int kOlderOption = 5011, kOlderPercent = 3122, kYoungerOption = 3141, kYoungerPercent = 3143,
                         kCap = 3124, kReconcileNote = 5000, kReconcileLabel = 5010;

    explicit CBlk070_2009Variabler(CBlk070_2009& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override { SetupPeriods(page); }

    void SetupPeriods(int page);
    void SetRowTexts();
    void SetDeductionTexts(int page, const CNum2& older, const CNum2& younger);
    void ResetCellStates(int page);
    void LockComputedCells(int page);
    void RecalcPage(int page);

    CBlkBoolF& OlderOption() { return m_olderOption; }
    CBlkBoolF& YoungerOption() { return m_youngerOption; }

protected:
    std::vector<int> EnteredCells() const override;

private:
    CBlk070_2009& m_2009;
    CBlkBoolF m_olderOption, m_youngerOption;
};

// "070_2009", the 2009 layout (body layout 213), kept for closings made
// with it.
class CBlk070_2009 : public CContributionBlock
{
public:
    CBlk070_2009();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, 213, 156, -1}; }
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    bool ShareHiddenSections() const override { return false; }
    std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int selector) override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    void FetchValues() override;
    void SetupPeriods(int page) override { PageOf(page).SetupPeriods(page); }

    // Page 0's regional-support percentages (at most 100) and their shared
    // cap: the older group's while its option is ticked, the younger
    // group's while its option is, the cap while either is, or all with
    // `force`.
    CNum2 GetDeductionPercent(bool force);
    CNum2 GetSecondDeductionPercent(bool force);
    CNum0 GetDeductionMax(bool force);
    CBlk070_2009Variabler& PageOf(int n) const { return *static_cast<CBlk070_2009Variabler*>(GetPage(n)); }

private:
    CNum2 CappedPercent(int cell);
};
