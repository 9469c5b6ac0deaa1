#pragma once

// Connects the headless library to windows: message boxes and the long-text
// dialog, progress dialogs, file and folder choosers, deferred opening. The
// program calls it once at start-up, after the application object exists and
// unless it runs silently.
void InstallWindowServices();
