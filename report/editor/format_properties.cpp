/*
 * Turns the font settings into a form of typed strings and flags, and back again. The way back
 * first parses every number into locals and writes the settings only when all have passed, which
 * is what keeps them whole after a refusal. The five-element arrays in both functions and the
 * names used in the message share one index order, so a change of order must be made in all of
 * them.
 */
#include "report/editor/format_properties.h"

#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{
// The whole trimmed text must be the number: "12" passes, while "12pt" and "1.5" leave characters
// behind `end` and fail.
bool ParseWhole(const std::string& text, long& value)
{
    const std::string trimmed = TrimWhite(text);
    if (trimmed.empty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    value = std::strtol(trimmed.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

const char* kSizeNames[5] = {"Rubrik 1", "Rubrik 2", "Rubrik 3", "Brödtext", "Tabell"};
} // namespace

CGlobalFontForm MakeGlobalFontForm(const ArFontSettings& s)
{
    CGlobalFontForm form;
    form.headingFace = s.headingFace;
    form.bodyFace = s.bodyFace;
    form.tableFace = s.tableFace;
    const int sizes[5] = {s.heading1Size, s.heading2Size, s.heading3Size, s.bodySize, s.tableSize};
    const int bold[5] = {s.heading1Bold, s.heading2Bold, s.heading3Bold, s.bodyBold, s.tableBold};
    const int italic[5] = {s.heading1Italic, s.heading2Italic, s.heading3Italic, s.bodyItalic, s.tableItalic};
    for (int i = 0; i < 5; ++i)
    {
        // Numbers become text so that the user can type freely; ApplyGlobalFontForm does the
        // checking.
        form.sizes[i] = std::to_string(sizes[i]);
        form.bold[i] = bold[i];
        form.italic[i] = italic[i];
    }
    form.tableLineSpacing = std::to_string(s.tableLineSpacing);
    form.tableHeadingRowBold = s.tableHeadingRowBold;
    form.tableHeadingRowItalic = s.tableHeadingRowItalic;
    form.tableSubSumBold = s.tableSubSumBold;
    form.tableSubSumItalic = s.tableSubSumItalic;
    form.tableSumBold = s.tableSumBold;
    form.tableSumItalic = s.tableSumItalic;
    return form;
}

bool ApplyGlobalFontForm(const CGlobalFontForm& form, ArFontSettings& s, std::string& error)
{
    int sizes[5];
    for (int i = 0; i < 5; ++i)
    {
        long value = 0;
        // The range is tested on the long, before the cast to int, so a huge number cannot wrap
        // into the range. An empty size is refused as well, unlike an empty face name.
        if (!ParseWhole(form.sizes[i], value) || value < 1 || value > 100)
        {
            error = FormatResArgs(26015, form.sizes[i], kSizeNames[i]);
            return false;
        }
        sizes[i] = static_cast<int>(value);
    }
    long spacing = 0;
    if (!ParseWhole(form.tableLineSpacing, spacing) || spacing < 50 || spacing > 300)
    {
        error = FormatResArgs(26035, form.tableLineSpacing);
        return false;
    }
    // A blank face name is no error: the old name stays.
    auto face = [](const std::string& text, const std::string& old) {
        const std::string trimmed = TrimWhite(text);
        return trimmed.empty() ? old : trimmed;
    };
    // Nothing below can refuse the form, so the settings are changed either completely or not at
    // all.
    s.headingFace = face(form.headingFace, s.headingFace);
    s.bodyFace = face(form.bodyFace, s.bodyFace);
    s.tableFace = face(form.tableFace, s.tableFace);
    int* sizeFields[5] = {&s.heading1Size, &s.heading2Size, &s.heading3Size, &s.bodySize, &s.tableSize};
    int* boldFields[5] = {&s.heading1Bold, &s.heading2Bold, &s.heading3Bold, &s.bodyBold, &s.tableBold};
    int* italicFields[5] = {&s.heading1Italic, &s.heading2Italic, &s.heading3Italic, &s.bodyItalic,
                            &s.tableItalic};
    // Any nonzero flag is stored as 1, so a form value of 2 comes back as 1.
    for (int i = 0; i < 5; ++i)
    {
        *sizeFields[i] = sizes[i];
        *boldFields[i] = form.bold[i] ? 1 : 0;
        *italicFields[i] = form.italic[i] ? 1 : 0;
    }
    s.tableLineSpacing = static_cast<int>(spacing);
    s.tableHeadingRowBold = form.tableHeadingRowBold ? 1 : 0;
    s.tableHeadingRowItalic = form.tableHeadingRowItalic ? 1 : 0;
    s.tableSubSumBold = form.tableSubSumBold ? 1 : 0;
    s.tableSubSumItalic = form.tableSubSumItalic ? 1 : 0;
    s.tableSumBold = form.tableSumBold ? 1 : 0;
    s.tableSumItalic = form.tableSumItalic ? 1 : 0;
    // Clears a message left by an earlier refused attempt.
    error.clear();
    return true;
}

