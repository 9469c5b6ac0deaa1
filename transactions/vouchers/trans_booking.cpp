/*
 * Turns proposed entries into voucher rows and saves them in a store. BuildYearResultProposal
 * picks accounts and sides, MissingYearResultAccounts names the accounts it could not find, and
 * ApplyBookingProposal puts the entries into a working voucher. SaveBookingAsNew or
 * AddBookingRowsTo then moves the working rows into the store and recalculates its balances. Both
 * saves check the working voucher before they change anything, because the tidying step drops rows
 * without an account. The first proposal entry is the result account and the second the equity
 * account, an order that MissingYearResultAccounts relies on.
 */
#include "transactions/vouchers/trans_booking.h"

#include <algorithm>
#include <functional>
#include <set>

#include "util/value/char_case.h"

namespace
{
std::int64_t RawOf(const CNum& n)
{
    return n.IsValue() ? n.GetRaw() : 0;
}

// The first of candidate, candidate / 10, ... (never below 1000) that the
// register knows; empty when none does.
CInt FindExisting(int candidate, const ITransAccounts& accounts)
{
    CInt result;
    result.SetEmpty();
    // Dividing by ten undoes the zeros that Lengthen added: 899900 is tried first, then 89990,
    // then 8999. The next value, 899, is below 1000 and ends the search.
    for (int account = candidate; account >= 1000; account /= 10)
    {
        if (accounts.IsKnownAccount(account))
        {
            result.SetValue(account);
            break;
        }
    }
    return result;
}

int MainNumber(int account)
{
    // Cuts a longer number to its first four digits, so 209910 becomes 2099 and can be compared
    // with the standard ranges.
    while (account > 9999)
        account /= 10;
    return account;
}

bool NamedAsYearResult(const std::string& name)
{
    return FindNoCase(name, "årets") != std::string::npos;
}

// The chart's own account for a standard account the chart lacks: the
// first account mapped to `base`, else the first whose main number lies in
// first..base and that `inRange` accepts.
CInt FindInChart(const std::vector<CChartAccount>& chart, int base, int first,
                 const std::function<bool(const CChartAccount&)>& inRange, const ITransAccounts& accounts)
{
    CInt found;
    found.SetEmpty();
    // Takes the first accepted account in the order of the chart, so the caller's sort by number
    // makes the lowest one win. An account the register does not know is passed over even when it
    // matches.
    const auto take = [&](const std::function<bool(const CChartAccount&)>& accept) {
        for (const CChartAccount& account : chart)
            if (accept(account) && accounts.IsKnownAccount(account.number))
            {
                found.SetValue(account.number);
                return true;
            }
        return false;
    };
    // The whole chart is searched for a mapped account before any range is tried, so a mapping
    // wins over a lower number that merely lies in the range.
    if (take([base](const CChartAccount& a) { return a.base == base; }))
        return found;
    take([&](const CChartAccount& a) {
        const int main = MainNumber(a.number);
        return main >= first && main <= base && inRange(a);
    });
    return found;
}

int DigitsOf(const CYearResultFacts& facts)
{
    // Other lengths are brought into 4 to 6: 3 counts as 4, and 8 as 6.
    return facts.accountDigits >= 6 ? 6 : facts.accountDigits == 5 ? 5 : 4;
}

// The base account of the year's result in equity by company type (the
// statements' equity row of the year's result); 0 without a company type.
int EquityResultBase(const CYearResultFacts& facts)
{
    if (facts.companyType == 1)
        return 2099;
    if (facts.companyType == 2)
        return 2069;
    if (facts.companyType == 3 || facts.companyType == 4)
        return 2019;
    return 0;
}

// The number of the balance-sheet account that takes the year's result:
// the base account's, and 2999 in the old chart whatever the company type.
int EquityResultNumber(const CYearResultFacts& facts)
{
    const int base = EquityResultBase(facts);
    // The 2999 applies to the number alone. EquityResultBase still gives 2099, 2069 or 2019 for
    // the mapping, and without a company type both are 0.
    return base != 0 && facts.chartType == 1 ? 2999 : base;
}

int Lengthen(int base, int digits)
{
    // Example: 2099 becomes 20990 with 5 digits and 209900 with 6.
    int value = base;
    for (int d = 4; d < digits && d < 6; ++d)
        value *= 10;
    return value;
}

// Call this after RowsWithAmountWithoutAccount has come back empty, since rows on account 0 are
// removed here together with their amounts. Without a context the signature and registration date
// stay as they were.
void StampAndTidy(CTransHanterare& store, CTrans& working)
{
    const ITransContext* context = store.GetContext();
    if (context)
    {
        working.signature = context->GetUserSignature();
        working.registrationDate = context->GetToday();
    }
    working.stored = true;
    working.RemoveZeroKontoRows();
}
} // namespace

