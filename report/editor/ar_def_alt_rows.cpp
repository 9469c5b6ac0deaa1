/*
 * Keeps the rows of the column-definition grid and brings their widths back in order after each
 * change that can affect them. Changes clear the widths that must be worked out afresh by setting
 * them to 0, and Normalise then passes the shown rows to NormaliseColumnWidths and writes the
 * result back. The array never holds fewer rows than m_shown; rows past that count are hidden but
 * kept, so a reduced column count can be raised again. Types are stored as codes and shown as
 * resource strings, with kTypes translating both ways.
 */
#include "report/editor/ar_def_alt_rows.h"

#include <algorithm>
#include <cctype>

#include "report/editor/column_widths.h"
#include "report/model/rep_tabell.h"
#include "util/value/res_string.h"

namespace
{
struct CTypeName
{
    int code;
    int name; // string id
};
// In name order; a name shared by two codes gives the first.
constexpr CTypeName kTypes[] = {
    {RepType::kText, 28310},       {RepType::kNumber, 28311},     {RepType::kNumberSum, 28311},
    {RepType::kAmount, 28315},     {RepType::kAmountSum, 28315},  {RepType::kNumber0, 28312},
    {RepType::kNumber1, 28313},    {RepType::kNumber2, 28314},    {RepType::kNumberText, 28316},
    {RepType::kNoteRef, 28317},    {RepType::kChoiceList, 28318}, {RepType::kDate, 28319}};
constexpr int kFirstTypeName = 28310;
constexpr int kTypeNameCount = 10;

// Compares byte by byte after lower-casing each one; the cast to unsigned char is needed because
// tolower is undefined for negative values.
bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

// m_shown is counted from m_rows, not from the parameter, which has been moved from by then. This
// relies on m_rows being declared before m_shown in the class.
CArDefAltRows::CArDefAltRows(std::vector<CArDefAltRad> rows, int regime, bool digital)
    : m_rows(std::move(rows)), m_shown(static_cast<int>(m_rows.size())), m_regime(regime), m_digital(digital)
{
    Normalise();
}

std::string CArDefAltRows::TypeName(int code)
{
    for (const CTypeName& type : kTypes)
        if (type.code == code)
            return LoadResString(type.name);
    return std::string();
}

// Goes through kTypes in order and compares the loaded strings exactly. The number and number-sum
// codes share string 28311, so that name gives kNumber; an unknown name falls back to text.
int CArDefAltRows::TypeCode(const std::string& name)
{
    for (const CTypeName& type : kTypes)
        if (LoadResString(type.name) == name)
            return type.code;
    return RepType::kText;
}

std::vector<std::string> CArDefAltRows::TypeNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < kTypeNameCount; ++i)
        names.push_back(LoadResString(kFirstTypeName + i));
    return names;
}

const std::vector<std::string>& CArDefAltRows::PeriodNames()
{
    static const std::vector<std::string> names = {"Aktuellt", "Föregående", "FFöregående", "FFFöregående",
                                                   "FFFFöregående"};
    return names;
}

std::string CArDefAltRows::CellText(int row, int col) const
{
    if (row < 0 || row >= m_shown || row >= static_cast<int>(m_rows.size()))
        return std::string();
    const CArDefAltRad& r = m_rows[row];
    switch (col)
    {
    case kColHeading: return r.heading;
    case kColPeriod: return r.period;
    case kColType: return TypeName(r.type);
    case kColWidth: return std::to_string(static_cast<unsigned>(r.width));
    default: return std::string();
    }
}

