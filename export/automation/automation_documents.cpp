/*
 * Turns a document kind named by the caller into a file in the export folder.
 * ExportAutomationDocument looks up the fixed file name first, so an unknown kind is refused
 * before anything is written. WriteDocument then picks the writer, and the caller's path is filled
 * in last, once the file is seen on disk.
 */
#include "export/automation/automation_documents.h"

#include <filesystem>
#include <system_error>

#include "report/templates/template_file.h"
#include "util/value/char_case.h"
#include "util/value/format.h"

namespace {

constexpr const char* kNoReport = "Årsredovisningshandlingarna har inte skapats i detta företag ännu.";

bool FileWritten(const std::string& path)
{
    // With the error_code overload a missing file or unreadable folder gives false instead of an
    // exception; a directory of that name also counts as not written.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool WriteDocument(const std::string& kind, const CAutomationDocuments& documents, const std::string& path,
                   std::string& error)
{
    // Tested before hasReport, so the template can be exported from a closing that has no annual
    // report.
    if (TextEqualsNoCase(kind, "BrRrMall"))
    {
        if (documents.balanceSheet && documents.incomeStatement &&
            WriteCombinedTemplateFile(*documents.balanceSheet, *documents.incomeStatement, path))
            return true;
        error = "Ingen fil kunde skapas. Exporten avbröts";
        return false;
    }
    if (!documents.hasReport)
    {
        error = kNoReport;
        return false;
    }
    if (TextEqualsNoCase(kind, "ArsRedoText"))
    {
        if (documents.writeReportText && documents.writeReportText(path, error))
            return true;
        // The writer's own reason is kept; the general text fills in when it left none.
        if (error.empty())
            error = FormatArgs("Kan ej skapa '%s'.", path);
        return false;
    }
    // No test of the kind: FileNameOf has let three through and two are handled above. A kind
    // added there needs its own branch before this one, or it is written as report data.
    if (documents.writeReportData && documents.writeReportData(path))
        return true;
    error = "Export av datafil misslyckades.";
    return false;
}

const char* FileNameOf(const std::string& kind)
{
    if (TextEqualsNoCase(kind, "BrRrMall"))
        return "TRLCOMBrRrMallExport.mal";
    if (TextEqualsNoCase(kind, "ArsRedoText"))
        return "TRLCOMArsRedoTextExport.rtf";
    if (TextEqualsNoCase(kind, "ArsRedoData"))
        return "TRLCOMArsRedoDataExport.usr";
    return nullptr;
}

} // namespace

bool IsAutomationDocumentKind(const std::string& kind)
{
    return FileNameOf(kind) != nullptr;
}

bool ExportAutomationDocument(const std::string& kind, const CAutomationDocuments& documents,
                              const std::string& exportFolder, std::string& path, std::string& error)
{
    path.clear();
    error.clear();
    const char* name = FileNameOf(kind);
    if (!name)
    {
        error = "Felaktiga inparametrar.";
        return false;
    }
    // Plain joining, so the folder needs its final '/': "a/b" would give
    // "a/bTRLCOMBrRrMallExport.mal".
    const std::string target = exportFolder + name;
    if (!WriteDocument(kind, documents, target, error))
        return false;
    // A writer that said yes but left no file is no export.
    if (!FileWritten(target))
    {
        error = FormatArgs("Kan ej skapa '%s'.", target);
        return false;
    }
    path = target;
    return true;
}
