#include "transactions/vouchers/trans_booking.h"

#include <algorithm>
#include <set>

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

int Lengthen(int base, int digits)
{
    int value = base;
    for (int d = 4; d < digits && d < 6; ++d)
        value *= 10;
    return value;
}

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
    const std::string text = working.text;
    working.ClearContent();
    CTransHanterare* store = working.GetOwner();
    const ITransContext* context = store ? store->GetContext() : nullptr;
    const std::string series = context ? context->GetBookedSeries() : std::string();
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
    if (!facts.result.IsValue() || facts.result.GetRaw() == 0)
        return entries;
    const int digits = facts.accountDigits >= 6 ? 6 : facts.accountDigits == 5 ? 5 : 4;
    int balanceBase = 0;
    if (facts.chartType == 1)
        balanceBase = facts.companyType >= 1 && facts.companyType <= 4 ? 2999 : 0;
    else if (facts.companyType == 1)
        balanceBase = 2099;
    else if (facts.companyType == 2)
        balanceBase = 2069;
    else if (facts.companyType == 3 || facts.companyType == 4)
        balanceBase = 2019;
    CNum2 amount;
    amount.SetRaw(facts.result.GetRaw() < 0 ? -facts.result.GetRaw() : facts.result.GetRaw(), false, 2);
    // A profit is a credit balance: the result account is debited to zero.
    const bool profit = facts.result.GetRaw() < 0;
    BookingEntry result;
    result.account = FindExisting(Lengthen(8999, digits), accounts);
    result.amount = amount;
    result.side = profit ? BookingEntry::kDebit : BookingEntry::kCredit;
    entries.push_back(result);
    if (balanceBase != 0)
    {
        BookingEntry balance;
        balance.account = FindExisting(Lengthen(balanceBase, digits), accounts);
        balance.amount = amount;
        balance.side = profit ? BookingEntry::kCredit : BookingEntry::kDebit;
        entries.push_back(balance);
    }
    return entries;
}

CTrans* SaveBookingAsNew(CTransHanterare& store, CTrans& working)
{
    if (working.IsEmpty())
        return nullptr;
    const ITransContext* context = store.GetContext();
    const std::string series = context ? context->GetBookedSeries() : std::string();
    CTrans* created = store.NewTrans(series.c_str());
    StampAndTidy(store, working);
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
    if (working.IsEmpty() || target.state == CTrans::kExported || store.GetDisplayIndexOf(&target) < 0)
        return false;
    StampAndTidy(store, working);
    target.signature = working.signature;
    target.registrationDate = working.registrationDate;
    for (const auto& row : working.Rows())
    {
        CTransRad& copy = target.AddRow();
        copy = row;
        copy.voucherNumber = target.number;
    }
    store.RecalcAllBalances();
    return true;
}

std::vector<CTrans*> BookingTargets(const CTransHanterare& store)
{
    std::vector<CTrans*> targets;
    for (int i = 0; i < store.GetCount(); ++i)
    {
        CTrans* trans = store.GetTransAt(i);
        if (trans->state != CTrans::kExported)
            targets.push_back(trans);
    }
    return targets;
}
