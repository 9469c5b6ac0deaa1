/*
 * Answers colour ids from a fixed light palette and keeps the one provider through which colours
 * are asked for. In the default provider, ids below 1000 go to the system table, and the library's
 * own ids map to that table or to the dialog settings. An id that neither knows gives 0, which is
 * black.
 */
#include "ui/dialog/color_provider.h"

namespace
{
ColorRef DefaultSysColor(int index)
{
    switch (index)
    {
    case SYSCOLOR_WINDOW:
        return 0xFFFFFF;
    case SYSCOLOR_WINDOWTEXT:
    case SYSCOLOR_BTNTEXT:
        return 0;
    case SYSCOLOR_BTNFACE:
        return RgbColor(0xF0, 0xF0, 0xF0);
    case SYSCOLOR_BTNSHADOW:
        return RgbColor(0xA0, 0xA0, 0xA0);
    case SYSCOLOR_GRAYTEXT:
        return RgbColor(0x6D, 0x6D, 0x6D);
    default:
        return 0;
    }
}

CPColor g_defaultProvider;
CPColor* g_provider = &g_defaultProvider;
} // namespace

ColorRef GetSysColor(int index)
{
    return DefaultSysColor(index);
}

ColorRef CPColor::GetColor(int id) const
{
    if (id < 1000)
        return GetSysColor(id);
    switch (id)
    {
    case LIBCOLOR_FOCUS_HIGHLIGHT:
    {
        // A white window gives 0xE0FFFF, a light yellow; a window of another colour is returned
        // unchanged, without a highlight.
        const ColorRef window = GetSysColor(SYSCOLOR_WINDOW);
        return window == 0xFFFFFF ? 0xE0FFFF : window;
    }
    case LIBCOLOR_DIALOG_BK:
        return LibSettings::DialogDefaultBkColor;
    case LIBCOLOR_DIALOG_TEXT:
        return LibSettings::DialogDefaultTextColor;
    case LIBCOLOR_WINDOW_BK:
        return GetSysColor(SYSCOLOR_WINDOW);
    case LIBCOLOR_WINDOW_TEXT:
        return GetSysColor(SYSCOLOR_WINDOWTEXT);
    default:
        return 0;
    }
}

CPColor& GetColorProvider()
{
    return *g_provider;
}

void SetColorProvider(CPColor* provider)
{
    // The pointer is kept without ownership, so a provider must stay alive until another one, or
    // null, is installed.
    g_provider = provider ? provider : &g_defaultProvider;
}
