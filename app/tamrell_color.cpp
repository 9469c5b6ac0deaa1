/*
 * Fills the program's palette from the stored colour settings and serves it to the library through
 * one shared provider. InstallProgramColors comes first: it applies the settings and installs the
 * provider. RefreshProgramColors reads the settings again, updates that same provider and then
 * copies its dialog colours into the library's shared settings.
 */
#include "app/tamrell_color.h"

#include <wx/gdicmn.h>
#include <wx/settings.h>

#include "ui/frame/app_base_settings.h"
#include "closing/settings/app_settings.h"
#include "ui/dialog/lib_settings.h"
#include "ui/dialog/wx_colors.h"
#include "util/file/ini_file.h"

bool CWxPaletteDisplay::HasManyColors() const
{
    // Exactly 8 bits still counts as few colours; 24 bits gives true.
    return wxDisplayDepth() > 8;
}

PaletteColor CWxPaletteDisplay::GetSystemColor(int index) const
{
    // wxSYS_COLOUR_MAX is one past the last index, so it gets 0 as well.
    if (index < 0 || index >= wxSYS_COLOUR_MAX)
        return 0;
    return FromWxColour(wxSystemSettings::GetColour(static_cast<wxSystemColour>(index)));
}

ColorRef CTamrellColor::GetColor(int id) const
{
    return m_palette.GetColor(id, m_colorUsage, m_useWin2KGray);
}

void CTamrellColor::Apply(const SProgramColorSettings& settings, const PaletteSettingReader& read)
{
    m_colorUsage = settings.colorUsage;
    m_useWin2KGray = settings.useWin2KGray;
    // At start the stored scheme lies over the defaults whatever the usage;
    // a later refresh with usage 0 brings the plain defaults back.
    m_palette.SetDefaults(settings.alternativeLook);
    m_palette.ApplyScheme(settings.colorScheme, read);
}

void CTamrellColor::Refresh(const SProgramColorSettings& settings, const PaletteSettingReader& read)
{
    m_colorUsage = settings.colorUsage;
    m_useWin2KGray = settings.useWin2KGray;
    m_palette.Refresh(settings.colorUsage, settings.colorScheme, settings.alternativeLook, read);
}

CTamrellColor& GetTamrellColor()
{
    // Made before the provider, whose constructor takes it, and therefore destroyed after it.
    static CWxPaletteDisplay display;
    static CTamrellColor provider(display);
    return provider;
}

SProgramColorSettings ReadProgramColorSettings(const CAppSettings& settings)
{
    CAppBaseSettings base;
    base.Load(kAppIniFile, kAppIniSection);
    SProgramColorSettings colors;
    colors.colorUsage = base.colorUsage;
    colors.colorScheme = base.colorScheme;
    colors.useWin2KGray = base.useWin2KGray;
    // Only 1 turns the look on: a missing setting reads as 0, and a 2 leaves it off too.
    colors.alternativeLook = settings.GetSettingInt("TRVXColorAlt2", 0) == 1;
    return colors;
}

PaletteSettingReader ProgramSchemeReader()
{
    return [](const std::string& section, const std::string& key) { return ReadIniValue(kAppIniFile, section, key); };
}

void RenewSharedDialogColors()
{
    const CPColor& provider = GetColorProvider();
    LibSettings::DialogDefaultBkColor = provider.GetColor(LIBCOLOR_DIALOG_BK);
    LibSettings::DialogDefaultTextColor = provider.GetColor(LIBCOLOR_DIALOG_TEXT);
}

void InstallProgramColors(const CAppSettings& settings)
{
    CTamrellColor& provider = GetTamrellColor();
    provider.Apply(ReadProgramColorSettings(settings), ProgramSchemeReader());
    // Installed after Apply, so the library meets a filled palette; the provider is static, which
    // keeps the pointer valid after this returns.
    SetColorProvider(&provider);
}

void RefreshProgramColors(const CAppSettings& settings)
{
    GetTamrellColor().Refresh(ReadProgramColorSettings(settings), ProgramSchemeReader());
    RenewSharedDialogColors();
}
