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

// Shared arithmetic of the appendix blocks: sums, rounding, the sign
// convention of account balances, booking proposals (postings that would
// bring an account to the value a block computed) and VAT rows.

// ---- rounding and sums ------------------------------------------------------

// Half away from zero to 0.01; toward zero to tens. The value's change
// notification runs.
void RoundToCents(CNum& value);
void TruncateToTens(CNum& value);
// Toward zero to hundreds (the taxable result of a tax return: 12 399 gives
// 12 300, -12 399 gives -12 300); the change notification runs.
void TruncateToHundreds(CNum& value);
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

// ---- booking proposals --------------------------------------------------------

// Every maker appends its entries to `out` and answers how many it added.
// A difference that is not a value (invalid) never gives an entry.
int MakeAdjustProposal(const CKontoHanterare& accounts, int account, const CNum& target, BookingProposals& out);
// The transfer comes also over the blocks' accounts interface (its balance
// after closing transactions, an empty one counting as 0), so that the
// blocks that work on it share it. amount is rounded to cents first.
int MakeTransferProposal(const CKontoHanterare& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out);
int MakeTransferProposal(const IBlkAccounts& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out);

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
