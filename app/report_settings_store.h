#pragma once

#include "ui/frame/app_base_settings.h"

// The program's report settings (fonts, margins, zero text, check flags):
// read from the settings file on first use; whoever changes them saves them
// at once, so every part of the program works on one copy.
CReportSettings& GetReportSettings();
// Hands the print settings to the print engine: the stored margins become
// those of every page that sets none of its own and move the form
// appendices' layouts, and "RTFTable" decides whether RTF output writes
// table rows. Done at start and on every save.
void ApplyPrintSettings();
// Writes them to the settings file; false when that failed.
bool SaveReportSettings();
// The same, with a failure noted in the program's log.
void SaveReportSettingsLogged();
