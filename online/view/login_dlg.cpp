#include "online/view/login_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/ctrl/check_button.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/frame/modal_container_dlg.h"
#include "util/file/shell.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCaption = 28851;
constexpr int kTextInfo = 28852;
constexpr int kTextEmail = 28853;
constexpr int kTextPassword = 28854;
constexpr int kTextRemember = 28855;
constexpr int kTextForgot = 28856;
constexpr int kTextOk = 28857;
constexpr int kTextCancel = 28858;

wxString Text(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

CLarnexTrvxLoginDlg::CLarnexTrvxLoginDlg(std::string userName, std::string homeUrl, std::string siteName)
    : CBaseDialog(kTemplateId), m_userName(std::move(userName)), m_homeUrl(std::move(homeUrl)),
      m_siteName(std::move(siteName))
{
}

void CLarnexTrvxLoginDlg::CreateControls()
{
    new wxStaticText(this, CModalContainerDlg::kTitleTextId,
                     wxString::FromUTF8(FormatResArgs(kTextCaption, m_siteName)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kIdInfo, Text(kTextInfo)), 0, wxALL, 8);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, Text(kTextEmail)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(this, kIdUserName, wxString::FromUTF8(m_userName)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(this, wxID_ANY, Text(kTextPassword)), 0, wxALIGN_CENTER_VERTICAL);
    m_password = new CPEdit();
    m_password->CreateEdit(this, kIdPassword, EDITSTYLE_EDITABLE | static_cast<unsigned>(EDITKIND_TEXT),
                           wxDefaultPosition, wxSize(220, -1), wxTE_PASSWORD);
    grid->Add(m_password, 0, wxEXPAND);
    sizer->Add(grid, 0, wxLEFT | wxRIGHT, 8);
    m_remember = new CPCheckButton(this, kIdRemember, Text(kTextRemember));
    sizer->Add(m_remember, 0, wxALL, 8);
    auto* link = new wxStaticText(this, kIdForgotLink, Text(kTextForgot));
    link->SetForegroundColour(wxColour(0, 0, 255));
    wxFont font = link->GetFont();
    font.SetUnderlined(true);
    link->SetFont(font);
    link->SetCursor(wxCursor(wxCURSOR_HAND));
    link->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { OnForgotPassword(); });
    sizer->Add(link, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, kIdOk, Text(kTextOk));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(kTextCancel)));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdOk);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateOk(); }, kIdPassword);
}

bool CLarnexTrvxLoginDlg::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    m_password->SetMaxLength(kMaxPassword);
    m_remember->SetValue(true); // keeping the password is the default
    if (m_homeUrl.empty())
        FindWindow(kIdForgotLink)->Hide();
    UpdateOk();
    m_password->SetFocus();
    return done;
}

std::string CLarnexTrvxLoginDlg::GetPassword() const
{
    return m_password ? m_password->GetValue().utf8_string() : std::string();
}

bool CLarnexTrvxLoginDlg::GetRemember() const
{
    return m_remember && m_remember->GetValue();
}

void CLarnexTrvxLoginDlg::UpdateOk()
{
    if (wxWindow* ok = FindWindow(kIdOk))
        ok->Enable(!GetPassword().empty());
}

void CLarnexTrvxLoginDlg::OnCtrlChanged(int ctrlId, int code)
{
    CBaseDialog::OnCtrlChanged(ctrlId, code);
    if (ctrlId == kIdPassword)
        UpdateOk();
}

void CLarnexTrvxLoginDlg::OnForgotPassword()
{
    if (!m_homeUrl.empty())
        OpenUrlInBrowser(m_homeUrl + "User/RecoverPassword");
}

void CLarnexTrvxLoginDlg::OnOK()
{
    if (GetPassword().empty())
        return;
    if (m_passwordTarget)
        *m_passwordTarget = GetPassword();
    if (m_rememberTarget)
        *m_rememberTarget = GetRemember();
    EndDialog(kIdOk);
}
