#include "app/startup_automation.h"

#include <unistd.h>

#include <wx/app.h>

#include <memory>
#include <string>

#include "app/file_open_steps.h"
#include "app/main_window.h"
#include "app/report_text_export.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/command_line.h"
#include "export/automation/automation_application.h"
#include "export/automation/automation_bus.h"
#include "export/automation/automation_documents.h"
#include "export/audit_export.h"
#include "export/export_drivers.h"
#include "export/view/audit_export_work.h"
#include "export/view/export_work.h"
#include "accounts/konto_hanterare.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/report_doc.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/values/key_ratios.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "sie/exp_sie.h"
#include "sie/sie_export_run.h"
#include "transactions/vouchers/trans_section.h"
#include "util/value/char_case.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"

namespace
{
std::string ProgramPath()
{
    char path[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// Nobody sits in front of an automation server: every box is answered with
// its escape result (or its last button) and remembered, so the call that
// raised it can answer with the text instead.
class CSilentPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        if (request.escapeResult != -1)
            return request.escapeResult;
        return request.buttons.empty() ? 1 : static_cast<int>(request.buttons.size());
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
};

struct CAutomationServer
{
    CSilentPresenter presenter;
    CAutomationLock lock;
    std::unique_ptr<CAutomationApplication> application;
    std::unique_ptr<CAutomationBus> bus;
};

std::unique_ptr<CAutomationServer>& Server()
{
    static std::unique_ptr<CAutomationServer> server;
    return server;
}
} // namespace

namespace startup
{
bool ApplyRegistration(const CCommandLine& line, std::string& error)
{
    return line.unregisterServer ? RemoveAutomationServiceFile(error)
                                 : WriteAutomationServiceFile(ProgramPath(), error);
}

bool HandleRegistration(const CCommandLine& line)
{
    if (!line.registerServer && !line.unregisterServer)
        return false;
    std::string error;
    if (!ApplyRegistration(line, error))
        PMessageBoxWarning(error, std::string("OK"));
    return true;
}

void EnsureAutomationRegistration()
{
    const std::string program = ProgramPath();
    std::string error;
    if (!program.empty() && !AutomationServiceFileNames(program) && !WriteAutomationServiceFile(program, error))
        WriteAppLog(error);
}

bool StartAutomationServer(CMainFrame& window, CAppSettings& settings)
{
    auto server = std::make_unique<CAutomationServer>();
    SetMessagePresenter(&server->presenter);
    // A year without a tax rate shows "#" in the ratios built on it. The
    // windows tell it in a box; here a box would make the closing being
    // read look like one in use, so the notice goes into the program's log.
    SetKeyRatioWarning([](const std::string& text) { WriteAppLog(text); });
    // The hidden window's placement and colours are not the user's.
    window.KeepUserSettings();
    CAutomationEnvironment env;
    env.version = CAppSettings::GetProgramVersionText();
    const std::string dataFolder = settings.IsStandAlone() ? settings.GetDataFilesFolder()
                                                           : settings.GetStartData().m_dataFolder;
    env.defaultDataFolder = dataFolder;
    // Callers name folders inside the program's data folder only.
    env.dataRoot = dataFolder;
    CAutomationServer* raw = server.get();
    env.readYears = [raw, &window](const std::string& folder, bool clientRequest, std::string& start,
                                   std::string& end, std::string& interimEnd) {
        raw->presenter.texts.clear();
        GetClosing().Environment().standAlone = !clientRequest;
        // Only read: no last-opened copy, conversion or save is made in a
        // closing that is merely listed.
        const bool opened = OpenClosingToRead(GetClosing(), &window, folder, GetParentFolder(folder));
        CBokfData& closing = GetClosing();
        const bool read = opened && closing.IsOpen() && raw->presenter.texts.empty();
        // A closing the client-manager program saved is refused by a
        // stand-alone read for that reason, not because it is in use: a
        // quiet second look tells which.
        bool otherMode = false;
        if (!read && !clientRequest)
        {
            CProgramStartup::CloseOpenClosing();
            CClosingOpenRequest probe;
            probe.closingFolder = folder;
            probe.companyFolder = GetParentFolder(folder);
            probe.interactive = false;
            probe.silent = true;
            probe.refusedOut = &otherMode;
            OpenClosingFolder(GetClosing(), probe);
        }
        if (read)
        {
            const auto text = [](const CPDate& date) { return date.HasValue() ? date.ToText(2, '-') : std::string(); };
            start = text(closing.m_yearStart[0]);
            end = text(closing.m_yearEnd[0]);
            interimEnd = text(closing.m_periodEnd[0]);
        }
        CProgramStartup::CloseOpenClosing();
        return read ? EYearsRead::kRead : otherMode ? EYearsRead::kOtherMode : EYearsRead::kUnreadable;
    };
    env.runExport = [raw, &window, &settings](const std::string& kind, const CAutomationRequest& request,
                                              const std::string& folder, const std::string& exportFolder,
                                              std::string& path, std::string& error) {
        raw->presenter.texts.clear();
        // A request with a customer number is the client-manager program's.
        GetClosing().Environment().standAlone = request.Get("KundNr").empty();
        const bool opened = window.DoFileOpen(folder, GetParentFolder(folder), settings);
        CBokfData& closing = GetClosing();
        if (!opened || !closing.IsOpen())
        {
            error = !raw->presenter.texts.empty() ? raw->presenter.texts.front()
                                                  : "Kan inte komma åt Tamrellsdata. Eventuellt används filerna "
                                                    "redan av en annan användare.";
            CProgramStartup::CloseOpenClosing();
            return false;
        }
        // A client-manager caller names the company form of this export; the
        // start data get their own back afterwards.
        IStartDataSection* start = closing.Hooks().startData;
        const int form = AutomationCompanyForm(request.Get("CompanyType"));
        const bool setForm = start && !request.Get("KundNr").empty() && form > 0;
        const int savedForm = setForm ? start->GetCompanyForm() : 0;
        if (setForm)
            start->SetCompanyForm(form);
        bool done = false;
        if (TextEqualsNoCase(kind, "XML"))
        {
            const CExportOutcome outcome = ExportToOtherPrograms(closing, ExportRunFactsOf(closing), false,
                                                                 exportFolder + "TRLCOMXMLExport.xml");
            done = outcome.ok;
            path = done ? outcome.files.front() : std::string();
            error = outcome.error;
        }
        else if (TextEqualsNoCase(kind, "SIE") || TextEqualsNoCase(kind, "TransSIE"))
        {
            auto* transactions = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions);
            CSieExportSource source = MakeSieExportSource(
                closing, dynamic_cast<CKontoHanterare*>(closing.Hooks().accounts),
                transactions ? &transactions->ImportedVouchers() : nullptr,
                transactions ? &transactions->ClosingTransactions() : nullptr);
            source.programVersion = CAppSettings::GetProgramVersionText();
            CExpSIE exporter(source);
            int count = 0;
            path = exportFolder + "TRLCOMSieExport.se";
            done = exporter.Export(path, TextEqualsNoCase(kind, "SIE") ? 0 : 2, count, false);
            if (!done)
            {
                error = exporter.GetErrorText().empty() ? "Exporten avbröts" : exporter.GetErrorText();
                path.clear();
            }
        }
        else if (TextEqualsNoCase(kind, "KTR"))
        {
            // The exchange component writes the audit file into the
            // caller's folder; the answer names the file it wrote.
            CAuditExportRequest audit;
            audit.standAlone = closing.Environment().standAlone;
            audit.automation = true;
            audit.savePathIn = exportFolder;
            audit.customerNo = request.Get("KundNr");
            const CExportOutcome outcome =
                ExportAuditFile(closing, ExportRunFactsOf(closing), AuditSourcesOf(closing), audit);
            done = outcome.ok;
            path = done ? outcome.files.front() : std::string();
            error = outcome.error;
        }
        else if (IsAutomationDocumentKind(kind))
        {
            CAnnualReportPrintSource source;
            auto* report = GetAnnualReportPrintSource(source) ? dynamic_cast<CReportCtrl*>(source.report) : nullptr;
            CAutomationDocuments documents;
            documents.balanceSheet = &BrRr().balanceSheet;
            documents.incomeStatement = &BrRr().incomeStatement;
            documents.hasReport = report && report->GetDataDoc();
            documents.writeReportText = [](const std::string& target, std::string& reason) {
                return ExportAnnualReportDocuments(target, reason, false, true, true);
            };
            documents.writeReportData = [report](const std::string& target) {
                bool picturesLeftOut = false;
                return report && report->ExportData(target, picturesLeftOut);
            };
            done = ExportAutomationDocument(kind, documents, exportFolder, path, error);
        }
        if (setForm)
            start->SetCompanyForm(savedForm);
        CProgramStartup::CloseOpenClosing();
        return done;
    };
    server->application = std::make_unique<CAutomationApplication>(env, server->lock);
    server->bus = std::make_unique<CAutomationBus>(*server->application, [&window] {
        // The last caller has gone: the automation start ends. The name goes
        // first, so that a caller arriving now is served by a new server
        // while those that already called here are answered before the end.
        if (Server() && Server()->bus)
            Server()->bus->ReleaseName();
        window.CallAfter([&window] {
            window.Close(true);
            if (wxTheApp)
                wxTheApp->ExitMainLoop();
        });
    });
    std::string error;
    if (!server->bus->Start(error))
    {
        WriteAppLog(error);
        SetMessagePresenter(nullptr);
        return false;
    }
    Server() = std::move(server);
    return true;
}
} // namespace startup
