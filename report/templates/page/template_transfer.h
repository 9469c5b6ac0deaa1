#pragma once

#include <string>

class CBrRrMallEditor;

// Export of the closing's templates to a combined template file and import
// of such a file (or of the program's standard template) into the closing.

// "BR_RR_mall_%s.mal", "BR_mall_%s.mal" or "RR_mall_%s.mal" with the company
// name, prefixed "K2", "K2HB" or "K3" by the regime; empty for neither.
std::string DefaultExportFileName(bool balanceSheet, bool incomeStatement, const std::string& companyName);
// The standard combined file the import offers for the closing.
std::string StandardTemplateFileName();
// Whether the file fits the closing; `warning` gets the reason it does not.
bool CheckImportCompatibility(const std::string& path, std::string& warning);
// The sections the file holds.
void TemplateFileSections(const std::string& path, bool& balanceSheet, bool& incomeStatement);

// Writes the chosen templates (not an income statement by function) to the
// path and tells the user; false when nothing was written.
bool ExportTemplates(const std::string& path, bool balanceSheet, bool incomeStatement);
// Refuses a digital closing with the message; true when it may go on.
bool MayTransferTemplates(bool exporting);
// Reads the chosen sections of a checked file into the closing, takes the
// shown statement's rounding rows from the file's rows, and records a change
// on the page; the lists stay as they were when the file is not whole.
bool ImportTemplates(CBrRrMallEditor& editor, const std::string& path, bool balanceSheet, bool incomeStatement);
