/*
 * Lets the user create or change an account, with its name, base accounts and field codes for a
 * debit and an optional credit side. OnInitDialog fills the controls before it binds their events;
 * after that, a changed number or base account proposes the values that depend on it. m_filling
 * marks writes made by the code, so that the text handlers do not treat them as typing. RunOk
 * gathers the controls into one entry, checks it and writes it to the store, unless list mode only
 * wants the number. CKontoSkapaRun and CreateImportedKonto put the dialog in a modal container and
 * run it.
 */
#include "accounts/view/konto_skapa_dlg.h"

#include <algorithm>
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
#include "ui/dialog/edit_ctrl.h"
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

// Reads the digits at the start: "1930 Kassa" gives 1930, and text that does not begin with a
// number gives 0.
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
        // "Ja" is button 1, so any other result counts as no.
        return PMessageBoxQuestion(text, std::string("&Ja;&Nej"), defaultYes ? 1 : 2, defaultYes ? -1 : 2) == 1;
    }
};
}

// A null `konto` means create mode. Otherwise the account's values are kept as an entry here and
// reach the controls first in OnInitDialog.
CKontoSkapaDlg::CKontoSkapaDlg(CKontoHanterare& store, const CKonto* konto, int presetNumber, int companyType,
                               CKopplingsTabellData* mapping)
    : CTamrellBaseDialog(kTemplateId, false), m_store(store), m_mapping(mapping), m_companyType(companyType),
      m_create(konto == nullptr), m_presetNumber(presetNumber)
{
    if (konto)
    {
        m_originalNumber = konto->m_nummer;
        m_original = CKontoEntry::FromKonto(*konto);
    }
    // The name and base-account fields grow with the window, which never
    // gets smaller than designed.
    SetSizable(true);
}

