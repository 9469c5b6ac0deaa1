#pragma once

#include "util/value/num_types.h"

class CCheckList;

// What the function-divided income statement has left to distribute: the
// costs booked on 7000-7899 against what its rows spread over the functions.
struct SFunctionRemainderFacts
{
    bool hasFunctionStatement = false; // the annual report shows the statement by function
    CNum2 accountsCurrent, accountsPrevious;
    CNum2 distributedCurrent, distributedPrevious;
};

// 1 when it reported a remainder or had nothing to check, 0 when both
// remainders are zero.
int CheckFunctionDividedRemainder(CCheckList& list, const SFunctionRemainderFacts& facts);
