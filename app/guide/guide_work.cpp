/*
 * Connects the guide's dialogs and closing-file commands to the work registry and runs the steps
 * behind them. What they need from the main frame goes through one static set of hooks, looked up
 * when a command runs, with defaults for showing pages and running commands. Receiving, backup and
 * restore call CloseAndSave before they touch closing files and stop when it returns false;
 * sending hands the same step on to RunSendClosing. RegisterGuideWork has to come after any
 * new-closing command of the frame, since it leaves an existing one in place.
 */
#include "app/guide/guide_work.h"

#include <wx/toplevel.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/help_request.h"
#include "ui/frame/work_registry.h"
#include "app/backup/backup.h"
#include "app/backup/backup_environment.h"
#include "app/guide/frame_link_commands.h"
#include "company/exchange_service.h"
#include "app/guide/model/guide_texts.h"
#include "company/received_closing.h"
#include "app/guide/model/send_closing.h"
#include "app/guide/model/start_page_model.h"
#include "app/guide/new_closing_guide.h"
#include "app/guide/report_file_commands.h"
#include "app/guide/send_closing_dlg.h"
#include "app/guide/small_dialogs.h"
#include "app/guide/start_sida_dlg.h"
#include "app/guide/welcome_dlg.h"
#include "app/lifecycle/file_open.h"
#include "blocks/blk_data2.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "closing/company_file.h"
#include "closing/settings/app_settings.h"
#include "sie/view/sie_work.h"
#include "util/file/folder_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

#include <wx/app.h>

