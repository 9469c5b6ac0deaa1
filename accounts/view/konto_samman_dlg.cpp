/*
 * Shows the account summary as a read-only grid with a choice of all or used accounts and optional
 * debit and credit columns. The model holds the rows and their order, a small adapter hands them
 * to the grid, and FillList is the common path that refills the model, redraws the grid and
 * restores the current account. Creating or changing an account goes through a dialog and ends in
 * FillList. Moving to another row reports its account to the analysis hooks, and a double click
 * opens the linked main appendix. Hooks and opener are set from outside and do nothing until then.
 */
#include "accounts/view/konto_samman_dlg.h"

#include <algorithm>

#include "ui/ctrl/combo_dialog.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "blocks/blk_data2.h"
#include "blocks/work/konto_block_lookup.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/grid/grid_window.h"
#include "ui/sys/clipboard.h"
#include "util/file/message_box.h"
#include "ui/frame/command_binding.h"
#include "ui/ctrl/toolkit_id.h"

namespace
{
// Texts here are UTF-8, so Swedish letters need this explicit conversion; wxString::FromUTF8 gives
// an empty string for invalid input.
wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}

// A function-local static exists from its first use, so the hooks can be set before any dialog is
// made. Their members start empty, and callers test them before calling.
CKontoAnalysisHooks& AnalysisHooks()
{
    static CKontoAnalysisHooks hooks;
    return hooks;
}

constexpr int kCmdCreate = 40800;
constexpr int kCmdChange = 40801;
constexpr int kCmdAnalysis = 33018; // "Visa kontoanalys ..."
// The record steps: the first, previous, next and last row.
constexpr int kCmdFirst = 40806;
constexpr int kCmdPrevious = 40807;
constexpr int kCmdNext = 40808;
constexpr int kCmdLast = 40809;

// Adapter between model and grid. It keeps a reference to the dialog's check box pointer, not a
// copy, because the adapter is made in the dialog's constructor while the check box first appears
// in CreateControls. Until then DebitCredit answers true, which is also the box's starting value.
class CSammanData : public CPGridData
{
public:
    CSammanData(CKontoSammanModel& model, wxCheckBox*& debitCredit) : m_model(model), m_debitCredit(debitCredit)
    {
        FollowModelSort();
    }
    bool DebitCredit() const { return !m_debitCredit || m_debitCredit->GetValue(); }
    int GetRowCount() override { return m_model.GetRowCount(); }
    int GetColCount() override { return static_cast<int>(CKontoSammanModel::GetTitles(DebitCredit()).size()); }
    void GetCellText(std::string& out, int r, int c) override
    {
        const auto& row = m_model.GetRow(r);
        // The check box changes the column count at once, but the rows keep their old width until
        // the next Fill. The bounds test gives empty text for a column the row doesn't have yet.
        out = c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : std::string();
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override
    {
        const auto titles = CKontoSammanModel::GetTitles(DebitCredit());
        out = c < static_cast<int>(titles.size()) ? titles[static_cast<size_t>(c)] : std::string();
    }
    bool IsCellReadOnly(int, int) override { return true; }
    bool GetCellHorzAlignment(int, int c, int& out) override
    {
        out = c == 0 ? 0 : 2;
        return true;
    }
    int GetColumnPercent(int c) override
    {
        // The shares add up to 100 in both layouts: 24 + 8 x 9 + 4 for columns 0 to 9, and 36 + 4
        // x 15 + 4 for columns 0 to 5. A changed column set needs new shares.
        if (DebitCredit())
            return c == 0 ? 24 : (c == 9 ? 4 : 9);
        return c == 0 ? 36 : (c == 5 ? 4 : 15);
    }
    int GetFillColumn() override { return 0; }
    // A title click sorts by its column: ascending, and the sort column
    // turns about; the current account stays current.
    bool SortByColumn(int c, int& currentRow) override
    {
        // The account number is read before sorting, since the row index means another account
        // afterwards.
        const int number = m_model.GetKontoNumber(currentRow);
        // Clicking column 3 three times gives ascending, descending, ascending; a click on another
        // column starts ascending again.
        const bool descending = c == m_model.GetSortColumn() && !m_model.IsSortDescending();
        m_model.SortBy(c, descending);
        FollowModelSort();
        const int row = m_model.FindRow(number);
        currentRow = row >= 0 ? row : 0;
        return true;
    }
    // The title's sort mark follows the model's order.
    void FollowModelSort()
    {
        m_sortColumn = m_model.GetSortColumn();
        m_descending = m_model.IsSortDescending() ? 1 : 0;
    }

private:
    CKontoSammanModel& m_model;
    wxCheckBox*& m_debitCredit;
};
}

