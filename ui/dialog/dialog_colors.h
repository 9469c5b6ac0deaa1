#pragma once

#include <optional>

#include "ui/dialog/lib_settings.h"

// Which colours a dialog gives one of its controls: the choice the dialog
// makes from the control's colour kind, without any window code.

// The kind of control being coloured.
enum ECtlColorType : int
{
    CTLCOLOR_MSGBOX = 0,
    CTLCOLOR_EDIT = 1,
    CTLCOLOR_LISTBOX = 2,
    CTLCOLOR_BTN = 3,
    CTLCOLOR_DLG = 4,
    CTLCOLOR_SCROLLBAR = 5,
    CTLCOLOR_STATIC = 6,
};

struct SCtlColors
{
    // True: the platform's own colours (nothing below applies).
    bool platformDefault = true;
    std::optional<ColorRef> text;
    std::optional<ColorRef> background; // none: the background is not painted
};

// The dialog's own colour pair (text on background): its colours when it
// has a background of its own, else the library defaults.
struct SDialogColors
{
    ColorRef text = kColorNotSet;
    ColorRef background = kColorNotSet;
};
SDialogColors EffectiveDialogColors(const SDialogColors& own);

// The error mark: black text on light red.
inline constexpr ColorRef kErrorMarkBkColor = 0xC0C0FF;

// colorKind: the control's answer (ECtrlColorKind); ownText/ownBk: its own
// colours for kind 99; focusedEdit: the control is an edit with the focus.
SCtlColors ChooseCtlColors(int ctlType, int colorKind, bool focusedEdit, const SDialogColors& dialog,
                           ColorRef ownText = 0, ColorRef ownBk = 0);
