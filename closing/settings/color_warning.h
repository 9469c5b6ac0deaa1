#pragma once

class CAppSettings;

// The warning at start-up that the display shows too few colours for the
// program's look. The start goes on whatever the answer.

inline constexpr char kColorWarningKey[] = "ColorWarning";

// Asked while "ColorWarning" is on and the display has 8 bits per pixel or
// fewer (an unknown depth, 0 or less, is not asked about).
bool ShouldAskColorWarning(int colorWarningSetting, int bitsPerPixel);

// Asks when it should (never in automation mode); the second answer
// switches the warning off for later starts. True when it was asked.
bool RunColorWarning(CAppSettings& settings, int bitsPerPixel, bool automation);
