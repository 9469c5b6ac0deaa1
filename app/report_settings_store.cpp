#include "app/report_settings_store.h"

#include "print/print_state.h"
#include "print/rtf/print_data_rtf.h"
#include "util/file/log_file.h"

namespace
{
// The rectangle the layout engine reads for a page without margins of its
// own; it lives as long as the program.
print_state::CMarginsMm& PrintMargins()
{
    static print_state::CMarginsMm margins;
    return margins;
}
} // namespace

CReportSettings& GetReportSettings()
{
    static CReportSettings settings = [] {
        CReportSettings loaded;
        loaded.Load();
        return loaded;
    }();
    return settings;
}

void ApplyPrintSettings()
{
    const CReportSettings& settings = GetReportSettings();
    // The stored order is left, top, right, bottom, as the engine's.
    const auto& stored = settings.margins;
    PrintMargins() = {stored[0], stored[1], stored[2], stored[3]};
    print_state::SetDefaultMargins(&PrintMargins(), &PrintMargins());
    CPrintDataRTF::SetRtfTables(settings.rtfTable);
}

bool SaveReportSettings()
{
    ApplyPrintSettings();
    return GetReportSettings().Save();
}

void SaveReportSettingsLogged()
{
    if (!SaveReportSettings())
        WriteAppLog("The report settings could not be written to the settings file.");
}
