/*
 * Keeps a set of vouchers, either closing transactions or imported ones, and numbers, orders,
 * sums, loads and saves them. Vouchers lie in array order in m_trans, and imported ones may wait
 * in a packed block that counts as the tail of that array until Unpack builds them. m_sortedIndex
 * maps display order to array positions, and an empty index means that array order is shown.
 * Numbering looks at the store's own vouchers, then the imported store, then the start numbers of
 * the context. Changes to the array must clear both the index and the sum cache.
 */
#include "transactions/vouchers/trans_hanterare.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "closing/old_tables.h"
#include "transactions/date_field.h"
#include "transactions/transactions_texts.h"
#include "transactions/vouchers/packed_vouchers.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"
#include "util/value/collate.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

// Series are matched by collation, not byte by byte. Lookup, numbering and sorting all depend on
// the same test, so a plain == in one of them could split a series that the others treat as one.
bool SeriesEqual(const std::string& a, const std::string& b)
{
    return CompareCollated(a, b) == 0;
}

namespace
{
// The smallest number of bytes each record of the section can take; counts
// read from the file are bounded by what is left of it.
constexpr uint64_t kMinText = 3; // u16 length + NUL
constexpr uint64_t kMinInt = 4;

// The six texts are three dates, signature, comment and text; the four last integers are state,
// two unused ones and the row count. From version 124 this gives 3 + 4 + 18 + 16 = 41 bytes.
uint64_t MinVoucherBytes(int v)
{
    return (v >= 124 ? kMinText : 0) + kMinInt + 6 * kMinText + 4 * kMinInt;
}

// The branches mirror the row branches in LoadFromStream and must change along with them; a
// minimum set too high would refuse good files. Version 119 gives 30 + 3 + 3 = 36 bytes, version
// 127 gives 30 + 3 + 4 + 15 = 52.
uint64_t MinRowBytes(int v)
{
    uint64_t n = 3 * kMinInt + 3 * kMinText + 3 * kMinText; // ints, 3 codes, 3 amounts
    if (v >= 115)
        n += kMinText;
    if (v <= 119)
        n += kMinText;
    if (v >= 120 && v <= 126)
        n += kMinText;
    if (v >= 122)
        n += kMinInt;
    if (v >= 124)
        n += 5 * kMinText;
    return n;
}

uint64_t BytesLeft(CPCacheFile& file)
{
    const uint64_t length = file.GetLength();
    const uint64_t position = file.GetPosition();
    // The lengths are unsigned, so a position past the end must give 0 and not wrap to a huge
    // number.
    return length > position ? length - position : 0;
}

// Dates of the section: "YYYY-MM-DD", "" empty, "#" invalid.
void WriteDateField(CPCacheFile& file, const CPDateEx& date)
{
    if (date.HasValue())
        file.WriteString(DateFieldText(date));
    else if (date.IsEmpty())
        file.WriteString(std::string());
    else
        file.WriteString("#");
}

// Text that does not parse becomes an invalid date, not an empty one, so the two states stay apart
// through saving and loading.
void ReadDateField(CPCacheFile& file, CPDateEx& date)
{
    const std::string text = file.ReadString();
    if (text.empty())
        date.SetEmpty();
    else if (text == "#" || !date.Parse(text, kDateRangeFull))
        date.SetInvalid();
}

void SetSum(CNum2E& target, std::int64_t raw)
{
    // A sum of 0 is given as empty, so the caller cannot tell an account without rows from one
    // whose amounts are all 0.
    if (raw == 0)
        target.SetEmpty();
    else
        target.SetRaw(raw, false, 2);
}

// The old tables hold OEM text that the table reader took as Windows-1252.
std::string FromOem(const std::string& text)
{
    // Encoding back to Windows-1252 restores the original byte, which is then read as code page
    // 437: a "†" stands for byte 0x86 and becomes "å".
    return DecodeToUtf8(EncodeFromUtf8(text, ECodePage::Windows1252), ECodePage::Cp437);
}

// Null means that the record lacks the column, which callers tell apart from an empty text. The
// pointer refers into the record and is valid as long as the record is.
const std::string* Field(const std::map<std::string, std::string>& record, const char* name)
{
    const auto it = record.find(name);
    return it == record.end() ? nullptr : &it->second;
}

// "YYYYMMDD" (or any text the date parser takes); empty text leaves the
// date empty.
void ParseTableDate(const std::string& text, CPDateEx& date)
{
    if (text.empty())
    {
        date.SetEmpty();
        return;
    }
    // The digits are checked first so that stoi cannot throw. "20031231" becomes 31 December 2003,
    // while "20030231" fails in SetDate and leaves the date invalid.
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    {
        const int year = std::stoi(text.substr(0, 4));
        const int month = std::stoi(text.substr(4, 2));
        const int day = std::stoi(text.substr(6, 2));
        if (!date.SetDate(year, month, day, kDateRangeFull))
            date.SetInvalid();
        return;
    }
    if (!date.Parse(text, kDateRangeFull))
        date.SetInvalid();
}

// value is untouched on failure. LoadVerifTables relies on this for row number and account, which
// then keep their defaults.
bool ParseTableInt(const std::string& text, int& value)
{
    CInt parsed;
    if (!parsed.ParseText(text) || !parsed.HasValue())
        return false;
    value = parsed.GetValue();
    return true;
}
} // namespace

