#pragma once

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070_2009Type = 109;
inline constexpr int kBlk070_2009_1Type = 115;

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
                         kCap = 3124, kReconcileNote = 5000, kReconcileLabel = 5010, kResearchOption = 3160,
                         kResearchPercent = 3162, kFootnote = 3150;

    // Rows of the contribution group: the revised layout has a research
    // row after the regional one.
    int ResearchRow() const { return 6; }
    int ReportedRow() const { return m_revised ? 7 : 6; }
    int PaidRow() const { return ReportedRow() + 1; }
    int DifferenceRow() const { return ReportedRow() + 2; }
    int ReconRows() const { return ReportedRow() + 3; }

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
    CBlkBoolF& ResearchOption() { return m_researchOption; }
    const CNum0& RegionalCap() const { return m_regionalCap; }
    const CNum0& ResearchCap() const { return m_researchCap; }

protected:
    std::vector<int> EnteredCells() const override;

private:
    CBlk070_2009& m_2009;
    const bool m_revised;
    CBlkBoolF m_olderOption, m_youngerOption, m_researchOption;
    // The revised layout's caps per payroll month (not stored).
    CNum0 m_regionalCap{7100}, m_researchCap{230000};
};

// "070_2009", the 2009 layout (body layout 213), kept for closings made
// with it.
class CBlk070_2009 : public CContributionBlock
{
public:
    CBlk070_2009() : CBlk070_2009(kBlk070_2009Type) {}

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, IsRevised() ? 219 : 213, 156, -1}; }
    // The revised 2009 layout ("070_2009_1"): research deduction, captions
    // by the birth years of the fiscal year, rates of no year after 2014.
    bool IsRevised() const { return GetType() == kBlk070_2009_1Type || m_revisedType; }
    // The year of the captions' birth years: the fiscal year's first year,
    // at most 2014.
    int GetAgeLimitYear() const;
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
    CNum2 GetResearchDeductionPercent();
    CNum0 GetResearchDeductionMax();
    CBlk070_2009Variabler& PageOf(int n) const { return *static_cast<CBlk070_2009Variabler*>(GetPage(n)); }

protected:
    explicit CBlk070_2009(int type);

private:
    CNum2 CappedPercent(int cell);
    bool m_revisedType = false;
};

class CBlk070_2009_1Variabler : public CBlk070_2009Variabler
{
public:
    using CBlk070_2009Variabler::CBlk070_2009Variabler;
};

// "070_2009_1", the revised 2009 layout (body layout 219), kept for
// closings made with it.
class CBlk070_2009_1 : public CBlk070_2009
{
public:
    CBlk070_2009_1() : CBlk070_2009(kBlk070_2009_1Type) {}
    std::unique_ptr<CBlkVariabler> CreatePage() override;
};
