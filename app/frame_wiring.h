#pragma once

// Connects the work areas' hooks to the program's main window: the open
// dialog's closing, the start page's and guide's requests and the count of
// the closing check. The hooks look the main window up when they run, so
// installing them again (each new main window does) is harmless.
void InstallFrameWiring();
