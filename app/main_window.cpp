#include "app/main_window.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

#include "accounts/view/konto_menu.h"
#include "app/about_dlg.h"
#include "app/auto_save.h"
#include "closing/bokf_data.h"
#include "app/delete_dlg.h"
#include "app/program_update_command.h"
#include "closing/settings/app_settings.h"
#include "app/frame/frame_commands.h"

CMainWindow::CMainWindow() : CAppMainFrame("Tamrell2025")
{
    if (wxMenuBar* bar = GetMenuBar())
    {
        const int helpIndex = bar->FindMenu(wxString::FromUTF8("Hjälp"));
        if (helpIndex != wxNOT_FOUND)
        {
            wxMenu* help = bar->GetMenu(static_cast<size_t>(helpIndex));
            help->AppendSeparator();
            help->Append(WxCommandId(kCmdAbout), wxString::FromUTF8("&Om Larnex Tamrell..."));
        }
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowAbout(); }, WxCommandId(kCmdAbout));
    AddDeleteMenu();
    AddSettingsMenu();
    AddKontoMenu(*this);
    AddProgramUpdateCommand(*this);
}

void CMainWindow::AddDeleteMenu()
{
    wxMenuBar* bar = GetMenuBar();
    const int fileIndex = bar ? bar->FindMenu(wxString::FromUTF8("Arkiv")) : wxNOT_FOUND;
    if (fileIndex == wxNOT_FOUND)
        return;
    auto* remove = new wxMenu;
    remove->Append(WxCommandId(kCmdDeleteClosing), wxString::FromUTF8("Ta bort &tamrell..."));
    remove->Append(WxCommandId(kCmdDeleteCompany), wxString::FromUTF8("Ta bort &företag..."));
    wxMenu* file = bar->GetMenu(static_cast<size_t>(fileIndex));
    file->Insert(0, wxID_ANY, wxString::FromUTF8("Ta bort"), remove);
    file->InsertSeparator(1);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowDeleteDialog(true); }, WxCommandId(kCmdDeleteClosing));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowDeleteDialog(false); }, WxCommandId(kCmdDeleteCompany));
    // The closings listed are those of the open closing's company.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(!GetClosing().Environment().companyFolder.empty()); },
         WxCommandId(kCmdDeleteClosing));
}

void CMainWindow::ShowDeleteDialog(bool closingsMode)
{
    const CAppSettings& settings = CAppSettings::Get();
    const std::string folder = closingsMode ? GetClosing().Environment().companyFolder : settings.GetDataFolder();
    if (folder.empty())
        return;
    CDeleteDlg dialog(this, folder, settings.GetStartData().m_companyName, closingsMode);
    dialog.ShowModal();
}

void CMainWindow::ShowAbout()
{
    CAboutDlg dialog(this);
    dialog.ShowModal();
}

void CMainWindow::ShowClosingCaption(const std::string& caption)
{
    if (wxStatusBar* bar = GetStatusBar())
        bar->SetStatusText(wxString::FromUTF8(caption), kClosingPane);
}

std::string CMainWindow::GetClosingCaption() const
{
    if (wxStatusBar* bar = GetStatusBar())
        return bar->GetStatusText(kClosingPane).utf8_string();
    return std::string();
}
