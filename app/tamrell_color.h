#pragma once

#include "closing/color_palette.h"
#include "ui/dialog/color_provider.h"

class CAppSettings;

// The display as the window system reports it: its colour depth and the
// desktop theme's colours.
class CWxPaletteDisplay : public IPaletteDisplay
{
public:
    bool HasManyColors() const override;
    PaletteColor GetSystemColor(int index) const override;
};

// The colour settings of the framework that choose the program's colours.
struct SProgramColorSettings
{
    int colorUsage = 0;  // "ColorUsage": 0 defaults, 1 the desktop's, 2 the scheme
    int colorScheme = -1; // "ColorScheme"
    bool useWin2KGray = true;
    bool alternativeLook = false; // "TRVXColorAlt2" = 1
};

// The program's colour provider: the library asks it every colour by id and
// it answers from the program's palette.
class CTamrellColor : public CPColor
{
public:
    explicit CTamrellColor(const IPaletteDisplay& display) : m_palette(display) {}

    ColorRef GetColor(int id) const override;

    // At start-up: the defaults for the display, then the stored scheme
    // when the colour usage is the scheme.
    void Apply(const SProgramColorSettings& settings, const PaletteSettingReader& read);
    // After the settings changed: usage 0 the defaults again, 2 the scheme,
    // anything else keeps the palette.
    void Refresh(const SProgramColorSettings& settings, const PaletteSettingReader& read);

    CTamrellPalette& GetPalette() { return m_palette; }

private:
    CTamrellPalette m_palette;
    int m_colorUsage = 0;
    bool m_useWin2KGray = true;
};

// The program's provider, made on first use for the window system's display.
CTamrellColor& GetTamrellColor();

// The colour settings as stored: the framework's settings file, and the
// alternative look in the program's section.
SProgramColorSettings ReadProgramColorSettings(const CAppSettings& settings);
// Reads "ColorScheme <n>" sections of the framework's settings file.
PaletteSettingReader ProgramSchemeReader();

// Start-up: the palette for the display and the stored settings, the
// program's provider installed in the library.
void InstallProgramColors(const CAppSettings& settings);
// The palette again by the colour settings, and the library's shared dialog
// colours renewed from it.
void RefreshProgramColors(const CAppSettings& settings);
// The library's shared dialog background and text from the provider.
void RenewSharedDialogColors();
