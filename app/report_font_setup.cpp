/*
 * Loads the report fonts, then connects the font dialog to the setup hooks.
 */
#include "app/report_font_setup.h"

#include "app/app_setup_hooks.h"
#include "report/editor/view/global_font_dlg.h"

void InstallReportFontSetup()
{
    LoadProgramReportFonts();
    GetAppSetupHooks().runAnnualReportProperties = [](wxWindow* parent) { RunGlobalFontDialog(parent); };
}
