#pragma once

#include "util/value/num_types.h"

class CKopplingsTabellData;
class IKontoBlockLookup;
class IKontoReportHeading;

// What the account store reads from the rest of the program: the open
// closing's fields, the closing transactions, the block collection, the
// annual report and the result window. The program implements it over its
// closing object; the defaults describe a closing without any of them.
class IKontoEnvironment
{
public:
    virtual ~IKontoEnvironment() = default;
    // 0 not determined, 1 the old chart, 2 and 3 the later charts.
    virtual int GetChartType() const { return 2; }
    // 1 Aktiebolag, 2 Ideell förening, 3 Handelsbolag, 4 Enskild firma.
    virtual int GetCompanyType() const { return 1; }
    // Period code of the fiscal year's end (GetDeclarationPeriodCode).
    virtual int GetPeriodCode() const { return 0; }
    virtual bool HasNoPreviousYearDates() const { return false; }
    // Debit and credit of the closing transactions on an account (removed
    // rows left out); a zero sum is empty.
    virtual void SumKontoTrans(int /*number*/, CNum2& debit, CNum2& credit) const
    {
        debit.SetEmpty();
        credit.SetEmpty();
    }
    virtual CKopplingsTabellData* GetMappingTable() const { return nullptr; }
    virtual const IKontoBlockLookup* GetBlockLookup() const { return nullptr; }
    // The top-level headings of the annual report's data document; null when
    // there is no report.
    virtual int GetReportHeadingCount() const { return 0; }
    virtual IKontoReportHeading* GetReportHeading(int /*index*/) const { return nullptr; }
    // The cached totals changed: the result window refreshes.
    virtual void OnResultatInvalidated() {}
    // A book balance or the accounts behind the statement rows changed: the
    // pages computed from them follow.
    virtual void OnStatementAccountsChanged() {}
    // An appendix block linked a field to `konto` (0: let it go), in place
    // of `oldKonto` when `replaced`: the windows that list the appendices
    // of an account follow.
    virtual void OnKontoLinkChanged(int /*konto*/, int /*oldKonto*/, bool /*replaced*/) {}
};
