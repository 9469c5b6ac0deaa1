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

// Debit and credit (raw amounts) on one account over a store's vouchers, with
// each voucher's rows on the account netted first: what is left of a voucher
// counts as a debit or as a credit, so a row reversed (and perhaps booked
// again) in its own voucher does not swell both sides. Removed rows are left
// out. The year's purchases and sales of an asset are read this way.
std::pair<std::int64_t, std::int64_t> NetVoucherSums(const CTransHanterare& store, int account);

// The accounts whose debit or credit differs between two takes, ascending;
// an account in only one of them counts when its sums are not both 0.
std::vector<int> ChangedAccounts(const CAccountSums& before, const CAccountSums& after);
