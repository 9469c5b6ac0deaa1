#include "report/editor/view/ar_help_dlg.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "util/value/res_string.h"

namespace
{
constexpr int kStrTitle = 29200;
CARHelpDlg* g_window = nullptr;
std::string& WaitingText()
{
    static std::string text;
    return text;
}
} // namespace

CARHelpDlg::CARHelpDlg()
    : wxDialog(nullptr, kDialogId, wxString::FromUTF8(LoadResString(kStrTitle)), wxDefaultPosition, wxSize(360, 260),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_edit = new wxTextCtrl(this, kIdEdit, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    // A light yellow note.
    m_edit->SetBackgroundColour(wxColour(255, 255, 192));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_edit, 1, wxEXPAND);
    SetSizer(sizer);
    // OK, Cancel and closing the window end it.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Destroy(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Destroy(); }, wxID_CANCEL);
    SetEscapeId(wxID_CANCEL);
    // The top right corner of the screen.
    const wxRect screen = wxDisplay(0u).GetGeometry();
    Move(screen.GetRight() + 1 - GetSize().GetWidth(), screen.GetTop());
}

CARHelpDlg::~CARHelpDlg()
{
    if (g_window == this)
        g_window = nullptr;
}

CARHelpDlg* CARHelpDlg::Find() { return g_window; }

CARHelpDlg* CARHelpDlg::ShowWindow()
{
    if (g_window)
    {
        g_window->Raise();
        g_window->m_edit->SetFocus();
        return g_window;
    }
    g_window = new CARHelpDlg();
    if (!WaitingText().empty())
        g_window->ShowText(WaitingText());
    g_window->Show();
    return g_window;
}

void CARHelpDlg::SetDescription(const std::string& text)
{
    WaitingText() = text;
    if (g_window)
        g_window->ShowText(text);
}

const std::string& CARHelpDlg::GetDescription() { return WaitingText(); }

void CARHelpDlg::ShowText(const std::string& text)
{
    m_edit->ChangeValue(wxString::FromUTF8(text));
    m_edit->Refresh();
}