namespace {

constexpr int kCmdWelcome = 33150;
constexpr int kCmdOpen = 33061;
constexpr int kCmdNewClosing = 33062;
constexpr int kCmdSend = 33084;
constexpr int kCmdReceive = 33085;
constexpr int kCmdBackup = 33086;
constexpr int kCmdValueHelp = 33064;
constexpr int kCmdRestore = 33087;
constexpr int kCmdWorkflowHelp = 33055;
constexpr int kCmdChecklistHelp = 33161;
constexpr unsigned long kHelpTopicBase = 0x10000;
constexpr const char* kProgramName = "Larnex Tamrell";

// A function-local static exists from its first use, so the hooks can be set or read at any point
// of the start-up.
SGuideFrameHooks& Hooks()
{
    static SGuideFrameHooks hooks;
    return hooks;
}

// Null when there is no app object yet or when the top window is of another class.
CAppMainFrame* MainFrame()
{
    return wxTheApp ? dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
}

bool DefaultShowPage(int pageId)
{
    CAppMainFrame* frame = MainFrame();
    return frame && frame->ShowPage(pageId);
}

// The work registry is tried first, and its handler gets a context without a closing, so a handler
// that needs one must fetch the program's own, as SendClosing and NewClosing do. An unregistered
// command is posted to the top window as a menu event and thus runs only after the current event
// has been handled.
void DefaultRunCommand(int command)
{
    if (const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(command))
    {
        (*handler)(SWorkContext{nullptr, MainFrame()});
        return;
    }
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
    {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        wxPostEvent(top, event);
    }
}

void Warn(const std::string& text)
{
    PMessageBoxWarning(text, std::string("OK"));
}

// A missing hook counts as success. When the hook itself returns false, the caller must stop
// before changing any files.
bool CloseAndSave()
{
    const auto& close = GetGuideFrameHooks().closeAndSave;
    return !close || close();
}

void OpenClosing(const std::string& closingFolder, const std::string& companyFolder)
{
    if (const auto& open = GetGuideFrameHooks().openClosing)
        open(closingFolder, companyFolder);
}

// Works in two run modes. Stand-alone, the file is received under the data folder, the company
// number comes from the file, and the closing is then checked, placed and opened here. Otherwise
// the current company's folder and numbers are passed to the component and nothing is placed or
// opened afterwards.
void ReceiveClosing()
{
    std::unique_ptr<IExchangeService> service = CreateExchangeService();
    // Tested before CloseAndSave, so that a missing component does not cost the user the open
    // closing.
    if (!service)
    {
        Warn(ExchangeMissingText());
        return;
    }
    if (!CloseAndSave())
        return;
    CAppSettings& settings = CAppSettings::Get();
    // The client-manager version receives into the current company, whose
    // number the component compares with the file's.
    const bool standAlone = settings.IsStandAlone();
    const CKHAppData& start = settings.GetStartData();
    const std::string dataDir =
        WithTrailingSlash(standAlone ? settings.GetDataFilesFolder() : settings.GetCompanyFolder());
    SReceivedClosing received;
    std::string error;
    service->SetHeaderText(kProgramName);
    if (!service->ReceiveTamrell(dataDir, settings.GetLastDiskPath(), standAlone ? "" : start.m_orgNo.ToText(0),
                                 standAlone ? "" : start.m_customerNumber, standAlone, received, error))
    {
        // Without a text the component has told the user already.
        if (!error.empty())
            Warn(FormatArgs(LoadResString(guide_texts::kExchangeError).c_str(), error));
        return;
    }
    // The remembered disk path is replaced only when the component reports one; an empty path
    // would wipe it.
    if (!received.savePathOut.empty())
        settings.SetLastDiskPath(received.savePathOut);
    // Without an organisation number there is no name for the company folder, so nothing can be
    // placed.
    if (!settings.IsStandAlone() || received.orgNo.empty())
        return;
    // The check answers with the text to show; an empty text means that it found no problem.
    const std::string problem = CheckReceivedClosing(received);
    if (!problem.empty())
    {
        Warn(problem);
        return;
    }
    // The company's folder is named by its organisation number.
    std::string companyFolder = dataDir;
    AppendPath(companyFolder, received.orgNo.c_str());
    AddTrailingSlash(companyFolder);
    const auto ask = [](const std::string& question) {
        // Only the first button agrees; every other result counts as a refusal.
        return PMessageBoxQuestion(question, LoadResString(guide_texts::kChangeFormButtons), 2, 2) == 1;
    };
    if (!PlaceReceivedCompanyFile(companyFolder, received, ask, error))
    {
        Warn(error);
        return;
    }
    // A closing sent from the other run mode is marked for this one first.
    const std::string closingFolder = companyFolder + received.closing + '/';
    // With dataDir "data/", orgNo "123" and closing "c1" the folder is "data/123/c1/". A closing
    // that could not be marked is not opened.
    if (MarkTakenInClosing(closingFolder))
        OpenClosing(closingFolder, companyFolder);
}

void OpenLastSaved();

// Gathers values and callbacks for RunSendClosing, which decides the order of the steps. Several
// callbacks capture locals of this function by reference, `env` among them, so they may be used
// only until RunSendClosing returns and must not be kept.
void SendClosing(const SWorkContext& context)
{
    CAppSettings& settings = CAppSettings::Get();
    const auto& hooks = GetGuideFrameHooks();
    SSendEnvironment env;
    env.standAlone = settings.IsStandAlone();
    env.dataFolder = WithTrailingSlash(settings.GetDataFilesFolder());
    env.lastDiskPath = settings.GetLastDiskPath();
    // Under the client manager the company is the one in the start data, so its number, name and
    // folder are filled in before the dialog is shown.
    if (!env.standAlone)
    {
        const CKHAppData& start = settings.GetStartData();
        env.customerNo = start.m_customerNumber;
        env.orgNo = start.m_orgNo.ToText(0);
        env.name = start.m_companyName;
        env.basDir = WithTrailingSlash(settings.GetCompanyFolder());
        // A form of 0 or less means that none is given: 3 becomes "3", while 0 becomes an empty
        // text.
        env.companyType = start.m_companyForm > 0 ? std::to_string(start.m_companyForm) : std::string();
    }
    // The open closing is closed before the dialog shows, and the page that
    // asked goes with it: the dialog belongs to the main window instead.
    wxWindow* const parent = context.parent ? wxGetTopLevelParent(context.parent) : nullptr;
    // The context has no closing when the command came through DefaultRunCommand; the program's
    // own closing is asked then.
    const CBokfData& open = context.closing ? *context.closing : GetClosing();
    env.closingOpen = open.IsOpen();
    // The closing that is open now: the dialog chooses it first, and it is
    // opened again afterwards.
    const std::string openClosing = env.closingOpen ? WithTrailingSlash(open.Environment().closingFolder) : "";
    // Both folders are copied now because closing empties the object they come from. If the
    // company folder is not known, the closing's parent folder takes its place: "data/123/c1/"
    // gives "data/123/".
    const std::string openCompany =
        env.closingOpen ? WithTrailingSlash(open.Environment().companyFolder.empty()
                                                ? GetParentFolder(openClosing)
                                                : open.Environment().companyFolder)
                        : "";
    env.createService = [] { return CreateExchangeService(); };
    env.closeAndSave = CloseAndSave;
    env.clearClosing = [&hooks] {
        if (hooks.refreshNavigation)
            hooks.refreshNavigation();
    };
    env.choose = [&](SSendChoice& choice) {
        std::string lastCompany, lastClosing;
        settings.GetLastOpened(lastCompany, lastClosing);
        // An open closing goes before the pair from the settings. The names are taken from its
        // path: "data/123/c1/" presets company "123" and closing "c1".
        if (!openClosing.empty())
        {
            lastCompany = folderops::ClosingNameFromFolder(GetParentFolder(openClosing));
            lastClosing = folderops::ClosingNameFromFolder(openClosing);
        }
        // The client's closings lie in the data folder of its start data,
        // below the company folder the component is given.
        const std::string closings =
            env.standAlone ? env.basDir : WithTrailingSlash(settings.GetStartData().m_dataFolder);
        return RunSendClosingDialog(parent, env.standAlone, env.dataFolder, closings, choice, lastCompany,
                                    lastClosing);
    };
    env.openClosing = [&hooks](const std::string& closingFolder, const std::string& companyFolder) {
        if (hooks.readClosing)
            return hooks.readClosing(closingFolder, companyFolder);
        // With neither hook set the answer is false, which tells the sending run that nothing was
        // opened.
        return hooks.openClosing && hooks.openClosing(closingFolder, companyFolder);
    };
    // Goes back to the closing that was open at the start; only if there was none is the last one
    // from the settings opened.
    env.reopenLast = [&] {
        if (openClosing.empty())
            OpenLastSaved();
        else
            OpenClosing(openClosing, openCompany);
    };
    env.setLastDiskPath = [&settings](const std::string& path) { settings.SetLastDiskPath(path); };
    env.warn = Warn;
    RunSendClosing(env);
}

// The settings keep names, not paths, so the folders are built below the data folder: company
// "123" and closing "c1" open "data/123/c1/". If either name is missing, nothing is opened.
void OpenLastSaved()
{
    CAppSettings& settings = CAppSettings::Get();
    std::string company, closing;
    settings.GetLastOpened(company, closing);
    if (company.empty() || closing.empty())
        return;
    const std::string companyFolder = WithTrailingSlash(settings.GetDataFilesFolder()) + company + '/';
    OpenClosing(companyFolder + closing + '/', companyFolder);
}

void RunBackup(const SWorkContext& context)
{
    CAppSettings& settings = CAppSettings::Get();
    // Must be read before CloseAndSave, which empties the closing; afterwards it would look as if
    // none had been open.
    const bool wasOpen = context.closing && context.closing->IsOpen();
    if (!CloseAndSave())
        return;
    CBackup backup(CPBackup::kModeBackup, CBackupEnvironment::FromSettings(settings));
    backup.DoBackupOrRestore(false);
    if (wasOpen && settings.IsStandAlone())
        OpenLastSaved();
}

void RunRestore()
{
    CAppSettings& settings = CAppSettings::Get();
    if (!CloseAndSave())
        return;
    const int answer = PMessageBoxQuestionRes(guide_texts::kRestoreAllButtons, guide_texts::kAskRestoreAll, 1, 3, 0);
    // Answer 1 passes true to the restore and answer 2 passes false. Any other result leaves the
    // files alone.
    if (answer != 1 && answer != 2)
        return;
    CBackup restore(CPBackup::kModeRestore, CBackupEnvironment::FromSettings(settings));
    restore.DoBackupOrRestore(answer == 1);
}

void NewClosing(const SWorkContext& context, const std::string& preset)
{
    // The command runs with no closing open as well: the guide fills the
    // program's closing object.
    const SWorkContext work{context.closing ? context.closing : &GetClosing(), context.parent};
    RunNewClosingGuide(work, preset);
}

void Welcome(const SWorkContext& context)
{
    const int choice = RunWelcomeDialog(context.parent);
    // The last closing is opened directly because no command number belongs to it. The other
    // choices become commands and go through the hook, so they run just as the frame's own
    // commands do.
    if (choice == CWelcomeDlg::kOpenLast)
    {
        OpenLastSaved();
        return;
    }
    if (const int command = WelcomeChoiceCommand(choice))
    {
        const auto& run = GetGuideFrameHooks().runCommand;
        if (run)
            run(command);
    }
}

} // namespace

