/*
 * Edits the basic data of the annual report directly in the company record and the closing,
 * without a copy to fall back on. Text edits, lists and check boxes end in EditDone, which stores
 * the value of one control, applies the settings' rules and then refreshes what depends on them;
 * with id 0 it does the refresh alone. Radio buttons go through ClickChoice, which stores the
 * choice and then calls EditDone(0). While controls are being filled, m_filling keeps their events
 * from being taken as edits. CommitEdit finally carries the fields into the report, which may be
 * rebuilt at that point with a new field manager.
 */
#include "company/view/foretags_uppg_ar_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/start_data.h"
#include "closing/settings/start_parameters.h"
#include "company/company_parts.h"
#include "company/company_texts.h"
#include "company/foretags_uppg_ar.h"
#include "company/start_board.h"
#include "company/start_data_section.h"
#include "company/view/company_view_host.h"
#include "ui/ctrl/date_combo.h"
#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"
#include "ui/grid/picture_ctrl.h"
#include "util/file/copy_via_temp.h"
#include "util/file/file_dialog.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// Radio buttons of the page's groups with their values.
struct SChoice
{
    int id;
    int group; // 0 regime, 1 filing form, 2 report type, 3 company size, 4 auditor election
    // Compared with the stored setting in ShowChoices and handed to the setter in ClickChoice, so
    // it must be the value the settings themselves use.
    int value;
    const char* caption;
};
// The order within a group is the order on the page, and the first of a group starts a new
// wxWidgets radio group. ShowChoices and ClickChoice both work from this table, so a new button
// needs just a line here if its value is known to the settings.
constexpr SChoice kChoices[] = {
    {8153, 0, 0, "Årstamrell K2 (B&FNAR 2017:3)"},
    {8154, 0, 2, "K&2"},
    {8155, 0, 3, "K&3"},
    {2939, 1, 1, "D&igitalt"},
    {8191, 1, 0, "&På papper"},
    {9511, 2, 0, "Årsr&edovisning"},
    {9512, 2, 1, "Årstamrell"},
    {9513, 2, 2, "De&lårsrapport"},
    {9606, 3, 1, "St&örre företag"},
    {9607, 3, 0, "&Mindre företag"},
    {8184, 4, 0, "Personval"},
    {1680, 4, 1, "Byråval"},
};
// Indexed by SChoice::group, like the ids below.
const char* const kGroupTitles[] = {"Regelverk", "Inlämning till Bolagsverket", "Rapporttyp", "Företagsstorlek",
                                    "Revisor"};
// The id at index 1, 8192, is the frame round the filing buttons; EditDone hides it together with
// them.
constexpr int kGroupIds[] = {8156, 8192, 9514, 9605, 8183};

// Placeholders re-marked after an edit of a control.
struct SMarks
{
    int id;
    // One or two field names; nullptr fills an unused place and is skipped.
    const char* fields[2];
};
// The report fields a fetch from the client-manager program may change.
constexpr const char* kFetchedFields[] = {
    "Adress",        "Postnummer",     "Ort",           "Besöksadr",           "Telefon",
    "Telefax",       "E-post",         "Antal A-aktier", "Antal B-aktier",     "Röstantal A",
    "Röstantal B",   "Antal kvinnor",  "Antal kvinnor fg år", "Antal män",     "Antal anst",
    "Antal män fg år", "Antal anst fg år", "Styrelsens säte", "Kontaktperson",
};

// A control is listed with the fields that are worked out from it as well: 8066 re-marks both the
// number of women and the number of employees, and the share counts also re-mark the earnings per
// share.
constexpr SMarks kMarks[] = {
    {2852, {"Adress", nullptr}},          {2853, {"Besöksadr", nullptr}},
    {2854, {"Telefon", nullptr}},         {2855, {"E-post", nullptr}},
    {2863, {"Styrelsens säte", nullptr}}, {2865, {"Kontaktperson", nullptr}},
    {8058, {"Postnummer", nullptr}},      {8059, {"Ort", nullptr}},
    {8060, {"Telefax", nullptr}},         {8062, {"Antal A-aktier", "Vinst per aktie"}},
    {8063, {"Antal B-aktier", "Vinst per aktie"}}, {8064, {"Röstantal A", nullptr}},
    {8065, {"Röstantal B", nullptr}},     {8066, {"Antal kvinnor", "Antal anst"}},
    {8067, {"Antal män", "Antal anst"}},  {8068, {"Antal kvinnor fg år", "Antal anst fg år"}},
    {8069, {"Antal män fg år", "Antal anst fg år"}},
};

std::string OrgNoTextOf(const CPOrgNo& number)
{
    std::string text;
    number.FormatText(text, 0);
    return text;
}

// The extension with its dot, or empty. A dot before the last slash belongs to a folder:
// "/a.b/logo" gives nothing, while "/a/logo.png" gives ".png".
std::string Extension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(dot);
}
} // namespace

// The record is a reference into the parts, so edits land there at once. Without a report
// rebuilder the settings are told that there is no report.
CForetagsUppgARDlg::CForetagsUppgARDlg(CBokfData& closing, CCompanyParts& parts)
    : CTamrellBaseDialog(kTemplateId, true), m_closing(closing), m_parts(parts), m_record(parts.Record()),
      m_settings(closing, CompanyFormOf(parts.Record(), closing),
                 parts.reportRebuilder ? parts.reportRebuilder->HasReport() : false)
{
    SetTitle("Grunduppgifter årsredovisning");
    // Tied to the field manager in use now; CommitEdit makes a new object when a rebuild has
    // replaced the manager.
    m_fieldData = std::make_unique<CFtgUppgARGridData>(parts.FieldMan());
    m_boardData = std::make_unique<CStyrelseKontaktGridData>(&parts.board);
    m_boardData->SetDoubleClick([this] { ChangeMember(); });
}

