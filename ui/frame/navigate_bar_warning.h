#pragma once

#include "ui/frame/app_base_settings.h"

// The start's question about the navigation bar on a small screen. On a
// screen of at least 1024 x 768 it answers true at once. On a smaller one
// the bar starts hidden (false): the user is told so, and how to bring it
// back, unless an earlier answer asked not to be told again, which is kept
// as "NavigateBarWarning" = 0.
bool AskNavigateBarWarning(int screenWidth, int screenHeight, const char* file = kAppIniFile,
                           const char* section = kAppIniSection);
