/*
 * Builds the window title from company name, fiscal year and lock state, and leaves out a part
 * without a value together with its separator.
 */
#include "app/lifecycle/frame_title.h"

#include <cstdio>

#include "util/value/res_string.h"

namespace
{
constexpr int kTextReadOnly = 23004;
constexpr int kTextLockedWithReport = 23005;
constexpr int kTextLocked = 23006;

std::string ShortDate(const CPDate& date, int todayYear)
{
    char text[16];
    // Whole-number division compares centuries: with 2024 as today's year, 1999 gives 19 against
    // 20 and prints as 19991231, while 2023 prints as 231231.
    if (date.GetYear() / 100 != todayYear / 100)
        std::snprintf(text, sizeof text, "%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    else
        std::snprintf(text, sizeof text, "%02d%02d%02d", date.GetYear() % 100, date.GetMonth(), date.GetDay());
    return text;
}

bool HasDate(const CPDate& date)
{
    return !date.IsEmpty() && date.IsValid();
}
} // namespace

std::string FormatFrameTitle(const SFrameTitleFacts& facts, int todayYear)
{
    std::string title = facts.companyName;
    if (!title.empty() && HasDate(facts.yearStart) && HasDate(facts.yearEnd))
        title += " " + ShortDate(facts.yearStart, todayYear) + "-" + ShortDate(facts.yearEnd, todayYear);
    std::string state;
    // Read-only wins over the lock state, so a closing that is both shows only the read-only text.
    if (facts.readOnly)
        state = LoadResString(kTextReadOnly);
    else if (facts.closingLocked)
        state = LoadResString(facts.reportLocked ? kTextLockedWithReport : kTextLocked);
    if (!state.empty())
        title += title.empty() ? state : " " + state;
    return title;
}