// The flag decides much of the behaviour: an imported store is never renumbered, sorts by series,
// and takes its account sums from a cache.
CTransHanterare::CTransHanterare(bool imported) : m_imported(imported) {}

// Defaulted here, where packed_vouchers.h is included, because destroying the pointer to the
// packed block needs the complete type.
CTransHanterare::~CTransHanterare() = default;

int CTransHanterare::GetCount() const
{
    return static_cast<int>(m_trans.size() + (m_packed ? m_packed->Count() : 0));
}

// Index and cache are dropped in advance, since the caller may add vouchers through the reference.
// Do not keep the reference: Unpack destroys the block it refers to.
CPackedVouchers& CTransHanterare::Packed()
{
    if (!m_packed)
        m_packed = std::make_unique<CPackedVouchers>();
    m_sortedIndex.clear();
    InvalidateCache();
    return *m_packed;
}

void CTransHanterare::Unpack() const
{
    if (!m_packed)
        return;
    // The block is moved out first, so m_packed is null while the vouchers are built and GetCount
    // does not count them twice. They are added in their packed order behind the others, which
    // keeps the positions in m_sortedIndex valid.
    const std::unique_ptr<CPackedVouchers> packed = std::move(m_packed);
    auto* owner = const_cast<CTransHanterare*>(this);
    m_trans.reserve(m_trans.size() + packed->Count());
    for (std::size_t i = 0; i < packed->Count(); ++i)
        m_trans.push_back(packed->Build(i, owner));
}

const std::vector<std::unique_ptr<CTrans>>& CTransHanterare::Vouchers() const
{
    Unpack();
    return m_trans;
}

void CTransHanterare::SetContext(const ITransContext* context, const ITransAccounts* accounts,
                                 const CTransHanterare* importedStore)
{
    // The pointers are kept for later calls, so the objects must live for as long as this store
    // uses them. Each may be null; the numbering then falls back to its next source.
    m_context = context;
    m_accounts = accounts;
    m_importedStore = importedStore;
}

// Needed after a change to the rows of an imported store, whose sums come from the cache. CTrans
// does not call it when its own rows change.
void CTransHanterare::InvalidateCache()
{
    m_sumCacheValid = false;
    m_sumCache.clear();
}

// Dimensions, objects and the context pointers stay; CopyFrom and MoveFrom deal with the first two
// themselves.
void CTransHanterare::RemoveAll()
{
    m_trans.clear();
    m_packed.reset();
    m_sortedIndex.clear();
    InvalidateCache();
}

CTrans* CTransHanterare::NewTrans(const char* series)
{
    auto trans = std::make_unique<CTrans>(this);
    if (!m_imported && series)
    {
        // The number is fetched before the voucher is in the store, so the voucher's own number
        // cannot count as the highest. In an imported store, or with a null series, the number
        // stays 0 and the series empty.
        trans->number = GetNextVerNr(series);
        trans->series = series;
        const std::string booked = m_context ? m_context->GetBookedSeries() : std::string();
        // A series other than the booked one makes the voucher one that is not to be booked.
        trans->state = SeriesEqual(series, booked) ? CTrans::kNotExported : CTrans::kNotBooked;
    }
    if (m_context)
        trans->date = m_context->GetYearEnd();
    CTrans* result = AppendTrans(std::move(trans));
    // Sorting can move the voucher to another display index, but the returned pointer stays valid
    // because the array holds pointers.
    if (!m_imported)
        SortIndex(false);
    return result;
}

CTrans* CTransHanterare::AppendTrans(std::unique_ptr<CTrans> trans)
{
    // Packed vouchers count as following the built ones, so they must be built first; otherwise
    // the new voucher would land in front of them.
    Unpack();
    trans->SetOwner(this);
    m_trans.push_back(std::move(trans));
    // The display order no longer covers every voucher: array order serves
    // until the next sort.
    m_sortedIndex.clear();
    InvalidateCache();
    return m_trans.back().get();
}

bool CTransHanterare::DeleteTrans(int displayIndex, bool ask)
{
    Unpack();
    CTrans* trans = GetTransAt(displayIndex);
    if (!trans)
        return false;
    if (ask)
    {
        const std::string text = trans->state == CTrans::kExported
                                     ? FormatResArgs(kStrDeleteExportedTrans, trans->FormatVerNr())
                                     : FormatResArgs(kStrDeleteTrans, trans->FormatVerNr());
        if (PMessageBox(text, "OK;Avbryt", MB_ICONQUESTION) != 1)
            return false;
    }
    const auto it = std::find_if(m_trans.begin(), m_trans.end(),
                                 [trans](const std::unique_ptr<CTrans>& t) { return t.get() == trans; });
    // Worked out before the erase, which invalidates the iterator.
    const bool last = it + 1 == m_trans.end();
    m_trans.erase(it);
    m_sortedIndex.clear();
    InvalidateCache();
    // Removing a voucher from the middle leaves a gap in a closing store: with 5, 6 and 7,
    // deleting 6 turns 7 into 6. After the last one in the array there is nothing to move up, so
    // just the order is rebuilt.
    if (!last)
        RenumberTrans();
    else
        SortIndex(false);
    return true;
}

