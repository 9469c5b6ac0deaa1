#include "app/report_settings_store.h"

CReportSettings& GetReportSettings()
{
    static CReportSettings settings = [] {
        CReportSettings loaded;
        loaded.Load();
        return loaded;
    }();
    return settings;
}

bool SaveReportSettings()
{
    return GetReportSettings().Save();
}
