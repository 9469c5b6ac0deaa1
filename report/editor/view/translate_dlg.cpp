#include "report/editor/view/translate_dlg.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "report/editor/text_translate_item.h"
#include "report/view/rich_markup_text_box.h"
#include "util/value/res_string.h"

namespace
{
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString ToBox(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    }
    return Wx(plain);
}

std::string FromBox(const wxString& text)
{
    std::string out;
    for (char c : text.utf8_string())
    {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}
} // namespace

CTranslateDlg::CTranslateDlg(CTranslateInterface& item)
    : CTamrellBaseDialog(kTemplateId, item.IsAnnualReportText()), m_item(item)
{
}

void CTranslateDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(26050))), 0, wxLEFT | wxTOP, 8);
    m_swedishPlain = new wxTextCtrl(this, kIdSwedishPlain, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE);
    m_swedishRich = new CRichMarkupTextBox(this, kIdSwedishRich);
    sizer->Add(m_swedishPlain, 1, wxEXPAND | wxALL, 8);
    sizer->Add(m_swedishRich, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(26051))), 0, wxLEFT, 8);
    m_englishPlain = new wxTextCtrl(this, kIdEnglishPlain, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE);
    m_englishRich = new CRichMarkupTextBox(this, kIdEnglishRich);
    sizer->Add(m_englishPlain, 1, wxEXPAND | wxALL, 8);
    sizer->Add(m_englishRich, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* save = new wxButton(this, wxID_OK, Wx(LoadResString(26052)));
    buttons->Add(save, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, Wx(LoadResString(26053))), 0);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(sizer);
    SetMinSize(FromDIP(wxSize(450, 530)));
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    // Typing counts as an edit only after the lock question allowed it.
    for (wxWindow* box : {static_cast<wxWindow*>(m_swedishPlain), static_cast<wxWindow*>(m_englishPlain),
                          static_cast<wxWindow*>(m_swedishRich), static_cast<wxWindow*>(m_englishRich)})
    {
        box->Bind(wxEVT_CHAR, [this, box](wxKeyEvent& event) {
            if (OnCtrlMayInput(box->GetId(), 0))
                event.Skip();
        });
    }
}

bool CTranslateDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    std::string swedish;
    std::string english;
    m_item.GetTexts(swedish, english, m_kind);
    const bool plain = m_kind != 2;
    m_swedishPlain->Show(plain);
    m_englishPlain->Show(plain);
    m_swedishRich->Show(!plain);
    m_englishRich->Show(!plain);
    const bool digital = m_item.IsDigitalFiling();
    if (plain)
    {
        m_swedishPlain->ChangeValue(ToBox(ShownSwedishText(swedish, digital)));
        m_englishPlain->ChangeValue(ToBox(english));
        m_swedishPlain->SetEditable(!digital);
    }
    else
    {
        m_swedishRich->SetMarkup(swedish);
        m_englishRich->SetMarkup(english);
        m_swedishRich->SetEditable(!digital);
    }
    Layout();
    return true;
}

bool CTranslateDlg::OnCtrlMayInput(int ctrlId, int code)
{
    if (ctrlId == kIdSwedishPlain && m_item.IsDigitalFiling())
        return false;
    if (!CTamrellBaseDialog::OnCtrlMayInput(ctrlId, code))
        return false;
    if (!m_item.MayChange())
        return false;
    m_changed = true;
    return true;
}

void CTranslateDlg::Save()
{
    std::string swedish;
    std::string english;
    if (m_kind == 2)
    {
        swedish = m_swedishRich->GetMarkup();
        english = m_englishRich->GetMarkup();
    }
    else
    {
        swedish = FromBox(m_swedishPlain->GetValue());
        english = FromBox(m_englishPlain->GetValue());
    }
    if (m_item.IsDigitalFiling() && m_kind != 2)
    {
        // The Swedish text could not be edited: keep it as stored ("#SUM#" included).
        std::string stored;
        std::string unused;
        int kind = 0;
        m_item.GetTexts(stored, unused, kind);
        swedish = stored;
    }
    m_item.SetSwedishText(swedish);
    m_item.SetEnglishText(english);
    m_item.NotifyChanged(this);
    EndDialog(wxID_OK);
}

bool RunTranslateDialog(CTranslateInterface* item, wxWindow* owner, bool englishReportOn)
{
    if (!MayRunTranslateDialog(item, englishReportOn))
        return false;
    // The dialog may outlive this call's frame by a moment, so the flag is shared.
    auto changed = std::make_shared<bool>(false);
    const int result = CBaseDialog::RunModal(owner, [&]() -> CBaseDialog* {
        auto* dialog = new CTranslateDlg(*item);
        dialog->Bind(wxEVT_DESTROY, [changed, dialog](wxWindowDestroyEvent& event) {
            if (event.GetWindow() == dialog)
                *changed = dialog->IsChanged();
            event.Skip();
        });
        dialog->Bind(wxEVT_BUTTON, [changed, dialog](wxCommandEvent& event) {
            *changed = dialog->IsChanged();
            event.Skip();
        }, wxID_OK);
        return dialog;
    });
    return result == wxID_OK && *changed;
}
