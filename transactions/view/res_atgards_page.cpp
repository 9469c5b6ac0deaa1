/*
 * Shows and edits a list of actions held in a CStandardAtgardHanterare, and lets the user add
 * standard actions to it from a template. The page and the picker each pair a CPGrid with a data
 * object that reads and writes the store directly, so there is no separate copy to save. In the
 * picker, m_rows maps shown rows to template entries; Filter rebuilds it whenever the search text
 * or the Reko/Rex choice changes, and OK adds the ticked entries. Both windows detach their data
 * from the grid when they are destroyed.
 */
#include "transactions/view/res_atgards_page.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"

namespace
{
wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}
constexpr GridColor kLightGrey = 0xC0C0C0;
} // namespace

// ---- the action grid --------------------------------------------------------

bool CResAtgardsGridData::StoreCellText(int r, int c, const std::string& text)
{
    // Asked before anything is written, because MayChange may put a question to the user. With no
    // callback set, changes are allowed.
    if (!MayChange())
        return false;
    // The editor callback is called afresh for each stored cell, so the action gets the editor
    // current at that moment; without a callback a default CActionEditor is used.
    if (StoreActionCell(m_store, r, c, text, m_editor ? m_editor() : CActionEditor()))
        return true;
    // A refused value in the date column is reported as a bad date; in the other columns the
    // refusal is passed to the grid with no message.
    if (c == kColDate)
        ShowWarningBox("Felaktigt datum. Ange datumet som ÅÅÅÅ-MM-DD.");
    return false;
}

void CResAtgardsGridData::GetColumnTitle(std::string& out, int c)
{
    static const char* const titles[] = {"Kontroll",   "Klar",       "Datum",           "Sign",
                                         "Kommentar",  "Hänvisning", "Kommentar fg år", "Hänvisning fg år"};
    out = c >= 0 && c < kActionColumnCount ? titles[c] : "";
}

int CResAtgardsGridData::GetCellControl(int r, int c)
{
    // Row GetCount() is the empty row for a new action and gets no check box. With 3 actions, rows
    // 0 to 2 show a box in the ready column and row 3 a plain edit field.
    return c == kColReady && r < m_store.GetCount() ? GRIDCTRL_CHECK : GRIDCTRL_EDIT;
}

void CResAtgardsGridData::GetCheckValues(int, int, std::string& checked, std::string& unchecked, bool& triState)
{
    checked = "1";
    unchecked = "0";
    triState = false;
}

GridColor CResAtgardsGridData::GetCellTextColor(int r, int c)
{
    const CAtgardPost* post = m_store.GetPost(r);
    // GetPost may give null, as for a row without an action, and the cell then takes the default
    // colour 0. For a carried-over action just the comment and the reference turn grey.
    if (post && post->carriedOver && (c == kColComment || c == kColReference))
        return kLightGrey;
    return 0;
}

int CResAtgardsGridData::GetColumnPercent(int c)
{
    // One width for each action column, adding up to 100: 15 + 4 + 11 + 10 + 4 * 15. A new column
    // needs a width here and a title in GetColumnTitle, in the same order.
    static const int widths[] = {15, 4, 11, 10, 15, 15, 15, 15};
    return c >= 0 && c < kActionColumnCount ? widths[c] : 10;
}

// ---- the picker ---------------------------------------------------------------

class CResStandardAtgardsDlg::CPickerData : public CPGridData
{
public:
    // Holds a reference to the dialog and reads its m_rows at each call, so a new filter result
    // shows as soon as the grid refreshes.
    explicit CPickerData(CResStandardAtgardsDlg& owner) : m_owner(owner) {}
    int GetRowCount() override { return static_cast<int>(m_owner.m_rows.size()); }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override
    {
        const CAllaStandardAtgardPost* entry = Entry(r);
        // Any choice other than 0 shows as ticked. An entry with choice 2 is therefore ticked too,
        // but it is grey and can't be unticked.
        if (!entry)
            out.clear();
        else
            out = c == 0 ? (entry->choice != 0 ? "1" : "0") : entry->text;
    }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        CAllaStandardAtgardPost* entry = Entry(r);
        // Choice 2 is tested here as well as in IsCellReadOnly, because Tick calls this method
        // without going through the grid.
        if (!entry || c != 0 || entry->choice == 2)
            return false;
        SetTemplateChoice(*entry, text);
        return true;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 0 ? "Ingår" : "Kontroll"; }
    bool IsCellReadOnly(int r, int c) override { return c != 0 || (Entry(r) && Entry(r)->choice == 2); }
    int GetCellControl(int, int c) override { return c == 0 ? GRIDCTRL_CHECK : GRIDCTRL_EDIT; }
    void GetCheckValues(int, int, std::string& checked, std::string& unchecked, bool& triState) override
    {
        checked = "1";
        unchecked = "0";
        triState = false;
    }
    bool WrapCellText(int, int c) override { return c == 1; }
    GridColor GetCellTextColor(int r, int) override { return Entry(r) && Entry(r)->choice == 2 ? kLightGrey : 0; }
    int GetColumnWidthMode() override { return 2; }
    int GetColumnPercent(int c) override { return c == 0 ? 10 : 90; }

