#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The program's colours: a palette of eight colours with defaults that fit
// the display, numbered schemes of the ini file over them, or the desktop's
// own colours. The window layer's colour provider answers the library's
// colour ids from here. Colours are 0x00BBGGRR, as the library keeps them.

using PaletteColor = std::uint32_t;
constexpr PaletteColor MakePaletteColor(int r, int g, int b)
{
    return static_cast<PaletteColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The display the palette is made for.
class IPaletteDisplay
{
public:
    virtual ~IPaletteDisplay() = default;
    // More than 256 colours.
    virtual bool HasManyColors() const = 0;
    // The desktop colour of a system colour index (5 window, 8 window text,
    // 15 button face, ...).
    virtual PaletteColor GetSystemColor(int index) const = 0;
    // The nearest colour the display can show.
    virtual PaletteColor GetNearestColor(PaletteColor color) const { return color; }
};

// Where a scheme's values come from: the value of a key in a section of the
// program's ini file, or nothing.
using PaletteSettingReader = std::function<std::optional<std::string>(const std::string& section,
                                                                      const std::string& key)>;

enum EPaletteSlot : int
{
    kSlotDialogBk,
    kSlotDialogText,
    kSlotViewBk,
    kSlotViewText,
    kSlotStartHeaderBk,
    kSlotStartHeaderText,
    kSlotClosingHeaderBk,
    kSlotClosingHeaderText,
    kPaletteSlots
};

// Colour ids the palette answers besides the system indexes.
enum EPaletteColorId : int
{
    kColorIdDialogBk = 1002,
    kColorIdDialogText = 1003,
    kColorIdViewBk = 1004,
    kColorIdViewText = 1005,
    kColorIdStartHeaderBk = 10009,
    kColorIdStartHeaderText = 10010,
    kColorIdClosingHeaderBk = 10011,
    kColorIdClosingHeaderText = 10012,
};

// "ColorUsage": 0 the program's defaults, 1 the desktop's colours, 2 the
// stored scheme.
inline constexpr int kColorUsageWindows = 1;
inline constexpr int kColorUsageScheme = 2;

class CTamrellPalette
{
public:
    // The ini keys of the slots, in slot order.
    static const char* const kSchemeKeys[kPaletteSlots];

    explicit CTamrellPalette(const IPaletteDisplay& display) : m_display(display) {}

    // The defaults for the display; `alternativeLook` is the library's
    // alternative dialog look.
    void SetDefaults(bool alternativeLook);
    // Scheme n from the section "ColorScheme <n>": each key holding three
    // integers "r,g,b" replaces its slot; anything else keeps the slot.
    void ApplyScheme(int scheme, const PaletteSettingReader& read);
    // After the settings changed: usage 0 the defaults again, 2 the scheme,
    // any other value keeps the palette.
    void Refresh(int colorUsage, int scheme, bool alternativeLook, const PaletteSettingReader& read);

    PaletteColor GetSlot(int slot) const { return m_slots[slot]; }
    void SetSlot(int slot, PaletteColor color) { m_slots[slot] = color; }

    // The colour of an id. `useWin2KGray` is the setting "UseWin2KGray".
    PaletteColor GetColor(int id, int colorUsage, bool useWin2KGray = true) const;

private:
    const IPaletteDisplay& m_display;
    PaletteColor m_slots[kPaletteSlots] = {};
};

// Three integers separated by commas ("255,0,0"); nothing otherwise.
std::optional<PaletteColor> ParsePaletteColor(const std::string& text);