CForetagsUppgARDlg::~CForetagsUppgARDlg() = default;

// The ids given here are the link to the rest of the page: RecordField, ShowFields, EditDone and
// kMarks all find their controls by them.
void CForetagsUppgARDlg::CreateControls()
{
    // Three columns side by side: the addresses take the room the window
    // gives, the other two keep the width they need. (Columns that all
    // stretched would each claim the widest one's width, and the page
    // would no longer fit beside the navigation pane.)
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(columns, 0, wxEXPAND | wxALL, 6);
    // The edits of the address column start narrower than the toolkit's
    // default and grow with the column.
    auto addEdit = [this](wxWindow* parent, wxSizer* sizer, int id, const char* label, int width = 140) {
        sizer->Add(new wxStaticText(parent, wxID_ANY, W(label)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        // Without wxTE_PROCESS_ENTER the edit would send no event for the Enter key.
        auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(width, -1), wxTE_PROCESS_ENTER);
        edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
            event.Skip();
            // Put off until the focus change is over, because EditDone can show a question and
            // move or hide controls. If Enter has already stored the text, the later call finds it
            // unchanged and returns.
            CallAfter([this, id] { EditDone(id); });
        });
        edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { EditDone(id); });
        sizer->Add(edit, 1, wxEXPAND | wxALL, 2);
        return edit;
    };

    // Addresses and contact.
    auto* address = new wxStaticBoxSizer(wxVERTICAL, this, W("Adress"));
    wxWindow* box = address->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 2, 2);
    grid->AddGrowableCol(1);
    addEdit(box, grid, 2852, "Adress:");
    addEdit(box, grid, 8058, "Postnr:");
    addEdit(box, grid, 8059, "Ort:");
    addEdit(box, grid, 2853, "Besöksadress:");
    addEdit(box, grid, 2854, "Telefon:");
    addEdit(box, grid, 8060, "Fax:");
    addEdit(box, grid, 2855, "E-post:");
    addEdit(box, grid, 2863, "Styrelsens säte:");
    addEdit(box, grid, 2865, "Kontaktperson:");
    {
        // The meeting date is typed or picked from the drop-down calendar.
        grid->Add(new wxStaticText(box, wxID_ANY, W("Datum årsstämma:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        auto* meeting = new CPDateCombo(box, 8171, CPDate(EDateInit::Unset), wxDefaultPosition, wxSize(140, -1),
                                        wxTE_PROCESS_ENTER);
        // The focus sits in the combo's inner text control, so leaving the field is noticed there
        // and not on the combo itself.
        meeting->GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            CallAfter([this] { EditDone(8171); });
        });
        meeting->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { EditDone(8171); });
        meeting->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { EditDone(8171); });
        grid->Add(meeting, 1, wxEXPAND | wxALL, 2);
    }
    address->Add(grid, 1, wxEXPAND);
    columns->Add(address, 1, wxEXPAND | wxRIGHT, 6);

    // Shares and employees.
    auto* middle = new wxBoxSizer(wxVERTICAL);
    auto* shares = new wxStaticBoxSizer(wxVERTICAL, this, W("Aktier"));
    box = shares->GetStaticBox();
    auto* shareGrid = new wxFlexGridSizer(3, 2, 2);
    shareGrid->Add(new wxStaticText(box, wxID_ANY, wxString()));
    shareGrid->Add(new wxStaticText(box, wxID_ANY, W("Antal")));
    shareGrid->Add(new wxStaticText(box, wxID_ANY, W("Röster/aktie")));
    for (int row = 0; row < 2; ++row)
    {
        shareGrid->Add(new wxStaticText(box, wxID_ANY, W(row == 0 ? "A-aktier:" : "B-aktier:")), 0,
                       wxALIGN_CENTER_VERTICAL);
        // Row 0 gives 8062 and 8064, row 1 gives 8063 and 8065: the number of shares first, then
        // the votes per share.
        for (int id : {8062 + row, 8064 + row})
        {
            auto* edit = new wxTextCtrl(box, id, wxString(), wxDefaultPosition, wxSize(90, -1), wxTE_PROCESS_ENTER);
            edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
                event.Skip();
                CallAfter([this, id] { EditDone(id); });
            });
            edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { EditDone(id); });
            shareGrid->Add(edit);
        }
    }
    shares->Add(shareGrid);
    middle->Add(shares, 0, wxEXPAND | wxBOTTOM, 4);
    auto* staff = new wxStaticBoxSizer(wxVERTICAL, this, W("Anställda"));
    box = staff->GetStaticBox();
    auto* staffGrid = new wxFlexGridSizer(3, 2, 2);
    staffGrid->Add(new wxStaticText(box, wxID_ANY, wxString()));
    staffGrid->Add(new wxStaticText(box, wxID_ANY, W("I år")));
    staffGrid->Add(new wxStaticText(box, wxID_ANY, W("Fg. år")));
    const std::tuple<const char*, int, int> staffRows[] = {{"Kvinnor:", 8066, 8068}, {"Män:", 8067, 8069},
                                                           {"Summa:", 8070, 8071}};
    for (const auto& [label, now, previous] : staffRows)
    {
        staffGrid->Add(new wxStaticText(box, wxID_ANY, W(label)), 0, wxALIGN_CENTER_VERTICAL);
        for (int id : {now, previous})
        {
            // The two sums are worked out from the rows above in ShowFields and EditDone, so they
            // are read-only and get no edit handlers.
            const bool sum = id == 8070 || id == 8071;
            auto* edit = new wxTextCtrl(box, id, wxString(), wxDefaultPosition, wxSize(90, -1),
                                        sum ? wxTE_READONLY : wxTE_PROCESS_ENTER);
            if (!sum)
            {
                edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
                    event.Skip();
                    CallAfter([this, id] { EditDone(id); });
                });
                edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { EditDone(id); });
            }
            staffGrid->Add(edit);
        }
    }
    staff->Add(staffGrid);
    middle->Add(staff, 0, wxEXPAND | wxBOTTOM, 4);

    auto* auditor = new wxStaticBoxSizer(wxVERTICAL, this, W("Revisor"));
    box = auditor->GetStaticBox();
    auto* hasAuditor = new wxCheckBox(box, 8186, W("Bolaget har revisor"));
    hasAuditor->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EditDone(8186); });
    auditor->Add(hasAuditor, 0, wxALL, 2);
    auto* firmRow = new wxBoxSizer(wxHORIZONTAL);
    bool first = true;
    for (const SChoice& choice : kChoices)
    {
        if (choice.group != 4)
            continue;
        // The first button carries wxRB_GROUP, which begins a group of its own; without it a click
        // here could clear a button of another group.
        auto* button = new wxRadioButton(box, choice.id, W(choice.caption), wxDefaultPosition, wxDefaultSize,
                                         first ? wxRB_GROUP : 0);
        first = false;
        const int id = choice.id;
        button->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { ClickChoice(id); });
        firmRow->Add(button, 0, wxALL, 2);
    }
    auditor->Add(firmRow);
    auto* firmGrid = new wxFlexGridSizer(2, 2, 2);
    firmGrid->AddGrowableCol(1);
    addEdit(box, firmGrid, 8185, "Byråns namn:");
    auditor->Add(firmGrid, 0, wxEXPAND);
    middle->Add(auditor, 0, wxEXPAND);
    columns->Add(middle, 0, wxEXPAND | wxRIGHT, 6);

    // Regime, filing form, report type, size, units, logo.
    auto* right = new wxBoxSizer(wxVERTICAL);
    for (int group = 0; group < 4; ++group)
    {
        auto* groupSizer = new wxStaticBoxSizer(group == 0 ? wxVERTICAL : wxHORIZONTAL, this, W(kGroupTitles[group]));
        // The frame gets an id so that EditDone can look it up and hide it.
        groupSizer->GetStaticBox()->SetId(kGroupIds[group]);
        first = true;
        for (const SChoice& choice : kChoices)
        {
            if (choice.group != group)
                continue;
            auto* button = new wxRadioButton(groupSizer->GetStaticBox(), choice.id, W(choice.caption),
                                             wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
            first = false;
            const int id = choice.id;
            // The id is captured by value, since the handler runs long after the loop is over.
            button->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { ClickChoice(id); });
            groupSizer->Add(button, 0, wxALL, 2);
        }
        right->Add(groupSizer, 0, wxEXPAND | wxBOTTOM, 4);
    }
    auto* units = new wxStaticBoxSizer(wxVERTICAL, this, W("Belopp"));
    box = units->GetStaticBox();
    auto* unitGrid = new wxFlexGridSizer(2, 2, 2);
    unitGrid->AddGrowableCol(1);
    const std::pair<int, const char*> lists[] = {{2070, "I årsredovisningen:"},
                                                 {2071, "I dispositioner av årets resultat i:"},
                                                 {2072, "Flerårsöversikt i:"},
                                                 {2073, "Flerårsövers. plac.:"}};
    for (const auto& [id, label] : lists)
    {
        // The labels of the two multi-year lists need ids because EditDone rewrites, shows and
        // hides them; the other two labels never change.
        const int labelId = id == 2072 ? 8159 : id == 2073 ? 8163 : wxID_ANY;
        unitGrid->Add(new wxStaticText(box, labelId, W(label)), 0, wxALIGN_CENTER_VERTICAL);
        auto* choice = new wxChoice(box, id);
        // A plain copy, because a C++17 lambda cannot capture a name from a structured binding.
        const int listId = id;
        choice->Bind(wxEVT_CHOICE, [this, listId](wxCommandEvent&) { EditDone(listId); });
        unitGrid->Add(choice, 1, wxEXPAND);
    }
    units->Add(unitGrid, 0, wxEXPAND);
    auto* english = new wxCheckBox(box, 9610, W("Årsredovisning på en&gelska"));
    english->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EditDone(9610); });
    units->Add(english, 0, wxALL, 2);
    right->Add(units, 0, wxEXPAND | wxBOTTOM, 4);
    auto* logo = new wxStaticBoxSizer(wxHORIZONTAL, this, W("Företagslogotyp"));
    box = logo->GetStaticBox();
    m_logo = new CPPictureCtrl(box, kIdLogo, wxDefaultPosition, wxSize(160, 80));
    logo->Add(m_logo, 1, wxEXPAND | wxALL, 2);
    auto* logoButtons = new wxBoxSizer(wxVERTICAL);
    logoButtons->Add(new wxButton(box, kCmdChooseLogo, W("Hämta &bild...")), 0, wxEXPAND | wxBOTTOM, 2);
    logoButtons->Add(new wxButton(box, kCmdRemoveLogo, W("Ta bort bild")), 0, wxEXPAND);
    logo->Add(logoButtons);
    right->Add(logo, 0, wxEXPAND);
    columns->Add(right, 0, wxEXPAND);

    // The board list and the extra fields; the board list takes the room
    // left beside the fields, so that the row needs no more than the two.
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* board = new wxStaticBoxSizer(wxVERTICAL, this, W("Styrelse och kontakter"));
    box = board->GetStaticBox();
    m_boardGrid = new CPGrid(box, kIdBoardGrid, wxDefaultPosition, wxSize(480, 150));
    m_boardGrid->AttachData(m_boardData.get());
    board->Add(m_boardGrid, 1, wxEXPAND | wxALL, 2);
    auto* boardButtons = new wxBoxSizer(wxHORIZONTAL);
    boardButtons->Add(new wxButton(box, kCmdNewMember, W("&Ny")), 0, wxRIGHT, 4);
    boardButtons->Add(new wxButton(box, kCmdChangeMember, W("&Ändra")), 0, wxRIGHT, 4);
    boardButtons->Add(new wxButton(box, kCmdRemoveMember, W("&Ta bort")), 0, wxRIGHT, 4);
    // The caption names the client program from the record. Whether the button is seen at all is
    // settled in OnInitDialog.
    auto* fetch = new wxButton(box, kCmdFetch, W(FormatResArgs(kStrFetchButton, m_record.m_clientName)));
    boardButtons->Add(fetch, 0, wxLEFT, 12);
    board->Add(boardButtons, 0, wxALL, 2);
    lower->Add(board, 1, wxEXPAND | wxRIGHT, 6);
    auto* fields = new wxStaticBoxSizer(wxVERTICAL, this, W("Övriga fält:"));
    box = fields->GetStaticBox();
    m_fieldGrid = new CPGrid(box, kIdFieldGrid, wxDefaultPosition, wxSize(300, 150));
    m_fieldGrid->AttachData(m_fieldData.get());
    fields->Add(m_fieldGrid, 1, wxEXPAND | wxALL, 2);
    lower->Add(fields, 0, wxEXPAND);
    outer->Add(lower, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(outer);

    for (CPGrid* each : {m_boardGrid, m_fieldGrid})
    {
        each->Bind(wxEVT_SIZE, [this, each](wxSizeEvent& event) {
            event.Skip();
            CallAfter([each] { each->LayoutColumns(); });
        });
    }
    // A value stored into a cell of either grid is a change of the page.
    Bind(EVT_GRID_NOTIFY, [this](CGridNotifyEvent& event) {
        // Both bits of the mask must be set, hence the comparison with the mask instead of a test
        // for non-zero.
        if (event.message == UM_CTRLCHANGED && (event.wparam & 0x3000000L) == 0x3000000L &&
            (event.GetId() == kIdBoardGrid || event.GetId() == kIdFieldGrid))
            SetModified(true);
        event.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        switch (event.GetId())
        {
        case kCmdNewMember: NewMember(); break;
        case kCmdChangeMember: ChangeMember(); break;
        case kCmdRemoveMember: RemoveMember(); break;
        case kCmdChooseLogo: ChooseLogo(); break;
        case kCmdRemoveLogo: RemoveLogo(); break;
        case kCmdFetch: Fetch(); break;
        // Buttons not listed here, such as OK, are passed on to the base dialog.
        default: event.Skip(); break;
        }
    });
}

