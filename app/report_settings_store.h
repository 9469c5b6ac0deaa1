#pragma once

#include "ui/frame/app_base_settings.h"

// The program's report settings (fonts, margins, zero text, check flags):
// read from the settings file on first use; whoever changes them saves them
// at once, so every part of the program works on one copy.
CReportSettings& GetReportSettings();
// Writes them to the settings file; false when that failed.
bool SaveReportSettings();
