#pragma once

#include <string>
#include <vector>

struct CAnnualReportPrintSource;

// The annual report's documents written to an RTF file that word processors
// open: the report's printout in Swedish or English, with the installed
// fonts in the font table and the best-ranked of "Arial", "Helvetica",
// "Times New Roman", "Times" as the font that replaces a missing one.
// Pictures are not written. Without a report (`source` null) errorText says
// so; a file that cannot be made is reported in a message, or in errorText
// for the automation server, which never sees a message. The target is
// replaced only by a whole file.
bool ExportAnnualReportDocuments(const CAnnualReportPrintSource* source, const std::string& companyName,
                                 const std::string& orgNo, const std::string& path, std::string& errorText,
                                 bool showMessage, bool swedish, bool automation,
                                 const std::vector<std::string>& installedFonts);

// Commands 33034 (Swedish) and 33049 (English): the file chosen in a save
// dialog, then the export of the open closing's annual report.
void RunReportTextExport(bool swedish);
void RegisterReportTextExportCommands();
