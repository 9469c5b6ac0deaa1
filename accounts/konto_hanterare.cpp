/*
 * Holds the accounts of a closing, finds them by number, computes balances and totals from them,
 * and tells linked blocks, listeners and the report check about changes. Lookups go through a
 * number-to-index cache that is checked on use and refilled by one scan. A balance is the book
 * balance plus the closing transactions that the environment supplies; the year's result and the
 * class 9 total are cached sums of such balances until InvalidateResultat. Loading builds new
 * records, sorts them by main account number and, for older data, adds base accounts. Two free
 * helpers parse account intervals.
 */
#include "accounts/konto_hanterare.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <utility>

#include "accounts/accounts_texts.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/report_check.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/codepage.h"
#include "util/value/format.h"

namespace
{
// Zero becomes empty: a valid zero amount is set to empty.
CNum2 ZeroToEmpty(CNum2 value)
{
    if (value.IsValue() && value.GetRaw() == 0)
        value.SetEmpty();
    return value;
}

// Used before adding, so that an empty part does not decide the outcome of a sum; an invalid value
// passes through unchanged.
CNum2 EmptyToZero(CNum2 value)
{
    if (value.IsEmpty())
        value = CNum2(0);
    return value;
}

std::string KeyOf(int number)
{
    return std::to_string(number);
}

// The leading decimal integer of a text (0 when there is none).
int LeadingInt(const std::string& text)
{
    return std::atoi(text.c_str());
}
} // namespace

// Gives the index of the first account with the number, or -1. Number 0 is never found. A cache
// hit is trusted only if the record at that index still has the number; otherwise the cache is
// emptied and one scan rebuilds it.
int CKontoHanterare::FindKontoIndex(int number) const
{
    if (number == 0)
        return -1;
    size_t hint = 0;
    if (m_cache.Find(number, hint))
    {
        if (hint < m_konton.size())
        {
            if (m_konton[hint]->m_nummer == number)
                return static_cast<int>(hint);
            ClearCache();
            m_cacheComplete = false;
        }
    }
    else if (m_cacheComplete && m_cacheNumberChanges == CKontoNummer::Changes())
    {
        // A number the full cache lacks has no account, unless some account
        // was given a new number since, which the scan below takes in.
        return -1;
    }
    // One scan fills the cache for every account (the first of a number),
    // so that the next lookups are hash probes.
    ClearCache();
    m_cache.Reserve(m_konton.size());
    // The count of number changes is noted with the scan; a later miss is believed only while the
    // count is the same.
    m_cacheNumberChanges = CKontoNummer::Changes();
    int found = -1;
    for (size_t i = 0; i < m_konton.size(); ++i)
    {
        const int n = m_konton[i]->m_nummer;
        m_cache.Insert(n, i, false);
        if (n == number && found < 0)
            found = static_cast<int>(i);
    }
    m_cacheComplete = true;
    return found;
}

// Lets a caller that asks for the same account repeatedly skip even the hash probe. The hint holds
// while the cache generation, the number and the record at the index all agree; a failed lookup
// resets it, so absence is not remembered.
int CKontoHanterare::FindKontoIndex(int number, CKontoLookupHint& hint) const
{
    // The cache's entry for the number is the index remembered (entries
    // change only by a clear); it is checked as a probe would check it.
    const auto at = static_cast<size_t>(hint.index);
    if (hint.generation == m_cacheGeneration && hint.number == number && number != 0 && hint.index >= 0 &&
        at < m_konton.size() && m_konton[at]->m_nummer == number)
        return hint.index;
    const int index = FindKontoIndex(number);
    hint = index < 0 ? CKontoLookupHint{} : CKontoLookupHint{m_cacheGeneration, number, index};
    return index;
}

