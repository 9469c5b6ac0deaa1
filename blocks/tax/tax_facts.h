#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/value/num_types.h"

// An account mapped to an SRU code, as the tax appendices list it.
struct CTaxSruAccount
{
    int number = 0;
    std::string name;
    CNum2 balance;
};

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
    // The accounts mapped to an SRU code in register order, each with its
    // name and balance after closing transactions (empty kept empty).
    std::function<std::vector<CTaxSruAccount>(int sru)> accountsOfSru;
    // Replaces a block's account links: its SRU subscriptions and its links
    // to accounts (the account store tells the block of their changes).
    std::function<void(int type, int id, const std::vector<int>& codes, const std::vector<int>& accounts)>
        linkAccounts;
};

void SetTaxFacts(CTaxFacts facts);
CNum2 TaxResultBeforeAllocation();
int TaxAccountOfBase(int baseAccount);
int TaxChartKind();
// Empty without the facts.
CNum2 TaxSumBySru(int sru);
std::vector<int> TaxAccountsOfBase(int baseAccount);
// None without the facts.
std::vector<CTaxSruAccount> TaxAccountsOfSru(int sru);
void TaxLinkAccounts(int type, int id, const std::vector<int>& codes, const std::vector<int>& accounts);
