#include "app/mainframe/frame_work_commands.h"

#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/frame/app_main_frame.h"
#include "app/frame/base_dialog.h"
#include "app/frame/dialog_page_view.h"
#include "app/frame/help_request.h"
#include "app/frame/work_registry.h"
#include "app/frame/update_check.h"
#include "app/lifecycle/client_manager.h"
#include "app/lifecycle/template_download.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "print/printer_system.h"
#include "util/file/shell.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/print/brrr_print.h"
#include "report/view/modal_preview_dlg.h"
#include "util/value/res_string.h"
#include "closing/settings/app_settings.h"
#include "util/file/message_box.h"
#include "util/value/format.h"

namespace
{
constexpr int kTextNoRemoteSupport = 23091;
constexpr int kTextCannotStart = 23092;
constexpr int kTextNoLinkedProgram = 28600;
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


void DownloadTemplates()
{
    CAppSettings& settings = CAppSettings::Get();
    const auto fetch = [](const std::string& url, std::string& body, std::string& error) {
        CCurlFetcher fetcher;
        return fetcher.Get(url, body, error);
    };
    const templatedownload::SDownloadResult result = templatedownload::DownloadTemplateSet(
        settings.GetSettingString(kTemplatesAddressKey), settings.GetTemplateFilePath(std::string()), fetch,
        kTemplatesAddressKey);
    for (size_t i = 0; i < result.messages.size(); ++i)
    {
        if (result.installed && i + 1 == result.messages.size())
            PMessageBoxInfo(result.messages[i], std::string("OK"));
        else
            PMessageBoxWarning(result.messages[i], std::string("OK"));
    }
}
} // namespace

const std::vector<SLinkedProgram>& LinkedPrograms()
{
    static const std::vector<SLinkedProgram> links = {
        {33076, "FixedAssetProgram", "Larnex Ormaro"},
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
    return page ? page->GetHelpId() : 0;
}

bool OpenManual(const std::string& programFolder)
{
    std::string path = programFolder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += kManualFile;
    return ShellOpenFile(path, std::string(), programFolder) == kShellOpenOk;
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
    // The manual opens quietly: a missing file or opener says nothing.
    registry.RegisterCommand(kCmdManual, [](const SWorkContext&) { OpenManual(ProgramFolderOfExecutable()); });
    // The printer the print runs use, chosen with the printing system's dialog.
    registry.RegisterCommand(kCmdPrinterSetup, [](const SWorkContext&) {
        CPrinterNames names;
        CPrinterMode mode;
        GetPrinterSystem().GetCurrentPrinter(names, mode);
        GetPrinterSystem().ShowPrintDialog(names, mode);
    });
    // The documents of the annual report belong to the page that shows them
    // (the frame hands the command to it); elsewhere the key does nothing.
    registry.RegisterCommand(kCmdReportDocuments, [](const SWorkContext&) {});
    // 33023 (bring the client-manager program forward) stays unregistered:
    // no client-manager program is started from here.
    registry.RegisterCommand(33088, [](const SWorkContext&) { clientmanager::Get().Call(4, std::string()); });
    registry.RegisterCommand(33045, [](const SWorkContext&) { clientmanager::Get().Call(5, std::string()); });
    registry.RegisterCommand(40821, [](const SWorkContext&) { RunRemoteSupport(); });
    for (const SLinkedProgram& link : LinkedPrograms())
        registry.RegisterCommand(link.command, [&link](const SWorkContext& context) {
            RunLinkedProgram(link, ClosingArguments(context));
        });
    registry.RegisterCommand(33096, [](const SWorkContext&) { DownloadTemplates(); });
    for (const int command : {kCmdBalanceReport, kCmdIncomeReport})
        registry.RegisterCommand(command, [command](const SWorkContext& context) {
            std::unique_ptr<CPrintHandler> job = MakeStatementReportJob(command == kCmdBalanceReport);
            if (!job)
            {
                PMessageBoxInfo(LoadResString(kTextNothingToPrint), std::string("OK"));
                return;
            }
            CModalPreviewDlg preview(context.parent, std::move(job));
            preview.ShowModal();
        });
    registry.RegisterCommand(kCmdHelp, [](const SWorkContext& context) {
        if (auto* frame = dynamic_cast<CAppMainFrame*>(context.parent))
        {
            const unsigned long helpId = ShownPageHelpId(*frame);
            frame->ShowHelp(helpId, helpId != 0 ? kHelpContext : kHelpContents);
        }
    });
}