// The counter is shared by all stores, so a hint from one store does not match the generation of
// another. Numbering starts at 1. Relaxed order is enough, since only the uniqueness of the value
// matters.
std::uint64_t CKontoHanterare::NewCacheGeneration()
{
    static std::atomic<std::uint64_t> generations{0};
    return generations.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The store keeps ownership. The pointer survives growth and sorting of the list, as the records
// are held by pointer, but not the deletion of its account.
CKonto* CKontoHanterare::FindKonto(int number)
{
    const int index = FindKontoIndex(number);
    return index < 0 ? nullptr : m_konton[static_cast<size_t>(index)].get();
}

std::string CKontoHanterare::GetKontoNamn(int number) const
{
    const CKonto* konto = FindKonto(number);
    return konto ? konto->m_namn : std::string();
}

// A new account goes last, outside the sorted order, until SortKonton is called. Number 0 must not
// be passed: it is never found, so each call would add another record.
CKonto* CKontoHanterare::GetOrCreateKonto(int number)
{
    if (CKonto* konto = FindKonto(number))
        return konto;
    // The new account's number is the one change the cache takes in itself;
    // a cache that was current stays current.
    const bool current = m_cacheComplete && m_cacheNumberChanges == CKontoNummer::Changes();
    auto konto = std::make_unique<CKonto>();
    konto->m_nummer = number;
    m_konton.push_back(std::move(konto));
    m_cache.Insert(number, m_konton.size() - 1, true);
    if (current)
        m_cacheNumberChanges = CKontoNummer::Changes();
    return m_konton.back().get();
}

// Removes the first record with the number and nothing else; links, totals and notifications are
// left to the caller, as DeleteKontoAndUnlink handles them.
void CKontoHanterare::DeleteKonto(int number)
{
    for (auto it = m_konton.begin(); it != m_konton.end(); ++it)
    {
        if ((*it)->m_nummer == number)
        {
            m_konton.erase(it);
            // Later accounts moved: the cache starts again on the next lookup.
            ForgetCache();
            return;
        }
    }
}

// Drops the cached totals without calling OnResultatInvalidated, unlike InvalidateResultat; a
// caller that wants the result window refreshed has to say so itself.
void CKontoHanterare::DeleteAllKonton()
{
    m_konton.clear();
    ForgetCache();
    m_arsResultatValid = false;
    m_klass9Valid = false;
}

// Makes separate records, so edits of the copy do not reach the store until it is given back
// through SwapKonton or ReplaceKonton.
void CKontoHanterare::CopyKontonTo(CKontoList& target) const
{
    target.clear();
    target.reserve(m_konton.size());
    for (const auto& konto : m_konton)
        target.push_back(std::make_unique<CKonto>(*konto));
}

// The source must not be the store's own list, which is emptied before the copying starts.
void CKontoHanterare::ReplaceKonton(const CKontoList& source)
{
    DeleteAllKonton();
    for (const auto& konto : source)
    {
        if (konto)
            m_konton.push_back(std::make_unique<CKonto>(*konto));
    }
}

void CKontoHanterare::SwapKonton(CKontoList& other)
{
    // The cache stays as a hint (an edited copy keeps the order of its
    // accounts); entries that no longer fit are repaired on use.
    m_konton.swap(other);
    // A miss in the old cache proves nothing about the new list, so the next miss has to scan.
    m_cacheComplete = false;
    InvalidateResultat();
}

// Orders by main account number and keeps the first record of each number; accounts under one main
// number keep their mutual order. Returns the number of every record dropped, so three records of
// 1930 give 1930 twice. The warning is shown only when report is set.
std::vector<int> CKontoHanterare::SortKonton(bool report)
{
    // Nothing to do for a store already in order without duplicates (the
    // order and the cache stay as they are).
    bool ordered = true;
    for (size_t i = 0; ordered && i < m_konton.size(); ++i)
    {
        if (!m_konton[i])
        {
            ordered = false;
            break;
        }
        const int main = GetMainAccountNumber(m_konton[i]->m_nummer);
        if (i > 0 && GetMainAccountNumber(m_konton[i - 1]->m_nummer) > main)
            ordered = false;
        // Walks back through the accounts with the same main number, looking for the same full
        // number. Going back that far is enough, since equal numbers have equal main numbers.
        for (size_t k = i; ordered && k-- > 0 && GetMainAccountNumber(m_konton[k]->m_nummer) == main;)
            ordered = m_konton[k]->m_nummer != m_konton[i]->m_nummer;
    }
    if (ordered)
        return {};
    // Stable insertion by main account number: sort a copy of the order
    // stably, then drop later records of a number already kept.
    std::vector<std::unique_ptr<CKonto>> sorted;
    sorted.reserve(m_konton.size());
    for (auto& konto : m_konton)
    {
        if (konto)
            sorted.push_back(std::move(konto));
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return GetMainAccountNumber(a->m_nummer) < GetMainAccountNumber(b->m_nummer);
    });
    // Duplicates share their main account, so they lie in one run; the
    // first in the old order is the first of the run.
    std::vector<int> dropped;
    CKontoList kept;
    kept.reserve(sorted.size());
    size_t runStart = 0;
    int runMain = 0;
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        const int main = GetMainAccountNumber(sorted[i]->m_nummer);
        if (i == 0 || main != runMain)
        {
            // Remembers where the run begins among the kept records, so the duplicate search below
            // covers this main account only.
            runStart = kept.size();
            runMain = main;
        }
        bool duplicate = false;
        for (size_t k = runStart; k < kept.size(); ++k)
        {
            if (kept[k]->m_nummer == sorted[i]->m_nummer)
            {
                duplicate = true;
                break;
            }
        }
        if (duplicate)
            dropped.push_back(sorted[i]->m_nummer);
        else
            kept.push_back(std::move(sorted[i]));
    }
    m_konton = std::move(kept);
    ForgetCache();
    if (report && !dropped.empty())
    {
        std::string list;
        for (int number : dropped)
            list += (list.empty() ? "" : ", ") + std::to_string(number);
        ShowWarningBox(FormatResArgs(kStrDuplicateKonton, list));
    }
    return dropped;
}