CTrans* CTransHanterare::GetTransAt(int displayIndex) const
{
    Unpack();
    if (displayIndex < 0)
        return nullptr;
    const size_t index = static_cast<size_t>(displayIndex);
    // The index is used when it covers the whole array. Otherwise the display index is the array
    // position itself, as it is after SortIndex has found the array in order.
    if (m_sortedIndex.size() == m_trans.size() && !m_sortedIndex.empty())
        return index < m_sortedIndex.size() ? m_trans[static_cast<size_t>(m_sortedIndex[index])].get() : nullptr;
    return index < m_trans.size() ? m_trans[index].get() : nullptr;
}

// Array position, whatever the display order; GetTransAt is the one that follows the sort.
CTrans* CTransHanterare::GetTransByPosition(int position) const
{
    Unpack();
    return position >= 0 && static_cast<size_t>(position) < m_trans.size() ? m_trans[position].get() : nullptr;
}

int CTransHanterare::GetDisplayIndexOf(const CTrans* trans) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (GetTransAt(i) == trans)
            return i;
    }
    return -1;
}

// Searches in display order, so among vouchers with the same id the first one shown is returned.
int CTransHanterare::FindBySeriesAndNumber(const std::string& series, int number) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        const CTrans* trans = GetTransAt(i);
        if (trans->number == number && SeriesEqual(trans->series, series))
            return i;
    }
    return -1;
}

int CTransHanterare::FindBySignedNumber(int signedNumber) const
{
    // Signed numbers are empty in an imported store. In a closing store -7 finds a voucher
    // numbered 7 that is not to be booked, and 7 finds one in another state; the series is not
    // looked at.
    if (m_imported)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
    {
        const CInt signedOf = GetTransAt(i)->GetSignedNumber();
        if (signedOf.HasValue() && signedOf.GetValue() == signedNumber)
            return i;
    }
    return -1;
}

int CTransHanterare::GetHighestVerNr(const std::string& series) const
{
    // -1 stands for a series without vouchers, and GetNextVerNr tests for it. The packed vouchers
    // are read in place, so asking for a number does not build them.
    int highest = -1;
    for (const auto& trans : m_trans)
    {
        if (trans->number > highest && SeriesEqual(trans->series, series))
            highest = trans->number;
    }
    if (m_packed)
    {
        // Vouchers of one series mostly follow each other.
        const std::string* last = nullptr;
        bool lastEqual = false;
        for (std::size_t i = 0; i < m_packed->Count(); ++i)
        {
            const std::string& own = m_packed->Series(i);
            // Packed vouchers of one series share one text, so the same address means the same
            // series and the collation is skipped.
            if (&own != last)
            {
                last = &own;
                lastEqual = SeriesEqual(own, series);
            }
            if (lastEqual && m_packed->Voucher(i).number > highest)
                highest = m_packed->Voucher(i).number;
        }
    }
    return highest;
}

bool CTransHanterare::HasSeries(const std::string& series) const
{
    for (const auto& trans : m_trans)
        if (SeriesEqual(trans->series, series))
            return true;
    if (!m_packed)
        return false;
    // Vouchers of one series mostly follow each other: each run is compared once.
    const std::string* last = nullptr;
    for (std::size_t i = 0; i < m_packed->Count(); ++i)
    {
        const std::string& own = m_packed->Series(i);
        if (&own == last)
            continue;
        last = &own;
        if (SeriesEqual(own, series))
            return true;
    }
    return false;
}

int CTransHanterare::GetNextVerNr(const std::string& series) const
{
    const int highest = GetHighestVerNr(series);
    // An imported store without the series returns -1 + 1 = 0. If its highest number is 120, it
    // returns 121.
    if (highest != -1 || m_imported)
        return highest + 1;
    if (m_importedStore)
    {
        const int next = m_importedStore->GetNextVerNr(series);
        // 0 means that the imported store does not have the series, so the start number from the
        // context applies instead.
        if (next > 0)
            return next;
    }
    if (m_context)
    {
        if (SeriesEqual(series, m_context->GetBookedSeries()) && m_context->GetBookedStartNumber().HasValue())
            return m_context->GetBookedStartNumber().GetValue();
        if (SeriesEqual(series, m_context->GetNotBookedSeries()) && m_context->GetNotBookedStartNumber().HasValue())
            return m_context->GetNotBookedStartNumber().GetValue();
    }
    return 1;
}

