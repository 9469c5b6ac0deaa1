/*
 * Builds and runs the company page where company details, fiscal-year dates, statement layouts and
 * voucher series are edited straight into the closing and the company record. Text, date and month
 * controls report through EditDone, while check boxes and radio buttons are bound to their fields
 * and report through OnCtrlInputDone; both routes meet in ApplyEdit. Controls are looked up by
 * numeric id, so an id has to agree between the tables, CreateControls and the switch in
 * ApplyEdit. The m_filling flag separates the page's own writes from user edits, and m_shown
 * remembers the texts last displayed. Leaving the page runs CommitEdit, which collects problem
 * marks, refreshes the closing's blocks and then redraws.
 */
#include "company/view/foretags_uppg_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/appendix_hooks.h"
#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "closing/settings/start_data.h"
#include "company/start_data_section.h"
#include "company/company_texts.h"
#include "ui/ctrl/date_combo.h"
#include "ui/ctrl/spin_ctrl.h"
#include "ui/sys/window_helpers.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string U(const wxString& text)
{
    return text.utf8_string();
}

// The date controls with the year (0-3) and whether the control holds the end.
struct SDateCtrl
{
    int id;
    // Index into the closing's m_yearStart and m_yearEnd: 0 is the year being closed, 1 to 3 go
    // one year further back each.
    int year;
    bool end;
};
// The order matters: start and end alternate per year, because CreateControls picks a row with
// year * 2 + end. Year 1 with end 1 gives row 3, which is id 1304. TakeDate and ShowDates search
// or walk the rows and read year and end from them instead.
constexpr SDateCtrl kDateCtrls[] = {{1959, 0, false}, {1968, 0, true}, {1972, 1, false}, {1304, 1, true},
                                    {2041, 2, false}, {1305, 2, true}, {1973, 3, false}, {1306, 3, true}};

// Radio buttons with the value of their group's field (GroupField).
struct SRadio
{
    int id;
    int group; // 0 income statement, 1 balance sheet, 2 accounting program
    // Stored in the closing's field when the button is chosen. It is not the position in the
    // group: 8035 is the second balance sheet button but stores 2.
    int value;
    const char* caption;
};
constexpr int kRadioGroups = 3;
// Rows appear on the page in this order within their group, and the first row of a group opens the
// wxWidgets radio group. BindChoices turns the same rows into id and value pairs, so a new button
// needs a row here and, if it depends on the regime, a rule in SetEnabledStates.
constexpr SRadio kRadios[] = {
    {8029, 0, 0, "Kostnadsslagsindelad resultaträkning"},
    {8030, 0, 1, "Funktionsindelad resultaträkning"},
    {8028, 0, 2, "Förkortad resultaträkning"},
    {8034, 1, 0, "Balansräkning K2"},
    {8035, 1, 2, "Förkortad balansräkning"},
    {8031, 2, 1, "Larnex Fendral"},
    {8032, 2, 2, "Larnex Pyldra"},
    {8033, 2, 0, "Valfritt ekonomiprogram via SIE-fil"},
};

// The check boxes with their closing fields.
constexpr int kCheckIds[] = {1726, 1730, 1739, 1755};

// Lets OnCtrlInputDone pick out the bound buttons, whose value is already stored when the call
// arrives.
bool IsRadio(int id)
{
    return std::any_of(std::begin(kRadios), std::end(kRadios), [id](const SRadio& radio) { return radio.id == id; });
}

bool IsCheck(int id)
{
    return std::find(std::begin(kCheckIds), std::end(kCheckIds), id) != std::end(kCheckIds);
}

// An unset date becomes an empty text, the counterpart of TakeDate, where an empty text unsets the
// field. TakeDate also compares two of these texts to see whether a date really changed.
std::string DateText(const CPDate& date)
{
    return date.HasValue() ? date.ToText(2, '-') : std::string();
}

std::string OrgNoText(const CPOrgNo& number)
{
    std::string text;
    number.FormatText(text, 0);
    return text;
}

// The page's regime: -1 none chosen, 0 the simplified annual closing, 2 K2, 3 K3.
constexpr int kIdStaticForm = 8116;
} // namespace

