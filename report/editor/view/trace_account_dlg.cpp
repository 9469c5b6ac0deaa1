#include "report/editor/view/trace_account_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "report/editor/trace_formula.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

CARSparaKontoDlg::CARSparaKontoDlg(const std::string& cellText) : CARSparaKontoDlg(cellText, cellText) {}

CARSparaKontoDlg::CARSparaKontoDlg(const std::string& cellText, const std::string& formula)
    : CBaseDialog2(kTemplateId), m_cellText(cellText), m_formula(formula), m_choices(LastTermFlags(formula))
{
}

void CARSparaKontoDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* choices = new wxFlexGridSizer(2, FromDIP(wxSize(16, 4)));
    m_base = new wxRadioButton(this, 8051, Res(27280), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_current = new wxRadioButton(this, 8053, Res(27282), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_customer = new wxRadioButton(this, 8052, Res(27281));
    m_previous = new wxRadioButton(this, 8054, Res(27283));
    m_reverse = new wxCheckBox(this, 8055, Res(27284));
    m_keep = new wxCheckBox(this, 8056, Res(27285));
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_base, m_current, m_customer, m_previous, m_reverse, m_keep})
        choices->Add(w);
    top->Add(choices, 0, wxALL, 8);

    auto* intervals = new wxBoxSizer(wxHORIZONTAL);
    m_intervals = new wxListBox(this, 9714, wxDefaultPosition, FromDIP(wxSize(200, 140)));
    intervals->Add(m_intervals, 0, wxRIGHT, 8);
    auto* edit = new wxFlexGridSizer(2, FromDIP(wxSize(6, 6)));
    edit->Add(new wxStaticText(this, wxID_ANY, Res(27286)), 0, wxALIGN_CENTER_VERTICAL);
    m_from = new wxTextCtrl(this, 2502);
    edit->Add(m_from);
    edit->Add(new wxStaticText(this, wxID_ANY, Res(27287)), 0, wxALIGN_CENTER_VERTICAL);
    m_to = new wxTextCtrl(this, 2503);
    edit->Add(m_to);
    auto* add = m_add = new wxButton(this, 1415, Res(27288));
    auto* remove = new wxButton(this, 1667, Res(27289));
    edit->Add(add);
    edit->Add(remove);
    intervals->Add(edit);
    top->Add(intervals, 0, wxLEFT | wxRIGHT, 8);

    top->Add(new wxStaticText(this, wxID_ANY, Res(27290)), 0, wxLEFT | wxTOP, 8);
    m_formulaBox = new wxTextCtrl(this, 2852);
    top->Add(m_formulaBox, 0, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8(LoadResString(26053))));
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(top);
    SetPageCaption(nullptr, false, LoadResString(27291));

    m_base->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBaseAccounts(true); });
    m_customer->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBaseAccounts(false); });
    m_current->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChoosePreviousYear(false); });
    m_previous->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChoosePreviousYear(true); });
    m_reverse->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetReverseSign(m_reverse->GetValue()); });
    m_keep->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetKeepSign(m_keep->GetValue()); });
    m_intervals->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { SelectInterval(m_intervals->GetSelection()); });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        AddInterval(m_from->GetValue().utf8_string(), m_to->GetValue().utf8_string());
    });
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveSelectedInterval(); });
    m_formulaBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_formula = m_formulaBox->GetValue().utf8_string();
    });
}

bool CARSparaKontoDlg::OnInitDialog()
{
    if (!CBaseDialog2::OnInitDialog())
        return false;
    ShowFormula();
    return true;
}

void CARSparaKontoDlg::SetFormula(const std::string& formula)
{
    m_formula = formula;
    ShowFormula();
}

void CARSparaKontoDlg::ShowFormula()
{
    if (!m_formulaBox)
        return;
    m_formulaBox->ChangeValue(wxString::FromUTF8(m_formula));
    // The controls show the last term's choices; without a term the user's
    // own stay, and a new term gets them.
    if (!FindAccountTerms(m_formula).empty())
        m_choices = LastTermFlags(m_formula);
    m_base->SetValue(m_choices.baseAccounts);
    m_customer->SetValue(!m_choices.baseAccounts);
    m_current->SetValue(!m_choices.previousYear);
    m_previous->SetValue(m_choices.previousYear);
    m_reverse->SetValue(m_choices.reverseSign);
    m_keep->SetValue(m_choices.keepSign);
    m_intervals->Clear();
    for (const std::string& item : FormulaIntervals(m_formula))
        m_intervals->Append(wxString::FromUTF8(item));
    m_intervals->Append(Res(27292));
    SelectInterval(static_cast<int>(m_intervals->GetCount()) - 1);
}

