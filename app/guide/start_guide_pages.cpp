/*
 * Builds the pages of the guide that sets up a new Tamrell: company, source, basic data, chart of
 * accounts, mapping and company form. The base page lays out the common frame and calls CreateBody
 * for the middle part, before the Next button exists. Next leads to the page's OnNext, which
 * checks the input where needed, stores the answers in the page's fields and ends the dialog; a
 * refused page stays open. The basic-data page is the largest: its radio buttons go through
 * ChooseButton, which changes m_choices, and ShowChoices writes that state back to the controls.
 */
#include "app/guide/start_guide_pages.h"

#include "app/guide/folder_scan.h"
#include "app/guide/model/company_page_rules.h"
#include "app/guide/model/guide_texts.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "company/ar_settings_page.h"
#include "company/company_texts.h"
#include "sie/open_folders.h"
#include "ui/ctrl/date_combo.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"
#include "ui/text/text_ctrl.h"
#include "util/file/path.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

using namespace basic_data;

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string U(const wxString& text)
{
    return text.utf8_string();
}

// The hidden button of the filing group that is on while no filing is chosen.
constexpr int kNoSubmissionChosen = 8193;

// Looks through the window's descendants, so controls inside a static box are found too. The
// result is null when the id is missing or belongs to a control of another type.
template <class T>
T* Find(wxWindow* window, int id)
{
    return dynamic_cast<T*>(window->FindWindow(id));
}

} // namespace

// ---- CStartGuidePage --------------------------------------------------------

CStartGuidePage::CStartGuidePage(int templateId, std::string caption, std::string infoKey, bool hasPrevious,
                                 std::string nextText)
    : CBaseDialog2(templateId), m_pageCaption(std::move(caption)), m_infoKey(std::move(infoKey)),
      m_hasPrevious(hasPrevious), m_nextText(std::move(nextText))
{
}

// Builds the body to the left, the info column to the right when there is an info key, and the
// button row below.
void CStartGuidePage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* body = new wxBoxSizer(wxVERTICAL);
    // The body comes before the button row, so CreateBody cannot find kNext yet. Pages that must
    // enable or disable Next at the start put that off with CallAfter.
    CreateBody(this, body);
    row->Add(body, 1, wxEXPAND | wxALL, 10);
    if (!m_infoKey.empty())
    {
        // The info control names its section of the info-text resource; the
        // info texts fill it when the page opens.
        auto* info = new CPText;
        // With the key "SGuideBolag" the control's text becomes "#INFO[SGuideBolag]".
        info->CreateFromTemplate(this, InfoCtrlId(), "#INFO[" + m_infoKey + "]", wxSize(kInfoWidth, 40));
        row->Add(info, 0, wxALL, 10);
    }
    sizer->Add(row, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (m_hasPrevious)
    {
        auto* previous = new wxButton(this, kPrevious, W("<< &Föregående"));
        // Stepping back ends the page without OnNext, so nothing is checked and the page's answers
        // are not stored.
        previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kPrevious); });
        buttons->Add(previous, 0, wxALL, 4);
    }
    auto* next = new wxButton(this, kNext, W(m_nextText));
    next->SetDefault();
    // Does not end the dialog itself: OnNext decides whether the page may be left.
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNext(); });
    buttons->Add(next, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_HELP, W("&Hjälp")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}

// The base class initialises first; the caption and the info texts are added to the finished
// dialog, and the base's result is passed on.
bool CStartGuidePage::OnInitDialog()
{
    const bool ok = CBaseDialog2::OnInitDialog();
    SetTitle(m_pageCaption);
    CInfoTextSupport::Attach(this, false);
    return ok;
}

// Shows the text and then puts the focus where the input has to be corrected. `focus` may be null,
// and a disabled control is left alone.
void CStartGuidePage::ShowMessage(const std::string& text, wxWindow* focus)
{
    PMessageBoxInfo(text, std::string("OK"));
    if (focus && focus->IsEnabled())
        focus->SetFocus();
}

// ---- CStartGuideBolag --------------------------------------------------------

CStartGuideBolag::CStartGuideBolag(std::string scanFolder)
    : CStartGuidePage(203, "Nytt Tamrell - Välj företag", "SGuideBolag", false),
      m_scanFolder(std::move(scanFolder))
{
}

