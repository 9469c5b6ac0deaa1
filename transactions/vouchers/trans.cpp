/*
 * Compares, copies and sums the rows of one voucher, and turns voucher ids into text and back. A
 * voucher reaches its surroundings through the owner pointer: the context for date and signature,
 * the register for book balances, and the store's array for the vouchers before it. Without an
 * owner those steps are skipped and the rest still works. RecalcBalances derives balanceAfter and
 * difference from debit and credit, so it has to run again after the rows change.
 */
#include "transactions/vouchers/trans.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/str_util.h"

namespace
{
// Millionths of a number that holds a value, else 0.
std::int64_t RawOf(const CNum& n)
{
    return n.IsValue() ? n.GetRaw() : 0;
}

// Two empty dates are equal, and so are two that are filled in but invalid. The dates themselves
// are compared once both sides have a value.
bool SameDate(const CPDateEx& a, const CPDateEx& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty();
    if (!a.HasValue() || !b.HasValue())
        return a.HasValue() == b.HasValue();
    return a == b;
}

// The states are compared first, so an empty amount and an amount of 0 count as different.
bool SameNum(const CNum& a, const CNum& b)
{
    return a.GetState() == b.GetState() && (!a.IsValue() || a.GetRaw() == b.GetRaw());
}

// A series that reads as a whole number in the int range.
bool IsNumericSeries(const std::string& series)
{
    if (series.empty())
        return false;
    long long value = 0;
    const char* first = series.data();
    const char* last = series.data() + series.size();
    // from_chars takes neither a leading blank nor a plus sign, and the test on result.ptr refuses
    // trailing text: "2" and "-2" are numeric, "2B" is not.
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && value >= std::numeric_limits<int>::min()
           && value <= std::numeric_limits<int>::max();
}
} // namespace

// balanceAfter counts too, so two rows with the same entries differ while one of them has yet to
// be recalculated.
bool CTransRad::IsEqual(const CTransRad& other) const
{
    return voucherNumber == other.voucherNumber && rowNumber == other.rowNumber && account == other.account
           && resultUnit == other.resultUnit && project == other.project && employee == other.employee
           && subAccount == other.subAccount && SameNum(debit, other.debit) && SameNum(credit, other.credit)
           && SameNum(balanceAfter, other.balanceAfter) && objectList == other.objectList
           && SameDate(transDate, other.transDate) && transText == other.transText
           && SameNum(quantity, other.quantity) && signature == other.signature && kind == other.kind;
}

CTrans::CTrans(CTransHanterare* owner) : m_owner(owner)
{
    const ITransContext* context = owner ? owner->GetContext() : nullptr;
    if (context)
    {
        date = context->GetYearEnd();
        signature = context->GetUserSignature();
    }
}

void CTrans::CopyFrom(const CTrans& other)
{
    if (&other == this)
        return;
    series = other.series;
    number = other.number;
    date = other.date;
    signature = other.signature;
    registrationDate = other.registrationDate;
    exportDate = other.exportDate;
    comment = other.comment;
    text = other.text;
    state = other.state;
    stored = other.stored;
    difference = other.difference;
    m_rows = other.m_rows;
}

bool CTrans::IsEqual(const CTrans& other) const
{
    // stored and difference are left out of the comparison. The row counts are compared here so
    // that the loop below can index both arrays with i.
    if (series != other.series || number != other.number || !SameDate(date, other.date)
        || signature != other.signature || !SameDate(registrationDate, other.registrationDate)
        || !SameDate(exportDate, other.exportDate) || comment != other.comment || text != other.text
        || state != other.state || m_rows.size() != other.m_rows.size())
        return false;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        if (!m_rows[i].IsEqual(other.m_rows[i]))
            return false;
    }
    return true;
}

bool CTrans::IsEmpty() const
{
    // Date, signature, series, number and text do not count. The constructor fills in date and
    // signature, so a fresh voucher is still empty.
    return registrationDate.IsEmpty() && comment.empty() && state == kNotExported && m_rows.empty();
}

void CTrans::ClearContent()
{
    // difference keeps its old value here until RecalcBalances is called.
    date.SetEmpty();
    exportDate.SetEmpty();
    comment.clear();
    text.clear();
    state = kNotExported;
    m_rows.clear();
}

void CTrans::RemoveZeroKontoRows()
{
    std::erase_if(m_rows, [](const CTransRad& row) { return row.account == 0; });
}

CInt CTrans::GetSignedNumber() const
{
    CInt result;
    if (m_owner && m_owner->IsImported())
    {
        result.SetEmpty();
        return result;
    }
    result.SetValue(state == kNotBooked ? -number : number);
    return result;
}

