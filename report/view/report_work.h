#pragma once

// Registers the pages and commands of the annual report's printing and the print centre with the main frame's work
// registry (app/frame/work_registry.h); the program calls it once at start-up.
void RegisterReportWork();

struct SPreselectPage;
// What the print centre chooses in advance when it is opened from the
// navigation page `pageId` (command 33141); a page without a choice of its
// own gives the view "Other".
SPreselectPage PreselectionOfPage(int pageId);
