/*
 * Computes roundings, date spans, account signs, booking proposals, dated rows and VAT rows for
 * the blocks. The proposal makers work out entries from wanted amounts and account balances,
 * append them to the caller's list and return how many they added; nothing is booked here.
 * Overloads taking the account store wrap it in CStoreBalances and end in the interface overload,
 * so both give the same result. The row functions find row and column from the changed cell,
 * recompute the related cells in the caller's arrays and then redo the sums.
 */
#include "blocks/routines/blk_routines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/constants/constant_handler.h"
#include "closing/constants/constant_keys.h"
#include "blocks/blk_accounts.h"
#include "blocks/blk_data.h"

namespace
{
CNum2 Zero() { return CNum2(0); }

// These four tests require a value, so an empty or invalid number fails each of them. Not being
// non-zero is therefore not the same as being zero, which decides what the proposal makers do with
// such numbers.
bool IsNonZeroValue(const CNum& n) { return n.IsValue() && n.GetRaw() != 0; }
bool IsZeroValue(const CNum& n) { return n.IsValue() && n.GetRaw() == 0; }
bool IsAboveZero(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }
bool IsBelowZero(const CNum& n) { return n.IsValue() && n.GetRaw() < 0; }

CNum2 ToCents(const CNum& n)
{
    CNum2 out;
    out.Assign(n, false, 2);
    return out;
}

CNum2 Difference(const CNum& a, const CNum& b)
{
    CNum2 d = ToCents(a);
    d.Subtract(b, d);
    return d;
}

// The blocks' accounts interface may answer an empty balance: it counts as 0.
CNum2 Balance(const IBlkAccounts& accounts, int account)
{
    const CNum2 balance = accounts.GetSaldo(account);
    return balance.IsEmpty() ? Zero() : balance;
}

// One entry for a difference that is a value other than 0: debit when above 0.
int AddSignedEntry(int account, const CNum2& d, BookingProposals& out)
{
    if (!IsNonZeroValue(d))
        return 0;
    // The amount keeps its sign: a difference of -50 becomes a credit entry holding -50, not 50.
    out.push_back({account, d, IsAboveZero(d) ? kSideDebit : kSideCredit});
    return 1;
}

// An explicit base wins. Without one, numbers under 1000 and accounts whose main number is 9000 to
// 9999 are their own class, and the rest get 0, which IsNegatingClass does not negate.
int ClassFromBase(int base, int account)
{
    if (base != 0)
        return base;
    if (account < 1000)
        return account;
    const int main = GetMainAccountNumber(account);
    return (main >= 9000 && main <= 9999) ? account : 0;
}

// The account store seen through the blocks' accounts interface, for the
// makers that need only existence and balances: the store's overloads go
// through it, so each maker has one body.
class CStoreBalances final : public IBlkAccounts
{
public:
    // Holds a reference, so the store must outlive the object. The overloads build it as a
    // temporary, which lasts until the call it is passed to has returned.
    explicit CStoreBalances(const CKontoHanterare& store) : m_store(store) {}
    bool KontoExists(int account) const override { return m_store.KontoExists(account); }
    CNum2 GetSaldo(int account) const override { return m_store.GetSaldo(account, false); }
    CNum2 GetFgSaldo(int account) const override { return m_store.GetFgSaldo(account); }
    CNum2 GetBokfSaldo(int account) const override { return m_store.GetBokfSaldo(account); }
    void RegisterKontoField(int, int, int, int) override {}
    int IsAssetSideRow(int) const override { return -1; }
    bool ChooseAccount(const std::string&, std::string&) override { return false; }
    bool CreateAccount(const std::string&, std::string&) override { return false; }
    int GetEffectiveBaseAccount(int account) const override { return GetAccountClass(m_store, account); }
    int GetCreditBaseAccount(int account) const override { return GetAccountCreditClass(m_store, account); }

private:
    const CKontoHanterare& m_store;
};
} // namespace

// ---- rounding ------------------------------------------------------------------

void RoundToCents(CNum& value)
{
    value.Round(2);
    // The hook runs after the rounding, so whatever reacts to it sees the rounded value; the other
    // in-place helpers below keep the same order.
    value.OnValueChanged();
}