// Replaces the whole set, not single hooks: a hook left empty in the argument is empty afterwards,
// apart from the two that get a default here.
void SetGuideFrameHooks(SGuideFrameHooks hooks)
{
    if (!hooks.showPage)
        hooks.showPage = DefaultShowPage;
    if (!hooks.runCommand)
        hooks.runCommand = DefaultRunCommand;
    Hooks() = std::move(hooks);
}

// The defaults are filled in here too, because this may be called before SetGuideFrameHooks. The
// reference points to the shared set, so a later change of hooks is seen by whoever still holds
// it.
const SGuideFrameHooks& GetGuideFrameHooks()
{
    SGuideFrameHooks& hooks = Hooks();
    if (!hooks.showPage)
        hooks.showPage = DefaultShowPage;
    if (!hooks.runCommand)
        hooks.runCommand = DefaultRunCommand;
    return hooks;
}

int WelcomeChoiceCommand(int choice)
{
    switch (choice)
    {
    case CWelcomeDlg::kOpen:
        return kCmdOpen;
    case CWelcomeDlg::kNew:
        return kCmdNewClosing;
    case CWelcomeDlg::kRestore:
        return kCmdRestore;
    case CWelcomeDlg::kReceive:
        return kCmdReceive;
    // Cancel and kOpenLast end here as well; 0 tells the caller that there is no command to run.
    default:
        return 0;
    }
}