void CKontoSkapaDlg::CreateControls()
{
    auto* grid = new wxFlexGridSizer(4, 6, 8);
    grid->AddGrowableCol(1, 2);
    grid->AddGrowableCol(3, 1);
    // Adds the label to the grid at once, so the order of the calls below decides which cell each
    // label and field lands in.
    auto label = [&](const char* text, int id = wxID_ANY) {
        auto* window = new wxStaticText(this, id, W(text));
        grid->Add(window, 0, wxALIGN_CENTER_VERTICAL);
        return window;
    };

    // An account number is digits only: the library's integer field takes
    // no other key, and OK refuses any other character pasted in.
    auto* number = new CPEdit();
    number->CreateEdit(this, kCtrlKontoNummer,
                       EDITSTYLE_EDITABLE | EDITSTYLE_NO_MINUS | static_cast<unsigned>(EDITKIND_INT));
    m_number = number;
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
        // The "number, space, name" form is relied on elsewhere: SelectBaseLine finds a line by
        // its number and space, and BaskontoOfSide cuts the text at the first space.
        for (int i = 0; m_mapping->GetBaskontoAt(i, &info); ++i)
            baseLines.Add(W(std::to_string(info.m_nummer) + " " + info.m_namn));
    }
    auto makeCodeBox = [&](CFieldBox& box, int id, int column) {
        box.combo = new wxComboBox(this, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_DROPDOWN);
        box.column = column;
        FillFieldCodeList(box);
    };
    // Creation order is the tab order in wx, so the check box is reached between the debit and the
    // credit boxes although it is laid out further down.
    m_base = new wxComboBox(this, kCtrlBaskonto, wxString(), wxDefaultPosition, wxDefaultSize, baseLines);
    makeCodeBox(m_code1, kCtrlFaltkod1, 1);
    makeCodeBox(m_code2, kCtrlFaltkod2, 2);
    m_creditBox = new wxCheckBox(this, kCtrlKreditBox, W("&Baskonto beroende på debet- eller kreditsaldo"));
    m_baseCredit = new wxComboBox(this, kCtrlBaskontoKredit, wxString(), wxDefaultPosition, wxDefaultSize, baseLines);
    makeCodeBox(m_code1Credit, kCtrlFaltkod1Kredit, 1);
    makeCodeBox(m_code2Credit, kCtrlFaltkod2Kredit, 2);
    // This label and the credit one have fixed ids because OnCreditToggled looks them up to reword
    // or disable them.
    label("B&askonto:", 2855);
    grid->Add(m_base, 1, wxEXPAND);
    label("  Fältkod 1:");
    grid->Add(m_code1.combo, 1, wxEXPAND);
    // Two empty cells fill the first two of the four columns, which puts field code 2 right below
    // field code 1.
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    label("Fältkod 2:");
    grid->Add(m_code2.combo, 1, wxEXPAND);
    label("Vid kreditsaldo:", 2857);
    grid->Add(m_baseCredit, 1, wxEXPAND);
    label("  Fältkod 1:");
    grid->Add(m_code1Credit.combo, 1, wxEXPAND);
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    label("Fältkod 2:");
    grid->Add(m_code2Credit.combo, 1, wxEXPAND);

    // Where the base accounts stand in the templates (written, never read).
    auto* place = new wxFlexGridSizer(3, 6, 8);
    place->AddGrowableCol(1, 2);
    place->AddGrowableCol(2, 1);
    auto display = [&](int id) {
        auto* field = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
        field->DisableFocusFromKeyboard();
        return field;
    };
    // Both labels share one cell; OnCreditToggled shows at most one of them at a time.
    auto* placeLabels = new wxBoxSizer(wxVERTICAL);
    placeLabels->Add(new wxStaticText(this, kIdPlaceLabel, W("Placering &inom:")));
    placeLabels->Add(new wxStaticText(this, kIdPlaceDebitLabel, W("Vid debetsaldo, inom:")));
    place->Add(placeLabels, 0, wxALIGN_CENTER_VERTICAL);
    m_placeDebit = display(kIdPlaceDebit);
    m_placeDebitBase = display(kIdPlaceDebitBase);
    place->Add(m_placeDebit, 1, wxEXPAND);
    place->Add(m_placeDebitBase, 1, wxEXPAND);
    place->Add(new wxStaticText(this, kIdPlaceCreditLabel, W("Vid kreditsaldo, inom:")), 0, wxALIGN_CENTER_VERTICAL);
    m_placeCredit = display(kIdPlaceCredit);
    m_placeCreditBase = display(kIdPlaceCreditBase);
    place->Add(m_placeCredit, 1, wxEXPAND);
    place->Add(m_placeCreditBase, 1, wxEXPAND);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, W("Kontots funktion - koppling till baskonto / fältkod"));
    box->Add(m_creditBox, 0, wxALL, 4);
    box->Add(place, 0, wxEXPAND | wxALL, 4);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, kHeaderTextId, W(m_create ? "Skapa konto" : "Ändra konto")), 0,
               wxLEFT | wxTOP, 10);
    outer->Add(grid, 0, wxEXPAND | wxALL, 10);
    outer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* all = new wxButton(this, kCtrlGodkannAlla, W("&Godkänn alla"));
    all->SetToolTip(W("Resterande konto kopplas om de kan."));
    // Stays hidden until ShowGodkannAlla. OnNumberChanged also reads its visibility to decide
    // whether to propose values.
    all->Hide();
    buttons->Add(all, 0);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, kIdOk, "&OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    // The combos would ask for the width of their longest line (a base
    // account's name, a field code's description); the lists drop down wide
    // enough anyway, so the boxes take a fixed share and the name keeps its room.
    for (wxComboBox* combo : {m_base, m_baseCredit})
        combo->SetMinSize(wxSize(FromDIP(220), -1));
    for (CFieldBox* field : {&m_code1, &m_code2, &m_code1Credit, &m_code2Credit})
        field->combo->SetMinSize(wxSize(FromDIP(140), -1));
    SetSizer(outer);
    // Measured after the combos have their fixed minimum widths; otherwise their longest lines
    // would set the window's smallest width.
    const wxSize needed = outer->GetMinSize();
    SetMinSize(wxSize(std::max(680, needed.x), needed.y));
}

