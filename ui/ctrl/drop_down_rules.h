#pragma once

#include <string>

#include "ui/dialog/lib_rect.h"

// Rules of the drop-downs of the combos, without windows.

// Whether an item (TAB-separated columns) passes a typed filter: an empty
// filter passes everything; otherwise some column must begin with the
// wildcard pattern ('*', '?', '\' escapes), case ignored.
bool MatchesFilter(const std::string& itemText, const std::string& filter);

// Where a drop-down of the given size opens under a combo: below it, left
// aligned, moved left to stay inside the work area (never to a negative x),
// and above the combo when there is no room below.
SRect PlaceDropDown(const SRect& combo, int width, int height, const SRect& workArea);
