/*
 * Chooses the texts of the finishing pages: fixed step names by page id, and string resources
 * filled with the counts of a closing check. No state is kept between calls.
 */
#include "online/finish_texts.h"

#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextStartCheck = 28507;
constexpr int kTextOneWarning = 28533;
constexpr int kTextWarnings = 28534;
constexpr int kTextErrorsOnly = 28535;
constexpr int kTextErrorsAndWarnings = 28536;
constexpr int kTextWarningsOnly = 28537;
} // namespace

namespace finish
{
SPageStepNames FinishPageStepNames(int pageId)
{
    switch (pageId)
    {
    case kPageStart:
        return {true, "", "Tamrellskontroll"};
    case kPageClosingCheck:
        return {true, "Förstasida Färdigställ", "Signera årsredovisning digitalt"};
    case kPageLock:
        return {true, "Digital inlämning av årsredovisning", ""};
    case kPageDigital:
        return {true, "Signera årsredovisning digitalt", "Lås & Exportera"};
    // The default members leave `known` false. That flag, not an empty name, marks a foreign page,
    // since the start page is known and has an empty `previous`.
    default:
        return {};
    }
}

std::string StartPageCheckText(int errors, int warnings)
{
    return FormatResArgs(kTextStartCheck, errors, warnings);
}

std::string FormatClosingCheckSummary(int errors, int warnings)
{
    // Built first because two of the results below embed it as finished text: 2 errors and 1
    // warning put the singular wording and the number 2 into the combined text.
    const std::string warningText =
        warnings == 1 ? LoadResString(kTextOneWarning) : FormatResArgs(kTextWarnings, warnings);
    if (errors > 0)
        return warnings > 0 ? FormatResArgs(kTextErrorsAndWarnings, warningText, errors)
                            : FormatResArgs(kTextErrorsOnly, errors);
    return warnings > 0 ? FormatResArgs(kTextWarningsOnly, warningText) : std::string();
}
} // namespace finish