int RunWelcomeDialog(wxWindow* parent)
{
    return CBaseDialog::RunModal(parent, [] { return new CWelcomeDlg(); });
}

void RegisterGuideWork()
{
    // The mapping table's field-code update asks per account in the guide's question.
    InstallFieldCodeQuestion();
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(kStartPageId,
                          [](const SWorkContext& context) -> CBaseDialog2* { return new CStartSidaDlg(context.closing); });
    registry.RegisterCommand(kCmdWelcome, Welcome);
    // The frame may run the guide's pages with steps of its own; then its
    // command stays and the open dialog's "Skapa nytt ..." runs it.
    const bool frameRunsNewClosing = registry.FindCommand(kCmdNewClosing) != nullptr;
    if (!frameRunsNewClosing)
        registry.RegisterCommand(kCmdNewClosing,
                                 [](const SWorkContext& context) { NewClosing(context, std::string()); });
    // "Skapa nytt ..." of the open dialog (33061) leads into the guide with the chosen company.
    SetSieNewClosingHandler([frameRunsNewClosing](const SWorkContext& context, const std::string& preset) {
        // The flag was fixed at registration. Asking the registry at this point would not do, as
        // it would also find the command registered just above.
        if (!frameRunsNewClosing)
        {
            NewClosing(context, preset);
            return;
        }
        if (const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(kCmdNewClosing))
            (*handler)(context);
    });
    registry.RegisterCommand(kCmdSend, SendClosing);
    registry.RegisterCommand(kCmdReceive, [](const SWorkContext&) { ReceiveClosing(); });
    registry.RegisterCommand(kCmdBackup, RunBackup);
    registry.RegisterCommand(kCmdValueHelp, [](const SWorkContext& context) {
        // Without the hook the dialog gets a default lookup, so the value help opens even when no
        // appendix can be read.
        const auto& cells = GetGuideFrameHooks().activeAppendixCells;
        const SCellLookup lookup = cells ? cells() : SCellLookup{};
        CBaseDialog::RunModal(context.parent, [&] { return new CBlkVerdeHelpDlg(lookup); });
    });
    // Command cell 11 of a list appendix: "Ny bilaga/sida" over its window.
    SetBlkNewPageChoiceHandler([] {
        wxWindow* parent = GetActiveBlockWindow();
        CBaseDialog::RunModal(parent ? parent : MainFrame(), [] { return new CValjNySidaDlg(); });
    });
    registry.RegisterCommand(kCmdRestore, [](const SWorkContext&) { RunRestore(); });
    RegisterReportFileCommands();
    RegisterFrameLinkCommands();
    // The help topics of "Arbetsgången i Larnex Tamrell" and "Checklista för tamrell".
    for (int command : {kCmdWorkflowHelp, kCmdChecklistHelp})
        registry.RegisterCommand(command, [command](const SWorkContext&) {
            // The topic is the command plus 0x10000: 33055, which is 0x811F, asks for topic
            // 0x1811F.
            if (CAppMainFrame* frame = MainFrame())
                frame->ShowHelp(kHelpTopicBase + static_cast<unsigned long>(command), kHelpContext);
        });
}
