#include "app/startup_window.h"

#include "app/startup_automation.h"
#include "print/view/ml_text_dlg.h"
#include "transactions/view/restore_msg_dlg.h"

#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/snglinst.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "app/backup/backup_environment.h"
#include "app/backup/conversion_backup.h"
#include "app/file_open_steps.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "util/file/path.h"
#include "closing/bokf_data.h"
#include "ui/frame/app_key_filter.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/navigate_bar_warning.h"
#include "app/main_window.h"
#include "app/program_app_support.h"
#include "app/program_update_command.h"
#include "sections/closing_sections.h"
#include "company/company_parts.h"
#include "app/startup_instance.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/color_warning.h"
#include "app/tamrell_color.h"
#include "ui/ctrl/app_view_model.h"
#include "ui/ctrl/ctrl_bindings.h"
#include "ui/ctrl/flat_look.h"
#include "ui/dialog/dialog_stacking.h"
#include "ui/dialog/screen_fit.h"
#include "ui/ctrl/text_context_menu.h"
#include "print/print_content_data.h"
#include "sie/sie_preview.h"
#include "ui/dialog/lib_settings.h"
#include "ui/sys/toolkit_language.h"
#include "ui/sys/window_services.h"
#include "util/file/ini_file.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "util/value/res_string.h"
#include "app/mainframe/min_sida_page.h"

namespace
{
constexpr int kTextScreenTooSmall = 20502;
constexpr int kTextScreenButtons = 20503;
constexpr int kTextAlreadyRunning = 20504;
constexpr int kChannelPollMs = 300;
constexpr int kCmdWelcome = 33150;
constexpr int kPageMinSida = minsida::kPageId;
constexpr int kPageStartsida = 10000;
} // namespace

int CProgramStartup::FirstPage(const CAppSettings& settings)
{
    return settings.GetSettingString(minsida::kAddressKey).empty() ? kPageStartsida : kPageMinSida;
}

CProgramStartup::CProgramStartup(bool installWindowServices) : m_installWindowServices(installWindowServices)
{
}

CProgramStartup::~CProgramStartup()
{
    if (m_programSettings && CAppSettings::HasProgramSettings() && &CAppSettings::Get() == m_programSettings)
        CAppSettings::SetProgramSettings(nullptr);
    if (GetCompanyParts().companyRecord == &m_start.startData)
        GetCompanyParts().SetStartRecords(nullptr, nullptr);
}

bool CProgramStartup::CheckScreen() const
{
    const wxRect area = wxDisplay(0u).GetGeometry();
    if (startup::IsScreenLargeEnough(area.width, area.height))
        return true;
    return PMessageBox(LoadResString(kTextScreenTooSmall), LoadResString(kTextScreenButtons),
                       MB_ICONEXCLAMATION, 2) == 1;
}

bool CProgramStartup::CheckSingleInstance(const std::vector<std::string>& args, CAppSettings& settings)
{
    const std::string folder = settings.GetSettingsFolder();
    // Nowhere to keep the lock, or a settings folder that is a link (the lock
    // and the channel would be made where it points): run rather than refuse.
    if (folder.empty() || RefusedAsSettingsLink(folder))
        return true;
    m_channelPath = folder + "/instance.sock";
    m_instanceChecker = std::make_unique<wxSingleInstanceChecker>();
    if (!m_instanceChecker->Create("Tamrell2025.lock", wxString::FromUTF8(folder)))
        return true;
    if (!m_instanceChecker->IsAnotherRunning() || m_start.automation || HasSkipInstanceCheckOption(args))
        return true;
    if (AskQuestion(MB_YESNO, LoadResString(kTextAlreadyRunning)) == IDYES)
        return true;
    CInstanceChannel::Send(m_channelPath, CInstanceChannel::kShowRequest);
    return false;
}

void CProgramStartup::ListenForLaterStarts(CMainFrame* window)
{
    if (m_channelPath.empty())
        return;
    auto channel = std::make_unique<CInstanceChannel>();
    if (!channel->Listen(m_channelPath))
        return; // a first instance still answers: it keeps the channel
    m_channel = std::move(channel);
    m_channelTimer = std::make_unique<wxTimer>();
    m_channelTimer->Bind(wxEVT_TIMER, [this, window](wxTimerEvent&) {
        for (const std::string& request : m_channel->TakeRequests())
        {
            if (request != CInstanceChannel::kShowRequest || GetAppMainFrame() != window)
                continue;
            if (window->IsIconized())
                window->Iconize(false);
            window->Show();
            window->Raise();
            // Its open dialogs come along, so a modal one is not hidden.
            for (wxWindow* popup : wxTopLevelWindows)
            {
                if (popup != window && popup->GetParent() == window && popup->IsShown())
                    popup->Raise();
            }
        }
    });
    m_channelTimer->Start(kChannelPollMs);
}

CMainFrame* CProgramStartup::Run(const std::vector<std::string>& args)
{
    return Run(args, CAppSettings::Get());
}