bool CArDefAltRows::StoreCell(int row, int col, const std::string& text)
{
    if (row < 0 || row >= m_shown || row >= static_cast<int>(m_rows.size()))
        return false;
    CArDefAltRad& r = m_rows[row];
    switch (col)
    {
    case kColHeading:
        r.heading = text;
        return true;
    case kColPeriod:
        // An empty period is accepted and means that the column has none. A match ignores case,
        // but the text is stored as it was typed.
        if (!text.empty() && std::none_of(PeriodNames().begin(), PeriodNames().end(),
                                          [&](const std::string& name) { return EqualsNoCase(name, text); }))
            return false;
        r.period = text;
        return true;
    case kColType:
    {
        const int code = TypeCode(text);
        // A text column and a number column are sized differently.
        if ((r.type == RepType::kText) != (code == RepType::kText))
            r.width = 0;
        r.type = code;
        Normalise();
        return true;
    }
    case kColWidth:
    {
        int value = 0;
        // Reads leading digits only: "40%" gives 40 and "abc" gives 0. The limit is tested before
        // each digit, so the value ends at 999999 at most and cannot overflow.
        for (size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000; ++i)
            value = value * 10 + (text[i] - '0');
        r.width = value;
        // A width that is not set (letters, 0) is completed at once.
        Normalise();
        return true;
    }
    default:
        return false;
    }
}

// Takes the type of the last row in the array, which may be a hidden one, and leaves the width at
// 0 to be filled by Normalise.
CArDefAltRad CArDefAltRows::NewRow() const
{
    CArDefAltRad row;
    row.type = m_rows.empty() ? RepType::kText : m_rows.back().type;
    row.width = 0;
    return row;
}

int CArDefAltRows::SetColumnCount(int count)
{
    count = std::max(0, count);
    if (count >= m_shown)
    {
        // Rows about to come back lose their old width, since the shown columns have shared out
        // the table without them. Heading, period and type are kept.
        for (size_t i = m_shown; i < m_rows.size(); ++i)
            m_rows[i].width = 0;
    }
    else
    {
        // When columns go away, the text columns are cleared so that they are sized anew for the
        // space that is freed; the other types keep their width as the starting point.
        for (int i = 0; i < m_shown && i < static_cast<int>(m_rows.size()); ++i)
            if (m_rows[i].type == RepType::kText)
                m_rows[i].width = 0;
    }
    m_shown = count;
    while (static_cast<int>(m_rows.size()) < count)
        m_rows.push_back(NewRow());
    Normalise();
    return m_shown;
}

bool CArDefAltRows::InsertRow(int at)
{
    if (at < 0 || at >= m_shown)
        return false;
    // The count grows together with the array, so the same hidden rows stay hidden, each one place
    // further down.
    m_rows.insert(m_rows.begin() + at, NewRow());
    ++m_shown;
    Normalise();
    return true;
}

bool CArDefAltRows::DeleteRow(int at)
{
    // The only shown row cannot be deleted, so a table keeps at least one column here.
    if (m_shown <= 1 || at < 0 || at >= m_shown)
        return false;
    // The copy is taken before erase, which would otherwise destroy the row. With A, B, C shown
    // and D hidden, deleting A gives B, C, D, A with two shown: B and C remain, and A waits at the
    // very end.
    CArDefAltRad row = m_rows[at];
    m_rows.erase(m_rows.begin() + at);
    m_rows.push_back(row);
    SetColumnCount(m_shown - 1);
    for (int i = 0; i < m_shown; ++i)
        if (m_rows[i].type == RepType::kText)
            m_rows[i].width = 0;
    Normalise();
    return true;
}

std::vector<CArDefAltRad> CArDefAltRows::Result() const
{
    return std::vector<CArDefAltRad>(m_rows.begin(), m_rows.begin() + std::min<size_t>(m_shown, m_rows.size()));
}

// Hidden rows are left out, as their widths must not count towards the table. The two lists run in
// step with the rows, so widths[i] belongs to m_rows[i] both on the way in and on the way back.
void CArDefAltRows::Normalise()
{
    const int shown = std::min<int>(m_shown, static_cast<int>(m_rows.size()));
    std::vector<int> widths, types;
    for (int i = 0; i < shown; ++i)
    {
        widths.push_back(m_rows[i].width);
        types.push_back(m_rows[i].type);
    }
    NormaliseColumnWidths(widths, types, m_regime, m_digital);
    for (int i = 0; i < shown; ++i)
        m_rows[i].width = widths[i];
}