// The order matters: stored or preset values first, then proposals that depend on them, then the
// placement texts. The handlers are bound last, so the filling itself does not mark the dialog as
// changed.
bool CKontoSkapaDlg::OnInitDialog()
{
    const bool done = CTamrellBaseDialog::OnInitDialog();
    if (m_original)
    {
        const CKontoEntry& entry = *m_original;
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
    else if (m_presetNumber != 0)
        m_number->ChangeValue(W(std::to_string(m_presetNumber)));
    // A base account text selects its combo line; empty field codes are proposed.
    SelectBaseLine(m_base, LeadingNumber(U(m_base->GetValue())));
    SelectBaseLine(m_baseCredit, LeadingNumber(U(m_baseCredit->GetValue())));
    // Proposes only when both codes are empty, so a stored code is not overwritten, not even when
    // just one of the two is set.
    if (BaskontoOfSide(false) > 0 && m_code1.value == 0 && m_code2.value == 0)
        ProposeFieldCodes(false);
    if (BaskontoOfSide(true) > 0 && m_code1Credit.value == 0 && m_code2Credit.value == 0)
        ProposeFieldCodes(true);
    // Called directly because setting a check box from code sends no event.
    OnCreditToggled();
    // No handler is bound yet, so a preset number is handled here as if the user had typed it,
    // including the warning for an existing account.
    if (m_create && m_presetNumber != 0)
        OnNumberChanged();
    UpdatePlacement();
    m_filling = false;

    // The number field's own handling of the change runs too (Skip).
    m_number->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        m_changed = true;
        if (!m_filling)
            OnNumberChanged();
    });
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_changed = true; });
    for (CFieldBox* field : {&m_code1, &m_code2, &m_code1Credit, &m_code2Credit})
    {
        field->combo->Bind(wxEVT_COMBOBOX, [this, field](wxCommandEvent&) {
            ChooseFieldCodeLine(field->combo->GetId(), field->combo->GetSelection());
        });
        field->combo->Bind(wxEVT_TEXT, [this, field](wxCommandEvent&) {
            m_changed = true;
            if (m_filling)
                return;
            const std::string text = U(field->combo->GetValue());
            // A typed code is translated for the company type, while empty text means no code (0).
            field->value = text.empty() ? 0 : GetSruFromFieldCode(text, m_companyType);
        });
    }
    for (wxComboBox* combo : {m_base, m_baseCredit})
    {
        const bool credit = combo == m_baseCredit;
        combo->Bind(wxEVT_COMBOBOX, [this, credit](wxCommandEvent&) {
            m_changed = true;
            ProposeFieldCodes(credit);
            UpdatePlacement();
        });
        combo->Bind(wxEVT_TEXT, [this, credit](wxCommandEvent&) {
            m_changed = true;
            if (m_filling)
                return;
            // A typed base account proposes its field codes as a chosen line
            // does; a partly typed one empties them.
            ProposeFieldCodes(credit);
            UpdatePlacement();
        });
    }
    m_creditBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_changed = true;
        OnCreditToggled();
        UpdatePlacement();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOk(); }, kIdOk);
    // Nothing is checked or written here; the button's id becomes the dialog's result, and
    // CreateImportedKonto hands it on to its caller.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        EndDialog(kCtrlGodkannAlla);
    }, kCtrlGodkannAlla);
    (m_create ? m_number : m_name)->SetFocus();
    return done;
}

