#pragma once

#include "ui/ctrl/flat_look_model.h"

class wxWindow;

// The flat look on the toolkit's own controls (entries, combo boxes, lists
// in their scrolled frame): the theme's frame of the control and of the
// entry and button parts inside it gives way to the thin two-level frame,
// which the theme engine draws inside the control's own rectangle, where
// the sunken border was.

// True when the control is one of those and now carries the flat frame;
// false for the library's own windows (their frame is drawn around them).
bool TakeOverThemeFrame(wxWindow* control);
// Draws the frame of a taken-over control in the colours of `frame`.
void SetThemeFrame(wxWindow* control, const SFlatFrame& frame);
