/*
 * Holds the one process-wide settings object and a generation number that tells users of derived
 * data when to rebuild it. Setting, scoping and restoring all go through Replace, so none can skip
 * the count.
 */
#include "util/value/locale_settings.h"

std::atomic<unsigned> locale_detail::g_settingsGeneration{1};

namespace
{
CLocaleSettings& Current()
{
    static CLocaleSettings settings;
    return settings;
}

void Replace(const CLocaleSettings& settings)
{
    Current() = settings;
    // 0 is skipped when the count wraps: it stands for "nothing derived yet".
    unsigned next = locale_detail::g_settingsGeneration.load(std::memory_order_relaxed) + 1;
    if (next == 0)
        next = 1;
    locale_detail::g_settingsGeneration.store(next, std::memory_order_relaxed);
}
}

const CLocaleSettings& GetLocaleSettings()
{
    return Current();
}

void SetLocaleSettings(const CLocaleSettings& settings)
{
    Replace(settings);
}

// The old settings are copied before Replace overwrites them; nested scopes must therefore end in
// reverse order.
CScopedLocaleSettings::CScopedLocaleSettings(const CLocaleSettings& settings)
    : m_previous(Current())
{
    Replace(settings);
}

CScopedLocaleSettings::~CScopedLocaleSettings()
{
    Replace(m_previous);
}
