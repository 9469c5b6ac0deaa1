#pragma once

class CAppMainFrame;
class CAppSettings;
class IUpdateEnvironment;

// The Help menu's "Uppdatera programversion..." and the update check at
// start-up.

inline constexpr int kCmdUpdateProgramVersion = 40832;

// Puts the command into the window's Help menu, before the other update
// commands, and connects it.
void AddProgramUpdateCommand(CAppMainFrame& window);

// The command: the update decision (telling why not), the check, and its
// result shown. True when an installer was started and the program must end.
bool RunProgramUpdateCommand(IUpdateEnvironment& environment);

// The menu command on the main window: an update that may not be tried says
// why with nothing closed; else the open closing is saved and every work
// window closed first (either refusing ends it with nothing done); when
// an installer was started the program ends through its close routine
// (the save and the close settings). True when an installer was started.
bool RunProgramUpdateOnFrame(CAppMainFrame& window, IUpdateEnvironment& environment);

// At start-up: silent; true when an installer was started and the start
// must end.
bool RunStartupUpdate(const CAppSettings& settings, bool automation);
