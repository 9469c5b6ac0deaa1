#include "export/audit_export.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "accounts/konto_hanterare.h"
#include "closing/closing_folder.h"
#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "company/exchange_service.h"
#include "export/action_files.h"
#include "export/group_transfer.h"
#include "export/property_tax.h"
#include "export/xml_export.h"
#include "online/lock_page.h"
#include "report/templates/template_file.h"
#include "sie/exp_sie.h"
#include "sie/sie_export_run.h"
#include "transactions/actions/actions_section.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/copy_via_temp.h"
#include "util/file/leftover_folders.h"
#include "util/value/date.h"

namespace fs = std::filesystem;

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The file the component wrote into `folder`: "<base>_1.KTR" in any case.
std::string FindWrittenAuditFile(const std::string& folder, const std::string& base)
{
    const std::string wanted = base + "_1.KTR";
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (SameNameIgnoringCase(it->path().filename().string(), wanted))
            return it->path().string();
    return {};
}

std::string WithSlash(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string Compact(const CPDate& date)
{
    std::string text = date.ToText(2, '-');
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

const char kAuditFailed[] = "Exporten till Larnex Nodra misslyckades.";
// The work folders of the audit export in the export folder begin with it.
const char kAuditWorkFolderStem[] = ".Tamrellrevision";

} // namespace

bool IsValidAuditFileName(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash != std::string::npos && path.find('_', slash + 1) != std::string::npos;
}

std::string DefaultAuditFileName(const CBokfData& closing)
{
    return closing.GetOrganisationNumber() + "_" + closing.m_yearEnd[0].ToText(2, '-') + "_1.KTR";
}

SAuditSend MakeAuditSend(const CBokfData& closing, const std::string& dataFolder, const CAuditExportRequest& request)
{
    SAuditSend send;
    send.customerNo = closing.GetCustomerNumber();
    if (send.customerNo.empty())
        send.customerNo = request.customerNo;
    send.name = closing.GetCompanyName();
    send.orgNo = closing.GetOrganisationNumber();
    send.fiscalYear = Compact(closing.m_yearStart[0]) + "-" + Compact(closing.m_yearEnd[0]);
    send.path = WithSlash(dataFolder);
    send.sendEmail = false;
    // Only an automation caller names the target; a user's choice is moved
    // into place afterwards.
    send.savePathIn = request.automation ? request.savePathIn : std::string();
    send.standAlone = request.standAlone;
    send.embedded = request.automation || request.standAlone;
    return send;
}

namespace {

std::function<void(const std::string&)>& AuditFolderObserver()
{
    static std::function<void(const std::string&)> observer;
    return observer;
}

} // namespace

void SetAuditFolderObserver(std::function<void(const std::string& folder)> observer)
{
    AuditFolderObserver() = std::move(observer);
}

bool SendAuditDataToExchange(const SAuditSend& send, std::string& folder, std::string& error)
{
    std::unique_ptr<IExchangeService> service = CreateExchangeService();
    if (!service)
    {
        error = ExchangeMissingText();
        return false;
    }
    service->SetHeaderText("Larnex Tamrell");
    return service->SendRevisionFile(send, folder, error);
}

namespace {

// Removes the export's own work folder with everything it wrote there, then
// the export folder when nothing else lies in it.
void RemoveAuditWorkFolder(const std::string& workFolder, const std::string& exportFolder)
{
    std::error_code error;
    if (!workFolder.empty())
        fs::remove_all(workFolder, error);
    // Only an empty export folder goes; the user's own files in it stay.
    if (!exportFolder.empty() && fs::is_empty(exportFolder, error) && !error)
        fs::remove(exportFolder, error);
}

} // namespace

CExportOutcome ExportAuditFile(CBokfData& closing, const CExportRunFacts& run, CAuditFileSetInput fileSet,
                               const CAuditExportRequest& request, std::vector<std::string>* warnings)
{
    CExportOutcome outcome;
    if (!closing.IsOpen())
    {
        outcome.error = "Inget tamrell är öppet.";
        return outcome;
    }
    std::string refusal;
    const std::string shared = GetExportFolder(run.baseFolder, &refusal);
    if (shared.empty() || !closing.m_yearEnd[0].HasValue())
    {
        outcome.error = !refusal.empty() ? refusal : "Tamrellet saknar räkenskapsår eller mapp att exportera till.";
        return outcome;
    }
    // Every file of this export is written into a work folder of its own in
    // the export folder, and the component packs only that: what another
    // export left in the export folder goes into no audit file and stays
    // where it lies. What a killed export left in a work folder goes now.
    RemoveLeftoverWorkFolders(shared, kAuditWorkFolderStem);
    const std::string work = MakeOwnedWorkFolder(shared, kAuditWorkFolderStem);
    if (work.empty())
    {
        outcome.error = std::string(kAuditFailed) + "\n\nDet gick inte att skapa en arbetskatalog i '" + shared + "'.";
        return outcome;
    }
    CExportRunFacts workRun = run;
    workRun.baseFolder = work;
    const std::string folder = GetExportFolder(work);
    std::vector<std::string> notes;
    fileSet.header = MakeExportHeaderFacts(closing, run);
    fileSet.exportFolder = folder;
    const std::string& closingFolder = closing.Environment().closingFolder;
    fileSet.binFolder = closingFolder.empty() ? std::string() : CStandardGetBin(closingFolder).GetBinFilePath("");
    fileSet.automation = request.automation;
    const std::string suffix = GetExportFileSuffix(fileSet.header);
    const CPDate& balanceDate = closing.m_periodEnd[0].HasValue() ? closing.m_periodEnd[0] : closing.m_yearEnd[0];
    const std::string xmlPath = folder + XmlExportFileName(closing.GetOrganisationNumber(), balanceDate.ToText(2, '-'));
    const std::string taxTitle = GetTaxTransferTitle(closing.m_yearEnd[0]);
    const auto fail = [&](const std::string& reason) {
        RemoveAuditWorkFolder(work, shared);
        outcome.error = reason.empty() ? std::string(kAuditFailed) : std::string(kAuditFailed) + "\n\n" + reason;
        if (warnings)
            warnings->insert(warnings->end(), notes.begin(), notes.end());
        return outcome;
    };

    const CAuditFileSetResult set = WriteAuditFileSet(fileSet);
    notes.insert(notes.end(), set.warnings.begin(), set.warnings.end());
    if (!set.ok)
        return fail(set.error);
    // The set's pages as one PDF for the user to look at; one that cannot
    // be written is named and the export goes on.
    std::string pdfWritten;
    if (!request.pdfPath.empty())
    {
        std::string pdfError;
        if (WriteAuditPagesPdf(set.pagesFile, request.pdfPath, pdfError))
            pdfWritten = request.pdfPath;
        else
            notes.push_back(pdfError);
    }

    // The tax and group files only feed the XML export; what they could not
    // write is named, the audit set goes on without it.
    const CTaxTransferResult tax = WriteClosingTaxTransferFile(closing, workRun, false, 0);
    if (!tax.ok)
        notes.push_back(tax.error);
    CGroupTransferInput group;
    group.header = fileSet.header;
    group.exportFolder = folder;
    group.binFolder = fileSet.binFolder;
    group.writeFunctionRows = fileSet.writeFunctionRows;
    const CGroupTransferResult groupResult = WriteGroupTransferFiles(group);
    notes.insert(notes.end(), groupResult.warnings.begin(), groupResult.warnings.end());

    CClosingHooks& hooks = closing.Hooks();
    auto* accounts = dynamic_cast<CKontoHanterare*>(hooks.accounts);
    if (closing.HasVoucherData())
    {
        auto* transactions = dynamic_cast<CTransactionsSection*>(hooks.transactions);
        CSieExportSource source =
            MakeSieExportSource(closing, accounts, transactions ? &transactions->ImportedVouchers() : nullptr,
                                transactions ? &transactions->ClosingTransactions() : nullptr);
        source.programVersion = run.programVersion;
        CExpSIE exporter(source);
        int count = 0;
        if (!exporter.Export(folder + "Trl2Rev" + suffix + ".se", 1, count, false))
            return fail(exporter.GetErrorText());
    }

    // The checklists; a file that cannot be written is named and left out.
    auto* actions = dynamic_cast<CActionsSection*>(hooks.actions);
    const std::string lists =
        BuildActionListsXml(actions ? &actions->General() : nullptr, closing.m_actionNotes[0].Text(),
                            actions ? &actions->AnnualReport() : nullptr, closing.m_actionNotes[1].Text());
    if (!WriteFileViaTemp(folder + "TRL_Atgarder.xml", lists))
        notes.push_back("Kan ej skapa '" + folder + "TRL_Atgarder.xml'.");
    const std::string appendixActions =
        BuildAppendixActionsXml(fileSet.appendixActions ? fileSet.appendixActions() : std::vector<std::string>{});
    if (!WriteFileViaTemp(folder + "TRL_ATG.xml", appendixActions))
        notes.push_back("Kan ej skapa '" + folder + "TRL_ATG.xml'.");

    // The real estate as in the export to other programs; what cannot go
    // along is named, like the tax file's failures.
    std::string property;
    std::string propertyError;
    std::string propertyWarnings;
    if (!BuildPropertyTaxXml(ReadClosingPropertyTax(closing), property, propertyError, &propertyWarnings))
    {
        notes.push_back(propertyError);
        property.clear();
    }
    if (!propertyWarnings.empty())
        notes.push_back(propertyWarnings);

    CXmlExportInput xml;
    xml.propertyTaxSection = property;
    xml.programVersion = run.programVersion;
    xml.today = fileSet.header.today.ToText(2, '-');
    xml.yearEndYear = closing.m_yearEnd[0].GetYear();
    xml.reportLaw = fileSet.header.reportLaw;
    xml.companyForm = hooks.startData ? hooks.startData->GetCompanyForm() : 0;
    xml.auditMode = true;
    xml.exportFolder = folder;
    xml.taxTitle = taxTitle;
    xml.hasImportedVouchers = closing.HasVoucherData();
    xml.createdBy = run.userName;
    xml.noteReferenceSection = ClosingNoteReferenceXml(closing);
    xml.accounts = accounts;
    const std::string document = BuildXmlExport(xml);
    DeleteTaxAndGroupWorkFiles(folder, taxTitle);
    if (!WriteFileViaTemp(xmlPath, document))
        return fail("Kan ej skapa '" + xmlPath + "'.");

    std::string written;
    std::string reason;
    const SAuditSend send = MakeAuditSend(closing, workRun.baseFolder, request);
    if (fileSet.handOver)
        fileSet.handOver();
    const bool sent = SendAuditDataToExchange(send, written, reason);
    std::string target;
    if (sent)
    {
        // The component's name for the file: by the organisation number in
        // the stand-alone version or when the company has no customer number.
        const std::string base = request.standAlone || send.customerNo.empty() ? send.orgNo : send.customerNo;
        const std::string made = FindWrittenAuditFile(WithSlash(written), base);
        target = made;
        // A file the component left in the work folder goes where the user
        // chose, else into the export folder.
        std::string place = request.chosenPath;
        if (place.empty() && made.compare(0, work.size(), work) == 0)
            place = shared + made.substr(made.rfind('/') + 1);
        if (made.empty())
            reason = "Hittar inte revisionsfilen i '" + written + "'.";
        else if (!place.empty() && made != place)
        {
            target = place;
            if (MoveFileOver(made, target) != 0)
            {
                reason = "Kunde inte flytta '" + made + "' till '" + target + "'.";
                target.clear();
            }
        }
    }
    if (!sent || target.empty())
        return fail(reason);
    RemoveAuditWorkFolder(work, shared);
    if (!request.automation && AuditFolderObserver())
        AuditFolderObserver()(target.substr(0, target.rfind('/') + 1));
    if (warnings)
        warnings->insert(warnings->end(), notes.begin(), notes.end());
    outcome.ok = true;
    outcome.files = {target};
    if (!pdfWritten.empty())
        outcome.files.push_back(pdfWritten);
    if (closing.m_writeAccess)
    {
        CPDateEx today;
        today.SetToday();
        lockpage::RecordExportStamp(closing, lockpage::kStampAuditFile, run.userName, today.ToText(2, '-'));
    }
    return outcome;
}