bool CForetagsUppgARDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    // A changed extra field re-marks the places in the report that print it.
    m_fieldData->SetNotifier([](const std::string& name) { RefreshFieldMarks(name); });
    const bool clientManager = !m_closing.Environment().standAlone;
    // Data can be fetched only when the program runs under the client manager, so a stand-alone
    // program does not show the button.
    FindWindow(kCmdFetch)->Show(clientManager);
    FindWindow(kCmdFetch)->Enable(clientManager);
    const std::string logo = GetLogoPath(m_closing.Environment().closingFolder, m_record.m_logoExtension);
    if (!logo.empty())
        m_logo->LoadFile(logo);
    ShowFields();
    // Id 0 stores nothing and does not mark the page as modified; it applies the rules and sets
    // which controls are shown and enabled, now that they hold their values.
    EditDone(0);
    return true;
}

// The record's text behind an edit, or nullptr for a control whose value is kept elsewhere.
// ShowFields uses the answer without a check, so each id in its list must have a case here.
std::string* CForetagsUppgARDlg::RecordField(int id)
{
    switch (id)
    {
    case 2852: return &m_record.m_streetAddress;
    case 8058: return &m_record.m_postCode;
    case 8059: return &m_record.m_town;
    case 2853: return &m_record.m_visitingAddress;
    case 2854: return &m_record.m_telephone;
    case 8060: return &m_record.m_fax;
    case 2855: return &m_record.m_email;
    case 8062: return &m_record.m_sharesA;
    case 8063: return &m_record.m_sharesB;
    case 8064: return &m_record.m_votesA;
    case 8065: return &m_record.m_votesB;
    case 8066: return &m_record.m_womenNow;
    case 8068: return &m_record.m_womenPrevious;
    case 8067: return &m_record.m_menNow;
    case 8069: return &m_record.m_menPrevious;
    case 2863: return &m_record.m_boardTown;
    case 2865: return &m_record.m_contact;
    default: return nullptr;
    }
}

