#include "app/mainframe/change_text_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/lifecycle/equity_carry.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextTitle = 23120;
constexpr int kTextMeaning = 23121;
constexpr int kTextStandard = 23122;
constexpr int kTextOwn = 23123;
constexpr int kTextSave = 23124;
constexpr int kIdSave = 1000;

wxString Text(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

CChangeTextDlg::CChangeTextDlg(wxWindow* parent, const std::string& defaultText, bool longText,
                               IChangeTextHolder& holder, const std::string& rowMeaning)
    : wxDialog(parent, wxID_ANY, Text(kTextTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_holder(holder)
{
    m_openingText = m_holder.GetOwnText();
    std::string standard = m_holder.GetStandardText();
    if (standard.empty())
        standard = defaultText;
    const long style = wxTE_MULTILINE;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, Text(kTextMeaning)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    m_meaning = new wxTextCtrl(this, 9691, wxString::FromUTF8(rowMeaning), wxDefaultPosition, wxSize(520, 60),
                               style | wxTE_READONLY);
    sizer->Add(m_meaning, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Text(kTextStandard)), 0, wxLEFT | wxRIGHT, 8);
    m_standard = new wxTextCtrl(this, 9689, wxString::FromUTF8(standard), wxDefaultPosition, wxSize(520, 60),
                                style | wxTE_READONLY);
    sizer->Add(m_standard, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Text(kTextOwn)), 0, wxLEFT | wxRIGHT, 8);
    m_own = new wxTextCtrl(this, 9690, wxString::FromUTF8(m_openingText), wxDefaultPosition, wxSize(520, 60), style);
    m_maxLength = longText ? 2048 : 1024;
    sizer->Add(m_own, 1, wxEXPAND | wxALL, 8);
    // A key may change the text only once the change has begun.
    m_own->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
        const bool moves = event.GetKeyCode() == WXK_TAB || event.GetKeyCode() == WXK_LEFT ||
                           event.GetKeyCode() == WXK_RIGHT || event.GetKeyCode() == WXK_UP ||
                           event.GetKeyCode() == WXK_DOWN;
        if (moves || MayChange())
            event.Skip();
    });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* save = new wxButton(this, kIdSave, Text(kTextSave));
    buttons->Add(save, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Avbryt")));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    SetSizerAndFit(sizer);
}

std::string CChangeTextDlg::GetStandardTextShown() const
{
    return m_standard->GetValue().utf8_string();
}

bool CChangeTextDlg::MayChange()
{
    if (m_changed)
        return true;
    if (!m_holder.BeginChange())
        return false;
    m_changed = true;
    return true;
}

void CChangeTextDlg::Save()
{
    // A multi-line control takes no length limit of its own: the text is cut here.
    wxString own = m_own->GetValue();
    if (own.length() > m_maxLength)
        own.Truncate(m_maxLength);
    if (equity::ApplyOwnText(m_openingText, own.utf8_string(),
                             [this](const std::string& text) { m_holder.SetOwnText(text); }))
        m_holder.OnTextChanged();
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

bool RunChangeTextDialog(wxWindow* parent, const std::string& defaultText, bool longText, IChangeTextHolder* holder)
{
    if (!holder)
        return false;
    CChangeTextDlg dialog(parent, defaultText, longText, *holder);
    return dialog.ShowModal() == wxID_OK && dialog.IsChanged();
}
