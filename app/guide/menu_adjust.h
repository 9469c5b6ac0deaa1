#pragma once

#include "app/guide/model/menu_state.h"

class CBokfData;
class wxFrame;
class wxMenuBar;

// The menu adjustment of the main frame's popups over the open closing.

// The facts of the closing, the run mode and the settings.
SFileMenuFacts GuideMenuFacts(const CBokfData& closing);

// Drops, relabels and puts back the items of "&Arkiv" and "&Hjälp" as
// AdjustMenus says.
void AdjustFrameMenus(wxMenuBar* bar, const CBokfData& closing);

// Runs AdjustFrameMenus on the program's closing whenever a popup of the
// frame's menu bar opens.
void InstallGuideMenuAdjustment(wxFrame& frame);