CMainFrame* CProgramStartup::Run(const std::vector<std::string>& args, CAppSettings& settings)
{
    // Everything that asks for the program's settings later (commands,
    // pages, backups) finds the ones the program started with.
    m_programSettings = &settings;
    CAppSettings::SetProgramSettings(&settings);
    // A settings file that older versions shared starts with their comment;
    // it goes before anything is read from the file.
    CAppSettings::UnmarkIniFile(settings.GetIniFile());
    // The library keeps its own settings (dialog places, switches) in the
    // program's settings file and section.
    m_appSupport =
        std::make_unique<CProgramAppSupport>(settings, wxStandardPaths::Get().GetExecutablePath().utf8_string());
    if (m_installWindowServices)
        InstallWindowServices();
    InstallAppKeyFilter();
    InstallFlatLook();
    // Windows open wholly on the screen, wherever the desktop places them.
    InstallScreenFit();
    // Questions and dialogs open above their window, with the focus.
    InstallDialogStacking();
    // Dialogs bind their check boxes and radio buttons through the library.
    InstallCtrlBindings();
    // The library's edits select their text when they get the focus; a real
    // multi-line edit puts the caret at the end.
    LibSettings::SelectTextOnFocus = 1;
    LibSettings::EditsAsMultiLine = true;
    LibSettings::SelectInMultiLine = 0;
    // Every text field's right-click opens the program's menu.
    InstallTextContextMenus();
    SpeakSwedishInToolkitWindows();
    InstallPrintContentRoutine();
    // Message collections show in the long-text dialog, the restore's
    // question for each closing in its own dialog.
    InstallLongTextDialog();
    InstallRestoreQuestion();

    m_start.automation = ParseCommandLine(args).automation;
    if (!m_start.automation && !CheckScreen())
        return nullptr;
    RunColorWarning(settings, wxDisplayDepth(), m_start.automation);
    InstallProgramColors(settings);
    // The header bands of the work views and the docked bars' captions.
    SetDefaultHeaderGradient();
    if (!CheckSingleInstance(args, settings))
        return nullptr;

    if (!startup::DecideStart(args, settings, m_start))
        return nullptr;
    startup::ApplyRunMode(m_start, settings);
    startup::ApplyLibrarySwitches(settings);
    // A log that is a link is not written (log_file.cpp); the user hears why.
    if (!m_start.automation)
        for (const std::string& log : FindLinkedLogs())
            ShowWarningBox(LinkRefusalText(log));
    // Every section of the closing is in place before a closing is read.
    RegisterProgramClosingSections(settings);
    // The company pages and the closing's start-data section work on the start data.
    GetCompanyParts().SetStartRecords(&m_start.startData, &m_start.parameterRecord);
    if (m_beforeWindow)
        m_beforeWindow();

    auto* window = new CMainFrame();
    window->SetAutomation(m_start.automation);
    window->ApplySettings();
    RenewSharedDialogColors();
    if (RunStartupUpdate(settings, m_start.automation))
    {
        window->Destroy(); // the installer replaces the program
        return nullptr;
    }
    if (m_start.automation)
    {
        if (m_installWindowServices && !startup::StartAutomationServer(*window, settings))
        {
            window->Destroy();
            return nullptr;
        }
        return window;
    }
    if (m_installWindowServices)
        startup::EnsureAutomationRegistration();
    window->Show();
    // On a small screen the navigation bar starts hidden, the user told why.
    if (const wxRect area = wxDisplay(0u).GetGeometry(); !AskNavigateBarWarning(area.width, area.height))
        if (CNavigateBarPane* pane = window->GetNavigatePane())
            pane->Unpin();
    ListenForLaterStarts(window);
    // The program's own start shows its first page; it stays while closings
    // are opened and closed.
    if (m_installWindowServices)
        window->ShowPage(FirstPage(settings));

    // Every closing of the run, the one named at start or one opened later
    // through "Öppna tamrell...", is read in the run's mode.
    GetClosing().Environment().standAlone = m_start.flags.standAlone;
    GetClosing().Environment().startReadWrite = settings.GetStartData().m_readWrite != 0;
    if (!m_start.closingPath.empty())
    {
        std::string folder = m_start.closingPath;
        AddTrailingSlash(folder);
        // The open shows the closing in the navigation and the caption.
        m_openResult = window->DoFileOpen(folder, GetParentFolder(folder), settings) ? 0 : -1;
    }
    else
    {
        // Without a closing to open the program starts with the welcome
        // dialog, once the window is up.
        m_startCommand = kCmdWelcome;
        if (m_installWindowServices)
            window->CallAfter([window] { window->RunCommand(kCmdWelcome); });
        window->RefreshNavigation();
        window->ShowClosingCaption(startup::GetOpenClosingCaption(GetClosing()));
    }
    window->StartAutoSave();
    return window;
}

void CProgramStartup::CloseOpenClosing()
{
    CBokfData& closing = GetClosing();
    // The previews hold personal data: they go with the closing.
    if (closing.IsOpen() && !closing.Environment().closingFolder.empty())
        RemovePreviewFiles(closing.Environment().closingFolder);
    closing.Clear();
    closing.UnlockFolder();
}
