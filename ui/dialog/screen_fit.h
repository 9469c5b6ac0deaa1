#pragma once

// Every top-level window (the main window, the appendix windows, the
// dialogs) opens wholly on the work area of the screen it opens on: where
// the desktop's window manager places a window partly off the screen, or the
// window grows after it was placed, it is moved back (and shrunk when it is
// larger than the work area).
void InstallScreenFit();