// Run by RenumberTrans before it hands out numbers, since a voucher whose state has changed
// belongs in the other series from then on.
void CTransHanterare::SetSeriesByState()
{
    Unpack();
    if (m_imported || !m_context)
        return;
    const std::string booked = m_context->GetBookedSeries();
    const std::string notBooked = m_context->GetNotBookedSeries();
    for (const auto& trans : m_trans)
    {
        // An exported voucher keeps the id the accounting program knows it by.
        if (trans->state == CTrans::kExported)
            continue;
        trans->series = trans->state == CTrans::kNotBooked ? notBooked : booked;
    }
}

void CTransHanterare::RenumberTrans()
{
    Unpack();
    if (m_imported)
        return;
    // The series must be right first, as the numbers below are counted separately for the two of
    // them.
    SetSeriesByState();
    const std::string booked = m_context ? m_context->GetBookedSeries() : std::string();
    const std::string notBooked = m_context ? m_context->GetNotBookedSeries() : std::string();
    const auto startOf = [this](bool bookedSeries) {
        if (!m_context)
            return 1;
        const CInt start = bookedSeries ? m_context->GetBookedStartNumber() : m_context->GetNotBookedStartNumber();
        return start.HasValue() ? start.GetValue() : 1;
    };
    // A closing store goes on from the imported vouchers. 0, from no imported store or one without
    // the series, falls through to the start number, or to 1 when none is set.
    int a = m_importedStore ? m_importedStore->GetNextVerNr(booked) : 0;
    int b = m_importedStore ? m_importedStore->GetNextVerNr(notBooked) : 0;
    if (a < 1)
        a = startOf(true);
    if (b < 1)
        b = startOf(false);
    // Numbers that exported vouchers hold in each of the two series.
    std::unordered_set<int> takenBooked;
    std::unordered_set<int> takenNotBooked;
    for (const auto& trans : m_trans)
    {
        if (trans->state != CTrans::kExported)
            continue;
        if (SeriesEqual(trans->series, booked))
            takenBooked.insert(trans->number);
        else if (SeriesEqual(trans->series, notBooked))
            takenNotBooked.insert(trans->number);
    }
    // Numbers follow array order, not display order. Example: if the imported series ends at 12
    // and an exported voucher holds 14, three vouchers to be booked get 13, 15 and 16.
    for (const auto& trans : m_trans)
    {
        if (trans->state == CTrans::kExported)
            continue;
        if (trans->state == CTrans::kNotBooked)
        {
            while (takenNotBooked.count(b))
                ++b;
            trans->number = b++;
        }
        else
        {
            while (takenBooked.count(a))
                ++a;
            trans->number = a++;
        }
    }
    SortIndex(false);
}

// Orders by group, number and position, with the day first when byDate is set. In a closing store
// the group puts vouchers not to be booked last; in an imported store, and by date, it is the rank
// of the series.
void CTransHanterare::SortIndex(bool byDate)
{
    struct CKey
    {
        int group;  // closing transactions: 1 for state 1; else series rank
        int number;
        int day;    // by date only
        int position;
    };
    // Packed vouchers sort as they are; they follow the others.
    const size_t built = m_trans.size();
    const size_t n = static_cast<size_t>(GetCount());
    const auto seriesAt = [&](size_t i) -> const std::string& {
        return i < built ? m_trans[i]->series : m_packed->Series(i - built);
    };
    // Series ranks by collation weights: equal series share one rank.
    const bool bySeries = m_imported || byDate;
    std::unordered_map<std::string, int> distinct;
    if (bySeries)
    {
        const std::string* previous = nullptr;
        // A run of vouchers with the same series is entered once: the address is compared first,
        // then the text.
        for (size_t i = 0; i < n; ++i)
            if (const std::string& series = seriesAt(i); !previous || (previous != &series && *previous != series))
            {
                previous = &series;
                distinct.emplace(series, 0);
            }
        std::vector<std::string> names;
        names.reserve(distinct.size());
        for (const auto& entry : distinct)
            names.push_back(entry.first);
        std::sort(names.begin(), names.end(),
                  [](const std::string& x, const std::string& y) { return CompareCollated(x, y) < 0; });
        int rank = 0;
        for (size_t i = 0; i < names.size(); ++i)
        {
            // Neighbours that collate as equal share a rank even if their texts differ. If "A" and
            // "a" are equal they both get 0, and "B" gets 1.
            if (i > 0 && CompareCollated(names[i - 1], names[i]) != 0)
                ++rank;
            distinct[names[i]] = rank;
        }
    }
    // The keys in array order; vouchers of one series mostly follow each other
    // (packed ones share the very text of their series, so the address tells).
    const std::string* lastSeries = nullptr;
    int lastRank = 0;
    // Remembers the series of the previous call, so a run of one series costs a single lookup in
    // the rank table.
    const auto keyAt = [&](size_t i) {
        CKey key{};
        key.position = static_cast<int>(i);
        if (bySeries)
        {
            const std::string& series = seriesAt(i);
            if (!lastSeries || (lastSeries != &series && *lastSeries != series))
            {
                lastSeries = &series;
                lastRank = distinct[series];
            }
            key.group = lastRank;
        }
        const CPDateEx* date = nullptr;
        if (i < built)
        {
            const CTrans& trans = *m_trans[i];
            key.number = trans.number;
            date = &trans.date;
            if (!bySeries)
                key.group = trans.state == CTrans::kNotBooked ? 1 : 0;
        }
        else
        {
            // A packed voucher has state 0.
            const CPackedVouchers::CVoucher& packed = m_packed->Voucher(i - built);
            key.number = packed.number;
            date = &m_packed->Date(packed.date);
        }
        // Vouchers without a valid date get -1 and so come before the dated ones. When not sorting
        // by date the day is -1 throughout.
        key.day = byDate && date->HasValue() ? date->GetDayNumber() : -1;
        return key;
    };
    const auto less = [byDate](const CKey& x, const CKey& y) {
        if (byDate && x.day != y.day)
            return x.day < y.day;
        if (x.group != y.group)
            return x.group < y.group;
        if (x.number != y.number)
            return x.number < y.number;
        // The position settles ties, so no two keys are equal and std::sort, which is not stable,
        // still gives one definite order.
        return x.position < y.position;
    };
    // A file or store in order already needs no sort: array order is the
    // display order, which an empty index stands for.
    bool sorted = true;
    CKey previous{};
    // The keys are compared pair by pair, and the loop stops at the first one out of order, before
    // any key array is allocated.
    for (size_t i = 0; i < n && sorted; ++i)
    {
        const CKey key = keyAt(i);
        sorted = i == 0 || !less(key, previous);
        previous = key;
    }
    if (sorted)
    {
        m_sortedIndex.clear();
        return;
    }
    std::vector<CKey> keys(n);
    lastSeries = nullptr;
    for (size_t i = 0; i < n; ++i)
        keys[i] = keyAt(i);
    std::sort(keys.begin(), keys.end(), less);
    m_sortedIndex.resize(n);
    // Positions count packed vouchers after the built ones, which is where Unpack will put them,
    // so the index outlives the unpacking.
    for (size_t i = 0; i < n; ++i)
        m_sortedIndex[i] = keys[i].position;
}

