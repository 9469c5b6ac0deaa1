/*
 * Sums the account balances asked for by text terms such as "K1910..1919". Fill copies the
 * accounts from the store, orders them by their first four digits and books each balance on a base
 * account; the copied amounts do not follow later changes until Fill runs again. EvaluateTerm
 * reads a term and adds up the matching entries, or hands a term starting with "=" to
 * EvaluateFormula, and GetTermAmount and GetTermWholeAmount round what comes back. An empty result
 * (nothing matched) is kept apart from zero and from an invalid one.
 */
#include "report/values/konto_buf.h"

#include <algorithm>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"

namespace
{
// A static inside the function exists from its first use, so a source can be set before this
// file's other statics would be ready.
AccountMovementFn& MovementSource()
{
    static AccountMovementFn source;
    return source;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(const char*& cursor)
{
    while (*cursor == ' ' || *cursor == '\t')
        ++cursor;
}

bool IsLongNumber(int number) { return number > 9999; }

// The interval rule of account terms: a four-digit low number matches by the
// first four digits of the entry's number, a longer one by the full number.
bool Matches(int number, int low, int high)
{
    // With low 1910, account 191001 is compared as 1910 and matches; with low 191001, only full
    // numbers count and account 1910 does not match.
    const int key = IsLongNumber(low) ? number : GetMainAccountNumber(number);
    return key >= low && key <= high;
}

// Whether an account walk may stop at this entry: the account entries are in
// order of their first four digits, so past `high` nothing more can match.
bool PastInterval(int number, int low, int high)
{
    // A long low bound must not stop the walk: the order covers the first four digits only, so
    // 191005 can come before 1920 although 1920 is the smaller number.
    return !IsLongNumber(low) && GetMainAccountNumber(number) > high;
}

bool SignFilterSkips(const CNum& value, int signFilter)
{
    // Empty and invalid amounts are never skipped here; the caller handles them. A zero passes
    // either filter.
    if (value.IsInvalid() || !value.IsValue())
        return false;
    if (signFilter < 0)
        return value.GetRaw() > 0;
    if (signFilter > 0)
        return value.GetRaw() < 0;
    return false;
}

void MakeInvalid(CNum& value)
{
    // Every unreadable term passes its failure through here, so the amount's state and the error
    // counter move together.
    value.SetInvalid();
    ++ReportNumberErrors();
}

bool IsBelowZero(const CNum& value) { return value.IsValue() && value.GetRaw() < 0; }

bool IsAboveZero(const CNum& value) { return value.IsValue() && value.GetRaw() > 0; }

bool HasBalance(const CNum& value) { return value.IsValue() && value.GetRaw() != 0; }

void Negate(CNum& value)
{
    CNum result;
    CNum::NegateKeepEmpty(value, result);
    value = result;
}

// The number an account is placed by in the statements: its base account
// (the credit base account for a credit amount), else its own number.
int MappedNumber(const CKontoBufEntry2& entry, const CNum& amount)
{
    // With base 1630 and credit base 2510, an amount of -500 is placed at 2510 and 500 at 1630.
    // Without a base account the account keeps its own number.
    if (entry.creditBase > 0 && IsBelowZero(amount))
        return entry.creditBase;
    return entry.base > 0 ? entry.base : entry.number;
}
} // namespace

// One counter shared by all buffers. It is handed out by reference so that a caller can both read
// and reset it; nothing in this file sets it back to zero.
int& ReportNumberErrors()
{
    static int errors = 0;
    return errors;
}

// Accepts four to six digits and the blanks after them. The cursor and the number change only on
// success. A seventh digit is left at the cursor, where the caller finds it in place of a
// separator.
bool ParseAccountNumber(const char*& cursor, int& number)
{
    const char* p = cursor;
    int value = 0;
    int digits = 0;
    while (digits < 6 && IsDigit(*p))
    {
        value = value * 10 + (*p - '0');
        ++p;
        ++digits;
    }
    if (digits < 4)
        return false;
    number = value;
    SkipBlanks(p);
    cursor = p;
    return true;
}

// A single number gives an interval with both ends equal. Blanks may stand before the number and
// before the dots, but not after the dots: "1910 ..1919" is read, "1910.. 1919" is not. The
// outputs are untouched on failure, and the ends are not put in order, so a reversed interval
// matches nothing.
bool ParseInterval(const char*& cursor, int& low, int& high)
{
    const char* p = cursor;
    SkipBlanks(p);
    int first = 0;
    if (!ParseAccountNumber(p, first))
        return false;
    int second = first;
    if (p[0] == '.' && p[1] == '.')
    {
        p += 2;
        if (!ParseAccountNumber(p, second))
            return false;
    }
    low = first;
    high = second;
    cursor = p;
    return true;
}

// Compares full numbers, unlike the term rule: 191001 is not in "1910..1919". An unreadable
// interval ends the search with false, but a match in an earlier interval has already answered
// true. A trailing comma is accepted.
bool IsInIntervalList(int number, const std::string& list)
{
    const char* p = list.c_str();
    while (*p)
    {
        int low = 0;
        int high = 0;
        if (!ParseInterval(p, low, high))
            return false;
        if (number >= low && number <= high)
            return true;
        if (*p != ',')
            return false;
        ++p;
    }
    return false;
}

// A null store means the program's own, which is looked up at each Fill and not here.
CKontoBuf::CKontoBuf(const CKontoHanterare* accounts) : m_source(accounts)
{
    m_accounts.reserve(100);
    m_bases.reserve(100);
}

void CKontoBuf::Reset()
{
    // The indexes and keys hold positions in the two vectors, so all of them have to be emptied
    // together.
    m_accounts.clear();
    m_accountKeys.clear();
    m_bases.clear();
    m_accountIndex.clear();
    m_baseIndex.clear();
    m_filled = 0;
}

// Finds or creates the entry of a base account. The reference points into m_bases and may dangle
// once a later call adds an entry, so use it before calling again; the index stores positions
// because those survive growth.
CKontoBufEntry2& CKontoBuf::BaseEntry(int base)
{
    auto found = m_baseIndex.find(base);
    if (found != m_baseIndex.end())
        return m_bases[found->second];
    CKontoBufEntry2 entry;
    entry.number = base;
    entry.base = -1;
    entry.creditBase = -1;
    m_baseIndex.emplace(base, m_bases.size());
    m_bases.push_back(entry);
    return m_bases.back();
}

// The source is asked while a buffer fills, so a buffer that is already filled keeps its old
// debits and credits until its next Fill.
void SetAccountMovementSource(AccountMovementFn source) { MovementSource() = std::move(source); }

bool CKontoBuf::Fill()
{
    Reset();
    const CKontoHanterare& store = m_source ? *m_source : GetKontoHanterare();
    for (const auto& konto : store.GetKonton())
    {
        CKontoBufEntry2 entry;
        entry.number = konto->m_nummer;
        entry.base = konto->m_baskonto;
        // A credit base equal to the base is stored as 0, which lets the booking below treat the
        // account as having one base account.
        entry.creditBase = konto->m_baskontoKredit == konto->m_baskonto ? 0 : konto->m_baskontoKredit;
        entry.current = store.CalcSaldo(*konto);
        entry.previous = konto->m_fgSaldo;
        if (MovementSource())
            MovementSource()(entry.number, entry.debit, entry.credit);
        m_accounts.push_back(entry);
    }
    // The four-digit walks stop past their bound, which needs the entries in
    // order of their first four digits (the register's own order).
    std::stable_sort(m_accounts.begin(), m_accounts.end(), [](const CKontoBufEntry2& a, const CKontoBufEntry2& b) {
        return GetMainAccountNumber(a.number) < GetMainAccountNumber(b.number);
    });
    for (size_t i = 0; i < m_accounts.size(); ++i)
    {
        const CKontoBufEntry2& account = m_accounts[i];
        // The keys run parallel to m_accounts, which is what lets FirstAccountFrom turn a key
        // position into an account position. If a number occurs twice, the index keeps the first
        // entry.
        m_accountKeys.push_back(GetMainAccountNumber(account.number));
        m_accountIndex.emplace(account.number, i);
        if (account.creditBase == 0)
        {
            CKontoBufEntry2& base = BaseEntry(account.base);
            if (!account.current.IsEmpty())
                base.current += account.current;
            if (!account.previous.IsEmpty())
                base.previous += account.previous;
            continue;
        }
        // Both base accounts get an entry even when no amount is booked on them.
        BaseEntry(account.base);
        BaseEntry(account.creditBase);
        // Each year picks its target by its own sign: 500 this year goes to the base account while
        // -200 last year goes to the credit base account. Zero and empty amounts are booked
        // nowhere.
        const auto book = [&](const CNum& value, bool previous) {
            int target = 0;
            if (IsAboveZero(value))
                target = account.base;
            else if (IsBelowZero(value))
                target = account.creditBase;
            else
                return;
            CKontoBufEntry2& entry = BaseEntry(target);
            (previous ? entry.previous : entry.current) += value;
        };
        book(account.current, false);
        book(account.previous, true);
    }
    m_filled = 1;
    return true;
}

// Looks up the exact full number. The pointer goes into the buffer and is valid only until it is
// filled or reset again.
const CKontoBufEntry2* CKontoBuf::FindKontoEntry(int number)
{
    if (!EnsureFilled())
        return nullptr;
    auto found = m_accountIndex.find(number);
    return found == m_accountIndex.end() ? nullptr : &m_accounts[found->second];
}

size_t CKontoBuf::FirstAccountFrom(int low) const
{
    // The keys have four digits, so a search for a five- or six-digit bound would land past the
    // end and find nothing; such walks start at the first account.
    if (IsLongNumber(low))
        return 0;
    return static_cast<size_t>(std::lower_bound(m_accountKeys.begin(), m_accountKeys.end(), low) - m_accountKeys.begin());
}

// Adds stored amounts to `sum` without clearing it or turning signs. Base entries stand in the
// order they were first booked, not by number, so they are scanned in full.
void CKontoBuf::SumInterval(bool bases, bool previous, int low, int high, CNum& sum) const
{
    const std::vector<CKontoBufEntry2>& entries = bases ? m_bases : m_accounts;
    for (size_t i = bases ? 0 : FirstAccountFrom(low); i < entries.size(); ++i)
    {
        const CKontoBufEntry2& entry = entries[i];
        if (!bases && PastInterval(entry.number, low, high))
            break;
        if (!Matches(entry.number, low, high))
            continue;
        const CNum2E& value = previous ? entry.previous : entry.current;
        if (!value.IsEmpty())
            sum += value;
    }
}

// Reads a kind letter (K accounts, B base accounts), then F for last year or, for accounts, D or C
// for the movements, then "!" or "-", then intervals separated by commas. The order is fixed:
// "KF!1910" is read, "K!F1910" is not. Formulas use neither the sign filter nor the trace.
bool CKontoBuf::EvaluateTerm(const std::string& term, CNum& value, int signFilter, CARSparaInfo* trace)
{
    value.SetEmpty();
    if (term.size() < 2)
    {
        MakeInvalid(value);
        return false;
    }
    const char kind = term[0];
    if (kind == '=')
        return EvaluateFormula(term, value);
    bool bases = false;
    if (kind == 'K' || kind == 'k')
        bases = false;
    else if (kind == 'B' || kind == 'b')
        bases = true;
    else
    {
        MakeInvalid(value);
        return false;
    }
    const char* p = term.c_str() + 1;
    bool previous = false;
    // 0 the balance, 1 the year's debits, 2 its credits (accounts only).
    int movement = 0;
    if (*p == 'F' || *p == 'f')
    {
        previous = true;
        ++p;
    }
    else if (!bases && (*p == 'D' || *p == 'd' || *p == 'C' || *p == 'c'))
    {
        movement = (*p == 'D' || *p == 'd') ? 1 : 2;
        ++p;
    }
    bool keepSign = false;
    bool negateMarker = false;
    if (*p == '!')
    {
        keepSign = true;
        ++p;
    }
    else if (*p == '-')
    {
        negateMarker = true;
        ++p;
    }
    if (trace)
    {
        trace->previousYear = previous ? 1 : 0;
        trace->keepSign = keepSign ? 1 : 0;
        trace->negate = negateMarker ? 1 : 0;
        trace->baseAccounts = bases ? 1 : 0;
        trace->accounts.clear();
    }
    // The first interval must follow the markers directly; blanks are accepted only later, after a
    // comma.
    if (!IsDigit(*p))
    {
        MakeInvalid(value);
        return false;
    }
    if (!EnsureFilled())
    {
        MakeInvalid(value);
        return false;
    }
    bool negateResult = false;
    bool makePositive = false;
    const std::vector<CKontoBufEntry2>& entries = bases ? m_bases : m_accounts;
    while (true)
    {
        int low = 0;
        int high = 0;
        if (!ParseInterval(p, low, high))
        {
            // An interval that cannot be read is no sum at all.
            MakeInvalid(value);
            return false;
        }
        // Mapped base numbers do not follow the order of the accounts, so with this flag the walks
        // below start at the first account and do not stop early.
        const bool byBase = !bases && m_accountsByBase && !IsLongNumber(low);
        // Movements are amounts of one side, never turned.
        if (!keepSign && movement == 0)
        {
            // The sign rule goes by the low end of the interval. A balance of -800 on K2440 gives
            // 800, and K!2440 gives -800. For 3000 to 8999 each negative amount is turned before
            // adding: -500 and 200 give 700, with "!" -300, and with "-" 300.
            const int key = GetMainAccountNumber(low);
            if (negateMarker || (key >= 2000 && key <= 2999))
                negateResult = true;
            else
                makePositive = key >= 3000 && key <= 8999;
        }
        const auto selected = [&](const CKontoBufEntry2& entry) -> const CNum2E& {
            if (movement != 0)
                return movement == 1 ? entry.debit : entry.credit;
            return previous ? entry.previous : entry.current;
        };
        if (trace)
        {
            // The traced list follows the sum: the same entries by the same
            // interval rule, with the base account a balance was booked on.
            for (size_t i = bases || byBase ? 0 : FirstAccountFrom(low); i < m_accounts.size(); ++i)
            {
                const CKontoBufEntry2& entry = m_accounts[i];
                const CNum2E& balance = selected(entry);
                int number = entry.number;
                // A base-account term is summed from m_bases, but the trace lists accounts, so the
                // base account is worked out again by the choice Fill made when booking.
                if (bases)
                    number = entry.creditBase != 0 && IsBelowZero(balance) ? entry.creditBase : entry.base;
                else if (byBase)
                    number = MappedNumber(entry, balance);
                if (!bases && !byBase && PastInterval(number, low, high))
                    break;
                if (!Matches(number, low, high))
                    continue;
                CARSparaKontoInfo info;
                info.account = entry.number;
                info.base = bases ? number : entry.base;
                // A matching account whose balance is empty or filtered out is still listed, just
                // without an amount.
                if (!SignFilterSkips(balance, signFilter) && !balance.IsEmpty())
                {
                    CNum amount = balance;
                    if (makePositive && IsBelowZero(amount))
                        Negate(amount);
                    if (negateResult)
                        Negate(amount);
                    info.balance = amount;
                }
                trace->accounts.push_back(info);
            }
        }
        for (size_t i = bases || byBase ? 0 : FirstAccountFrom(low); i < entries.size(); ++i)
        {
            const CKontoBufEntry2& entry = entries[i];
            const CNum2E& balance = selected(entry);
            const int number = byBase ? MappedNumber(entry, balance) : entry.number;
            if (!bases && !byBase && PastInterval(number, low, high))
                break;
            if (!Matches(number, low, high))
                continue;
            // Skipping empty balances leaves the value empty when nothing contributes, so the
            // caller can tell that from a sum of zero.
            if (balance.IsEmpty() || SignFilterSkips(balance, signFilter))
                continue;
            if (makePositive && IsBelowZero(balance))
            {
                CNum positive;
                CNum::Negate(balance, positive);
                value += positive;
            }
            else
                value += balance;
        }
        // One trailing comma is allowed: "K1910," equals "K1910".
        if (*p == '\0' || (*p == ',' && p[1] == '\0'))
            break;
        if (*p != ',')
            return false;
        ++p;
    }
    if (negateResult && !value.IsEmpty())
        Negate(value);
    return true;
}

// Adds and subtracts intervals, as in "=K1910..1919-B2440", with the signs as stored. It starts
// from zero, so a formula that matches no account gives 0 and not empty.
bool CKontoBuf::EvaluateFormula(const std::string& term, CNum& value)
{
    value = CNum(0);
    if (!EnsureFilled())
    {
        MakeInvalid(value);
        return false;
    }
    const char* p = term.c_str();
    if (*p == '=')
        ++p;
    bool subtract = false;
    bool haveLetter = false;
    bool bases = false;
    bool previous = false;
    while (true)
    {
        if (*p == '-')
        {
            // A minus here flips the sign set by the operator: with balances 100 and 30,
            // "=K1910--K1920" gives 130.
            subtract = !subtract;
            ++p;
        }
        if (*p == 'K' || *p == 'k' || *p == 'B' || *p == 'b')
        {
            // The letter and the year carry over to later intervals: "=KF1910+1920" takes both
            // from last year. A new letter without F goes back to this year. No blank may stand
            // before a letter.
            bases = *p == 'B' || *p == 'b';
            haveLetter = true;
            ++p;
            previous = *p == 'F' || *p == 'f';
            if (previous)
                ++p;
        }
        int low = 0;
        int high = 0;
        if (!haveLetter || !ParseInterval(p, low, high))
        {
            MakeInvalid(value);
            return false;
        }
        CNum sum(0);
        SumInterval(bases, previous, low, high, sum);
        if (subtract)
            value -= sum;
        else
            value += sum;
        if (*p == '\0')
            return true;
        if (*p != '+' && *p != '-')
        {
            MakeInvalid(value);
            return false;
        }
        subtract = *p == '-';
        ++p;
    }
}

bool CKontoBuf::GetTermAmount(const std::string& term, CNum& value, int signFilter, CARSparaInfo* trace)
{
    CNum result;
    const bool ok = EvaluateTerm(term, result, signFilter, trace);
    CNum2E rounded;
    // Only a real value goes through the rounding type; otherwise the state is copied, so an empty
    // result stays empty and an invalid one invalid.
    if (result.IsValue())
        rounded = result;
    else
        rounded.SetState(result.GetState());
    value = rounded;
    return ok;
}

bool CKontoBuf::GetTermWholeAmount(const std::string& term, CNum& value, int signFilter)
{
    CNum result;
    const bool ok = EvaluateTerm(term, result, signFilter, nullptr);
    CNum0E rounded;
    if (result.IsValue())
        rounded = result;
    else
        rounded.SetState(result.GetState());
    value = rounded;
    return ok;
}

// True when a base account in the list has a nonzero balance in either year. Full base numbers are
// compared, without the four-digit rule.
bool CKontoBuf::HasBasBalance(const std::string& intervals)
{
    if (!EnsureFilled())
        return false;
    // Line ends are trimmed here because the interval parser skips only spaces and tabs; a
    // trailing CR LF would otherwise stop the list from being read.
    const size_t first = intervals.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return false;
    const size_t last = intervals.find_last_not_of(" \t\r\n");
    const std::string list = intervals.substr(first, last - first + 1);
    const char* p = list.c_str();
    while (*p)
    {
        int low = 0;
        int high = 0;
        if (!ParseInterval(p, low, high))
            return false;
        for (const CKontoBufEntry2& entry : m_bases)
        {
            if (entry.number >= low && entry.number <= high &&
                (HasBalance(entry.current) || HasBalance(entry.previous)))
                return true;
        }
        if (*p != ',')
            return false;
        ++p;
    }
    return false;
}