// Reads plain edits and the date combo through the same text interface, then lists by their
// selected line. An unknown control gives an empty text.
std::string CForetagsUppgARDlg::GetText(int id) const
{
    if (wxTextEntry* edit = DateOrTextEntry(FindWindow(id)))
        return edit->GetValue().utf8_string();
    if (auto* choice = dynamic_cast<wxChoice*>(FindWindow(id)))
        return choice->GetStringSelection().utf8_string();
    return std::string();
}

void CForetagsUppgARDlg::SetText(int id, const std::string& text)
{
    if (wxTextEntry* edit = DateOrTextEntry(FindWindow(id)))
    {
        // An equal text is not set again, so the caret and the selection stay where the user has
        // them.
        if (edit->GetValue().utf8_string() != text)
            edit->ChangeValue(W(text));
        // Remembered as the text the program showed, which lets EditDone tell a field that was
        // merely passed through from one that was typed in.
        m_shown.Shown(id, text);
    }
    else if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(id)))
        label->SetLabel(W(text));
}

// Puts the stored values into the controls. EditDone also uses it to take back an edit that was
// refused.
void CForetagsUppgARDlg::ShowFields()
{
    // Controls changed from here on must not be taken for user edits; EditDone returns at once
    // while this is set.
    m_filling = true;
    for (int id : {2852, 8058, 8059, 2853, 2854, 8060, 2855, 8062, 8063, 8064, 8065, 8066, 8067, 8068, 8069, 2863,
                   2865})
        SetText(id, *RecordField(id));
    SetText(8070, EmployeeSum(m_record.m_womenNow, m_record.m_menNow));
    SetText(8071, EmployeeSum(m_record.m_womenPrevious, m_record.m_menPrevious));
    SetText(8171, m_closing.m_meetingDate.HasValue() ? m_closing.m_meetingDate.ToText(2, '-') : std::string());
    SetText(8185, m_closing.m_auditFirm.Text());
    static_cast<wxCheckBox*>(FindWindow(8186))->SetValue(m_closing.m_hasAuditor.GetValue() != 0);
    static_cast<wxCheckBox*>(FindWindow(9610))->SetValue(m_closing.m_englishReport.GetValue() != 0);
    ShowChoices();
    RefreshUnits();
    m_filling = false;
}

