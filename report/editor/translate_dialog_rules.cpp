/*
 * Two small guards for the translation dialog: one decides whether it may open, the other blanks a
 * sum placeholder when filing digitally.
 */
#include "report/editor/translate_dialog_rules.h"

#include "report/editor/translate_all_ar.h"
#include "util/value/char_case.h"

bool MayRunTranslateDialog(const CTranslateInterface* item, bool englishReportOn)
{
    return item && englishReportOn && IsReportTranslatable();
}

std::string ShownSwedishText(const std::string& text, bool digitalFiling)
{
    const bool sum = TextEqualsNoCase(text, "#SUM#") || TextEqualsNoCase(text, "#DELSUM#");
    return digitalFiling && sum ? std::string() : text;
}
