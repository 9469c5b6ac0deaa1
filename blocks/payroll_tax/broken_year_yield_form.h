#pragma once

#include <span>
#include <string>
#include <vector>

#include "blocks/payroll_tax/pension_yield_page.h"

// The broken-year forms of 2007 to 2009 with the yield taxes ("021NB",
// "021NB_2008", "021NB_2009", "021NB_2009_2"): one page 1 with the payroll
// tax on pension costs and the yield taxes on pension provisions and on
// foreign capital insurance, and a page 2 with the workers' premiums and
// the ITP premiums of both calendar-year parts of the fiscal year. The
// forms differ only in the workers' rows of page 2.
class CBrokenYearYieldForm : public CPensionYieldPage
{
public:
    // A workers' row of page 2: wage sum, rate and premium cells, the rate's
    // kind and whether the row belongs to the first calendar-year part.
    struct SWorkerRow
    {
        int wage, rate, premium, kind;
        bool part1;
    };
    // What sets one form apart from the others.
    struct SForm
    {
        int type;
        std::span<const SWorkerRow> workers;
        // Age limits shown beside the age-band rows of part 1 (2067 besides
        // 2065 and 24001) and of part 2 (2066, 2068 and 24002).
        bool youngBand1;
        bool ageBands2;
        // The page-2 status copy follows every change of the status.
        bool statusFollows;
    };

    explicit CBrokenYearYieldForm(const SForm& form);

    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    void Recalculate(int calcKey, int cellId) override;
    int ShowFocusAccount(int cellId) override;
    void Clear() override;

    // Periods, age limits, month counts and rates from the closing's dates;
    // nothing while the closing is locked.
    void FetchPeriodsAndRates();
    // The share of a year that the yield tax on pension provisions covers,
    // as the last recalculation found it.
    double YieldTaxYearFraction() const { return m_yieldFraction; }

protected:
    void FetchYearRates() override { FetchPeriodsAndRates(); }
    std::span<const int> HeaderSourceCells() const override;
    // The header of page 2.
    void RefreshPageHeaders() override;
    // The first form copies the status at the next header refresh only.
    bool StatusCopiedAtOnce() const override { return m_form.statusFollows; }

private:
    void BindAllCells();
    void ClearFetchedValues();
    void ComputeYearFractions();

    SForm m_form;
    double m_yieldFraction = 0.0;
};
