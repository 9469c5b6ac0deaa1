/*
 * Supplies the default behaviour of the closing object and turns its fiscal-year fields into text
 * for report placeholders. The company-field methods here answer as if no field existed; a derived
 * class overrides them to give real data. GetPlaceholder maps an index to a name and takes the
 * value from the virtual getters, DateText, PeriodText or IncomePeriodPlaceholder. Dates become
 * text through DateText, where a missing date gives an empty string, and the period code relies on
 * the year being the first four characters of that text.
 */
#include "closing/base_bokf_data.h"

#include "closing/record_io.h"

namespace
{
std::string DateText(const CPDate& date)
{
    return date.HasValue() ? date.ToText(2, '-') : std::string();
}

// Steps back one year at a time through record_io::YearBefore; zero years returns the date
// unchanged.
CPDateEx YearsBefore(const CPDateEx& date, int years)
{
    CPDateEx result = date;
    for (int i = 0; i < years; ++i)
        result = record_io::YearBefore(result);
    return result;
}

bool EndsWith(const std::string& text, const char* suffix)
{
    const std::string s(suffix);
    // The size check must come first: the offset is unsigned and would wrap for a text shorter
    // than the suffix. An empty date text therefore just fails to match.
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}
}

CBaseBokfData::CBaseBokfData() = default;
CBaseBokfData::~CBaseBokfData() = default;

int CBaseBokfData::GetCompanyField(int /*index*/, std::string& name, std::string& value,
                                   bool /*fromParameterRecord*/) const
{
    name.clear();
    value.clear();
    return 0;
}

std::string CBaseBokfData::GetCompanyFieldValue(int index, bool fromParameterRecord) const
{
    std::string name;
    std::string value;
    // The result code is dropped, so an unknown index looks the same to the caller as a field with
    // an empty value.
    GetCompanyField(index, name, value, fromParameterRecord);
    return value;
}

bool CBaseBokfData::NameEquals(const std::string& name, const std::string& candidate) const
{
    return name == candidate;
}

bool CBaseBokfData::SetCompanyFieldByName(const std::string& name, const std::string& value)
{
    // The default FindCompanyField answers -1, so nothing is stored until a derived class
    // overrides it. SetCompanyField has to be overridden with it, or this would return true
    // without storing anything.
    const int index = FindCompanyField(name);
    if (index < 0)
        return false;
    SetCompanyField(index, value);
    return true;
}

void CBaseBokfData::SetCompanyField(int /*index*/, const std::string& /*value*/) {}

int CBaseBokfData::FindCompanyField(const std::string& /*name*/) const
{
    return -1;
}

std::string CBaseBokfData::GetReportCompanyName(bool /*whole*/) const
{
    return GetCompanyName();
}

void CBaseBokfData::Clear()
{
    // Only the function-statement data is reset here; dates, units and locks keep their values.
    m_functionTemplateVersion = -1;
    m_functionStatement.Clear();
}

void CBaseBokfData::ClearLocks()
{
    m_closingLocked = 0;
    m_reportLocked = 0;
    RefreshStatus();
}

std::string CBaseBokfData::GetAmountUnitText(int /*unitCode*/, bool /*english*/) const
{
    return std::string();
}

int CBaseBokfData::UnitDivisor(int unitCode)
{
    switch (unitCode)
    {
    case 1:
    case 6:
    case 7: return 1000;
    case 2: return 1000000;
    case 5: return 100;
    // Codes not listed give 1, so the divisor is never zero.
    default: return 1;
    }
}

std::string CBaseBokfData::PeriodText(const CPDate& start, const CPDate& end, bool yearOnly, bool yearSpan)
{
    const std::string from = DateText(start);
    const std::string to = DateText(end);
    if (from.empty() && to.empty())
        return std::string();
    // 2024-01-01 to 2024-12-31 gives "2024". 2023-07-01 to 2024-06-30 fails the suffix tests and
    // becomes "2023/2024" when yearSpan is set, otherwise the two full dates.
    if (yearOnly && EndsWith(from, "-01-01") && EndsWith(to, "-12-31") && from.compare(0, 4, to, 0, 4) == 0)
        return from.substr(0, 4);
    if (yearSpan && !from.empty() && !to.empty())
        return from.substr(0, 4) + "/" + to.substr(0, 4);
    // Also reached when just one date is set, which leaves that side of the dash empty.
    return from + " - " + to;
}