// Without a host the page falls back on its own m_ownHost, so m_host can be used without a null
// test. The cast gives both branches of the conditional the same type. The closing and the record
// are held by the caller and must outlive the dialog.
CForetagsUppgDlg::CForetagsUppgDlg(CBokfData& closing, CKHAppData& record, ICompanyPageHost* host)
    : CTamrellBaseDialog(kTemplateId, false), m_closing(closing), m_record(record),
      m_host(host ? *host : static_cast<ICompanyPageHost&>(m_ownHost))
{
    // Finds the folder above the company folder. Trailing slashes go first, otherwise the search
    // for the last slash would hit the end of the path. "/data/firm/" becomes "/data/firm" and
    // then "/data/", with the slash kept; a path without a slash gives an empty folder.
    std::string dataFolder = closing.Environment().companyFolder;
    while (!dataFolder.empty() && dataFolder.back() == '/')
        dataFolder.pop_back();
    const size_t slash = dataFolder.rfind('/');
    dataFolder = slash == std::string::npos ? std::string() : dataFolder.substr(0, slash + 1);
    m_logic = std::make_unique<CForetagsUppg>(closing, m_host, dataFolder, OrgNoText(record.m_orgNo),
                                              record.m_companyName);
    SetTitle("Grunduppgifter");
    // Starting value for the comparison in CommitEdit, which renumbers the appendices when the
    // choice differs from this copy.
    m_mainAppendicesCopy = closing.m_mainAppendicesNumbered.GetValue();
}

CForetagsUppgDlg::~CForetagsUppgDlg() = default;

// Adds a label and its edit as two neighbouring cells, so the sizer's column count has to be a
// multiple of two. The edit is returned for further settings, such as a maximum length.
wxTextCtrl* CForetagsUppgDlg::AddEdit(wxWindow* parent, wxSizer* sizer, int id, const std::string& label, long style)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, W(label)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // A multi-line edit keeps Enter for line breaks and is finished by losing the focus.
    // Single-line edits need this style, since wxWidgets sends wxEVT_TEXT_ENTER only to controls
    // that have it.
    if (!(style & wxTE_MULTILINE))
        style |= wxTE_PROCESS_ENTER;
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, style);
    sizer->Add(edit, 1, wxEXPAND | wxALL, 3);
    BindDone(edit, id);
    return edit;
}

// Reports a finished edit when the control loses the focus and, for text controls that process
// Enter, on that key too. Enter followed by leaving therefore calls EditDone twice; the comparison
// with the shown text is there to drop a call that brings nothing new.
void CForetagsUppgDlg::BindDone(wxWindow* control, int id)
{
    control->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
        // The native control needs the focus event as well, so it is passed on.
        event.Skip();
        // Deferred until the focus change is over, because EditDone can open a warning box or
        // rewrite controls, which would disturb a focus change still in progress.
        CallAfter([this, id] { EditDone(id); });
    });
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control); edit && (edit->GetWindowStyle() & wxTE_PROCESS_ENTER))
        edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { EditDone(id); });
}