CNum& RoundToWholeUnits(CNum& value)
{
    value.Round(0);
    value.OnValueChanged();
    return value;
}

void TruncateToTens(CNum& value)
{
    value.Truncate(-1);
    value.OnValueChanged();
}

void TruncateToHundreds(CNum& value)
{
    value.Truncate(-2);
    value.OnValueChanged();
}

void AssignTruncatedToTens(const CNum& source, CNum& target)
{
    if (!source.IsValue())
    {
        // A source without a value gives a target with the same state over a zero, so that no old
        // figure stays behind in it.
        target = Zero();
        target.SetState(source.GetState());
        return;
    }
    CNum0 whole;
    whole.Assign(source, true, 0);
    whole.Truncate(-1);
    target = whole;
}

const CNum& MinOfAmounts(const CNum& a, const CNum& b)
{
    // An amount without a value loses to the other, and with two such amounts b comes back. The
    // result refers to an argument, so neither may be a temporary that ends before the result is
    // used.
    if (!a.IsValue())
        return b;
    if (!b.IsValue())
        return a;
    return a < b ? a : b;
}

int AbsInt(int n) { return n < 0 ? -n : n; }

// ---- dates -----------------------------------------------------------------------

bool IsDateInFiscalYear(const CClosingDates& dates, const CPDate& date)
{
    // A missing date is outside the fiscal year, while IsDateInClosingPeriod lets it pass. In
    // both, the limits themselves are inside, and a limit that is not set does not restrict.
    if (!date.HasValue())
        return false;
    if (dates.fiscalStart.HasValue() && date.GetJulianDay() < dates.fiscalStart.GetJulianDay())
        return false;
    if (dates.fiscalEnd.HasValue() && date.GetJulianDay() > dates.fiscalEnd.GetJulianDay())
        return false;
    return true;
}

bool IsDateInClosingPeriod(const CClosingDates& dates, const CPDate& date)
{
    if (!date.HasValue())
        return true;
    if (dates.fiscalStart.HasValue() && date.GetJulianDay() < dates.fiscalStart.GetJulianDay())
        return false;
    if (dates.periodEnd.HasValue() && date.GetJulianDay() > dates.periodEnd.GetJulianDay())
        return false;
    return true;
}

int DaysInPeriod(const CPDate& start, const CPDate& end)
{
    // A period with an end missing counts as 365 days. Otherwise both end days are included, so a
    // start and end on the same day give 1; an end before the start gives 0 or less.
    if (!start.HasValue() || !end.HasValue())
        return 365;
    return end.GetJulianDay() - start.GetJulianDay() + 1;
}

// A month is a flat 30 days, rounded down: 365 days give 12, but January and February together, 59
// days, give 1.
int MonthsInPeriod(const CPDate& start, const CPDate& end) { return DaysInPeriod(start, end) / 30; }

double YearFractionOfPeriod(const CPDate& start, const CPDate& end, bool exactYear)
{
    if (exactYear && start.HasValue() && end.HasValue())
    {
        CPDate anniversary(EDateInit::Unset);
        // A period that ends the day before its anniversary is exactly one year, even with a leap
        // day in it, where the division would give 366 / 365. If the anniversary cannot be set as
        // a date, the division decides.
        if (anniversary.SetDate(start.GetYear() + 1, start.GetMonth(), start.GetDay()) && anniversary.HasValue()
            && end.GetJulianDay() == anniversary.GetJulianDay() - 1)
            return 1.0;
    }
    return DaysInPeriod(start, end) / 365.0;
}

int NextMonth(int& month, int& year)
{
    ++month;
    if (month > 12)
    {
        month -= 12;
        ++year;
    }
    return month;
}

int AdvancePeriodCounter(int& counter)
{
    ++counter;
    // The counter runs one ahead of the number returned: 12 becomes 13 and returns 12, then 13
    // becomes 14, wraps to 2 and returns 1.
    if (counter > 13)
        counter %= 12;
    return counter - 1;
}

// ---- account signs ------------------------------------------------------------

int GetAccountClass(const CKontoHanterare& accounts, int account)
{
    const CKonto* konto = accounts.FindKonto(account);
    return konto ? ClassFromBase(konto->m_baskonto, account) : 0;
}

