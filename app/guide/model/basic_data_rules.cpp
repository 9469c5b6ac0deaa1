/*
 * Works out the dates, month counts and choices of the basic-data page without touching a closing.
 * Dates travel as year-month-day text with the empty string for no date, and ReadDate and DateText
 * convert at the borders. For the choices, MayChangeValue judges a change against the present
 * state, ApplyAcceptedChoices brings the dependent choices into line once it is made, and
 * CheckNext tests the result before the page is left.
 */
#include "app/guide/model/basic_data_rules.h"

#include "app/guide/model/guide_texts.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

#include <algorithm>
#include <cstdlib>

namespace basic_data {
namespace {

bool ReadDate(const std::string& text, CPDate& date)
{
    if (text.empty())
        return false;
    date = CPDate(EDateInit::Unset);
    return date.Parse(text) && date.HasValue();
}

std::string DateText(const CPDate& date)
{
    return date.HasValue() ? date.ToText(2, '-') : std::string();
}

// The whole trimmed text must be a number: "12a" fails and leaves `value` alone.
bool ParseInt(const std::string& text, int& value)
{
    std::string trimmed = TrimWhite(text);
    if (trimmed.empty())
        return false;
    char* end = nullptr;
    long parsed = std::strtol(trimmed.c_str(), &end, 10);
    if (*end != '\0')
        return false;
    // The limit keeps a huge entry within int and leaves room for SpinMonths to add its step.
    value = static_cast<int>(std::clamp<long>(parsed, -1000000, 1000000));
    return true;
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string NormaliseDate(const std::string& text)
{
    CPDate date(EDateInit::Unset);
    return ReadDate(text, date) ? DateText(date) : std::string();
}

// Traced with "07-01", "06-30" and 2024, without presets: the ends run from 2023-06-30 to
// 2026-06-30 and the starts from 2022-07-01 to 2025-07-01. On a first showing not based on an
// earlier closing, 2023-07-01 and 2024-06-30 become the chosen texts.
CYearProposals ProposeYears(const std::string& startMonthDay, const std::string& endMonthDay, int year,
                            const std::string& presetStart, const std::string& presetEnd,
                            const std::string& currentStart, const std::string& currentEnd, bool firstTime,
                            bool basedOnEarlier)
{
    CYearProposals result;
    result.startText = currentStart;
    result.endText = currentEnd;

    CPDate presetStartDate(EDateInit::Unset), presetEndDate(EDateInit::Unset);
    // The presets count as a pair; if either date is unreadable, both are ignored.
    const bool presetsValid = ReadDate(presetStart, presetStartDate) && ReadDate(presetEnd, presetEndDate);
    const std::string presetText = presetsValid ? DateText(presetStartDate) : std::string();
    if (presetsValid)
        result.starts.push_back(presetText);

    if (!endMonthDay.empty())
    {
        // A broken year starts in the year before the one it ends in.
        const int broken = startMonthDay > endMonthDay ? 1 : 0;
        for (int y = year - 1; y <= year + 2; ++y)
        {
            const std::string start = std::to_string(y - broken) + "-" + startMonthDay;
            const std::string end = std::to_string(y) + "-" + endMonthDay;
            // The preset is already in the list and must not appear twice. Hence `starts` and
            // `ends` may differ in length, and an index in one says nothing about the other.
            const bool startAdded = !presetsValid || start != presetText;
            if (startAdded)
            {
                if (!presetsValid || presetText <= start)
                    result.starts.push_back(start);
                else
                    result.starts.insert(result.starts.begin(), start);
            }
            result.ends.push_back(end);
            if (y == year && firstTime && !basedOnEarlier && !presetsValid)
            {
                result.startText = start;
                result.endText = end;
            }
        }
    }
    // The presets fill in only when no start was given or proposed; an existing text wins.
    if (result.startText.empty() && presetsValid)
    {
        result.startText = presetText;
        result.endText = DateText(presetEndDate);
    }
    // Without a match `selectedEnd` keeps its initial value.
    for (size_t i = 0; i < result.ends.size(); ++i)
        if (EqualsNoCase(result.ends[i], result.endText))
            result.selectedEnd = static_cast<int>(i);
    return result;
}

std::string ProposeEnd(const std::string& start)
{
    CPDate date(EDateInit::Unset);
    if (!ReadDate(start, date))
        return {};
    // The same day a year on; 29 February has none, so its year runs to the
    // day before 1 March.
    CPDate next(EDateInit::Unset);
    if (!next.SetDate(date.GetYear() + 1, date.GetMonth(), date.GetDay()))
        next.SetDate(date.GetYear() + 1, date.GetMonth() + 1, 1);
    if (!next.HasValue())
        return {};
    // The end is the day before the next start: 2023-07-01 gives 2024-06-30.
    return DateText(next - 1);
}

CPreviousYears ProposePreviousYears(const std::string& start)
{
    CPreviousYears years;
    CPDate following(EDateInit::Unset);
    if (!ReadDate(start, following))
        return years;
    CPDate first = following;
    for (int k = 0; k < 3; ++k)
    {
        // Each start is counted from `first`, not from the year before it, so a day adjusted in
        // one step is not carried into the next. Start 2024-07-01 gives 2023-07-01 to 2024-06-30
        // as the nearest year.
        CPDate earlier = first.AddMonths(-1, 12 * (k + 1));
        // The years not reached stay empty.
        if (!earlier.HasValue())
            break;
        years.start[k] = DateText(earlier);
        years.end[k] = DateText(following - 1);
        following = earlier;
    }
    return years;
}

std::string InterimEnd(const std::string& start, const std::string& fiscalEnd, int months)
{
    CPDate from(EDateInit::Unset), to(EDateInit::Unset);
    if (months < 1 || !ReadDate(start, from) || !ReadDate(fiscalEnd, to))
        return {};
    // The start's own month counts as month one, and its day plays no part. From 2024-07-01 with 8
    // months the index is 6 + 7 = 13, which gives year 2025, month 2 and the end 2025-02-28.
    const int monthIndex = from.GetMonth() - 1 + months - 1;
    const int year = from.GetYear() + monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    CPDate end(year, month, CPDate::DaysInMonth(year, month));
    // An interim period never runs past the fiscal year's end.
    if (!end.HasValue() || end > to)
        return DateText(to);
    return DateText(end);
}

std::string SpinMonths(const std::string& text, int step)
{
    int value = 0;
    if (!ParseInt(text, value))
        return "1";
    const int sum = value + step;
    // Stepping down from "1" gives 0 and leaves the text as it stands.
    if (sum == 0)
        return text;
    if (sum < 0)
        return "1";
    return std::to_string(std::min(sum, kMaxInterimMonths));
}

std::string ClampMonths(const std::string& text)
{
    int value = 0;
    if (!ParseInt(text, value) || value < 1)
        return "1";
    return std::to_string(std::min(value, kMaxInterimMonths));
}

// The order matters, since later steps read what earlier ones settled: the report type and the
// digital choice come first, then the limits set by regime and company form, and last the fields
// that depend on them.
void ApplyAcceptedChoices(CChoices& c)
{
    if (c.regime == kRegimeK2Small && c.reportType == kInterimReport && c.digital == kNotChosen)
        c.digital = kPaper;
    if (c.digital == kDigital && c.reportType == kInterimReport)
        c.reportType = kAnnualClosing;

    const bool digitalPossible = c.regime == kRegimeK2Small || c.regime == kRegimeK3;
    c.digitalButtonsEnabled = digitalPossible;
    if (!digitalPossible)
        c.digital = kNotChosen;
    // Comes after the regime's test and overrides it: K2 in another company form still gets no
    // digital buttons.
    if (c.companyForm != 1)
    {
        c.digital = kNotChosen;
        c.submissionShown = false;
        c.digitalButtonsEnabled = false;
    }

    // Judged on the final digital value. K3 with digital chosen but company form 2 has just lost
    // digital, so English stays enabled.
    c.englishEnabled = !(c.regime == kRegimeK3 && c.digital == kDigital);
    if (!c.englishEnabled)
        c.english = false;
    c.monthsReadOnly = c.reportType != kInterimReport;
    if (c.reportType == kInterimReport)
        c.months = ClampMonths(c.months);
}

// Leaves the choices untouched and reports only how to treat the click. A control that no test
// below catches gets the default answer.
CChangeCheck MayChangeValue(const CChoices& c, int controlId, const std::string& orgNo)
{
    CChangeCheck check;
    const bool turnsDigitalOn = controlId == 2939 && c.digital != kDigital;
    const bool regimeWhileDigital = (controlId == 8154 || controlId == 8155) && c.digital == kDigital;
    if (turnsDigitalOn || regimeWhileDigital)
    {
        check.answer = EChangeAnswer::CheckTemplateThenAsk;
        // The template of the regime that will be in force after the change.
        if (controlId == 8154)
            check.checkRegime = kRegimeK2Small;
        else if (controlId == 8155)
            check.checkRegime = kRegimeK3;
        else
            check.checkRegime = c.regime == kRegimeK2Small ? kRegimeK2Small : kRegimeK3;
        // The message does not alter the answer; it goes along with the template check. An empty
        // number gives no message.
        if (!orgNo.empty() && orgNo[0] != '5')
            check.message = FormatArgs(LoadResString(guide_texts::kNotAnAktiebolag).c_str(), orgNo);
        return check;
    }
    // The report-type constant is compared with the control id here, so its value must remain that
    // control's id.
    if (controlId == kInterimReport && c.digital == kDigital)
    {
        check.answer = EChangeAnswer::Refuse;
        check.message = LoadResString(guide_texts::kNotWithDigital);
        return check;
    }
    // Refused without a message, unlike the interim case above.
    if (controlId == 2751 && c.reportType == kAnnualClosing)
        check.answer = EChangeAnswer::Refuse;
    return check;
}

// An empty result means the page may be left; otherwise the first problem found is returned. The
// name is trimmed in the caller's string, but not when the submission choice is missing.
std::string CheckNext(const CChoices& c, std::string& name, const std::string& periodEnd)
{
    if (c.companyForm == 1 && (c.regime == kRegimeK2Small || c.regime == kRegimeK3) && c.digital == kNotChosen)
        return LoadResString(guide_texts::kChooseSubmission);
    name = TrimWhite(name);
    if (c.reportType == kInterimReport)
    {
        int months = 0;
        if (!ParseInt(c.months, months) || months < 1 || periodEnd.empty())
            return LoadResString(guide_texts::kInterimMonthsMissing);
    }
    return {};
}

} // namespace basic_data

namespace basic_data {

// The earlier closing's year becomes the first previous year and its own two move down one place.
// An earlier year ending 2023-12-31 gives 2024-01-01 to 2024-12-31, with the end also used as
// name.
CShiftedYears ShiftFromEarlierClosing(const std::string& earlierStart, const std::string& earlierEnd,
                                      const std::string earlierPreviousStart[2],
                                      const std::string earlierPreviousEnd[2])
{
    CShiftedYears years;
    years.previous.start[0] = earlierStart;
    years.previous.end[0] = earlierEnd;
    for (int k = 0; k < 2; ++k)
    {
        years.previous.start[k + 1] = earlierPreviousStart[k];
        years.previous.end[k + 1] = earlierPreviousEnd[k];
    }
    // These stand when the earlier end cannot be read; the name is then left empty.
    years.start = earlierStart;
    years.end = earlierEnd;
    CPDate end(EDateInit::Unset);
    if (ReadDate(earlierEnd, end))
    {
        years.start = DateText(end + 1);
        years.end = ProposeEnd(years.start);
        years.name = years.end;
    }
    return years;
}

} // namespace basic_data
