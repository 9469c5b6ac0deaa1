#pragma once

// Registers the pages and commands of the company data, board and allocation keys with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up.
void RegisterCompanyWork();