// Creates the controls empty; ShowFields fills them and BindChoices connects the check boxes and
// radio buttons afterwards. The ids given here are what FindWindow uses later, and several methods
// use the result without a null test, SetEnabledStates among them.
void CForetagsUppgDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(columns, 1, wxEXPAND | wxALL, 8);

    // Left: the company and the closing.
    auto* left = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 1, wxEXPAND | wxRIGHT, 8);
    auto* company = new wxStaticBoxSizer(wxVERTICAL, this, W("Företag"));
    auto* companyGrid = new wxFlexGridSizer(2, 2, 2);
    companyGrid->AddGrowableCol(1);
    // Controls in a framed group are created as children of the static box rather than of the
    // dialog, which is how wxWidgets wants them nested. The variable is reused for the later
    // groups.
    wxWindow* box = company->GetStaticBox();
    AddEdit(box, companyGrid, 1692, "Kundnr:");
    AddEdit(box, companyGrid, 1264, "Orgnr:", wxTE_PROCESS_ENTER);
    AddEdit(box, companyGrid, 2654, "Företag:", wxTE_PROCESS_ENTER);
    AddEdit(box, companyGrid, 2843, "Företagsnamn för rapporter:", wxTE_MULTILINE);
    companyGrid->Add(new wxStaticText(box, wxID_ANY, W("Företagsform:")), 0, wxALL, 3);
    companyGrid->Add(new wxStaticText(box, kIdStaticForm, wxString()), 0, wxALL, 3);
    company->Add(companyGrid, 1, wxEXPAND);
    left->Add(company, 0, wxEXPAND | wxBOTTOM, 6);

    auto* closing = new wxStaticBoxSizer(wxVERTICAL, this, W("Tamrell"));
    box = closing->GetStaticBox();
    auto* closingGrid = new wxFlexGridSizer(2, 2, 2);
    closingGrid->AddGrowableCol(1);
    AddEdit(box, closingGrid, 1697, "Tamrellets namn:", wxTE_PROCESS_ENTER);
    closingGrid->Add(new wxStaticText(box, wxID_ANY, W("Typ:")), 0, wxALL, 3);
    closingGrid->Add(new wxStaticText(box, 2600, wxString()), 0, wxALL, 3);
    closingGrid->Add(new wxStaticText(box, wxID_ANY, W("Kontoplan baserad på:")), 0, wxALL, 3);
    closingGrid->Add(new wxStaticText(box, 2053, wxString()), 0, wxALL, 3);
    closing->Add(closingGrid, 0, wxEXPAND);

    // Five columns: label, from, to, months and an empty filler. A row must fill all five cells,
    // or the following rows slide sideways.
    auto* dates = new wxFlexGridSizer(5, 2, 4);
    dates->AddGrowableCol(1);
    dates->AddGrowableCol(2);
    dates->Add(new wxStaticText(box, wxID_ANY, wxString()));
    dates->Add(new wxStaticText(box, wxID_ANY, W("Från")));
    dates->Add(new wxStaticText(box, wxID_ANY, W("Till")));
    dates->Add(new wxStaticText(box, 2926, W("Omfatt. (mån.):")));
    dates->Add(new wxStaticText(box, wxID_ANY, wxString()));
    const char* const yearLabels[] = {"Räk. år:", "Fg. år:", "FFg. år:", "FFFg. år:"};
    for (int year = 0; year < 4; ++year)
    {
        dates->Add(new wxStaticText(box, wxID_ANY, W(yearLabels[year])), 0, wxALIGN_CENTER_VERTICAL);
        for (int end = 0; end < 2; ++end)
        {
            const int id = kDateCtrls[year * 2 + end].id;
            // A date is typed or picked from the drop-down calendar.
            auto* edit = new CPDateCombo(box, id, CPDate(EDateInit::Unset), wxDefaultPosition, wxSize(120, -1),
                                         wxTE_PROCESS_ENTER);
            // The combo and its inner text field are separate windows, and the focus normally sits
            // in the inner one, so both are watched. Enter and a pick from the calendar are
            // handled at once, without waiting for the focus to leave.
            BindDone(edit, id);
            BindDone(edit->GetTextCtrl(), id);
            edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { EditDone(id); });
            edit->Bind(wxEVT_COMBOBOX, [this, id](wxCommandEvent&) { EditDone(id); });
            dates->Add(edit, 1, wxEXPAND);
        }
        // The month counts use the consecutive ids 2752 to 2755, one per year, so ApplyEdit gets
        // the year back as id minus 2752. The arrows report each step directly; a typed number is
        // also taken when the focus leaves.
        auto* months = new CSpinCtrl(box, 2752 + year, wxString(), wxDefaultPosition, wxSize(80, -1),
                                      wxSP_ARROW_KEYS, 0, 99, 0);
        months->Bind(wxEVT_SPINCTRL, [this, year](wxSpinEvent&) { EditDone(2752 + year); });
        BindDone(months, 2752 + year);
        dates->Add(months);
        dates->Add(new wxStaticText(box, wxID_ANY, wxString()));
    }
    closing->Add(dates, 0, wxEXPAND | wxTOP, 6);
    auto* suffix = new wxFlexGridSizer(2, 2, 2);
    suffix->AddGrowableCol(1);
    AddEdit(box, suffix, 2852, "Tillägg till kolumnrubrik i RR, räk. år:", wxTE_PROCESS_ENTER)->SetMaxLength(10);
    AddEdit(box, suffix, 2910, "Tillägg till kolumnrubrik i RR, fg. år:", wxTE_PROCESS_ENTER)->SetMaxLength(10);
    closing->Add(suffix, 0, wxEXPAND | wxTOP, 6);
    left->Add(closing, 0, wxEXPAND);

    // Right: layouts, integration, series, options, the books read.
    auto* right = new wxBoxSizer(wxVERTICAL);
    columns->Add(right, 1, wxEXPAND);
    const char* const groupTitles[] = {"Resultaträkningstyp", "Balansräkningstyp", "Integration mot ekonomiprogram"};
    for (int group = 0; group < 3; ++group)
    {
        auto* groupSizer = new wxStaticBoxSizer(wxVERTICAL, this, W(groupTitles[group]));
        // The frame gets an id of its own so that SetEnabledStates can hide it together with its
        // two buttons.
        if (group == 1)
            groupSizer->GetStaticBox()->SetId(8147);
        bool first = true;
        for (const SRadio& radio : kRadios)
        {
            if (radio.group != group)
                continue;
            // wxRB_GROUP on the first button starts a new group, and the buttons after it join
            // that group. This keeps a choice in one group from clearing another.
            auto* button = new wxRadioButton(groupSizer->GetStaticBox(), radio.id, W(radio.caption),
                                             wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
            first = false;
            groupSizer->Add(button, 0, wxALL, 2);
        }
        right->Add(groupSizer, 0, wxEXPAND | wxBOTTOM, 6);
    }

    auto* series = new wxStaticBoxSizer(wxVERTICAL, this, W("Tamrellstransaktioner"));
    box = series->GetStaticBox();
    auto* seriesGrid = new wxFlexGridSizer(4, 2, 2);
    seriesGrid->AddGrowableCol(1);
    seriesGrid->AddGrowableCol(3);
    AddEdit(box, seriesGrid, 1786, "Nummerserie:", wxTE_PROCESS_ENTER);
    AddEdit(box, seriesGrid, 2670, "Startnr:", wxTE_PROCESS_ENTER);
    AddEdit(box, seriesGrid, 1787, "Nummerserie (bokförs ej):", wxTE_PROCESS_ENTER);
    AddEdit(box, seriesGrid, 2671, "Startnr:", wxTE_PROCESS_ENTER);
    series->Add(seriesGrid, 0, wxEXPAND);
    auto* numbers = new wxButton(box, kCmdShowNumberSeries, W("Visa nummerserier..."));
    numbers->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowNumberSeries(); });
    series->Add(numbers, 0, wxALL, 3);
    right->Add(series, 0, wxEXPAND | wxBOTTOM, 6);

    const std::pair<int, const char*> checks[] = {{1726, "Använder resultatenheter"},
                                                  {1730, "Använder projektredovisning"},
                                                  {1739, "Använder subkonton"},
                                                  {1755, "Huvudbilagorna ingår i bilagenumreringen"}};
    for (const auto& [id, caption] : checks)
        right->Add(new wxCheckBox(this, id, W(caption)), 0, wxALL, 2);
    right->Add(new wxStaticText(this, 1954, wxString()), 0, wxEXPAND | wxTOP, 6);
    right->Add(new wxStaticText(this, 1955, wxString()), 0, wxEXPAND | wxTOP, 2);
    right->Add(new wxStaticText(this, 1978, wxString()), 0, wxEXPAND | wxTOP, 2);
    SetSizer(outer);
}