void CARSparaKontoDlg::Choose(ETermChoice choice)
{
    ApplyChoiceToFlags(m_choices, choice);
    SetFormula(ApplyTermChoice(m_formula, choice));
}

void CARSparaKontoDlg::ChooseBaseAccounts(bool base)
{
    Choose(base ? ETermChoice::BaseAccounts : ETermChoice::CustomerAccounts);
}

void CARSparaKontoDlg::ChoosePreviousYear(bool previous)
{
    Choose(previous ? ETermChoice::PreviousYear : ETermChoice::CurrentYear);
}

void CARSparaKontoDlg::SetReverseSign(bool on)
{
    Choose(on ? ETermChoice::ReverseSign : ETermChoice::NoReverseSign);
}

void CARSparaKontoDlg::SetKeepSign(bool on)
{
    Choose(on ? ETermChoice::KeepSign : ETermChoice::NoKeepSign);
}

void CARSparaKontoDlg::SelectInterval(int index)
{
    m_intervals->SetSelection(index);
    const std::vector<std::string> items = FormulaIntervals(m_formula);
    const bool existing = index >= 0 && index < static_cast<int>(items.size());
    if (m_add)
        m_add->SetLabel(Res(existing ? 30371 : 27288));
    if (wxWindow* remove = FindWindow(1667))
        remove->Enable(existing);
    if (!existing)
    {
        m_from->Clear();
        m_to->Clear();
        return;
    }
    const std::string& item = items[index];
    const std::size_t dots = item.find("..");
    m_from->ChangeValue(wxString::FromUTF8(item.substr(0, dots)));
    m_to->ChangeValue(wxString::FromUTF8(dots == std::string::npos ? item : item.substr(dots + 2)));
}

bool CARSparaKontoDlg::AddInterval(const std::string& fromText, const std::string& toText)
{
    const std::string from = TrimWhite(fromText);
    const std::string to = TrimWhite(toText).empty() ? from : TrimWhite(toText);
    if (from.empty() || from.find_first_not_of("0123456789") != std::string::npos ||
        to.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::string interval = from == to ? from : from + ".." + to;
    const std::vector<std::string> items = FormulaIntervals(m_formula);
    const int selected = m_intervals->GetSelection();
    const bool changing = selected >= 0 && selected < static_cast<int>(items.size());
    if (IntervalOverlapsFormula(m_formula, interval, changing ? items[selected] : std::string()) &&
        PMessageBoxQuestion(LoadResString(30372), std::string("OK;Avbryt"), 1, 2) != 1)
        return false;
    if (changing)
        SetFormula(ReplaceIntervalInFormula(m_formula, items[selected], interval));
    else
        SetFormula(AddIntervalToFormula(m_formula, interval, m_choices));
    return true;
}

bool CARSparaKontoDlg::RemoveSelectedInterval()
{
    const std::vector<std::string> items = FormulaIntervals(m_formula);
    const int selected = m_intervals->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(items.size()))
        return false;
    SetFormula(ReplaceIntervalInFormula(m_formula, items[selected], std::string()));
    return true;
}

void CARSparaKontoDlg::OnOK()
{
    if (m_result)
        *m_result = m_formula;
    EndDialog(wxID_OK);
}

void CARSparaKontoDlg::OnCancel()
{
    if (TextEqualsNoCase(m_formula, m_cellText))
    {
        EndDialog(wxID_CANCEL);
        return;
    }
    switch (PMessageBoxQuestion(LoadResString(59422), std::string("Ja;Nej;Avbryt"), 1, 3))
    {
    case 1:
        OnOK();
        return;
    case 2:
        EndDialog(wxID_CANCEL);
        return;
    default:
        return; // the dialog stays open
    }
}

bool ChooseTraceStart(const std::string& cellText, std::string& start)
{
    start = cellText;
    if (cellText.empty() || IsTraceFormula(cellText))
        return true;
    std::string question = LoadResString(30373);
    if (const std::size_t at = question.find("%s"); at != std::string::npos)
        question.replace(at, 2, cellText);
    if (PMessageBoxQuestion(question, std::string("OK;Avbryt"), 1, 2) != 1)
        return false;
    start.clear();
    return true;
}

bool RunTraceAccountDialog(wxWindow* parent, std::string& formula)
{
    std::string start;
    if (!ChooseTraceStart(formula, start))
        return false;
    std::string result = formula;
    const int code = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        auto* dialog = new CARSparaKontoDlg(formula, start);
        dialog->SetResultTarget(&result);
        return dialog;
    });
    if (code != wxID_OK)
        return false;
    formula = result;
    return true;
}
