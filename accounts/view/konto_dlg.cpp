/*
 * Runs the chart-of-accounts page, either as a page with print and links or as a step of the
 * new-closing guide, chosen by guideMode in the setup. The grid talks to CKontoGridView, which
 * checks typed text and passes it to the row model, and the model works on the store that the page
 * shares with its caller. Edits reach the store at once, so cancelling the guide depends on a
 * snapshot taken at construction. Changes pass MayChange or OnCtrlMayInput first; after the
 * dialogs the rows are rebuilt, then the sums and the balance warning. Two small window classes at
 * the end of the page code give it a frame of its own.
 */
#include "accounts/view/konto_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/accounts_texts.h"
#include "accounts/konto_skapa.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/print/konto_print.h"
#include "print/view/preview_dialog.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "ui/frame/app_base_settings.h"
#include "ui/frame/command_binding.h"

namespace
{
// The literals here are taken as UTF-8. Handing them to wxString directly would read them in the
// locale's encoding and could spoil å, ä and ö.
wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}

// The book-balance question is answered once per run of the program.
bool g_bookBalanceEditAllowed = false;

// Lets the shared account-creation checks warn and ask through message boxes;
// CKontoDlg::ConfirmShortKontoNumber hands one to the free function of the same name.
class CBoxUi : public IKontoSkapaUi
{
public:
    void Warn(const std::string& text) override { PMessageBoxWarning(text, std::string("OK")); }
    bool AskYesNo(const std::string& text, bool defaultYes) override
    {
        // The answer is the button's place in the list, counted from 1, so only "&Ja" gives true.
        return PMessageBoxQuestion(text, std::string("&Ja;&Nej"), defaultYes ? 1 : 2, defaultYes ? -1 : 2) == 1;
    }
};

// A column total: empty amounts are left out, an invalid one makes it invalid.
CNum2E SumColumn(const CKontoHanterare& store, CNum2E CKonto::*field)
{
    CNum2E sum;
    for (const auto& konto : store.GetKonton())
    {
        const CNum2E& value = (*konto).*field;
        if (value.IsEmpty())
            continue;
        if (value.IsInvalid())
        {
            sum.SetInvalid();
            return sum;
        }
        // The total starts empty instead of 0, so a column without amounts gets an empty total.
        // The first amount replaces it and later ones are added: empty, 100, empty, 50 gives 150.
        sum = sum.IsEmpty() ? CNum2(value) : CNum2(sum + value);
    }
    return sum;
}
}

// Adds the book balances of accounts whose main account number lies from low to high, both
// included. It starts at 0, unlike SumColumn, so a range without balances still gives a number to
// compare. One invalid balance inside the range makes the sum invalid, and both callers then skip
// their balance check.
CNum2 SumBalanceByMainAccount(const CKontoHanterare& store, int low, int high)
{
    CNum2 sum(0);
    for (const auto& konto : store.GetKonton())
    {
        const int main = GetMainAccountNumber(konto->m_nummer);
        if (main < low || main > high || konto->m_bokfSaldo.IsEmpty())
            continue;
        if (konto->m_bokfSaldo.IsInvalid())
        {
            sum.SetInvalid();
            return sum;
        }
        sum += konto->m_bokfSaldo;
    }
    return sum;
}

// ---- grid view -----------------------------------------------------------

bool CKontoGridView::StoreCellText(int r, int c, const std::string& text)
{
    // A balance that is no amount is refused with a word; stored, it would
    // wipe the balance the cell held. An empty cell clears the balance.
    const bool balance = c == CKontoGridData::kColBokfSaldo || c == CKontoGridData::kColBudget ||
                         c == CKontoGridData::kColFgSaldo;
    // The parse is only a trial: the amount is dropped, and the model gets the typed text itself
    // at the end.
    CNum2E amount;
    if (balance && !m_model.IsEntryRow(r) && !IsBlank(text) &&
        !amount.Parse(text, kNumSepLocale, kNumSepLocale))
    {
        m_owner.ShowWarning("Felaktigt belopp.");
        return false;
    }
    // Asked after the amount check, so that a mistyped balance in an existing row is refused
    // without the question about imported vouchers. A refusal stores nothing.
    if (c == CKontoGridData::kColBokfSaldo && !m_owner.MayEditBookBalance())
        return false;
    return m_model.StoreCellText(r, c, text);
}

void CKontoGridView::GetColumnTitle(std::string& out, int c)
{
    out = CKontoGridData::GetColumnTitle(c);
}

int CKontoGridView::GetCellValueKind(int, int c)
{
    return c == 0 ? 2 : (c == 1 ? 1 : 10);
}