private:
    CAllaStandardAtgardPost* Entry(int r)
    {
        // Turns a shown row into a template entry: with m_rows = {4, 7, 9}, row 1 gives template
        // 7. A row outside the list gives null, which the callers test for.
        return r >= 0 && r < GetRowCount() ? m_owner.m_store.GetTemplate(m_owner.m_rows[static_cast<size_t>(r)]) : nullptr;
    }
    CResStandardAtgardsDlg& m_owner;
};

CResStandardAtgardsDlg::CResStandardAtgardsDlg(CStandardAtgardHanterare& store, std::string rekoRex,
                                               std::function<void(const std::string&)> saveRekoRex)
    : CTamrellBaseDialog(kTemplateId, store.GetKind() == CStandardAtgardHanterare::kAnnualReport), m_store(store),
      m_saveRekoRex(std::move(saveRekoRex)), m_rekoRex(std::move(rekoRex)),
      m_data(std::make_unique<CPickerData>(*this))
{
    SetSizable(true);
}

int CResStandardAtgardsDlg::Run(wxWindow* parent, CStandardAtgardHanterare& store, const std::string& rekoRex,
                                std::function<void(const std::string&)> saveRekoRex)
{
    return CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        // The move empties saveRekoRex, so this factory can build one working dialog, not several.
        return new CResStandardAtgardsDlg(store, rekoRex, std::move(saveRekoRex));
    });
}

void CResStandardAtgardsDlg::CreateControls()
{
    CStandardAtgardHanterare& store = m_store;
    const std::string& rekoRex = m_rekoRex;
    SetTitle(store.GetKind() == CStandardAtgardHanterare::kAnnualReport ? "Åtgärder årsredovisning, Reko/Rex"
                                                                        : "Generella åtgärder, Reko/Rex");
    // Runs before the first Filter and before the grid gets its data, so both work on the marked
    // templates.
    m_store.MarkChosenTemplates();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const std::string list = store.GetKind() == CStandardAtgardHanterare::kAnnualReport
                                 ? "listan för åtgärder i årsredovisningen"
                                 : "generella åtgärdslistan";
    auto* intro = new wxStaticText(this, 8131,
                                   U("I nedanstående lista framgår Rekos/Rexs standardåtgärder. Välj ut de åtgärder "
                                     "som du vill kopiera in i " + list +
                                     " i detta tamrell genom att markera respektive ruta."));
    intro->Wrap(720);
    sizer->Add(intro, 0, wxALL, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, U("&Sök:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_search = new wxTextCtrl(this, 1050);
    row->Add(m_search, 1, wxRIGHT, 12);
    m_reko = new wxRadioButton(this, 8168, "&Reko", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_rex = new wxRadioButton(this, 8169, "Re&x");
    row->Add(m_reko, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    row->Add(m_rex, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_grid = new CPGrid(this, 1164);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    SetInitialSize(wxSize(760, 560));

    std::string lower = rekoRex;
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes. "REX" and "Rex" both end as "rex"; any other text,
    // also an empty one, selects Reko.
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    (lower == "rex" ? m_rex : m_reko)->SetValue(true);
    // Needs the search field and the radio buttons, which it reads, and fills m_rows before the
    // grid asks for its row count. The grid has no data yet, so Filter skips the refresh.
    Filter();
    m_grid->AttachData(m_data.get());
    m_search->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Filter(); });
    m_reko->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseRex(false); });
    m_rex->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseRex(true); });
}

// The grid is a child window and is destroyed by the wxWindow base, after m_data is gone.
// Detaching it here keeps it from holding a dead pointer; m_grid is null if the controls were
// never created.
CResStandardAtgardsDlg::~CResStandardAtgardsDlg()
{
    if (m_grid)
        m_grid->SetData(nullptr);
}