void CForetagsUppgARDlg::ShowChoices()
{
    // Indexed by SChoice::group, so the order must follow the group numbers. A stored regime of 2
    // sets button 8154 and clears 8153 and 8155.
    const int values[] = {m_settings.GetRegime(), m_settings.IsDigital() ? 1 : 0, m_settings.GetReportType(),
                          m_closing.m_classification.size, m_closing.m_auditorChoice.GetValue()};
    for (const SChoice& choice : kChoices)
    {
        if (auto* button = dynamic_cast<wxRadioButton*>(FindWindow(choice.id)))
            button->SetValue(values[choice.group] == choice.value);
    }
    // wxRadioButton groups need one button set; without a regime none is.
    if (m_settings.GetRegime() < 0)
        for (int id : {8153, 8154, 8155})
            static_cast<wxRadioButton*>(FindWindow(id))->SetValue(false);
}

// The lists are built anew each time because the units on offer depend on the regime and the
// filing form. List 2070 + n shows m_units[n].
void CForetagsUppgARDlg::RefreshUnits()
{
    const std::vector<int> offered = OfferedAmountUnits(m_settings.GetRegime(), m_settings.IsDigital());
    for (int list = 0; list < 3; ++list)
    {
        auto* choice = static_cast<wxChoice*>(FindWindow(2070 + list));
        choice->Clear();
        for (int unit : offered)
            choice->Append(W(GetAmountUnitText(unit)));
        // Selected by text, since the position of a unit varies with what is offered. A unit that
        // is not offered leaves the list without a selection.
        choice->SetStringSelection(W(GetAmountUnitText(m_settings.m_units[list])));
    }
    auto* placement = static_cast<wxChoice*>(FindWindow(2073));
    placement->Clear();
    for (int i = 0; i < 3; ++i)
        placement->Append(W(GetPlacementText(i)));
    // A stored placement outside 0 to 2 is shown as 1; the stored value itself is not changed
    // here.
    placement->SetSelection(m_settings.m_placement >= 0 && m_settings.m_placement <= 2 ? m_settings.m_placement : 1);
}