bool CKontoGridView::GetCellHorzAlignment(int, int c, int& out)
{
    out = c >= CKontoGridData::kColBokfSaldo ? 2 : 0;
    return true;
}

GridColor CKontoGridView::GetCellTextColor(int r, int c)
{
    if (m_model.IsGreyRow(r))
        return 0x808080;
    return CPGridData::GetCellTextColor(r, c);
}

int CKontoGridView::GetColumnPercent(int c)
{
    const int percent = CKontoGridData::GetColumnPercent(c);
    return percent < 0 ? 0 : percent;
}

// The model does the sorting and gives back in select the row that is to be current. Its sort
// column and direction are read afterwards, since the click may have changed them; when the model
// declines the click, the view's own sort marks stay as they were.
bool CKontoGridView::SortByColumn(int c, int& currentRow)
{
    int select = 0;
    if (!m_model.OnHeaderClick(c, currentRow, select))
        return false;
    m_sortColumn = m_model.GetSortColumn();
    m_descending = m_model.IsDescending() ? 1 : 0;
    currentRow = select;
    return true;
}

bool CKontoGridView::OnCellDoubleClicked(int, int)
{
    return m_model.OnDoubleClick();
}

bool CKontoGridView::CanMoveOnKey(int key, int, int, int, int toC)
{
    // Only Enter (13) passes over columns the model doesn't want it to stop in; with other keys
    // the user can reach every column.
    if (key == 13)
        return m_model.CanStopInColumn(toC);
    return true;
}

bool CKontoGridView::OnGridKey(int key, bool keyDown)
{
    // In guide mode the page handles Enter itself on key down, because the cell has to be
    // committed and new rows taken in before the cursor moves. Other keys, and the release of
    // Enter, go to the base class.
    if (key == 13 && keyDown && m_model.IsGuideMode())
        return m_owner.MoveOnEnter();
    return CPGridData::OnGridKey(key, keyDown);
}

// ---- page ----------------------------------------------------------------

CKontoDlg::CKontoDlg(CKontoHanterare& store, CKontoDlgSetup setup)
    : CTamrellBaseDialog(setup.guideMode ? kTemplateGuide : kTemplatePage, false), m_store(store),
      m_setup(std::move(setup)), m_model(store, this)
{
    // Taken before anything can be edited; CancelGuide puts it back when the user doesn't want to
    // save.
    m_store.CopyKontonTo(m_snapshot);
    m_model.SetGuideMode(m_setup.guideMode);
    m_view = std::make_unique<CKontoGridView>(m_model, *this);
}