bool CKontoHanterare::HasFiveDigitKonton() const
{
    return std::any_of(m_konton.begin(), m_konton.end(),
                       [](const auto& k) { return k->m_nummer >= 10000 && k->m_nummer <= 99999; });
}

bool CKontoHanterare::HasSixDigitKonton() const
{
    return std::any_of(m_konton.begin(), m_konton.end(),
                       [](const auto& k) { return k->m_nummer >= 100000 && k->m_nummer <= 999999; });
}

// Book balance plus debit minus credit, with zero given as empty. A book balance of 100 with 50 in
// debit and 150 in credit gives 0 and so comes back empty.
CNum2 CKontoHanterare::CalcSaldo(const CKonto& konto) const
{
    CNum2 debit;
    CNum2 credit;
    m_env->SumKontoTrans(konto.m_nummer, debit, credit);
    if (debit.IsEmpty() && credit.IsEmpty())
    {
        // No closing transactions (the usual case): the book balance as it
        // is, zero as empty; the same as the sum below, without its steps.
        CNum2 saldo(konto.m_bokfSaldo);
        if (!saldo.IsInvalid() && saldo.GetRaw() == 0)
            saldo.SetEmpty();
        return saldo;
    }
    // Empty parts count as zero in the sum; an invalid one makes it invalid.
    CNum2 sum = EmptyToZero(konto.m_bokfSaldo);
    sum += EmptyToZero(debit);
    sum -= EmptyToZero(credit);
    return ZeroToEmpty(sum);
}

// A missing account gives zero, also with keepEmpty; only an existing account can give an empty
// balance.
CNum2 CKontoHanterare::GetSaldo(int number, bool keepEmpty) const
{
    const CKonto* konto = FindKonto(number);
    return konto ? GetSaldo(*konto, keepEmpty) : CNum2(0);
}

CNum2 CKontoHanterare::GetSaldo(const CKonto& konto, bool keepEmpty) const
{
    const CNum2 saldo = CalcSaldo(konto);
    return keepEmpty ? saldo : EmptyToZero(saldo);
}

// The book balance alone, without the closing transactions that GetSaldo includes.
CNum2 CKontoHanterare::GetBokfSaldo(int number) const
{
    const CKonto* konto = FindKonto(number);
    return konto ? EmptyToZero(konto->m_bokfSaldo) : CNum2(0);
}

CNum2 CKontoHanterare::GetFgSaldo(int number) const
{
    const CKonto* konto = FindKonto(number);
    return konto ? GetFgSaldo(*konto) : CNum2(0);
}

CNum2 CKontoHanterare::GetFgSaldo(const CKonto& konto) const
{
    CNum2 value = konto.m_fgSaldo;
    // Without previous year dates an empty amount stays empty, so it can be told from a true zero;
    // otherwise it becomes zero.
    if (!m_env->HasNoPreviousYearDates())
        value = EmptyToZero(value);
    return value;
}

void CKontoHanterare::GetSaldoForBlock(int number, std::string& name, CNum2& balance) const
{
    // The exact amount: the display mode decides only how a block shows it.
    name = GetKontoNamn(number);
    balance = GetSaldo(number, false);
    balance.OnValueChanged();
}

// The account's own base account if it has one. Without it, numbers 0 to 999 and accounts with a
// main number from 9000 to 9999 stand for themselves, and others give 0, which keeps them out of
// both cached totals.
int CKontoHanterare::EffectiveBaskonto(const CKonto& konto)
{
    if (konto.m_baskonto != 0)
        return konto.m_baskonto;
    const int main = GetMainAccountNumber(konto.m_nummer);
    if ((konto.m_nummer >= 0 && konto.m_nummer <= 999) || (main >= 9000 && main <= 9999))
        return konto.m_nummer;
    return 0;
}

