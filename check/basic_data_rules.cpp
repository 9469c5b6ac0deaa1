/*
 * Tests the company names and fiscal-year dates a digital filing needs, and tells whether a
 * closing's year starts before or from 1 July 2024. The four Check functions share one contract:
 * they answer true at once when the filing is not digital, and otherwise add a single error and
 * answer false when their rule is broken. The date predicates beside them touch no list and can be
 * called on their own. DaysBetween(a, b) is read throughout as a minus b in days.
 */
#include "check/basic_data_rules.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/res_string.h"

namespace
{
bool IsSet(const CPDate& date)
{
    // An invalid date still counts as set, so presence can be judged apart from validity.
    return !date.IsEmpty();
}

bool IsSetAndValid(const CPDate& date)
{
    return !date.IsEmpty() && date.IsValid();
}

void AddFinding(CCheckList& list, int checkCode, int referenceId, int textId, int adviceId, int groupKey)
{
    // The leading tab leaves reference field 0 empty and makes the loaded text field 1, as
    // CCheck::GetReferenceField splits it.
    list.AddCheck(std::make_unique<CGrundUppgifterCheck>(kCheckError, checkCode, "\t" + LoadResString(referenceId),
                                                         LoadResString(textId), adviceId, groupKey, -1));
}

const CPDateEx& July2024()
{
    static const CPDateEx date(2024, 7, 1);
    return date;
}
} // namespace

bool CheckCompanyName(CCheckList& list, const SBasicDataFacts& facts)
{
    if (!facts.digitalFiling || !facts.companyName.empty())
        return true;
    AddFinding(list, 75, check_text::kCompanyNameMissing, check_text::kCompanyNameMissingText,
               check_text::kAdviceCompanyNameMissing, 54);
    return false;
}

bool CheckCompanyNameForReports(CCheckList& list, const SBasicDataFacts& facts)
{
    if (!facts.digitalFiling || !facts.reportCompanyName.empty())
        return true;
    // Shares code 75 and group 54 with CheckCompanyName, so when both names are missing the
    // findings form one chain in the list.
    AddFinding(list, 75, check_text::kReportCompanyNameMissing, check_text::kReportCompanyNameMissingText,
               check_text::kAdviceReportCompanyNameMissing, 54);
    return false;
}

bool IsFiscalYearTooLong(const CPDate& start, const CPDate& end)
{
    if (!IsSetAndValid(start) || !IsSetAndValid(end))
        return false;
    const CPDate limit = start.PeriodEndByMonths(1, 18);
    // An end date exactly on the limit still passes.
    return CPDate::DaysBetween(end, limit) > 0;
}

bool CheckFiscalYearLength(CCheckList& list, const SBasicDataFacts& facts)
{
    if (!facts.digitalFiling)
        return true;
    for (int year = 0; year < 4; ++year)
        if (IsFiscalYearTooLong(facts.yearStart[year], facts.yearEnd[year]))
        {
            AddFinding(list, 77, check_text::kFiscalYearTooLong, check_text::kFiscalYearTooLongText,
                       check_text::kAdviceFiscalYearTooLong, 55);
            // Stops at the first year that is too long, so several long years give one finding.
            return false;
        }
    return true;
}

bool HasFiscalYearDateProblems(const CPDate* const dates[8])
{
    if (!IsSet(*dates[0]) || !IsSet(*dates[1]))
        return true;
    // A year with only one of its two dates is a problem; a year with neither is allowed here.
    for (int year = 1; year < 4; ++year)
        if (IsSet(*dates[2 * year]) != IsSet(*dates[2 * year + 1]))
            return true;
    bool sawEmpty = false;
    for (int i = 0; i < 8; ++i)
    {
        // Years must be filled from the newest backwards: with year -1 empty, a valid date in year
        // -2 is a problem.
        if (!IsSet(*dates[i]))
            sawEmpty = true;
        else if (sawEmpty && dates[i]->IsValid())
            return true;
    }
    // Each earlier year ends the day before the next one starts.
    for (int year = 1; year < 4; ++year)
    {
        // For year 1 this compares dates[3] with dates[0]: 31 December 2022 and 1 January 2023
        // give 1, while a gap or an overlap gives another number.
        const CPDate& end = *dates[2 * year + 1];
        const CPDate& nextStart = *dates[2 * (year - 1)];
        if (IsSet(end) && IsSet(nextStart) && CPDate::DaysBetween(nextStart, end) != 1)
            return true;
    }
    for (int year = 0; year < 4; ++year)
    {
        const CPDate& start = *dates[2 * year];
        const CPDate& end = *dates[2 * year + 1];
        // Equal dates pass, so a year of one day is accepted.
        if (IsSet(start) && IsSet(end) && CPDate::DaysBetween(start, end) > 0)
            return true;
    }
    return false;
}

bool CheckFiscalYearDates(CCheckList& list, const SBasicDataFacts& facts)
{
    if (!facts.digitalFiling)
        return true;
    const CPDate* const dates[8] = {&facts.yearStart[0], &facts.yearEnd[0], &facts.yearStart[1], &facts.yearEnd[1],
                                    &facts.yearStart[2], &facts.yearEnd[2], &facts.yearStart[3], &facts.yearEnd[3]};
    if (!HasFiscalYearDateProblems(dates))
        return true;
    AddFinding(list, 78, check_text::kFiscalYearDates, check_text::kFiscalYearDatesText,
               check_text::kAdviceFiscalYearDates, 52);
    return false;
}

bool IsBrokenFiscalYear(const CPDate& yearStart, const CPDate& closingDate)
{
    // Only day and month count; the calendar years of the two dates are not compared.
    return !(yearStart.GetMonth() == 1 && yearStart.GetDay() == 1 && closingDate.GetMonth() == 12 &&
             closingDate.GetDay() == 31);
}

bool IsClosingFrom20240701(const CPDate& yearStart)
{
    // 1 July 2024 itself belongs here. An empty or invalid start answers false both here and in
    // IsClosingBefore20240701, so neither is the plain negation of the other.
    return IsSetAndValid(yearStart) && CPDate::DaysBetween(yearStart, July2024()) >= 0;
}

bool IsClosingBefore20240701(const CPDate& yearStart, int regime, bool digitalTemplate, int templateVersion)
{
    // Regime 3 leaves early only without a digital template or with template version 33; with
    // another digital version the date below decides.
    if (regime == 3 && (!digitalTemplate || templateVersion == 33))
        return false;
    return IsSetAndValid(yearStart) && CPDate::DaysBetween(yearStart, July2024()) < 0;
}
