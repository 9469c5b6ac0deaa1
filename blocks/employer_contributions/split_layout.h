#pragma once

#include <vector>

#include "blocks/employer_contributions/contribution_block.h"

// The layouts from 2007 to the new layout split the base by contribution
// category on one page shape: rates T+r, the base B+0..2 and its total
// B+5, the category bases C+n, the company-support bases D+0 (computed)
// and D+1 (typed), the contributions R+n with the posted staff's amount,
// the two deductions, the reported total, the amount paid and the
// difference, and a running Summa column. A layout differs only in its
// rates, its categories, its captions and its defaults, which this table
// holds.
struct SCaptionText
{
    int cell;
    const char* text;
};

struct SSplitLayout
{
    int type;
    int bodyLayout;
    // Rates-file id of each rate row.
    std::vector<int> rateIds;
    // Category rows C+1 ... (C+0 is the full-rate base, computed).
    int categories;
    // Contribution rows R+0 ... before the posted staff's row: the rate row
    // and the category row of each (R+0, the full contribution, is cut
    // toward zero; the others are rounded).
    std::vector<std::pair<int, int>> contributions;
    // The category rows whose bases form the company-support base.
    std::vector<int> supportBase;
    std::vector<SCaptionText> rowTexts;
    std::vector<SCaptionText> deductionTexts;
    // Defaults of page 0: percentages in hundredths, maxima in kronor.
    int supportPercent, supportMax, extendedPercent, extendedMax;
    // The reconciliation note on the last page (5000, caption 5010).
    bool reconciliationNote;
};

class CSplitLayoutBlock;

class CSplitLayoutPage : public CContributionPage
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
    static constexpr int kSupportPercent = 3101, kSupportMax = 3102, kExtendedPercent = 3122, kExtendedMax = 3124;
    static constexpr int kReconcileNote = 5000, kReconcileLabel = 5010;

    CSplitLayoutPage(CSplitLayoutBlock& block, const SSplitLayout& layout);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override { SetupPeriods(page); }

    void SetupPeriods(int page);
    void SetRowTexts();
    void SetDeductionTexts(int page);
    void ResetCellStates(int page);
    void LockComputedCells(int page);
    void RecalcPage(int page);

    // Rows of the contribution group R: the posted staff's amount, the two
    // deductions, the reported total, the amount paid and the difference.
    int PostedRow() const { return static_cast<int>(m_layout.contributions.size()); }
    int SupportRow() const { return PostedRow() + 1; }
    int ExtendedRow() const { return PostedRow() + 2; }
    int ReportedRow() const { return PostedRow() + 3; }
    int PaidRow() const { return PostedRow() + 4; }
    int DifferenceRow() const { return PostedRow() + 5; }
    int ReconRows() const { return PostedRow() + 6; }

protected:
    std::vector<int> EnteredCells() const override;

private:
    CSplitLayoutBlock& m_split;
    const SSplitLayout& m_layout;
};

class CSplitLayoutBlock : public CContributionBlock
{
public:
    explicit CSplitLayoutBlock(const SSplitLayout& layout);

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override { return {158, m_layout.bodyLayout, 156, -1}; }
    void Recalculate(int calcKey, int cellId) override;
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    void FetchValues() override;
    void SetupPeriods(int page) override { PageOf(page).SetupPeriods(page); }

    // Page 0's company-support (`first`) or extended company-support
    // percentage (at most 100) and maximum.
    CNum2 GetDeductionPercent(bool first);
    CNum0 GetDeductionMax(bool first);
    CSplitLayoutPage& PageOf(int n) const { return *static_cast<CSplitLayoutPage*>(GetPage(n)); }
    const SSplitLayout& Layout() const { return m_layout; }

protected:
    // The cell whose layout item takes the headings' font (0: none).
    virtual int AdjustedCell() const { return 0; }

private:
    const SSplitLayout& m_layout;
};