int GetAccountCreditClass(const CKontoHanterare& accounts, int account)
{
    const CKonto* konto = accounts.FindKonto(account);
    return (konto && konto->m_baskontoKredit != 0) ? konto->m_baskontoKredit : 0;
}

// True for the classes whose amounts change sign: 2000 to 8999, 1869, and those from 1000 to 1599
// that end in 9. So 1229 is negated and 1220 is not, nor is 0, which stands for no class.
bool IsNegatingClass(int b)
{
    if ((b >= 2000 && b <= 2999) || b == 1869 || (b >= 3000 && b <= 8999))
        return true;
    return b >= 1000 && b <= 1599 && b % 10 == 9;
}

CNum2 ApplyAccountSign(const CKontoHanterare& accounts, int account, const CNum& amount)
{
    return ApplyAccountSign(CStoreBalances(accounts), account, amount);
}

CNum2 ApplyAccountSign(const IBlkAccounts& accounts, int account, const CNum& amount)
{
    int b = accounts.GetEffectiveBaseAccount(account);
    const int e = accounts.GetCreditBaseAccount(account);
    // An account with a credit class switches to it while its balance is below zero. With class
    // 1650, credit class 2650 and a balance of -500, an amount of 800 becomes -800; with a balance
    // of 500 it stays 800.
    if (e != 0 && IsBelowZero(Balance(accounts, account)))
        b = e;
    CNum2 out = ToCents(amount);
    if (IsNegatingClass(b))
        CNum::Negate(out, out);
    return out;
}

CNum2 ApplyReversedAccountSign(const CKontoHanterare& accounts, int account, const CNum& amount)
{
    return ApplyReversedAccountSign(CStoreBalances(accounts), account, amount);
}

CNum2 ApplyReversedAccountSign(const IBlkAccounts& accounts, int account, const CNum& amount)
{
    CNum2 out = ToCents(amount);
    // The test is inverted, but the credit class is not consulted. The result is the opposite of
    // ApplyAccountSign as long as that function has not switched to the credit class.
    if (!IsNegatingClass(accounts.GetEffectiveBaseAccount(account)))
        CNum::Negate(out, out);
    return out;
}

CNum0 ApplyAccountSignWhole(const CKontoHanterare& accounts, int account, const CNum& amount)
{
    return ApplyAccountSignWhole(CStoreBalances(accounts), account, amount);
}

CNum0 ApplyAccountSignWhole(const IBlkAccounts& accounts, int account, const CNum& amount)
{
    const CNum2 signedAmount = ApplyAccountSign(accounts, account, ToCents(amount));
    CNum0 out;
    out.Assign(signedAmount, false, 0);
    return out;
}

// ---- booking proposals ----------------------------------------------------------

int MakeAdjustProposal(const CKontoHanterare& accounts, int account, const CNum& target, BookingProposals& out)
{
    return MakeAdjustProposal(CStoreBalances(accounts), account, target, out);
}

int MakeAdjustProposal(const IBlkAccounts& accounts, int account, const CNum& target, BookingProposals& out)
{
    if (account == 0 || !accounts.KontoExists(account))
        return 0;
    // The target is given the account's sign before the balance is taken off: for an account of
    // class 2000 with balance -300, a target of 500 becomes -500, and -500 - (-300) = -200 is
    // proposed as a credit.
    const CNum2 d = Difference(ApplyAccountSign(accounts, account, target), Balance(accounts, account));
    return AddSignedEntry(account, d, out);
}

int MakeAdjustProposalReversed(const CKontoHanterare& accounts, int account, const CNum& target,
                               BookingProposals& out)
{
    return MakeAdjustProposalReversed(CStoreBalances(accounts), account, target, out);
}

int MakeAdjustProposalReversed(const IBlkAccounts& accounts, int account, const CNum& target,
                               BookingProposals& out)
{
    if (account == 0 || !accounts.KontoExists(account))
        return 0;
    const CNum2 d = Difference(ApplyReversedAccountSign(accounts, account, target), Balance(accounts, account));
    CNum0 whole;
    // A difference that comes to 0 in whole units is dropped, such as 0.40. The whole number
    // serves this test alone: a difference of 1.40 is proposed with its cents.
    whole.Assign(d, false, 0);
    if (IsZeroValue(whole))
        return 0;
    return AddSignedEntry(account, d, out);
}

