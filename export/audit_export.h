#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/audit_file_set.h"
#include "export/closing_export.h"
#include "export/export_drivers.h"

class CBokfData;
struct SAuditSend;

// How the audit export runs and where its file goes.
struct CAuditExportRequest
{
    bool standAlone = true;
    bool automation = false;
    // Where the user wants the file (stand-alone, interactive); empty: it
    // stays where the exchange component puts it.
    std::string chosenPath;
    // The automation caller's target, handed to the component.
    std::string savePathIn;
    // The customer number a client-manager caller gave, for a closing that
    // has none of its own.
    std::string customerNo;
    // Where the audit set's pages also go as one PDF file for the user to
    // look at; empty: nowhere.
    std::string pdfPath;
};

// An audit file's name must be "name_x": an underscore in the file name
// itself, not only in a folder's name.
bool IsValidAuditFileName(const std::string& path);

// The proposed name of the audit file: "<orgNo>_<year end>_1.KTR".
std::string DefaultAuditFileName(const CBokfData& closing);

// What the exchange component is told about the audit set of the closing
// (`dataFolder` the folder that holds the export folder).
SAuditSend MakeAuditSend(const CBokfData& closing, const std::string& dataFolder, const CAuditExportRequest& request);

// Packs the audit files of `send.path`'s export folder into one audit file
// through the exchange component; `folder` gets the folder of the file.
// False (with `error`) when the component is missing or failed.
bool SendAuditDataToExchange(const SAuditSend& send, std::string& folder, std::string& error);

// Told the folder of every audit file written for the user (not for an
// automation caller): the program remembers it as the last folder of its
// backups and transfers. Unset: nothing.
void SetAuditFolderObserver(std::function<void(const std::string& folder)> observer);

// The audit export: the audit file set (`fileSet` with the closing's report,
// appendices and vouchers), the tax and group files, the SIE file of the
// imported vouchers, the XML export in audit mode, written into a work
// folder of the export's own and packed into one audit file by the exchange
// component; the work folder is removed whatever happened. Outside
// automation the audit file's folder is handed to the audit-folder
// observer. Only a successful run stamps the closing. `outcome.files` names
// the audit file, then the PDF of the set's pages when one was asked for
// and written; `warnings` gets the copies and files that failed without
// stopping the export, the PDF among them.
CExportOutcome ExportAuditFile(CBokfData& closing, const CExportRunFacts& run, CAuditFileSetInput fileSet,
                               const CAuditExportRequest& request, std::vector<std::string>* warnings = nullptr);
