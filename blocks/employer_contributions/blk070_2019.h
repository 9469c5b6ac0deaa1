#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "blocks/employer_contributions/contribution_block.h"

inline constexpr int kBlk070_2019Type = 137;

class CBlk070_2019;

// One page of the 2019 employer-contribution appendix: six payroll months
// and the running "Summa" column. Page 0 also holds the deduction options.
class CBlk070_2019Variabler : public CContributionPage
{
public:
    // Local ids (page 0); page n adds n x 100000.
    static constexpr int kPeriodText = 1000, kRateLabel = 1100, kRate = 1110, kWageLabel = 1350;
    static constexpr int kTotalLabel1 = 1354, kTotalLabel2 = 1355, kBaseHeading = 1680, kBaseLabel = 1760;
    static constexpr int kComputeHeading = 2370, kDeductionHeading = 2400, kComputeLabel = 2460;
    static constexpr int kPaymentLabel = 3000, kDeductionNote = 3111, kBirthYearNote = 3112;
    static constexpr int kRegionalText = 3121, kRegionalPercent = 3122, kPercentSign = 3130;
    static constexpr int kResearchOption = 3160, kResearchText = 3161, kRegionalLabel = 4200;
    static constexpr int kReconcileNote = 5000, kRegionalOption = 5011, kReconcileLabel = 5010;
    static constexpr int kPeriodCopy = 6000;
    static constexpr int kSumWage = 4270, kSumTotal = 4370, kSumBase = 4470, kSumRegional = 4570, kSumCompute = 4670;
    // Rows of the rate, base and computation tables. The young employees'
    // reduced contributions (April 2026 - September 2027) are the last row
    // of each: rate 6, base 7, contribution 12.
    static constexpr int kRateRows = 7, kBaseRows = 8, kComputeRows = 13;
    static constexpr int kYoungRate = 6, kYoungBase = 7, kYoungCompute = 12;

    // Id bases of period column p (0-5).
    static int Wage(int p) { return 1400 + 50 * p; }
    static int Total(int p) { return Wage(p) + 5; }
    static int Base(int p) { return 1860 + 100 * p; }
    static int Regional(int p) { return 4210 + 10 * p; }
    static int Compute(int p) { return p == 0 ? 2500 : 2560 + 100 * (p - 1); }
    static int Payment(int p) { return 3100 + 100 * p; }
    static int RateOf(int p) { return kRate + 10 * p; }
    // Whether a page's local id is a cell of the rate table.
    static bool IsRateCell(int local);

    explicit CBlk070_2019Variabler(CBlk070_2019& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override { SetPeriodsAndRates(page); }

    void SetPeriodsAndRates(int page);
    void SetRowLabels(int page);
    void SetDeductionTexts(int page);
    void UnlockLabelCells(int page);
    void LockComputedCells(int page);
    // Hides the young employees' rate, base and contribution rows of a year
    // far from their reduction (`shown` false), or shows their sums again.
    void ShowYoungRows(int page, bool shown);
    // Hides the base and contribution rows of the user's own rates (rate
    // rows 4 and 5) while the rate row has no caption and nothing stands in
    // them, or shows them again.
    void ShowOwnRateRows(int page);
    void ComputePage(int page);

    CBlkDate& PaymentDate(int p) { return Date(Payment(p)); }
    CBlkBoolF& RegionalOption() { return m_regionalOption; }
    CBlkBoolF& ResearchOption() { return m_researchOption; }
    const CNum0& RegionalCeiling() const { return m_ceiling; }

protected:
    std::vector<int> EnteredCells() const override;

private:
    void ZeroRate(int page, int column, int row);

    CBlk070_2019& m_2019;
    CBlkBoolF m_regionalOption, m_researchOption;
    // The regional-support ceiling per payroll month (not stored).
    CNum0 m_ceiling{7100};
};

// "070_2019", the reconciliation of employer contributions and the special
// payroll tax of one calendar year, January-June on page 1 and July-December
// on page 2. The year is that of the closing date, or of the fiscal year's
// first day when the appendix was made for the start year ("startDatum").
class CBlk070_2019 : public CContributionBlock
{
public:
    CBlk070_2019();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, 254, 156, -1}; }
    void EnsurePages(int n) override;
    void RefreshHeaderCells() override;
    void SetCreateParameter(const std::string& codeText) override;
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    bool ShareHiddenSections() const override { return false; }
    std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int selector) override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;

    // Captions, rates and labels again from the closing (no recalculation).
    void FetchValues() override;
    void SetupPeriods(int page) override { PageAt(page).SetPeriodsAndRates(page); }
    void RefreshPeriodColumns();
    // The year every caption and rate follows.
    int GetYear() const;
    bool GetYearFromStart() const { return m_yearFromStart; }
    void SetYearFromStart(bool on) { m_yearFromStart = on; }
    // Page 0's regional-support percentage (at most 100) and ceiling: empty
    // unless the option is ticked or `force` is set.
    CNum2 GetRegionalPercent(bool force);
    CNum0 GetRegionalMonthlyMax(bool force);

    CBlk070_2019Variabler& PageAt(int n) const { return *static_cast<CBlk070_2019Variabler*>(GetPage(n)); }

protected:
    bool IsRateCell(int local) const override { return CBlk070_2019Variabler::IsRateCell(local); }

private:
    bool m_yearFromStart = false;
};

void RegisterEmployerContributionBlockClasses();