// Replaces the whole set of hooks; earlier ones are not kept.
void SetKontoAnalysisHooks(CKontoAnalysisHooks hooks)
{
    AnalysisHooks() = std::move(hooks);
}

namespace
{
std::function<bool(int, int)>& AppendixOpener()
{
    static std::function<bool(int, int)> open;
    return open;
}
}

void SetKontoAppendixOpener(std::function<bool(int blockType, int blockId)> open)
{
    AppendixOpener() = std::move(open);
}

// The adapter's constructor reads the sort order from m_model, so m_model must be initialised
// before m_data. Members are initialised in the order of their declaration, not of this list.
CKontoSammandlg::CKontoSammandlg(CKontoHanterare& store, const CTransHanterare* ledger)
    : CBaseDialog2(kTemplate), m_store(store), m_model(store, ledger),
      m_data(std::make_unique<CSammanData>(m_model, m_debitCredit))
{
}

void CKontoSammandlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(new wxStaticText(this, kHeaderTextId, W("Kontosammanställning")), 0, wxALL, 8);
    m_grid = new CPGrid(this, kIdList);
    outer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxStaticText(this, wxID_ANY, W("Urval:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // wxRB_GROUP starts a new group and the next radio button joins it, so exactly these two
    // exclude each other.
    m_alla = new wxRadioButton(this, kIdAlla, W("A&lla"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_anvanda = new wxRadioButton(this, kIdAnvanda, W("&Endast använda"));
    bottom->Add(m_alla, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    bottom->Add(m_anvanda, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 18);
    m_debitCredit = new wxCheckBox(this, kIdDebetKredit, W("&Debet och kredit"));
    m_debitCredit->SetValue(true);
    bottom->Add(m_debitCredit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 18);
    bottom->Add(new wxButton(this, kIdReady, W("K&larmarkera")), 0, wxRIGHT, 6);
    bottom->Add(new wxButton(this, kIdCopyAll, W("Kopiera allt innehåll")), 0, wxRIGHT, 6);
    bottom->AddStretchSpacer();
    bottom->Add(new wxStaticText(this, wxID_ANY, W("Obokat resultat:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_obokat = new wxTextCtrl(this, kIdObokat, wxString(), wxDefaultPosition, wxSize(150, -1),
                              wxTE_READONLY | wxTE_RIGHT);
    bottom->Add(m_obokat, 0);
    outer->Add(bottom, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(outer);
    for (int id : {static_cast<int>(kIdAlla), static_cast<int>(kIdAnvanda)})
        Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { FillList(); }, id);
    // The columns change with the check box: the rows go back to the
    // accounts' order, with no column marked.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        // Column indexes mean different things in the two layouts, so an old sort column can't be
        // carried over. The sort is reset before FillList fills the rows in the new layout.
        m_model.SortBy(-1, false);
        static_cast<CSammanData*>(m_data.get())->FollowModelSort();
        FillList();
    }, kIdDebetKredit);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleReady(); }, kIdReady);
    // The frame hands "K&larmarkera" to the page as a menu command first; left
    // unhandled it would climb back to the frame, which hands it down again.
    BindCommand(*this, 33033, [this] { ToggleReady(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyAll(); }, kIdCopyAll);
    BindCommand(*this, kCmdCreate, [this] { CreateKonto(); });
    BindCommand(*this, kCmdChange, [this] { ChangeKonto(); });
    BindCommand(*this, kCmdAnalysis, [this] { ShowAnalysis(); });
    // The command is captured by value, as the loop variable is gone when the handler runs.
    for (int command : {kCmdFirst, kCmdPrevious, kCmdNext, kCmdLast})
        BindCommand(*this, command, [this, command] { StepTo(command); });
    // The popup menu uses the same id as the button but sends a menu event, so it needs a binding
    // of its own.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CopyAll(); }, kIdCopyAll);
    // The account analysis follows the current row.
    m_grid->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
        // Skip lets the grid carry on with its own handling. The row is taken from the event
        // because wxGrid sends this event before its cursor has moved; GetCurrentKonto would still
        // give the old row.
        event.Skip();
        const int konto = m_model.GetKontoNumber(event.GetRow());
        if (konto > 0 && AnalysisHooks().select)
            AnalysisHooks().select(konto);
    });
    m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) {
        event.Skip();
        OpenMainAppendix();
    });
    m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [this](wxGridEvent& event) {
        // The clicked row becomes current first, since ShowAnalysis works on the current account
        // and not on the mouse position.
        m_grid->SetCurCell(event.GetRow(), 0, kCurCellShow);
        wxMenu menu;
        menu.Append(WxCommandId(kCmdAnalysis), W("Visa kontoanalys ..."));
        menu.Append(kIdCopyAll, W("Kopiera allt innehåll"));
        PopupMenu(&menu);
    });
}

