#pragma once

#include <string>

class CReportCtrl;

// Lets the report controller number notes and translate a template's texts
// with the editor's steps; `templateFolder` holds "ardoctexts.mal" (with its
// trailing '/').
void InstallEditorReportHooks(const std::string& templateFolder);

// Makes the annual report of a closing that has none from the closing's
// template (the K2 or K3 template of its regime): every heading of the
// template becomes a heading of the new report, its notes numbered, and the
// report is marked changed so that it is saved with the closing. A report
// already there is kept. True when the report has a data document
// afterwards; false when the template cannot be read.
//
// The report page's create offer makes the report this way once the user
// says yes; the test company is written with it too.
bool MakeReportFromTemplate(CReportCtrl& report);