// Lists the companies of the scan folder, then settles the starting selection in three steps: a
// preselection or the company opened last, then a new company typed earlier, which wins over both.
// The handlers are bound after the controls have their values.
void CStartGuideBolag::CreateBody(wxWindow* parent, wxSizer* body)
{
    m_new = new wxRadioButton(parent, kNewCompany, W("&Skapa nytt företag"), wxDefaultPosition, wxDefaultSize,
                              wxRB_GROUP);
    body->Add(m_new, 0, wxBOTTOM, 4);
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->Add(new wxStaticText(parent, wxID_ANY, W("&Org. nr:")), 0, wxALIGN_CENTER_VERTICAL);
    m_orgNo = new wxTextCtrl(parent, 1264, wxEmptyString, wxDefaultPosition, wxSize(160, -1));
    grid->Add(m_orgNo);
    grid->Add(new wxStaticText(parent, wxID_ANY, W("&Företag:")), 0, wxALIGN_CENTER_VERTICAL);
    m_name = new wxTextCtrl(parent, 1697, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
    grid->Add(m_name);
    grid->Add(new wxStaticText(parent, wxID_ANY, W("Företagsform:")), 0, wxALIGN_CENTER_VERTICAL);
    m_form = new wxChoice(parent, 2502);
    // The empty first row makes the row number equal to the form code: rows 1 to 4 are the four
    // forms, and 0 means that none is chosen.
    m_form->Append(wxEmptyString);
    for (int code = 1; code <= 4; ++code)
        m_form->Append(W(CAppSettings::GetCompanyFormName(code)));
    m_form->SetSelection(0);
    grid->Add(m_form);
    body->Add(grid, 0, wxLEFT | wxBOTTOM, 20);
    m_existing = new wxRadioButton(parent, kExistingCompany, W("&Välj befintligt företag"));
    body->Add(m_existing, 0, wxBOTTOM, 4);
    m_list = new wxListBox(parent, 2891, wxDefaultPosition, wxSize(420, 180));
    body->Add(m_list, 1, wxEXPAND | wxLEFT, 20);

    // The scan separates with a carriage return here, which is turned into a tab for the list
    // below. An empty name therefore comes back as "\r", which OnNext tests for.
    const CCompanyScan scan = ScanCompanyFolder(m_scanFolder, '\r');
    for (int i = 0; i < scan.Count(); ++i)
    {
        // The three vectors and the list box grow together, so a list row is an index into each of
        // them.
        m_keys.push_back(GetDelimitedField(scan.folders, i));
        m_names.push_back(GetDelimitedField(scan.names, i));
        m_forms.push_back(GetDelimitedField(scan.forms, i));
        std::string item = GetDelimitedField(scan.display, i);
        for (char& c : item)
            if (c == '\r')
                c = '\t';
        m_list->Append(W(item));
    }
    // With no company to choose from, only a new one can be made, so the other button is disabled.
    if (m_keys.empty())
    {
        m_new->SetValue(true);
        m_existing->Disable();
    }
    else
    {
        m_existing->SetValue(true);
        // A preselection names the company by its folder (before a tab) or
        // by its list text; none selects the first company, or the last
        // opened one when it is listed. A preselection that matches nothing
        // leaves the list without a selection.
        const auto sameText = [](const std::string& a, const std::string& b) {
            // The second argument makes the comparison ignore case, so a folder name matches in
            // either spelling.
            return wxString::FromUTF8(a).IsSameAs(wxString::FromUTF8(b), false);
        };
        int selection = 0;
        std::string wanted;
        bool byPreset = false;
        if (!preselectedCompany.empty())
        {
            // Takes the part before the tab: "abc\tdef" gives "abc". Without a tab, find returns
            // npos and the whole text is kept.
            wanted = preselectedCompany.substr(0, preselectedCompany.find('\t'));
            byPreset = true;
            // The full text is tried against the list rows first. A miss gives wxNOT_FOUND, which
            // lets the search by folder name below run.
            selection = m_list->FindString(W(preselectedCompany));
            // A preselection is used once; if the controls are built again, the company opened
            // last decides.
            preselectedCompany.clear();
        }
        else
        {
            std::string closing;
            // Only the company is needed here; the closing's name is fetched along with it and
            // dropped.
            CAppSettings::Get().GetLastOpened(wanted, closing);
        }
        // For the company opened last the search starts from row 0, which stays when nothing
        // matches. For a preselection it starts from wxNOT_FOUND, so a miss leaves no row
        // selected.
        if (!byPreset || selection == wxNOT_FOUND)
            for (size_t i = 0; i < m_keys.size() && !wanted.empty(); ++i)
                if (sameText(m_keys[i], wanted))
                {
                    selection = static_cast<int>(i);
                    break;
                }
        if (selection != wxNOT_FOUND)
            m_list->SetSelection(selection);
    }
    // Brings back a new company that was typed before. A form code outside the choice's rows falls
    // back to the empty row 0. The list selection made above is cleared when UpdateControls runs.
    if (typedCompany)
    {
        m_new->SetValue(true);
        m_orgNo->ChangeValue(W(typedCompany->orgNo));
        m_name->ChangeValue(W(typedCompany->name));
        m_form->SetSelection(typedCompany->form >= 0 && typedCompany->form < static_cast<int>(m_form->GetCount())
                                 ? typedCompany->form
                                 : 0);
    }
    m_new->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
    m_existing->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateControls(); });
    m_orgNo->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateControls(); });
    // Next is created after the body, so the first update has to wait until the frame is complete.
    CallAfter([this] { UpdateControls(); });
}

// Setting a radio button from code sends no event, so the dependent controls are updated by hand.
void CStartGuideBolag::SetNewCompany(bool on)
{
    (on ? m_new : m_existing)->SetValue(true);
    UpdateControls();
}

// Enables one half of the page at a time. An existing company needs a selected row before Next is
// enabled, a new one needs some text as its organisation number; the remaining checks wait for
// OnNext.
void CStartGuideBolag::UpdateControls()
{
    const bool existing = m_existing->GetValue();
    m_list->Enable(existing);
    m_orgNo->Enable(!existing);
    m_name->Enable(!existing);
    m_form->Enable(!existing);
    // Clears the selection so that the list does not seem to take part while a new company is
    // typed. Going back to the list therefore needs a new click before Next is enabled.
    if (!existing)
        m_list->SetSelection(wxNOT_FOUND);
    if (wxWindow* next = FindWindow(kNext))
        next->Enable(existing ? m_list->GetSelection() != wxNOT_FOUND : !m_orgNo->GetValue().empty());
}

// Checks the page, then fills the company's key, name, form and folder from the text boxes or from
// the selected row.
void CStartGuideBolag::OnNext()
{
    newCompany = m_new->GetValue();
    const int selected = m_list->GetSelection();
    const std::string key = U(m_orgNo->GetValue());
    const std::string problem = CheckCompanyPage(newCompany, selected, key, m_form->GetSelection());
    if (!problem.empty())
    {
        // For a new company the focus goes to the form when a number is typed but no form is
        // chosen, otherwise to the number. For an existing company it goes to the list.
        ShowMessage(problem, newCompany ? static_cast<wxWindow*>(m_form->GetSelection() < 1 && !key.empty() ? static_cast<wxWindow*>(m_form) : m_orgNo) : m_list);
        return;
    }
    if (newCompany)
    {
        companyKey = key;
        companyName = U(m_name->GetValue());
        companyForm = m_form->GetSelection();
    }
    else
    {
        // The vectors are indexed without a test of their own, so this depends on CheckCompanyPage
        // turning down a page with no selected row.
        companyKey = m_keys[selected];
        companyName = m_names[selected] == "\r" ? std::string() : m_names[selected];
        // A form field that is only the separator has no digits, so atoi gives 0, the code for no
        // form.
        companyForm = std::atoi(m_forms[selected].c_str());
    }
    std::string folder = m_scanFolder;
    AddTrailingSlash(folder);
    // A scan folder "data/" and the key "abc" give "data/abc/"; the closing slash is part of the
    // result.
    companyFolder = folder + companyKey + '/';
    EndDialog(wxID_OK);
}