std::int64_t CTransHanterare::RawOf(const CNum& n)
{
    return n.IsValue() ? n.GetRaw() : 0;
}

// Sums all accounts in one pass, so that asking for many accounts does not walk the vouchers once
// for each. Rows without an account are gathered under 0.
void CTransHanterare::BuildSumCache() const
{
    Unpack();
    m_sumCache.clear();
    for (const auto& trans : m_trans)
    {
        for (const auto& row : trans->Rows())
        {
            if (row.IsRemoved())
                continue;
            auto& sums = m_sumCache[row.account];
            sums.first += RawOf(row.debit);
            sums.second += RawOf(row.credit);
        }
    }
    m_sumCacheValid = true;
}

void CTransHanterare::SumKontoTrans(int account, CNum2E& debit, CNum2E& credit) const
{
    Unpack();
    std::int64_t debitRaw = 0;
    std::int64_t creditRaw = 0;
    // Only an imported store uses the cache. A closing store is summed afresh on each call, so
    // edits to its rows show at once.
    if (m_imported)
    {
        if (!m_sumCacheValid)
            BuildSumCache();
        const auto it = m_sumCache.find(account);
        if (it != m_sumCache.end())
        {
            debitRaw = it->second.first;
            creditRaw = it->second.second;
        }
    }
    else
    {
        for (const auto& trans : m_trans)
        {
            for (const auto& row : trans->Rows())
            {
                if (row.account == account && !row.IsRemoved())
                {
                    debitRaw += RawOf(row.debit);
                    creditRaw += RawOf(row.credit);
                }
            }
        }
    }
    // Debit and credit are returned gross, not set off: 100 on both sides gives 100 and 100.
    SetSum(debit, debitRaw);
    SetSum(credit, creditRaw);
}

// The order of the vouchers does not matter here, because RecalcBalances builds on debits and
// credits and never on another row's balanceAfter. Each voucher walks those before it, so the work
// grows quickly with their number.
void CTransHanterare::RecalcAllBalances()
{
    for (int i = 0; i < GetCount(); ++i)
        GetTransAt(i)->RecalcBalances();
}

bool CTransHanterare::HasTransToExport() const
{
    Unpack();
    return std::any_of(m_trans.begin(), m_trans.end(), [](const std::unique_ptr<CTrans>& t) {
        // The same condition as in MarkExported, so the two must be changed together.
        return t->state == CTrans::kNotExported && !t->IsEmpty();
    });
}

void CTransHanterare::MarkExported()
{
    Unpack();
    const CPDateEx today = m_context ? m_context->GetToday() : CPDateEx(CPDate());
    for (const auto& trans : m_trans)
    {
        // Empty vouchers keep their state and can still be filled in. From here on, RenumberTrans
        // and SetSeriesByState leave an exported voucher's number and series alone.
        if (trans->state == CTrans::kNotExported && !trans->IsEmpty())
        {
            trans->state = CTrans::kExported;
            trans->exportDate = today;
        }
    }
}