// Kinds 0 and 1 ask for the ordinary base account, 2 for the one of a credit balance, and other
// kinds give 0. If the field is 0 the account may stand for itself, as in EffectiveBaskonto. A
// number without an account gives 0 even in those ranges.
int CKontoHanterare::GetBaskonto(int number, int kind) const
{
    const CKonto* konto = FindKonto(number);
    if (!konto)
        return 0;
    int base = 0;
    if (kind == 0 || kind == 1)
        base = konto->m_baskonto;
    else if (kind == 2)
        base = konto->m_baskontoKredit;
    else
        return 0;
    if (base != 0)
        return base;
    // Widened before the sign is changed, because the smallest int has no positive counterpart.
    const unsigned magnitude = static_cast<unsigned>(number < 0 ? -static_cast<long long>(number) : number);
    const int main = GetMainAccountNumber(number);
    if (magnitude <= 999 || (main >= 9000 && main <= 9999))
        return number;
    return 0;
}

// Takes the first account in store order and answers the base number itself when no account maps
// to it, so the result does not prove that an account exists.
int CKontoHanterare::FindKontoByBaskonto(int base) const
{
    for (const auto& konto : m_konton)
    {
        if (konto->m_baskonto == base)
            return konto->m_nummer;
    }
    return base;
}

// Only the first number of the interval counts: "3010-3019" asks for account 3010. The sign
// condition is passed on as the kind, so 2 selects the credit base account.
int CKontoHanterare::GetBaskontoOfItem(const std::string& intervalText, int signCondition) const
{
    return GetBaskonto(LeadingInt(intervalText), signCondition);
}

// Answers 0 both when no account maps to the base and when several do.
int CKontoHanterare::GetSingleKontoForBaskonto(int base) const
{
    int found = 0;
    for (const auto& konto : m_konton)
    {
        if (konto->m_baskonto != base)
            continue;
        if (found != 0)
            return 0;
        found = konto->m_nummer;
    }
    return found;
}

std::vector<std::string> CKontoHanterare::GetKontoListLines() const
{
    std::vector<std::string> lines;
    lines.reserve(m_konton.size());
    for (const auto& konto : m_konton)
    {
        if (konto->m_nummer != 0)
            lines.push_back(std::to_string(konto->m_nummer) + " " + konto->m_namn);
    }
    return lines;
}

// Compares the stored base account only; accounts that merely stand for themselves through
// EffectiveBaskonto are not counted. The numbers are separated by tabs.
int CKontoHanterare::ListKontonForBaskonto(int base, std::string& text) const
{
    text.clear();
    int count = 0;
    for (const auto& konto : m_konton)
    {
        if (konto->m_baskonto != base)
            continue;
        if (count++ > 0)
            text += '\t';
        text += std::to_string(konto->m_nummer);
    }
    return count;
}

// Makes sure that a base account has an account, built from the mapping table. With one account
// mapped to it, that account must bear the base's own number, and only a name over 60 characters
// is replaced; with several, nothing is done. Returns true when the account was already in order,
// and then nobody is notified.
bool CKontoHanterare::CreateKontoFromBaskonto(int base)
{
    CKopplingsTabellData* table = m_env->GetMappingTable();
    const int chartType = m_env->GetChartType();
    if (!table || (chartType != 2 && chartType != 3))
        return false;
    std::string list;
    const int n = ListKontonForBaskonto(base, list);
    CKopplingsKontoInfo info;
    if (n == 1)
    {
        CKonto* konto = FindKonto(base);
        if (!konto)
            return false;
        // Names are counted in characters, not in UTF-8 bytes.
        const std::string latin = EncodeFromUtf8(konto->m_namn, ECodePage::Windows1252);
        if (latin.size() <= 60)
            return true;
        if (!table->FindBaskonto(base, &info))
            return false;
        konto->m_namn = info.m_namn;
    }
    else if (n > 1)
    {
        return false;
    }
    else
    {
        if (base < 1000 || base > 9999 || !table->FindBaskonto(base, &info))
            return false;
        // An account that already has this number but another base is reused; the base, name and
        // codes below then overwrite its own.
        GetOrCreateKonto(base);
        SortKonton(false);
        // Looked up after the sort, which moves records and may drop duplicates.
        CKonto* konto = FindKonto(base);
        konto->m_baskonto = info.m_nummer;
        konto->m_namn = info.m_namn;
        konto->m_faltkod1 = info.m_sru1;
        konto->m_faltkod2 = info.m_sru2;
    }
    InvalidateResultat();
    KontoChanged(base);
    CheckReportForKonto(base);
    return true;
}

void CKontoHanterare::EnsureBaseAccounts()
{
    if (m_env->GetChartType() == 1)
        return;
    // While the run is open, KontoChanged collects the block calls, so a block linked to several
    // of these accounts is not recalculated for each.
    CKontoChangeRun run(*this);
    for (int base : {1688, 1689, 2253, 2514, 2741, 2749, 2943, 2944, 2951, 2959, 7532, 7550, 7570, 7571, 7572})
        CreateKontoFromBaskonto(base);
}

