#pragma once

#include <functional>
#include <vector>

#include "util/value/num_types.h"

// What the tax appendices read of the open closing beyond account balances:
// the result before tax and allocations, the account mapped to a base
// account and the kind of chart. The appendix work installs it; without it
// the result is invalid, a base account is its own account and the chart is
// not the current one.
struct CTaxFacts
{
    // -(the accounts whose base account lies in 3000-8810 or 8820-8899, and
    // those in 8811-8819 with a balance not above zero), as booked: a profit
    // positive.
    std::function<CNum2()> resultBeforeAllocation;
    // The first account mapped to the base account, else the number itself.
    std::function<int(int baseAccount)> accountOfBase;
    // 2 for the current chart of accounts.
    std::function<int()> chartKind;
    // The accounts mapped to a base account, in register order.
    std::function<std::vector<int>(int baseAccount)> accountsOfBase;
    // The balance sum of the accounts mapped to an SRU code.
    std::function<CNum2(int sru)> sumBySru;
};

void SetTaxFacts(CTaxFacts facts);
CNum2 TaxResultBeforeAllocation();
int TaxAccountOfBase(int baseAccount);
int TaxChartKind();
// Empty without the facts.
CNum2 TaxSumBySru(int sru);
std::vector<int> TaxAccountsOfBase(int baseAccount);