void CKontoSkapaDlg::PresetName(const std::string& name)
{
    m_name->ChangeValue(W(name));
    // ChangeValue sends no text event, so the change is marked by hand. Without the mark RunOk
    // would close without writing the account.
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

// Works on the check box and the placement fields, so the controls must exist. It also makes RunOk
// skip the placement check.
void CKontoSkapaDlg::SetNoPlacement(bool noPlacement)
{
    m_noPlacement = noPlacement;
    OnCreditToggled();
    UpdatePlacement();
}

// ---- field codes --------------------------------------------------------------

void CKontoSkapaDlg::FillFieldCodeList(CFieldBox& box)
{
    box.combo->Clear();
    box.codes.clear();
    const CFieldCodeRow* table = GetFieldCodeChoiceTable(m_companyType, box.column);
    // The table ends at the row with code -1; a null table leaves the list empty.
    for (const CFieldCodeRow* row = table; row && row->code != -1; ++row)
    {
        std::string line = row->label ? row->label : "";
        if (row->description && *row->description)
            line += std::string(line.empty() ? "" : "  ") + row->description;
        box.combo->Append(W(line));
        // `codes` runs parallel to the combo's lines, so that a line's index finds its code in
        // ChooseFieldCodeLine. Both must be filled and cleared together.
        box.codes.push_back(row->code);
    }
}

CKontoSkapaDlg::CFieldBox* CKontoSkapaDlg::FindFieldBox(int id)
{
    for (CFieldBox* box : {&m_code1, &m_code2, &m_code1Credit, &m_code2Credit})
        if (box->combo && box->combo->GetId() == id)
            return box;
    return nullptr;
}

const CKontoSkapaDlg::CFieldBox* CKontoSkapaDlg::FindFieldBox(int id) const
{
    return const_cast<CKontoSkapaDlg*>(this)->FindFieldBox(id);
}

std::vector<std::string> CKontoSkapaDlg::GetFieldCodeLines(int id) const
{
    std::vector<std::string> lines;
    if (const CFieldBox* box = FindFieldBox(id))
        for (unsigned i = 0; i < box->combo->GetCount(); ++i)
            lines.push_back(U(box->combo->GetString(i)));
    return lines;
}

bool CKontoSkapaDlg::ChooseFieldCodeLine(int id, int line)
{
    CFieldBox* box = FindFieldBox(id);
    if (!box || line < 0 || line >= static_cast<int>(box->codes.size()))
        return false;
    // The label stands in the box, the line's own code is its value (a label
    // may name the plus and the minus side of one field).
    const int code = box->codes[static_cast<size_t>(line)];
    // Under m_filling the text handler leaves the value alone; it would otherwise work the code
    // out from the label, which can stand for two codes.
    m_filling = true;
    box->combo->ChangeValue(code == 0 ? wxString() : W(GetSruFieldCodeText(code, m_companyType)));
    m_filling = false;
    box->value = code;
    m_changed = true;
    return true;
}

int CKontoSkapaDlg::GetFieldCodeValue(int id) const
{
    const CFieldBox* box = FindFieldBox(id);
    return box ? box->value : 0;
}

// Writes text and value together; zero or a negative code empties both. The earlier m_filling is
// put back rather than cleared, so a caller that is itself filling stays protected.
void CKontoSkapaDlg::SetFieldCode(CFieldBox& box, int code)
{
    const bool filling = m_filling;
    m_filling = true;
    box.combo->ChangeValue(code <= 0 ? wxString() : W(GetSruFieldCodeText(code, m_companyType)));
    m_filling = filling;
    box.value = code > 0 ? code : 0;
}

// ---- base accounts and proposals -------------------------------------------------

void CKontoSkapaDlg::SelectBaseLine(wxComboBox* combo, int base)
{
    if (base <= 0)
        return;
    // The space makes the whole number match: 193 becomes "193 " and does not hit the line "1930
    // Kassa".
    const std::string prefix = std::to_string(base) + " ";
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        if (U(combo->GetString(i)).rfind(prefix, 0) == 0)
        {
            combo->SetSelection(static_cast<int>(i));
            return;
        }
    // No line has this number, so it stands in the box as plain text.
    combo->SetValue(W(std::to_string(base)));
}

// Gives the base account number of one side, or 0 when the text does not yet name one. "1930
// Kassa" is cut to "1930" and gives 1930, while "193" has only three characters and gives 0.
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
    // When a base chart is loaded, a number that is not in it counts as none.
    if (m_mapping && m_mapping->GetBaskontoCount() > 0 && !m_mapping->FindBaskonto(number, &info))
        return 0;
    return number > 0 ? number : 0;
}