void CResStandardAtgardsDlg::Filter()
{
    // Ticks live in the template entries, not in the rows, so an entry keeps its tick while the
    // search hides it.
    m_rows = FilterStandardTemplates(m_store, m_search->GetValue().utf8_string(), m_rex->GetValue());
    if (m_grid && m_grid->GetData())
        m_grid->RefreshFromData();
}

void CResStandardAtgardsDlg::SetSearchText(const std::string& text)
{
    m_search->SetValue(U(text));
    Filter();
}

// Serves both the radio button events and calls from code, which is why it sets the button itself.
// That must come before Filter, which reads m_rex. The setting is saved at once and stays saved if
// the picker is then cancelled.
void CResStandardAtgardsDlg::ChooseRex(bool rex)
{
    (rex ? m_rex : m_reko)->SetValue(true);
    if (m_saveRekoRex)
        m_saveRekoRex(rex ? "Rex" : "Reko");
    Filter();
}

void CResStandardAtgardsDlg::OnOK()
{
    TakeChosen();
    EndModal(wxID_OK);
}

void CResStandardAtgardsDlg::Tick(int row, const std::string& text)
{
    // Takes the same path as a click in the check column, so rows out of range and entries with
    // choice 2 are left alone.
    m_data->StoreCellText(row, 0, text);
}

void CResStandardAtgardsDlg::TakeChosen()
{
    m_store.AddChosenTemplates();
}

// ---- the page ---------------------------------------------------------------

CResAtgardsPage::CResAtgardsPage(wxWindow* parent, CStandardAtgardHanterare& store, bool annualReport,
                                 std::function<CActionEditor()> editor, std::string* note)
    : wxPanel(parent, wxID_ANY), m_store(store), m_data(store, std::move(editor))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, 1411, U(annualReport ? "Åtgärder årsredovisning, Reko/Rex"
                                                          : "Generella åtgärder, Reko/Rex")),
               0, wxALL, 6);
    m_grid = new CPGrid(this, 1164);
    // The grid asks before a cell opens for typing: a locked closing asks
    // to be unlocked first, and takes nothing when the user declines.
    Bind(EVT_GRID_NOTIFY, [this](CGridNotifyEvent& event) {
        // Just this grid's input question is answered, 1 to allow and 0 to refuse; other
        // notifications are skipped on to further handlers.
        if (event.GetId() == m_grid->GetId() && event.message == UM_CTRLMAYINPUT)
            event.answer = m_data.MayChange() ? 1 : 0;
        else
            event.Skip();
    });
    // The grid keeps a row for typing a new action.
    m_grid->SetEmptyText("Inga åtgärder. Välj Ny för att lägga till.", [this] { return m_store.GetCount() == 0; });
    // m_data is a member of the page, so the grid borrows it and the destructor has to take it
    // back.
    m_grid->AttachData(&m_data);
    sizer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    sizer->Add(new wxStaticText(this, 1815, U(annualReport ? "N&otering till åtgärder årsredovisning, Reko/Rex"
                                                          : "N&otering till generella åtgärder, Reko/Rex")),
               0, wxALL, 6);
    m_note = new wxTextCtrl(this, 1665, U(note ? *note : std::string()), wxDefaultPosition, wxSize(-1, 70),
                            wxTE_MULTILINE);
    sizer->Add(m_note, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(sizer);
    // Bound after the field has its starting text, so filling it doesn't count as a change. Typing
    // notifies the store even when there is no note to write to.
    m_note->Bind(wxEVT_TEXT, [this, note](wxCommandEvent&) {
        if (note)
            *note = m_note->GetValue().utf8_string();
        m_store.NotifyChanged();
    });
}

// Members are destroyed before child windows, so without this the grid would outlive m_data while
// still pointing at it.
CResAtgardsPage::~CResAtgardsPage()
{
    if (m_grid)
        m_grid->SetData(nullptr);
}

bool CResAtgardsPage::RemoveCurrent()
{
    int row = -1;
    int col = -1;
    // The upper bound shuts out the empty row: with 3 actions, row 3 is current while a new one is
    // typed, and there is nothing to remove.
    if (!m_grid->GetCurCell(row, col) || row < 0 || row >= m_store.GetCount())
        return false;
    // The answer is the button's position counted from 1, so 1 is OK; anything else leaves the
    // list as it is.
    if (PMessageBox("Ska åtgärden tas bort?", "OK;Avbryt", MB_ICONQUESTION) != 1)
        return false;
    // The grid shows the list unfiltered, so the grid row is also the index in the store.
    const bool removed = m_store.RemovePost(row);
    m_grid->RefreshFromData();
    return removed;
}
