/*
 * Builds a two-column grid of month labels and amounts with a sum row below, and converts the
 * amounts to and from one tab-separated string. Parse must run first, since it creates the month
 * rows that the cell methods and Format work on. The sum is not stored but added up again at each
 * request.
 */
#include "blocks/routines/fora_grid_data.h"

#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/locale_settings.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

// String-table ids (resources/strings/app_guide.tsv).
namespace
{
constexpr int kSumLabel = 26309;
} // namespace


namespace {

std::string FirstCharsUpper(const std::string& name, size_t count)
{
    // Cuts by characters, not bytes, so a multi-byte letter is never split; "januari" with count 3
    // gives "Jan".
    const std::string_view cut = utf8::LeftChars(name, count);
    if (cut.empty())
        return {};
    const size_t firstLength = utf8::CharLengthAt(cut, 0);
    return UpperText(cut.substr(0, firstLength)) + std::string(cut.substr(firstLength));
}

} // namespace

std::string CForaGridData::MonthLabel(int year, int month)
{
    CPDate date(EDateInit::Unset);
    // Must precede the lookup below, which indexes the month names with month - 1.
    if (!date.SetDate(year, month, 1))
        return {};
    return FirstCharsUpper(GetLocaleSettings().monthNames[month - 1], 3);
}

std::string CForaGridData::AmountText(const CNum& amount)
{
    if (amount.IsInvalid())
        return "#";
    if (amount.IsEmpty())
        return {};
    std::string text;
    return amount.FormatText(text, 1, kNumSepLocale, kNumSepLocale);
}

void CForaGridData::Parse(const std::string& monthText, const CPDate& fiscalStart, const CPDate& closingDate)
{
    m_entries.clear();
    if (!fiscalStart.HasValue() || !closingDate.HasValue())
        return;
    // January to December of one year gives 11 - 1 = 10 rows, January to October; zero or less
    // leaves the grid empty.
    const int count = (closingDate.GetYear() - fiscalStart.GetYear()) * 12 +
                      (closingDate.GetMonth() - fiscalStart.GetMonth()) - 1;
    for (int i = 0; i < count; ++i)
    {
        // Zero-based month that may run past December: a July start with i = 6 gives 12, which is
        // January of the next year.
        const int index = fiscalStart.GetMonth() - 1 + i;
        SEntry entry;
        entry.amount = 0.0;
        entry.label = MonthLabel(fiscalStart.GetYear() + index / 12, index % 12 + 1);
        m_entries.push_back(entry);
    }
    // The piece before the first TAB is not an amount.
    size_t pos = monthText.find('\t');
    // Rows without a piece keep 0, and pieces beyond the last row are dropped.
    for (size_t k = 0; pos != std::string::npos && k < m_entries.size(); ++k)
    {
        const size_t next = monthText.find('\t', pos + 1);
        const std::string piece =
            monthText.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        m_entries[k].amount.Parse(piece, kNumSepLocale, kNumSepLocale);
        pos = next;
    }
}

std::string CForaGridData::Format() const
{
    std::string text;
    // The tab goes before each amount, matching Parse, which skips what precedes the first tab.
    for (const SEntry& entry : m_entries)
        text += '\t' + AmountText(entry.amount);
    return text;
}

CNum0E CForaGridData::GetSum() const
{
    CNum0E sum;
    sum = 0.0;
    for (const SEntry& entry : m_entries)
        sum.Add(entry.amount, sum);
    return sum;
}

std::string CForaGridData::GetCellText(int row, int column) const
{
    if (row >= 0 && row < GetMonthCount())
    {
        if (column == 0)
            return m_entries[row].label;
        if (column == 1)
            return AmountText(m_entries[row].amount);
        return {};
    }
    // Any row outside the months, even a negative one, shows the sum.
    if (column == 0)
        return LoadResString(kSumLabel);
    if (column == 1)
        return AmountText(GetSum());
    return {};
}

bool CForaGridData::StoreCellText(int row, int column, const std::string& text)
{
    if (row < 0 || row >= GetMonthCount() || column == 0)
        return false;
    if (column == 1)
        m_entries[row].amount.Parse(text, kNumSepLocale, kNumSepLocale);
    // Columns above 1 also answer true, though nothing is stored.
    return true;
}

bool CForaGridData::IsCellReadOnly(int row, int column) const
{
    return !(column != 0 && row >= 0 && row < GetMonthCount());
}