// Fills both field codes of one side from its base account. No valid base account empties them; a
// base account that the mapping cannot look up leaves them as they are.
void CKontoSkapaDlg::ProposeFieldCodes(bool credit)
{
    CFieldBox& code1 = credit ? m_code1Credit : m_code1;
    CFieldBox& code2 = credit ? m_code2Credit : m_code2;
    const int base = BaskontoOfSide(credit);
    if (base == 0)
    {
        SetFieldCode(code1, 0);
        SetFieldCode(code2, 0);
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
        // The same text does not warn twice in a row. It is stored before the box opens, so
        // another event for that text cannot open a second one.
        if (text != m_lastExistingText)
        {
            m_lastExistingText = text;
            PMessageBoxWarning(LoadResString(kStrKontoFinnsRedanInfo), std::string("OK"));
        }
        return;
    }
    // While "Godkänn alla" is shown a new number proposes nothing, which keeps the imported name
    // from being replaced by the mapping's.
    const wxWindow* all = FindWindow(kCtrlGodkannAlla);
    if (all && all->IsShown())
        return;
    ProposeFromNumber(number);
    UpdatePlacement();
}

// Starts over for each number: the credit side, base accounts and field codes are cleared first,
// so nothing from the previous number stays when the new one has no proposal. The name is only
// replaced when the mapping knows one.
void CKontoSkapaDlg::ProposeFromNumber(int number)
{
    // Setting a combo's text sends a text event, and the handler would propose codes in the middle
    // of the reset. m_filling stops that.
    const bool filling = m_filling;
    m_filling = true;
    m_creditBox->SetValue(false);
    OnCreditToggled();
    for (wxComboBox* combo : {m_base, m_baseCredit})
        combo->SetValue(wxString());
    for (CFieldBox* box : {&m_code1, &m_code2, &m_code1Credit, &m_code2Credit})
        SetFieldCode(*box, 0);
    m_filling = filling;
    // A number still being typed ends here with cleared fields: 193 stops, 1930 goes on.
    if (number < 1000 || number > 999999 || !m_mapping)
        return;
    const std::string proposal = m_mapping->GetKontoNamn(number);
    if (!proposal.empty())
        m_name->ChangeValue(W(proposal));
    // The mapping service proposes a base account for the main account.
    const int main = GetMainAccountNumber(number);
    m_mapping->LoadKopplaKonto({main});
    int sru1 = 0, sru2 = 0;
    std::string baseName;
    int base = m_mapping->GetKoppladBaskontoInfo(main, sru1, sru2, baseName);
    // Done before the comparison below, so with chart type 2 a proposed 1931 for main account 1930
    // counts as the main account itself and needs no second load.
    if (base == 1931 && m_store.GetEnvironment().GetChartType() == 2)
        base = 1930;
    // When the base account is another than the main account, it is loaded too before its linked
    // accounts are asked for; -1 means there is no proposal.
    if (base != main)
    {
        if (base == -1)
            return;
        m_mapping->LoadKopplaKonto({main, base});
    }
    if (base <= 0)
        return;
    int debitBase = 0, creditBase = 0;
    // The credit side is used only when both linked accounts are positive; otherwise the single
    // base account goes in the debit boxes alone.
    const bool both = m_mapping->GetKoppladeBaskonton(base, debitBase, creditBase) && debitBase > 0 && creditBase > 0;
    // Set again because the flag was put back after the reset. The returns above come before this
    // line, so none of them leaves it set.
    m_filling = true;
    if (!both)
    {
        SelectBaseLine(m_base, base);
        SetFieldCode(m_code1, sru1);
        SetFieldCode(m_code2, sru2);
    }
    else
    {
        // The credit boxes are enabled before they are filled. The debit codes come from the
        // lookup on the main account, the credit codes from their own lookup; if that fails they
        // stay empty from the reset.
        m_creditBox->SetValue(true);
        OnCreditToggled();
        SelectBaseLine(m_base, debitBase);
        SelectBaseLine(m_baseCredit, creditBase);
        SetFieldCode(m_code1, sru1);
        SetFieldCode(m_code2, sru2);
        int creditSru1 = 0, creditSru2 = 0;
        if (m_mapping->GetBaskontoSru(creditBase, creditSru1, creditSru2))
        {
            SetFieldCode(m_code1Credit, creditSru1);
            SetFieldCode(m_code2Credit, creditSru2);
        }
    }
    m_filling = filling;
}

