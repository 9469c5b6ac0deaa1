#pragma once

// Every modal dialog (a question, a message, a dialog of the program or of
// the toolkit) opens above the window it belongs to, with the keyboard
// focus. A window manager stacks a dialog over its parent only once the
// parent is on the screen; a dialog shown while its parent is still being
// mapped (the main window at start-up, a dialog that asks at once) ends up
// behind it, the parent holding the focus and refusing every click. So a
// modal dialog waits, a bounded while, until its parent stands on the
// screen, and once shown it asks the manager for the focus.
void InstallDialogStacking();
