#pragma once

#include "ui/dialog/lib_rect.h"

class wxWindow;

// The first control id from 20001 that no window inside `parent` uses; -1
// when none is free (or without parent). Controls made at run time take it.
int FindFreeCtrlId(wxWindow* parent);
// The work area of the display that shows the window (the primary one without window).
SRect GetWorkAreaOf(const wxWindow* window);
