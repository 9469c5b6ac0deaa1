/*
 * Adds up a store's vouchers per account as raw integers and compares two such totals. Both
 * summing functions walk the store by position and pass over positions without a voucher.
 * ChangedAccounts sees only the two maps, so the first must be taken before the edit.
 */
#include "transactions/vouchers/account_sums.h"

#include "transactions/vouchers/trans_hanterare.h"

namespace
{
bool IsZero(const std::pair<std::int64_t, std::int64_t>& sums)
{
    return sums.first == 0 && sums.second == 0;
}
} // namespace

CAccountSums SumsByAccount(const CTransHanterare& store)
{
    CAccountSums sums;
    for (int position = 0; position < store.GetCount(); ++position)
    {
        const CTrans* trans = store.GetTransByPosition(position);
        if (!trans)
            continue;
        for (const CTransRad& row : trans->Rows())
        {
            if (row.account == 0 || row.IsRemoved())
                continue;
            // A new account starts at 0 and 0, so rows without amounts still leave an entry, which
            // ChangedAccounts has to allow for.
            auto& entry = sums[row.account];
            entry.first += CTransHanterare::RawOf(row.debit);
            entry.second += CTransHanterare::RawOf(row.credit);
        }
    }
    return sums;
}

std::pair<std::int64_t, std::int64_t> NetVoucherSums(const CTransHanterare& store, int account)
{
    std::pair<std::int64_t, std::int64_t> sums{0, 0};
    for (int position = 0; position < store.GetCount(); ++position)
    {
        const CTrans* trans = store.GetTransByPosition(position);
        if (!trans)
            continue;
        // Debits of 100 and 40 against a credit of 100 leave 40 for the first sum; a net of -40
        // adds 40 to the second.
        std::int64_t net = 0;
        for (const CTransRad& row : trans->Rows())
            if (row.account == account && !row.IsRemoved())
                net += CTransHanterare::RawOf(row.debit) - CTransHanterare::RawOf(row.credit);
        (net > 0 ? sums.first : sums.second) += net > 0 ? net : -net;
    }
    return sums;
}

std::vector<int> ChangedAccounts(const CAccountSums& before, const CAccountSums& after)
{
    std::vector<int> changed;
    // Both maps run in ascending account order, so one parallel pass finds accounts missing from
    // either.
    auto b = before.begin();
    auto a = after.begin();
    while (b != before.end() || a != after.end())
    {
        if (a == after.end() || (b != before.end() && b->first < a->first))
        {
            if (!IsZero(b->second))
                changed.push_back(b->first);
            ++b;
        }
        else if (b == before.end() || a->first < b->first)
        {
            if (!IsZero(a->second))
                changed.push_back(a->first);
            ++a;
        }
        else
        {
            // The sides are compared separately: 100 more on both counts as a change though the
            // balance stays.
            if (a->second != b->second)
                changed.push_back(a->first);
            ++a;
            ++b;
        }
    }
    return changed;
}
