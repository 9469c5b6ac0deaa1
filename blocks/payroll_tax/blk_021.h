#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "blocks/payroll_tax/payroll_tax_block.h"
#include "util/value/int_value.h"

inline constexpr int kBlk021Type = 34;
inline constexpr int kBlk021GmlType = 86;

// The first forms of the payroll-tax appendix, "021" and its old one-page
// form "021Gml": the special payroll tax on pension costs and the yield tax
// on pension provisions for a fiscal year split at the new year of its end
// year into a first period (the year before) and a second period (the end
// year); every rate is that of its period's calendar year. "021" reads its
// rates from the rates file and books both taxes; "021Gml" has no accounts
// of its own and takes its rates from a table of 1996 to 1999.
class CBlk021Family : public CPayrollTaxBlock
{
public:
    // The recalculation key of the AMF rows: their products are worked out
    // only under it.
    static constexpr int kAmfKey = 1040;

    explicit CBlk021Family(int type);

    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return !HasAccounts(); }
    int ShowFocusAccount(int cellId) override;
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void OnLoaded() override;
    void OnCreated() override { m_new = true; }
    void Clear() override;

    // Year texts, month counts and rates; nothing while the closing is
    // locked.
    void RefreshYearsAndRates();
    // The two periods of the closing's fiscal year, their texts and day
    // counts; the first-period cells are open only when it has days.
    void RefreshPeriods();

    long FirstPeriodDays() const { return m_firstDays.GetState() == VALUESTATE_VALUE ? m_firstDays.GetValue() : 0; }
    long SecondPeriodDays() const { return m_secondDays.GetState() == VALUESTATE_VALUE ? m_secondDays.GetValue() : 0; }
    const CPDate& FirstPeriodStart() const { return m_firstStart; }
    const CPDate& FirstPeriodEnd() const { return m_firstEnd; }
    const CPDate& SecondPeriodStart() const { return m_secondStart; }
    const CPDate& SecondPeriodEnd() const { return m_secondEnd; }

protected:
    // "021" has accounts, a second TGL row, a second page and the totals
    // of both taxes; "021Gml" has none of these.
    bool HasAccounts() const { return GetType() == kBlk021Type; }
    std::span<const int> HeaderSourceCells() const override;
    // The header of page 2 ("021" only).
    void RefreshPageHeaders() override;
    // The status copy follows at the next header refresh only.
    bool StatusCopiedAtOnce() const override { return false; }

private:
    struct SYears
    {
        bool valid = false;
        int first = 0;
        int second = 0;
        bool single = false; // the fiscal year lies in its end year
    };
    SYears Years() const;
    void BindAllCells();
    void SplitFiscalYear();
    void ResetPeriodTexts();
    void EnableFirstPeriodCells(bool enable);
    void ComputeYearFractions();
    // A rate of the year into a cell: from the rates file for "021", from
    // the built-in table for "021Gml".
    void FetchRate(int cell, int kind, int year);

    CLong m_firstDays;
    CLong m_secondDays;
    CPDate m_firstStart{EDateInit::Unset};
    CPDate m_secondStart{EDateInit::Unset};
    CPDate m_firstEnd{EDateInit::Unset};
    CPDate m_secondEnd{EDateInit::Unset};
    bool m_new = false;
};

class CBlk021 : public CBlk021Family
{
public:
    CBlk021() : CBlk021Family(kBlk021Type) {}
};

class CBlk021Gml : public CBlk021Family
{
public:
    CBlk021Gml() : CBlk021Family(kBlk021GmlType) {}
};

// The built-in rates of "021Gml" as fractions (0.039 is 3.9 percent) for
// kinds 0 to 8 and the years 1996 to 1999; no value outside them.
bool GetBuiltInRate(int kind, int year, double& value);
