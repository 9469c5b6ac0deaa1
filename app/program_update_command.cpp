#include "app/program_update_command.h"

#include <wx/menu.h>
#include <wx/utils.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/update_allowed.h"
#include "app/update_install_dlg.h"
#include "app/version_check_updater.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextMenuItem = 20595;
// The name the version file's messages use for the program.
constexpr const char* kProductName = "Larnex Tamrell";
} // namespace

bool RunProgramUpdateCommand(IUpdateEnvironment& environment)
{
    SUpdateRun run;
    {
        wxBusyCursor busy;
        run = RunProgramUpdate(false, environment);
    }
    if (run.result == EUpdateRun::kInstallerStarted)
        return true;
    // A version found by the check is offered in the update dialog; its
    // "update now" opens the version's page (nothing is downloaded).
    if (const auto* check = dynamic_cast<const CVersionCheckUpdater*>(run.updater.get());
        check && check->HasChecked() && check->GetLastCheck().result == SUpdateCheck::kAvailable)
    {
        const SUpdateOffer offer = MakeUpdateOffer(check->GetLastCheck(), kProductName, check->GetVersion());
        if (RunUpdateOffer(offer) == CLarnexUpdateInstallDlg::kIdUpdateNow)
            TakeUpdateOffer(offer, nullptr);
        return false;
    }
    if (run.updater)
    {
        const std::string report = run.updater->GetCheckReport();
        if (!report.empty())
            ShowInfoBox(report);
    }
    return false;
}

bool RunProgramUpdateOnFrame(CAppMainFrame& window, IUpdateEnvironment& environment)
{
    // An update that may not be tried says why before any window is closed.
    if (!IsUpdateAllowed(false, environment) || !window.SaveBeforeWindowClose() ||
        !window.CloseAllChildrenExcept(nullptr))
        return false;
    if (!RunProgramUpdateCommand(environment))
        return false;
    // The close routine may still keep the program (a failed save the user
    // does not give up); the forced close follows only when it agreed.
    if (window.CloseProgram(true))
        window.Close(true);
    return true;
}

void AddProgramUpdateCommand(CAppMainFrame& window)
{
    wxMenuBar* bar = window.GetMenuBar();
    const int helpIndex = bar ? bar->FindMenu(wxString::FromUTF8("Hjälp")) : wxNOT_FOUND;
    if (helpIndex == wxNOT_FOUND)
        return;
    wxMenu* help = bar->GetMenu(static_cast<size_t>(helpIndex));
    const wxString text = wxString::FromUTF8(LoadResString(kTextMenuItem));
    size_t position = 0;
    if (help->FindChildItem(WxCommandId(cmd::kUpdateViaInternet), &position))
        help->Insert(position, WxCommandId(kCmdUpdateProgramVersion), text);
    else
        help->Append(WxCommandId(kCmdUpdateProgramVersion), text);

    window.Bind(
        wxEVT_MENU,
        [&window](wxCommandEvent&) {
            CProgramUpdateEnvironment environment(CAppSettings::Get(), false, &MakeVersionCheckUpdater);
            RunProgramUpdateOnFrame(window, environment);
        },
        WxCommandId(kCmdUpdateProgramVersion));
}

bool RunStartupUpdate(const CAppSettings& settings, bool automation)
{
    CProgramUpdateEnvironment environment(settings, automation, &MakeVersionCheckUpdater);
    return RunProgramUpdate(true, environment).result == EUpdateRun::kInstallerStarted;
}
