#include "util/value/locale_settings.h"

namespace
{
CLocaleSettings& Current()
{
    static CLocaleSettings settings;
    return settings;
}
}

const CLocaleSettings& GetLocaleSettings()
{
    return Current();
}

void SetLocaleSettings(const CLocaleSettings& settings)
{
    Current() = settings;
}

CScopedLocaleSettings::CScopedLocaleSettings(const CLocaleSettings& settings)
    : m_previous(Current())
{
    Current() = settings;
}

CScopedLocaleSettings::~CScopedLocaleSettings()
{
    Current() = m_previous;
}
