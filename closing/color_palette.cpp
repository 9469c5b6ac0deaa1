/*
 * Fills the eight palette slots and answers colour ids from them, from the desktop or from fixed
 * colours, depending on the colour usage. SetDefaults writes every slot, ApplyScheme lays the ini
 * values it can parse over whatever the slots hold, and Refresh chooses between the two. GetColor
 * changes nothing, so the slots must be filled first: a new palette holds zeros, which read as
 * black.
 */
#include "closing/color_palette.h"

#include <cstdio>

namespace
{
constexpr int kSysWindow = 5;
constexpr int kSysWindowText = 8;
constexpr int kSysButtonFace = 15;
constexpr PaletteColor kBlack = MakePaletteColor(0, 0, 0);
constexpr PaletteColor kWhite = MakePaletteColor(255, 255, 255);
constexpr PaletteColor kClassicGray = MakePaletteColor(192, 192, 192);
constexpr PaletteColor kUnknownId = MakePaletteColor(255, 255, 224);
} // namespace

// ApplyScheme indexes this table by slot number, so the order must follow EPaletteSlot; a swapped
// pair would load one slot's ini value into the other.
const char* const CTamrellPalette::kSchemeKeys[kPaletteSlots] = {
    "DlgBkColor",        "DlgTextColor",         "ViewBkColor",          "ViewTextColor",
    "StartHeaderBkColor", "StartHeaderTextColor", "TamrellHeaderBkColor", "TamrellHeaderTextColor"};

std::optional<PaletteColor> ParsePaletteColor(const std::string& text)
{
    int r = 0, g = 0, b = 0;
    int used = 0;
    // The result counts the three numbers but not %n, so "255,0" gives 2 and is refused. "0,0,255"
    // gives 0x00FF0000, since red is the lowest byte.
    if (std::sscanf(text.c_str(), "%d,%d,%d%n", &r, &g, &b, &used) != 3)
        return std::nullopt;
    return MakePaletteColor(r, g, b);
}

void CTamrellPalette::SetDefaults(bool alternativeLook)
{
    if (m_display.HasManyColors())
    {
        const PaletteColor alternative = MakePaletteColor(200, 200, 215);
        m_slots[kSlotDialogBk] = alternativeLook ? alternative : MakePaletteColor(217, 223, 228);
        m_slots[kSlotViewBk] = alternativeLook ? alternative : MakePaletteColor(248, 249, 250);
        m_slots[kSlotStartHeaderBk] = MakePaletteColor(239, 239, 242);
        m_slots[kSlotClosingHeaderBk] = alternativeLook ? MakePaletteColor(77, 101, 147) : MakePaletteColor(217, 223, 228);
        m_slots[kSlotClosingHeaderText] = alternativeLook ? kWhite : kBlack;
    }
    else
    {
        // With few colours the backgrounds come from the display itself, and alternativeLook has
        // no effect in this branch.
        m_slots[kSlotDialogBk] = m_display.GetSystemColor(kSysButtonFace);
        m_slots[kSlotViewBk] = m_display.GetNearestColor(kClassicGray);
        m_slots[kSlotStartHeaderBk] = m_display.GetNearestColor(kWhite);
        m_slots[kSlotClosingHeaderBk] = m_display.GetNearestColor(kWhite);
        m_slots[kSlotClosingHeaderText] = kBlack;
    }
    m_slots[kSlotDialogText] = kBlack;
    m_slots[kSlotViewText] = kBlack;
    m_slots[kSlotStartHeaderText] = kBlack;
}

void CTamrellPalette::ApplyScheme(int scheme, const PaletteSettingReader& read)
{
    const std::string section = "ColorScheme " + std::to_string(scheme);
    for (int slot = 0; slot < kPaletteSlots; ++slot)
    {
        // The slot's present colour is the fallback, so a missing key or an unparsable value
        // changes nothing but the fit to the display below.
        PaletteColor color = m_slots[slot];
        if (read)
        {
            if (const std::optional<std::string> value = read(section, kSchemeKeys[slot]))
            {
                if (const std::optional<PaletteColor> parsed = ParsePaletteColor(*value))
                    color = *parsed;
            }
        }
        m_slots[slot] = m_display.GetNearestColor(color);
    }
}

void CTamrellPalette::Refresh(int colorUsage, int scheme, bool alternativeLook, const PaletteSettingReader& read)
{
    // The desktop usage needs no slots, as GetColor then asks the display directly; the palette is
    // therefore left as it was.
    if (colorUsage == 0)
        SetDefaults(alternativeLook);
    else if (colorUsage == kColorUsageScheme)
        ApplyScheme(scheme, read);
}

PaletteColor CTamrellPalette::GetColor(int id, int colorUsage, bool useWin2KGray) const
{
    if (colorUsage == kColorUsageWindows)
    {
        switch (id)
        {
        // The header ids are not system colour indexes, so they are translated to the window and
        // window text colours before asking the desktop.
        case kColorIdStartHeaderBk:
        case kColorIdClosingHeaderBk:
            return m_display.GetSystemColor(kSysWindow);
        case kColorIdStartHeaderText:
        case kColorIdClosingHeaderText:
            return m_display.GetSystemColor(kSysWindowText);
        default:
            return m_display.GetSystemColor(id);
        }
    }
    switch (id)
    {
    case kSysWindow:
        return kWhite;
    case kSysWindowText:
        return kBlack;
    case 15:
    case 16:
    case 18:
    case 20:
    case 21:
    case 22:
        return m_display.GetSystemColor(id);
    case kColorIdDialogBk:
        // The substitution depends on an exact match with 192,192,192; a dialog background one
        // step away, such as 192,192,193, is returned unchanged.
        if (useWin2KGray && m_slots[kSlotDialogBk] == kClassicGray)
            return m_display.GetNearestColor(MakePaletteColor(210, 210, 210));
        return m_slots[kSlotDialogBk];
    case kColorIdDialogText:
        return m_slots[kSlotDialogText];
    case kColorIdViewBk:
        return m_slots[kSlotViewBk];
    case kColorIdViewText:
        return m_slots[kSlotViewText];
    case kColorIdStartHeaderBk:
        return m_slots[kSlotStartHeaderBk];
    case kColorIdStartHeaderText:
        return m_slots[kSlotStartHeaderText];
    case kColorIdClosingHeaderBk:
        return m_slots[kSlotClosingHeaderBk];
    case kColorIdClosingHeaderText:
        return m_slots[kSlotClosingHeaderText];
    default:
        return kUnknownId;
    }
}