// Brings enabled states, labels and visibility in line with the check box and m_noPlacement. It
// has to be called after either is changed from code.
void CKontoSkapaDlg::OnCreditToggled()
{
    const bool on = m_creditBox->GetValue();
    // Laid out only when something shows differently: the proposals for a
    // typed number come here from the number's own text event, and a
    // layout then would move the field inside its own event.
    const std::pair<bool, bool> shown{on, m_noPlacement};
    if (m_shownCredit == shown)
        return;
    m_shownCredit = shown;
    // The list type is spelled out because combo boxes and text fields are different pointer
    // types, which a plain braced list could not deduce.
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_baseCredit, m_code1Credit.combo, m_code2Credit.combo,
                                                             m_placeCredit, m_placeCreditBase})
        window->Enable(on);
    if (wxWindow* plain = FindWindow(2855))
        plain->SetLabel(W(on ? "Vid debetsaldo:" : "B&askonto:"));
    if (wxWindow* credit = FindWindow(2857))
        credit->Enable(on);
    // With placement shown, an unticked box shows only the general label, and a ticked one shows
    // the debit and credit labels. Without placement all three are hidden.
    const struct
    {
        int id;
        bool shown;
    } labels[] = {{kIdPlaceLabel, !m_noPlacement && !on},
                  {kIdPlaceDebitLabel, !m_noPlacement && on},
                  {kIdPlaceCreditLabel, !m_noPlacement && on}};
    for (const auto& label : labels)
        if (wxWindow* window = FindWindow(label.id))
            window->Show(label.shown);
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_placeDebit, m_placeDebitBase, m_placeCredit,
                                                             m_placeCreditBase})
        window->Show(!m_noPlacement);
    Layout();
}

void CKontoSkapaDlg::UpdatePlacement()
{
    IBaskontoPlacement* placement = GetBaskontoPlacement();
    auto fill = [&](int base, wxTextCtrl* row, wxTextCtrl* intervals) {
        std::string name, text;
        // Without a placement service, a base account or a match, both texts are emptied, so
        // neither old nor half-filled results remain.
        if (!placement || base <= 0 || !placement->FindPlacement(base, name, text))
            name.clear(), text.clear();
        row->ChangeValue(W(name));
        intervals->ChangeValue(W(text));
    };
    fill(BaskontoOfSide(false), m_placeDebit, m_placeDebitBase);
    // With the box unticked the credit side is looked up as base account 0, which empties its
    // fields even if the disabled combo still holds text.
    fill(m_creditBox->GetValue() ? BaskontoOfSide(true) : 0, m_placeCredit, m_placeCreditBase);
}

std::string CKontoSkapaDlg::GetPlacementText(int id) const
{
    const wxWindow* window = FindWindow(id);
    // An unknown id, or one that is not a text field, gives null here and so an empty string.
    const auto* field = dynamic_cast<const wxTextCtrl*>(window);
    return field ? U(field->GetValue()) : std::string();
}

