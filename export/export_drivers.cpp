/*
 * Runs the export to the other programs from start to end. The tax transfer file comes first,
 * because its path also gives the folder for the group files; then the remaining facts are
 * gathered, the XML document is built in memory, the work files are removed and the document is
 * written to its own path. Errors in the tax file, the property tax or the final write end the run
 * with a text in the outcome, while group files that fail only add warnings. The closing is
 * stamped last, after the file is in place.
 */
#include "export/export_drivers.h"

#include <filesystem>
#include <system_error>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "export/group_transfer.h"
#include "export/property_tax.h"
#include "export/xml_export.h"
#include "report/templates/template_file.h"
#include "report/values/funk_data.h"
#include "accounts/konto_hanterare.h"
#include "closing/closing_hooks.h"
#include "util/value/format.h"
#include "export/export_texts.h"
#include "online/lock_page.h"
#include "util/value/date.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace {

void StampOnSuccess(CBokfData& closing, int stamp, const std::string& user)
{
    // A closing opened without write access is exported all the same, but gets no stamp.
    if (!closing.m_writeAccess)
        return;
    CPDateEx today;
    today.SetToday();
    lockpage::RecordExportStamp(closing, stamp, user, today.ToText(2, '-'));
}

} // namespace

std::string DefaultXmlExportPath(const CBokfData& closing, const std::string& folder)
{
    std::string base = folder;
    AddTrailingSlash(base);
    // The end of the closing's period names the file when it is set; otherwise the end of the
    // fiscal year does.
    const CPDate& date = closing.m_periodEnd[0].HasValue() ? closing.m_periodEnd[0] : closing.m_yearEnd[0];
    return base + XmlExportFileName(closing.GetOrganisationNumber(), date.ToText(2, '-'));
}

// `exportFolder` must end with '/', since the group file names are appended to it directly.
void DeleteTaxAndGroupWorkFiles(const std::string& exportFolder, const std::string& taxTitle)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // A successful increment clears `error`, so a file that could not be removed does not end the
    // loop; a folder that cannot be read does.
    for (fs::directory_iterator it(exportFolder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        // The dot belongs to the match: for the title "Tamrell inför Tax 2024" a file "Tamrell
        // inför Tax 2024.x" goes, but "Tamrell inför Tax 2024 kopia.x" stays.
        if (name.rfind(taxTitle + ".", 0) == 0 && it->is_regular_file(error))
            fs::remove(it->path(), error);
    }
    for (const std::string& name : GroupTransferFileNames())
        fs::remove(exportFolder + name, error);
}

CExportOutcome ExportToOtherPrograms(CBokfData& closing, const CExportRunFacts& run, bool interactive,
                                     const std::string& xmlPath, std::vector<std::string>* warnings)
{
    CExportOutcome outcome;
    if (!closing.IsOpen())
    {
        outcome.error = LoadResString(export_texts::kNoClosingOpen);
        return outcome;
    }
    if (xmlPath.empty())
    {
        outcome.error = LoadResString(export_texts::kNoFiscalYear);
        return outcome;
    }
    const CTaxTransferResult tax = WriteClosingTaxTransferFile(closing, run, true, interactive ? 1 : 0);
    // Everything up to and including the last '/'. Without a '/' rfind gives npos, npos + 1 wraps
    // to 0 and the folder becomes empty, which the check before the removal below relies on.
    const std::string folder = tax.path.substr(0, tax.path.rfind('/') + 1);
    const std::string title = GetTaxTransferTitle(closing.m_yearEnd[0]);
    if (!tax.ok)
    {
        outcome.error = tax.error;
        // With an empty folder the group file names would be relative and would be looked for in
        // the working directory.
        if (!folder.empty())
            DeleteTaxAndGroupWorkFiles(folder, title);
        return outcome;
    }
    CGroupTransferInput group;
    group.header = MakeExportHeaderFacts(closing, run);
    group.exportFolder = folder;
    const std::string& closingFolder = closing.Environment().closingFolder;
    // An empty bin folder does not stop the run: WriteGroupTransferFiles then skips both template
    // copies and warns about each.
    group.binFolder = closingFolder.empty() ? std::string() : CStandardGetBin(closingFolder).GetBinFilePath("");
    group.writeFunctionRows = [](const std::string& path) {
        CRRFunkData rows;
        rows.Recalculate(0, true);
        return rows.WriteRowFile(path);
    };
    const CGroupTransferResult groupResult = WriteGroupTransferFiles(group);
    if (warnings)
        warnings->insert(warnings->end(), groupResult.warnings.begin(), groupResult.warnings.end());

    CXmlExportInput xml;
    xml.programVersion = run.programVersion;
    xml.today = group.header.today.ToText(2, '-');
    xml.yearEndYear = closing.m_yearEnd[0].GetYear();
    xml.reportLaw = group.header.reportLaw;
    CClosingHooks& hooks = closing.Hooks();
    xml.companyForm = hooks.startData ? hooks.startData->GetCompanyForm() : 0;
    // The real estate goes with the tax figures; an invalid number in it
    // stops the export as one in the tax file does.
    std::string propertyError;
    std::string propertyWarnings;
    std::string property;
    // Only the company forms whose export has a tax section read it.
    const bool withTax = xml.companyForm >= 1 && xml.companyForm <= 3;
    // The work files already exist here, so this early return has to remove them as well.
    if (withTax && !BuildPropertyTaxXml(ReadClosingPropertyTax(closing), property, propertyError, &propertyWarnings))
    {
        outcome.error = propertyError;
        DeleteTaxAndGroupWorkFiles(folder, title);
        return outcome;
    }
    if (warnings && !propertyWarnings.empty())
        warnings->push_back(propertyWarnings);

    xml.propertyTaxSection = property;
    xml.exportFolder = folder;
    xml.taxTitle = title;
    xml.hasImportedVouchers = closing.HasVoucherData();
    xml.createdBy = run.userName;
    xml.noteReferenceSection = ClosingNoteReferenceXml(closing);
    // Null when the hook is unset or holds another type of account object.
    xml.accounts = dynamic_cast<const CKontoHanterare*>(hooks.accounts);
    const std::string document = BuildXmlExport(xml);
    // The removal must follow BuildXmlExport, which turns the work files into the document, and it
    // precedes the write so that they are gone even when the write fails.
    DeleteTaxAndGroupWorkFiles(folder, title);
    if (!WriteFileViaTemp(xmlPath, document))
    {
        outcome.error = FormatResArgs(export_texts::kCannotCreate, xmlPath);
        return outcome;
    }
    outcome.files = {xmlPath};
    outcome.ok = true;
    StampOnSuccess(closing, lockpage::kStampOtherPrograms, run.userName);
    return outcome;
}