// Brings the stored choices in line with the regime before binding and showing them, so the order
// of the steps here matters. Returns false when the base dialog could not start.
bool CForetagsUppgDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    m_closing.ConfirmFiscalYearDates();
    // The layouts a regime allows.
    const int regime = m_closing.m_framework;
    // Regime 2 does not have the layout by function (value 1), so a stored 1 falls back to 0. The
    // abbreviated layout, value 2, stays.
    if (regime == 2 && m_closing.m_incomeStatementForm.GetValue() == 1)
        m_closing.m_incomeStatementForm = 0;
    // The abbreviated balance sheet, value 2, exists for regime 2 alone; with another regime the
    // field goes back to 0. These two corrections cover a regime that was switched after the
    // layouts had been chosen.
    if (regime != 2 && m_closing.m_balanceSheetForm.GetValue() == 2)
        m_closing.m_balanceSheetForm = 0;
    if (m_closing.m_framework == 0)
        m_closing.m_digitalReport = false;
    // The month counts are set up before ShowFields below reads them.
    if (m_closing.m_closingType == 2)
        m_logic->InitInterimMonths();
    BindChoices();
    ShowFields();
    SetEnabledStates();
    // Id 0 stands for no control. It runs the common refresh at the end of ApplyEdit, which
    // enables or disables the separate series fields, without marking the page modified or
    // notifying the frame.
    EditDone(0);
    Layout();
    // Other pages change the series, the books read and the vouchers: the
    // page shows them anew each time it comes back.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            ShowFields();
    });
    return true;
}

// Reads date combos, text edits and spin controls alike. Another kind of control, or an id that is
// not found, gives an empty text.
std::string CForetagsUppgDlg::GetText(int id) const
{
    wxWindow* window = FindWindow(id);
    if (wxTextEntry* edit = DateOrTextEntry(window))
        return U(edit->GetValue());
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(window))
        return std::to_string(spin->GetValue());
    return std::string();
}

// Writes an edit or a static label by id; other controls are left alone.
void CForetagsUppgDlg::SetText(int id, const std::string& text)
{
    wxWindow* window = FindWindow(id);
    if (wxTextEntry* edit = DateOrTextEntry(window))
    {
        // An equal text is not written again, which leaves the cursor and selection in place.
        // ChangeValue sends no text event, unlike SetValue.
        if (U(edit->GetValue()) != text)
            edit->ChangeValue(W(text));
        // Recorded even when the control already had the text, since this is what EditDone later
        // compares with to tell a real edit from a passing focus.
        m_shown.Shown(id, text);
    }
    else if (auto* label = dynamic_cast<wxStaticText*>(window))
        label->SetLabel(W(text));
}