void CKontoDlg::CreateControls()
{
    const bool guide = m_setup.guideMode;
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, kCtrlKontoTitle, W(guide ? "Nytt Tamrell - Kontoplan" : "Kontoplan och saldon"));
    title->SetFont(title->GetFont().Bold().Larger());
    outer->Add(title, 0, wxALL, 8);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto addButton = [&](int id, const char* text, const char* tip, int gap) {
        auto* button = new wxButton(this, id, W(text));
        button->SetToolTip(W(tip));
        top->Add(button, 0, wxRIGHT, gap);
    };
    addButton(kCtrlNyKonto, "N&y", "Nytt konto", 6);
    addButton(kCtrlAndraKonto, "&Ändra", "Ändra konto", 6);
    addButton(kCtrlTaBortKonto, "Ta bort konto", "Ta bort konto", 18);
    top->Add(new wxStaticText(this, wxID_ANY, W("Urval:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_alla = new wxRadioButton(this, kCtrlRadioAlla, W("A&lla"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_anvanda = new wxRadioButton(this, kCtrlRadioAnvanda, W("&Endast använda"));
    top->Add(m_alla, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(m_anvanda, 0, wxALIGN_CENTER_VERTICAL);
    top->AddStretchSpacer();
    if (!guide && m_setup.openMapping)
    {
        auto* link = new wxHyperlinkCtrl(this, kCtrlLinkKoppling, W("Kopplingstabell"), "tamrell:koppling");
        link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) {
            // The called function may change the store behind the page, so rows and sums are
            // rebuilt as soon as it returns. The balance link does the same.
            m_setup.openMapping();
            RebuildRows();
        });
        top->Add(link, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    }
    if (!guide && m_setup.updateBalances)
    {
        auto* link = new wxHyperlinkCtrl(this, kCtrlLinkSaldo, W("Uppdatera saldo"), "tamrell:saldo");
        link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) {
            m_setup.updateBalances();
            RebuildRows();
        });
        top->Add(link, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    }
    outer->Add(top, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    if (guide)
    {
        // GetCheck finds these boxes by id, so the ids are what ties them to SkipsColumn and
        // ProposeNames.
        auto* checks = new wxBoxSizer(wxHORIZONTAL);
        auto* skip = new wxStaticBoxSizer(wxHORIZONTAL, this, W("Enter hoppar över"));
        // The boxes are children of the static box, as wxWidgets wants inside a wxStaticBoxSizer.
        // FindWindow searches children recursively and still finds them.
        for (auto [id, text] : {std::pair{kCtrlSkipNamn, "&Benämning"}, std::pair{kCtrlSkipBudget, "B&udget"},
                                std::pair{kCtrlSkipFg, "&Saldo fg"}})
            skip->Add(new wxCheckBox(skip->GetStaticBox(), id, W(text)), 0, wxALL, 4);
        checks->Add(skip, 0, wxRIGHT, 12);
        checks->Add(new wxCheckBox(this, kCtrlProposeNames, W("F&öreslå kontonamn")), 0, wxALIGN_CENTER_VERTICAL);
        outer->Add(checks, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    }

    m_grid = new CPGrid(this, kCtrlKontoGrid);
    m_grid->SetEmptyText("Inga konton att visa. Välj Ny för att lägga till ett konto.");
    outer->Add(m_grid, 1, wxEXPAND | wxALL, 8);

    // The lead, the label and the fields get their widths from the grid's
    // columns once these are laid out (PlaceSumsUnderColumns).
    auto* sums = new wxBoxSizer(wxHORIZONTAL);
    m_sumsRow = sums;
    // PlaceSumsUnderColumns walks these items by position: spacer, label, then the fields for book
    // balance, budget and last year. An item added or moved here has to be matched there.
    sums->AddSpacer(0);
    sums->Add(new wxStaticText(this, kCtrlDiffLabel, W("Diff:  ")), 0, wxALIGN_CENTER_VERTICAL);
    auto makeSum = [&](int id) {
        auto* field = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(150, -1),
                                     wxTE_READONLY | wxTE_RIGHT);
        sums->Add(field, 0);
        return field;
    };
    m_sumBokf = makeSum(kCtrlSumBokf);
    m_sumBudget = makeSum(kCtrlSumBudget);
    m_sumFg = makeSum(kCtrlSumFg);
    outer->Add(sums, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_warning = new wxStaticText(this, wxID_ANY, wxString());
    m_warning->SetForegroundColour(*wxRED);
    outer->Add(m_warning, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    outer->Add(new wxStaticText(this, kCtrlKreditNote, W("Kreditsaldo matas in med minustecken")), 0, wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (guide)
    {
        buttons->Add(new wxButton(this, kCtrlGuideHelp, W("&Hjälp")), 0);
        buttons->AddStretchSpacer();
        buttons->Add(new wxButton(this, wxID_CANCEL, W("<< &Föregående")), 0, wxRIGHT, 6);
        buttons->Add(new wxButton(this, kCtrlGuideNext, W("&Nästa >>")), 0);
    }
    else
    {
        buttons->Add(new wxButton(this, kCtrlPrint, W("Skriv &ut...")), 0);
        buttons->AddStretchSpacer();
    }
    outer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);

    // Checking in idle time catches column resizing, scrolling and window sizing without a handler
    // for each. Skip lets other idle handling go on.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        PlaceSumsUnderColumns();
    });
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kCtrlRadioAlla);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kCtrlRadioAnvanda);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CreateKonto(); }, kCtrlNyKonto);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeKonto(); }, kCtrlAndraKonto);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteKonto(); }, kCtrlTaBortKonto);
    // Next goes through OnOK, which commits the open cell and checks the balance before the step
    // closes.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kCtrlGuideNext);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPrintPreview(this, MakePrintJob()); }, kCtrlPrint);
    BindCommand(*this, kCmdKontoCreate, [this] { CreateKonto(); });
    BindCommand(*this, kCmdKontoChange, [this] { ChangeKonto(); });
    BindCommand(*this, kCmdKontoDelete, [this] { DeleteKonto(); });
    // Their state is the page's answer to the frame (IsCommandEnabled): the
    // frame's menu and tool bar ask it by the command's window id.
    for (int command : {kCmdKontoFirst, kCmdKontoPrev, kCmdKontoNext, kCmdKontoLast})
        BindCommand(*this, command, [this, command] { Navigate(command); });
    // The shortcuts send the same command ids as bound above, so Ctrl+N ends in CreateKonto and
    // Ctrl+R in DeleteKonto. The count given to the table must match this array.
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'N', kCmdKontoCreate}, {wxACCEL_CTRL, 'R', kCmdKontoDelete}};
    SetAcceleratorTable(wxAcceleratorTable(2, keys));
}