int MakeAdjustProposalWithExtra(const CKontoHanterare& accounts, int account, const CNum& target,
                                const CNum& extra, BookingProposals& out)
{
    return MakeAdjustProposalWithExtra(CStoreBalances(accounts), account, target, extra, out);
}

int MakeAdjustProposalWithExtra(const IBlkAccounts& accounts, int account, const CNum& target,
                                const CNum& extra, BookingProposals& out)
{
    if (account == 0 || !accounts.KontoExists(account))
        return 0;
    const CNum2 d = Difference(ApplyAccountSign(accounts, account, target), Balance(accounts, account));
    int n = AddSignedEntry(account, d, out);
    // The extra entry goes out with account 0 and does not depend on the first one: it is added
    // even when the existing account needs no adjustment, so the count can be 0, 1 or 2.
    if (IsNonZeroValue(extra))
    {
        out.push_back({0, ToCents(extra), kSideDebit});
        ++n;
    }
    return n;
}

int MakeTransferProposal(const CKontoHanterare& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out)
{
    return MakeTransferProposal(CStoreBalances(accounts), account, counterAccount, amount, out);
}

int MakeTransferProposal(const IBlkAccounts& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out)
{
    if (!accounts.KontoExists(account))
        return 0;
    CNum2 s = ToCents(amount);
    // The amount is added to the balance, not compared with it: 100 on a balance of 50 credits the
    // account with 150 and debits the counter account with 150. Both entries carry the same number
    // on opposite sides, so they cancel out.
    s.Add(Balance(accounts, account), s);
    if (!IsNonZeroValue(s))
        return 0;
    const bool above = IsAboveZero(s);
    out.push_back({account, s, above ? kSideCredit : kSideDebit});
    out.push_back({counterAccount, s, above ? kSideDebit : kSideCredit});
    return 2;
}

int MakeTwoAccountProposal(const CKontoHanterare& accounts, int a, const CNum& qa, int b, const CNum& rb,
                           BookingProposals& out)
{
    return MakeTwoAccountProposal(CStoreBalances(accounts), a, qa, b, rb, out);
}

int MakeTwoAccountProposal(const IBlkAccounts& accounts, int a, const CNum& qa, int b, const CNum& rb,
                           BookingProposals& out)
{
    if (!accounts.KontoExists(a) || !accounts.KontoExists(b))
        return 0;
    const CNum2 d1 = Difference(qa, Balance(accounts, a));
    CNum2 d2 = ToCents(rb);
    // For b the amount is added to the balance, so 100 and a balance of -250 give -150. The
    // negation below makes that a debit of 150, unlike AddSignedEntry, which would keep the minus.
    d2.Add(Balance(accounts, b), d2);
    int n = AddSignedEntry(a, d1, out);
    if (IsNonZeroValue(d2))
    {
        if (IsAboveZero(d2))
            out.push_back({b, d2, kSideCredit});
        else
            out.push_back({b, -d2, kSideDebit});
        ++n;
    }
    return n;
}

int MakeThreeAccountProposal(const CKontoHanterare& accounts, int a, const CNum& qa, int b, const CNum& rb, int c,
                             const CNum& sc, BookingProposals& out)
{
    return MakeThreeAccountProposal(CStoreBalances(accounts), a, qa, b, rb, c, sc, out);
}

int MakeThreeAccountProposal(const IBlkAccounts& accounts, int a, const CNum& qa, int b, const CNum& rb, int c,
                             const CNum& sc, BookingProposals& out)
{
    // The three accounts have to exist before anything is added, so a partial proposal is not left
    // in the caller's list.
    if (!accounts.KontoExists(a) || !accounts.KontoExists(b) || !accounts.KontoExists(c))
        return 0;
    const CNum2 d1 = Difference(qa, Balance(accounts, a));
    const CNum2 d2 = Difference(-ToCents(rb), Balance(accounts, b));
    const CNum2 d3 = Difference(sc, Balance(accounts, c));
    int n = AddSignedEntry(a, d1, out);
    n += AddSignedEntry(b, d2, out);
    n += AddSignedEntry(c, d3, out);
    return n;
}

