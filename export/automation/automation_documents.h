#pragma once

#include <functional>
#include <string>

class CBrRrTreeNodePtrList;

// What the automation kinds "BrRrMall", "ArsRedoText" and "ArsRedoData"
// write from the open closing. The annual report's writers belong to the
// program around the server; unset ones count as a failed write.
struct CAutomationDocuments
{
    const CBrRrTreeNodePtrList* balanceSheet = nullptr;
    const CBrRrTreeNodePtrList* incomeStatement = nullptr;
    // The closing has an annual report (a data document).
    bool hasReport = false;
    // The report as RTF; false with a Swedish reason.
    std::function<bool(const std::string& path, std::string& error)> writeReportText;
    // The report's data as keyword text.
    std::function<bool(const std::string& path)> writeReportData;
};

// Whether `kind` (any letter case) is one of the three document kinds.
bool IsAutomationDocumentKind(const std::string& kind);

// Writes the kind's file ("TRLCOMBrRrMallExport.mal",
// "TRLCOMArsRedoTextExport.rtf", "TRLCOMArsRedoDataExport.usr") into
// `exportFolder` (with its '/'). True with `path` the file written, which
// exists; false with `error` in Swedish and `path` empty.
bool ExportAutomationDocument(const std::string& kind, const CAutomationDocuments& documents,
                              const std::string& exportFolder, std::string& path, std::string& error);
