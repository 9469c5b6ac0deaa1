/*
 * Checks and applies the company fields of a closing: organisation number, closing name, financial
 * years, voucher series, start numbers and interim months. The Apply methods compare or replace a
 * field against a copy of its last accepted value; a refusal puts the copy back, an acceptance
 * moves it forward. Changing the name, or the number in stand-alone mode, also moves the closing's
 * folder. Interim months are held here as plain counts and become period end dates when the page
 * is left. Free helpers do the date arithmetic and build display texts.
 */
#include "company/foretags_uppg.h"

#include <algorithm>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "company/company_texts.h"
#include "sie/link/company_folder.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/orgno.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace
{
// Strips blanks and tabs at both ends. A text of nothing else returns early, since `substr` throws
// when it starts at `npos`.
std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// Leading blanks stay, unlike in Trim.
std::string TrimRight(const std::string& text)
{
    const size_t end = text.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The dot is refused as well, which also rules out the relative names "." and "..".
bool HasForbiddenFolderChar(const std::string& name)
{
    return name.find_first_of("/\\:*?\"<>|.") != std::string::npos;
}

std::string WithSlash(std::string folder)
{
    AddTrailingSlash(folder);
    return folder;
}

// The same day `months` months away; a day the target month lacks becomes
// the first of the month after it (29 February a year on is 1 March).
CPDate MonthsAway(const CPDate& date, int months)
{
    // Counting months from year 0 lets division and remainder handle the year change: July 2023
    // less 12 months is 24282 - 12 = 24270, which is year 2022, remainder 6, so July.
    int month0 = date.GetYear() * 12 + (date.GetMonth() - 1) + months;
    const int year = month0 / 12;
    const int month = month0 % 12 + 1;
    CPDate result(EDateInit::Unset);
    if (date.GetDay() > CPDate::DaysInMonth(year, month))
    {
        const int next = month0 + 1;
        result.SetDate(next / 12, next % 12 + 1, 1, kDateRangeFull);
    }
    else
        result.SetDate(year, month, date.GetDay(), kDateRangeFull);
    return result;
}

// An unset date empties the field, so an old date does not linger there.
void SetDate(CDDate& field, const CPDate& value)
{
    if (value.HasValue())
        field.SetFromDate(value);
    else
        field.SetEmpty();
}
} // namespace

// Lists the highest voucher number of each series. Sorting by upper-cased series and then by
// number puts that voucher last in its group, and the loop skips the ones before it: A3, B2, a7
// gives "a7, B2" after the lead text.
std::string MakeNumberSeriesText(std::vector<std::pair<std::string, int>> vouchers)
{
    std::stable_sort(vouchers.begin(), vouchers.end(), [](const auto& a, const auto& b) {
        const std::string left = UpperText(a.first);
        const std::string right = UpperText(b.first);
        return left != right ? left < right : a.second < b.second;
    });
    std::string list;
    for (size_t i = 0; i < vouchers.size(); ++i)
    {
        const bool last = i + 1 == vouchers.size();
        if (!last && TextEqualsNoCase(vouchers[i].first, vouchers[i + 1].first))
            continue;
        if (!list.empty())
            list += ", ";
        list += vouchers[i].first + std::to_string(vouchers[i].second);
    }
    return LoadResString(kStrNumberSeriesLead) + list;
}

// Forms 1 to 4 map to consecutive string resources, so those four must keep their order. Other
// numbers get the text for no form.
std::string GetCompanyFormText(int companyForm)
{
    if (companyForm >= 1 && companyForm <= 4)
        return LoadResString(kStrCompanyFormFirst + companyForm - 1);
    return LoadResString(kStrCompanyFormNone);
}

std::string GetChartBasisText(int chartType)
{
    switch (chartType)
    {
    case 0:
    case 1:
        return "BAS 95/96";
    case 3:
        return "NE 2025";
    default:
        return "BAS 2025";
    }
}

// Replaces middle folders with "..." while the last two parts are kept. Leading parts are added as
// long as the result fits. With one unit per character and a width of 22,
// "/home/x/data/2024/report" becomes "/home/.../2024/report" (21), because adding "x/" would make
// 23. The result can still exceed the width when the kept tail alone is too long.
std::string ShortenPathToWidth(const std::string& path, int maxWidth,
                               const std::function<int(const std::string&)>& measure)
{
    if (path.empty() || measure(path) <= maxWidth)
        return path;
    std::string text = path;
    // Without this a trailing slash would produce an empty last part, and the folder name would
    // lose its place in the tail.
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t slash = text.find('/', start);
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string tail = "...";
    if (parts.size() >= 2)
        tail += "/" + parts[parts.size() - 2];
    tail += "/" + parts.back();
    std::string lead;
    for (size_t i = 0; i + 2 < parts.size(); ++i)
    {
        const std::string next = lead + parts[i] + "/";
        if (measure(next + tail) > maxWidth)
            break;
        lead = next;
    }
    return lead + tail;
}

// Counts calendar months with both end months included and ignores the days: January to December
// of one year is 12. A missing date or a count outside 1-18 gives 0, which the page checks treat
// as not filled in.
int MonthsBetween(const CPDate& start, const CPDate& end)
{
    if (!start.HasValue() || !end.HasValue())
        return 0;
    const int months = (end.GetYear() - start.GetYear()) * 12 + end.GetMonth() - start.GetMonth() + 1;
    return months >= 1 && months <= 18 ? months : 0;
}

// Fills four start and end pairs, the current year first and then three years back. A start of
// 2023-07-01 gives 2023-07-01 and 2024-06-30, then 2022-07-01 and 2023-06-30, and so on. Without a
// start all eight stay unset.
void ComputeYearDates(const CPDate& yearStart, CPDate dates[8])
{
    for (int i = 0; i < 8; ++i)
        dates[i] = CPDate(EDateInit::Unset);
    if (!yearStart.HasValue())
        return;
    dates[0] = yearStart;
    dates[1] = MonthsAway(yearStart, 12) - 1;
    for (int year = 1; year < 4; ++year)
    {
        // Each earlier year is derived from the start of the year after it, so the years join
        // without gap or overlap.
        const CPDate& next = dates[2 * (year - 1)];
        dates[2 * year] = MonthsAway(next, -12);
        dates[2 * year + 1] = next - 1;
    }
}

CForetagsUppg::CForetagsUppg(CBokfData& closing, ICompanyPageHost& host, std::string dataFolder, std::string orgNo,
                             std::string companyName)
    : m_closing(closing), m_host(host), m_dataFolder(std::move(dataFolder)), m_orgNoCopy(std::move(orgNo)),
      m_companyNameCopy(std::move(companyName)), m_closingNameCopy(closing.m_closingName.Text())
{
    m_seriesCopy[0] = closing.m_numberSeries.Text();
    m_seriesCopy[1] = closing.m_notPostedSeries.Text();
    m_startNumberCopy[0] = closing.m_startNumber.GetValue();
    m_startNumberCopy[1] = closing.m_notPostedStartNumber.GetValue();
}

// `orgNo` goes in and out: on a refusal it is set back to the last accepted number. An unchanged
// text is accepted without further checks.
bool CForetagsUppg::ApplyOrgNo(std::string& orgNo)
{
    if (orgNo == m_orgNoCopy)
        return true;
    auto refuse = [&](int message) {
        orgNo = m_orgNoCopy;
        ShowWarningBoxRes(message);
        return false;
    };
    const bool standAlone = m_closing.Environment().standAlone;
    if (orgNo.empty())
    {
        if (standAlone || !m_orgNoCopy.empty())
            return refuse(kStrOrgNoEmpty);
        m_orgNoCopy = orgNo;
        m_host.RefreshFieldMarks("Orgnr");
        return true;
    }
    // In either mode the field holds an organisation number: a text the
    // number cannot be read from would be stored as an invalid number.
    CDOrgNo number;
    if (!number.Parse(orgNo, false) || number.GetState() != ORGNO_VALID)
    {
        orgNo = m_orgNoCopy;
        ShowWarningBox(number.GetInvalidValueMessage());
        return false;
    }
    if (!standAlone)
    {
        m_orgNoCopy = orgNo;
        m_host.RefreshFieldMarks("Orgnr");
        return true;
    }
    // In stand-alone mode the formatted number names the closing's folder, so it must be a usable
    // folder name that nothing in the data folder has yet.
    std::string text;
    number.FormatText(text, 0);
    text = TrimRight(text);
    if (text.empty() || HasForbiddenFolderChar(text))
        return refuse(kStrOrgNoBadChars);
    const std::string folder = WithSlash(m_dataFolder) + text;
    if (FileExists(folder) || FolderExists(folder))
        return refuse(kStrOrgNoTaken);
    if (!m_closing.MoveClosingFolder(folder, true))
        return refuse(kStrOrgNoMoveFailed);
    // The copy moves on after the folder move has succeeded; a failed move therefore falls back to
    // the earlier number.
    m_orgNoCopy = orgNo;
    m_host.RefreshFieldMarks("Orgnr");
    return true;
}

// Trailing blanks are ignored in the compare and in the folder name. The copy is updated once the
// folder has moved, so a refusal restores the previous name.
bool CForetagsUppg::ApplyClosingName()
{
    const std::string name = TrimRight(m_closing.m_closingName.Text());
    // Exact compare: a change of letter case renames the folder too.
    if (name == m_closingNameCopy)
        return true;
    auto refuse = [&](int message) {
        m_closing.m_closingName = m_closingNameCopy;
        ShowWarningBoxRes(message);
        return false;
    };
    if (name.empty() || HasForbiddenFolderChar(name))
        return refuse(kStrClosingNameBadChars);
    const std::string folder = WithSlash(m_closing.Environment().companyFolder) + name;
    if (FileExists(folder) || FolderExists(folder))
        return refuse(kStrClosingNameTaken);
    if (!m_closing.MoveClosingFolder(folder, false))
        return refuse(kStrClosingNameMoveFailed);
    m_closingNameCopy = name;
    m_host.RefreshFieldMarks("Företagsnamn");
    return true;
}

// Derives the current year's end and the three earlier years from the current start. An empty
// start empties those fields too. Period ends are left alone here; LeavePage sets them.
void CForetagsUppg::ApplyYearStart()
{
    CPDate dates[8];
    ComputeYearDates(m_closing.m_yearStart[0], dates);
    SetDate(m_closing.m_yearEnd[0], dates[1]);
    for (int year = 1; year < 4; ++year)
    {
        SetDate(m_closing.m_yearStart[year], dates[2 * year]);
        SetDate(m_closing.m_yearEnd[year], dates[2 * year + 1]);
    }
    static const char* const kPlaceholders[] = {
        "Räkenskapsår", "Räkår",    "RäkårLångt", "Räkenskapsår start", "Räkenskapsår slut", "AktÅrRR",
        "MAktÅrRR",     "AktÅrBR",  "FgRäkår",    "FgRäkårLångt",       "FgÅrRR",            "FFgÅrRR",
        "FFFgÅrRR",     "FFFFgÅrRR", "MFgÅrRR",   "FgÅrBR",             "FFgÅrBR",           "FFFgÅrBR",
        "FFgRäkår",     "FFFgRäkår", "FFFFgRäkår"};
    for (const char* placeholder : kPlaceholders)
        m_host.RefreshFieldMarks(placeholder);
}

void CForetagsUppg::Renumber()
{
    // The transactions section may be absent; the update is broadcast in either case.
    if (ITransactionsSection* transactions = m_closing.Hooks().transactions)
        transactions->RenumberTrans();
    m_host.BroadcastUpdate();
}

bool CForetagsUppg::ApplySeries(bool notBooked)
{
    // A call that arrives while a check is running, for example from the warning or the broadcast,
    // returns true without checking again.
    if (m_inSeriesCheck)
        return true;
    m_inSeriesCheck = true;
    CDString& series = notBooked ? m_closing.m_notPostedSeries : m_closing.m_numberSeries;
    const CDString& other = notBooked ? m_closing.m_numberSeries : m_closing.m_notPostedSeries;
    int refusal = 0;
    // The compare ignores case, so "a" and "A" may not serve as the two series. It comes before
    // the empty test, so two empty series are reported as equal.
    if (TextEqualsNoCase(series.Text(), other.Text()))
        refusal = kStrSeriesEqual;
    else if (series.Text().empty())
        refusal = kStrSeriesEmpty;
    else if (notBooked && m_host.SeriesUsedByImportedVouchers(series.Text()))
        refusal = kStrSeriesInUse;
    if (refusal)
    {
        series = m_seriesCopy[notBooked ? 1 : 0];
        ShowWarningBoxRes(refusal);
    }
    else
        m_seriesCopy[notBooked ? 1 : 0] = series.Text();
    // Runs after a refusal too; the old series is back in the field by then, so the renumbering
    // works with an accepted value.
    Renumber();
    m_inSeriesCheck = false;
    return refusal == 0;
}

bool CForetagsUppg::ApplyStartNumber(bool notBooked)
{
    if (m_inSeriesCheck)
        return true;
    m_inSeriesCheck = true;
    CDInt& number = notBooked ? m_closing.m_notPostedStartNumber : m_closing.m_startNumber;
    int& copy = m_startNumberCopy[notBooked ? 1 : 0];
    // Only an empty field is refused here. A zero passes, but CheckForOk stops it for the ordinary
    // start number.
    const bool ok = number.HasValue();
    if (!ok)
    {
        number.SetValue(copy);
        ShowWarningBoxRes(kStrStartNumberMissing);
    }
    else
        copy = number.GetValue();
    Renumber();
    m_inSeriesCheck = false;
    return ok;
}

void CForetagsUppg::SetInterimMonths(int year, int months)
{
    if (year < 0 || year > 3)
        return;
    // Any negative count is stored as -1, which differs from 0: CheckForOk accepts it for an
    // earlier year but not for the current one. Zero becomes 1 and 25 becomes 18, both with a
    // warning.
    if (months < 0)
        months = -1;
    else if (months < 1 || months > 18)
    {
        months = std::clamp(months, 1, 18);
        ShowWarningBoxRes(kStrMonthsOutOfRange);
    }
    m_months[year] = months;
}

// Needs the year starts and period ends in place. A year lacking either date gets 0.
void CForetagsUppg::InitInterimMonths()
{
    for (int year = 0; year < 4; ++year)
        m_months[year] = MonthsBetween(m_closing.m_yearStart[year], m_closing.m_periodEnd[year]);
}

// Stops at the first problem and returns its mark; a mark number of 0 means the page is in order.
// Month marks are numbered 2752 plus the year index. The closing name is trimmed once the checks
// have passed.
CPageMark CForetagsUppg::CheckForOk()
{
    if (m_closing.m_closingType == 2)
    {
        if (m_months[0] < 1)
            return {2752, LoadResString(kStrInterimMonthsMissing)};
        for (int year = 1; year < 4; ++year)
        {
            if (m_months[year] == 0)
                return {2752 + year, LoadResString(kStrPreviousMonthsMissing)};
        }
    }
    if (!m_closing.m_startNumber.HasValue() || m_closing.m_startNumber.GetValue() == 0)
        return {2670, LoadResString(kStrBadNumber)};
    m_closing.m_closingName = Trim(m_closing.m_closingName.Text());
    return {0, std::string()};
}

// Gathers the problems instead of stopping at the first, and still stores what it can. An earlier
// year without months is marked only if it has a start date, which is milder than CheckForOk.
std::vector<CPageMark> CForetagsUppg::LeavePage(const std::string& companyName, int companyType)
{
    std::vector<CPageMark> marks;
    if (m_closing.m_closingType == 2)
    {
        if (m_months[0] < 1)
            marks.push_back({2752, LoadResString(kStrInterimMonthsMissing)});
        for (int year = 1; year < 4; ++year)
        {
            if (m_months[year] == 0 && m_closing.m_yearStart[year].HasValue())
                marks.push_back({2752 + year, LoadResString(kStrPreviousMonthsMissing)});
        }
    }
    // An empty start number would be used by the renumbering: it is marked
    // and the last accepted number stays.
    for (int i = 0; i < 2; ++i)
    {
        CDInt& number = i == 0 ? m_closing.m_startNumber : m_closing.m_notPostedStartNumber;
        if (!number.HasValue())
        {
            if (i == 0)
                marks.push_back({2670, LoadResString(kStrStartNumberMark)});
            number.SetValue(m_startNumberCopy[i]);
        }
    }
    m_closing.m_closingName = Trim(m_closing.m_closingName.Text());

    if (m_closing.Environment().standAlone && companyName != m_companyNameCopy)
    {
        const std::string& folder = m_closing.Environment().companyFolder;
        // The copy follows a successful write, so after a failure the next leave tries again.
        if (WriteCompanyFile(folder, companyName, companyType))
            m_companyNameCopy = companyName;
        else
            ShowWarningBox(FormatResArgs(kStrCompanyFileNotSaved, WithSlash(folder) + kCompanyFileName));
    }

    for (int year = 0; year < 4; ++year)
    {
        const CPDate& start = m_closing.m_yearStart[year];
        const CPDate& end = m_closing.m_yearEnd[year];
        // For closing type 1 the period ends with the year, and an empty year end empties it.
        // Otherwise the month count sets the date. Without a positive count a year with both dates
        // keeps its period end, while an earlier year lacking a date loses it.
        if (m_closing.m_closingType == 1)
            SetDate(m_closing.m_periodEnd[year], end);
        else if (start.HasValue() && end.HasValue() && m_months[year] > 0)
            // The end of the report's last month, never after the year's end.
            SetDate(m_closing.m_periodEnd[year],
                    CPDate(GetInterimClosingDateText(start, end, m_months[year]).c_str()));
        else if (year > 0 && !(start.HasValue() && end.HasValue()))
            m_closing.m_periodEnd[year].SetEmpty();
    }
    // Set on each leave, even when marks are returned.
    m_closing.SetModified(true);
    return marks;
}