int MakeThreeAccountProposalSwapped(const CKontoHanterare& accounts, int a, int b, int c, const CNum& q,
                                    const CNum& r, const CNum& s, BookingProposals& out)
{
    // a takes r, b takes -q (the same as -(-q) credited), c takes s.
    return MakeThreeAccountProposal(accounts, a, r, b, q, c, s, out);
}

int MakeAdjustAndRowsProposal(const CKontoHanterare& accounts, int account, const CNum& target,
                              std::span<const CNum2> rowAmounts, std::span<const int> rowAccounts, bool debitRows,
                              bool skipFirst, BookingProposals& out)
{
    return MakeAdjustAndRowsProposal(CStoreBalances(accounts), account, target, rowAmounts, rowAccounts, debitRows,
                                     skipFirst, out);
}

int MakeAdjustAndRowsProposal(const IBlkAccounts& accounts, int account, const CNum& target,
                              std::span<const CNum2> rowAmounts, std::span<const int> rowAccounts, bool debitRows,
                              bool skipFirst, BookingProposals& out)
{
    CNum2 d = Difference(ApplyAccountSignWhole(accounts, account, target), Balance(accounts, account));
    d.Round(0);
    if (IsZeroValue(d))
        return 0;
    int n = 0;
    // skipFirst leaves out two things, the account's own entry and row 0. Rows are read up to the
    // shorter of the two lists, and amounts that are zero, empty or invalid are passed over.
    if (!skipFirst)
        n += AddSignedEntry(account, d, out);
    const size_t rows = std::min(rowAmounts.size(), rowAccounts.size());
    for (size_t i = skipFirst ? 1 : 0; i < rows; ++i)
    {
        if (!IsNonZeroValue(rowAmounts[i]))
            continue;
        out.push_back({rowAccounts[i], rowAmounts[i], debitRows ? kSideDebit : kSideCredit});
        ++n;
    }
    return n;
}

int MakeFourAccountProposal(const CKontoHanterare& accounts, int a, int b, int c, int d, const CNum& q,
                            const CNum& r, const CNum& s, const CNum& t, BookingProposals& out)
{
    return MakeFourAccountProposal(CStoreBalances(accounts), a, b, c, d, q, r, s, t, out);
}

int MakeFourAccountProposal(const IBlkAccounts& accounts, int a, int b, int c, int d, const CNum& q,
                            const CNum& r, const CNum& s, const CNum& t, BookingProposals& out)
{
    if (!accounts.KontoExists(a) || !accounts.KontoExists(b) || !accounts.KontoExists(c)
        || !accounts.KontoExists(d))
        return 0;
    int n = 0;
    if (IsNonZeroValue(q))
        out.push_back({a, ToCents(q), kSideCredit}), ++n;
    if (IsNonZeroValue(r))
        out.push_back({b, ToCents(r), kSideDebit}), ++n;
    if (IsAboveZero(s))
        out.push_back({c, ToCents(s), kSideCredit}), ++n;
    if (IsAboveZero(t))
        out.push_back({d, ToCents(t), kSideDebit}), ++n;
    return n;
}

int MakeSumAndRestProposal(const CKontoHanterare& accounts, int a, int b, const CNum& s, BookingProposals& out)
{
    return MakeSumAndRestProposal(CStoreBalances(accounts), a, b, s, out);
}

int MakeSumAndRestProposal(const IBlkAccounts& accounts, int a, int b, const CNum& s, BookingProposals& out)
{
    CNum2 x = ToCents(s);
    x.Add(Balance(accounts, a), x);
    if (!IsNonZeroValue(x))
        return 0;
    // a takes the whole sum and b the sum less its own balance: s 100 with balances 50 and 30
    // gives x 150, a credit of 150 on a and a debit of 120 on b. Both entries are added even if
    // the rest is 0.
    const CNum2 rest = Difference(x, Balance(accounts, b));
    const bool below = IsBelowZero(x);
    out.push_back({a, x, below ? kSideDebit : kSideCredit});
    out.push_back({b, rest, below ? kSideCredit : kSideDebit});
    return 2;
}

int MakeAdjustProposalWhole(const CKontoHanterare& accounts, int account, const CNum& target, BookingProposals& out)
{
    return MakeAdjustProposalWhole(CStoreBalances(accounts), account, target, out);
}

