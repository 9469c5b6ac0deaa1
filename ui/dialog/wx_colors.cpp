#include "ui/dialog/wx_colors.h"

#include <wx/settings.h>

#include "ui/dialog/color_provider.h"

namespace
{
// The theme's colour for a system colour index (wx numbers them alike).
ColorRef ThemeSysColor(int index)
{
    if (index < 0 || index >= wxSYS_COLOUR_MAX)
        return 0;
    return FromWxColour(wxSystemSettings::GetColour(static_cast<wxSystemColour>(index)));
}
} // namespace

void InstallThemeSysColors()
{
    SetSysColorSource(&ThemeSysColor);
}
