/*
 * Edits one person through a working copy held by m_edit. OnInitDialog fills the text fields once
 * and ShowWorking draws the roles. From then on each click or choice goes through ControlChanged,
 * which takes the typed texts, changes the working person and draws it again. m_filling is set
 * while ShowWorking runs, and keeps TakeTexts and ControlChanged from acting on a half-drawn
 * dialog. OnOK is where the target is written, after the check has passed. The grid class at the
 * end only reads the list and runs a callback on Enter or double-click.
 */
#include "company/view/styrelse_kontakt_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "util/value/format.h"

namespace
{
// The texts here are UTF-8. Building a wxString straight from a char pointer can depend on the
// locale's encoding, which would garble å, ä and ö.
wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string U(const wxString& text)
{
    return text.utf8_string();
}

// The role check boxes with the marker each one holds (0: the signing box).
struct SRoleBox
{
    int id;
    int roll;
    const char* caption;
};
// The id is both the FindWindow key and the argument of ControlChanged. A new entry gets its box,
// its handler and its refresh from the loops over this table, but showing or enabling it by a rule
// is done by id in ShowWorking.
constexpr SRoleBox kRoleBoxes[] = {
    {2029, kRollManagingDirector, "&VD"},
    {2034, kRollDeputyManagingDirector, "V&ice VD"},
    {2035, kRollFinanceManager, "E&konomiansvarig"},
    {2030, kRollAuthorisedSignatory, "Fir&matecknare"},
    {2031, kRollPrincipalAuditor, "Huvudansvarig revisor"},
    {2032, kRollSignsCertificate, "&Underskrift fastställelseintyg"},
    {2033, 0, "Undertecknar års&redovisningen"},
    {8138, kRollReviewsDigitalReport,
     "&Styrelsemedlem som granskar och signerar elektronisk ÅR i Bolagsverkets tjänst för elektronisk inlämning"},
};

// Stored meeting roles, paired by index with the texts below: index 2 is 102 and
// "Ordförande+Protokollförare". Both arrays must keep the same order and length, and the loops and
// range checks further down count on five entries.
constexpr int kMeetingRoles[] = {100, 101, 102, 103, 104};
const char* const kMeetingRoleTexts[] = {"<Ingen roll vald>", "Ordförande", "Ordförande+Protokollförare",
                                         "Protokollförare", "Justerare"};
} // namespace

CStyrelseKontaktDlg::CStyrelseKontaktDlg(CStyrelseKontaktLista& list, CStyrelseKontakt& target,
                                         CStyrelseKontaktEdit::CSettings settings, bool digitalTemplate)
    : CBaseDialog2(kTemplateId), m_list(list), m_target(target), m_settings(settings),
      m_digitalTemplate(digitalTemplate), m_edit(std::make_unique<CStyrelseKontaktEdit>(list, target, settings))
{
    SetTitle("Styrelse och kontakter");
}

CStyrelseKontaktDlg::~CStyrelseKontaktDlg() = default;

void CStyrelseKontaktDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(columns, 1, wxEXPAND | wxALL, 8);

    auto* contact = new wxStaticBoxSizer(wxVERTICAL, this, W("Kontaktuppgifter"));
    // What stands in a static box sizer has the static box as its parent. FindWindow on the dialog
    // searches children at every depth, so the ids are still found. The variable is pointed at the
    // second box further down.
    wxWindow* box = contact->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 4, 4);
    grid->AddGrowableCol(1);
    // The last number is the id of the star behind the field. With 0 the star gets no id of its
    // own and stays visible; 8181 and 8182 are shown and hidden by ShowWorking.
    const std::tuple<int, const char*, int> edits[] = {
        {8134, "&Förnamn:", 0}, {8135, "&Efternamn:", 0}, {8136, "&Personnummer:", 8181}, {8137, "E-post&adress:", 8182}};
    for (const auto& [id, label, mark] : edits)
    {
        grid->Add(new wxStaticText(box, wxID_ANY, W(label)), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit = new wxTextCtrl(box, id, wxString(), wxDefaultPosition, wxSize(240, -1));
        // Skip passes the event on, since the native control needs its own focus handling. The
        // note field 8133 has no such handler; its text is read by whichever TakeTexts call comes
        // next.
        edit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            TakeTexts();
        });
        grid->Add(edit, 1, wxEXPAND);
        grid->Add(new wxStaticText(box, mark ? mark : wxID_ANY, W("*")), 0, wxALIGN_CENTER_VERTICAL);
    }
    contact->Add(grid, 0, wxEXPAND | wxALL, 4);
    contact->Add(new wxStaticText(box, wxID_ANY, W("Information om vald roll")), 0, wxLEFT | wxTOP, 4);
    contact->Add(new wxTextCtrl(box, 8133, wxString(), wxDefaultPosition, wxSize(-1, 70), wxTE_MULTILINE), 1,
                 wxEXPAND | wxALL, 4);
    contact->Add(new wxStaticText(box, wxID_ANY, W("* = obligatorisk uppgift")), 0, wxALL, 4);
    columns->Add(contact, 1, wxEXPAND | wxRIGHT, 8);

    auto* roles = new wxStaticBoxSizer(wxVERTICAL, this, W("Roll hos företaget"));
    box = roles->GetStaticBox();
    for (const SRoleBox& role : kRoleBoxes)
    {
        auto* check = new wxCheckBox(box, role.id, W(role.caption));
        const int id = role.id;
        check->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { ControlChanged(id); });
        roles->Add(check, 0, wxALL, 3);
    }
    roles->Add(new wxStaticText(box, wxID_ANY, W("Roll i styrelse")), 0, wxLEFT | wxTOP, 4);
    auto* arRoles = new wxChoice(box, 2502);
    arRoles->Append(W("<Ingen roll vald>"));
    // Entry 0 is "no role" and entries 1 to 10 are the role values, so the list index is the value
    // itself. ShowWorking and ControlChanged use it unconverted; sorting the list or inserting an
    // entry would shift the roles.
    for (int value = 1; value <= 10; ++value)
        arRoles->Append(W(GetArRollText(value, true)));
    arRoles->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ControlChanged(2502); });
    roles->Add(arRoles, 0, wxEXPAND | wxALL, 3);
    roles->Add(new wxStaticText(box, wxID_ANY, W("Roll i årsstämman")), 0, wxLEFT | wxTOP, 4);
    auto* meetingRoles = new wxChoice(box, 2504);
    for (const char* text : kMeetingRoleTexts)
        meetingRoles->Append(W(text));
    meetingRoles->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ControlChanged(2504); });
    roles->Add(meetingRoles, 0, wxEXPAND | wxALL, 3);
    columns->Add(roles, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, W("&OK")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}