// Gives -1 in every case without a usable account: no grid yet, no current cell, or a row whose
// number isn't positive. Callers need only one test.
int CKontoSammandlg::GetCurrentKonto() const
{
    int r = -1, c = 0;
    if (!m_grid || !m_grid->GetCurCell(r, c))
        return -1;
    const int konto = m_model.GetKontoNumber(r);
    return konto > 0 ? konto : -1;
}

// Searches the rows now in the model, not the whole store. An item is the number, a tab and the
// name, and the filter gets that whole text; an account the store can't find is listed with an
// empty name.
void CKontoSammandlg::FillHeaderSearchList(CPComboDialogList& list, const std::string& typed)
{
    // Every key fills the list anew.
    list.ResetContent();
    for (int row = 0; row < m_model.GetRowCount(); ++row)
    {
        const int number = m_model.GetKontoNumber(row);
        const CKonto* konto = number > 0 ? m_store.FindKonto(number) : nullptr;
        const std::string item = std::to_string(number) + "\t" + (konto ? konto->m_namn : std::string());
        if (number > 0 && CPComboDialog::MatchesFilter(item, typed))
            list.AddItem(item, number);
    }
}

void CKontoSammandlg::ShowHeaderSearchAccount(int number)
{
    if (!m_grid || m_model.GetRowCount() == 0)
        return;
    // Number 0 and a number without a row both lead to the first row, so the list always ends with
    // a current row unless it is empty.
    int row = number != 0 ? m_model.FindRow(number) : -1;
    if (row < 0)
        row = 0;
    m_grid->SetCurCell(row, 0, kCurCellShow);
    const int konto = m_model.GetKontoNumber(row);
    if (konto > 0 && AnalysisHooks().select)
        AnalysisHooks().select(konto);
}

int CKontoSammandlg::GetHeaderSearchSelectedRow() const
{
    int r = -1, c = 0;
    return m_grid && m_grid->GetCurCell(r, c) ? r : -1;
}

// Passes `run` on to the dialog's runner and gives the saved account number. A dialog that
// couldn't be made, one that was cancelled and a saved number of 0 all give -1, and the list is
// refilled only after a save.
int CKontoSammandlg::CreateKonto(const std::function<int(CKontoSkapaDlg&)>& run)
{
    CKontoSkapaRun shown(this, m_store, nullptr, 0, m_store.GetEnvironment().GetCompanyType(),
                          m_store.GetEnvironment().GetMappingTable());
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return -1;
    if (shown.Run(run) != wxID_OK || dialog->GetSavedNumber() == 0)
        return -1;
    FillList();
    return dialog->GetSavedNumber();
}

bool CKontoSammandlg::ChangeKonto(const std::function<int(CKontoSkapaDlg&)>& run)
{
    const CKonto* konto = m_store.FindKonto(GetCurrentKonto());
    if (!konto)
        return false;
    // The found account goes in as the third argument, where CreateKonto passes null. The pointer
    // comes from the store and isn't used again after the dialog has run, as the dialog may have
    // changed the account.
    CKontoSkapaRun shown(this, m_store, konto, 0, m_store.GetEnvironment().GetCompanyType(),
                          m_store.GetEnvironment().GetMappingTable());
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return false;
    if (shown.Run(run) != wxID_OK)
        return false;
    FillList();
    return true;
}

void CKontoSammandlg::ShowAnalysis()
{
    const int konto = GetCurrentKonto();
    if (konto > 0 && AnalysisHooks().open)
        AnalysisHooks().open(konto, this);
}

// Does nothing when a link of the chain is absent: no current account, no linked appendix, a link
// of another kind (the cast gives null), no block, or no opener set.
void CKontoSammandlg::OpenMainAppendix()
{
    const int number = GetCurrentKonto();
    const auto* link = dynamic_cast<const CKontoBlockLink*>(number > 0 ? m_store.FindLinkedMainAppendix(number) : nullptr);
    const CBlkData2* block = link ? link->GetBlock() : nullptr;
    if (block && AppendixOpener())
        AppendixOpener()(block->GetType(), block->GetId());
}

