#include "accounts/view/konto_skapa_dlg.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/accounts_texts.h"
#include "accounts/field_codes.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kIdOk = 1000;

wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}

std::string U(const wxString& s)
{
    return s.utf8_string();
}

int LeadingNumber(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

class CBoxUi : public IKontoSkapaUi
{
public:
    void Warn(const std::string& text) override { PMessageBoxWarning(text, std::string("OK")); }
    bool AskYesNo(const std::string& text, bool defaultYes) override
    {
        return PMessageBoxQuestion(text, std::string("&Ja;&Nej"), defaultYes ? 1 : 2, defaultYes ? -1 : 2) == 1;
    }
};
}

CKontoSkapaDlg::CKontoSkapaDlg(wxWindow* parent, CKontoHanterare& store, const CKonto* konto, int presetNumber,
                               int companyType, CKopplingsTabellData* mapping)
    : wxDialog(parent, wxID_ANY, W(konto ? "Ändra konto" : "Skapa konto"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_store(store), m_mapping(mapping), m_companyType(companyType), m_create(konto == nullptr)
{
    auto* grid = new wxFlexGridSizer(4, 6, 8);
    grid->AddGrowableCol(1, 2);
    grid->AddGrowableCol(3, 1);
    auto label = [&](const char* text) { grid->Add(new wxStaticText(this, wxID_ANY, W(text)), 0, wxALIGN_CENTER_VERTICAL); };

    m_number = new wxTextCtrl(this, kCtrlKontoNummer);
    m_number->SetMaxLength(kKontoNumberMaxChars);
    m_name = new wxTextCtrl(this, kCtrlKontoNamn);
    m_name->SetMaxLength(kKontoNameMax);
    label("&Kontonr:");
    grid->Add(m_number, 1, wxEXPAND);
    label("&Benämning:");
    grid->Add(m_name, 1, wxEXPAND);

    wxArrayString baseLines;
    if (m_mapping)
    {
        CKopplingsKontoInfo info;
        for (int i = 0; m_mapping->GetBaskontoAt(i, &info); ++i)
            baseLines.Add(W(std::to_string(info.m_nummer) + " " + info.m_namn));
    }
    m_base = new wxComboBox(this, kCtrlBaskonto, wxString(), wxDefaultPosition, wxDefaultSize, baseLines);
    m_code1 = new wxTextCtrl(this, kCtrlFaltkod1);
    m_code2 = new wxTextCtrl(this, kCtrlFaltkod2);
    m_creditBox = new wxCheckBox(this, kCtrlKreditBox, W("&Baskonto beroende på debet- eller kreditsaldo"));
    m_baseCredit = new wxComboBox(this, kCtrlBaskontoKredit, wxString(), wxDefaultPosition, wxDefaultSize, baseLines);
    m_code1Credit = new wxTextCtrl(this, kCtrlFaltkod1Kredit);
    m_code2Credit = new wxTextCtrl(this, kCtrlFaltkod2Kredit);
    label("B&askonto:");
    grid->Add(m_base, 1, wxEXPAND);
    label("  Fältkod 1:");
    grid->Add(m_code1, 1, wxEXPAND);
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    label("Fältkod 2:");
    grid->Add(m_code2, 1, wxEXPAND);
    label("Vid kreditsaldo:");
    grid->Add(m_baseCredit, 1, wxEXPAND);
    label("  Fältkod 1:");
    grid->Add(m_code1Credit, 1, wxEXPAND);
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    label("Fältkod 2:");
    grid->Add(m_code2Credit, 1, wxEXPAND);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, W("Kontots funktion - koppling till baskonto / fältkod"));
    box->Add(m_creditBox, 0, wxALL, 4);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(grid, 0, wxEXPAND | wxALL, 10);
    outer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* all = new wxButton(this, kCtrlGodkannAlla, W("&Godkänn alla"));
    all->SetToolTip(W("Resterande konto kopplas om de kan."));
    all->Hide();
    buttons->Add(all, 0);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, kIdOk, "&OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(outer);
    SetMinSize(wxSize(620, GetSize().y));
    SetSize(wxSize(620, GetSize().y));

    if (konto)
    {
        m_originalNumber = konto->m_nummer;
        const CKontoEntry entry = CKontoEntry::FromKonto(*konto);
        m_number->ChangeValue(W(entry.numberText));
        m_name->ChangeValue(W(entry.name));
        if (entry.baskonto > 0)
            m_base->SetValue(W(std::to_string(entry.baskonto)));
        SetFieldCode(m_code1, entry.faltkod1);
        SetFieldCode(m_code2, entry.faltkod2);
        if (entry.credit)
        {
            m_baseCredit->SetValue(W(std::to_string(entry.baskontoKredit)));
            SetFieldCode(m_code1Credit, entry.faltkod1Kredit);
            SetFieldCode(m_code2Credit, entry.faltkod2Kredit);
        }
        m_creditBox->SetValue(entry.credit);
    }
    else if (presetNumber != 0)
        m_number->ChangeValue(W(std::to_string(presetNumber)));
    // A base account text selects its combo line.
    for (wxComboBox* combo : {m_base, m_baseCredit})
    {
        const std::string text = U(combo->GetValue());
        if (text.empty())
            continue;
        for (unsigned i = 0; i < combo->GetCount(); ++i)
            if (U(combo->GetString(i)).rfind(text + " ", 0) == 0)
            {
                combo->SetSelection(static_cast<int>(i));
                break;
            }
    }
    OnCreditToggled();
    if (m_create && presetNumber != 0)
        OnNumberChanged();
    m_filling = false;

    m_number->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_changed = true;
        if (!m_filling)
            OnNumberChanged();
    });
    for (wxTextCtrl* text : {m_name, m_code1, m_code2, m_code1Credit, m_code2Credit})
        text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_changed = true; });
    m_base->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        m_changed = true;
        ProposeFieldCodes(false);
    });
    m_base->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_changed = true;
        if (U(m_base->GetValue()).empty())
            ProposeFieldCodes(false);
    });
    m_baseCredit->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        m_changed = true;
        ProposeFieldCodes(true);
    });
    m_baseCredit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_changed = true;
        if (U(m_baseCredit->GetValue()).empty())
            ProposeFieldCodes(true);
    });
    m_creditBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_changed = true;
        OnCreditToggled();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOk(); }, kIdOk);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (IsModal())
            EndModal(kCtrlGodkannAlla);
    }, kCtrlGodkannAlla);
    (m_create ? m_number : m_name)->SetFocus();
}