CKontoEntry CKontoSkapaDlg::GetEntry() const
{
    CKontoEntry entry;
    entry.numberText = U(m_number->GetValue());
    entry.name = U(m_name->GetValue());
    entry.baskonto = BaskontoOfSide(false);
    entry.faltkod1 = m_code1.value;
    entry.faltkod2 = m_code2.value;
    entry.credit = m_creditBox->GetValue();
    // The credit values are read even when the box is unticked; `credit` tells whether the side is
    // in use.
    entry.baskontoKredit = BaskontoOfSide(true);
    entry.faltkod1Kredit = m_code1Credit.value;
    entry.faltkod2Kredit = m_code2Credit.value;
    return entry;
}

bool CKontoSkapaDlg::RunOk()
{
    // An untouched dialog closes with OK without checks or writing, and m_savedNumber is not set.
    // Code that fills in values must therefore mark the change itself.
    if (!m_changed)
    {
        EndDialog(wxID_OK);
        return true;
    }
    const CKontoEntry entry = GetEntry();
    CBoxUi ui;
    // The checks return 0 when the entry is accepted, otherwise the id of the control to correct.
    // That control gets the focus and the dialog stays open.
    int focus = CheckKontoEntry(entry, m_create, m_originalNumber, m_store, ui);
    // Runs only after the entry itself has passed, and is given the raw combo texts as well, since
    // BaskontoOfSide turns an unrecognised text into 0.
    if (focus == 0 && !m_noPlacement)
        focus = CheckKontoPlacement(entry, {U(m_base->GetValue()), U(m_baseCredit->GetValue())},
                                    GetBaskontoPlacement());
    if (focus != 0)
    {
        if (wxWindow* window = FindWindow(focus))
            window->SetFocus();
        return false;
    }
    // In list mode the store is left alone and only the typed number is reported.
    if (m_listMode)
        m_savedNumber = std::atoi(entry.numberText.c_str());
    else if (CKonto* konto = WriteKontoEntry(entry, m_create, m_originalNumber, m_store))
        m_savedNumber = konto->m_nummer;
    UpdatePlacement();
    EndDialog(wxID_OK);
    return true;
}

CKontoSkapaRun::CKontoSkapaRun(wxWindow* parent, CKontoHanterare& store, const CKonto* konto, int presetNumber,
                               int companyType, CKopplingsTabellData* mapping)
{
    m_container = CreatePageInModalContainer(
        parent, [&] { return new CKontoSkapaDlg(store, konto, presetNumber, companyType, mapping); }, m_dialog);
}

wxDialog* CKontoSkapaRun::GetContainer() const
{
    return m_container.get();
}

int CKontoSkapaRun::ShowModal()
{
    // If the dialog could not be made, the answer is the same as a cancel.
    return m_dialog ? m_container->ShowModal() : wxID_CANCEL;
}

int CKontoSkapaRun::Run(const std::function<int(CKontoSkapaDlg&)>& run)
{
    if (!m_dialog)
        return wxID_CANCEL;
    // A given `run` replaces the modal loop and gets the dialog itself; its return value is passed
    // on as the answer.
    return run ? run(*m_dialog) : m_container->ShowModal();
}

// Returns 1 for OK, kCtrlGodkannAlla when that button ended the dialog, and 0 for a cancel or when
// no dialog could be made. `number` goes in as the preset and is changed only when an account
// number was saved.
int CreateImportedKonto(wxWindow* parent, CKontoHanterare& store, int companyType, CKopplingsTabellData* mapping,
                        int& number, const std::string& name, const std::function<int(wxDialog&)>& run)
{
    CKontoSkapaRun shown(parent, store, nullptr, number, companyType, mapping);
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return 0;
    dialog->PresetName(name);
    dialog->ShowGodkannAlla();
    // `run` must be set here: there is no fallback to a modal loop as in CKontoSkapaRun::Run, and
    // calling an empty std::function throws. It gets the container, not the dialog.
    const int answer = run(*shown.GetContainer());
    if (answer == wxID_OK)
    {
        if (dialog->GetSavedNumber() != 0)
            number = dialog->GetSavedNumber();
        return 1;
    }
    return answer == kCtrlGodkannAlla ? kCtrlGodkannAlla : 0;
}