// The fields are cast without a test, so the controls must exist when the base call returns.
// ChangeValue sends no text event, unlike SetValue. The rules run before ShowWorking so that the
// first picture already shows their result.
bool CStyrelseKontaktDlg::OnInitDialog()
{
    if (!CBaseDialog2::OnInitDialog())
        return false;
    const CStyrelseKontakt& person = m_edit->Working();
    static_cast<wxTextCtrl*>(FindWindow(8134))->ChangeValue(W(person.GetFirstName()));
    static_cast<wxTextCtrl*>(FindWindow(8135))->ChangeValue(W(person.GetLastName()));
    static_cast<wxTextCtrl*>(FindWindow(8136))->ChangeValue(W(person.GetPersonalIdNumberText()));
    static_cast<wxTextCtrl*>(FindWindow(8137))->ChangeValue(W(person.GetEmail()));
    static_cast<wxTextCtrl*>(FindWindow(8133))->ChangeValue(W(person.GetRoleNote()));
    m_edit->ApplyRules(false);
    ShowWorking();
    return true;
}

// Takes all five texts, whichever field was left. Hiding or disabling a focused control in
// ShowWorking can move the focus and bring a call here in the middle of the refresh, which the
// flag turns away.
void CStyrelseKontaktDlg::TakeTexts()
{
    if (m_filling)
        return;
    CStyrelseKontakt& person = m_edit->Working();
    person.SetFirstName(U(static_cast<wxTextCtrl*>(FindWindow(8134))->GetValue()));
    person.SetLastName(U(static_cast<wxTextCtrl*>(FindWindow(8135))->GetValue()));
    person.SetPersonalIdNumber(U(static_cast<wxTextCtrl*>(FindWindow(8136))->GetValue()));
    person.SetEmail(U(static_cast<wxTextCtrl*>(FindWindow(8137))->GetValue()));
    person.SetRoleNote(U(static_cast<wxTextCtrl*>(FindWindow(8133))->GetValue()));
}

// Draws roles, enabled states and stars from the working person. The text fields are left alone,
// so what the user has typed keeps its place and caret.
void CStyrelseKontaktDlg::ShowWorking()
{
    m_filling = true;
    const CStyrelseKontakt& person = m_edit->Working();
    for (const SRoleBox& role : kRoleBoxes)
    {
        auto* check = static_cast<wxCheckBox*>(FindWindow(role.id));
        // Marker 0 is no role of the person: the signing box has its own value, read by
        // GetSignsAnnualReport and set in ControlChanged.
        check->SetValue(role.roll ? person.HasRoll(role.roll) : person.GetSignsAnnualReport() != 0);
    }
    const int ar = person.GetArRoll();
    // A value outside 0 to 10, such as 11, is shown as "no role"; showing it does not change the
    // person.
    static_cast<wxChoice*>(FindWindow(2502))->SetSelection(ar >= 0 && ar <= 10 ? ar : 0);
    // Looks the stored role up by value: 103 gives index 3, and a value not in the table leaves 0,
    // "no role".
    int meeting = 0;
    for (int i = 0; i < 5; ++i)
        if (kMeetingRoles[i] == person.GetStammaRoll())
            meeting = i;
    static_cast<wxChoice*>(FindWindow(2504))->SetSelection(meeting);
    FindWindow(8138)->Hide();
    FindWindow(8138)->Disable();
    FindWindow(2032)->Show(m_digitalTemplate);
    FindWindow(2032)->Enable(m_digitalTemplate);
    // Asked again at every refresh, because the answer may change with the roles just chosen.
    FindWindow(2031)->Enable(m_edit->MayBePrincipalAuditor(person));
    // The stars at personal number and e-mail need both the certificate role and digital filing;
    // without either one they disappear.
    const bool marks = person.HasRoll(kRollSignsCertificate) && m_settings.digitalFiling;
    FindWindow(8181)->Show(marks);
    FindWindow(8182)->Show(marks);
    // Windows shown or hidden above change the space the sizers have to share out.
    Layout();
    m_filling = false;
}