void CTransHanterare::CopyFrom(const CTransHanterare& other)
{
    // Without this test RemoveAll would empty the source before it is copied.
    if (&other == this)
        return;
    // Builds the source's packed vouchers first, as the loop below copies from m_trans alone.
    other.Unpack();
    RemoveAll();
    m_dims.clear();
    for (const auto& dim : other.m_dims)
        m_dims.push_back(std::make_unique<CSieDim>(*dim));
    m_objekts.clear();
    for (const auto& objekt : other.m_objekts)
        m_objekts.push_back(std::make_unique<CSieObjekt>(*objekt));
    m_trans.reserve(other.m_trans.size());
    for (const auto& trans : other.m_trans)
    {
        // The copy gets this store as its owner, and CTrans::CopyFrom leaves that unchanged.
        // Context, imported store and the imported flag are not copied.
        auto copy = std::make_unique<CTrans>(this);
        copy->CopyFrom(*trans);
        m_trans.push_back(std::move(copy));
    }
    // The order is worked out anew by number; a sort by date in the source is not taken over.
    SortIndex(false);
}

void CTransHanterare::MoveFrom(CTransHanterare& other)
{
    if (&other == this)
        return;
    RemoveAll();
    m_dims = std::move(other.m_dims);
    m_objekts = std::move(other.m_objekts);
    m_trans = std::move(other.m_trans);
    // The vouchers still point at the store they came from, which may be gone before they are used
    // again.
    for (const auto& trans : m_trans)
        trans->SetOwner(this);
    // The block can move as it is, since Unpack passes on the owner at the time the vouchers are
    // built.
    m_packed = std::move(other.m_packed);
    other.m_dims.clear();
    other.m_objekts.clear();
    // Drops the other store's index and sums, which describe vouchers it no longer has.
    other.RemoveAll();
    SortIndex(false);
}

void CTransHanterare::AddDim(int first, int second, const std::string& text)
{
    const auto before = [](const CSieDim& d, int f, int s) { return d.first < f || (d.first == f && d.second < s); };
    // Keeps the list ordered by first, then second, so a dimension with second -1 comes before its
    // numbered ones. For a pair that is already there the first text stays.
    auto it = std::find_if(m_dims.begin(), m_dims.end(),
                           [&](const std::unique_ptr<CSieDim>& d) { return !before(*d, first, second); });
    if (it != m_dims.end() && (*it)->first == first && (*it)->second == second)
        return;
    m_dims.insert(it, std::make_unique<CSieDim>(CSieDim{first, second, text}));
}

void CTransHanterare::AddObjekt(int dimension, const std::string& code, const std::string& name)
{
    // The list is ordered by dimension and then by collated code. A code that collates as equal to
    // one in the same dimension counts as present, and its name is not replaced.
    auto it = std::find_if(m_objekts.begin(), m_objekts.end(), [&](const std::unique_ptr<CSieObjekt>& o) {
        return o->dimension > dimension || (o->dimension == dimension && CompareCollated(o->code, code) >= 0);
    });
    if (it != m_objekts.end() && (*it)->dimension == dimension && CompareCollated((*it)->code, code) == 0)
        return;
    m_objekts.insert(it, std::make_unique<CSieObjekt>(CSieObjekt{dimension, code, name}));
}

// Code and name are quoted as the SIE reader takes them back.
std::string CTransHanterare::FormatObjektLines() const
{
    std::string result;
    for (const auto& objekt : m_objekts)
    {
        // The break goes between the lines, with none after the last; a store without objects
        // gives an empty text.
        if (!result.empty())
            result += "\r\n";
        result += "#OBJEKT " + std::to_string(objekt->dimension) + " " + SieQuoted(objekt->code) + " " +
                  SieQuoted(objekt->name);
    }
    return result;
}

// The fields must be written in the order LoadFromStream reads them for versions above 126. No
// version number is written here, so the caller has to keep track of it.
bool CTransHanterare::SaveToStream(CPCacheFile& file) const
{
    Unpack();
    file.WriteInt(static_cast<int>(m_trans.size()));
    for (const auto& trans : m_trans)
    {
        file.WriteString(trans->series);
        file.WriteInt(trans->number);
        WriteDateField(file, trans->date);
        file.WriteString(trans->signature);
        WriteDateField(file, trans->registrationDate);
        WriteDateField(file, trans->exportDate);
        file.WriteString(trans->comment);
        file.WriteString(trans->text);
        file.WriteInt(trans->state);
        // These two integers hold their place in the layout; LoadFromStream reads and drops them.
        file.WriteInt(0);
        file.WriteInt(0);
        file.WriteInt(trans->GetRowCount());
        for (const auto& row : trans->Rows())
        {
            file.WriteInt(row.voucherNumber);
            file.WriteInt(row.rowNumber);
            file.WriteInt(row.account);
            file.WriteString(row.resultUnit);
            file.WriteString(row.project);
            file.WriteString(row.employee);
            file.WriteString(row.subAccount);
            file.WriteNumber(row.debit);
            file.WriteNumber(row.credit);
            file.WriteNumber(row.balanceAfter);
            file.WriteInt(row.kind);
            file.WriteString(row.objectList);
            WriteDateField(file, row.transDate);
            file.WriteString(row.transText);
            file.WriteNumber(row.quantity);
            file.WriteString(row.signature);
        }
    }
    int dims = 0;
    // Null entries are skipped below, so they must not be counted here either, or the reader would
    // expect too many records.
    for (const auto& dim : m_dims)
        dims += dim ? 1 : 0;
    file.WriteInt(dims);
    for (const auto& dim : m_dims)
    {
        if (!dim)
            continue;
        file.WriteInt(dim->first);
        file.WriteInt(dim->second);
        file.WriteString(dim->text);
    }
    int objekts = 0;
    for (const auto& objekt : m_objekts)
        objekts += objekt ? 1 : 0;
    file.WriteInt(objekts);
    for (const auto& objekt : m_objekts)
    {
        if (!objekt)
            continue;
        file.WriteInt(objekt->dimension);
        file.WriteString(objekt->code);
        file.WriteString(objekt->name);
    }
    // Write errors are not checked along the way, so this result has to be looked at before the
    // file is used.
    return file.IsOk();
}

