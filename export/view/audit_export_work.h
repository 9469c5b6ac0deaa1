#pragma once

#include <string>

class CBokfData;
struct CAuditFileSetInput;
struct SWorkContext;

// What the audit file set prints from in the open closing: the annual
// report's data document and printer, the appendix tree's shown appendices
// with their printouts, the closing transactions' list, the embedded
// objects' file and the income statement by function.
CAuditFileSetInput AuditSourcesOf(CBokfData& closing);

// The audit export of the open closing. Interactive and stand-alone, the
// user chooses the file (a name without "_x" is refused and the dialog
// shown again; cancelling ends the export with nothing written) and is told
// where it went. False with the reason in `error` (empty when the user
// cancelled); the copies that failed are shown unless the program serves
// automation.
bool RunAuditExport(CBokfData& closing, bool interactive, std::string& error, const std::string& automationTarget = {});

// Command 33044: the audit export with the user, its failure told.
bool RunAuditExportCommand(const SWorkContext& context);