// ---- CStartGuide0 -----------------------------------------------------------

CStartGuide0::CStartGuide0(std::string companyFolder)
    : CStartGuidePage(120, "Nytt Tamrell - Välj källa för tamrell", "SGuide0", false),
      path(std::move(companyFolder))
{
}

// Lists the closings found in the company's folder. An earlier closing is proposed as the source
// when there is one, otherwise an empty start.
void CStartGuide0::CreateBody(wxWindow* parent, wxSizer* body)
{
    auto* empty = new wxRadioButton(parent, 2710, W("N&ytt tamrell"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_based = new wxRadioButton(parent, 2711, W("Ny&tt tamrell baserat på tidigare tamrell"));
    m_list = new wxListBox(parent, 1965, wxDefaultPosition, wxSize(300, 160));
    body->Add(empty, 0, wxBOTTOM, 4);
    body->Add(m_based, 0, wxBOTTOM, 4);
    body->Add(m_list, 1, wxEXPAND | wxLEFT, 20);
    for (const std::string& closing : ListClosingFolders(path))
        m_list->Append(W(closing));
    (m_list->IsEmpty() ? empty : m_based)->SetValue(true);
    // Three cases: not set means the first visit and keeps the proposal above, an empty name means
    // that the empty start was chosen, and a name selects that closing. A name that is no longer
    // listed falls back to the empty start.
    if (leftChoice)
    {
        const int at = leftChoice->empty() ? wxNOT_FOUND : m_list->FindString(W(*leftChoice));
        (at == wxNOT_FOUND ? empty : m_based)->SetValue(true);
        if (at != wxNOT_FOUND)
            m_list->SetSelection(at);
    }
    const auto update = [this](wxCommandEvent&) { m_list->Enable(m_based->GetValue()); };
    empty->Bind(wxEVT_RADIOBUTTON, update);
    m_based->Bind(wxEVT_RADIOBUTTON, update);
    // The buttons were set from code, which sends no event, so the list's state is set once here.
    m_list->Enable(m_based->GetValue());
}

// On success `path` changes meaning: it comes in as the company's folder and, when an earlier
// closing is the source, leaves as that closing's folder. A refused page leaves it unchanged.
void CStartGuide0::OnNext()
{
    basedOnEarlier = m_based->GetValue();
    const std::string problem = CheckSourcePage(basedOnEarlier, m_list->GetSelection());
    if (!problem.empty())
    {
        ShowMessage(problem, m_list);
        return;
    }
    if (basedOnEarlier)
        path = JoinEarlierClosingFolder(path, U(m_list->GetStringSelection()));
    EndDialog(wxID_OK);
}

// ---- CStartGuide1 -----------------------------------------------------------

CStartGuide1::CStartGuide1(CChoices choices)
    : CStartGuidePage(121, "Nytt Tamrell - steg 1: Grunduppgifter", "SGuide1_4MEDK3", false),
      m_choices(std::move(choices))
{
}

// Creates the controls first, then binds the handlers, and last fills in the proposed or earlier
// values. The filling has an order of its own: start, end, previous year, then the choices.
void CStartGuide1::CreateBody(wxWindow* parent, wxSizer* body)
{
    auto* grid = new wxFlexGridSizer(4, 4, 8);
    grid->Add(new wxStaticText(parent, wxID_ANY, W("&Tamrellets \nnamn:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(parent, 1697, W(name), wxDefaultPosition, wxSize(160, -1)));
    // The grid has four columns; the two empty cells fill the name's row so that the fiscal year
    // starts on a new one.
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(parent, wxID_ANY, W("&Räk. år:")), 0, wxALIGN_CENTER_VERTICAL);
    // The fiscal year's dates are typed or picked from a drop-down calendar.
    auto* start = new CPDateCombo(parent, 1959, CPDate(EDateInit::Unset), wxDefaultPosition, wxSize(130, -1));
    grid->Add(start);
    grid->Add(new wxStaticText(parent, wxID_ANY, W(" - ")), 0, wxALIGN_CENTER_VERTICAL);
    auto* end = new CPDateCombo(parent, 1968, CPDate(EDateInit::Unset), wxDefaultPosition, wxSize(130, -1));
    grid->Add(end);
    grid->Add(new wxStaticText(parent, wxID_ANY, W("&Fg år:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(parent, 1972, wxEmptyString, wxDefaultPosition, wxSize(130, -1)));
    grid->Add(new wxStaticText(parent, wxID_ANY, W(" - ")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(parent, 1304, wxEmptyString, wxDefaultPosition, wxSize(130, -1)));
    body->Add(grid, 0, wxBOTTOM, 8);

    auto* type = new wxStaticBoxSizer(wxVERTICAL, parent, W("Rapporttyp"));
    type->Add(new wxRadioButton(type->GetStaticBox(), kAnnualClosing, W("&Årstamrell"), wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP));
    auto* interimRow = new wxBoxSizer(wxHORIZONTAL);
    interimRow->Add(new wxRadioButton(type->GetStaticBox(), kInterimReport, W("&Delårsrapport för")), 0,
                    wxALIGN_CENTER_VERTICAL);
    interimRow->Add(new wxTextCtrl(type->GetStaticBox(), 2751, W(m_choices.months), wxDefaultPosition,
                                   wxSize(50, -1)),
                    0, wxLEFT, 6);
    auto* spin = new wxSpinButton(type->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The spin button serves as a pair of arrows. Its own position is not read: the handlers below
    // step the number in the text box by 1 or -1, and the range only leaves room in both
    // directions.
    spin->SetRange(-100, 100);
    interimRow->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    interimRow->Add(new wxStaticText(type->GetStaticBox(), wxID_ANY, W("månader")), 0,
                    wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    type->Add(interimRow);
    body->Add(type, 0, wxEXPAND | wxBOTTOM, 8);

    auto* regime = new wxStaticBoxSizer(wxVERTICAL, parent, W("Regelverk"));
    regime->Add(new wxRadioButton(regime->GetStaticBox(), 8153, W("Årst&amrell K2 (BFNAR 2017:3)"),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
    regime->Add(new wxRadioButton(regime->GetStaticBox(), 8154, W("K&2 - mindre företag")));
    regime->Add(new wxRadioButton(regime->GetStaticBox(), 8155, W("K&3")));
    body->Add(regime, 0, wxEXPAND | wxBOTTOM, 8);

    auto* submission = new wxStaticBoxSizer(wxHORIZONTAL, parent, W("* Inlämning till Bolagsverket"));
    // The box gets an id so that ShowChoices can show, hide and enable it together with its two
    // buttons.
    submission->GetStaticBox()->SetId(8192);
    submission->Add(new wxRadioButton(submission->GetStaticBox(), 2939, W("D&igitalt"), wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP));
    submission->Add(new wxRadioButton(submission->GetStaticBox(), 8191, W("&På papper")), 0, wxLEFT, 12);
    // A group of radio buttons always shows one chosen: this hidden one
    // stands for "not chosen yet", so neither visible button looks chosen.
    auto* noSubmission = new wxRadioButton(submission->GetStaticBox(), kNoSubmissionChosen, wxEmptyString);
    noSubmission->Hide();
    body->Add(submission, 0, wxEXPAND | wxBOTTOM, 8);

    body->Add(new wxCheckBox(parent, 2937, W("&Skapa även bilagor till resultaträkning")));
    auto* drop = new wxCheckBox(parent, 2938, W("&Ta bort externa bilagor från fg år"));
    // Hidden but still in use: the box takes the closing's setting below, and OnNext reads it
    // back.
    drop->Hide();
    body->Add(drop);
    // The English report's help link beside its check box, from the info texts.
    auto* englishRow = new wxBoxSizer(wxHORIZONTAL);
    englishRow->Add(new wxCheckBox(parent, 9610, W("Årsredovisning på &engelska")), 0, wxALIGN_CENTER_VERTICAL);
    auto* englishInfo = new CPText;
    englishInfo->CreateFromTemplate(parent, 9578, "#NCINFO[SGuide1_5]", wxSize(kInfoWidth, 20));
    englishRow->Add(englishInfo, 0, wxLEFT, 12);
    body->Add(englishRow);

    // A date picked from the calendar is taken at once, without the comparison made when the focus
    // leaves.
    start->Bind(wxEVT_COMBOBOX, [this, start](wxCommandEvent&) { SetStartText(U(start->GetValue())); });
    // Leaving the start proposes the end and the earlier years only when
    // the start was changed: a year end typed by hand stays.
    for (wxWindow* window : {static_cast<wxWindow*>(start), static_cast<wxWindow*>(start->GetTextCtrl())})
        window->Bind(wxEVT_KILL_FOCUS, [this, start](wxFocusEvent& event) {
            // Focus events must be skipped, or the control's own handling of the focus change
            // would be cut off. The handler sits on both the combo and its inner text box, since
            // either may lose the focus.
            event.Skip();
            // Both sides are normalised dates, so retyping the same day in another form does not
            // count as a change.
            if (NormaliseDate(U(start->GetValue())) != m_acceptedStart)
                SetStartText(U(start->GetValue()));
        });
    // Picking an end date or leaving the box only checks the year end; the start and the previous
    // years are not touched.
    end->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { TellIfYearEndRefusedUnderDigital(); });
    for (wxWindow* window : {static_cast<wxWindow*>(end), static_cast<wxWindow*>(end->GetTextCtrl())})
        window->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            TellIfYearEndRefusedUnderDigital();
        });
    // The clicked button already looks chosen when the event arrives. When ChooseButton refuses,
    // ShowChoices puts the look back from m_choices; when it accepts, it has refreshed the
    // controls itself.
    for (int id : {kAnnualClosing, kInterimReport, 8153, 8154, 8155, 2939, 8191})
        if (auto* button = Find<wxRadioButton>(this, id))
            button->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
                if (!ChooseButton(id))
                    ShowChoices();
            });
    spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) {
        // The arrows do nothing for an annual closing. The new number stays in the text box until
        // ChooseButton or OnNext reads it into m_choices.
        if (m_choices.reportType == kInterimReport)
            Find<wxTextCtrl>(this, 2751)->ChangeValue(W(SpinMonths(U(Find<wxTextCtrl>(this, 2751)->GetValue()), 1)));
    });
    spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) {
        if (m_choices.reportType == kInterimReport)
            Find<wxTextCtrl>(this, 2751)->ChangeValue(W(SpinMonths(U(Find<wxTextCtrl>(this, 2751)->GetValue()), -1)));
    });
    // A closing needs a name, so Next follows whether the box has text.
    Find<wxTextCtrl>(this, 1697)->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        FindWindow(kNext)->Enable(!Find<wxTextCtrl>(this, 1697)->GetValue().empty());
    });

    const CYearProposals years =
        ProposeYears(startMonthDay, endMonthDay, proposalYear, presetStart, presetEnd, "", "", true,
                     m_choices.basedOnEarlier);
    // The proposed years are listed above each box's calendar.
    start->SetProposals(years.starts);
    end->SetProposals(years.ends);
    // The start must come first, since SetStartText also overwrites the end and the previous
    // years. A proposed end then replaces the computed one.
    if (!years.startText.empty())
        SetStartText(years.startText);
    if (!years.endText.empty())
        end->SetValue(W(years.endText));
    // The previous year typed before the user stepped back, and the
    // closing's appendix settings, which Next wrote.
    if (!presetPreviousStart.empty() || !presetPreviousEnd.empty())
    {
        // Done after SetStartText, which has just written its own proposal here. Only the nearest
        // previous year is replaced; the two before it keep the proposed dates.
        m_previous.start[0] = presetPreviousStart;
        m_previous.end[0] = presetPreviousEnd;
        Find<wxTextCtrl>(this, 1972)->ChangeValue(W(presetPreviousStart));
        Find<wxTextCtrl>(this, 1304)->ChangeValue(W(presetPreviousEnd));
    }
    // Without a closing from SetClosing the two boxes keep their unticked start.
    if (m_closing)
    {
        Find<wxCheckBox>(this, 2937)->SetValue(m_closing->m_appendixListFlags[0] != 0);
        Find<wxCheckBox>(this, 2938)->SetValue(m_closing->m_appendixListFlags[1] != 0);
    }
    ApplyAcceptedChoices(m_choices);
    ShowChoices();
    // The year end shown at the start counts as already told, and only now does the watch begin.
    // While the page was being filled, SetStartText could therefore not bring up a message.
    m_toldYearEnd = NormaliseDate(U(end->GetValue()));
    m_watchYearEnd = true;
    // Next does not exist until the body is done, so its first state is set afterwards.
    CallAfter([this] { FindWindow(kNext)->Enable(!Find<wxTextCtrl>(this, 1697)->GetValue().empty()); });
}

// Tells about a year end that digital filing refuses, at most once in a row for the same date. It
// stays silent while the page is being built, when filing is not digital and when the date cannot
// be read.
void CStartGuide1::TellIfYearEndRefusedUnderDigital()
{
    if (!m_watchYearEnd || m_choices.digital != kDigital)
        return;
    const std::string end = NormaliseDate(U(Find<CPDateCombo>(this, 1968)->GetValue()));
    if (end.empty() || end == m_toldYearEnd)
        return;
    // Remembered before the message is shown, so a focus change caused by the message box does not
    // bring up the same one again.
    m_toldYearEnd = end;
    TellIfDigitalFilingRefusesYearEnd(end);
}

// Takes a new start date and derives the rest from it: the year end and the previous years. Text
// that does not normalise to a date is ignored, and the earlier values stay.
void CStartGuide1::SetStartText(const std::string& text)
{
    const std::string start = NormaliseDate(text);
    if (start.empty())
        return;
    // Kept for the focus handler, which derives the dates again only when the start differs from
    // this one.
    m_acceptedStart = start;
    Find<CPDateCombo>(this, 1959)->SetValue(W(start));
    Find<CPDateCombo>(this, 1968)->SetValue(W(ProposeEnd(start)));
    m_previous = ProposePreviousYears(start);
    Find<wxTextCtrl>(this, 1972)->ChangeValue(W(m_previous.start[0]));
    Find<wxTextCtrl>(this, 1304)->ChangeValue(W(m_previous.end[0]));
    TellIfYearEndRefusedUnderDigital();
}

// Writes m_choices to the controls, never the other way round. Typed text that is not yet in
// m_choices is overwritten, which is why ChooseButton collects it first.
void CStartGuide1::ShowChoices()
{
    // While this is set ChooseButton returns at once, so a button set from here is not taken for a
    // user's choice.
    m_showing = true;
    const auto set = [this](int id, bool on) {
        if (auto* button = Find<wxRadioButton>(this, id))
            button->SetValue(on);
    };
    set(kAnnualClosing, m_choices.reportType == kAnnualClosing);
    set(kInterimReport, m_choices.reportType == kInterimReport);
    set(8153, m_choices.regime == kRegimeK2Annual);
    set(8154, m_choices.regime == kRegimeK2Small);
    set(8155, m_choices.regime == kRegimeK3);
    set(2939, m_choices.digital == kDigital);
    set(8191, m_choices.digital == kPaper);
    set(kNoSubmissionChosen, m_choices.digital == kNotChosen);
    // The two filing buttons and the box around them, 8192, are shown and enabled as one.
    for (int id : {2939, 8191, 8192})
        if (wxWindow* window = FindWindow(id))
        {
            window->Show(m_choices.submissionShown);
            window->Enable(m_choices.digitalButtonsEnabled);
        }
    if (auto* months = Find<wxTextCtrl>(this, 2751))
    {
        months->SetEditable(!m_choices.monthsReadOnly);
        months->ChangeValue(W(m_choices.months));
    }
    if (auto* english = Find<wxCheckBox>(this, 9610))
    {
        english->Enable(m_choices.englishEnabled);
        english->SetValue(m_choices.english);
    }
    // Shown or hidden controls change the space needed, so the page is laid out again.
    Layout();
    m_showing = false;
}

// Handles a click on a radio button: asks whether the change is allowed, warns about the year,
// checks the template or service, asks the user, and only then changes m_choices. False means that
// the choice was refused with m_choices unchanged, so the caller can restore the old look.
bool CStartGuide1::ChooseButton(int id)
{
    if (m_showing)
        return true;
    const CChangeCheck check = MayChangeValue(m_choices, id, orgNo);
    if (check.answer == EChangeAnswer::Refuse)
    {
        // A refusal may come without a text; the button then just goes back.
        if (!check.message.empty())
            PMessageBoxInfo(check.message, std::string("OK"));
        return false;
    }
    // "Digitalt" for a year that digital filing does not take: the year is
    // told first and alone, as on the company page; the service is still
    // asked, without its note that the services are not set up.
    const std::string yearEnd = NormaliseDate(U(Find<CPDateCombo>(this, 1968)->GetValue()));
    // Matters only when the filing changes to digital; clicking "Digitalt" when it is already
    // chosen does not repeat the message.
    const bool yearRefused = id == 2939 && m_choices.digital != kDigital && DigitalFilingRefusesYearEnd(yearEnd);
    if (yearRefused)
    {
        m_toldYearEnd = yearEnd;
        TellIfDigitalFilingRefusesYearEnd(yearEnd);
    }
    if (check.answer == EChangeAnswer::CheckTemplateThenAsk)
    {
        // Without the submission service digital filing cannot be chosen,
        // here as on the company page.
        if (!templateAccepted && id == 2939)
        {
            // The user gets one message: when the year has already been told, the missing service
            // is not mentioned on top of it.
            if (!yearRefused)
                ShowWarningBoxRes(kStrNoSubmissionService);
            return false;
        }
        // For the other buttons a missing callback counts as accepted. The second argument is
        // false once the year has been told, which holds back the note about the services.
        if (templateAccepted && !templateAccepted(check.checkRegime, !yearRefused))
            return false;
        // An empty message asks nothing. Otherwise only answer 1, the first button, goes on.
        if (!check.message.empty() &&
            PMessageBoxQuestion(check.message, LoadResString(guide_texts::kYesNoButtons), 1, 2) != 1)
            return false;
    }
    // The tick box and the typed months are read into m_choices before ShowChoices writes them
    // back; without this the user's latest input would be lost.
    if (auto* english = Find<wxCheckBox>(this, 9610))
        m_choices.english = english->GetValue();
    m_choices.months = U(Find<wxTextCtrl>(this, 2751)->GetValue());
    switch (id)
    {
    case kAnnualClosing:
    case kInterimReport:
        m_choices.reportType = id;
        if (id == kInterimReport)
        {
            // An interim report needs at least one month: empty text, "abc" and "0" all give less
            // than 1 and become "6", while "4" stays.
            int months = std::atoi(m_choices.months.c_str());
            if (months < 1)
                m_choices.months = "6";
        }
        break;
    case 8153:
        m_choices.regime = kRegimeK2Annual;
        break;
    case 8154:
        m_choices.regime = kRegimeK2Small;
        break;
    case 8155:
        m_choices.regime = kRegimeK3;
        break;
    case 2939:
        m_choices.digital = kDigital;
        // The year end counts as told even when it was not refused, so leaving the date box
        // unchanged brings up no message.
        m_toldYearEnd = yearEnd;
        break;
    case 8191:
        m_choices.digital = kPaper;
        break;
    default:
        break;
    }
    ApplyAcceptedChoices(m_choices);
    ShowChoices();
    return true;
}

// The cast is needed because Find takes a non-const window; the control is only read.
std::string CStartGuide1::GetPeriodStartText() const
{
    return U(Find<CPDateCombo>(const_cast<CStartGuide1*>(this), 1959)->GetValue());
}

std::string CStartGuide1::GetFiscalYearEndText() const
{
    return U(Find<CPDateCombo>(const_cast<CStartGuide1*>(this), 1968)->GetValue());
}

// An annual closing's period ends with the fiscal year. An interim report's end is worked out from
// the year's start and end and the number of months.
std::string CStartGuide1::GetPeriodEndText() const
{
    if (m_choices.reportType == kAnnualClosing)
        return GetFiscalYearEndText();
    return InterimEnd(GetPeriodStartText(), GetFiscalYearEndText(), std::atoi(m_choices.months.c_str()));
}

// Checks the page, asks about a changed regime or filing, stores the answers and writes them to
// the closing. The closing is written last, so a refusal or an Avbryt on the way leaves it
// unchanged.
void CStartGuide1::OnNext()
{
    m_choices.months = U(Find<wxTextCtrl>(this, 2751)->GetValue());
    std::string closingName = U(Find<wxTextCtrl>(this, 1697)->GetValue());
    const std::string problem = CheckNext(m_choices, closingName, GetPeriodEndText());
    if (!problem.empty())
    {
        // Only an interim report has a control to go back to, the number of months; otherwise the
        // focus is left alone.
        ShowMessage(problem, m_choices.reportType == kInterimReport ? FindWindow(2751) : nullptr);
        return;
    }
    // The previous year as typed (normalised); both empty clear the years before it.
    m_previous.start[0] = NormaliseDate(U(Find<wxTextCtrl>(this, 1972)->GetValue()));
    m_previous.end[0] = NormaliseDate(U(Find<wxTextCtrl>(this, 1304)->GetValue()));
    // When just one of the two dates is empty, the older years keep their proposed dates.
    if (m_previous.start[0].empty() && m_previous.end[0].empty())
        for (int k = 1; k < 3; ++k)
        {
            m_previous.start[k].clear();
            m_previous.end[k].clear();
        }
    // Reset on each press, so answers from an earlier attempt do not linger. A closing based on an
    // earlier one gets its statements recreated even when neither regime nor filing changed.
    m_regimeChange = SRegimeChange{};
    m_regimeChange.recreateStatements = m_choices.basedOnEarlier;
    if (m_choices.basedOnEarlier)
    {
        // The filing has three states, but only digital or not matters here: paper and not chosen
        // both count as not digital.
        const bool newDigital = m_choices.digital == kDigital;
        if (m_choices.earlierRegime != m_choices.regime || m_choices.earlierDigital != newDigital)
        {
            const auto ask = [](const std::string& question, const std::string& buttons) {
                // Escape answers the last button, Avbryt.
                const int last = 1 + static_cast<int>(std::count(buttons.begin(), buttons.end(), ';'));
                // The buttons are parted by semicolons: "Ja;Nej;Avbryt" has two, so the last
                // button is number 3.
                return PMessageBoxQuestion(question, buttons, 1, last);
            };
            const SRegimeChange change = ConfirmRegimeChange(m_choices.earlierRegime, m_choices.regime,
                                                             m_choices.earlierDigital, newDigital, m_reportExists, ask);
            // Stays on the page; the closing has not been touched yet.
            if (!change.accepted)
                return;
            m_regimeChange.removeReport = change.removeReport;
            m_regimeChange.recreateReport = change.recreateReport;
            // The answer can add the recreation of the statements but cannot take away what was
            // set above.
            m_regimeChange.recreateStatements = m_regimeChange.recreateStatements || change.recreateStatements;
        }
    }
    name = closingName;
    Find<wxTextCtrl>(this, 1697)->ChangeValue(W(name));
    appendicesForIncomeStatement = Find<wxCheckBox>(this, 2937)->GetValue();
    dropExternalAppendices = Find<wxCheckBox>(this, 2938)->GetValue();
    m_choices.english = Find<wxCheckBox>(this, 9610)->GetValue();
    // GetValues reads the fields assigned just above, so this has to come after them. Both the
    // closing and its version are needed; without them the page only keeps its answers.
    if (m_closing && m_version)
        ApplyBasicData(*m_closing, *m_version, GetValues());
    EndDialog(wxID_OK);
}

// Must be called before the controls are created if the appendix boxes are to show the closing's
// settings. A null closing is accepted and leaves the remembered values as they were.
void CStartGuide1::SetClosing(CBokfData* closing, ArTemplateVersion* version, bool reportExists)
{
    m_closing = closing;
    m_version = version;
    m_reportExists = reportExists;
    if (closing)
    {
        // These three are noted now because OnNext later writes new basic data to the same
        // closing; GetValues hands the old state along.
        m_oldElectronicFilingWasOn = closing->m_eFiling.GetValue() == 1;
        m_earlierRegimeWasK2Small = closing->m_framework == kRegimeK2Small;
        m_incomeAfterBalanceAppendices = closing->m_appendixListFlags[3];
    }
}

// Gathers the page's answers in one struct. Dates and period ends are read from the controls, so
// the page must still exist, while the name and the tick boxes come from the fields that OnNext
// stores.
SBasicDataValues CStartGuide1::GetValues() const
{
    SBasicDataValues values;
    values.name = name;
    values.start = GetPeriodStartText();
    values.fiscalEnd = GetFiscalYearEndText();
    values.periodEnd = GetPeriodEndText();
    values.interim = m_choices.reportType == kInterimReport;
    const int months = std::atoi(m_choices.months.c_str());
    for (int k = 0; k < 3; ++k)
    {
        values.previousStart[k] = m_previous.start[k];
        values.previousEnd[k] = m_previous.end[k];
        // The previous years are cut in the same way as the current one: after the same number of
        // months for an interim report, otherwise at the year's end.
        values.previousPeriodEnd[k] =
            values.interim ? InterimEnd(m_previous.start[k], m_previous.end[k], months) : m_previous.end[k];
    }
    values.regime = m_choices.regime;
    values.digital = m_choices.digital;
    values.basedOnEarlier = m_choices.basedOnEarlier;
    values.appendicesForIncomeStatement = appendicesForIncomeStatement;
    values.dropExternalAppendices = dropExternalAppendices;
    values.incomeAfterBalanceAppendices = m_incomeAfterBalanceAppendices;
    values.english = m_choices.english;
    values.oldElectronicFilingWasOn = m_oldElectronicFilingWasOn;
    values.earlierRegimeWasK2Small = m_earlierRegimeWasK2Small;
    return values;
}

// ---- CStartGuide2 -----------------------------------------------------------

CStartGuide2::CStartGuide2()
    : CStartGuidePage(122, "Nytt Tamrell - steg 2: Kontoplan enligt bokföringen", "SGuide2",
                      true)
{
}

void CStartGuide2::CreateBody(wxWindow* parent, wxSizer* body)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, W("Inläsning / inmatning"));
    box->Add(new wxRadioButton(box->GetStaticBox(), 2608, W("Import från &SIE-fil"), wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP));
    box->Add(new wxRadioButton(box->GetStaticBox(), 2609, W("Import från Larnex ekonomip&rogram")));
    box->Add(new wxRadioButton(box->GetStaticBox(), 2611, W("Manuell &inmatning")));
    body->Add(box, 0, wxEXPAND);
    // Shows the source chosen earlier; when `source` matches no button, the group is left as the
    // toolkit made it.
    if (auto* button = Find<wxRadioButton>(this, source))
        button->SetValue(true);
}