// The sums are added to what the caller passes in, so several vouchers can be totalled in a row.
// The balance is overwritten instead, and keeps the caller's value when no row has one other than
// 0.
bool CTrans::SumKontoRows(int account, CNum2E& debitSum, CNum2E& creditSum, CNum2E& balance) const
{
    bool any = false;
    for (const auto& row : m_rows)
    {
        if (row.account != account)
            continue;
        any = true;
        if (row.IsRemoved())
            continue;
        if (row.debit.IsValue() && row.debit.GetRaw() != 0)
            debitSum += row.debit;
        if (row.credit.IsValue() && row.credit.GetRaw() != 0)
            creditSum += row.credit;
        if (row.balanceAfter.IsValue() && row.balanceAfter.GetRaw() != 0)
            balance = row.balanceAfter;
    }
    return any;
}

void CTrans::RecalcBalances()
{
    const ITransAccounts* accounts = m_owner ? m_owner->GetAccounts() : nullptr;
    std::int64_t debitTotal = 0;
    std::int64_t creditTotal = 0;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        CTransRad& row = m_rows[i];
        if (row.IsRemoved())
            continue;
        // The totals take in rows without an account or on an unknown one, so difference covers
        // them although they get no balanceAfter.
        debitTotal += RawOf(row.debit);
        creditTotal += RawOf(row.credit);
        if (!accounts || row.account == 0 || !accounts->IsKnownAccount(row.account))
            continue;
        // Example: with a book balance of 1000, an earlier voucher that debits 200, and rows here
        // that credit 50 and then debit 10 on the same account, the two rows get 1150 and 1160.
        std::int64_t balance = RawOf(accounts->GetBookBalance(row.account));
        if (m_owner)
        {
            // Vouchers before this one in array order.
            for (const auto& earlier : m_owner->Vouchers())
            {
                // The test on the id is for a working copy that is not in the store itself: it
                // stops at the stored voucher it stands for, whose rows would otherwise be counted
                // as well.
                if (earlier.get() == this || (earlier->number == number && SeriesEqual(earlier->series, series)))
                    break;
                for (const auto& other : earlier->Rows())
                {
                    if (other.account == row.account && !other.IsRemoved())
                        balance += RawOf(other.debit) - RawOf(other.credit);
                }
            }
        }
        for (size_t j = 0; j <= i; ++j)
        {
            const CTransRad& other = m_rows[j];
            if (other.account == row.account && !other.IsRemoved())
                balance += RawOf(other.debit) - RawOf(other.credit);
        }
        row.balanceAfter.SetRaw(balance, false, 2);
    }
    difference.SetRaw(debitTotal - creditTotal, false, 2);
}

std::string CTrans::FormatVerNr() const
{
    return ::FormatVerNr(series, number);
}

std::set<int> CTrans::GetAccounts() const
{
    std::set<int> result;
    for (const auto& row : m_rows)
    {
        if (row.account != 0)
            result.insert(row.account);
    }
    return result;
}

CTransRad& CTrans::AddRow()
{
    return m_rows.emplace_back();
}

std::string FormatVerNr(const std::string& series, int number)
{
    if (series.empty())
        return std::to_string(number);
    // Without the blank, series "2" and number 15 would become "215", which ParseVerNr reads as
    // number 215 without a series.
    if (IsNumericSeries(series))
        return series + " " + std::to_string(number);
    return series + std::to_string(number);
}

bool ParseVerNr(const std::string& text, std::string& series, int& number)
{
    series.clear();
    number = 0;
    std::string numberText;
    std::vector<std::string> parts;
    {
        std::string part;
        for (char c : text)
        {
            if (c == ' ')
            {
                if (!part.empty())
                    parts.push_back(part);
                part.clear();
            }
            else
                part += c;
        }
        if (!part.empty())
            parts.push_back(part);
    }
    // Empty parts were dropped above, so "2  15" with two blanks also gives two parts. With three
    // parts or more the text goes the other way, up to the first digit.
    if (text.find(' ') != std::string::npos && parts.size() == 2)
    {
        series = parts[0];
        numberText = parts[1];
    }
    else
    {
        size_t firstDigit = 0;
        while (firstDigit < text.size() && (text[firstDigit] < '0' || text[firstDigit] > '9'))
            ++firstDigit;
        series = text.substr(0, firstDigit);
        numberText = text.substr(firstDigit);
    }
    CInt value;
    // On failure number is 0, but series may already hold text: "ABC" leaves "ABC" there.
    if (!value.ParseText(numberText) || !value.HasValue())
        return false;
    number = value.GetValue();
    return true;
}