// Leaves m_filling untouched, so TakeDate and ApplyEdit can call it in the middle of an edit;
// ShowFields would clear the flag too early there.
void CForetagsUppgDlg::ShowDates()
{
    for (const SDateCtrl& ctrl : kDateCtrls)
        SetText(ctrl.id, DateText(ctrl.end ? m_closing.m_yearEnd[ctrl.year] : m_closing.m_yearStart[ctrl.year]));
    for (int year = 0; year < 4; ++year)
    {
        // A negative month count is shown as 0. ApplyEdit makes the same conversion before
        // comparing, so the two must stay alike.
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(FindWindow(2752 + year)))
            spin->SetValue(std::max(0, m_logic->GetInterimMonths(year)));
    }
}

// The closing keeps the one or two file paths in a single text, parted by a tab. "a.se\tb.se"
// gives "a.se" and "b.se"; without a tab the first label takes the whole text and the second gets
// an empty path.
void CForetagsUppgDlg::ShowSieLabels()
{
    const std::string& files = m_closing.m_sieFileRead;
    const size_t tab = files.find('\t');
    const std::string paths[2] = {files.substr(0, tab),
                                  tab == std::string::npos ? std::string() : files.substr(tab + 1)};
    for (int i = 0; i < 2; ++i)
    {
        wxWindow* label = FindWindow(1954 + i);
        if (!label)
            continue;
        // A label that is empty or not yet laid out can be very narrow, so at least 200 pixels are
        // assumed when the path is shortened. The measuring uses the label's own font.
        const int width = std::max(200, label->GetSize().GetWidth());
        const std::string shown = ShortenPathToWidth(paths[i], width, [label](const std::string& text) {
            return label->GetTextExtent(W(text)).GetWidth();
        });
        // Both the control ids and the string resources are consecutive, so the index picks the
        // matching pair.
        SetText(1954 + i, LoadResString(kStrSieRead2 + i) + " " + shown);
    }
    SetText(1978, FormatResArgs(kStrImportedCount, static_cast<int>(CCompanyViewHost::GetImportedVouchers().size())));
}

// Copies the record and the closing to the page. It ends by clearing m_filling whatever the flag
// was before, so call it before ApplyEdit sets the flag or after ApplyEdit has cleared it, not in
// between. Check boxes and radio buttons are not touched here; their bindings look after them.
void CForetagsUppgDlg::ShowFields()
{
    m_filling = true;
    SetText(1692, m_record.m_customerNumber);
    // Shows the number held by the page's logic, not the record's, so the control agrees with the
    // outcome of ApplyOrgNo.
    SetText(1264, m_logic->GetOrgNoCopy());
    SetText(2654, m_record.m_companyName);
    SetText(2843, m_record.m_reportCompanyName);
    SetText(kIdStaticForm, GetCompanyFormText(CompanyFormOf(m_record, m_closing)));
    SetText(1697, m_closing.m_closingName.Text());
    SetText(2600, LoadResString(m_closing.m_closingType == 1 ? kStrClosingKindAnnual : kStrClosingKindInterim));
    SetText(2053, GetChartBasisText(m_closing.m_baseChartOfAccounts));
    ShowDates();
    SetText(2852, m_closing.m_columnAddition[0].Text());
    SetText(2910, m_closing.m_columnAddition[1].Text());
    SetText(1786, m_closing.m_numberSeries.Text());
    SetText(1787, m_closing.m_notPostedSeries.Text());
    SetText(2670, m_closing.m_startNumber.GetText(true));
    SetText(2671, m_closing.m_notPostedStartNumber.GetText(true));
    ShowSieLabels();
    m_filling = false;
    // The read-only texts were laid out for the texts they had; a longer one
    // gets its room.
    Layout();
}

// Applies what the regime, the closing type, the digital report and the installation allow. The
// two separate series fields are not handled here but at the end of ApplyEdit, since they depend
// on a setting read after each edit.
void CForetagsUppgDlg::SetEnabledStates()
{
    const bool standAlone = m_closing.Environment().standAlone;
    SetTextEditable(dynamic_cast<wxTextCtrl*>(FindWindow(1692)), standAlone);
    const int regime = m_closing.m_framework;
    const bool digitalTemplate = m_closing.m_digitalReport;
    // The layout by function is closed to regime 2, and to other non-zero regimes while the
    // digital report is on. Regime 3 with a digital report gives false; regime 3 without one gives
    // true.
    if (wxWindow* function = FindWindow(8030))
        function->Enable(regime != 2 && !(regime != 0 && digitalTemplate));
    if (wxWindow* abbreviated = FindWindow(8028))
        abbreviated->Enable(!digitalTemplate);
    FindWindow(8031)->Enable(standAlone);
    FindWindow(8032)->Enable(standAlone && m_closing.Environment().smallAccountingProgramInstalled);
    FindWindow(8033)->Enable(standAlone);
    const bool k2 = regime == 2;
    for (int id : {8034, 8035})
        FindWindow(id)->Show(k2);
    if (wxWindow* group = FindWindow(8147))
        group->Show(k2);
    FindWindow(8034)->Enable(k2);
    FindWindow(8035)->Enable(k2 && !digitalTemplate);
    const bool annual = m_closing.m_closingType == 1;
    FindWindow(2926)->Show(!annual);
    for (int year = 0; year < 4; ++year)
    {
        wxWindow* months = FindWindow(2752 + year);
        months->Show(!annual);
        // The month fields are hidden for closing type 1 and open for input for type 2. A further
        // type would see them greyed out.
        months->Enable(m_closing.m_closingType == 2);
    }
}

