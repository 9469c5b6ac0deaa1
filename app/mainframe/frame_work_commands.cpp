#include "app/mainframe/frame_work_commands.h"

#include <wx/aui/auibook.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/help_request.h"
#include "ui/frame/page_table.h"
#include "ui/frame/work_registry.h"
#include "ui/frame/update_check.h"
#include "app/lifecycle/accounting_source.h"
#include "app/mainframe/conversation_data_link.h"
#include "app/mainframe/downloaded_template_check.h"
#include "app/lifecycle/balance_update.h"
#include "company/client_manager.h"
#include "closing/closing_change.h"
#include "app/lifecycle/year_import.h"
#include "online/template_download.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/constants/constant_handler.h"
#include "sie/import_sie_konto.h"
#include "sie/link/accounting_program_link.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_work.h"
#include "transactions/vouchers/trans_section.h"
#include "print/print_handler.h"
#include "print/printer_system.h"
#include "util/file/deferred_open.h"
#include "util/file/shell.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/print/brrr_print.h"
#include "print/view/modal_preview_dlg.h"
#include "ui/frame/mdi_dialog.h"
#include "util/value/res_string.h"
#include "closing/settings/app_settings.h"
#include "export/view/export_work.h"
#include "export/view/audit_export_work.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/file/path.h"

#include <filesystem>