CTransSums ComputeTransSums(const CTrans& trans, const ITransAccounts* accounts)
{
    CTransSums sums;
    std::int64_t debit = 0;
    std::int64_t credit = 0;
    std::set<int> unknown;
    for (const auto& row : trans.Rows())
    {
        if (row.IsRemoved())
            continue;
        debit += RawOf(row.debit);
        credit += RawOf(row.credit);
        // Without a register, every account other than 0 is listed as unknown. The set sorts the
        // accounts and drops duplicates.
        if (row.account != 0 && (!accounts || !accounts->IsKnownAccount(row.account)))
            unknown.insert(row.account);
    }
    sums.debit.SetRaw(debit, false, 2);
    sums.credit.SetRaw(credit, false, 2);
    sums.difference.SetRaw(debit - credit, false, 2);
    sums.unknownAccounts.assign(unknown.begin(), unknown.end());
    return sums;
}

void ApplyBookingProposal(CTrans& working, const std::vector<BookingEntry>& entries)
{
    // ClearContent empties text and date, so the text is saved first and the date set again
    // further down.
    const std::string text = working.text;
    working.ClearContent();
    CTransHanterare* store = working.GetOwner();
    const ITransContext* context = store ? store->GetContext() : nullptr;
    const std::string series = context ? context->GetBookedSeries() : std::string();
    // The number is not reserved. SaveBookingAsNew uses the one NewTrans hands out at that time.
    working.number = store ? store->GetNextVerNr(series) : 1;
    working.series = series;
    working.text = text;
    if (context)
        working.date = context->GetYearEnd();
    for (const BookingEntry& entry : entries)
    {
        CTransRad& row = working.AddRow();
        row.voucherNumber = working.number;
        if (entry.account.HasValue() && entry.account.GetValue() != 0)
            row.account = entry.account.GetValue();
        CNum2 amount = entry.amount;
        // The side alone decides debit or credit, so just the size of the amount is kept. With any
        // other side the row gets an account but no amount.
        if (amount.IsValue() && amount.GetRaw() < 0)
            amount.SetRaw(-amount.GetRaw(), false, 2);
        if (entry.side == BookingEntry::kDebit)
            row.debit = amount;
        else if (entry.side == BookingEntry::kCredit)
            row.credit = amount;
    }
    working.RecalcBalances();
}

std::vector<BookingEntry> BuildYearResultProposal(const CYearResultFacts& facts, const ITransAccounts& accounts)
{
    std::vector<BookingEntry> entries;
    // An empty list means there is nothing to book, and callers get no entry without an account in
    // that case.
    if (!facts.result.IsValue() || facts.result.GetRaw() == 0)
        return entries;
    const int digits = DigitsOf(facts);
    const int balanceBase = EquityResultBase(facts);
    CNum2 amount;
    // Example: a result of -500 is a profit of 500, which gives debit 500 on 8999 and credit 500
    // on, say, 2099. A result of 500 gives the same amounts on the opposite sides.
    amount.SetRaw(facts.result.GetRaw() < 0 ? -facts.result.GetRaw() : facts.result.GetRaw(), false, 2);
    // A profit is a credit balance: the result account is debited to zero.
    const bool profit = facts.result.GetRaw() < 0;
    // Every account in 8990-8999 is a result account of the base chart; in
    // an equity range only an account not mapped elsewhere and named as the
    // year's result is taken (2098, last year's result, is not).
    std::vector<CChartAccount> chart = facts.chart;
    std::sort(chart.begin(), chart.end(),
              [](const CChartAccount& a, const CChartAccount& b) { return a.number < b.number; });
    BookingEntry result;
    // The entry is added even when no account is found, so that it keeps its place in the list and
    // MissingYearResultAccounts can report it.
    result.account = FindExisting(Lengthen(8999, digits), accounts);
    if (!result.account.HasValue())
        result.account = FindInChart(
            chart, 8999, 8990, [](const CChartAccount& a) { return a.base == 0 || (a.base >= 8990 && a.base <= 8999); },
            accounts);
    result.amount = amount;
    result.side = profit ? BookingEntry::kDebit : BookingEntry::kCredit;
    entries.push_back(result);
    if (balanceBase != 0)
    {
        BookingEntry balance;
        balance.account = FindExisting(Lengthen(EquityResultNumber(facts), digits), accounts);
        // The search uses balanceBase, not 2999, in the old chart too. Its range is the ten
        // numbers up to the base, for example 2060 to 2069.
        if (!balance.account.HasValue())
            balance.account = FindInChart(
                chart, balanceBase, balanceBase - 9,
                [](const CChartAccount& a) { return a.base == 0 && NamedAsYearResult(a.name); }, accounts);
        balance.amount = amount;
        balance.side = profit ? BookingEntry::kCredit : BookingEntry::kDebit;
        entries.push_back(balance);
    }
    return entries;
}

