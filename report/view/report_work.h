#pragma once

// Registers the pages and commands of the annual report's printing and the print centre with the main frame's work
// registry (app/frame/work_registry.h); the program calls it once at start-up.
void RegisterReportWork();
