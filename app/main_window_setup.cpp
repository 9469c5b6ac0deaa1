// The settings command and automatic saving of the main window.
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "app/app_setup_dlg.h"
#include "online/view/login_ui.h"
#include "app/app_setup_hooks.h"
#include "app/app_setup_model.h"
#include "app/auto_save.h"
#include "closing/bokf_data.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar_pane.h"
#include "closing/closing_save.h"
#include "app/main_window.h"
#include "ui/frame/work_registry.h"
#include "app/report_settings_store.h"
#include "app/transactions_hooks.h"
#include "closing/settings/app_settings.h"
#include "util/file/log_file.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextSettingsMenu = 20588;
} // namespace

CMainFrame::~CMainFrame()
{
    GetClosing().Hooks().statusChanged = nullptr;
    GetClosing().Hooks().accountsChanged = nullptr;
    SetAppendixCommitHook({});
    CWorkRegistry::Get().SetFrameCommandRule({});
}

void CMainFrame::AddSettingsMenu()
{
    m_autoSave = std::make_unique<CAutoSaveTimer>(this);
    // A closing read again from a newer set shows itself in every window.
    m_autoSave->SetReloadListeners([this] { CloseBeforeReload(); }, [this] { RefreshAfterReload(); });
    RegisterTransactionsHooks();
    wxMenuBar* bar = GetMenuBar();
    const int fileIndex = bar ? bar->FindMenu(wxString::FromUTF8("Arkiv")) : wxNOT_FOUND;
    if (fileIndex != wxNOT_FOUND)
    {
        // Above the exit command, set off by a line.
        wxMenu* file = bar->GetMenu(static_cast<size_t>(fileIndex));
        size_t position = file->GetMenuItemCount();
        if (file->FindChildItem(WxCommandId(cmd::kExit), &position) == nullptr)
            position = file->GetMenuItemCount();
        file->Insert(position, WxCommandId(kCmdSettings), wxString::FromUTF8(LoadResString(kTextSettingsMenu)));
        file->InsertSeparator(position + 1);
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowSettingsDialog(); }, WxCommandId(kCmdSettings));
}

void CMainFrame::ShowSettingsDialog()
{
    CReportSettings& report = GetReportSettings();
    wxStatusBar* bar = GetStatusBar();
    appsetup::SSetupValues shown =
        appsetup::MakeSetupValues(report, bar && bar->IsShown(), appsetup::ReadAutoSaveSetting(),
                                  CAppSettings::Get().GetKvittraEmail(), GetClosing().m_kFrameworkReport);
    appsetup::LoadESigningValues(shown);
    appsetup::LoadOnlineAddresses(shown);
    appsetup::SSetupValues confirmed;
    const int code = CBaseDialog::RunModal(this, [&]() -> CBaseDialog* {
        auto* dialog = new CAppSetup();
        dialog->SetValues(shown);
        dialog->SetResultTarget(&confirmed);
        dialog->SetReportSettings(&report);
        // The report font and size stay stored even when the dialog is cancelled.
        dialog->SetOnReportSetupTaken(SaveReportSettingsLogged);
        return dialog;
    });
    if (code == wxID_OK)
        ApplySettingsDialog(confirmed);
}

void CMainFrame::ApplySettingsDialog(const appsetup::SSetupValues& values)
{
    const appsetup::SSetupChanges changes = appsetup::ApplySetupValues(
        values, GetClosing().m_kFrameworkReport, GetReportSettings(), CAppSettings::Get());
    SaveReportSettingsLogged();

    appsetup::WriteAutoSaveSetting(values.autoSave);
    appsetup::SaveESigningValues(values);
    appsetup::SaveOnlineAddresses(values);
    // The online services read their addresses again at their next use.
    ResetProgramWebServices();
    m_autoSave->Restart(values.autoSave);

    if (changes.hideNavigateChanged)
    {
        if (const auto& changed = GetAppSetupHooks().onHideNavigateChanged)
            changed();
        if (CNavigateBarPane* pane = GetNavigatePane())
            pane->UpdateAutoHide();
    }

    if (wxStatusBar* bar = GetStatusBar())
        bar->Show(values.statusBar);
    SendSizeEvent();
}

void CMainFrame::StartAutoSave()
{
    m_autoSave->Restart(appsetup::ReadAutoSaveSetting());
}