// A code field may hold a pair of codes, where the sign of the balance chooses: a negative or
// invalid balance takes the second, zero, empty and positive take the first.
int CKontoHanterare::EffectiveSruCode(const CKonto& konto) const
{
    int first = 0;
    int second = 0;
    if (!SplitSruCodes(konto.m_faltkod2, first, second))
        return konto.m_faltkod2;
    const CNum2 saldo = CalcSaldo(konto);
    const bool negative = saldo.IsInvalid() || (saldo.IsValue() && saldo.GetRaw() < 0);
    return negative ? second : first;
}

// An account with a pair of codes counts only under the code its balance selects at the moment.
// Code 0 means no code, so accounts without one are not summed.
CNum2 CKontoHanterare::SumSaldoBySru(int code) const
{
    CNum2 sum(0);
    if (code == 0)
        return sum;
    for (const auto& konto : m_konton)
    {
        if (EffectiveSruCode(*konto) == code)
            sum += EmptyToZero(CalcSaldo(*konto));
    }
    return sum;
}

// The text and the sum use the same selection, so they describe the same accounts. The answer is 1
// also when none matches; the empty text shows that.
int CKontoHanterare::ListKontonForSru(int code, std::string& text, CNum2& sum) const
{
    text.clear();
    sum = SumSaldoBySru(code);
    for (const auto& konto : m_konton)
    {
        if (code != 0 && EffectiveSruCode(*konto) == code)
        {
            if (!text.empty())
                text += '\t';
            text += std::to_string(konto->m_nummer);
        }
    }
    return 1;
}

// Lists each stored code once in store order, with pairs left undivided, and returns how many
// there are.
int CKontoHanterare::ListSru2Codes(std::string& text) const
{
    std::vector<int> seen;
    for (const auto& konto : m_konton)
    {
        const int code = konto->m_faltkod2;
        if (code == 0 || std::find(seen.begin(), seen.end(), code) != seen.end())
            continue;
        seen.push_back(code);
        if (!text.empty())
            text += '\t';
        text += std::to_string(code);
    }
    return static_cast<int>(seen.size());
}

// Sums the balances of accounts whose effective base account lies from 3000 to 8999.
void CKontoHanterare::CalcArsResultat()
{
    // An invalid balance makes the total invalid (it is not left out).
    m_arsResultatValid = true;
    m_arsResultat = CNum2(0);
    for (const auto& konto : m_konton)
    {
        const int base = EffectiveBaskonto(*konto);
        if (base < 3000 || base > 8999)
            continue;
        const CNum2 saldo = CalcSaldo(*konto);
        if (!saldo.IsEmpty())
            m_arsResultat += saldo;
    }
}

// Balances are debit minus credit, so a surplus of income sums to a negative amount; the sign is
// turned here. A stored total of -500 is answered as 500.
CNum2 CKontoHanterare::GetArsResultat()
{
    if (!m_arsResultatValid)
        CalcArsResultat();
    CNum2 result;
    CNum::Negate(m_arsResultat, result);
    return result;
}

// Covers effective base accounts 9000 to 9999. Unlike the year's result, this total is handed out
// with its debit-minus-credit sign.
void CKontoHanterare::CalcKlass9Saldo()
{
    m_klass9Valid = true;
    m_klass9Saldo = CNum2(0);
    for (const auto& konto : m_konton)
    {
        const int base = EffectiveBaskonto(*konto);
        if (base < 9000 || base > 9999)
            continue;
        const CNum2 saldo = CalcSaldo(*konto);
        if (!saldo.IsEmpty())
            m_klass9Saldo += saldo;
    }
}

CNum2 CKontoHanterare::GetKlass9Saldo()
{
    if (!m_klass9Valid)
        CalcKlass9Saldo();
    return m_klass9Saldo;
}

// To be called after every change that affects a balance, closing transactions included, because
// both totals are built on CalcSaldo and stay cached until then.
void CKontoHanterare::InvalidateResultat()
{
    m_arsResultatValid = false;
    m_klass9Valid = false;
    m_env->OnResultatInvalidated();
}

// Sums the accounts mapped to base 8990 or 8999, without turning the sign. With no such account
// the result is invalid, which tells a missing account from a booked zero.
CNum2 CKontoHanterare::GetBokatResultat(bool previousYear) const
{
    CNum2 sum(0);
    bool any = false;
    for (const auto& konto : m_konton)
    {
        if (konto->m_baskonto != 8990 && konto->m_baskonto != 8999)
            continue;
        any = true;
        sum += EmptyToZero(previousYear ? ZeroToEmpty(konto->m_fgSaldo) : CalcSaldo(*konto));
    }
    if (!any)
        sum.SetInvalid();
    return sum;
}