int MakeAdjustProposalWhole(const IBlkAccounts& accounts, int account, const CNum& target, BookingProposals& out)
{
    return MakeAdjustProposal(accounts, account, ToCents(target), out);
}

// ---- dated rows ----------------------------------------------------------------------

namespace
{
// Finds the row and column of the changed cell and confirms that the row is in range and the
// amount and result arrays are there before callers index them. Of the four columns, the callers
// treat bases[3] as the result column.
bool LocateRow(const CDatedRowTable& table, int changedCell, int& row, int& base)
{
    return CBlkData::FindRowBase(changedCell, row, base, table.bases, 4, table.rows) && row >= 0
           && row < table.rows && table.amounts && table.results;
}

void SumResults(const CDatedRowTable& table)
{
    if (table.sum)
        SumNumberCells(*table.sum, std::span<CNum>(table.results, static_cast<size_t>(table.rows)));
}

// Whole units from a double, rounded half away from zero.
void SetWhole(CNum& target, double x)
{
    CNum0 whole(x);
    target = whole;
}

int Jd(const CPDate& d) { return d.GetJulianDay(); }

int PeriodDays(const CPDate& first, const CPDate& second)
{
    const int total = std::abs(Jd(second) - Jd(first)) + 1;
    return total == 0 ? 1 : total;
}
} // namespace

bool ComputeInterestRow(const CDatedRowTable& table, int changedCell, const CPDate& interestDate)
{
    int row = 0, base = 0;
    if (!LocateRow(table, changedCell, row, base) || !table.firstDates || !table.rates)
        return false;
    // A change in the result column itself is kept as entered and just the sum is redone; the two
    // period functions below do the same.
    if (base != table.bases[3])
    {
        const CPDate& date = table.firstDates[row];
        const CNum& rate = table.rates[row];
        const CNum& amount = table.amounts[row];
        const bool dated = date.HasValue() && interestDate.HasValue();
        // Both end days count, and -1 stands for a missing date. A first date later than the
        // interest date gives 0 or less, and with valid figures the interest is then 0.
        const int days = dated ? Jd(interestDate) - Jd(date) + 1 : -1;
        // An invalid rate or amount makes the interest invalid: a 0 would
        // pass for a computed figure.
        if (rate.IsInvalid() || amount.IsInvalid())
            table.results[row].SetInvalid();
        else if (days >= 0 && !rate.IsEmpty() && !amount.IsEmpty())
        {
            CNum4 product;
            CNum::MultiplyExact(amount, rate, product, false);
            // The rate is in percent on a year of 365 days: 10000 at 5 for 73 days is 50000 * 73 /
            // 36500 = 100.
            if (product.IsValue())
                SetWhole(table.results[row], product.ToDouble() * (days / 365.0 / 100.0));
            else
                table.results[row].SetInvalid(); // beyond what a number holds
        }
        else
            table.results[row] = CNum0(0);
    }
    SumResults(table);
    return true;
}

bool ComputePeriodShareRow(const CDatedRowTable& table, int changedCell, const CPDate& cutOff, bool share,
                           bool skip)
{
    int row = 0, base = 0;
    if (!LocateRow(table, changedCell, row, base) || !table.firstDates || !table.secondDates)
        return false;
    if (!skip && base != table.bases[3])
    {
        const CPDate& first = table.firstDates[row];
        const CPDate& second = table.secondDates[row];
        CNum& result = table.results[row];
        if (!first.HasValue() || !second.HasValue() || !cutOff.HasValue())
            result.SetEmpty();
        else
        {
            const int total = PeriodDays(first, second);
            // Counts the days up to and including the cut-off, or the whole period if it ended
            // before. With 100 days, the cut-off on day 25 and an amount of 1000, inside is 25 and
            // part is 250.
            const int inside = Jd(second) < Jd(cutOff) ? total : std::abs(Jd(first) - Jd(cutOff)) + 1;
            const double amount = table.amounts[row].ToDouble();
            const double part = amount / total * inside;
            const bool firstAfter = Jd(first) > Jd(cutOff);
            const bool bothAfter = firstAfter && Jd(second) > Jd(cutOff);
            // The two modes differ for a period wholly after the cut-off: with share it gets 0,
            // without it the full amount.
            if (share)
                SetWhole(result, firstAfter ? 0.0 : part);
            else
                SetWhole(result, bothAfter ? amount : part);
        }
    }
    SumResults(table);
    return true;
}