bool CKontoDlg::OnInitDialog()
{
    const bool done = CTamrellBaseDialog::OnInitDialog();
    // Guide mode starts with all accounts, the page with the used ones.
    (m_setup.guideMode ? m_alla : m_anvanda)->SetValue(true);
    m_grid->AttachData(m_view.get());
    // RebuildRows reads m_alla to choose the rows, so the radio buttons are set first. SetValue
    // sends no radio event, which is why the rebuild is called by hand here and below.
    RebuildRows();
    // Only the used accounts, but none is used: all of them.
    if (!m_setup.guideMode && m_anvanda->GetValue() && m_model.GetRowCount() == 0)
    {
        m_alla->SetValue(true);
        RebuildRows();
    }
    SelectRow(0, 0);
    // Filling the page is no change by the user. The flags are cleared last, so an untouched guide
    // step is cancelled without a question and an untouched page doesn't trigger afterLeave.
    m_changedSinceLeave = false;
    SetModified(false);
    return done;
}

CKontoDlg::~CKontoDlg()
{
    // The members, m_view among them, are destroyed before the base class deletes the child
    // windows. Detaching first keeps the grid from reaching a view that is already gone.
    if (m_grid)
        m_grid->AttachData(nullptr);
}

// Null in page mode, where the boxes don't exist; ProposeNames and SkipsColumn take that as
// unticked.
wxCheckBox* CKontoDlg::GetCheck(int id) const
{
    return m_setup.guideMode ? dynamic_cast<wxCheckBox*>(FindWindow(id)) : nullptr;
}

bool CKontoDlg::IsLocked() const
{
    // The function is asked anew on each call, so a lock set or lifted while the page is open
    // takes effect, but a fixed locked flag wins over it.
    return m_setup.locked || (m_setup.isLocked && m_setup.isLocked());
}

bool CKontoDlg::MayChange()
{
    // The unlock question of a locked closing (refused: nothing changes).
    if (!CTamrellBaseDialog::OnCtrlMayInput(0, 0))
        return false;
    // Read after the base class has had its say, so that an unlock made there already counts.
    return !IsLocked();
}

bool CKontoDlg::OnCtrlMayInput(int ctrlId, int code)
{
    // These buttons only choose which rows show, so they work in a locked closing too and don't
    // mark the page as changed.
    if (ctrlId == kCtrlRadioAlla || ctrlId == kCtrlRadioAnvanda)
        return true;
    if (!CTamrellBaseDialog::OnCtrlMayInput(ctrlId, code) || IsLocked())
        return false;
    if (ctrlId == kCtrlKontoGrid)
    {
        int r = -1, c = -1;
        if (!m_grid || !m_grid->GetCurCell(r, c))
            return false;
        // On the page the number and name can't be typed in the grid; they are changed through the
        // dialog that ChangeKonto opens. The guide allows both in place.
        if (!m_setup.guideMode && c <= CKontoGridData::kColNamn)
            return false;
    }
    // The flags are set when input is allowed, not when a value is stored, so input that ends with
    // the old value counts as a change too.
    SetModified(true);
    m_changedSinceLeave = true;
    return true;
}

bool CKontoDlg::WantsCommand(int id)
{
    switch (id)
    {
    case kCmdKontoCreate:
    case kCmdKontoChange:
    case kCmdKontoDelete:
    case kCmdKontoFirst:
    case kCmdKontoPrev:
    case kCmdKontoNext:
    case kCmdKontoLast:
        return true;
    default:
        return false;
    }
}

std::optional<bool> CKontoDlg::IsCommandEnabled(int id)
{
    switch (id)
    {
    case kCmdKontoFirst:
    case kCmdKontoPrev:
    case kCmdKontoNext:
    case kCmdKontoLast:
        return CanNavigate(id);
    default:
        // No answer from the page: just the four navigation commands have a state of their own
        // here.
        return std::nullopt;
    }
}

// Does the work that is due when the page is left, and returns 0 whatever happens. Since the flag
// is cleared at the end, leaving again without a new change does nothing more.
int CKontoDlg::GetLeaveVerdict()
{
    if (m_changedSinceLeave)
    {
        RebuildRows();
        if (!m_setup.guideMode && m_setup.afterLeave)
            m_setup.afterLeave();
        m_changedSinceLeave = false;
    }
    return 0;
}

