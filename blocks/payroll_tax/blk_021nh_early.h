#pragma once

#include <span>
#include <string>
#include <vector>

#include "blocks/payroll_tax/pension_yield_page.h"

inline constexpr int kBlk021NHType = 94;
inline constexpr int kBlk021NH2008Type = 107;
inline constexpr int kBlk021NH2009Type = 112;

// The calendar-year forms "021NH", "021NH_2008" and "021NH_2009": the
// special payroll tax on pension costs and the yield taxes on pension
// provisions and foreign capital insurance (page 1), with a breakdown of
// the workers' premiums and of the ITP premiums (page 2). The three share
// their cells but for the workers' breakdown: the older two count three
// age bands, the 2009 form two wage bands over and under 7.5 income base
// amounts.
class CBlk021NHEarly : public CPensionYieldPage
{
public:
    // Recalculation groups: a change in the workers' breakdown reruns every
    // section, one in the ITP breakdown starts there; any other group only
    // the yield-tax debt.
    static constexpr int kWorkersGroup = 1058;
    static constexpr int kItpGroup = 1072;
    static constexpr int kYieldDebtGroup = 1033;

    explicit CBlk021NHEarly(int type);

    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    void Recalculate(int calcKey, int cellId) override;
    void OnCreated() override { m_new = true; }
    void Clear() override;

    // The year's rates, dates and counts; nothing while the closing is
    // locked or when the fiscal year spans two calendar years.
    void FetchYearConstants();

protected:
    // The 2009 form counts two wage bands in place of three age bands.
    bool HasAgeBands() const { return GetType() != kBlk021NH2009Type; }
    void FetchYearRates() override { FetchYearConstants(); }
    std::span<const int> HeaderSourceCells() const override;
    // The header of page 2.
    void RefreshPageHeaders() override;

private:
    void BindAllCells();
    void SetGroup(int group, std::initializer_list<int> ids);
    void ClearYearConstants();

    bool m_new = false;
};

class CBlk021NH : public CBlk021NHEarly
{
public:
    CBlk021NH() : CBlk021NHEarly(kBlk021NHType) {}
};

class CBlk021NH_2008 : public CBlk021NHEarly
{
public:
    CBlk021NH_2008() : CBlk021NHEarly(kBlk021NH2008Type) {}
};

class CBlk021NH_2009 : public CBlk021NHEarly
{
public:
    CBlk021NH_2009() : CBlk021NHEarly(kBlk021NH2009Type) {}
};
