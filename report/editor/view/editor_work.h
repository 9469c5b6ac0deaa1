#pragma once

#include <string>

#include "report/editor/report_from_template.h"

class CBokfData;
class CReportCtrl;

// Registers the annual-report editor's pages (the start page 13001 and the
// report 13002) and its command "Årsredovisning" (33115) with the main
// frame's work registry; the program calls it once at start-up.
void RegisterEditorWork();

// A closing without an annual report gets one from its template (the K2 or
// K3 template of its regime) once the user says yes; true when the report
// has a data document afterwards. False without a template or after no.
bool CreateReportFromTemplate(CReportCtrl& report);

// An open closing that was not opened read-only.
bool IsClosingEditable(const CBokfData& closing);
// Whether a closing without a report may get one now: it is open and not
// read-only, and its annual report is not locked or the user unlocks it.
bool MayCreateReport(CBokfData& closing);

// The annual report of an open closing (null when it has none).
CReportCtrl* FindClosingReport(CBokfData& closing);

// A text setting of the program's settings file (empty when not set).
std::string ReadProgramSetting(const char* key);
