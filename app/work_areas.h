#pragma once

// Lets every work area register its pages and commands with the main
// frame's work registry; called once at start-up, before any window opens.
void RegisterWorkAreas();
