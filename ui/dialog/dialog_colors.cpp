/*
 * Turns the type of a control and the colour kind it answers into a text and background pair.
 * ChooseCtlColors picks the case; the dialog scheme goes on to DialogScheme, which gives dialog
 * surfaces and static texts the dialog's own pair and other controls the provider's window
 * colours.
 */
#include "ui/dialog/dialog_colors.h"

#include "ui/dialog/color_provider.h"
#include "ui/dialog/ctrl_protocol.h"

SDialogColors EffectiveDialogColors(const SDialogColors& own)
{
    // The background alone decides: a dialog that has set only a text colour gets both library
    // defaults.
    if (own.background == kColorNotSet)
        return {LibSettings::DialogDefaultTextColor, LibSettings::DialogDefaultBkColor};
    return own;
}

namespace
{
SCtlColors Pair(ColorRef text, ColorRef background)
{
    SCtlColors colors;
    // A new SCtlColors stands for the platform's colours, so without this the pair would be
    // ignored.
    colors.platformDefault = false;
    colors.text = text;
    colors.background = background;
    return colors;
}

SCtlColors DialogScheme(int ctlType, bool focusedEdit, const SDialogColors& dialog)
{
    if (ctlType == CTLCOLOR_MSGBOX || ctlType == CTLCOLOR_DLG || ctlType == CTLCOLOR_STATIC)
    {
        const SDialogColors effective = EffectiveDialogColors(dialog);
        return Pair(effective.text, effective.background);
    }
    const CPColor& provider = GetColorProvider();
    // A list box keeps the window colour even when focusedEdit is true.
    const ColorRef background = focusedEdit && ctlType == CTLCOLOR_EDIT
                                    ? provider.GetColor(LIBCOLOR_FOCUS_HIGHLIGHT)
                                    : provider.GetColor(SYSCOLOR_WINDOW);
    return Pair(provider.GetColor(SYSCOLOR_WINDOWTEXT), background);
}
} // namespace

SCtlColors ChooseCtlColors(int ctlType, int colorKind, bool focusedEdit, const SDialogColors& dialog,
                           ColorRef ownText, ColorRef ownBk)
{
    switch (ctlType)
    {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX:
    case CTLCOLOR_STATIC:
        switch (colorKind)
        {
        case COLORKIND_DIALOG_SCHEME:
            return DialogScheme(ctlType, focusedEdit, dialog);
        case COLORKIND_DIALOG_COLORS:
        {
            const SDialogColors effective = EffectiveDialogColors(dialog);
            return Pair(effective.text, effective.background);
        }
        case COLORKIND_ERROR_MARK:
            return Pair(0, kErrorMarkBkColor);
        case COLORKIND_OWN:
            return Pair(ownText, ownBk);
        default:
            // COLORKIND_SYSTEM ends here too: the empty result leaves platformDefault true.
            return {};
        }
    case CTLCOLOR_MSGBOX:
    case CTLCOLOR_DLG:
        return DialogScheme(ctlType, focusedEdit, dialog);
    case CTLCOLOR_BTN:
        // Buttons ignore both the dialog's own pair and the control's colour kind.
        return Pair(LibSettings::DialogDefaultTextColor, LibSettings::DialogDefaultBkColor);
    default:
        return {};
    }
}