// Takes one date control into the closing. An id that is not a date control matches no row and
// changes nothing, which ApplyEdit relies on when it passes radio button ids here too.
void CForetagsUppgDlg::TakeDate(int ctrlId)
{
    for (const SDateCtrl& ctrl : kDateCtrls)
    {
        if (ctrl.id != ctrlId)
            continue;
        CDDate& field = ctrl.end ? m_closing.m_yearEnd[ctrl.year] : m_closing.m_yearStart[ctrl.year];
        const std::string text = GetText(ctrlId);
        const std::string before = DateText(field);
        if (text.empty())
            field.SetEmpty();
        else
        {
            CPDate parsed;
            // A text that cannot be read leaves the field as it was; after the warning, ShowDates
            // below puts the old date back in the control.
            if (parsed.Parse(text, kDateRangeFull) && parsed.HasValue())
                field.SetFromDate(parsed);
            else
                ShowWarningBox(FormatResArgs(kStrBadDate, text));
        }
        // Compares the formatted dates, so typing the same day in another accepted form does not
        // count as a change. ApplyEdit reads the flag after this call and resets it at its end.
        m_changed = m_changed || DateText(field) != before;
        // A changed start of the closing year is handed to the logic, and the ShowDates that
        // follows redraws all eight dates and the month counts, not just this control.
        if (ctrlId == 1959 && m_changed)
            m_logic->ApplyYearStart();
        ShowDates();
        return;
    }
}

// The gate for text, date and month controls: it drops calls made while the page writes to itself,
// then unchanged texts, then edits the dialog refuses. What passes goes to ApplyEdit.
void CForetagsUppgDlg::EditDone(int ctrlId)
{
    if (m_filling)
        return;
    // Leaving an edit without typing anything is no edit.
    if (m_shown.IsUnchanged(FindWindow(ctrlId), ctrlId))
        return;
    // A refused edit is undone by showing the stored values again. Id 0 skips the question, since
    // there is no control to ask about.
    if (ctrlId != 0 && !OnCtrlMayInput(ctrlId, 0))
    {
        ShowFields();
        return;
    }
    ApplyEdit(ctrlId);
    m_shown.Taken(FindWindow(ctrlId), ctrlId);
}

// Check boxes and radio buttons come here instead of through EditDone: the binding has already
// asked for permission and stored the value, so asking again would be too late.
void CForetagsUppgDlg::OnCtrlInputDone(int ctrlId, int code)
{
    CTamrellBaseDialog::OnCtrlInputDone(ctrlId, code);
    // A bound check box or radio button asked before it stored its value.
    if (!m_filling && (IsCheck(ctrlId) || IsRadio(ctrlId)))
        ApplyEdit(ctrlId);
}

// Ties the check boxes and radio groups to closing fields. OnInitDialog corrects the layouts
// first, so the bindings start from values the regime allows.
void CForetagsUppgDlg::BindChoices()
{
    for (int id : kCheckIds)
        ConnectCtrl(CheckField(id), id);
    for (int group = 0; group < kRadioGroups; ++group)
    {
        std::vector<int> pairs;
        for (const SRadio& radio : kRadios)
            if (radio.group == group)
                pairs.insert(pairs.end(), {radio.id, radio.value});
        // Ends the list of id and value pairs. The balance sheet group, for example, becomes 8034,
        // 0, 8035, 2, -1.
        pairs.push_back(-1);
        ConnectRadioGroup(GroupField(group), pairs.data());
    }
}

// Ids other than the first three end at m_mainAppendicesNumbered, so a new check box needs its own
// branch here as well as an entry in kCheckIds.
CDInt& CForetagsUppgDlg::CheckField(int ctrlId)
{
    return ctrlId == 1726   ? m_closing.m_costCentres
           : ctrlId == 1730 ? m_closing.m_projects
           : ctrlId == 1739 ? m_closing.m_subAccounts
                            : m_closing.m_mainAppendicesNumbered;
}