bool CKontoDlg::FinishGuide()
{
    UpdateSums();
    // Credit is entered with a minus sign, so the two ranges should cancel out. A balance of 500
    // with a result of -500 negates to 500 and passes; with a result of -400 the user is asked. If
    // either sum is invalid there is nothing to compare, and the guide goes on without a question.
    const CNum2 balance = SumBalanceByMainAccount(m_store, 1000, 2999);
    const CNum2 result = SumBalanceByMainAccount(m_store, 3000, 8999);
    if (!balance.IsInvalid() && !result.IsInvalid())
    {
        CNum2 negated;
        CNum::Negate(result, negated);
        if (balance != negated)
        {
            const std::string question = "Varning:\n\n" +
                                         FormatResPrintf(kStrBalanceWarningGuide, KontoAmountText(balance).c_str(),
                                                         KontoAmountText(result).c_str()) +
                                         "\nFortsätt ändå";
            if (PMessageBoxQuestion(question, std::string("OK;Avbryt"), 1, 2) != 1)
                return false;
        }
    }
    // Sorting waits until the step is accepted; when the user stays to correct the amounts, the
    // store keeps its order.
    m_store.SortKonton();
    return true;
}

bool CKontoDlg::CancelGuide()
{
    // Both flags are tested because ChangeKonto and DeleteKonto themselves set only
    // m_changedSinceLeave.
    if (!IsModified() && !m_changedSinceLeave)
        return true;
    const int answer = PMessageBoxQuestion(LoadResString(kStrSaveChanges), std::string("Ja;Nej;Avbryt"), 1, 3);
    // An answer of 0 is treated like "Avbryt": the step stays open with the edits in place.
    if (answer == 3 || answer == 0)
        return false;
    if (answer == 2)
    {
        // The edits are already in the store, so "Ja" needs no further work, while "Nej" has to
        // put the snapshot back. The row index was built on the replaced accounts and is therefore
        // rebuilt.
        m_store.ReplaceKonton(m_snapshot);
        RebuildRows();
    }
    return true;
}

void CKontoDlg::OnOK()
{
    // The page has no OK step, so this does nothing outside the guide.
    if (!m_setup.guideMode)
        return;
    // A refused cell keeps the user's text for mending; the step stays.
    if (m_grid && !m_grid->CommitCurrentCell())
        return;
    if (FinishGuide())
        CloseDialog(wxID_OK);
}

void CKontoDlg::OnCancel()
{
    if (m_setup.guideMode)
    {
        if (CancelGuide())
            CTamrellBaseDialog::OnCancel();
        return;
    }
    // A page without a host sits in a window of its own. Closing that window, not just the page,
    // leads to its close event, where GetLeaveVerdict is called.
    if (!GetHost() && m_setup.closeWindow)
    {
        m_setup.closeWindow();
        return;
    }
    CTamrellBaseDialog::OnCancel();
}

bool CKontoDlg::CanNavigate(int command) const
{
    int r = -1, c = -1;
    if (!m_grid || !m_grid->GetCurCell(r, c))
        return false;
    // First and previous need a row above, next and last a row below. With five rows, row 0 allows
    // only next and last, row 4 only first and previous.
    if (command == kCmdKontoFirst || command == kCmdKontoPrev)
        return r > 0;
    return r < m_grid->GetNumberRows() - 1;
}

bool CKontoDlg::ProposeNames() const
{
    wxCheckBox* box = GetCheck(kCtrlProposeNames);
    return box && box->GetValue();
}

bool CKontoDlg::SkipsColumn(int column) const
{
    const int id = column == CKontoGridData::kColNamn     ? kCtrlSkipNamn
                   : column == CKontoGridData::kColBudget ? kCtrlSkipBudget
                   : column == CKontoGridData::kColFgSaldo ? kCtrlSkipFg
                                                           : 0;
    // Columns without a check box get id 0 and are never skipped.
    wxCheckBox* box = id ? GetCheck(id) : nullptr;
    return box && box->GetValue();
}

// ---- the page in its own window --------------------------------------------

CPageDialogWindow::CPageDialogWindow(wxWindow* parent, const std::string& title, CBaseDialog2* page,
                                     const wxSize& size)
    : wxDialog(parent, wxID_ANY, W(title), wxDefaultPosition, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_page(page)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_page->Create(this))
        sizer->Add(m_page, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CLOSE, W("&Stäng")), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        // The page's leaving work runs while page and window still exist; its result isn't used,
        // so the window closes in any case. Destroy deletes a top-level window later, in idle
        // time, not inside this handler.
        if (m_page)
            m_page->GetLeaveVerdict();
        Destroy();
    });
}

CKontoWindow::CKontoWindow(wxWindow* parent, CKontoHanterare& store, CKontoDlgSetup setup)
    : CPageDialogWindow(parent, "Kontoplan och saldon", [&] {
          // This runs before the base class is constructed, so "this" is only captured here and
          // first used when the page asks to be closed. It has to be set before the setup is moved
          // into the page.
          setup.closeWindow = [this] { Close(); };
          return new CKontoDlg(store, std::move(setup));
      }(), wxSize(900, 640))
{
}

