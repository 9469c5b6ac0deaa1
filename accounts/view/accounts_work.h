#pragma once

// Registers the pages and commands of the chart of accounts and the mapping with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up.
void RegisterAccountsWork();
