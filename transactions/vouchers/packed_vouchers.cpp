#include "transactions/vouchers/packed_vouchers.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <sys/mman.h>

#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/value_type.h"

namespace
{
// The number exactly as it was read: its state, and its millionths when it
// holds a value.
void Restore(CNum& number, std::int64_t raw, int state)
{
    number.SetStateWithoutHook(state);
    if (state == VALUESTATE_VALUE)
        number.SetRaw(raw, false, 6);
}

// Asks for the whole 2 MB pages of a large reserved array to be backed by
// huge pages where the system allows it: a large file's vouchers then cost
// a few page faults instead of one per 4 kB as the arrays fill. Room not
// used is then taken 2 MB at a time at most, as the system fills pages.
void PreferHugePages(const void* data, std::size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t{1} << 21;
    if (bytes < 2 * kHuge)
        return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // advice only: may be refused
#else
    (void)data;
    (void)bytes;
#endif
}
} // namespace

CPackedVouchers::CPackedVouchers() : m_pairs(1), m_shared(1) {}

void CPackedVouchers::ReserveForFile(std::uint64_t fileBytes)
{
    // An SIE voucher takes about 150 bytes of a file or more, a row about 40,
    // and texts are a fraction of the lines; the cap keeps a huge file from
    // asking for more than it could hold.
    const std::uint64_t bytes = std::min<std::uint64_t>(fileBytes, std::uint64_t{1} << 32);
    m_vouchers.reserve(m_vouchers.size() + bytes / 150);
    m_rows.reserve(m_rows.size() + bytes / 40);
    static_assert(sizeof(CRow) == 32);
    m_texts.reserve(m_texts.size() + bytes / 4);
    PreferHugePages(m_vouchers.data(), m_vouchers.capacity() * sizeof(CVoucher));
    PreferHugePages(m_rows.data(), m_rows.capacity() * sizeof(CRow));
    PreferHugePages(m_texts.data(), m_texts.capacity());
}

std::uint32_t CPackedVouchers::AddDate(const CPDateEx& date)
{
    // One entry per day, one for the empty date and one for any other date
    // without a value.
    const int key = date.HasValue() ? date.GetDayNumber() : date.IsEmpty() ? INT_MIN : INT_MIN + 1;
    const auto [it, added] = m_dateIndex.try_emplace(key, static_cast<std::uint32_t>(m_dates.size()));
    if (!added)
        return it->second;
    m_dates.push_back(date);
    return static_cast<std::uint32_t>(m_dates.size() - 1);
}

std::uint32_t CPackedVouchers::ShareText(std::string_view text, std::uint32_t& last)
{
    if (text.empty())
        return 0;
    if (last == 0 || last >= m_shared.size() || m_shared[last].str() != text)
    {
        m_shared.emplace_back() = text;
        last = static_cast<std::uint32_t>(m_shared.size() - 1);
    }
    return last;
}

void CPackedVouchers::BeginVoucher(std::string_view series, int number, std::uint32_t date,
                                   std::uint32_t registrationDate, std::string_view text, std::uint32_t signature)
{
    if (m_lastSeries >= m_series.size() || m_series[m_lastSeries] != series)
    {
        const auto [it, added] = m_seriesIndex.try_emplace(std::string(series), static_cast<std::uint32_t>(m_series.size()));
        if (added)
            m_series.push_back(it->first);
        m_lastSeries = it->second;
    }
    CVoucher& voucher = m_vouchers.emplace_back();
    voucher.text = m_texts.size();
    voucher.textSize = static_cast<std::uint32_t>(text.size());
    m_texts.append(text);
    voucher.number = number;
    voucher.series = m_lastSeries;
    voucher.date = date;
    voucher.registrationDate = registrationDate;
    voucher.signature = signature;
    voucher.firstRow = static_cast<std::uint32_t>(m_rows.size());
}