std::string CKontoHanterare::GetKontoKommentar(int number) const
{
    const auto it = m_kommentarer.find(KeyOf(number));
    return it == m_kommentarer.end() ? std::string() : it->second;
}

// Comments are kept by number apart from the accounts, so deleting or renumbering an account
// leaves its comment under the old number.
void CKontoHanterare::SetKontoKommentar(int number, const std::string& text)
{
    m_kommentarer[KeyOf(number)] = text;
}

// Leaves an entry with an empty text, which Save still writes.
void CKontoHanterare::ClearKontoKommentar(int number)
{
    m_kommentarer[KeyOf(number)].clear();
}

void CKontoHanterare::RegisterKontoField(int blockType, int blockId, int index, int number)
{
    bool replaced = false;
    const int old = m_links.AddFieldLink(blockType, blockId, index, number, replaced);
    m_env->OnKontoLinkChanged(number, old, replaced);
}

bool CKontoHanterare::IsKontoLinkedBelowBlock(const IKontoBlock* block, int number) const
{
    return m_links.IsKontoLinkedBelowBlock(block, number, m_env->GetBlockLookup());
}

IKontoBlock* CKontoHanterare::FindLinkedMainAppendix(int number) const
{
    return m_links.FindLinkedMainAppendix(number, m_env->GetBlockLookup());
}

void CKontoHanterare::KontoChanged(int number)
{
    NotifyKontoChanged(number, FindKonto(number));
}

// For a caller that already holds the account: no lookup is made, and the record itself supplies
// the code and balance.
void CKontoHanterare::KontoChanged(CKonto& konto)
{
    NotifyKontoChanged(konto.m_nummer, &konto);
}

// Tells the blocks linked to the number or to the account's code, then the listeners. Without an
// account the code and the balance are 0. Inside a change run the block calls are queued, but the
// listeners are still told at once.
void CKontoHanterare::NotifyKontoChanged(int number, CKonto* konto)
{
    int code = 0;
    CNum2 saldo(0);
    if (konto)
    {
        code = konto->m_faltkod2;
        saldo = CalcSaldo(*konto);
        // Only an account marked ready changes status; any other status stays.
        if (konto->m_status == kStatusReady)
            konto->m_status = kStatusChanged;
    }
    const IKontoBlockLookup* lookup = m_env->GetBlockLookup();
    if (lookup && m_changeRuns > 0)
    {
        std::vector<CKontoBlockCall> calls;
        m_links.CollectFieldCalls(number, *lookup, calls);
        m_links.CollectSruCodeCalls(code, *lookup, calls);
        // The set keeps out repeated calls while the vector keeps the order in which they first
        // came.
        for (const CKontoBlockCall& call : calls)
            if (m_pendingSeen.insert(call).second)
                m_pendingCalls.push_back(call);
    }
    else if (lookup)
    {
        m_links.NotifyFieldChanged(number, lookup);
        if (code != 0)
            m_links.NotifySruCodeChanged(code, lookup);
    }
    // Iterates over a copy, since a listener may add or remove listeners while it is being told.
    const std::vector<IKontoBlock*> listeners = m_listeners;
    for (IKontoBlock* listener : listeners)
        listener->OnAccountValuesChanged(number, saldo);
}

// Runs can be nested: with two open, the inner end only lowers the count to 1, and the outer one
// brings it to 0 and delivers. An end without an open run does nothing.
void CKontoHanterare::EndKontoChanges()
{
    if (m_changeRuns == 0 || --m_changeRuns > 0)
        return;
    // Taken out first: a block's recalculation may change accounts again,
    // and those changes are told at once.
    const std::vector<CKontoBlockCall> calls = std::move(m_pendingCalls);
    m_pendingCalls.clear();
    m_pendingSeen.clear();
    if (const IKontoBlockLookup* lookup = m_env->GetBlockLookup())
        for (const CKontoBlockCall& call : calls)
            call.Deliver(*lookup);
}

// Takes the block off the listener list only; its field links in m_links remain.
void CKontoHanterare::RemoveBlock(IKontoBlock* block)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), block);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

void CKontoHanterare::CheckReportForKonton(const std::vector<int>& numbers)
{
    // One visitor serves all headings and keeps a pointer to the numbers, so the list must live
    // until the loop is done.
    CRepVisitorCheckKonto visitor(&numbers);
    for (int i = 0; i < m_env->GetReportHeadingCount(); ++i)
    {
        if (IKontoReportHeading* heading = m_env->GetReportHeading(i))
            visitor.VisitRub(*heading);
    }
}

void CKontoHanterare::Clear()
{
    m_arsResultatValid = false;
    m_klass9Valid = false;
    m_kommentarer.clear();
    m_links.RemoveAll();
    DeleteAllKonton();
}

