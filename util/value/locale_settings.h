#pragma once

#include <array>
#include <atomic>
#include <string>

// Locale texts the value types use: number separators, day and month names.
// They come from this object, never from the process locale, so that output
// is the same on every machine and tests are deterministic. The defaults are
// Swedish. Texts are UTF-8.
struct CLocaleSettings
{
    std::string decimalSign = ",";
    std::string groupingSign = "\xC2\xA0"; // no-break space
    std::string negativeSign = "-";
    // Index 0 is Monday.
    std::array<std::string, 7> dayNames{"måndag", "tisdag", "onsdag", "torsdag",
                                        "fredag", "lördag", "söndag"};
    std::array<std::string, 7> shortDayNames{"må", "ti", "on", "to", "fr", "lö", "sö"};
    // Index 0 is January.
    std::array<std::string, 12> monthNames{"januari", "februari", "mars",      "april",
                                           "maj",     "juni",     "juli",      "augusti",
                                           "september", "oktober", "november", "december"};
    std::array<std::string, 12> shortMonthNames{"jan", "feb", "mar", "apr", "maj", "jun",
                                                "jul", "aug", "sep", "okt", "nov", "dec"};
};

// The process-wide settings, used from the user-interface thread only.
const CLocaleSettings& GetLocaleSettings();
void SetLocaleSettings(const CLocaleSettings& settings);

namespace locale_detail
{
extern std::atomic<unsigned> g_settingsGeneration;
}

// Grows with every change of the settings (SetLocaleSettings and the scoped
// settings); what is derived from them stays valid while it is unchanged.
// Never 0.
inline unsigned GetLocaleSettingsGeneration()
{
    return locale_detail::g_settingsGeneration.load(std::memory_order_relaxed);
}

// Restores the previous settings when it goes out of scope; for tests.
class CScopedLocaleSettings
{
public:
    explicit CScopedLocaleSettings(const CLocaleSettings& settings);
    ~CScopedLocaleSettings();
    CScopedLocaleSettings(const CScopedLocaleSettings&) = delete;
    CScopedLocaleSettings& operator=(const CScopedLocaleSettings&) = delete;

private:
    CLocaleSettings m_previous;
};
