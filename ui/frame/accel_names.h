#pragma once

// The modifier names of the menus' shortcut texts in Swedish ("Skift+Ctrl+P")
// whatever the desktop's language: the toolkit draws them from its own
// translations, which follow the desktop. Called once before the first menu.
void UseSwedishAcceleratorNames();

// The modifier names the menus show now ("Skift", "Ctrl", "Alt").
struct SAcceleratorNames
{
    const char* shift = "";
    const char* control = "";
    const char* alt = "";
};
SAcceleratorNames GetAcceleratorNames();
