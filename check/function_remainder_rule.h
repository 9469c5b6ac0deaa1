#pragma once

#include <string>

#include "util/value/num_types.h"

class CCheckList;

// What the function-divided income statement has left to distribute: the
// costs booked on 7000-7899 against what its rows spread over the functions.
struct SFunctionRemainderFacts
{
    bool hasFunctionStatement = false; // the annual report shows the statement by function
    CNum2 accountsCurrent, accountsPrevious;
    CNum2 distributedCurrent, distributedPrevious;
    // The closing shows or files the statement by function, and its result
    // differs from the books' in some year; then the accounts that reach no
    // function, one a line ("7010 Löner till kollektivanställda: ...").
    bool resultDiffers = false;
    std::string unreachedAccounts;
};

// 1 when it reported a remainder or had nothing to check, 0 when both
// remainders are zero.
int CheckFunctionDividedRemainder(CCheckList& list, const SFunctionRemainderFacts& facts);

// An error naming the accounts that reach no function when the statement by
// function ends on another result than the year's; 1 when reported.
int CheckFunctionDividedResult(CCheckList& list, const SFunctionRemainderFacts& facts);