// Everything is read into local lists first, so a damaged section leaves vouchers, dimensions and
// objects as they were and sets m_loadError. The vouchers read are added to those already present.
// The display order is not rebuilt, so array order applies until SortIndex is called.
bool CTransHanterare::LoadFromStream(CPCacheFile& file, int v)
{
    m_loadError.clear();
    const auto fail = [this, &file](const char* what) {
        m_loadError = FormatResArgs(kStrDamagedTransSection, file.GetFilePath(), std::string(what));
        return false;
    };
    // Refuses a count that the rest of the file cannot hold before memory is reserved for it. At
    // 41 bytes a voucher, a count of 1000 needs at least 41000 bytes left.
    const auto countOk = [&file](int count, uint64_t minBytes) {
        return count >= 0 && static_cast<uint64_t>(count) * minBytes <= BytesLeft(file);
    };
    std::vector<std::unique_ptr<CTrans>> vouchers;
    const int count = file.ReadInt();
    if (!file.IsOk() || !countOk(count, MinVoucherBytes(v)))
        return fail("verifikationer");
    vouchers.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        // Without an owner the constructor fills in neither date nor signature. The owner is set
        // once the whole section has been read.
        auto trans = std::make_unique<CTrans>(nullptr);
        if (v >= 124)
            trans->series = file.ReadString();
        trans->number = file.ReadInt();
        ReadDateField(file, trans->date);
        trans->signature = file.ReadString();
        ReadDateField(file, trans->registrationDate);
        ReadDateField(file, trans->exportDate);
        trans->comment = file.ReadString();
        trans->text = file.ReadString();
        trans->state = file.ReadInt();
        file.ReadInt();
        file.ReadInt();
        const int rows = file.ReadInt();
        if (!file.IsOk() || !countOk(rows, MinRowBytes(v)))
            return fail("rader");
        trans->Rows().reserve(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r)
        {
            CTransRad& row = trans->AddRow();
            row.voucherNumber = file.ReadInt();
            row.rowNumber = file.ReadInt();
            row.account = file.ReadInt();
            row.resultUnit = file.ReadString();
            row.project = file.ReadString();
            if (v >= 115)
                row.employee = file.ReadString();
            row.subAccount = file.ReadString();
            file.ReadNumber(row.debit);
            file.ReadNumber(row.credit);
            file.ReadNumber(row.balanceAfter);
            // The row text moved within the record: up to version 119 it is here, from 124 after
            // the object list. Versions 120 to 123 give none, and the text found here in 120 to
            // 126 is read just to get past it.
            if (v <= 119)
                row.transText = file.ReadString();
            if (v >= 120 && v <= 126)
                file.ReadString();
            if (v >= 122)
                row.kind = file.ReadInt();
            if (v >= 124)
            {
                row.objectList = file.ReadString();
                ReadDateField(file, row.transDate);
                row.transText = file.ReadString();
                file.ReadNumber(row.quantity);
                row.signature = file.ReadString();
            }
            // Checked for every row, so a file that ends early stops here and does not go on
            // filling rows.
            if (!file.IsOk())
                return fail("rader");
        }
        trans->stored = true;
        vouchers.push_back(std::move(trans));
    }
    std::vector<std::unique_ptr<CSieDim>> dims;
    std::vector<std::unique_ptr<CSieObjekt>> objekts;
    if (v >= 125)
    {
        const int dimCount = file.ReadInt();
        // A dimension takes at least 4 + 4 + 3 = 11 bytes, an object 4 + 3 + 3 = 10.
        if (!file.IsOk() || !countOk(dimCount, 2 * kMinInt + kMinText))
            return fail("dimensioner");
        for (int i = 0; i < dimCount; ++i)
        {
            auto dim = std::make_unique<CSieDim>();
            dim->first = file.ReadInt();
            dim->second = file.ReadInt();
            dim->text = file.ReadString();
            dims.push_back(std::move(dim));
        }
        const int objektCount = file.ReadInt();
        if (!file.IsOk() || !countOk(objektCount, kMinInt + 2 * kMinText))
            return fail("objekt");
        for (int i = 0; i < objektCount; ++i)
        {
            auto objekt = std::make_unique<CSieObjekt>();
            objekt->dimension = file.ReadInt();
            objekt->code = file.ReadString();
            objekt->name = file.ReadString();
            objekts.push_back(std::move(objekt));
        }
        if (!file.IsOk())
            return fail("objekt");
    }
    // Everything was read: the store takes it.
    Unpack();
    for (auto& trans : vouchers)
    {
        trans->SetOwner(this);
        m_trans.push_back(std::move(trans));
    }
    // Dimensions and objects are replaced, unlike the vouchers, which are added. A file older than
    // version 125 has none, so the present ones stay.
    if (v >= 125)
    {
        m_dims = std::move(dims);
        m_objekts = std::move(objekts);
    }
    m_sortedIndex.clear();
    InvalidateCache();
    return true;
}

