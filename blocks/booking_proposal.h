#pragma once

#include <vector>

#include "util/value/num_types.h"

// A posting an appendix proposes as a closing transaction: the account, the
// amount (two decimals, signed as the block worked it out) and the side it
// is booked on.
inline constexpr int kSideDebit = 1;
inline constexpr int kSideCredit = 2;

struct BookingProposalEntry
{
    int account = 0;
    CNum2 amount;
    int side = kSideDebit;
};
using BookingProposals = std::vector<BookingProposalEntry>;