// Takes the value of one control into the record, the closing or the settings, then brings the
// whole page in line with it. Id 0 means a refresh after a change made elsewhere: no question is
// asked, nothing is stored from a control and the page is not marked.
void CForetagsUppgARDlg::EditDone(int ctrlId)
{
    if (m_filling)
        return;
    // Leaving an edit without typing anything is no edit.
    if (m_shown.IsUnchanged(FindWindow(ctrlId), ctrlId))
        return;
    // A refused edit is undone by showing the stored values again; nothing has been written yet.
    if (ctrlId != 0 && !OnCtrlMayInput(ctrlId, 0))
    {
        ShowFields();
        return;
    }
    // The frame is told before the first value is stored, and not at all for a plain refresh.
    if (ctrlId != 0)
        CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::ReportDataChanging);
    // The steps below write to controls themselves; the flag keeps that from starting another
    // round and must be cleared on the way out.
    m_filling = true;
    bool changed = false;
    if (std::string* field = RecordField(ctrlId))
    {
        const std::string text = GetText(ctrlId);
        // Compared before the field is overwritten. It decides whether report fields are re-marked
        // further down.
        changed = text != *field;
        *field = text;
    }
    else if (ctrlId == 8171)
    {
        const std::string text = GetText(8171);
        CPDateEx date;
        // A text that cannot be read as a date is treated like an emptied field.
        if (!text.empty() && !date.Parse(text, kDateRangeFull))
            date.SetEmpty();
        CheckMeetingDate(date, m_closing.m_periodEnd[0]);
        if (date.HasValue())
            m_closing.m_meetingDate.SetFromDate(date);
        else
            m_closing.m_meetingDate.SetEmpty();
        // The edit shows what was stored: the date in its standard form, or nothing.
        SetText(8171, date.HasValue() ? date.ToText(2, '-') : std::string());
    }
    else if (ctrlId == 8185)
        m_closing.m_auditFirm = GetText(8185);
    else if (ctrlId == 8186)
        m_closing.m_hasAuditor = static_cast<wxCheckBox*>(FindWindow(8186))->GetValue() ? 1 : 0;
    else if (ctrlId == 9610)
        m_closing.m_englishReport = static_cast<wxCheckBox*>(FindWindow(9610))->GetValue() ? 1 : 0;
    else if (ctrlId >= 2070 && ctrlId <= 2072)
    {
        const int unit = AmountUnitFromText(GetText(ctrlId));
        // A text that names no unit gives a negative number and leaves the stored unit alone. The
        // list id gives the index: 2071 stores into m_units[1].
        if (unit >= 0)
            m_settings.m_units[ctrlId - 2070] = unit;
    }
    else if (ctrlId == 2073)
        m_settings.m_placement = PlacementFromText(GetText(2073));

    // The rules of every notification.
    m_settings.ApplyRules();
    SetText(8159, m_settings.MultiYearUnitLabel());
    SetText(8163, m_settings.MultiYearPlacementLabel());
    const bool hasAuditor = m_closing.m_hasAuditor.GetValue() != 0;
    FindWindow(8184)->Enable(hasAuditor);
    FindWindow(1680)->Enable(hasAuditor);
    // The firm's name is open only when there is an auditor and the election is of a firm, value
    // 1. Closing the field does not erase the name.
    FindWindow(8185)->Enable(hasAuditor && m_closing.m_auditorChoice.GetValue() == 1);
    if (!m_settings.EnglishEnabled())
    {
        // Where an English report is not possible, both the stored flag and the tick are cleared,
        // so that the closing does not keep a choice the user can no longer see or undo.
        m_closing.m_englishReport = 0;
        static_cast<wxCheckBox*>(FindWindow(9610))->SetValue(false);
    }
    FindWindow(9610)->Enable(m_settings.EnglishEnabled());
    FindWindow(9606)->Enable(m_settings.CompanySizeEnabled());
    FindWindow(9607)->Enable(m_settings.CompanySizeEnabled());
    const bool filingShown = m_settings.FilingFormShown();
    for (int id : {2939, 8191, 8192})
        FindWindow(id)->Show(filingShown);
    FindWindow(2939)->Enable(m_settings.FilingFormEnabled());
    FindWindow(8191)->Enable(m_settings.FilingFormEnabled());
    SetText(8070, EmployeeSum(m_record.m_womenNow, m_record.m_menNow));
    SetText(8071, EmployeeSum(m_record.m_womenPrevious, m_record.m_menPrevious));
    const bool multiYear = m_settings.MultiYearShown();
    // The two multi-year lists and their labels come and go together.
    for (int id : {2072, 8159, 2073, 8163})
    {
        FindWindow(id)->Show(multiYear);
        FindWindow(id)->Enable(multiYear);
    }
    // The rules may have changed the units and the choices, so the lists and radio buttons are
    // shown anew last.
    RefreshUnits();
    ShowChoices();
    // Set for the record's text fields alone, when the new text differs from the old one.
    if (changed)
    {
        for (const SMarks& marks : kMarks)
        {
            if (marks.id != ctrlId)
                continue;
            for (const char* name : marks.fields)
                if (name)
                    RefreshFieldMarks(name);
        }
    }
    if (ctrlId != 0)
        SetModified(true);
    // The text now in the control becomes the one to compare with, so leaving the field once more
    // is not a new edit.
    m_shown.Taken(FindWindow(ctrlId), ctrlId);
    // Controls may have been shown or hidden, which moves the ones around them.
    Layout();
    m_filling = false;
}

// Stores the radio button the user clicked. The answer is false for an id that is not in kChoices
// and when the choice was refused.
bool CForetagsUppgARDlg::ClickChoice(int ctrlId)
{
    const SChoice* clicked = nullptr;
    for (const SChoice& choice : kChoices)
        if (choice.id == ctrlId)
            clicked = &choice;
    if (!clicked)
        return false;
    bool accepted = true;
    switch (clicked->group)
    {
    case 0:
        // The check stands first in the condition, so the setting is not touched when input is
        // refused. ChooseRegime can turn the choice down as well.
        accepted = OnCtrlMayInput(ctrlId, 0) && m_settings.ChooseRegime(clicked->value);
        break;
    case 1:
        // The unlock question comes first so that a refusal changes nothing.
        accepted = OnCtrlMayInput(ctrlId, 0) &&
                   m_settings.ChooseFilingForm(clicked->value == 1, OrgNoTextOf(m_record.m_orgNo),
                                               m_parts.digitalTemplateCheck);
        break;
    case 2:
        accepted = OnCtrlMayInput(ctrlId, 0) && m_settings.ChooseReportType(clicked->value);
        break;
    case 3:
        accepted = OnCtrlMayInput(ctrlId, 0);
        // Information alone: the larger size is stored all the same. It concerns framework 3 with
        // income statement form 2.
        if (accepted && clicked->value == 1 && m_closing.m_framework == 3 &&
            m_closing.m_incomeStatementForm.GetValue() == 2)
            ShowInfoBoxRes(kStrShortIncomeStatementLarger);
        if (accepted)
            m_closing.m_classification.size = clicked->value;
        break;
    // Group 4, the auditor election.
    default:
        accepted = OnCtrlMayInput(ctrlId, 0);
        if (accepted)
            m_closing.m_auditorChoice = clicked->value;
        break;
    }
    if (accepted)
    {
        CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::ReportDataChanging);
        // Regime and filing form also change how the statements are laid out, so the frame gets a
        // second notice for these two.
        if (clicked->group == 0 || clicked->group == 1)
            CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::StatementLayoutChanged);
        SetModified(true);
    }
    // Runs after a refusal too: the click has already moved the dot, and ShowChoices in there sets
    // it back to the stored value. After an accepted choice it applies the rules that follow from
    // it.
    EditDone(0);
    return accepted;
}

// Runs the member dialog, or the replacement set for it, and gives the end code. The dialog is
// told the auditor and filing choices as they stand on the page at this moment.
int CForetagsUppgARDlg::RunBoardEdit(CStyrelseKontakt& person)
{
    if (m_runBoardEdit)
        return m_runBoardEdit(person);
    CStyrelseKontaktEdit::CSettings settings;
    settings.hasAuditor = m_closing.m_hasAuditor.GetValue() != 0;
    settings.auditorIsFirm = m_closing.m_auditorChoice.GetValue() == 1;
    settings.digitalFiling = m_settings.IsDigital();
    const bool digitalTemplate = m_closing.IsDigitalAnnualReport();
    return CBaseDialog::RunModal(this, [&] {
        return new CStyrelseKontaktDlg(m_parts.board, person, settings, digitalTemplate);
    });
}

