/*
 * Shows the About box and opens the terms of use and the system information from it. Run puts the
 * dialog in a modal container; CreateControls then takes its texts from the string table, the
 * about functions and the program's own version value. ProgramFolder is the common base for the
 * terms document and for the system information.
 */
#include "app/about_dlg.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include "app/about_text.h"
#include "ui/frame/system_info.h"
#include "ui/frame/system_info_dlg.h"
#include "closing/settings/app_settings.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/file/shell.h"
#include "util/value/res_string.h"
#include "util/value/version.h"

namespace
{
constexpr int kTextClose = 20511;
constexpr int kTextTermsOfUse = 20512;
constexpr int kTextSystemInfo = 20513;
constexpr int kTextCannotOpenPdf = 20514;
constexpr int kTextTermsOfUseFile = 20516;
constexpr int kTextApplicationTitle = 57344;

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string ProgramFolder()
{
    // Taken from the path of the running program, not from the current folder, which may be
    // another. The trailing slash lets a file name be appended directly.
    std::string folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath().utf8_string();
    AddTrailingSlash(folder);
    return folder;
}
} // namespace

CAboutDlg::CAboutDlg() : CBaseDialog(kTemplateId)
{
}

int CAboutDlg::Run(wxWindow* parent)
{
    return CBaseDialog::RunModal(parent, [] { return new CAboutDlg(); });
}

void CAboutDlg::CreateControls()
{
    // Not added to the sizer, since the container shows this text as its caption. The dialog owns
    // it as a child window.
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, FromUtf8(about::MakeCaption()));
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* title = new wxStaticText(this, wxID_ANY, FromUtf8(LoadResString(kTextApplicationTitle)));
    title->SetFont(title->GetFont().Larger().Larger().Bold());
    sizer->Add(title, 0, wxALL, 12);

    // "Version <number>" in bold, the build date in brackets in plain type.
    std::string version, date;
    // The version value holds both number and build date; splitting it lets each have its own type
    // face.
    about::SplitVersionValue(GetOwnVersionString("FileVersion"), version, date);
    auto* versionLine = new wxBoxSizer(wxHORIZONTAL);
    auto* number = new wxStaticText(this, kIdVersion, FromUtf8("Version " + version + " "));
    number->SetFont(number->GetFont().Bold());
    versionLine->Add(number);
    versionLine->Add(new wxStaticText(this, wxID_ANY, FromUtf8("(" + date + ")")));
    sizer->Add(versionLine, 0, wxLEFT | wxRIGHT, 12);

    sizer->Add(new wxStaticText(this, kIdYears, FromUtf8(about::MakeYearsText())), 0, wxALL, 12);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdTermsOfUse, FromUtf8(LoadResString(kTextTermsOfUse))), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdSystemInfo, FromUtf8(LoadResString(kTextSystemInfo))), 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    auto* close = new wxButton(this, wxID_OK, FromUtf8(LoadResString(kTextClose)));
    close->SetDefault();
    buttons->Add(close);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 12);

    SetMinSize(wxSize(420, -1));
    SetSizerAndFit(sizer);

    Bind(wxEVT_BUTTON, &CAboutDlg::OnTermsOfUse, this, kIdTermsOfUse);
    Bind(wxEVT_BUTTON, &CAboutDlg::OnSystemInfo, this, kIdSystemInfo);
}

std::string CAboutDlg::GetTermsOfUsePath()
{
    return ProgramFolder() + LoadResString(kTextTermsOfUseFile);
}

void CAboutDlg::OnTermsOfUse(wxCommandEvent&)
{
    // The program folder is also passed on as the folder to work in. Any answer but kShellOpenOk
    // leads to the warning, whatever the cause.
    if (ShellOpenFile(GetTermsOfUsePath(), std::string(), ProgramFolder()) != kShellOpenOk)
        ShowWarningBox(LoadResString(kTextCannotOpenPdf));
}

void CAboutDlg::OnSystemInfo(wxCommandEvent&)
{
    CAppSettings& settings = CAppSettings::Get();
    SSystemInfoSources sources;
    sources.programFolder = ProgramFolder();
    sources.settingsFolder = settings.GetSettingsFolder();
    // Only the log file's path is known here, so its folder is cut out of it.
    sources.logFolder = GetFolderPart(GetAppLogPath());
    sources.dataFolder = settings.GetDataFolder();
    // The lambda holds sources by reference, which works because RunModal runs the dialog before
    // this method returns.
    CBaseDialog::RunModal(GetDialogWindow(), [&sources]() -> CBaseDialog* {
        return new CSystemInfoDlg(GetDefaultSystemInfoRows(), sources);
    });
}
