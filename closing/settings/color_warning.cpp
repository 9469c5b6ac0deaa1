/*
 * Decides whether a display with few colours calls for a question at start-up, asks it, and stores
 * a refusal of further questions in the settings, where the next start reads it.
 */
#include "closing/settings/color_warning.h"

#include "closing/settings/app_settings.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextFewColors = 20593;
constexpr int kTextFewColorsButtons = 20594;
constexpr int kAnswerDoNotShowAgain = 2;
} // namespace

bool ShouldAskColorWarning(int colorWarningSetting, int bitsPerPixel)
{
    // A depth that could not be read (0 or less) is no reason to warn.
    return colorWarningSetting != 0 && bitsPerPixel > 0 && bitsPerPixel <= 8;
}

bool RunColorWarning(CAppSettings& settings, int bitsPerPixel, bool automation)
{
    // Automation is tested first, so no setting is read then; an absent key counts as 1, warning
    // on.
    if (automation || !ShouldAskColorWarning(settings.GetSettingInt(kColorWarningKey, 1), bitsPerPixel))
        return false;
    if (PMessageBoxInfo(LoadResString(kTextFewColors), LoadResString(kTextFewColorsButtons)) == kAnswerDoNotShowAgain)
        settings.WriteSettingInt(kColorWarningKey, 0);
    return true;
}