// The row of the cursor, or -1 without one. The row need not have a member behind it, so callers
// must still check what GetAt gives.
int CForetagsUppgARDlg::SelectedMember() const
{
    int row = -1, col = -1;
    if (!m_boardGrid->GetCurCell(row, col))
        return -1;
    return row;
}

void CForetagsUppgARDlg::NewMember()
{
    // Asked before anything else, with both signing submissions, as in the other commands that
    // change the board.
    if (!ConfirmSignedDocumentsChange(m_closing.m_signingSubmissions[0].GetDocumentId(),
                                      m_closing.m_signingSubmissions[1].GetDocumentId()))
        return;
    // Owned here until OK, when the board takes it over; after a cancel it is simply destroyed.
    auto person = std::make_unique<CStyrelseKontakt>();
    if (RunBoardEdit(*person) == wxID_OK)
    {
        m_parts.board.Add(std::move(person), true);
        SetModified(true);
    }
    m_boardGrid->RefreshFromData();
}

void CForetagsUppgARDlg::ChangeMember()
{
    if (!ConfirmSignedDocumentsChange(m_closing.m_signingSubmissions[0].GetDocumentId(),
                                      m_closing.m_signingSubmissions[1].GetDocumentId()))
        return;
    const int row = SelectedMember();
    if (row < 0)
        ShowWarningBoxRes(kStrBoardSelectFirst);
    else if (CStyrelseKontakt* person = m_parts.board.GetAt(row))
    {
        if (RunBoardEdit(*person) == wxID_OK)
        {
            // The member was changed through a pointer into the board, so the board has to be
            // told; adding and removing go through its own methods.
            m_parts.board.NotifyChanged();
            SetModified(true);
        }
    }
    else
        ShowWarningBoxRes(kStrBoardCannotChange);
    m_boardGrid->RefreshFromData();
}

void CForetagsUppgARDlg::RemoveMember()
{
    if (!ConfirmSignedDocumentsChange(m_closing.m_signingSubmissions[0].GetDocumentId(),
                                      m_closing.m_signingSubmissions[1].GetDocumentId()))
        return;
    const int row = SelectedMember();
    if (row < 0)
    {
        ShowWarningBoxRes(kStrBoardSelectFirst);
        return;
    }
    CStyrelseKontakt* person = m_parts.board.GetAt(row);
    if (!person)
    {
        ShowWarningBoxRes(kStrBoardCannotRemove);
        return;
    }
    const std::string question = FormatResArgs(kStrBoardRemoveQuestion, person->GetFirstName(), person->GetLastName());
    // Answer 1 is the first button, "Ja". The board may still refuse to remove the member, and
    // then the page is not marked.
    if (PMessageBoxQuestion(question, LoadResString(kStrJaNej)) == 1)
    {
        if (m_parts.board.RemoveAt(row))
            SetModified(true);
        else
            ShowWarningBoxRes(kStrBoardCannotRemove);
    }
    m_boardGrid->RefreshFromData();
}

// Shows the picture, copies it into the closing's folder and records its extension. The stored
// extension and the old file stay as they are until the copy has succeeded.
bool CForetagsUppgARDlg::LoadLogo(const std::string& path)
{
    if (m_settings.IsDigital())
    {
        ShowWarningBoxRes(kStrDigitalNoPictures);
        return false;
    }
    SetModified(true);
    // Loading the picture into the control doubles as the test that it can be read; if it fails,
    // the former logo is shown again.
    if (!m_logo->LoadFile(path))
    {
        ShowWarningBox(FormatResArgs(kStrLogoUnreadable, path));
        const std::string old = GetLogoPath(m_closing.Environment().closingFolder, m_record.m_logoExtension);
        if (!old.empty())
            m_logo->LoadFile(old);
        return false;
    }
    const std::string oldExtension = m_record.m_logoExtension;
    const std::string oldPath = GetLogoPath(m_closing.Environment().closingFolder, oldExtension);
    const std::string extension = Extension(path);
    const std::string logoPath = GetLogoPath(m_closing.Environment().closingFolder, extension);
    // A file picked from the logo's own place is not copied onto itself.
    if (path != logoPath)
    {
        // An empty target path counts as a failed copy, and the control goes back to the former
        // logo or is emptied if there was none.
        if (logoPath.empty() || CopyFileViaTemp(path, logoPath, true) != 0)
        {
            ShowWarningBox(FormatResArgs(kStrLogoCopyFailed, path, logoPath));
            if (!oldPath.empty())
                m_logo->LoadFile(oldPath);
            else
                m_logo->Clear();
            return false;
        }
        ShowInfoBox(FormatResArgs(kStrLogoLoaded, GetFileNamePart(path)));
    }
    // Recorded before the old file is deleted. If a .jpg is replaced by a .png the paths differ
    // and the old .jpg goes; with the same extension the copy has already overwritten it, and
    // nothing may be deleted.
    m_record.m_logoExtension = extension;
    // One logo per closing: one of another kind goes.
    if (!oldPath.empty() && oldPath != logoPath)
        DeleteFileNotify(oldPath, true);
    return true;
}

void CForetagsUppgARDlg::ChooseLogo()
{
    // LoadLogo makes the same check, but here it spares the user from choosing a file that would
    // be refused.
    if (m_settings.IsDigital())
    {
        ShowWarningBoxRes(kStrDigitalNoPictures);
        return;
    }
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (!presenter)
        return;
    CFileDialogRequest request =
        MakeFileDialogRequest(true, "*.jpg", std::string(), LoadResString(kStrLogoFilter), std::string());
    request.caption = LoadResString(kStrLogoCaption);
    if (presenter->ChooseFile(request))
        LoadLogo(request.path);
}

