#pragma once

class wxFrame;

// The main frame's navigation-bar, link and account commands: 33143 (the
// navigation bar for a moment, Ctrl+H), 33098 (pin or unpin it), 33159 and 33160 (the professional
// bodies' closing-report pages), 45001 and 33032 (choose or create an
// account into the active appendix cell) and 45008 (on to the annual-report
// page).
void RegisterFrameLinkCommands();

// Ctrl+H anywhere in the frame runs 33143.
void InstallGuideFrameKeys(wxFrame& frame);