namespace
{
constexpr int kTextNoRemoteSupport = 23091;
constexpr int kTextCannotStart = 23092;
constexpr int kTextNoLinkedProgram = 28600;
constexpr int kTextProgramNotInstalled = 23090;
constexpr int kCmdHelp = 57670;
constexpr int kCmdBalanceReport = 32860;
constexpr int kCmdIncomeReport = 32861;
constexpr int kTextNothingToPrint = 28601;
constexpr int kCmdReportDocuments = 33012;
constexpr int kCmdManual = 33149;
constexpr int kCmdPrinterSetup = 57606;
constexpr char kManualFile[] = "handbok.pdf";

// The program with its arguments, each one word, without a shell.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty() || program[0] != '/')
        return false;
    std::vector<wxString> words{wxString::FromUTF8(program)};
    for (const std::string& argument : arguments)
        words.push_back(wxString::FromUTF8(argument));
    std::vector<const wchar_t*> argv;
    for (const wxString& word : words)
        argv.push_back(word.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

void RunRemoteSupport()
{
    const std::string program = CAppSettings::Get().GetSettingString(kRemoteSupportKey);
    if (program.empty())
    {
        PMessageBoxInfo(FormatResArgs(kTextNoRemoteSupport, std::string(kRemoteSupportKey)), std::string("OK"));
        return;
    }
    if (!StartProgram(program, {}))
        PMessageBoxWarning(FormatResArgs(kTextCannotStart, program), std::string("OK"));
}

// The open closing's folder, the one word a linked program gets.
std::vector<std::string> ClosingArguments(const SWorkContext& context)
{
    if (!context.closing || !context.closing->IsOpen() || context.closing->Environment().closingFolder.empty())
        return {};
    return {context.closing->Environment().closingFolder};
}


accountingsource::IAccountingDataLink*& InstalledDataLink()
{
    static accountingsource::IAccountingDataLink* link = nullptr;
    return link;
}

// The link as the update uses it: the program it links is remembered.
class CLinkedProgramLink : public accountingsource::IAccountingDataLink
{
public:
    explicit CLinkedProgramLink(accountingsource::IAccountingDataLink& link) : m_link(link) {}
    bool IsSmallProgramInstalled() override { return m_link.IsSmallProgramInstalled(); }
    bool ChooseProgram(int& program) override { return m_link.ChooseProgram(program); }
    void LinkProgram(int program) override
    {
        linked = program;
        m_link.LinkProgram(program);
    }
    std::string GetClientManagerVersion() override { return m_link.GetClientManagerVersion(); }
    std::string CheckAccountingAccess(const std::string& customer, const std::string& yearStart,
                                      const std::string& yearEnd, const std::string& user, int program) override
    {
        return m_link.CheckAccountingAccess(customer, yearStart, yearEnd, user, program);
    }
    bool ExportSmallProgram(const std::string& fiscalYear, std::string& sie2, std::string& sie4,
                            std::string& error) override
    {
        return m_link.ExportSmallProgram(fiscalYear, sie2, sie4, error);
    }
    bool FindCompany(const std::string& companyFolder, std::string& programFile, std::string& programCompany) override
    {
        return m_link.FindCompany(companyFolder, programFile, programCompany);
    }
    bool ExportLargeProgram(const std::string& programFile, const std::string& programCompany,
                            const std::string& fiscalYear, std::string& sie2, std::string& sie4) override
    {
        return m_link.ExportLargeProgram(programFile, programCompany, fiscalYear, sie2, sie4);
    }
    int linked = 0;

private:
    accountingsource::IAccountingDataLink& m_link;
};

std::string DashedDate(const CPDate& date)
{
    std::string text;
    if (date.IsValid())
        date.FormatText(text, 2, '-');
    return text;
}

// The balance updates over the context's open closing and the frame.
class CFrameBalanceSteps : public balanceupdate::IBalanceUpdateSteps
{
public:
    explicit CFrameBalanceSteps(const SWorkContext& context) : m_context(context) {}

    bool HasExportedTransactions() override
    {
        auto* transactions = Transactions();
        return transactions && HasExportedClosingTransactions(transactions->ClosingTransactions());
    }

    bool AskYesNo(int textId) override
    {
        return PMessageBoxQuestion(LoadResString(textId), std::string("&Ja;&Nej"), 1, 2) == 1;
    }

    bool FetchFromProgram(int& program, std::string& balances, std::string& vouchers) override
    {
        CAppSettings& settings = CAppSettings::Get();
        CBokfData& closing = *m_context.closing;
        accountingsource::SDataSourceRequest request;
        request.standAlone = settings.IsStandAlone();
        request.testMode = settings.IsTestMode();
        request.companyFolder = closing.Environment().companyFolder;
        request.startProgram = program;
        accountingsource::TakeStartData(request, settings.GetStartData());
        request.yearStart = closing.m_yearStart[0];
        request.yearEnd = closing.m_yearEnd[0];
        request.fiscalYearText = DashedDate(request.yearStart) + " - " + DashedDate(request.yearEnd);
        CConversationDataLink conversation(closing.Environment().closingFolder, DefaultAccountingProgramChannel());
        CLinkedProgramLink link(InstalledDataLink() ? *InstalledDataLink() : conversation);
        const bool fetched = accountingsource::SelectAccountingDataSource(link, request, balances, vouchers);
        if (link.linked == accountingsource::kProgramLarge || link.linked == accountingsource::kProgramSmall)
        {
            program = link.linked;
            closing.m_integrationChoice.SetValue(program);
        }
        // Where this system could not ask the linked program (no start data
        // naming its file and company, or not a program it reaches), nothing
        // has told the user yet: said plainly here.
        if (!fetched && !InstalledDataLink() && !conversation.AskedTheProgram() &&
            !accountingsource::GetAccountingProgramName(link.linked).empty())
            PMessageBoxWarning(FormatArgs(LoadResString(kTextProgramNotInstalled),
                                          accountingsource::GetAccountingProgramName(link.linked)),
                               std::string("OK"));
        return fetched;
    }

    bool ImportFiles(const std::string& programName, const std::string& balances, const std::string& vouchers) override
    {
        return RunSieFilesImport(m_context, balances, vouchers, programName);
    }

    void RecordSource(const std::string& text) override
    {
        m_context.closing->m_sieFileRead = text;
        m_context.closing->SetModified(true);
    }

    void DeleteFetchedFiles(const std::string& balances, const std::string& vouchers) override
    {
        std::error_code error;
        for (const std::string& file : {balances, vouchers})
            if (!file.empty())
                std::filesystem::remove(file, error);
    }

    // Every open page and the frame's title.
    void UpdatePages() override { GetPageTable().BroadcastUpdate(); }

    startguide::SYearImport FindYearFiles() override
    {
        const CBokfData& closing = *m_context.closing;
        const std::string folder = GetSieFolder(closing, true);
        return yearimport::FindYearFiles(folder, DashedDate(closing.m_yearStart[0]), DashedDate(closing.m_yearEnd[0]));
    }

    bool ChooseYearSieFile(const startguide::SYearImport& found, std::string& file, bool& holdsVouchers) override
    {
        CSieFileChoice choice;
        choice.parent = m_context.parent;
        choice.inputs.folder = found.folder;
        choice.inputs.filterByYear = true;
        choice.inputs.yearStart = m_context.closing->m_yearStart[0];
        choice.inputs.yearEnd = m_context.closing->m_yearEnd[0];
        choice.inputs.companyName = m_context.closing->GetCompanyName();
        if (choice.RunList() != wxID_OK)
            return false;
        file = choice.GetSie2Path();
        holdsVouchers = !choice.GetSie4Path().empty();
        return !file.empty();
    }

    bool LoadYearMappingTable(const std::string& file) override
    {
        return yearimport::LoadYearMappingTable(dynamic_cast<CKontoHanterare*>(m_context.closing->Hooks().accounts),
                                                file);
    }

    void Warn(int textId, const std::vector<std::string>& arguments) override
    {
        const auto at = [&](size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
        PMessageBoxWarning(FormatArgs(LoadResString(textId), at(0), at(1), at(2)), std::string("OK"));
    }

private:
    CTransactionsSection* Transactions()
    {
        return dynamic_cast<CTransactionsSection*>(m_context.closing->Hooks().transactions);
    }

    SWorkContext m_context;
};

bool HasOpenClosing(const SWorkContext& context)
{
    return context.closing && context.closing->IsOpen();
}
} // namespace

void DownloadTemplates(const DownloadFetch& fetch)
{
    // The templates are not replaced under an open closing: the work windows
    // go (but "Min sida"), a changed closing is saved and the closing closed.
    // A window or a save that refuses ends the command.
    CAppMainFrame* frame = GetAppMainFrame();
    if (frame && !frame->CloseClosing())
        return;
    if (frame)
        frame->RefreshNavigation();
    CAppSettings& settings = CAppSettings::Get();
    const DownloadFetch httpsFetch = [](const std::string& url, std::string& body, std::string& error) {
        CCurlHttpClient fetcher;
        return fetcher.Get(url, body, error);
    };
    // The program's template folder; one that is not there yet is made, so
    // the set has a place to go.
    const std::string folder = settings.GetTemplateFilePath(std::string());
    if (folder.empty())
        return;
    CreateFolderTree(folder);
    const templatedownload::SDownloadResult result = templatedownload::DownloadTemplateSet(
        settings.GetSettingString(kTemplatesAddressKey), folder, fetch ? fetch : httpsFetch, kTemplatesAddressKey,
        &CheckDownloadedTemplate);
    if (result.installed)
    {
        // New templates: the rates are read again into the constants and
        // every appendix computes again.
        CConstantHandler::GetProgramStore().ReadRatesFile();
        if (CAppendixWork* work = GetAppendixWork())
            work->Blocks().RefreshAllBlocks();
    }
    for (size_t i = 0; i < result.messages.size(); ++i)
    {
        if (result.installed && i + 1 == result.messages.size())
            PMessageBoxInfo(result.messages[i], std::string("OK"));
        else
            PMessageBoxWarning(result.messages[i], std::string("OK"));
    }
}

void SetAccountingDataLink(accountingsource::IAccountingDataLink* link)
{
    InstalledDataLink() = link;
}

bool RunBalanceUpdateFromProgram(const SWorkContext& context)
{
    // The new balances change the closing: as the other imports, never in
    // one that may not be written, and in a locked one only once unlocked.
    if (!HasOpenClosing(context) ||
        !ConfirmClosingChange(*context.closing, IsClosingWritable(*context.closing), CBokfData::kPartClosing))
        return false;
    CFrameBalanceSteps steps(context);
    return balanceupdate::UpdateFromAccountingProgram(steps, context.closing->m_integrationChoice.GetValue());
}

bool RunBalanceUpdateFromClientManager(const SWorkContext& context)
{
    if (!HasOpenClosing(context))
        return false;
    CFrameBalanceSteps steps(context);
    return balanceupdate::UpdateFromClientManager(steps, clientmanager::kProgramName);
}

const std::vector<SLinkedProgram>& LinkedPrograms()
{
    static const std::vector<SLinkedProgram> links = {
        {33044, "AuditProgram", "Larnex Nodra"},
        {33067, "TaxProgram", "Larnex Fjolm/Vadrik/Senla"},
        {33090, "TaxProgram", "Larnex Fjolm/Vadrik/Senla"},
    };
    return links;
}

bool RunLinkedProgram(const SLinkedProgram& link, const std::vector<std::string>& arguments)
{
    const std::string program = CAppSettings::Get().GetSettingString(link.settingKey);
    if (program.empty())
    {
        PMessageBoxInfo(FormatResArgs(kTextNoLinkedProgram, std::string(link.name), std::string(link.settingKey)),
                        std::string("OK"));
        return false;
    }
    if (!StartProgram(program, arguments))
    {
        PMessageBoxWarning(FormatResArgs(kTextCannotStart, program), std::string("OK"));
        return false;
    }
    return true;
}

std::unique_ptr<CPrintHandler> MakeStatementReportJob(bool balance)
{
    CBrRrState& state = BrRr();
    if (!GetClosing().IsOpen() || (balance ? state.balanceSheet : state.incomeStatement).GetCount() == 0)
        return nullptr;
    // The printout works on a copy: computing its amounts leaves the
    // closing's rows as they are.
    auto rows = std::make_shared<CBrRrTreeNodePtrList>();
    rows->CopyFrom(balance ? state.balanceSheet : state.incomeStatement);
    auto job = std::make_unique<CPrintHandler>();
    auto print = std::make_unique<CBrRrPrint>(*rows, balance ? 0 : kPrintIncomeStatement);
    job->AddHeaderHookA(print.get(), 0);
    job->AddOwnedPrintData(std::move(print), 0);
    job->SetPreview(1);
    const bool laidOut = job->PreparePrinterPages(1, 10000) && job->GetPageStore().GetPageCount() > 0;
    return laidOut ? std::move(job) : nullptr;
}

unsigned long ShownPageHelpId(const CAppMainFrame& frame)
{
    const auto* view = dynamic_cast<const CDialogPageView*>(frame.GetActiveView());
    const CBaseDialog2* page = view ? view->GetDialog() : nullptr;
    // A window beside the pages (a preview) has a help id of its own.
    if (const auto* mdi = dynamic_cast<const CBaseMDI*>(frame.GetNotebook()->GetCurrentPage()); !view && mdi)
        return mdi->GetHelpContext();
    return page ? page->GetHelpId() : 0;
}

bool OpenManual(const std::string& programFolder)
{
    std::string path = programFolder;
    AddTrailingSlash(path);
    path += kManualFile;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        PMessageBoxWarning("Ingen handbok är installerad: filen " + path + " finns inte.", std::string("OK"));
        return false;
    }
    if (ShellOpenFile(path, std::string(), programFolder) == kShellOpenOk)
        return true;
    PMessageBoxWarning("Handboken " + path + " kunde inte öppnas: inget program för PDF-filer kunde startas.",
                       std::string("OK"));
    return false;
}

std::string ProgramFolderOfExecutable()
{
    const std::string executable = wxStandardPaths::Get().GetExecutablePath().utf8_string();
    const size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash + 1);
}

