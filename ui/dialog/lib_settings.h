#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR; kColorNotSet means "use the library default".
using ColorRef = std::uint32_t;
inline constexpr ColorRef kColorNotSet = 0x1000000;
inline constexpr ColorRef RgbColor(int r, int g, int b)
{
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The library-wide settings and flags of the dialogs and controls; one value
// for the whole process, used from the user-interface thread only. The
// program sets the start-up values in its initialisation.
struct LibSettings
{
    // Edits select their text when they get the focus.
    static inline int SelectTextOnFocus = 0;
    // Plain single-line edits behave as converted multi-line edits; only
    // edits that want Enter for new lines count as multi-line.
    static inline bool EditsAsMultiLine = false;
    // Select-on-focus applies to real multi-line edits too.
    static inline int SelectInMultiLine = 0;
    // While set, a dialog posts its re-layout instead of laying out at once.
    static inline bool LayoutDeferral = false;
    // Set by a control that carried out a reflected command itself.
    static inline bool CommandHandledByCtrl = false;
    // Set while the library itself moves the children of a dialog (text
    // areas opening and closing): edits then leave their spin buttons alone.
    static inline bool ControlsMoving = false;
    // Set while the focus is moved into an edit on purpose, so that its
    // select-on-focus does not wait for the mouse button.
    static inline bool IgnoreMouseOnFocus = false;
    static inline ColorRef DialogDefaultBkColor = kColorNotSet; // not set: the theme's colours
    static inline ColorRef DialogDefaultTextColor = kColorNotSet;
    // Default maximum client size of new dialogs; -1 = no limit.
    static inline int DefaultMaxWidth = -1;
    static inline int DefaultMaxHeight = -1;
};
