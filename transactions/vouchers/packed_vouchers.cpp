#include "transactions/vouchers/packed_vouchers.h"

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
} // namespace

CPackedVouchers::CPackedVouchers() : m_shared(1) {}

std::uint32_t CPackedVouchers::AddDate(const CPDateEx& date)
{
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

CPackedVouchers::CRow& CPackedVouchers::AddRow(std::string_view text)
{
    CRow& row = m_rows.emplace_back();
    row.text = m_texts.size();
    row.textSize = static_cast<std::uint32_t>(text.size());
    m_texts.append(text);
    ++m_vouchers.back().rowCount;
    return row;
}

void CPackedVouchers::AbortVoucher()
{
    if (m_vouchers.empty())
        return;
    const CVoucher& voucher = m_vouchers.back();
    m_rows.resize(voucher.firstRow);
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
    for (std::uint32_t r = 0; r < voucher.rowCount; ++r)
    {
        const CRow& packed = m_rows[voucher.firstRow + r];
        CTransRad& row = rows.emplace_back();
        row.voucherNumber = voucher.number;
        row.kind = packed.kind;
        row.account = packed.account;
        row.objectList = m_shared[packed.objectList];
        CNum2E amount;
        Restore(amount, packed.amount, packed.amountState);
        if (amount.IsValue() && amount.GetRaw() < 0)
            CNum::Negate(amount, row.credit);
        else
            row.debit = amount;
        row.transText = Text(packed.text, packed.textSize);
        row.signature = m_shared[packed.signature];
        row.transDate = m_dates[packed.date];
        Restore(row.quantity, packed.quantity, packed.quantityState);
    }
    return trans;
}