void RegisterFrameWorkCommands()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    // The manual, also the Hjälp menu's "Handbok"; a missing file or opener is said.
    for (int command : {kCmdManual, cmd::kManual})
        registry.RegisterCommand(command, [](const SWorkContext&) { OpenManual(ProgramFolderOfExecutable()); });
    // The printer the print runs use, chosen with the printing system's dialog.
    registry.RegisterCommand(kCmdPrinterSetup, [](const SWorkContext&) {
        CPrinterNames names;
        ChooseCurrentPrinter(names);
    });
    // The documents of the annual report belong to the page that shows them
    // (the frame hands the command to it); elsewhere the key does nothing.
    registry.RegisterCommand(kCmdReportDocuments, [](const SWorkContext&) {});
    // 33023 (not stand-alone): the client-manager program the start data
    // name, started with the customer number; a window of it already open
    // comes to the front.
    registry.RegisterCommand(
        33023,
        [](const SWorkContext&) {
            const CKHAppData& start = CAppSettings::Get().GetStartData();
            if (start.m_clientProgramPath.empty())
                return;
            AllowForegroundForProcess(start.m_productName);
            if (!StartProgram(start.m_clientProgramPath, {start.m_customerNumber}))
                PMessageBoxWarning(FormatResArgs(kTextCannotStart, start.m_clientProgramPath), std::string("OK"));
            if (start.m_productName.empty())
                return;
            if (const std::optional<SDesktopWindow> window = FindWindowWithTitle(start.m_productName, false))
                RaiseDesktopWindow(window->id);
        },
        [](const SWorkContext&) {
            return !CAppSettings::Get().IsStandAlone() && !CAppSettings::Get().GetStartData().m_clientProgramPath.empty();
        });
    registry.RegisterCommand(33088, [](const SWorkContext& context) {
        if (context.closing)
            clientmanager::Get().Run(clientmanager::RequestFor(*context.closing, 3));
    });
    registry.RegisterCommand(33045, [](const SWorkContext& context) { RunBalanceUpdateFromClientManager(context); });
    registry.RegisterCommand(33039, [](const SWorkContext& context) { RunBalanceUpdateFromProgram(context); });
    registry.RegisterCommand(40821, [](const SWorkContext&) { RunRemoteSupport(); });
    for (const SLinkedProgram& link : LinkedPrograms())
    {
        if (link.command == 33067 || link.command == 33090)
        {
            // The files first; the program the setting names (if any) then
            // starts on the closing.
            registry.RegisterCommand(link.command, [&link](const SWorkContext& context) {
                if (RunExportToOtherProgramsCommand(context) &&
                    !CAppSettings::Get().GetSettingString(link.settingKey).empty())
                    RunLinkedProgram(link, ClosingArguments(context));
            });
            continue;
        }
        if (link.command == 33044)
        {
            // The audit file first; then the audit program, when one is set.
            registry.RegisterCommand(link.command, [&link](const SWorkContext& context) {
                if (RunAuditExportCommand(context) && !CAppSettings::Get().GetSettingString(link.settingKey).empty())
                    RunLinkedProgram(link, ClosingArguments(context));
            });
            continue;
        }
        registry.RegisterCommand(link.command, [&link](const SWorkContext& context) {
            RunLinkedProgram(link, ClosingArguments(context));
        });
    }
    InstallExportHooks();
    registry.RegisterCommand(33096, [](const SWorkContext&) { DownloadTemplates(); });
    for (const int command : {kCmdBalanceReport, kCmdIncomeReport})
        registry.RegisterCommand(command, [command](const SWorkContext& context) {
            std::unique_ptr<CPrintHandler> job = MakeStatementReportJob(command == kCmdBalanceReport);
            if (!job)
            {
                PMessageBoxInfo(LoadResString(kTextNothingToPrint), std::string("OK"));
                return;
            }
            CModalPreviewDlg::Run(context.parent, std::move(job));
        });
    registry.RegisterCommand(kCmdHelp, [](const SWorkContext& context) {
        if (auto* frame = dynamic_cast<CAppMainFrame*>(context.parent))
        {
            const unsigned long helpId = ShownPageHelpId(*frame);
            frame->ShowHelp(helpId, helpId != 0 ? kHelpContext : kHelpContents);
        }
    });
}