// Writes the comments before the accounts, each with its count first. LoadFromStream reads in the
// same order, so the two have to change together.
bool CKontoHanterare::Save(CPCacheFile& file)
{
    file.WriteInt(static_cast<int>(m_kommentarer.size()));
    for (const auto& [key, value] : m_kommentarer)
    {
        file.WriteString(key);
        file.WriteString(value);
    }
    file.WriteInt(static_cast<int>(m_konton.size()));
    for (const auto& konto : m_konton)
        konto->Write(file);
    return file.IsOk();
}

bool CKontoHanterare::Load(CPCacheFile& file)
{
    // A negative ReadingFileVersion means that none is set; the file is then read as the current
    // version.
    const int version = ReadingFileVersion >= 0 ? ReadingFileVersion : kRecordFileVersion;
    std::string error;
    if (!LoadFromStream(file, version, error))
    {
        // The closing reader shows its message for the damaged file.
        WriteAppLog(FormatResArgs(kStrKontoSectionDamaged, error));
        return false;
    }
    AfterRead(version);
    return true;
}

bool CKontoHanterare::LoadFromStream(CPCacheFile& file, int fileVersion, std::string& error)
{
    // Everything is read into new containers first: a damaged section leaves
    // the store as it was and nothing half-read can be saved back.
    std::map<std::string, std::string> kommentarer;
    const int n = file.ReadInt();
    // Testing the file on each turn ends the loop at the first read error, even if a damaged count
    // is very large.
    for (int i = 0; i < n && file.IsOk(); ++i)
    {
        std::string key = file.ReadString();
        std::string value = file.ReadString();
        kommentarer[std::move(key)] = std::move(value);
    }
    CKontoList konton;
    if (fileVersion > 74 && file.IsOk())
    {
        const int m = file.ReadInt();
        for (int i = 0; i < m && file.IsOk(); ++i)
        {
            auto konto = std::make_unique<CKonto>();
            konto->Read(file, fileVersion);
            // The conversion depends on the period and the company type, so the environment must
            // know both before the accounts of such a file are read.
            if (fileVersion < 152)
                konto->m_faltkod1 = ConvertOldSruCode(konto->m_nummer, konto->m_faltkod1, m_env->GetPeriodCode(),
                                                      m_env->GetCompanyType());
            konton.push_back(std::move(konto));
        }
    }
    if (!file.IsOk())
    {
        error = file.GetErrorText();
        return false;
    }
    m_arsResultatValid = false;
    m_klass9Valid = false;
    m_kommentarer = std::move(kommentarer);
    // A file up to version 74 has no accounts in this section, so the store's present ones stay
    // and only the comments are replaced.
    if (fileVersion > 74)
    {
        DeleteAllKonton();
        m_konton = std::move(konton);
    }
    return true;
}

void CKontoHanterare::AfterRead(int fileVersion)
{
    if (fileVersion < 75)
        return; // the accounts come from KONTO.DBF afterwards
    // Files from version 75 are sorted; those before 104 then also get the base accounts they may
    // lack.
    SortKonton();
    if (fileVersion < 104)
        EnsureBaseAccounts();
}

