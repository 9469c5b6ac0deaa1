/*
 * Builds the start page's text lines from plain facts and maps its link ids to targets. Both
 * functions are independent and keep no state.
 */
#include "app/guide/model/start_page_model.h"

#include "app/guide/model/guide_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

SStartPageLines MakeStartPageLines(const SStartPageFacts& facts)
{
    SStartPageLines lines;
    // Without a loaded closing all four lines stay empty, the company name included.
    if (!facts.loaded)
        return lines;
    // A locked annual report is named before a locked closing.
    if (facts.reportLocked)
        lines.status = FormatArgs(LoadResString(guide_texts::kReportLocked).c_str(), facts.lockTexts[0],
                                  facts.lockTexts[1]);
    else if (facts.closingLocked)
        lines.status = FormatArgs(LoadResString(guide_texts::kClosingLocked).c_str(), facts.lockTexts[0],
                                  facts.lockTexts[1]);
    else
        lines.status = LoadResString(guide_texts::kNotReady);
    // Depends on the check having run, not on its result: 0 errors and 0 warnings still give a
    // line.
    if (facts.checkCounted)
        lines.check = FormatArgs(LoadResString(guide_texts::kCheckCounts).c_str(), facts.errors, facts.warnings);
    lines.company = facts.company;
    lines.fiscalYear = facts.yearStart + " - " + facts.yearEnd;
    return lines;
}

// A known link sets one field and leaves the other 0, so the caller can tell a page from a
// command. An unknown id gives 0 in both.
SStartLinkTarget StartLinkTarget(int linkId)
{
    switch (linkId)
    {
    case 8023:
        return {11001, 0};
    case 1651:
        return {12001, 0};
    case 1784:
        return {13001, 0};
    case 8026:
        return {14001, 0};
    case 1842:
        return {14002, 0};
    case 1137:
        return {14003, 0};
    case 1004:
        return {0, 33056};
    case 1005:
        return {0, 33165};
    default:
        return {};
    }
}
