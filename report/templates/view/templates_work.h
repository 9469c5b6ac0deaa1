#pragma once

// Registers the pages and commands of the balance-sheet and income-statement templates with the main frame's work
// registry (app/frame/work_registry.h); the program calls it once at start-up.
void RegisterTemplatesWork();