CDInt& CForetagsUppgDlg::GroupField(int group)
{
    return group == 0   ? m_closing.m_incomeStatementForm
           : group == 1 ? m_closing.m_balanceSheetForm
                        : m_closing.m_integrationChoice;
}

// Stores one finished edit, lets the logic adjust it, shows the result and runs the common
// refresh. Bound choices arrive already stored and need just their side effects. The case branches
// must leave through break, not return, or m_filling would stay set and block later edits.
void CForetagsUppgDlg::ApplyEdit(int ctrlId)
{
    const bool seriesControl = ctrlId == 1786 || ctrlId == 1787 || ctrlId == 2670 || ctrlId == 2671;
    // While a transaction is being edited its series and number may not change. The text is
    // compared with the stored one first, so merely passing through the field brings no warning.
    if (seriesControl && CCompanyViewHost::IsTransactionBeingEdited() && GetText(ctrlId) != SeriesText(ctrlId))
    {
        ShowWarningBoxRes(kStrTransInEditMode);
        ShowFields();
        return;
    }
    // Sent before the first field is changed, whereas TitleFactsChanged goes out after the edit is
    // complete.
    if (ctrlId != 0)
        CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::ReportDataChanging);
    // Keeps the page's own writes from counting as edits. A message box opened below also takes
    // the focus, and the EditDone this queues returns at once because of the flag.
    m_filling = true;
    switch (ctrlId)
    {
    case 1692:
        m_record.m_customerNumber = GetText(1692);
        m_host.RefreshFieldMarks("Kundnr");
        break;
    case 1264:
    {
        std::string number = GetText(1264);
        // The record changes only when the logic accepts the number. The control is rewritten in
        // either case, so it ends up showing the logic's number rather than the typed text.
        if (m_logic->ApplyOrgNo(number))
            m_record.m_orgNo.Parse(number, true);
        SetText(1264, m_logic->GetOrgNoCopy());
        break;
    }
    case 2654:
    case 2843:
    {
        std::string& field = ctrlId == 2654 ? m_record.m_companyName : m_record.m_reportCompanyName;
        const std::string text = GetText(ctrlId);
        if (text != field)
        {
            field = text;
            m_host.RefreshFieldMarks("Företagsnamn");
        }
        break;
    }
    case 1697:
        m_closing.m_closingName = GetText(1697);
        // The name is stored first and then handed to the logic, so the text is read back from the
        // closing instead of being assumed equal to what was typed.
        m_logic->ApplyClosingName();
        SetText(1697, m_closing.m_closingName.Text());
        break;
    case 2852:
    case 2910:
        m_closing.m_columnAddition[ctrlId == 2852 ? 0 : 1] = GetText(ctrlId).substr(0, 10);
        break;
    case 1786:
    case 1787:
    {
        CDString& series = ctrlId == 1786 ? m_closing.m_numberSeries : m_closing.m_notPostedSeries;
        series = GetText(ctrlId);
        // The argument tells which series is meant: true for the one that is not posted.
        // ApplyStartNumber below follows the same pattern with 2671.
        m_logic->ApplySeries(ctrlId == 1787);
        SetText(ctrlId, series.Text());
        break;
    }
    case 2670:
    case 2671:
    {
        CDInt& number = ctrlId == 2670 ? m_closing.m_startNumber : m_closing.m_notPostedStartNumber;
        const std::string text = GetText(ctrlId);
        if (text.empty())
            number.SetEmpty();
        else
            number.SetText(text);
        // Emptied as the page is left: the leave marks the field and asks
        // once, instead of the warning of a field left inside the page.
        if (text.empty() && CLeaveCheck::IsRunning())
            break;
        m_logic->ApplyStartNumber(ctrlId == 2671);
        SetText(ctrlId, number.GetText(true));
        break;
    }
    case 1726:
    case 1730:
    case 1739:
    case 1755:
        // The check box's binding has stored it; the common refresh follows.
        break;
    default:
        if (ctrlId >= 2752 && ctrlId <= 2755)
        {
            // Leaving the field without a change takes nothing: an unset
            // count (shown as 0) would otherwise be clamped and warned about
            // each time the focus passes, as when a check leads to it.
            const int year = ctrlId - 2752;
            const int value = static_cast<wxSpinCtrl*>(FindWindow(ctrlId))->GetValue();
            if (value != std::max(m_logic->GetInterimMonths(year), 0))
            {
                m_logic->SetInterimMonths(year, value);
                ShowDates();
            }
            break;
        }
        for (const SRadio& radio : kRadios)
        {
            // The group's binding has stored the choice, and only a choice
            // that changed the field comes here.
            if (radio.id != ctrlId)
                continue;
            // Information only: the abbreviated income statement has already been stored and stays
            // chosen.
            if (ctrlId == 8028 && m_closing.m_framework == 3 && m_closing.m_classification.size == 1)
                ShowInfoBoxRes(kStrShortIncomeStatementLarger);
            // Groups 0 and 1 change the layout of the statements; the choice of accounting
            // program, group 2, does not.
            if (radio.group < 2)
                CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::StatementLayoutChanged);
        }
        TakeDate(ctrlId);
        // The fiscal-year marks are refreshed for the end of the closing year and both dates of
        // the year before, and only if TakeDate found a real change.
        if (m_changed && (ctrlId == 1968 || ctrlId == 1972 || ctrlId == 1304))
            m_host.RefreshFieldMarks("Räkenskapsår");
        break;
    }
    // The common refresh.
    if (ctrlId != 0)
        ClearMarks();
    // The series and start number for unposted transactions are open only while the closing keeps
    // a separate series.
    const bool separate = m_closing.m_separateSeries.GetValue() != 0;
    FindWindow(1787)->Enable(separate);
    FindWindow(2671)->Enable(separate);
    // TakeDate adds to this flag with "or", so it must start from false at the next edit.
    m_changed = false;
    m_filling = false;
    if (ctrlId != 0)
    {
        SetModified(true);
        CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::TitleFactsChanged);
    }
}

