#pragma once

#include <functional>

// Registers the pages and commands of the annual report's printing and the print centre with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up.
void RegisterReportWork();

struct SPreselectPage;
// What the print centre chooses in advance when it is opened from the
// navigation page `pageId` (command 33141); a page without a choice of its
// own gives the view "Other". The editor page names its current document
// through the source below.
SPreselectPage PreselectionOfPage(int pageId);
// The editor page's current document among the report's top-level
// documents, -1 when it shows none; installed by the editor's work area.
void SetEditorCurrentDocumentSource(std::function<int()> source);
