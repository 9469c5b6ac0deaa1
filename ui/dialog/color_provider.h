#pragma once

#include "ui/dialog/lib_settings.h"

// The colours in which the library paints dialogs and controls. The library
// asks the active provider by id; the program installs a provider of its own
// at start-up to answer its colour scheme.
//
// Ids below 1000 are system colour indexes (5 window, 8 window text,
// 15 button face, 16 button shadow, 17 grey text, 18 button text, ...).
enum ESysColor : int
{
    SYSCOLOR_WINDOW = 5,
    SYSCOLOR_WINDOWTEXT = 8,
    SYSCOLOR_BTNFACE = 15,
    SYSCOLOR_BTNSHADOW = 16,
    SYSCOLOR_GRAYTEXT = 17,
    SYSCOLOR_BTNTEXT = 18,
};

enum ELibColor : int
{
    LIBCOLOR_FOCUS_HIGHLIGHT = 1001, // the current cell or the focused edit
    LIBCOLOR_DIALOG_BK = 1002,
    LIBCOLOR_DIALOG_TEXT = 1003,
    LIBCOLOR_WINDOW_BK = 1004,
    LIBCOLOR_WINDOW_TEXT = 1005,
};

// The library's own light scheme, answered until the program installs its
// provider (which reads the desktop's theme through its palette).
ColorRef GetSysColor(int index);

class CPColor
{
public:
    virtual ~CPColor() = default;
    virtual ColorRef GetColor(int id) const;
};

// The active provider (never null); the default one until the program installs its own.
CPColor& GetColorProvider();
// Installs a provider (null restores the default); not owned.
void SetColorProvider(CPColor* provider);
