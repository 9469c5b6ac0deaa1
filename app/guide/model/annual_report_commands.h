#pragma once

#include <functional>
#include <string>

class CBokfData;
class CReportCtrl;

// The frame's file commands on the open closing's annual report: its
// template file name and deleting the report.

// The default file of the annual-report template export and import: the
// program-data folder's "mall/K2ArDok.usr" (regime 2), "mall/K3ArDok.usr"
// (regime 3), else "mall/ArDok.usr".
std::string AnnualReportTemplateFileName(const std::string& programDataFolder, int regime);

// The RTF copy kept when the report of a closing made for the old
// electronic filing is deleted: "<company folder>Dokument/Årsredovisning
// <org. no.> <fiscal-year end> Elektronisk inlämning.rtf".
std::string DeletedReportCopyPath(const std::string& companyFolder, const std::string& orgNo,
                                  const std::string& yearEnd);

// Deletes the closing's annual report and starts it anew from the
// template: when `copyPath` is set and a re-creation marker of the closing
// is 1, `writeCopy` writes the report there first, and a copy that fails
// keeps the report (false, nothing deleted). Then the data document goes
// and "ArDok.bin" counts as no report (the file itself stays on disk until
// the next save of the closing writes it empty, so a closing left unsaved
// keeps its report), both markers become 0, the template is loaded again
// and the closing is marked changed.
bool DeleteAnnualReport(CBokfData& closing, CReportCtrl& report, const std::string& copyPath,
                        const std::function<bool(const std::string& path)>& writeCopy);

// The delete command on the open closing: a closing this program may not
// write (`writable` false) is refused with a message naming it, a locked
// report is offered to be unlocked; then `confirm` asks the user (and may
// close the work windows), and only on its yes DeleteAnnualReport runs.
// True when the report was deleted.
bool RunDeleteAnnualReport(CBokfData& closing, CReportCtrl& report, bool writable, const std::string& copyPath,
                           const std::function<bool()>& confirm,
                           const std::function<bool(const std::string& path)>& writeCopy);