void CKontoDlg::PlaceSumsUnderColumns()
{
    if (!m_grid || !m_sumsRow || m_grid->GetNumberCols() < CKontoGridData::kColumnCount)
        return;
    // The columns' left edges in the page, as the grid shows them now.
    std::vector<int> lefts;
    // x counts in unscrolled grid pixels from the end of the row labels, and CalcScrolledPosition
    // turns it into what is visible. With the grid at 8, no row labels and columns 60 and 200
    // wide, the first three edges are 8, 68 and 268; scrolled 50 pixels to the right they are -42,
    // 18 and 218.
    int x = m_grid->GetRowLabelSize();
    for (int c = 0; c < CKontoGridData::kColumnCount; ++c)
    {
        lefts.push_back(m_grid->GetPosition().x + m_grid->CalcScrolledPosition(wxPoint(x, 0)).x);
        x += m_grid->GetColSize(c);
    }
    const int gridRight = m_grid->GetPosition().x + m_grid->GetSize().x;
    std::vector<int> placedFor = lefts;
    placedFor.push_back(gridRight);
    placedFor.push_back(m_sumsRow->GetPosition().x);
    // This is called on every idle event, so positions equal to those of the last layout end it
    // here instead of laying out the page over and over.
    if (placedFor == m_sumsPlacedFor)
        return;
    m_sumsPlacedFor = placedFor;
    // Each field 10 pixels right of its column's left edge and as wide as
    // the column (the last one kept inside the grid); "Diff:" 30 pixels wide
    // from 20 pixels left of the name column's right edge.
    const int columns[] = {CKontoGridData::kColBokfSaldo, CKontoGridData::kColBudget, CKontoGridData::kColFgSaldo};
    const int labelLeft = lefts[CKontoGridData::kColBokfSaldo] - 20;
    wxSizerItemList& items = m_sumsRow->GetChildren();
    auto item = items.begin();
    (*item)->AssignSpacer(wxSize(std::max(0, labelLeft - m_sumsRow->GetPosition().x), 0));
    ++item;
    const wxSize labelSize(30, (*item)->GetWindow()->GetBestSize().y);
    (*item)->GetWindow()->SetMinSize(labelSize);
    (*item)->SetMinSize(labelSize);
    // The sizer sets items one after another, so each field's border is the gap from the end of
    // the previous item. With the name column ending at 300, the label takes 280 to 310 and the
    // first field starts at 310 with border 0. If its column is 100 wide it ends at 410, just
    // where the next field begins.
    int right = labelLeft + 30;
    for (int column : columns)
    {
        ++item;
        const int left = lefts[column] + 10;
        int width = m_grid->GetColSize(column);
        // The width is cut at the grid's right edge but never goes below 10. A field starting at
        // 700 for a column of 120, in a grid ending at 760, becomes 60 wide; one beyond the edge
        // becomes 10.
        width = std::max(10, std::min(width, gridRight - left));
        (*item)->SetBorder(std::max(0, left - right));
        (*item)->SetFlag(wxLEFT);
        wxWindow* field = (*item)->GetWindow();
        const wxSize size(width, field->GetBestSize().y);
        field->SetMinSize(size);
        (*item)->SetMinSize(size);
        right = left + width;
    }
    Layout();
}

wxTextCtrl* CKontoDlg::GetSumField(int id) const
{
    return id == kCtrlSumBokf ? m_sumBokf : id == kCtrlSumBudget ? m_sumBudget : id == kCtrlSumFg ? m_sumFg : nullptr;
}

// Gives -1 when there is no grid or no current cell. ChangeKonto and DeleteKonto pass that on to
// the model and stop when it returns no account.
int CKontoDlg::GetCurrentRow() const
{
    int r = -1, c = -1;
    if (m_grid && m_grid->GetCurCell(r, c))
        return r;
    return -1;
}

void CKontoDlg::FillHeaderSearchList(CPComboDialogList& list, const std::string& typed)
{
    // Every key fills the list anew.
    list.ResetContent();
    // The search goes through the rows on show, not the whole store, so an account hidden by the
    // current selection isn't offered.
    for (int row = 0; row < m_model.GetRowCount(); ++row)
    {
        const CKonto* konto = m_model.GetKontoAtRow(row);
        if (!konto)
            continue;
        // By number or by name, as the user types either.
        const std::string item = std::to_string(konto->m_nummer) + "\t" + konto->m_namn;
        if (CPComboDialog::MatchesFilter(item, typed))
            list.AddItem(item, konto->m_nummer);
    }
}

void CKontoDlg::ShowHeaderSearchAccount(int number)
{
    constexpr int kBalanceColumn = 3;
    const int row = m_model.FindRowOfKonto(number);
    if (row >= 0)
        SelectRow(row, kBalanceColumn);
}