bool ComputePeriodRemainderRow(const CDatedRowTable& table, int changedCell, const CPDate& cutOff)
{
    int row = 0, base = 0;
    if (!LocateRow(table, changedCell, row, base) || !table.firstDates || !table.secondDates)
        return false;
    if (base != table.bases[3])
    {
        const CPDate& first = table.firstDates[row];
        const CPDate& second = table.secondDates[row];
        CNum& result = table.results[row];
        if (!first.HasValue() || !second.HasValue() || !cutOff.HasValue())
            result.SetEmpty();
        else
        {
            const int total = PeriodDays(first, second);
            const bool firstAfter = Jd(first) > Jd(cutOff);
            // Never more days than the period has: a period wholly before
            // the cut-off leaves nothing, not a negative remainder.
            const int x = firstAfter ? total : std::min(std::abs(Jd(first) - Jd(cutOff)) + 1, total);
            const double amount = table.amounts[row].ToDouble();
            const bool bothAfter = firstAfter && Jd(second) > Jd(cutOff);
            // The counterpart of the share: with 100 days, the cut-off on day 25 and an amount of
            // 1000, the remainder is 1000 - 250 = 750. A period wholly after the cut-off keeps its
            // full amount.
            SetWhole(result, bothAfter ? amount : amount - amount / total * x);
        }
    }
    SumResults(table);
    return true;
}

// ---- VAT rows ----------------------------------------------------------------------

std::optional<double> GetVatRate(CConstantHandler& constants, int year)
{
    return constants.GetConstant(kVatRateConstantId, year);
}

bool ComputeVatRow(const CVatTable& table, int changedCell, std::optional<double> rate)
{
    int row = 0;
    int base = 0;
    if (!rate || *rate < 0 || !table.net || !table.vat || !table.gross)
        return false;
    if (!CBlkData::FindRowBase(changedCell, row, base, table.bases, 3, table.rows) || row < 0
        || row >= table.rows)
        return false;
    CNum& net = table.net[row];
    CNum& vat = table.vat[row];
    CNum& gross = table.gross[row];
    const CNum6 rateValue(*rate);
    // The rate is a fraction, 0.25 for 25 percent, so 1 plus the rate leads from net to gross.
    CNum6 onePlusRate(1);
    onePlusRate += rateValue;
    if (base == table.bases[0])
    {
        CNum2 v;
        CNum::MultiplyExact(net, rateValue, v, false);
        if (net.IsInvalid())
            v.SetInvalidWithoutHook();
        vat = v;
        gross = ToCents(net) + ToCents(vat);
    }
    else if (base == table.bases[1])
    {
        // A changed VAT keeps the net and moves the gross; the net is worked out from the gross if
        // the net is empty. With both empty, nothing but the sums is redone.
        if (!net.IsEmpty())
            gross = ToCents(net) + ToCents(vat);
        else if (!gross.IsEmpty())
            net = ToCents(gross) - ToCents(vat);
    }
    else
    {
        // VAT = gross x rate / (1 + rate), rounded to cents once.
        CNum product;
        CNum::MultiplyExact(gross, rateValue, product, false);
        CNum2 v;
        CNum::Divide(product, onePlusRate, v, false);
        if (gross.IsInvalid())
            v.SetInvalidWithoutHook();
        vat = v;
        // The net is the remainder and not a division of its own, so net and VAT add up to the
        // gross to the cent: 99.99 at 0.25 gives 20.00 and 79.99.
        net = ToCents(gross) - ToCents(vat);
    }
    if (table.netSum)
        SumNumberCells(*table.netSum, std::span<CNum>(table.net, static_cast<size_t>(table.rows)));
    if (table.vatSum)
        SumNumberCells(*table.vatSum, std::span<CNum>(table.vat, static_cast<size_t>(table.rows)));
    if (table.grossSum)
        SumNumberCells(*table.grossSum, std::span<CNum>(table.gross, static_cast<size_t>(table.rows)));
    return true;
}
