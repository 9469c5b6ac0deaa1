#pragma once

#include <functional>

class CAppMainFrame;
class wxFrame;

// The main frame's navigation-bar, link and account commands: 33143 (the
// navigation bar for a moment, Ctrl+H), 33098 (pin or unpin it), 33159 and 33160 (the professional
// bodies' closing-report pages), 45001 and 33032 (choose or create an
// account into the active appendix cell) and 45008 (on to the annual-report
// page).
void RegisterFrameLinkCommands();

// Ctrl+H anywhere in the frame runs 33143.
void InstallGuideFrameKeys(wxFrame& frame);

// What pinning the navigation bar reads and changes of the program: the
// setting "hide the navigation bar while the annual report is shown" and
// whether the annual report has its data document. Without them pinning
// changes no setting and unpinning on the annual-report page changes nothing.
struct SNavigationHideSetting
{
    std::function<bool()> read;
    std::function<void(bool)> store; // changes the setting and writes it
    std::function<bool()> reportHasData;
};
void SetNavigationHideSetting(SNavigationHideSetting setting);

// The frame's navigation pane tells of its pin button: pinning a bar held
// hidden for the annual report turns the hide setting off.
void InstallNavigationPinHook(CAppMainFrame& frame);
