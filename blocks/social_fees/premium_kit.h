#pragma once

#include <optional>
#include <string>

#include "blocks/booking_proposal.h"
#include "util/value/num_types.h"

class CConstantHandler;

// The arithmetic that every accrued social-fee form shares: premiums of a
// wage sum at a percentage, rates taken from the rates file, partial sums
// and the booking entries that bring an account to the computed debt.

// wage x percent / 100 in double precision, rounded half away from zero to
// whole kronor; an empty operand counts as 0. A percentage that is not a
// value (a rate the rates file lacks) gives an invalid premium as soon as
// there is a wage sum to apply it to, so no total is built on a guess.
CNum0 PremiumOf(const CNum& wage, const CNum& percent);
CNum0 TwoPeriodPremium(const CNum& wage1, const CNum& percent1, const CNum& wage2, const CNum& percent2);

// The rate of a constant for a year as the percentage the forms show: the
// stored fraction x 100 rounded half away from zero to four decimals. No
// value when the rates file has none for the pair.
std::optional<CNum4> PercentFromRates(CConstantHandler& rates, int id, int year);
// A base amount in whole kronor (the rates file holds kronor).
std::optional<CNum0> KronorFromRates(CConstantHandler& rates, int id, int year);

// sum += term, an empty term counting as 0 and an invalid one making the sum
// invalid.
void AddTerm(CNum& sum, const CNum& term);

// The routines' transfer proposal over the installed blocks' accounts: the
// booking entry pair that brings the ledger balance of `account` to
// minus `amount`: D = amount (to cents) + balance after closing
// transactions; `account` is credited and `counterAccount` debited by D when
// D is positive, the sides swapped otherwise. Nothing for account 0, an
// account missing from the chart, an amount or a difference that is not a
// value, or a difference of zero. Answers the number of entries added.
int AddBookingEntry(int account, int counterAccount, const CNum& amount, BookingProposals& out);

// "jan" … "dec" for 1 to 12, any other number as two digits.
std::string GetShortMonthName(int month);
