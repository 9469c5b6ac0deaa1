#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CTransHanterare;

// Debit and credit (raw amounts) per account over a store's vouchers, removed
// rows left out. Taken before and after an edit of the closing transactions,
// it tells which accounts the edit moved, so that only those are announced.
using CAccountSums = std::map<int, std::pair<std::int64_t, std::int64_t>>;

CAccountSums SumsByAccount(const CTransHanterare& store);

// The accounts whose debit or credit differs between two takes, ascending;
// an account in only one of them counts when its sums are not both 0.
std::vector<int> ChangedAccounts(const CAccountSums& before, const CAccountSums& after);