void CKontoDlg::SelectRow(int row, int column)
{
    // Rows outside the grid are ignored, so callers can pass the result of a search that found
    // nothing without checking it first.
    if (!m_grid || row < 0 || row >= m_grid->GetNumberRows())
        return;
    m_grid->SetCurCell(row, column, kCurCellShow);
}

void CKontoDlg::RebuildRows()
{
    // The current account is remembered by the text of its first cell, because a rebuild can move
    // it to another row. RebuildIndex uses that text and returns the row to select.
    std::string current;
    int r = -1, c = 0;
    if (m_grid && m_grid->GetCurCell(r, c))
        current = m_model.GetCellText(r, 0);
    const int row = m_model.RebuildIndex(m_alla->GetValue(), current);
    if (m_grid)
    {
        // The grid has to take in the new rows first, since SelectRow checks its row against the
        // grid's row count.
        m_grid->RefreshFromData();
        SelectRow(row, c < 0 ? 0 : c);
    }
    UpdateSums();
}

void CKontoDlg::UpdateSums()
{
    // Stops a nested call from starting the sums again while they are being written.
    if (m_inSums)
        return;
    m_inSums = true;
    // ChangeValue sends no text event, unlike SetValue.
    m_sumBokf->ChangeValue(W(KontoAmountText(SumColumn(m_store, &CKonto::m_bokfSaldo))));
    m_sumBudget->ChangeValue(W(KontoAmountText(SumColumn(m_store, &CKonto::m_budget))));
    m_sumFg->ChangeValue(W(KontoAmountText(SumColumn(m_store, &CKonto::m_fgSaldo))));
    // The guide leaves this line empty, as FinishGuide asks about the difference when the step
    // ends.
    m_warning->SetLabel(m_setup.guideMode ? wxString() : W(GetBalanceWarning()));
    m_inSums = false;
}

// Makes the same comparison as FinishGuide but gives a text, empty when the sums cancel out or
// either is invalid. A change to the ranges has to be made in both places.
std::string CKontoDlg::GetBalanceWarning() const
{
    const CNum2 balance = SumBalanceByMainAccount(m_store, 1000, 2999);
    const CNum2 result = SumBalanceByMainAccount(m_store, 3000, 8999);
    if (balance.IsInvalid() || result.IsInvalid())
        return {};
    CNum2 negated;
    CNum::Negate(result, negated);
    if (balance == negated)
        return {};
    return "Varning: " + FormatResPrintf(kStrBalanceWarning, KontoAmountText(balance).c_str(),
                                         KontoAmountText(result).c_str());
}

// Returns the number of the new account, or -1 when none was made here. The guide gets -1 as well,
// since its account comes into being only when a number is typed in the entry row.
int CKontoDlg::CreateKonto()
{
    if (!MayChange())
        return -1;
    if (m_setup.guideMode)
    {
        // The new account's number is typed into the entry row next: the
        // keys go to the grid, not to the button that was clicked.
        SelectRow(m_model.GetRowCount() - 1, 0);
        if (m_grid)
            m_grid->GetGridWindow()->SetFocus();
        return -1;
    }
    CKontoSkapaRun shown(this, m_store, nullptr, 0, m_setup.companyType, m_setup.mapping);
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return -1;
    if (shown.ShowModal() != wxID_OK || dialog->GetSavedNumber() == 0)
        return -1;
    const int number = dialog->GetSavedNumber();
    // The model is told of the number before the rows are rebuilt, and the row is looked up
    // afterwards, when the index contains the new account.
    m_model.KeepKonto(number);
    RebuildRows();
    SelectRow(m_model.FindRowOfKonto(number), 2);
    m_changedSinceLeave = true;
    if (m_setup.afterChange)
        m_setup.afterChange();
    return number;
}

bool CKontoDlg::ChangeKonto()
{
    if (!MayChange())
        return false;
    const CKonto* konto = m_model.GetKontoAtRow(GetCurrentRow());
    if (!konto)
        return false;
    CKontoSkapaRun shown(this, m_store, konto, 0, m_setup.companyType, m_setup.mapping);
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return false;
    if (shown.ShowModal() != wxID_OK)
        return false;
    // The dialog can save a number other than the one the account had, so the cursor follows the
    // saved one. When it is 0, the row chosen by RebuildRows stands.
    if (dialog->GetSavedNumber() != 0)
        m_model.KeepKonto(dialog->GetSavedNumber());
    RebuildRows();
    if (dialog->GetSavedNumber() != 0)
        SelectRow(m_model.FindRowOfKonto(dialog->GetSavedNumber()), 0);
    m_changedSinceLeave = true;
    if (m_setup.afterChange)
        m_setup.afterChange();
    return true;
}