// Replaces the store with the records of the old account table. A missing or empty table gives a
// warning and an empty store, but still true. A column absent from a record leaves the new
// account's default in place.
bool CKontoHanterare::LoadOldTables(const std::map<std::string, COldTable>& tables)
{
    DeleteAllKonton();
    const auto found = tables.find("KONTO.DBF");
    if (found == tables.end() || found->second.records.empty())
    {
        ShowWarningBox(LoadResString(kStrKontoDbfMissing));
        return true;
    }
    // The table reader decodes the texts as Windows-1252; the table holds the
    // OEM code page, so the bytes are decoded again.
    const auto oem = [](const std::string& text) {
        // Encoding as Windows-1252 brings back the original bytes. Byte 0x86, for example, was
        // read as a dagger and becomes "å" in code page 850.
        return DecodeToUtf8(EncodeFromUtf8(text, ECodePage::Windows1252), ECodePage::Cp850);
    };
    const auto amount = [](const std::string& text, CNum2E& value) {
        if (!value.Parse(text, U'.', kNumSepNone))
            value.SetInvalid();
        // Comes after the parse, so that an empty field ends as empty whatever the parser made of
        // it.
        if (text.empty())
            value.SetEmpty();
    };
    for (const auto& record : found->second.records)
    {
        const auto field = [&record](const char* name) -> const std::string* {
            const auto it = record.find(name);
            return it == record.end() ? nullptr : &it->second;
        };
        // A record without the number column ends the import; those read before it are kept.
        const std::string* number = field("KONTONR");
        if (!number)
            break;
        auto konto = std::make_unique<CKonto>();
        konto->m_nummer = LeadingInt(*number);
        if (const auto* v = field("KONTONAMN"))
            konto->m_namn = oem(*v);
        if (const auto* v = field("BASKONTO"))
            konto->m_baskonto = LeadingInt(*v);
        if (const auto* v = field("SRU1"))
            konto->m_faltkod1 = LeadingInt(*v);
        if (const auto* v = field("SRU2"))
            konto->m_faltkod2 = LeadingInt(*v);
        if (const auto* v = field("BOKSALDO"))
            amount(*v, konto->m_bokfSaldo);
        if (const auto* v = field("BUDGET"))
            amount(*v, konto->m_budget);
        if (const auto* v = field("FGSALDO"))
            amount(*v, konto->m_fgSaldo);
        if (const auto* v = field("BILAGA"))
            konto->m_bilaga = oem(*v);
        if (const auto* v = field("INGARBRRR"))
            konto->m_ingarBrRr = oem(*v) == "1";
        // Texts other than "1" and "2" give status 0.
        if (const auto* v = field("KLAR"))
            konto->m_status = *v == "1" ? 1 : *v == "2" ? 2 : 0;
        if (const auto* v = field("BASKONTOKR"))
            konto->m_baskontoKredit = LeadingInt(*v);
        if (const auto* v = field("SRU1KREDIT"))
            konto->m_faltkod1Kredit = LeadingInt(*v);
        if (const auto* v = field("SRU2KREDIT"))
            konto->m_faltkod2Kredit = LeadingInt(*v);
        m_konton.push_back(std::move(konto));
    }
    // Duplicates have to be gone before the base accounts are counted and added.
    SortKonton();
    EnsureBaseAccounts();
    return true;
}

// Reads fields separated by commas, each a number or an interval with "-" or "..": "1910..1912,
// 1930" appends 1910, 1911, 1912 and 1930. Numbers already in the list stay, and repeated ones are
// not removed. A bad field makes the answer false, but the good fields are still added. Empty
// input is accepted and adds nothing.
bool ParseKontoIntervals(std::vector<int>& numbers, const std::string& input)
{
    std::string text = input;
    for (size_t pos = text.find(".."); pos != std::string::npos; pos = text.find("..", pos))
        text.replace(pos, 2, "-");
    bool ok = true;
    const auto trimmed = [](std::string s) {
        const size_t a = s.find_first_not_of(" \t");
        const size_t b = s.find_last_not_of(" \t");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    const auto number = [](const std::string& s, long long& value) {
        // At most nine digits, so the value fits an int: 999999999 is the largest taken. Signs and
        // inner blanks are refused.
        if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
            return false;
        value = std::atoll(s.c_str());
        return true;
    };
    size_t start = 0;
    // The last field sets start one past the end of the text, which ends the loop; a comma at the
    // very end gives one more, empty field.
    while (start <= text.size())
    {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string field = trimmed(text.substr(start, comma - start));
        start = comma + 1;
        if (field.empty())
            continue; // an empty field (two commas) ends nothing
        const size_t dash = field.find('-');
        long long a = 0;
        long long b = 0;
        if (dash == std::string::npos)
        {
            if (number(field, a))
                numbers.push_back(static_cast<int>(a));
            else
                ok = false;
            continue;
        }
        // The split is at the first dash, so "1-2-3" fails on its right part "2-3". The limit on
        // the span keeps a mistyped interval from filling memory, and a reversed one is refused,
        // not turned round.
        if (!number(trimmed(field.substr(0, dash)), a) || !number(trimmed(field.substr(dash + 1)), b) || a > b ||
            b - a > 1000000)
        {
            ok = false;
            continue;
        }
        for (long long n = a; n <= b; ++n)
            numbers.push_back(static_cast<int>(n));
    }
    return ok;
}

// After false the list may still hold the numbers of the good fields, so a caller should not use
// it as if it were unchanged.
bool ParseKontoIntervalsReported(std::vector<int>& numbers, const std::string& text)
{
    if (ParseKontoIntervals(numbers, text))
        return true;
    ShowWarningBox(FormatResArgs(kStrBadKontoInterval, text));
    return false;
}

// Looks for this very record, not for its number: a copy made by CopyKontonTo is not contained in
// the store's list.
int ContainsKonto(const CKontoList& list, const CKonto* konto)
{
    if (!konto)
        return 0;
    for (const auto& item : list)
    {
        if (item.get() == konto)
            return 1;
    }
    return 0;
}

// Number 0 stands for no account and is never contained, even if the list holds a 0.
int ContainsKonto(const std::vector<int>& numbers, int number)
{
    if (number == 0)
        return 0;
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end() ? 1 : 0;
}