void CPackedVouchers::AddRow(const CRowIn& in, std::string_view text)
{
    CRow& row = m_rows.emplace_back();
    row.amount = in.amount.raw;
    row.text = m_texts.size();
    row.textSize = static_cast<std::uint32_t>(text.size());
    // Most rows have no text of their own.
    if (!text.empty())
        m_texts.append(text);
    row.account = in.account;
    row.dateAndFlags = (in.date & kDateMask) | static_cast<std::uint32_t>(in.kind & 3) << kDateBits |
                       static_cast<std::uint32_t>(in.amount.state & 3) << (kDateBits + 2);
    if (in.objectList != 0 || in.signature != 0)
    {
        // A file's rows mostly repeat the pair of one of the last two rows
        // that had one (a signature on one row, an object list on the next).
        const std::uint64_t key = std::uint64_t{in.objectList} << 32 | in.signature;
        if (key == m_recentPairs[0].key)
            row.pair = m_recentPairs[0].index;
        else if (key == m_recentPairs[1].key)
            row.pair = m_recentPairs[1].index;
        else
        {
            const auto [it, added] = m_pairIndex.try_emplace(key, static_cast<std::uint32_t>(m_pairs.size()));
            if (added)
                m_pairs.emplace_back(in.objectList, in.signature);
            row.pair = it->second;
            // The older of the two makes room.
            m_recentPairs[m_olderRecentPair] = {key, it->second};
            m_olderRecentPair ^= 1;
        }
    }
    if (in.quantity.state != VALUESTATE_EMPTY)
        m_quantities.push_back({static_cast<std::uint32_t>(m_rows.size() - 1), in.quantity.state, in.quantity.raw});
    ++m_vouchers.back().rowCount;
}

void CPackedVouchers::AbortVoucher()
{
    if (m_vouchers.empty())
        return;
    const CVoucher& voucher = m_vouchers.back();
    m_rows.resize(voucher.firstRow);
    while (!m_quantities.empty() && m_quantities.back().row >= voucher.firstRow)
        m_quantities.pop_back();
    m_texts.resize(voucher.text);
    m_vouchers.pop_back();
}

void CPackedVouchers::RenameSeries(const std::string& from, const std::string& to)
{
    const auto it = m_seriesIndex.find(from);
    if (it == m_seriesIndex.end())
        return;
    const std::uint32_t index = it->second;
    m_seriesIndex.erase(it);
    m_series[index] = to;
    m_seriesIndex.try_emplace(to, index);
}

bool CPackedVouchers::UsesSeries(const std::string& series) const
{
    const auto it = m_seriesIndex.find(series);
    if (it == m_seriesIndex.end())
        return false;
    for (const CVoucher& voucher : m_vouchers)
        if (voucher.series == it->second)
            return true;
    return false;
}

std::unique_ptr<CTrans> CPackedVouchers::Build(std::size_t i, CTransHanterare* owner) const
{
    const CVoucher& voucher = m_vouchers[i];
    auto trans = std::make_unique<CTrans>(nullptr);
    trans->SetOwner(owner);
    trans->series = m_series[voucher.series];
    trans->number = voucher.number;
    trans->date = m_dates[voucher.date];
    trans->text = Text(voucher.text, voucher.textSize);
    if (voucher.registrationDate != kNoDate)
        trans->registrationDate = m_dates[voucher.registrationDate];
    trans->signature = m_shared[voucher.signature];
    std::vector<CTransRad>& rows = trans->Rows();
    rows.reserve(voucher.rowCount);
    // The voucher's first quantity, if any.
    auto quantity = std::lower_bound(m_quantities.begin(), m_quantities.end(), voucher.firstRow,
                                     [](const CQuantity& q, std::uint32_t row) { return q.row < row; });
    for (std::uint32_t r = voucher.firstRow; r < voucher.firstRow + voucher.rowCount; ++r)
    {
        const CRow& packed = m_rows[r];
        CTransRad& row = rows.emplace_back();
        row.voucherNumber = voucher.number;
        row.kind = static_cast<int>(packed.dateAndFlags >> kDateBits & 3);
        row.account = packed.account;
        const auto& [objectList, signature] = m_pairs[packed.pair];
        row.objectList = m_shared[objectList];
        CNum2E amount;
        Restore(amount, packed.amount, static_cast<int>(packed.dateAndFlags >> (kDateBits + 2) & 3));
        if (amount.IsValue() && amount.GetRaw() < 0)
            CNum::Negate(amount, row.credit);
        else
            row.debit = amount;
        row.transText = Text(packed.text, packed.textSize);
        row.signature = m_shared[signature];
        row.transDate = m_dates[packed.dateAndFlags & kDateMask];
        if (quantity != m_quantities.end() && quantity->row == r)
        {
            Restore(row.quantity, quantity->raw, quantity->state);
            ++quantity;
        }
        else
            Restore(row.quantity, 0, VALUESTATE_EMPTY);
    }
    return trans;
}
