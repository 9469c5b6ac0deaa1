#pragma once

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070_2016Type = 136;

class CBlk070_2016;

// One page of the 2016 employer-contribution layout: six payroll months with
// five rates, the bases of six kinds of employee, the regional-support and
// research deductions, what was reported and paid, the payment day and the
// running Summa column.
class CBlk070_2016Variabler : public CContributionPage
{
public:
    static int Label(int k) { return 1000 + 10 * k; }
    static int Copy(int k) { return 6000 + 10 * k; }
    static int Rate(int k) { return 1110 + 10 * k; }
    static int Base(int k) { return 1400 + 50 * k; }
    static int Kind(int k) { return 1860 + 100 * k; }
    static int Regional(int k) { return 4210 + 10 * k; }
    static int Recon(int k) { return k == 0 ? 2500 : 2560 + 100 * (k - 1); }
    static int Payment(int k) { return 3100 + 100 * k; }
    static constexpr int kSumBase = 4270, kSumTotal = 4370, kSumKind = 4470, kSumRegional = 4570, kSumRecon = 4670;
    static constexpr int kRegionalOption = 5011, kRegionalPercent = 3122, kResearchOption = 3160,
                         kResearchPercent = 3162, kReconcileNote = 5000, kReconcileLabel = 5010;

    explicit CBlk070_2016Variabler(CBlk070_2016& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override { SetupPeriods(page); }

    void SetupPeriods(int page);
    void SetRowTexts(int page);
    void SetDeductionTexts(int page);
    void ResetCellStates(int page);
    void LockComputedCells(int page);
    void RecalcPage(int page);

    CBlkBoolF& RegionalOption() { return m_regionalOption; }
    CBlkBoolF& ResearchOption() { return m_researchOption; }
    const CNum0& RegionalCap() const { return m_regionalCap; }
    const CNum0& ResearchCap() const { return m_researchCap; }

protected:
    std::vector<int> EnteredCells() const override;

private:
    // Year and month of column k of page p.
    void ColumnOf(int page, int k, int& year, int& month) const;
    bool UnderTwentySixOpen(int page) const;

    CBlk070_2016& m_2016;
    CBlkBoolF m_regionalOption, m_researchOption;
    // Caps per payroll month (not stored).
    CNum0 m_regionalCap{7100}, m_researchCap{230000};
};

// "070_2016", the 2016 layout (body layout 252), kept for closings made with
// it. Its rates and captions follow the year 2016, or, for a block made for
// the start or the end of the fiscal year, that year and the fiscal year's
// own months.
class CBlk070_2016 : public CContributionBlock
{
public:
    CBlk070_2016();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, 252, 156, -1}; }
    void EnsurePages(int n) override;
    void SetCreateParameter(const std::string& codeText) override;
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    bool ShareHiddenSections() const override { return false; }
    std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int selector) override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    void FetchValues() override;
    void SetupPeriods(int page) override { PageOf(page).SetupPeriods(page); }

    int GetRateYear() const;
    bool StartDateFlag() const { return m_startDate; }
    bool FixedYearFlag() const { return m_fixedYear; }
    void SetFlags(bool startDate, bool fixedYear)
    {
        m_startDate = startDate;
        m_fixedYear = fixedYear;
    }
    // Page 0's regional-support percentage (at most 100) and cap, while its
    // option is ticked or `force` is set; the research ones while theirs is.
    CNum2 GetDeductionPercent(bool force);
    CNum0 GetDeductionMax(bool force);
    CNum2 GetResearchDeductionPercent();
    CNum0 GetResearchDeductionMax();
    CBlk070_2016Variabler& PageOf(int n) const { return *static_cast<CBlk070_2016Variabler*>(GetPage(n)); }

private:
    bool m_startDate = false;
    bool m_fixedYear = true;
};