bool CKontoDlg::DeleteKonto()
{
    if (!MayChange())
        return false;
    const int row = GetCurrentRow();
    const CKonto* konto = m_model.GetKontoAtRow(row);
    if (!konto)
        return false;
    // An account 1930 named Bank is asked about as "1930 Bank", one without a number by its name
    // alone. With neither, the question speaks of the current row.
    std::string subject = konto->m_nummer != 0 ? std::to_string(konto->m_nummer) : std::string();
    if (!konto->m_namn.empty())
        subject += (subject.empty() ? "" : " ") + konto->m_namn;
    const std::string question = subject.empty() ? LoadResString(kStrDeleteCurrentRow)
                                                 : FormatResPrintf(kStrDeleteKonto, subject.c_str());
    if (PMessageBoxQuestion(question, std::string("&Ja;&Nej"), 1, 2) != 1)
        return false;
    // The account that konto points to goes away here, so the pointer must not be used after this
    // call.
    DeleteKontoAndUnlink(m_store, konto->m_nummer);
    RebuildRows();
    m_changedSinceLeave = true;
    if (m_setup.afterChange)
        m_setup.afterChange();
    return true;
}

void CKontoDlg::Navigate(int command)
{
    int r = 0, c = 0;
    if (!m_grid || !m_grid->GetCurCell(r, c))
        return;
    const int last = m_grid->GetNumberRows() - 1;
    switch (command)
    {
    case kCmdKontoFirst:
        r = 0;
        break;
    case kCmdKontoPrev:
        r = std::max(0, r - 1);
        break;
    case kCmdKontoNext:
        r = std::min(last, r + 1);
        break;
    default:
        // The last-row command falls here. The moves are clamped, so previous on row 0 and next on
        // the last row stay put, and the column is kept.
        r = last;
        break;
    }
    SelectRow(r, c);
}

std::unique_ptr<CPrintHandler> CKontoDlg::MakePrintJob() const
{
    CKontoPrintSources sources;
    // The store is handed over by address, so it has to outlive the print job.
    sources.store = &m_store;
    sources.ledger = m_setup.ledger;
    sources.mapping = m_setup.mapping;
    sources.companyType = m_setup.companyType;
    sources.companyName = m_setup.companyName;
    ReadReportTableFont(sources.fontFace, sources.bodySize);
    return MakeKontoPrintJob(sources, true, true, true);
}

std::string CKontoDlg::ProposeName(int number) const
{
    // Without a mapping there is no name to propose, and the text is empty.
    return m_setup.mapping ? m_setup.mapping->GetKontoNamn(number) : std::string();
}

bool CKontoDlg::ConfirmShortKontoNumber(int)
{
    CBoxUi ui;
    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function.
    return ::ConfirmShortKontoNumber(ui);
}

void CKontoDlg::ShowWarning(const std::string& text)
{
    PMessageBoxWarning(text, std::string("OK"));
}

void CKontoDlg::AfterKontoEdited(int, int)
{
    // Only the sums are redone after a cell edit. Rebuilding the rows could move or hide the row
    // being worked in, so that waits for GetLeaveVerdict or another rebuild.
    UpdateSums();
    m_changedSinceLeave = true;
    if (m_setup.afterChange)
        m_setup.afterChange();
}

// True means the key is dealt with, also when the cell refuses its text and the cursor stays; only
// a missing grid gives false.
bool CKontoDlg::MoveOnEnter()
{
    if (!m_grid)
        return false;
    // A refused text stays in its cell for mending.
    if (m_grid->IsCellEditControlEnabled() && !m_grid->CommitCurrentCell())
        return true;
    // A number stored in the entry row made it an account and added a new
    // entry row below: the grid takes the rows before the cursor moves.
    if (m_grid->GetNumberRows() != m_model.GetRowCount())
        m_grid->RefreshFromData();
    // Key code 13 goes along with the move, the value CanMoveOnKey tests when it passes over
    // columns.
    m_grid->MoveByKey(GRIDDIR_RIGHT, 13);
    return true;
}

bool CKontoDlg::MayEditBookBalance()
{
    if (IsLocked())
        return false;
    // The warning concerns imported vouchers, so without them the balance may be edited freely.
    if (!m_setup.hasLedgerVouchers || g_bookBalanceEditAllowed)
        return true;
    const int answer = PMessageBoxQuestion(
        "Observera att manuella ändringar i Saldo bokföring kommer att orsaka missvisande värden mot inlästa "
        "verifikationer.\r\n\r\nVill du fortsätta?",
        std::string("OK;Avbryt"), 2, 2);
    if (answer != 1)
        return false;
    // Only a yes is remembered, and it covers pages opened later too; after a refusal the next
    // attempt asks again.
    g_bookBalanceEditAllowed = true;
    return true;
}
