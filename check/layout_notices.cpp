/*
 * Picks out the appendices whose layout has changed since the version of the record file that was
 * read. Both functions test each existing block appendix against a table of versions and block
 * types, add special cases that the table cannot express, and append the matches to the caller's
 * messages. The heading line goes in just before the first match, so without a match the messages
 * stay as they were. The return value is 1 in either case.
 */
#include "check/layout_notices.h"

#include <algorithm>
#include <initializer_list>

#include "check/check_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// A row applies to files of a version strictly lower than `below`.
struct SRow
{
    int below;
    std::vector<int> types;
};

bool Listed(const SRow& row, int type)
{
    return std::find(row.types.begin(), row.types.end(), type) != row.types.end();
}

// `first` belongs to the caller's loop and is cleared here, which keeps the heading line to one
// per call.
void AddLine(std::vector<std::string>& messages, bool& first, int headingId, const SNoticeAppendix& appendix)
{
    if (first)
    {
        messages.push_back(LoadResString(headingId));
        first = false;
    }
    messages.push_back(FormatArgs("'%s %s'", appendix.appendixNumber, appendix.heading));
}
} // namespace

int ListAppendicesWithNewLayout(std::vector<std::string>& messages, const std::vector<SNoticeAppendix>& appendices,
                                int fileVersion)
{
    // A type may stand in several rows, and the highest limit then decides. Type 107 stands under
    // 100, 103 and 107, so a file of version 106 is listed and one of version 107 is not.
    static const std::vector<SRow> rows = {
        {51, {34}},
        {41, {73, 74, 76, 79, 80}},
        {33, {82, 83, 84, 85, 86, 87, 88}},
        {64, {97}},
        {74, {78}},
        {91, {94, 95, 103}},
        {100, {107, 108, 109}},
        {103, {100, 102, 107, 108, 111, 112, 113, 114}},
        {107, {100, 102, 107, 108, 111, 112, 113, 114, 116, 117, 118, 119}},
    };
    bool first = true;
    for (const SNoticeAppendix& appendix : appendices)
    {
        if (appendix.blockType <= 0 || !appendix.blockExists)
            continue;
        // Appendix 022 has a new layout only in its first variant.
        bool passes = fileVersion < 41 && appendix.blockType == 35 && appendix.layoutVariant == 1;
        for (const SRow& row : rows)
            passes = passes || (fileVersion < row.below && Listed(row, appendix.blockType));
        if (passes)
            AddLine(messages, first, check_text::kNoticeNewLayout, appendix);
    }
    return 1;
}

int ListAppendicesWithMinorChanges(std::vector<std::string>& messages, const std::vector<SNoticeAppendix>& appendices,
                                   int fileVersion, const CPDate& fiscalYearEnd)
{
    static const std::vector<SRow> rows = {
        {44, {28, 33, 34, 62, 71}}, {67, {81}},  {69, {42, 81}},   {73, {28, 75}},         {74, {99}},
        {96, {75}},                 {97, {107, 108, 109}},         {101, {75, 100}},       {103, {115}},
        {105, {119}},               {106, {93}}, {107, {28, 71, 75, 93}},                  {117, {120, 122, 123, 124, 125}},
        {119, {110}},               {129, {121}},
    };
    const CPDateEx earliestEnd(2013, 1, 31);
    bool first = true;
    for (const SNoticeAppendix& appendix : appendices)
    {
        if (appendix.blockType <= 0 || !appendix.blockExists)
            continue;
        bool passes = false;
        for (const SRow& row : rows)
            passes = passes || (fileVersion < row.below && Listed(row, appendix.blockType));
        // Type 71 has passed through the table for versions below 107, so the date decides for 107
        // to 129. An empty or invalid date does not pass.
        if (!passes && fileVersion < 130 && appendix.blockType == 71)
        {
            // A fiscal year ending before 2013-01-31 stops the test here.
            const bool dated = !fiscalYearEnd.IsEmpty() && fiscalYearEnd.IsValid() &&
                               CPDate::DaysBetween(fiscalYearEnd, earliestEnd) >= 0;
            passes = dated;
        }
        // The table lists these two types below 117; this extends them to version 133.
        if (!passes && fileVersion < 134 && (appendix.blockType == 122 || appendix.blockType == 123))
            passes = true;
        if (passes)
            AddLine(messages, first, check_text::kNoticeMinorChanges, appendix);
    }
    return 1;
}