// Gives the stored value in the same form as ShowFields displays it, which makes the comparison in
// ApplyEdit valid. The default branch serves 2671.
std::string CForetagsUppgDlg::SeriesText(int ctrlId) const
{
    switch (ctrlId)
    {
    case 1786: return m_closing.m_numberSeries.Text();
    case 1787: return m_closing.m_notPostedSeries.Text();
    case 2670: return m_closing.m_startNumber.GetText(true);
    default: return m_closing.m_notPostedStartNumber.GetText(true);
    }
}

void CForetagsUppgDlg::ShowNumberSeries()
{
    ShowInfoBox(MakeNumberSeriesText(CCompanyViewHost::GetImportedVouchers()));
}

// Despite its name it only checks; OnOK closes the dialog when the answer is true. A mark with
// control 0 means no problem. Otherwise its text is shown, its control gets the focus and the
// dialog stays open.
bool CForetagsUppgDlg::CheckAndClose()
{
    const CPageMark mark = m_logic->CheckForOk();
    if (mark.control != 0)
    {
        ShowWarningBox(mark.text);
        if (wxWindow* control = FindWindow(mark.control))
            control->SetFocus();
        return false;
    }
    // The name is shown again as the closing holds it once the check has run.
    SetText(1697, m_closing.m_closingName.Text());
    return true;
}

void CForetagsUppgDlg::OnOK()
{
    if (CheckAndClose())
        CloseDialog(wxID_OK);
}

// Runs the work of leaving the page. The marks are collected first but set out last, after the
// blocks are refreshed and the fields redrawn.
void CForetagsUppgDlg::CommitEdit()
{
    m_marks = m_logic->LeavePage(m_record.m_companyName, m_record.m_companyForm);
    // The appendix numbers follow a changed numbering choice; the blocks
    // show the new names and dates in their headers.
    const int numbered = m_closing.m_mainAppendicesNumbered.GetValue();
    // Renumbering is done only when the choice differs from the copy taken at construction or at
    // the last commit. The copy is updated even if no appendix list is available.
    if (numbered != m_mainAppendicesCopy)
    {
        m_mainAppendicesCopy = numbered;
        if (IAppendixListHost* host = m_closing.Hooks().appendixList)
            if (IAppendixList* list = host->GetAppendixList(false))
                list->Renumber();
    }
    m_closing.RefreshBlockBalances();
    // A changed closing date chooses its account tables and recomputes the
    // blocks that depend on it.
    m_closing.RefreshBlockHeaders();
    m_closing.ConfirmFiscalYearDates();
    ShowFields();
    ShowMarks();
    CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::TitleFactsChanged);
}

void CForetagsUppgDlg::ShowMarks()
{
    // The page's problems go to the problem list, which marks their
    // controls and shows them once when the page is left.
    CErrorWarningHandler& checks = GetCheckHandler();
    // The old entries go first, so leaving the page repeatedly does not pile up the same problems.
    checks.ClearChecksAndMarks();
    for (const CPageMark& mark : m_marks)
        checks.AddCtrlCheck(mark.control, mark.text);
}

// Empties both the handler's list and the page's own m_marks, so that the two agree.
void CForetagsUppgDlg::ClearMarks()
{
    GetCheckHandler().ClearChecksAndMarks();
    m_marks.clear();
}
