#pragma once

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070_2015Type = 135;

class CBlk070_2015;

// One page of the 2015 employer-contribution layout: six months of 2015 with
// seven rates (the youth bands by month), the bases of seven bands, the
// regional support with its youth part, the research deduction, what was
// reported and paid, the payment day and the running Summa column.
class CBlk070_2015_Variabler : public CContributionPage
{
public:
    static int Label(int k) { return 1000 + 10 * k; }
    static int Copy(int k) { return 6000 + 10 * k; }
    static int Rate(int k) { return 1110 + 10 * k; }
    static int Base(int k) { return 1400 + 50 * k; }
    static int Band(int k) { return 1860 + 100 * k; }
    static int Regional(int k) { return 4210 + 10 * k; }
    static int Recon(int k) { return k == 0 ? 2500 : 2560 + 100 * (k - 1); }
    static int Payment(int k) { return 3100 + 100 * k; }
    static constexpr int kSumBase = 4270, kSumTotal = 4370, kSumBand = 4470, kSumRegional = 4570, kSumRecon = 4670;
    static constexpr int kRegionalOption = 5011, kRegionalPercent = 3122, kYouthOption = 3141, kYouthPercent = 3143,
                         kResearchOption = 3160, kResearchPercent = 3162, kReconcileNote = 5000,
                         kReconcileLabel = 5010;

    explicit CBlk070_2015_Variabler(CBlk070_2015& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override { SetupPeriods(page); }

    void SetupPeriods(int page);
    void SetRowTexts();
    void SetDeductionTexts(int page);
    void ResetCellStates(int page);
    void LockComputedCells(int page);
    void RecalcPage(int page);

    CBlkBoolF& RegionalOption() { return m_regionalOption; }
    CBlkBoolF& YouthOption() { return m_youthOption; }
    CBlkBoolF& ResearchOption() { return m_researchOption; }
    const CNum0& RegionalCap() const { return m_regionalCap; }
    const CNum0& ResearchCap() const { return m_researchCap; }

protected:
    std::vector<int> EnteredCells() const override;

private:
    CBlk070_2015& m_2015;
    CBlkBoolF m_regionalOption, m_youthOption, m_researchOption;
    CNum0 m_regionalCap{7100}, m_researchCap{230000};
};

// "070_2015", the 2015 layout (body layout 251): always the months of 2015;
// kept for closings made with it.
class CBlk070_2015 : public CContributionBlock
{
public:
    CBlk070_2015();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, 251, 156, -1}; }
    void EnsurePages(int n) override;
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    // The second printed page shows no check boxes.
    bool IsCheckBoxSuppressed(int /*cellId*/, int page) const override { return page == 2; }
    bool ShareHiddenSections() const override { return false; }
    std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int selector) override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    void FetchValues() override;
    void SetupPeriods(int page) override { PageOf(page).SetupPeriods(page); }

    CNum2 GetDeductionPercent(bool force);
    CNum2 GetSecondDeductionPercent(bool force);
    CNum0 GetDeductionMax(bool force);
    CNum2 GetResearchDeductionPercent();
    CNum0 GetResearchDeductionMax();
    CBlk070_2015_Variabler& PageOf(int n) const { return *static_cast<CBlk070_2015_Variabler*>(GetPage(n)); }

private:
    CNum2 CappedPercent(int cell);
};
