#pragma once

#include <optional>
#include <span>
#include <vector>

#include "blocks/booking_proposal.h"
#include "util/value/date.h"
#include "util/value/num_types.h"

class CKontoHanterare;
class IBlkAccounts;
class CConstantHandler;

// Shared arithmetic of the appendix blocks: sums, rounding, date checks
// against the fiscal year, the sign convention of account balances and
// booking proposals (postings that would bring an account to the value a
// block computed).

// ---- rounding and sums ------------------------------------------------------

// Half away from zero to 0.01 / to whole units; toward zero to tens. The
// value's change notification runs.
void RoundToCents(CNum& value);
CNum& RoundToWholeUnits(CNum& value);
void TruncateToTens(CNum& value);
// Toward zero to hundreds (the taxable result of a tax return: 12 399 gives
// 12 300, -12 399 gives -12 300); the change notification runs.
void TruncateToHundreds(CNum& value);
// target takes the source's value (a non-value gives 0 with its state), cut
// to whole units and then to tens.
void AssignTruncatedToTens(const CNum& source, CNum& target);
// The smaller of two amounts; an empty or invalid one gives the other.
const CNum& MinOfAmounts(const CNum& a, const CNum& b);
int AbsInt(int n);

// target = 0, then every cell added top to bottom (an invalid cell makes the
// sum invalid, an empty one counts as 0).
template <class Cell>
void SumNumberCells(CNum& target, std::span<Cell> cells)
{
    target = CNum2(0);
    for (const CNum& cell : cells)
        target += cell;
}
// The same, rounded to cents after every addition.
template <class Cell>
void SumRoundedToCents(std::span<Cell> cells, CNum& target)
{
    CNum2 sum(0);
    for (const CNum& cell : cells)
    {
        // A non-value sum keeps its state (and value 0).
        sum.Add(cell, sum);
        sum.Round(2);
    }
    target = sum;
}

// ---- dates ------------------------------------------------------------------

// The closing's fiscal year and the end of its closing period.
struct CClosingDates
{
    CPDate fiscalStart{EDateInit::Unset};
    CPDate fiscalEnd{EDateInit::Unset};
    CPDate periodEnd{EDateInit::Unset};
};

// A date without a value is not inside the fiscal year.
bool IsDateInFiscalYear(const CClosingDates& dates, const CPDate& date);
// A date without a value passes; else the closing period bounds it.
bool IsDateInClosingPeriod(const CClosingDates& dates, const CPDate& date);
// Days from start to end, both included; 365 when a date has no value.
int DaysInPeriod(const CPDate& start, const CPDate& end);
int MonthsInPeriod(const CPDate& start, const CPDate& end);
// 1.0 for an exact year (end the day before start's first anniversary)
// when exactYear is set, else the days of the period / 365.
double YearFractionOfPeriod(const CPDate& start, const CPDate& end, bool exactYear);
int NextMonth(int& month, int& year);
int AdvancePeriodCounter(int& counter);

// ---- account signs ----------------------------------------------------------

// The class of an account for the sign rule: its base account, else its own
// number when below 1000 or of main number 9000-9999, else 0; 0 for an
// account that does not exist. The credit class is taken from the credit
// base account the same way.
int GetAccountClass(const CKontoHanterare& accounts, int account);
int GetAccountCreditClass(const CKontoHanterare& accounts, int account);
// 2000-2999, 1869, 3000-8999 and 1000-1599 ending in 9.
bool IsNegatingClass(int accountClass);

CNum2 ApplyAccountSign(const CKontoHanterare& accounts, int account, const CNum& amount);
CNum2 ApplyReversedAccountSign(const CKontoHanterare& accounts, int account, const CNum& amount);
CNum0 ApplyAccountSignWhole(const CKontoHanterare& accounts, int account, const CNum& amount);
// The same over the blocks' accounts interface: the class is its effective
// base account, the credit class its base account for credit balances.
CNum2 ApplyAccountSign(const IBlkAccounts& accounts, int account, const CNum& amount);
CNum2 ApplyReversedAccountSign(const IBlkAccounts& accounts, int account, const CNum& amount);
CNum0 ApplyAccountSignWhole(const IBlkAccounts& accounts, int account, const CNum& amount);

// ---- booking proposals --------------------------------------------------------


// Every maker appends its entries to `out` and answers how many it added.
// A difference that is not a value (invalid) never gives an entry.
// The adjusting makers come in both forms too; the blocks that work on the
// accounts interface sign by what it answers of the chart.
int MakeAdjustProposal(const CKontoHanterare& accounts, int account, const CNum& target, BookingProposals& out);
int MakeAdjustProposal(const IBlkAccounts& accounts, int account, const CNum& target, BookingProposals& out);
int MakeAdjustProposalReversed(const CKontoHanterare& accounts, int account, const CNum& target,
                               BookingProposals& out);
int MakeAdjustProposalReversed(const IBlkAccounts& accounts, int account, const CNum& target,
                               BookingProposals& out);
int MakeAdjustProposalWithExtra(const CKontoHanterare& accounts, int account, const CNum& target,
                                const CNum& extra, BookingProposals& out);
int MakeAdjustProposalWithExtra(const IBlkAccounts& accounts, int account, const CNum& target,
                                const CNum& extra, BookingProposals& out);