std::vector<CMissingResultAccount> MissingYearResultAccounts(const CYearResultFacts& facts,
                                                             const std::vector<BookingEntry>& entries)
{
    std::vector<CMissingResultAccount> missing;
    const int digits = DigitsOf(facts);
    const int balanceBase = EquityResultBase(facts);
    // The position tells which account is meant: 0 is the result account, 1 the equity account.
    // With the old chart, company type 1 and four digits, a missing second account gives number
    // 2999 and base 2099.
    for (size_t i = 0; i < entries.size() && i < 2; ++i)
    {
        if (entries[i].account.HasValue() && entries[i].account.GetValue() != 0)
            continue;
        const int base = i == 0 ? 8999 : balanceBase;
        const int number = i == 0 ? 8999 : EquityResultNumber(facts);
        missing.push_back({Lengthen(number, digits), base});
    }
    return missing;
}

std::vector<int> RowsWithAmountWithoutAccount(const CTrans& trans)
{
    std::vector<int> rows;
    int number = 0;
    for (const auto& row : trans.Rows())
    {
        if (row.IsRemoved())
            continue;
        // Removed rows are not numbered: if the first row is removed and the second lacks an
        // account, 1 is reported.
        ++number;
        if (row.account == 0 && (RawOf(row.debit) != 0 || RawOf(row.credit) != 0))
            rows.push_back(number);
    }
    return rows;
}

CTrans* SaveBookingAsNew(CTransHanterare& store, CTrans& working)
{
    // This has to come before NewTrans, or a refused booking would leave a new voucher behind in
    // the store.
    if (working.IsEmpty() || !RowsWithAmountWithoutAccount(working).empty())
        return nullptr;
    const ITransContext* context = store.GetContext();
    const std::string series = context ? context->GetBookedSeries() : std::string();
    CTrans* created = store.NewTrans(series.c_str());
    StampAndTidy(store, working);
    // CopyFrom overwrites series and number with those of the working copy, so the ones NewTrans
    // gave are kept aside and put back, and the rows follow. The state does come from the working
    // copy.
    const std::string keptSeries = created->series;
    const int keptNumber = created->number;
    created->CopyFrom(working);
    created->series = keptSeries;
    created->number = keptNumber;
    for (auto& row : created->Rows())
        row.voucherNumber = keptNumber;
    store.RecalcAllBalances();
    return created;
}

bool AddBookingRowsTo(CTransHanterare& store, CTrans& target, CTrans& working)
{
    // Refusal comes before any change to target or working.
    if (working.IsEmpty() || !RowsWithAmountWithoutAccount(working).empty() || target.state == CTrans::kExported ||
        store.GetDisplayIndexOf(&target) < 0)
        return false;
    StampAndTidy(store, working);
    // The target takes over signature and registration date but keeps its own date, text, comment,
    // series and number.
    target.signature = working.signature;
    target.registrationDate = working.registrationDate;
    for (const auto& row : working.Rows())
    {
        CTransRad& copy = target.AddRow();
        copy = row;
        copy.voucherNumber = target.number;
    }
    // The added rows also shift the balances in vouchers that come later in the array, so the
    // whole store is recalculated.
    store.RecalcAllBalances();
    return true;
}

std::vector<CTrans*> BookingTargets(const CTransHanterare& store)
{
    // The store owns the vouchers, so these pointers hold until one is deleted or the store is
    // emptied.
    std::vector<CTrans*> targets;
    for (int i = 0; i < store.GetCount(); ++i)
    {
        CTrans* trans = store.GetTransAt(i);
        if (trans->state != CTrans::kExported)
            targets.push_back(trans);
    }
    return targets;
}