// There is nothing to check here: the id of the chosen button is itself the stored answer.
void CStartGuide2::OnNext()
{
    for (int id : {2608, 2609, 2611})
        if (Find<wxRadioButton>(this, id)->GetValue())
            source = id;
    EndDialog(wxID_OK);
}

// ---- CStartGuideBPL ---------------------------------------------------------

CStartGuideBPL::CStartGuideBPL(int templateId, bool basedOnEarlier)
    : CStartGuidePage(templateId,
                      templateId == 123 ? "Nytt Tamrell - steg 3: Ange baskontoplan" : "Nytt Tamrell - Ange baskontoplan",
                      templateId == 123 ? "SGuideMan" : "SGuideBas", true),
      m_basedOnEarlier(basedOnEarlier)
{
}

// One class serves two templates: 123 is the manual entry with the extra box for proposing
// accounts, and other ids get only the three charts.
void CStartGuideBPL::CreateBody(wxWindow* parent, wxSizer* body)
{
    const bool manual = GetTemplateId() == 123;
    body->Add(new wxStaticText(parent, wxID_ANY,
                               W(manual ? "Föreslå kontoplan baserad på:" : "Kontoplanen är baserad på:")),
              0, wxBOTTOM, 6);
    body->Add(new wxRadioButton(parent, 2605, W("&BAS 95/96"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
    body->Add(new wxRadioButton(parent, 2053, W("B&AS 2025")));
    body->Add(new wxRadioButton(parent, 2054, W("&NE 2025 (K1)")));
    // The result is used without a test, so baseChart has to hold one of the three ids above.
    Find<wxRadioButton>(this, baseChart)->SetValue(true);
    if (manual)
    {
        // Shown again (after the chart's "<< Föregående") the box is as the
        // user left it.
        auto* propose = new wxCheckBox(parent, 8130, W("F&öreslå konto"));
        propose->SetValue(proposeAccounts);
        // Based on an earlier closing the box is locked but still shows its value, and OnNext
        // reads that value as usual.
        propose->Enable(!m_basedOnEarlier);
        body->Add(propose, 0, wxTOP, 10);
    }
}

void CStartGuideBPL::OnNext()
{
    for (int id : {2605, 2053, 2054})
        if (Find<wxRadioButton>(this, id)->GetValue())
            baseChart = id;
    // The box exists only in template 123; elsewhere the lookup gives null and proposeAccounts
    // keeps its value.
    if (auto* propose = Find<wxCheckBox>(this, 8130))
        proposeAccounts = propose->GetValue();
    EndDialog(wxID_OK);
}

// ---- CStartGuideKnapp -------------------------------------------------------

namespace {

const char* KnappCaption(int templateId)
{
    switch (templateId)
    {
    case 126:
        return "Nytt Tamrell - steg 4: Kontrollera kontoplan";
    case 127:
        return "Nytt Tamrell - steg 5: Kopplingstabell";
    default:
        return "Nytt Tamrell - steg 6: Slutför";
    }
}

// An empty key makes the base page leave out the info column.
const char* KnappInfoKey(int templateId)
{
    if (templateId == 126)
        return "SGuideKonto";
    return templateId == 127 ? "SGuideKoppl" : "";
}

} // namespace

CStartGuideKnapp::CStartGuideKnapp(int templateId)
    : CStartGuidePage(templateId, KnappCaption(templateId), KnappInfoKey(templateId), true,
                      templateId == 126 ? "&Nästa >>" : "&Slutför"),
      m_templateId(templateId)
{
}

void CStartGuideKnapp::CreateBody(wxWindow* parent, wxSizer* body)
{
    // The closing page (128) has no dialog to open; the guide never leads to it.
    if (m_templateId != 126 && m_templateId != 127)
        return;
    auto* button = new wxButton(parent, 2659, W(m_templateId == 126 ? "&Kontoplan ..." : "&Kopplingstabell ..."));
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The dialog opens for both pages, as it is called before the template is tested. Only a
        // true result on the mapping page, 127, clears unmappedAccounts.
        if (openDialog && openDialog() && m_templateId == 127)
            unmappedAccounts = false;
    });
    body->Add(button, 0, wxTOP, 20);
    // With unmapped accounts left the mapping dialog opens by itself. CallAfter waits until the
    // page has been built, and a false result keeps the flag set.
    if (m_templateId == 127 && unmappedAccounts)
        CallAfter([this] {
            if (openDialog && openDialog())
                unmappedAccounts = false;
        });
}

// ---- CSelectCompanyTypeDlg --------------------------------------------------

CSelectCompanyTypeDlg::CSelectCompanyTypeDlg(int mode, std::string dataFolder, std::string key, std::string name)
    : CStartGuidePage(326, mode == 0 ? "Välj företagsform" : "Nytt Tamrell - Välj företagsform",
                      "SelectCompanyType", false, mode == 0 ? "&OK" : "&Nästa >>"),
      m_dataFolder(std::move(dataFolder)), m_key(std::move(key)), m_name(std::move(name))
{
}

void CSelectCompanyTypeDlg::CreateBody(wxWindow* parent, wxSizer* body)
{
    auto* heading = new wxStaticText(parent, wxID_ANY, W("Välj företagsform för:"));
    heading->SetFont(heading->GetFont().Bold());
    body->Add(heading, 0, wxBOTTOM, 6);
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->Add(new wxStaticText(parent, wxID_ANY, W("Orgnr:")));
    grid->Add(new wxStaticText(parent, 1264, W(m_key)));
    grid->Add(new wxStaticText(parent, wxID_ANY, W("Namn:")));
    grid->Add(new wxStaticText(parent, 1697, W(m_name)));
    body->Add(grid, 0, wxBOTTOM, 8);
    // Position in the table is the form code minus 1: code 3 is button 8114. OnNext has the same
    // table, and the two must stay alike.
    const int ids[] = {1679, 1683, 8114, 8115};
    for (int code = 1; code <= 4; ++code)
        body->Add(new wxRadioButton(parent, ids[code - 1], W(CAppSettings::GetCompanyFormName(code)),
                                    wxDefaultPosition, wxDefaultSize, code == 1 ? wxRB_GROUP : 0));
    // A code outside 1 to 4 selects nothing here and also keeps the index inside the table.
    if (form >= 1 && form <= 4)
        Find<wxRadioButton>(this, ids[form - 1])->SetValue(true);
}

// Reads the chosen form and saves it for the company before the page may close.
void CSelectCompanyTypeDlg::OnNext()
{
    const int ids[] = {1679, 1683, 8114, 8115};
    for (int code = 1; code <= 4; ++code)
        if (Find<wxRadioButton>(this, ids[code - 1])->GetValue())
            form = code;
    std::string error;
    // When saving fails the error is shown and the page stays open, so the user can try again or
    // cancel.
    if (!SaveChosenCompanyForm(m_dataFolder, m_key, m_name, form, error))
    {
        PMessageBoxWarning(error, std::string("OK"));
        return;
    }
    EndDialog(wxID_OK);
}