bool CTransHanterare::LoadVerifTables(const COldTable& verif, const COldTable& verrad, int& droppedRows)
{
    droppedRows = 0;
    RemoveAll();
    for (const auto& record : verif.records)
    {
        const std::string* numberText = Field(record, "VERNR");
        int number = 0;
        // A record without a readable number ends the table, so any records after it are not read.
        // The rows further down are handled the same way.
        if (!numberText || !ParseTableInt(*numberText, number))
            break;
        auto trans = std::make_unique<CTrans>(this);
        trans->number = number;
        trans->stored = true;
        if (const std::string* f = Field(record, "DATUM"))
            ParseTableDate(*f, trans->date);
        if (const std::string* f = Field(record, "SIGNATUR"))
            trans->signature = FromOem(*f);
        if (const std::string* f = Field(record, "SPARADDAT"))
            ParseTableDate(*f, trans->registrationDate);
        if (const std::string* f = Field(record, "EXPORTDAT"))
            ParseTableDate(*f, trans->exportDate);
        if (const std::string* f = Field(record, "MEMO"))
        {
            const std::string memo = FromOem(*f);
            // The memo holds text and comment separated by a tab, and anything after a second tab
            // is dropped: "Rent<tab>March<tab>x" gives text "Rent" and comment "March". Without a
            // tab the whole memo is the text.
            const size_t tab = memo.find('\t');
            trans->text = memo.substr(0, tab);
            if (tab != std::string::npos)
            {
                const size_t end = memo.find('\t', tab + 1);
                trans->comment = memo.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
            }
        }
        const std::string* notBooked = Field(record, "BOKASEJ");
        trans->state = notBooked && (*notBooked == "T" || *notBooked == "t") ? CTrans::kNotBooked
                                                                           : CTrans::kNotExported;
        // An export date outweighs the BOKASEJ column, so this must come after the state has been
        // set from it.
        if (trans->exportDate.HasValue())
            trans->state = CTrans::kExported;
        m_trans.push_back(std::move(trans));
    }
    for (const auto& record : verrad.records)
    {
        const std::string* numberText = Field(record, "VERNR");
        int number = 0;
        if (!numberText || !ParseTableInt(*numberText, number))
            break;
        // Rows find their voucher by number alone, and the first match gets them all if a number
        // occurs twice.
        const auto owner = std::find_if(m_trans.begin(), m_trans.end(),
                                        [number](const std::unique_ptr<CTrans>& t) { return t->number == number; });
        if (owner == m_trans.end())
        {
            // A row whose voucher is not there is skipped and counted, so the caller can tell how
            // many were lost.
            ++droppedRows;
            continue;
        }
        CTransRad& row = (*owner)->AddRow();
        row.voucherNumber = number;
        if (const std::string* f = Field(record, "RAD"))
            ParseTableInt(*f, row.rowNumber);
        if (const std::string* f = Field(record, "KONTO"))
            ParseTableInt(*f, row.account);
        if (const std::string* f = Field(record, "RESENH"))
            row.resultUnit = FromOem(*f);
        if (const std::string* f = Field(record, "PROJ"))
            row.project = FromOem(*f);
        if (const std::string* f = Field(record, "SUBKONTO"))
            row.subAccount = FromOem(*f);
        if (const std::string* f = Field(record, "DEBET"))
            row.debit.Parse(*f, '.', kNumSepNone);
        if (const std::string* f = Field(record, "KREDIT"))
            row.credit.Parse(*f, '.', kNumSepNone);
        if (const std::string* f = Field(record, "SALDOEFT"))
            row.balanceAfter.Parse(*f, '.', kNumSepNone);
        if (const std::string* f = Field(record, "INFO"))
            row.transText = FromOem(*f);
    }
    InvalidateCache();
    // This must wait until the rows are placed, since they are matched on the numbers from the
    // table, which renumbering may change.
    RenumberTrans();
    return true;
}
