/*
 * Tells the caller whether the screen has room for the navigation bar. On a smaller one the
 * message box only settles whether the note appears again, never the result.
 */
#include "ui/frame/navigate_bar_warning.h"

#include <string>

#include "util/file/ini_file.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextSmallScreen = 1601;
constexpr int kTextShowAgain = 1602;
constexpr int kTextButtons = 1603;
constexpr int kAnswerNotAgain = 2;
} // namespace

bool AskNavigateBarWarning(int screenWidth, int screenHeight, const char* file, const char* section)
{
    if (screenWidth >= 1024 && screenHeight >= 768)
        return true;
    CAppBaseSettings settings;
    settings.Load(file, section);
    if (!settings.navigateBarWarning)
        return false;
    // The buttons' texts stand after "; " in the text.
    std::string buttons = LoadResString(kTextButtons);
    // Drops the space after each semicolon, so "Yes; No" becomes "Yes;No". The search resumes at
    // the same semicolon, so a run of several spaces goes too.
    for (size_t at = buttons.find("; "); at != std::string::npos; at = buttons.find("; ", at))
        buttons.erase(at + 1, 1);
    if (PMessageBox(LoadResString(kTextSmallScreen) + LoadResString(kTextShowAgain), buttons, MB_ICONQUESTION, 1, 1) ==
        kAnswerNotAgain)
        IniWriteInt(section, "NavigateBarWarning", 0, file);
    return false;
}
