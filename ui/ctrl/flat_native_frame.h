#pragma once

#include "ui/ctrl/flat_look_model.h"

class wxWindow;

// The flat look on the toolkit's own controls (entries, combo boxes, lists
// in their scrolled frame, check boxes, radio buttons): the theme's frame
// gives way to the thin two-level frame, which the theme engine draws in
// the control's own rectangle, where the sunken border was; a combo box's
// drop button gets its raised frame, a check box its box, a radio button
// its ring.

// True when the control is one of those and now carries the flat look;
// false for the library's own windows (their frame is drawn around them).
bool TakeOverThemeFrame(wxWindow* control);
// Draws the look of a taken-over control for `state`.
void SetThemeFrame(wxWindow* control, const SFlatState& state);
