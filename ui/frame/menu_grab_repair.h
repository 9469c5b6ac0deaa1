#pragma once

// A menu of a window's menu bar opened by key (Alt+B, F10) takes the
// pointer for itself. When another program holds the pointer at that moment
// (a window manager still busy with its own events keeps a click of the
// user's waiting), the toolkit gives up opening the menu but leaves it, never
// shown, as the window's grab: from then on every click and key of the
// program goes to that menu and is thrown away. This lets go of such a menu
// and closes its menu bar, so the windows answer again and the next Alt key
// opens the menu as always. True when there was such a menu.
bool ReleaseUnshownMenuGrab();

// Runs ReleaseUnshownMenuGrab once the key being handled now has done its
// work (the menu it opens is opened by then); repeated keys ask for one run.
void ReleaseUnshownMenuGrabAfterKey();

// From now on every change of a grab is followed, once the toolkit is idle,
// by ReleaseUnshownMenuGrab: a menu opened by its mnemonic or by F10 passes
// no key the program sees, and the pointer it could not take comes to no
// window of the program, so no key or click can be waited for.
void WatchMenuGrabs();
