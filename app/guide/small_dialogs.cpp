/*
 * Holds three small modal dialogs: a cell value lookup with a jump to the cell, a question with
 * four answers, and a choice of how to go on with an appendix. In the lookup, each change of the
 * id text refreshes the value and the jump button. The question ends with the pressed button's id
 * as its code, and reaches the mapping table through a static hook that InstallFieldCodeQuestion
 * sets.
 */
#include "app/guide/small_dialogs.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/view/koppling_dlg.h"
#include "util/value/res_string.h"

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

} // namespace

CBlkVerdeHelpDlg::CBlkVerdeHelpDlg(SCellLookup lookup) : CBaseDialog2(kTemplateId), m_lookup(std::move(lookup))
{
}

void CBlkVerdeHelpDlg::CreateControls()
{
    SetTitle(LoadResString(kTextTitle));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, W("&Id:")), 0, wxALIGN_CENTER_VERTICAL);
    m_id = new wxTextCtrl(this, kIdEdit, wxEmptyString, wxDefaultPosition, wxSize(100, -1));
    grid->Add(m_id);
    grid->Add(new wxStaticText(this, wxID_ANY, W("&Värde:")), 0, wxALIGN_CENTER_VERTICAL);
    m_value = new wxTextCtrl(this, kValueEdit, wxEmptyString, wxDefaultPosition, wxSize(320, -1), wxTE_READONLY);
    grid->Add(m_value, 1, wxEXPAND);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* jump = new wxButton(this, kJump, W("&Hoppa"));
    jump->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnJump(); });
    buttons->Add(jump, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
    m_id->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnValueAccepted(); });
    // Called once by hand for the starting state: with an empty id the jump button is disabled.
    OnValueAccepted();
}

// SetValue sends a text event, so the value box and the jump button follow just as when the user
// types. ChangeValue would leave them stale.
void CBlkVerdeHelpDlg::SetIdText(const std::string& text)
{
    m_id->SetValue(W(text));
}

std::string CBlkVerdeHelpDlg::GetValueText() const
{
    return m_value->GetValue().utf8_string();
}

// Runs at each change of the id text, not only when the entry is finished. The button is looked up
// by its id, since no member holds it.
void CBlkVerdeHelpDlg::OnValueAccepted()
{
    const std::string text = m_id->GetValue().utf8_string();
    if (wxWindow* jump = FindWindow(kJump))
        jump->Enable(!text.empty());
    m_value->ChangeValue(W(LookUpCellValue(m_lookup, text)));
}

// Ends the dialog first and moves the focus afterwards, so the cell is not focused under a dialog
// that is still running.
void CBlkVerdeHelpDlg::OnJump()
{
    // The id and the callback are copied to locals, so nothing after EndDialog reads the dialog's
    // members.
    const int id = CellIdFromText(m_id->GetValue().utf8_string());
    const auto focus = m_lookup.focusCell;
    EndDialog(wxID_OK);
    // An empty callback means that the dialog only closes.
    if (focus)
        focus(id);
}

CMessageDlg::CMessageDlg() : CBaseDialog2(71)
{
}

void CMessageDlg::CreateControls()
{
    SetTitle("Avvikande fältkod");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The text is read here once, so `message` must be set before the controls are created.
    auto* text = new wxStaticText(this, 1487, W(message));
    text->Wrap(520);
    sizer->Add(text, 1, wxEXPAND | wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, const char*> answers[] = {
        {kYes, "&Ja"}, {kYesToAll, "Ja, &alla"}, {kNo, "&Nej"}, {kNoToAll, "Nej, &ingen"}};
    for (const auto& [id, label] : answers)
    {
        auto* button = new wxButton(this, id, W(label));
        // A lambda cannot capture a structured binding before C++20, hence the plain copy of the
        // id.
        const int code = id;
        button->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { EndDialog(code); });
        buttons->Add(button, 0, wxALL, 4);
    }
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}

// Fills in the message right after construction, before the dialog runs. The result is one of the
// four answer ids or the cancel id.
int AskFieldCodeQuestion(wxWindow* parent, const std::string& text)
{
    return CBaseDialog::RunModal(parent, [&text]() -> CBaseDialog* {
        auto* dialog = new CMessageDlg();
        dialog->message = text;
        return dialog;
    });
}

void InstallFieldCodeQuestion()
{
    CKopplingDlg::s_askFieldCode = AskFieldCodeQuestion;
}

CValjNySidaDlg::CValjNySidaDlg() : CBaseDialog2(155)
{
}

// The first radio button opens the group and the other three join it. No handler is bound here:
// the buttons carry the toolkit's standard ids.
void CValjNySidaDlg::CreateControls()
{
    SetTitle("Ny bilaga/sida");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxRadioButton(this, 1679, W("Skapa ny sida med &transportsumma"), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP),
               0, wxALL, 4);
    sizer->Add(new wxRadioButton(this, 1683, W("&Skapa ny bilaga för s&amma konto")), 0, wxALL, 4);
    sizer->Add(new wxRadioButton(this, 1689, W("&Skapa ny bilaga för &annat konto")), 0, wxALL, 4);
    sizer->Add(new wxRadioButton(this, 1688, W("Skapa annan &bilaga ")), 0, wxALL, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, W("&OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_HELP, W("&Hjälp")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}