void CForetagsUppgARDlg::RemoveLogo()
{
    const std::string path = GetLogoPath(m_closing.Environment().closingFolder, m_record.m_logoExtension);
    if (path.empty() || !FileExists(path))
        return;
    if (PMessageBoxQuestion(LoadResString(kStrLogoRemoveQuestion), LoadResString(kStrLogoRemoveButtons)) != 1)
        return;
    // If the file cannot be deleted, the record keeps its extension and still points to the logo
    // that is there.
    if (!DeleteFileNotify(path, true))
    {
        ShowWarningBoxRes(kStrLogoNotRemoved);
        return;
    }
    m_record.m_logoExtension.clear();
    m_logo->Clear();
    SetModified(true);
}

void CForetagsUppgARDlg::Fetch()
{
    if (!ConfirmSignedDocumentsChange(m_closing.m_signingSubmissions[0].GetDocumentId(),
                                      m_closing.m_signingSubmissions[1].GetDocumentId()))
        return;
    // Data from this version of the client program are not fetched; the user gets a warning
    // instead.
    if (m_record.m_clientVersion == "5.10")
    {
        ShowWarningBoxRes(kStrClientVersionBroken);
        return;
    }
    IClientManagerLink none;
    // Without a client manager a plain base object stands in, so the call below needs no null
    // check.
    IClientManagerLink& link = m_parts.clientManager ? *m_parts.clientManager : none;
    CClientManagerRequest request;
    request.customerNumber = m_record.m_customerNumber;
    // Dates that are not set are sent as empty texts.
    request.yearStart = m_closing.m_yearStart[0].HasValue() ? m_closing.m_yearStart[0].ToText(2, '-') : "";
    request.periodEnd = m_closing.m_periodEnd[0].HasValue() ? m_closing.m_periodEnd[0].ToText(2, '-') : "";
    request.extra = m_record.m_clientData;
    request.dataFolder = CAppSettings::Get().GetDataFolder();
    std::vector<std::string> arguments;
    // Up to here nothing has been changed, so a failed fetch can simply return.
    if (!FetchStartDataArguments(link, request, m_record.m_clientName, arguments))
        return;
    // The answer is read as the start data are at start-up, into a copy
    // that replaces the record only when it could be read.
    CKHAppData fetched = m_record;
    CStartParameterFlags flags;
    if (!ReadStartParameters(fetched, arguments, flags, CAppSettings::Get()))
        return;
    // The logo is a file in the closing's folder and not part of the fetch, so its extension is
    // carried over before the record is replaced.
    fetched.m_logoExtension = m_record.m_logoExtension;
    // Writes through the reference into the record of the parts; the steps below all read from it
    // and must come after.
    m_record = fetched;
    RebuildBoardFromStartData(m_record, m_parts.board);
    m_fieldData->Reload();
    StoreCompanyFieldsInReport(m_record, m_parts.FieldMan());
    // The appendices' header cells show the fetched company facts.
    m_closing.RefreshBlockHeaders();
    // The fetch has already changed the closing's data, so the closing is marked at once, without
    // waiting for CommitEdit.
    m_closing.SetModified(true);
    SetModified(true);
    m_boardGrid->RefreshFromData();
    m_fieldGrid->RefreshFromData();
    // The report headings that print a fetched field, or an extra field, are
    // marked anew.
    for (const char* name : kFetchedFields)
        RefreshFieldMarks(name);
    for (const auto& field : m_fieldData->GetFields())
        RefreshFieldMarks(field.first);
    // The edits take the fetched texts first; the refresh then works out rules, sums and enabling
    // from them.
    ShowFields();
    EditDone(0);
}

void CForetagsUppgARDlg::CommitEdit()
{
    // The fields go into the report before a change of rules or filing
    // builds it again: the field manager they are kept in goes with it.
    m_fieldData->StoreToCompanyRecord(m_record);
    // Can have the report built again, so the field manager must be fetched anew afterwards and
    // not used from before.
    m_settings.Leave(m_parts.reportRebuilder);
    if (CArFieldMan* fields = m_parts.reportRebuilder ? m_parts.reportRebuilder->GetFieldManager() : nullptr;
        fields && fields != m_parts.fieldMan)
    {
        m_parts.fieldMan = fields;
        auto rebuilt = std::make_unique<CFtgUppgARGridData>(*fields);
        rebuilt->SetNotifier([](const std::string& name) { RefreshFieldMarks(name); });
        // The grid is moved to the new data before the old object is released by the assignment
        // below; the other way round it would hold a dangling pointer for a moment.
        m_fieldGrid->AttachData(rebuilt.get());
        m_fieldData = std::move(rebuilt);
        // The new manager gets the values saved in the record first; the reload then brings them
        // into the grid.
        StoreCompanyFieldsInReport(m_record, *fields);
        m_fieldData->Reload();
    }
    else
        StoreCompanyFieldsInReport(m_record, m_parts.FieldMan());
    // Only a page on which something was changed changes the closing: a
    // user who only looked is not asked about changes at closing.
    if (IsModified())
    {
        m_closing.SetModified(true);
        // The change now belongs to the closing, so a second commit without new edits does not
        // mark it again.
        SetModified(false);
    }
    // Leaving the settings may have adjusted values, so the page is shown as stored.
    ShowFields();
}

// Edits are already in the record and the closing at this point; OK commits them to the report
// before the page ends.
void CForetagsUppgARDlg::OnOK()
{
    CommitEdit();
    CloseDialog(wxID_OK);
}