std::string CBaseBokfData::IncomePeriodPlaceholder(int yearsBack, int valueType) const
{
    // Four years back is the previous year moved back three years.
    const int year = yearsBack < kYears ? yearsBack : 1;
    // The year arrays end at index 3. For yearsBack 2 the stored year 2 is used with shift 0; for
    // 4, year 1 is used with shift 3.
    const int shift = yearsBack < kYears ? 0 : 3;
    const CPDateEx start = YearsBefore(m_yearStart[year], shift);
    const CPDateEx end = YearsBefore(m_periodEnd[year], shift);
    std::string text;
    if (valueType == kHeadingValueType)
    {
        const std::string from = DateText(start);
        const std::string to = DateText(end);
        text = from.empty() && to.empty() ? std::string() : from + "-\r\n" + to;
    }
    else
        text = PeriodText(start, end, false, false);
    // The column-heading addition of the year, or the other one when only that is set.
    const std::string& own = m_columnAddition[yearsBack == 0 ? 0 : 1].Text();
    const std::string& other = m_columnAddition[yearsBack == 0 ? 1 : 0].Text();
    const std::string& addition = own.empty() ? other : own;
    // The addition gets a line of its own and is appended even when the period text is empty.
    if (!addition.empty())
        text += "\r\n" + addition;
    return text;
}

int CBaseBokfData::GetPlaceholder(int index, std::string& name, std::string& value, int valueType) const
{
    // The position in this table is the placeholder index, so the empty strings must stay to keep
    // later names in step with the switch below.
    static const char* const kNames[] = {
        "Företagsnamn", "Orgnr", "Räkenskapsår", "Räkår", "FgRäkår", "FFgRäkår", "FFFgRäkår",
        "FFFFgRäkår", "RäkårLångt", "FgRäkårLångt", "Räkenskapsår start", "Räkenskapsår slut",
        "Kundnr", "AktÅrRR", "FgÅrRR", "FFgÅrRR", "FFFgÅrRR", "FFFFgÅrRR", "", "", "AktÅrBR",
        "FgÅrBR", "FFgÅrBR", "FFFgÅrBR", "FFFFgÅrBR", "", "", "EnhetKr", "EnhetKrEng"};
    name.clear();
    value.clear();
    if (index < 0 || index > 28)
        return 0;
    if (index == 18 || index == 19 || index == 25 || index == 26)
        return -1;
    name = kNames[index];
    switch (index)
    {
    case 0: value = GetReportCompanyName(true); break;
    case 1: value = GetOrganisationNumber(); break;
    case 2: value = DateText(m_yearStart[0]) + " - " + DateText(m_yearEnd[0]); break;
    case 3:
    case 4:
    case 5:
    case 6: value = PeriodText(m_yearStart[index - 3], m_yearEnd[index - 3], true, true); break;
    case 7:
        // Without a previous period end there is nothing to count back from, and the value stays
        // empty while the result is still 1.
        if (m_periodEnd[1].HasValue())
            value = PeriodText(YearsBefore(m_yearStart[1], 3), YearsBefore(m_yearEnd[1], 3), true, true);
        break;
    case 8:
    case 9: value = PeriodText(m_yearStart[index - 8], m_yearEnd[index - 8], true, false); break;
    case 10: value = DateText(m_yearStart[0]); break;
    case 11: value = DateText(m_yearEnd[0]); break;
    case 12: value = GetCustomerNumber(); break;
    case 13:
    case 14:
    case 15:
    case 16:
    // Index 13 is the current year and 17 is four years back. These periods end at m_periodEnd,
    // unlike indexes 3 to 9, which end at m_yearEnd.
    case 17: value = IncomePeriodPlaceholder(index - 13, valueType); break;
    case 20:
    case 21:
    case 22:
    case 23: value = DateText(m_periodEnd[index - 20]); break;
    case 24: value = DateText(YearsBefore(m_periodEnd[1], 3)); break;
    case 27:
    case 28: value = GetAmountUnitText(m_units[0], index == 28); break;
    default: break;
    }
    return 1;
}
