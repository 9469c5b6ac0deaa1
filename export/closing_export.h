#pragma once

#include <string>
#include <vector>

#include "export/export_folder.h"
#include "export/tax_transfer.h"

class CBokfData;

// What the program around an export tells it: who runs it and where the
// export folder goes.
struct CExportRunFacts
{
    std::string userName;
    std::string programVersion;
    // The folder the export folder lies in (stand-alone: the company's data
    // folder; client-manager mode: the folder above the client's data folder).
    std::string baseFolder;
};

// The header facts of the open closing. Every closing of this program is an
// annual report, so the report law is ÅRL.
CExportHeaderFacts MakeExportHeaderFacts(const CBokfData& closing, const CExportRunFacts& run);

// The section of the notes' connection to the group program's rows from the
// closing's annual report (an empty report section without one).
std::string ClosingNoteReferenceXml(CBokfData& closing);

// The tax transfer file of the open closing with its SIE file (kind
// `sieVariant`), from its appendix blocks and chart of accounts.
CTaxTransferResult WriteClosingTaxTransferFile(CBokfData& closing, const CExportRunFacts& run, bool restrictByForm,
                                               int sieVariant);

// The items the open closing's appendices give the tax return for its
// company form, collected as the tax transfer file would carry them (no
// file is written): the field-code printout lists them.
std::vector<CSruHuvudInfo> CollectClosingTaxReturnItems(CBokfData& closing);