// The makers below that need no account signs come also over the blocks'
// accounts interface (its balance after closing transactions, an empty one
// counting as 0), so that the blocks that work on it share them.
//
// amount is rounded to cents first.
int MakeTransferProposal(const CKontoHanterare& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out);
int MakeTransferProposal(const IBlkAccounts& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out);
int MakeTwoAccountProposal(const CKontoHanterare& accounts, int a, const CNum& qa, int b, const CNum& rb,
                           BookingProposals& out);
int MakeTwoAccountProposal(const IBlkAccounts& accounts, int a, const CNum& qa, int b, const CNum& rb,
                           BookingProposals& out);
int MakeThreeAccountProposal(const CKontoHanterare& accounts, int a, const CNum& qa, int b, const CNum& rb, int c,
                             const CNum& sc, BookingProposals& out);
int MakeThreeAccountProposal(const IBlkAccounts& accounts, int a, const CNum& qa, int b, const CNum& rb, int c,
                             const CNum& sc, BookingProposals& out);
int MakeThreeAccountProposalSwapped(const CKontoHanterare& accounts, int a, int b, int c, const CNum& q,
                                    const CNum& r, const CNum& s, BookingProposals& out);
int MakeAdjustAndRowsProposal(const CKontoHanterare& accounts, int account, const CNum& target,
                              std::span<const CNum2> rowAmounts, std::span<const int> rowAccounts, bool debitRows,
                              bool skipFirst, BookingProposals& out);
int MakeAdjustAndRowsProposal(const IBlkAccounts& accounts, int account, const CNum& target,
                              std::span<const CNum2> rowAmounts, std::span<const int> rowAccounts, bool debitRows,
                              bool skipFirst, BookingProposals& out);
int MakeFourAccountProposal(const CKontoHanterare& accounts, int a, int b, int c, int d, const CNum& q,
                            const CNum& r, const CNum& s, const CNum& t, BookingProposals& out);
int MakeFourAccountProposal(const IBlkAccounts& accounts, int a, int b, int c, int d, const CNum& q,
                            const CNum& r, const CNum& s, const CNum& t, BookingProposals& out);
int MakeSumAndRestProposal(const CKontoHanterare& accounts, int a, int b, const CNum& s, BookingProposals& out);
int MakeSumAndRestProposal(const IBlkAccounts& accounts, int a, int b, const CNum& s, BookingProposals& out);

// The whole-number target as a two-decimal value, then MakeAdjustProposal.
int MakeAdjustProposalWhole(const CKontoHanterare& accounts, int account, const CNum& target, BookingProposals& out);
int MakeAdjustProposalWhole(const IBlkAccounts& accounts, int account, const CNum& target, BookingProposals& out);

// ---- dated rows -----------------------------------------------------------------

// A table of four columns whose cell ids are base + row: two date columns
// (for the interest row: the row's date and the rate), an amount column and
// the result column (whole units), with the sum of the results.
struct CDatedRowTable
{
    int bases[4] = {0, 0, 0, 0};
    int rows = 0;
    CPDate* firstDates = nullptr;
    CPDate* secondDates = nullptr; // unused by the interest row
    CNum* rates = nullptr;         // the interest row only
    CNum* amounts = nullptr;
    CNum* results = nullptr;
    CNum* sum = nullptr;
};

// Interest from the row's date (first dates) to the interest date, both
// included: amount x rate % x days / 365, in whole units; 0 when the row's
// date is missing or after the interest date, or rate or amount is empty;
// invalid when rate or amount is. A change in the result column only sums. False when the cell is in none of
// the columns.
bool ComputeInterestRow(const CDatedRowTable& table, int changedCell, const CPDate& interestDate);
// The share of the row's period (first to second date) up to the cut-off
// date: with `share` a row starting after the cut-off gives 0, without it
// a row wholly after the cut-off gives its amount; otherwise amount / days
// of the period x days up to the cut-off. Nothing is computed with `skip`
// or for a change in the result column, but the sum is. A row without both
// dates gets an empty result.
bool ComputePeriodShareRow(const CDatedRowTable& table, int changedCell, const CPDate& cutOff, bool share,
                           bool skip);
// What remains of the amount after the cut-off date: the whole amount for a
// row wholly after it, else amount - amount / days of the period x days up
// to the cut-off (at most the period's days: nothing for a row wholly
// before it).
bool ComputePeriodRemainderRow(const CDatedRowTable& table, int changedCell, const CPDate& cutOff);

// ---- VAT rows -----------------------------------------------------------------

// The constant id and keyword of the VAT rate in the rates file.
inline constexpr int kVatRateConstantId = 1100;
inline constexpr const char* kVatRateKeyword = "MOMSSATS";
// The VAT rate (a fraction, 0.25 for 25 %) of `year` (the key is one of the
// program-wide table's added keys). No value when the store has none.
std::optional<double> GetVatRate(CConstantHandler& constants, int year);

// One VAT table: three columns (net, VAT, gross) of `rows` cells whose ids
// are base + row, and the sum of each column.
struct CVatTable
{
    int bases[3] = {0, 0, 0};
    int rows = 35;
    CNum* net = nullptr;   // rows cells each
    CNum* vat = nullptr;
    CNum* gross = nullptr;
    CNum* netSum = nullptr;
    CNum* vatSum = nullptr;
    CNum* grossSum = nullptr;
};

// Completes the row of the changed cell from the rate (VAT = net x rate;
// from a gross amount VAT = gross x rate / (1 + rate)), then the sums. False
// (nothing changed) when the cell is in none of the columns or no rate is
// given.
bool ComputeVatRow(const CVatTable& table, int changedCell, std::optional<double> rate);