// The order matters: typed texts first, then the change, then the rules, then the refresh, so that
// the rules work on what the user sees in the fields.
void CStyrelseKontaktDlg::ControlChanged(int ctrlId)
{
    if (m_filling)
        return;
    TakeTexts();
    CStyrelseKontakt& person = m_edit->Working();
    bool arChanged = false;
    if (ctrlId == 2502)
    {
        m_edit->ChooseArRole(static_cast<wxChoice*>(FindWindow(2502))->GetSelection());
        arChanged = true;
    }
    else if (ctrlId == 2504)
    {
        const int index = static_cast<wxChoice*>(FindWindow(2504))->GetSelection();
        // With nothing selected GetSelection gives -1, which is taken as index 0 and so as role
        // 100; index 1 gives 101.
        m_edit->ChooseMeetingRole(kMeetingRoles[index >= 0 && index < 5 ? index : 0]);
    }
    else
    {
        for (const SRoleBox& role : kRoleBoxes)
        {
            if (role.id != ctrlId)
                continue;
            const bool ticked = static_cast<wxCheckBox*>(FindWindow(ctrlId))->GetValue();
            if (role.roll == 0)
                person.SetSignsAnnualReport(ticked ? 1 : 0);
            else if (ticked && (role.roll == kRollManagingDirector || role.roll == kRollPrincipalAuditor ||
                                role.roll == kRollSignsCertificate || role.roll == kRollReviewsDigitalReport))
                m_edit->TickMarker(role.roll);
            else
                person.SetRoll(role.roll, ticked ? 1 : 0);
        }
    }
    if (!arChanged)
        m_edit->ApplyRules(false);
    // Drawn again even for the control just clicked, since the working person decides what it
    // shows, not the click.
    ShowWorking();
}

// The texts are taken here too, as Enter can press OK while a field still has the focus. The check
// compares against the target's e-mail, which is still the old one because Commit has not run.
void CStyrelseKontaktDlg::OnOK()
{
    TakeTexts();
    const int focus = m_edit->CheckForOk(m_target.GetEmail());
    if (focus != 0)
    {
        // The check answers with the id of the control to correct. The dialog stays open even when
        // that control is hidden or disabled and cannot take the focus.
        if (wxWindow* control = FindWindow(focus); control && control->IsShown() && control->IsEnabled())
            control->SetFocus();
        return;
    }
    m_edit->Commit(m_target);
    CloseDialog(wxID_OK);
}

// Cleared first, so that a missing list, a row out of range or an unknown column gives an empty
// cell rather than the text of an earlier call.
void CStyrelseKontaktGridData::GetCellText(std::string& out, int r, int c)
{
    out.clear();
    if (!m_list || r < 0 || r >= m_list->GetCount())
        return;
    const CStyrelseKontakt* person = m_list->GetAt(r);
    if (!person)
        return;
    switch (c)
    {
    case 0: out = FormatArgs("%s %s ", m_list->GetFirstNameAt(r), m_list->GetLastNameAt(r)); break;
    case 1: out = m_list->GetEmailAt(r); break;
    case 2: out = m_list->GetRoleTextAt(r); break;
    case 3: out = person->GetStammaRollText(true); break;
    default: break;
    }
}

// The order must follow the cases of GetCellText, and the limit 4 the column count; other columns
// get an empty title.
void CStyrelseKontaktGridData::GetColumnTitle(std::string& out, int c)
{
    static const char* const titles[] = {"Namn", "E-postadress", "Roll årsredovisning", "Roll årsstämma"};
    out = c >= 0 && c < 4 ? titles[c] : "";
}

// Enter works as a double-click and is reported as handled even when no action is set. Key
// releases and other keys go to the base class.
bool CStyrelseKontaktGridData::OnGridKey(int key, bool keyDown)
{
    if (keyDown && key == '\r')
    {
        RunDoubleClick();
        return true;
    }
    return CPGridData::OnGridKey(key, keyDown);
}
