#pragma once

#include <string>
#include <vector>

#include "transactions/trans_context.h"
#include "transactions/vouchers/trans_hanterare.h"

// One proposed row handed to the booking dialog: an account, an amount and
// the side (1 debit, 2 credit, anything else no amount).
struct BookingEntry
{
    static constexpr int kDebit = 1;
    static constexpr int kCredit = 2;
    CInt account;
    CNum2 amount;
    int side = 0;
};

// The sums the transaction dialog shows: every row that is not removed
// counts, whether or not the register knows its account; rows on accounts
// the register lacks are listed so that the dialog can flag them.
struct CTransSums
{
    CNum2 debit;
    CNum2 credit;
    CNum2 difference;
    std::vector<int> unknownAccounts; // ascending, each once
};
CTransSums ComputeTransSums(const CTrans& trans, const ITransAccounts* accounts);

// Fills a working copy with a proposal: the content is cleared (the text is
// kept), the number and series become the next of the series to be booked,
// the date the fiscal year's end, and each entry one row (a negative amount
// made positive). The row balances are recomputed.
void ApplyBookingProposal(CTrans& working, const std::vector<BookingEntry>& entries);

// An account of the chart as the year's result proposal sees it.
struct CChartAccount
{
    int number = 0;
    int base = 0; // the base account it is mapped to; 0: not mapped
    std::string name;
};

// The facts the year's result proposal rests on.
struct CYearResultFacts
{
    // Sum of the balances of the income-statement accounts, debit positive
    // (a profit is negative); invalid or 0: nothing to book.
    CNum2 result;
    // Digits of the account numbers in use (4, 5 or 6).
    int accountDigits = 4;
    // Company type 1-4 (0: none chosen).
    int companyType = 0;
    // The closing's chart: 1 for the old chart whose equity account is 2999.
    int chartType = 0;
    // Every account of the chart, for a chart whose own result accounts
    // are not the standard numbers.
    std::vector<CChartAccount> chart;
};

// The two entries that book the year's result away: the result account
// (8999) and the balance-sheet account (2099, 2069 or 2019; 2999 with the
// old chart), both brought to zero. A profit debits the result account and
// credits the balance-sheet account; a loss the other way round. Candidates
// are tried from the longest account length down. A chart without them
// gives its own: an account mapped to the standard account's base account
// (the statements' year's-result rows), else for the result account one in
// 8990-8999 and for the balance-sheet account one of its range (2090-2099
// and so on) that is mapped nowhere else and named as the year's result.
// An entry whose account is not found has no account. Empty for a result
// of 0 or an invalid one; without a company type only the result entry.
std::vector<BookingEntry> BuildYearResultProposal(const CYearResultFacts& facts, const ITransAccounts& accounts);

// A standard account the proposal found no account for: the number to
// create (the chart's length) and its base account, the one of the
// statements' row of the year's result (the old chart's 2999 is mapped to
// the equity account of the company type, not to the base chart's 2999).
struct CMissingResultAccount
{
    int number = 0;
    int base = 0;
};
// The entries of a year's result proposal that have no account, as the
// standard accounts that would take them (result account first).
std::vector<CMissingResultAccount> MissingYearResultAccounts(const CYearResultFacts& facts,
                                                             const std::vector<BookingEntry>& entries);

// The rows (1-based, in row order) that carry an amount but no account:
// saving would lose their amounts, so a booking with any is refused.
std::vector<int> RowsWithAmountWithoutAccount(const CTrans& trans);

// The booking dialog's saves. Both need a working copy that is not empty
// and has an account on every row with an amount (false otherwise); the
// working copy gets the user's signature and today's
// registration date, loses its rows without account and is marked stored.
// As a new closing transaction in the series to be booked:
CTrans* SaveBookingAsNew(CTransHanterare& store, CTrans& working);
// The rows added to a transaction the user picked; false for a target that
// is not in the store or is exported.
bool AddBookingRowsTo(CTransHanterare& store, CTrans& target, CTrans& working);
// The transactions the rows may be added to: every closing transaction not
// yet exported, in display order.
std::vector<CTrans*> BookingTargets(const CTransHanterare& store);
