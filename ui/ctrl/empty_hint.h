#pragma once

#include <functional>
#include <string>

class wxDC;
class wxRect;
class wxWindow;

// A list or grid without rows says what to do in its empty area: a short
// text in grey, centred near the top, where the rows would stand.

// Draws the hint over `area`, its background cleared first.
void DrawEmptyHint(wxDC& dc, const wxRect& area, const std::string& text, const wxWindow& window);

// Paints `window` (the window the rows are drawn in) with the hint while
// `isEmpty` holds and the text is not empty; otherwise the window paints
// itself as before. The text is asked each time, so it may change.
void AttachEmptyHint(wxWindow* window, std::function<bool()> isEmpty, std::function<std::string()> text);
