#include "app/report_settings_store.h"

#include "blocks/blk_data2.h"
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
    // The form appendices print through their layouts, drawn for the
    // default margins; they move by what the settings differ from them.
    static_assert(kDefaultMargins[0] == kFormLayoutLeftMarginMm && kDefaultMargins[1] == kFormLayoutTopMarginMm);
    SetBlkPrintMargins(stored[0], stored[1]);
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