bool CKontoSammandlg::WantsCommand(int id)
{
    return id == kCmdCreate || id == kCmdChange || id == 33033 || id == kCmdRefreshPage ||
           (id >= kCmdFirst && id <= kCmdLast);
}

std::optional<bool> CKontoSammandlg::IsCommandEnabled(int id)
{
    // The step ids run consecutively from 40806 to 40809, so a range test covers all four. Other
    // ids get nullopt, meaning this page gives no answer about them.
    if (id < kCmdFirst || id > kCmdLast)
        return std::nullopt;
    int r = -1, c = 0;
    if (!m_grid || !m_grid->GetCurCell(r, c))
        return false;
    // With five rows, row 0 enables only next and last, row 4 only first and previous. A single
    // row disables all four.
    return id == kCmdFirst || id == kCmdPrevious ? r > 0 : r < m_model.GetRowCount() - 1;
}

void CKontoSammandlg::StepTo(int command)
{
    int r = -1, c = 0;
    if (!m_grid || !m_grid->GetCurCell(r, c) || m_model.GetRowCount() == 0)
        return;
    // The empty list has already been turned away, otherwise last would be -1. With five rows last
    // is 4: next from row 4 stays there, and previous from row 0 stays at 0.
    const int last = m_model.GetRowCount() - 1;
    const int row = command == kCmdFirst      ? 0
                    : command == kCmdPrevious ? std::max(0, r - 1)
                    : command == kCmdNext     ? std::min(last, r + 1)
                                              : last;
    m_grid->SetCurCell(row, 0, kCurCellShow);
    const int konto = m_model.GetKontoNumber(row);
    if (konto > 0 && AnalysisHooks().select)
        AnalysisHooks().select(konto);
}

// The order matters: the controls must exist before they are used, the start selection must be set
// before FillList reads it, and the data must be attached before the grid is refreshed from it.
bool CKontoSammandlg::OnInitDialog()
{
    const bool done = CBaseDialog2::OnInitDialog();
    m_anvanda->SetValue(true);
    m_grid->AttachData(m_data.get());
    FillList();
    return done;
}

// The grid is a child window and is destroyed by the base class, after m_data is already gone.
// Detaching the data here keeps the grid from holding a dangling pointer. m_grid is null if the
// controls were never made.
CKontoSammandlg::~CKontoSammandlg()
{
    if (m_grid)
        m_grid->AttachData(nullptr);
}

// Remembers the current account by number, because Fill can move or drop rows. If 1930 was current
// and the new selection leaves it out, the first row becomes current; an empty list gets no
// current cell.
void CKontoSammandlg::FillList()
{
    int r = -1, c = 0;
    const int current = m_grid->GetCurCell(r, c) ? m_model.GetKontoNumber(r) : -1;
    m_model.Fill(m_alla->GetValue(), m_debitCredit->GetValue());
    m_grid->RefreshFromData();
    const int row = m_model.FindRow(current);
    if (m_model.GetRowCount() > 0)
        m_grid->SetCurCell(row >= 0 ? row : 0, 0, kCurCellShow);
    // ChangeValue sets the text without sending a text event, which SetValue would do.
    m_obokat->ChangeValue(W(KontoAmountText(m_store.GetArsResultat())));
}

// Switches the ready mark of the current row. The rows are redrawn but not refilled, so r is taken
// to name the same account below. The status is read back from the store after the switch; an
// account that is no longer ready leaves the appendix untouched.
void CKontoSammandlg::ToggleReady()
{
    int r = -1, c = 0;
    if (!m_grid->GetCurCell(r, c))
        return;
    m_model.ToggleReady(r);
    m_grid->RefreshFromData();
    // The main appendix that lists a newly ready account becomes ready once
    // all its accounts are.
    const int number = m_model.GetKontoNumber(r);
    const CKonto* konto = m_store.FindKonto(number);
    if (konto && konto->m_status == kStatusReady)
        if (IKontoBlock* appendix = m_store.FindLinkedMainAppendix(number))
            appendix->MarkReadyIfAllAccountsReady();
}

void CKontoSammandlg::CopyAll()
{
    CPClipboard clipboard;
    if (clipboard.Open())
    {
        clipboard.Empty();
        // The text comes from the model and so doesn't depend on the grid's current cell or
        // selection.
        clipboard.SetText(m_model.GetCopyText());
        clipboard.Close();
    }
    PMessageBoxInfo("Texten ligger i urklipp.", std::string("OK"));
}