void CKontoSkapaDlg::PresetName(const std::string& name)
{
    m_name->ChangeValue(W(name));
    m_changed = true;
}

void CKontoSkapaDlg::ShowGodkannAlla()
{
    if (wxWindow* all = FindWindow(kCtrlGodkannAlla))
    {
        all->Show();
        Layout();
    }
}

void CKontoSkapaDlg::SetFieldCode(wxTextCtrl* box, int code)
{
    box->ChangeValue(code == 0 ? wxString() : W(GetSruFieldCodeText(code, m_companyType)));
}

int CKontoSkapaDlg::BaskontoOfSide(bool credit) const
{
    const std::string text = U((credit ? m_baseCredit : m_base)->GetValue());
    const std::string head = text.substr(0, text.find(' '));
    if (head.size() <= 3)
        return 0;
    const int number = LeadingNumber(head);
    // Without a base chart to look in, a typed number of four or more digits
    // is taken as it stands.
    CKopplingsKontoInfo info;
    if (m_mapping && m_mapping->GetBaskontoCount() > 0 && !m_mapping->FindBaskonto(number, &info))
        return 0;
    return number > 0 ? number : 0;
}

void CKontoSkapaDlg::ProposeFieldCodes(bool credit)
{
    wxTextCtrl* code1 = credit ? m_code1Credit : m_code1;
    wxTextCtrl* code2 = credit ? m_code2Credit : m_code2;
    const int base = BaskontoOfSide(credit);
    if (base == 0)
    {
        code1->ChangeValue(wxString());
        code2->ChangeValue(wxString());
        return;
    }
    CKopplingsKontoInfo info;
    if (m_mapping && m_mapping->FindBaskonto(base, &info))
    {
        SetFieldCode(code1, info.m_sru1);
        SetFieldCode(code2, info.m_sru2);
    }
}

void CKontoSkapaDlg::OnNumberChanged()
{
    if (!m_create)
        return;
    const std::string text = U(m_number->GetValue());
    const int number = LeadingNumber(text);
    if (m_store.KontoExists(number))
    {
        if (text != m_lastExistingText)
        {
            m_lastExistingText = text;
            PMessageBoxWarning(LoadResString(kStrKontoFinnsRedanInfo), std::string("OK"));
        }
        return;
    }
    // Proposals from the mapping table for the typed number.
    m_creditBox->SetValue(false);
    OnCreditToggled();
    for (wxComboBox* combo : {m_base, m_baseCredit})
        combo->SetValue(wxString());
    for (wxTextCtrl* box : {m_code1, m_code2, m_code1Credit, m_code2Credit})
        box->ChangeValue(wxString());
    if (number < 1000 || number > 999999 || !m_mapping)
        return;
    const std::string proposal = m_mapping->GetKontoNamn(number);
    if (!proposal.empty())
        m_name->ChangeValue(W(proposal));
    int base = GetMainAccountNumber(number);
    CKopplingsKontoInfo info;
    if (m_mapping->FindBaskonto(base, &info))
    {
        m_base->SetValue(W(std::to_string(info.m_nummer) + " " + info.m_namn));
        SetFieldCode(m_code1, info.m_sru1);
        SetFieldCode(m_code2, info.m_sru2);
    }
}

void CKontoSkapaDlg::OnCreditToggled()
{
    const bool on = m_creditBox->GetValue();
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_baseCredit, m_code1Credit, m_code2Credit})
        window->Enable(on);
}

CKontoEntry CKontoSkapaDlg::GetEntry() const
{
    CKontoEntry entry;
    entry.numberText = U(m_number->GetValue());
    entry.name = U(m_name->GetValue());
    entry.baskonto = BaskontoOfSide(false);
    entry.faltkod1 = GetSruFromFieldCode(U(m_code1->GetValue()), m_companyType);
    entry.faltkod2 = GetSruFromFieldCode(U(m_code2->GetValue()), m_companyType);
    entry.credit = m_creditBox->GetValue();
    entry.baskontoKredit = BaskontoOfSide(true);
    entry.faltkod1Kredit = GetSruFromFieldCode(U(m_code1Credit->GetValue()), m_companyType);
    entry.faltkod2Kredit = GetSruFromFieldCode(U(m_code2Credit->GetValue()), m_companyType);
    return entry;
}

bool CKontoSkapaDlg::RunOk()
{
    if (!m_changed)
    {
        if (IsModal())
            EndModal(wxID_OK);
        return true;
    }
    const CKontoEntry entry = GetEntry();
    CBoxUi ui;
    const int focus = CheckKontoEntry(entry, m_create, m_originalNumber, m_store, ui);
    if (focus != 0)
    {
        if (wxWindow* window = FindWindow(focus))
            window->SetFocus();
        return false;
    }
    if (CKonto* konto = WriteKontoEntry(entry, m_create, m_originalNumber, m_store))
        m_savedNumber = konto->m_nummer;
    if (IsModal())
        EndModal(wxID_OK);
    return true;
}
