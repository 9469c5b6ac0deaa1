#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "util/value/num_types.h"

// The ledger as the tax calculations read it: the balance of every base
// account (debit positive, after closing transactions), the base accounts
// of an account and a way to hear of changed accounts. The appendix work
// installs it; without it every balance is invalid, so no tax is worked out
// from a ledger that is not there.
struct CTaxLedger
{
    std::function<std::map<int, CNum2>()> baseBalances;
    // The account's base account and base account for credit balances
    // (0 for none).
    std::function<std::pair<int, int>(int account)> basesOfAccount;
    // Calls `changed` with the account number whenever an account's balance
    // changes; the answer is a token for `stopListening` (0: not listening).
    std::function<int(std::function<void(int account)> changed)> listen;
    std::function<void(int token)> stopListening;
};

void SetTaxLedger(CTaxLedger ledger);
const CTaxLedger& GetTaxLedger();

// "3000..8799", "8800,8810,8880,8890..8891": whether the number lies in one
// of the comma-separated intervals.
bool TaxIntervalsContain(const std::string& intervals, int number);

// A snapshot of the base-account balances that interval lists are summed
// against, as a tax calculation keeps it between ledger changes.
class CTaxAccountBuffer
{
public:
    // Takes the balances from the installed ledger (none: invalid).
    void Refill();
    // The sum of the base accounts in the intervals, debit positive:
    // `filter` 1 takes only balances not below zero, -1 only those not
    // above zero, 0 all. An interval without accounts gives 0; an invalid
    // balance is never filtered out and makes the sum invalid.
    CNum0 Sum(const std::string& intervals, int filter) const;
    // For tests and the open closing alike.
    void Set(std::map<int, CNum2> balances);

private:
    std::map<int, CNum2> m_balances;
    bool m_valid = false;
};
