#pragma once

#include <string>

class CBokfData;
struct SWorkContext;
struct CExportRunFacts;

// Who runs an export of the open closing and where its export folder lies
// (stand-alone: the company's data folder; client-manager mode: the folder
// above the client's data folder).
CExportRunFacts ExportRunFactsOf(const CBokfData& closing);

// The command of export to the tax, group and analysis programs: waits for
// no unfinished transaction edit, asks about unbalanced closing
// transactions, writes the files and tells the user the result (the folder,
// or what failed). True when the files were written.
bool RunExportToOtherProgramsCommand(const SWorkContext& context);

// Sets the lock page's export hooks to the export drivers, and lets the
// exports read the closing's real-estate appendices.
void InstallExportHooks();
