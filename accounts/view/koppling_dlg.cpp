/*
 * Runs the mapping table of a company's accounts: a grid edits the rows held in m_model, and each
 * accepted change sets m_modified. Save writes those rows to the account store, removes the
 * accounts whose rows are gone and, when a folder is set, writes the common table; Cancel can
 * instead put back the accounts copied at construction. The rows must be loaded before the grid
 * gets its view, and the visible rows rebuilt after rows come or go. CollectUnmapped feeds the
 * info texts, the jump to the next unmapped account and the question on saving. The small print
 * dialog only gathers ticks and hands them to a callback that builds the job and opens the
 * preview.
 */
#include "accounts/view/koppling_dlg.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "accounts/accounts_texts.h"
#include "accounts/field_codes.h"
#include "accounts/konto_grid_data.h"
#include "accounts/koppling_checks.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/mapping_service.h"
#include "accounts/print/konto_print.h"
#include "accounts/view/konto_select_dlg.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "print/view/preview_dialog.h"
#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/text_area.h"
#include "util/file/message_box.h"
#include "util/file/sys_helpers.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "ui/frame/app_base_settings.h"

namespace
{
// Swedish literals here are UTF-8; a plain conversion to wxString would go by the current locale
// and could spoil å, ä and ö.
wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}

// The narrowest an info text gets; the dialog's width decides the rest.
constexpr int kMinTextWidth = 100;
} // namespace

// False means that nothing was stored, whether the field code was not listed or the model itself
// refused the text. Save and Cancel commit the open cell first and stay in the dialog when that
// fails.
bool CKopplingsGridView::StoreCellText(int r, int c, const std::string& text)
{
    // A code the year's tables do not list is refused with a word; the cell
    // keeps the code it had.
    int code = 0;
    // Only the two field-code columns are looked up, for the company's own type. The parsed code
    // is not used further; the model gets the text as typed.
    if ((c == 3 || c == 4) && !ReadFieldCode(text, m_model.GetCompany().companyType, code))
    {
        PMessageBoxWarning("Fältkoden \"" + text + "\" finns inte i årets fältkodstabell. Skriv en fältkod som "
                           "blanketten har, eller lämna rutan tom.",
                           std::string("OK"));
        return false;
    }
    if (!m_model.StoreCellText(r, c, text))
        return false;
    // Reached only after the model took the text, so a refused cell neither marks the table as
    // changed nor recounts the unmapped accounts.
    if (m_changed)
        m_changed();
    return true;
}

void CKopplingsGridView::GetColumnTitle(std::string& out, int c)
{
    static const char* const kTitles[] = {"Konto", "D/K", "Baskonto", "Fältkod 1", "Fältkod 2"};
    // An index outside 0 to 4 gives an empty title rather than a read past the array.
    out = c >= 0 && c < 5 ? kTitles[c] : "";
}

int CKopplingsGridView::GetCellControl(int, int c)
{
    // The base account column becomes a combo only when SetBaseChart found accounts; without a
    // chart it is a plain edit field like the others.
    return c == 2 && !m_baseChoices.empty() ? GRIDCTRL_COMBO : GRIDCTRL_EDIT;
}

void CKopplingsGridView::GetChoiceList(std::string& out, int, int c)
{
    out = c == 2 ? m_baseChoices : std::string();
}

// Builds the combo's lines once, one account per line as number, space and name, so account 1910
// named Kassa becomes "1910 Kassa". The line break goes before each entry but the first, so there
// is no empty line at either end. A null table leaves the list empty.
void CKopplingsGridView::SetBaseChart(const CKopplingsTabellData* table)
{
    m_baseChoices.clear();
    CKopplingsKontoInfo info;
    // The chart's size is not asked for: the loop ends at the first index GetBaskontoAt refuses.
    for (int i = 0; table && table->GetBaskontoAt(i, &info); ++i)
        m_baseChoices += (m_baseChoices.empty() ? "" : "\n") + std::to_string(info.m_nummer) + " " + info.m_namn;
}

int CKopplingsGridView::GetColumnPercent(int c)
{
    // The shares add up to 70. Column 0 has 0, the same answer as an index out of range.
    static const int kPercent[] = {0, 6, 40, 12, 12};
    return c >= 0 && c < 5 ? kPercent[c] : 0;
}

CKopplingDlg::CKopplingDlg(CKontoHanterare& store, CKopplingsTabellData* table, const CIktCompany& company,
                           bool mayEdit, int currentKonto, CKopplingDlgSetup setup)
    : CTamrellBaseDialog(kTemplateId, false), m_store(store), m_table(table), m_model(store, table),
      m_mayEdit(mayEdit), m_setup(std::move(setup)), m_company(company), m_currentKonto(currentKonto)
{
    // Copied before any editing can start, because Cancel hands this copy back to the store when
    // the user declines to save.
    store.CopyKontonTo(m_snapshot);
    m_model.SetCompany(company);
    // The model asks through a callback instead of getting a fixed value, so when
    // ConfirmCommandChange turns m_mayEdit on, the model sees it at its next question.
    m_model.SetMayEdit([this] { return m_mayEdit; });
    // The callback runs after each accepted cell: m_modified decides whether Save writes anything,
    // and a typed base account may have changed which accounts are unmapped.
    m_view = std::make_unique<CKopplingsGridView>(m_model, [this] {
        m_modified = true;
        UpdateInfoTexts();
    });
    m_view->SetBaseChart(m_table);
    // The grid grows with the window, which never gets smaller than designed.
    SetSizable(true);
}

void CKopplingDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, kHeaderTextId,
                                W("Kopplingstabell: " + GetChartTypeLabel(m_company.chartType) + " (" +
                                  m_company.yearStart.ToText(2, '-') + "-" + m_company.yearEnd.ToText(2, '-') + ")")),
               0, wxLEFT | wxTOP, 8);
    // The unmapped accounts' text and "Alla konton är kopplade." each in an
    // area of its own; the one that holds is open, the other folded away.
    outer->Add(new wxStaticText(this, kIdUnmappedArea, "#AREA"), 0, wxEXPAND);
    // UpdateInfoTexts replaces this text through its id with the one from GetInfoText, which lists
    // the accounts.
    outer->Add(new wxStaticText(this, kIdInfo,
                                W("#SUBINFOObservera att det finns konton som är okopplade. För att vara säker på att "
                                  "alla belopp hamnar på rätt plats bör alla konton vara kopplade. Konton som är "
                                  "okopplade är: ")),
               0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    outer->Add(new wxStaticText(this, kIdMappedArea, "#AREA"), 0, wxEXPAND);
    outer->Add(new wxStaticText(this, wxID_ANY, W("#SUBINFOAlla konton är kopplade.")), 0,
               wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    outer->Add(new wxStaticText(this, wxID_ANY,
                                W("#SUBINFOOm du vid ett senare tillfälle vill arbeta med kopplingstabellen hittar du "
                                  "den i menyn Arbeta med - Start - Kopplingstabell")),
               0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxButton(this, kIdNew, W("Nytt konto")), 0, wxRIGHT, 6);
    top->Add(new wxButton(this, kIdChange, W("Ändra konto")), 0, wxRIGHT, 6);
    top->Add(new wxButton(this, kIdDelete, W("Ta bort konto")), 0, wxRIGHT, 6);
    top->Add(new wxButton(this, kIdSearch, W("&Sök...")), 0, wxRIGHT, 18);
    // wxRB_GROUP starts a new group here, and the next radio button joins it, so choosing one
    // clears the other.
    m_showAll = new wxRadioButton(this, kIdShowAll, W("Visa &alla"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_usedOnly = new wxRadioButton(this, kIdUsedOnly, W("&Endast använda"));
    top->Add(m_showAll, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(m_usedOnly, 0, wxALIGN_CENTER_VERTICAL);
    top->AddStretchSpacer();
    top->Add(new wxButton(this, kIdNextUnmapped, W("Gå till nästa o&kopplade")), 0);
    outer->Add(top, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // The grid is the only item in the outer sizer with a proportion above 0, so it takes the
    // extra height when the window grows.
    m_grid = new CPGrid(this, kIdGrid);
    outer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdFieldCodes, W("Fält-kode&r ...")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdInfoTable, W("&Info om kopplingstabell ...")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdPrint, W("Skriv &ut ...")), 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, kIdSave, W("&Spara")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);
    SetMinSize(wxSize(960, 680));

    // Both radio buttons share one handler, since RebuildRows reads the filter from m_showAll
    // itself.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kIdShowAll);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RebuildRows(); }, kIdUsedOnly);
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        PMessageBoxInfo("Nya konton skapas i dialogen kontoplan.", std::string("OK"));
    }, kIdNew);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeRow(); }, kIdChange);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteRow(); }, kIdDelete);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Search(); }, kIdSearch);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CheckAndUpdateFieldCodes(); }, kIdFieldCodes);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowCommonTableInfo(); }, kIdInfoTable);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Print(); }, kIdPrint);
    // The grid asks before a cell opens for typing: a closing without write
    // access takes none (its store would refuse the text after the user typed it).
    Bind(EVT_GRID_NOTIFY, [this](CGridNotifyEvent& event) {
        // The answer is read from m_mayEdit each time a cell is about to open, so access granted
        // while the dialog is up counts at once. Other grid notices are skipped on to their usual
        // handlers.
        if (event.GetId() == kIdGrid && event.message == UM_CTRLMAYINPUT)
            event.answer = m_mayEdit ? 1 : 0;
        else
            event.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoToNextUnmapped(); }, kIdNextUnmapped);
    // A wider or narrower window wraps the info texts anew.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Without Skip the default size handling, which lays out the sizer, would not run.
        event.Skip();
        // A negative m_fittedWidth holds this off until FitInfoTexts has run once. A change of
        // height alone is ignored, as it does not alter the wrapping.
        if (m_fittedWidth >= 0 && GetClientSize().x != m_fittedWidth)
        {
            // Noted before the call is posted, so further size events at the same width do not
            // queue another fit.
            m_fittedWidth = GetClientSize().x;
            // Posted rather than called, so that the texts are measured after this size event has
            // been dealt with and not in the middle of it.
            CallAfter([this] { FitInfoTexts(); });
        }
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); }, kIdSave);
}

bool CKopplingDlg::OnInitDialog()
{
    // m_usedOnly and m_grid are used without a null check below, so the controls must exist once
    // the base call returns.
    const bool done = CTamrellBaseDialog::OnInitDialog();
    // Setting a radio button from code sends no event, so RebuildRows does not run here; Load
    // fills the rows.
    m_usedOnly->SetValue(true);
    const int row = m_model.Load(m_currentKonto, false);
    // Attached after Load, so the grid starts from filled rows. The row Load returned is an index
    // into all the rows and must go through RowToVisible before the grid can use it.
    m_grid->AttachData(m_view.get());
    if (row >= 0)
    {
        const int visible = m_model.RowToVisible(row);
        if (visible >= 0)
            m_grid->SetCurCell(visible, 2, kCurCellShow);
    }
    // Comes before UpdateInfoTexts, which opens and folds these areas and measures the texts in
    // them.
    dialog_texts::CreateTextAreas(*this);
    UpdateInfoTexts();
    // The start guide creates no account here; "Ändra konto" changes the
    // rows as elsewhere.
    if (m_setup.guideMode)
        EnableCtrl(kIdNew, false);
    // Proposals are offered once, when the dialog has come up.
    if (m_mayEdit)
        CallAfter([this] {
            // OfferProposals sets this flag itself, so if it has already run by the time the
            // posted call arrives, the user is not asked twice.
            if (!m_proposalChecked)
                OfferProposals();
        });
    return done;
}

CKopplingDlg::~CKopplingDlg()
{
    // The members, m_view among them, are destroyed before the window base class deletes its child
    // windows. Detaching first keeps the grid from holding a pointer to a view that is gone.
    if (m_grid)
        m_grid->AttachData(nullptr);
}

// Gives the grid's row, which counts visible rows only, or -1 without a grid or a current cell.
// Use VisibleToRow before indexing the model's rows with it.
int CKopplingDlg::CurrentRow() const
{
    int r = -1, c = -1;
    return m_grid && m_grid->GetCurCell(r, c) ? r : -1;
}

// Order matters: the visible rows are built first, then the grid reads them, and the info texts
// come last because CollectUnmapped translates its rows through the new visible list.
void CKopplingDlg::RebuildRows()
{
    m_model.BuildVisibleRows(m_showAll->GetValue());
    m_grid->RefreshFromData();
    UpdateInfoTexts();
}

// Gathers the unmapped accounts in two texts, with and without a balance, and picks the visible
// row to jump to. The result tells whether there are unmapped accounts at all; it can be true with
// nextRow at -1, when the filter leaves none of them to go to. Either text pointer may be null.
bool CKopplingDlg::CollectUnmapped(std::string* withBalance, std::string* withoutBalance, int limit,
                                   int& nextRow) const
{
    const int current = CurrentRow();
    const bool showAll = m_showAll && m_showAll->GetValue();
    int first = -1;
    nextRow = -1;
    // The rows to go to: those with a balance, and while all rows show, those without.
    const auto remember = [&](int index, bool balance) {
        if (!balance && !showAll)
            return;
        // A row hidden by the filter has no place in the grid and cannot be a target.
        const int visible = m_model.RowToVisible(index);
        if (visible < 0)
            return;
        if (first < 0)
            first = visible;
        // Keeps the first target below the current row. With targets met at visible rows 3, 8 and
        // 12 and the current row 8, this settles on 12.
        if (nextRow < 0 && visible > current)
            nextRow = visible;
    };
    CKontoLists lists;
    const bool any = CollectKontoRows(
        m_model, m_store, limit, false,
        [this](const CKontoplanKontoInfo& row) { return IsUnmappedRow(row, m_table); }, lists, remember);
    // Nothing below the current row: the search wraps to the first target. From row 12 in the same
    // example it goes to 3; with no target at all it stays -1.
    if (nextRow < 0)
        nextRow = first;
    if (withBalance)
        *withBalance = lists.withBalance;
    if (withoutBalance)
        *withoutBalance = lists.withoutBalance;
    return any;
}

// Collects anew on each call, with a limit of 10 where the question in Save uses 20. An empty half
// is replaced by a sentence saying that all accounts of that kind are mapped, so neither heading
// stands without text.
std::string CKopplingDlg::GetInfoText() const
{
    std::string with, without;
    int next = -1;
    if (!CollectUnmapped(&with, &without, 10, next))
        return "Alla konton är kopplade.";
    if (with.empty())
        with = "Alla använda konton är kopplade.";
    if (without.empty())
        without = "Alla ej använda konton är kopplade.";
    return "Observera att det finns konton som är okopplade. För att vara säker på att alla belopp hamnar på rätt "
           "plats bör alla konton vara kopplade. Använda konton som är okopplade är: " +
           with + "\nEj använda konton som är okopplade är: " + without;
}

void CKopplingDlg::FitInfoTexts()
{
    // Each takes the dialog's width and the height of its text wrapped there.
    m_fittedWidth = GetClientSize().x;
    // Works in two passes. The first drops each text's minimum width to kMinTextWidth and lays
    // out, so that an earlier wide fit cannot hold the text wide; the second measures the height
    // at the width it really got.
    std::vector<CPText*> texts;
    for (wxWindow* child : GetChildren())
        if (auto* text = dynamic_cast<CPText*>(child); text != nullptr && !text->IsArea() && text->IsSubInfo())
        {
            texts.push_back(text);
            text->SetMinSize(wxSize(kMinTextWidth, text->GetMinSize().y));
        }
    Layout();
    for (CPText* text : texts)
    {
        // The lower bound covers a text laid out narrower than the minimum: one given 60 pixels is
        // still measured at 100.
        SRect rect{0, 0, std::max(text->GetSize().x, kMinTextWidth), 4096};
        const int height = MeasureMarkup(text, text->GetText(), rect, kDtWordBreak);
        // Six pixels are added to the measured height, so a text 40 high gets a minimum of 46. The
        // width stays at the minimum, leaving the next fit free to shrink.
        text->SetMinSize(wxSize(kMinTextWidth, height + 6));
    }
    // The second layout applies the new heights and gives the grid what remains.
    Layout();
}

void CKopplingDlg::UpdateInfoTexts()
{
    std::string with, without;
    int next = -1;
    const bool unmapped = CollectUnmapped(&with, &without, 10, next);
    // With everything mapped the old text is left as it is, since its area is folded just below.
    if (unmapped)
        dialog_texts::SetCtrlText(*this, kIdInfo, GetInfoText());
    // The two calls take opposite values, so exactly one of the areas is open at a time.
    dialog_texts::ExpandArea(*this, kIdUnmappedArea, unmapped ? 1 : 0);
    dialog_texts::ExpandArea(*this, kIdMappedArea, unmapped ? 0 : 1);
    FitInfoTexts();
    // "Gå till nästa okopplade" while there is an unmapped account to go to.
    const bool showAll = m_showAll && m_showAll->GetValue();
    // Follows the same rule as the targets in CollectUnmapped: if only accounts without a balance
    // are unmapped and the used ones alone are shown, the button is off. The texts tested here are
    // the raw ones, empty when there is nothing to list; GetInfoText fills in its own copies.
    if (wxWindow* button = FindWindow(kIdNextUnmapped))
        button->Enable(!with.empty() || (showAll && !without.empty()));
    Layout();
}

bool CKopplingDlg::GoToNextUnmapped()
{
    int next = -1;
    // Both tests are needed, as unmapped accounts may exist while the filter hides them all.
    // Column 2 is the base account, the cell to fill in.
    if (!CollectUnmapped(nullptr, nullptr, 20, next) || next < 0)
        return false;
    return ShowCurrentCell(next, 2);
}

// Gate for changing and deleting rows. Without a confirmUnlock callback the dialog's own m_mayEdit
// decides; with one, it is asked on each command, even if editing was already allowed, and a yes
// also opens the grid's cells for typing.
bool CKopplingDlg::ConfirmCommandChange()
{
    if (!m_setup.confirmUnlock)
        return m_mayEdit;
    if (!m_setup.confirmUnlock())
        return false;
    m_mayEdit = true;
    return true;
}

// Takes the account out of the model's rows only. The store keeps it until Save finds that its row
// is gone, so Cancel can still drop the deletion.
bool CKopplingDlg::DeleteRow()
{
    if (!ConfirmCommandChange())
        return false;
    const int visible = CurrentRow();
    if (visible < 0 || m_model.GetVisibleRowCount() == 0)
        return false;
    const int index = m_model.VisibleToRow(visible);
    auto& rows = m_model.Rows();
    // A copy, not a reference: erase_if below moves elements while its test still compares with
    // this number.
    const CKontoplanKontoInfo row = rows[static_cast<size_t>(index)];
    // An account that is not in the store has no figures to check and goes straight to the
    // question.
    const CKonto* konto = m_store.FindKonto(row.m_konto);
    if (konto)
    {
        const CNum2 saldo = m_store.CalcSaldo(*konto);
        // A figure without a value counts as zero. One nonzero figure of the three is enough to
        // refuse: a balance of 0 with a budget of 500 keeps the account.
        auto nonZero = [](const CNum& n) { return n.IsValue() && n.GetRaw() != 0; };
        if (nonZero(saldo) || nonZero(konto->m_fgSaldo) || nonZero(konto->m_budget))
        {
            PMessageBoxWarning("Det går inte att ta bort ett konto med saldo.", std::string("OK"));
            return false;
        }
    }
    const std::string subject = std::to_string(row.m_konto) + " " + row.m_namn;
    if (PMessageBoxQuestion(FormatResPrintf(kStrDeleteKonto, subject.c_str()), std::string("&Ja;&Nej"), 1, 2) != 1)
        return false;
    // Compares by account number, so the debit row and the credit row of the account go together;
    // removing one alone would leave half an account.
    std::erase_if(rows, [&](const CKontoplanKontoInfo& r) { return r.m_konto == row.m_konto; });
    m_modified = true;
    RebuildRows();
    return true;
}

// True means that the dialog has ended. Each refusal returns false with the dialog open and
// m_modified still set, so the user can mend and try again.
bool CKopplingDlg::Save()
{
    // A refused cell keeps the user's text for mending; the dialog stays.
    if (m_grid && !m_grid->CommitCurrentCell())
        return false;
    // Nothing changed: nothing is written, so nothing needs unlocking.
    if (!m_modified)
    {
        EndDialog(wxID_OK);
        return true;
    }
    if (!ConfirmUnlock())
        return false;
    std::string with, without;
    int next = -1;
    // Unmapped accounts do not block saving; they only call for a yes. An answer other than the
    // first button goes back to the table.
    if (CollectUnmapped(&with, &without, 20, next))
    {
        CKontoLists lists;
        lists.withBalance = with;
        lists.withoutBalance = without;
        if (PMessageBoxQuestion(BuildUnmappedMessage(lists) + "Fortsätt ändå?", std::string("&Ja;&Nej"), 1, 2) != 1)
            return false;
    }
    // Accounts deleted from the rows leave the store too.
    std::vector<int> gone;
    // Numbers are gathered first and deleted later, since deleting here would change the list
    // being walked. With 1910, 1930 and 2440 in the store and rows for 1910 and 2440, only 1930 is
    // noted.
    for (const auto& konto : m_store.GetKonton())
    {
        bool kept = false;
        for (const CKontoplanKontoInfo& row : m_model.Rows())
            kept = kept || row.m_konto == konto->m_nummer;
        if (!kept)
            gone.push_back(konto->m_nummer);
    }
    // Written before the deletions, so a failed write returns without removing any account.
    if (!m_model.SaveToKontoHanterare(false))
    {
        PMessageBoxWarning(LoadResString(kStrKopplingNotSaved), std::string("OK"));
        return false;
    }
    for (int number : gone)
        DeleteKontoAndUnlink(m_store, number);
    // The common table is written after the store, and only when a folder for it is set.
    if (!m_setup.mappingFolder.empty())
        m_model.SaveCommonTable(GetMappingService(), m_setup.mappingFolder);
    m_modified = false;
    if (m_setup.written)
        m_setup.written();
    EndDialog(wxID_OK);
    return true;
}

// Ends with wxID_CANCEL at once when nothing has changed. Otherwise the first answer saves, the
// second discards, and another answer returns to the table.
void CKopplingDlg::Cancel()
{
    // A text the cell refuses has been told of and stays for mending: no
    // question is put over it and the table stays open.
    if (m_grid && !m_grid->CommitCurrentCell())
        return;
    if (m_modified)
    {
        const int answer = PMessageBoxQuestion("Ska gjorda ändringar sparas?", std::string("Ja;Nej;Avbryt"), 1, 3);
        if (answer == 1)
        {
            // Save ends the dialog itself, or leaves it open when it is refused, so nothing may
            // end it here as well.
            Save();
            return;
        }
        if (answer != 2)
            return;
        // Replaces the store's accounts with the constructor's copy, so the store is as it was
        // when the dialog was made.
        m_store.ReplaceKonton(m_snapshot);
    }
    EndDialog(wxID_CANCEL);
}

// ---- proposals, field codes, search, the common table ---------------------------

void CKopplingDlg::SelectRow(int row, int column)
{
    // Takes an index into all the rows. A negative index or a row hidden by the filter leaves the
    // current cell where it is.
    const int visible = row >= 0 ? m_model.RowToVisible(row) : -1;
    if (visible >= 0)
        ShowCurrentCell(visible, column);
}

// Takes a visible row, unlike SelectRow. False when there is no grid or the grid refuses the move;
// the focus then stays where it was.
bool CKopplingDlg::ShowCurrentCell(int visible, int column)
{
    if (!m_grid || !m_grid->SetCurCell(visible, column, kCurCellShow))
        return false;
    // The grid draws its current cell only while it has the focus; with the
    // focus left on the command's button the user would not see the row,
    // and the keys would not reach it.
    m_grid->SetFocus();
    return true;
}

// Fills in base accounts proposed for unmapped accounts and returns how many were filled. It gives
// 0 without write access, without a service, with nothing to propose or on a no.
int CKopplingDlg::OfferProposals()
{
    // Set before the early returns, so a try that had nothing to offer also counts as the one
    // offer.
    m_proposalChecked = true;
    if (!m_table || !m_mayEdit || !m_table->HasService())
        return 0;
    std::vector<int> numbers;
    // Credit rows are left out, as they repeat the number of their debit row. The test below 1
    // catches both 0 and the -1 that ChangeRow stores for no base account.
    for (const CKontoplanKontoInfo& row : m_model.Rows())
        if (!row.m_kreditRad && row.m_baskonto < 1)
            numbers.push_back(row.m_konto);
    if (numbers.empty() || !m_table->LoadKopplaKonto(numbers))
        return 0;
    bool any = false;
    // One proposal is enough to make the question worthwhile; after the first hit the rest are not
    // looked up.
    for (int number : numbers)
        any = any || m_table->GetKoppladBaskonto(number) > 0;
    if (!any)
        return 0;
    if (PMessageBoxQuestion(LoadResString(kStrProposeMapping), std::string("&Ja;&Nej"), 1, 2) != 1)
        return 0;
    const int filled = m_model.ProposeMapping();
    // With nothing filled the table does not count as changed by this, so Save still has nothing
    // to write on its account.
    if (filled > 0)
        m_modified = true;
    if (m_grid)
        m_grid->RefreshFromData();
    UpdateInfoTexts();
    return filled;
}

// True only when the update was run. False covers a missing table, codes that all agree, no access
// and a no to the question.
bool CKopplingDlg::CheckAndUpdateFieldCodes()
{
    if (!m_table)
        return false;
    CKontoLists lists;
    if (!CheckFieldCodes(m_model, m_store, *m_table, 20, lists))
    {
        PMessageBoxInfo("Alla kopplade konton har fält-koder enligt programmets baskontoplan.", std::string("OK"));
        return false;
    }
    // The first deviating account is shown before the message opens, so the user sees the row it
    // speaks of.
    SelectRow(lists.first, 0);
    const std::string text = BuildFieldCodeMessage(lists);
    // Without access the deviations are still told, but as plain information. ConfirmUnlock is
    // asked only when m_mayEdit is already true.
    if (!m_mayEdit || !ConfirmUnlock())
    {
        PMessageBoxInfo(text, std::string("OK"));
        return false;
    }
    if (PMessageBoxQuestion(text + "Vill du att kopplingstabellen ska uppdateras med baskontoplanens fältkoder?",
                            std::string("&Ja;&Nej"), 1, 2) != 1)
        return false;
    m_modified = true;
    int missing = 0;
    FieldCodeQuestion ask;
    // The question per account is set up only when s_askFieldCode is; otherwise UpdateFieldCodes
    // gets an empty function.
    if (s_askFieldCode)
        ask = [this](int account) {
            const CKontoplanKontoInfo* row = nullptr;
            // Looks for the debit row, whose name goes into the question. If there is none, the
            // account is named by number alone.
            for (const CKontoplanKontoInfo& candidate : m_model.Rows())
                if (candidate.m_konto == account && !candidate.m_kreditRad)
                    row = &candidate;
            const std::string name = row ? " " + row->m_namn : std::string();
            const std::string text = "Kontot " + std::to_string(account) + name +
                                     " har fältkoder som avviker från baskontoplanen.\n\n"
                                     "Ska kontots fältkoder i kopplingstabellen ändras till baskontoplanens?";
            switch (s_askFieldCode(this, text))
            {
            case 1451: return EFieldCodeAnswer::Yes;
            case 1452: return EFieldCodeAnswer::YesToAll;
            case 1453: return EFieldCodeAnswer::No;
            case 1454: return EFieldCodeAnswer::NoToAll;
            // Takes in results other than the four buttons, such as a window closed without an
            // answer.
            default: return EFieldCodeAnswer::Cancel;
            }
        };
    if (!UpdateFieldCodes(m_model, *m_table, missing, ask))
        PMessageBoxWarning(FormatResPrintf(kStrFieldCodeMissingBase, missing), std::string("OK"));
    if (m_grid)
        m_grid->RefreshFromData();
    return true;
}

// Changes one account through the create/change dialog, working on a temporary CKonto built from
// the row. The result goes back into the rows, not the store, until Save. `run`, when set, stands
// in for showing the dialog.
bool CKopplingDlg::ChangeRow(const std::function<int(CKontoSkapaDlg&)>& run)
{
    if (!ConfirmCommandChange())
        return false;
    // The row of the data behind the grid's current row: the rows the filter
    // hides lie between them.
    const int visible = CurrentRow();
    const int row = visible >= 0 && visible < m_model.GetVisibleRowCount() ? m_model.VisibleToRow(visible) : -1;
    std::vector<CKontoplanKontoInfo>& rows = m_model.Rows();
    // The current row may be a credit row; those are not opened, since the account is changed from
    // its debit row, which holds both mappings.
    if (row < 0 || row >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(row)].m_kreditRad)
        return false;
    // A copy, because the row is overwritten and the vector may be reallocated below, while the
    // old credit flag and balance flag are still needed.
    const CKontoplanKontoInfo current = rows[static_cast<size_t>(row)];
    CKonto konto;
    konto.m_nummer = current.m_konto;
    konto.m_namn = current.m_namn;
    // A row marks a missing base account with -1 and the dialog takes 0. The value is turned here
    // and turned back after OK: -1 goes in as 0, and an entry of 0 comes out as -1.
    konto.m_baskonto = current.m_baskonto > 0 ? current.m_baskonto : 0;
    konto.m_faltkod1 = current.m_faltkod1;
    konto.m_faltkod2 = current.m_faltkod2;
    konto.m_baskontoKredit = current.m_baskontoKredit > 0 ? current.m_baskontoKredit : 0;
    konto.m_faltkod1Kredit = current.m_faltkod1Kredit;
    konto.m_faltkod2Kredit = current.m_faltkod2Kredit;
    CKontoSkapaRun shown(this, m_store, &konto, 0, m_company.companyType, m_table);
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return false;
    // List mode must be set before the dialog runs: OK then only checks, and the values are
    // fetched with GetEntry.
    dialog->SetListMode(true);
    dialog->SetNoPlacement(m_setup.guideMode);
    if (shown.Run(run) != wxID_OK)
        return false;
    const CKontoEntry entry = dialog->GetEntry();
    CKontoplanKontoInfo changed;
    changed.m_konto = std::atoi(entry.numberText.c_str());
    changed.m_namn = entry.name;
    changed.m_baskonto = entry.baskonto > 0 ? entry.baskonto : -1;
    changed.m_faltkod1 = entry.faltkod1;
    changed.m_faltkod2 = entry.faltkod2;
    // Without a credit mapping these fields keep their defaults, which clears an earlier one.
    if (entry.credit)
    {
        changed.m_baskontoKredit = entry.baskontoKredit > 0 ? entry.baskontoKredit : -1;
        changed.m_faltkod1Kredit = entry.faltkod1Kredit;
        changed.m_faltkod2Kredit = entry.faltkod2Kredit;
    }
    // Both rows of an account hold the same values; a credit row comes and
    // goes with the credit mapping.
    const auto at = rows.begin() + row;
    // The credit row stands right after its debit row. The check against the size keeps the access
    // to the next row within the vector.
    const bool hadCredit = current.m_harKreditRad && row + 1 < static_cast<int>(rows.size());
    changed.m_harKreditRad = entry.credit;
    // The account keeps its place among the used ones until the rows are filled again.
    changed.m_harSaldo = current.m_harSaldo;
    *at = changed;
    if (entry.credit)
    {
        // The credit row is a full copy that differs only in its two flags. It overwrites an
        // existing credit row or is inserted after the debit row; if the credit mapping was
        // dropped, the old row is erased instead.
        CKontoplanKontoInfo credit = changed;
        credit.m_kreditRad = true;
        credit.m_harKreditRad = false;
        if (hadCredit)
            *(at + 1) = credit;
        else
            rows.insert(at + 1, credit);
    }
    else if (hadCredit)
        rows.erase(at + 1);
    m_modified = true;
    // Rebuilt before selecting, because an added or removed credit row shifts the visible rows
    // after it. The index itself still fits, as nothing before it has moved.
    RebuildRows();
    SelectRow(row, 0);
    return true;
}

// Goes to the account's debit row. False when the number is not among the rows or the filter hides
// it; the current cell then stays.
bool CKopplingDlg::GoToKonto(int number)
{
    const std::vector<CKontoplanKontoInfo>& rows = m_model.Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].m_konto == number && !rows[i].m_kreditRad)
        {
            if (m_model.RowToVisible(static_cast<int>(i)) < 0)
                return false;
            SelectRow(static_cast<int>(i), 0);
            return true;
        }
    return false;
}

void CKopplingDlg::Search()
{
    // The mapping table's form: choose among its accounts, create none here.
    int chosen = 0;
    // The dialog writes its choice through the pointer to `chosen`, which outlives it because
    // RunModal returns only when the dialog is done.
    if (CBaseDialog::RunModal(this, [&]() -> CBaseDialog* {
            auto* dialog = new CKontoSelectDlg(m_store, false, false, m_company.companyType);
            dialog->ReportChosenTo(&chosen);
            return dialog;
        }) != wxID_OK)
        return;
    GoToKonto(chosen);
}

// Compares the table on screen with the shared one on file and offers to take the shared one in.
// True only when it was taken in; it is then still unsaved and waits for Save like other changes.
bool CKopplingDlg::ShowCommonTableInfo()
{
    const std::string name = m_model.GetIktFileName();
    // Folder and name are simply joined, so the folder must end with its separator: "a/" and "b"
    // give "a/b", but "a" would give "ab".
    const std::string path = m_setup.mappingFolder.empty() || name.empty() ? std::string() : m_setup.mappingFolder + name;
    const std::string local = FormatResPrintf(kStrKopplingLocal, m_company.companyName.c_str(),
                                              g_kopplingSaveDate.HasValue() ? g_kopplingSaveDate.ToText(2, '-').c_str()
                                                                            : "");
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
    {
        PMessageBoxInfo(local, std::string("OK"));
        return false;
    }
    std::string savedBy;
    CPDateEx savedOn;
    ReadIktSavedInfo(path, savedBy, savedOn);
    if (savedBy.empty())
        savedBy = "Okänt program";
    // A file that states no valid date is dated by when it was last written.
    if (!savedOn.IsValid())
    {
        const auto written = std::filesystem::last_write_time(path, error);
        if (error)
        {
            PMessageBoxWarning(FormatResPrintf(kStrCannotReadOpenFile, path.c_str()), std::string("OK"));
            return false;
        }
        // The file clock has its own epoch, so the time is moved to the system clock before it can
        // become a calendar date.
        const auto system = std::chrono::file_clock::to_sys(written);
        const std::time_t time = std::chrono::system_clock::to_time_t(system);
        std::tm parts{};
        localtime_r(&time, &parts);
        // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 become 5 January 2024.
        savedOn.SetDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    }
    std::string document;
    mapping_commands::LoadIKT(GetMappingService(), path, document);
    // The rows are written out with the last save date, or with today's when there is none, so
    // that there is a document to compare with the one on file.
    CPDateEx runDate = g_kopplingSaveDate;
    if (!runDate.HasValue())
        runDate.SetToday();
    const std::string own = m_model.WriteIktXml(&runDate);
    // An empty document is never taken as equal, whatever the comparison would say.
    const bool same = !document.empty() && SameIktContent(own, document);
    if (IsOwnLatestCommonTable(same, g_kopplingSaveDate, savedOn, savedBy))
    {
        PMessageBoxInfo(local, std::string("OK"));
        return false;
    }
    const std::string question = FormatResPrintf(kStrKopplingLaterSaved, savedOn.ToText(2, '-').c_str(), savedBy.c_str());
    if (PMessageBoxQuestion(question, std::string("&Ja;&Nej"), 2, 2) != 1)
        return false;
    // Asked only after a yes, so looking at the information needs no unlocking. An empty document
    // stops here, before its header is read.
    if (!m_mayEdit || !ConfirmUnlock() || document.empty())
        return false;
    std::string fileName, chartType;
    CPOrgNo fileOrgNo;
    ReadIktHeader(document, fileName, fileOrgNo, chartType);
    std::string fileOrgText;
    fileOrgNo.FormatText(fileOrgText, 0);
    // An empty question means there is nothing to confirm about the two companies. Otherwise the
    // user must choose OK before the file's mapping replaces this one.
    const std::string ask = CommonTableQuestion(MakeCommonTableCompany(fileOrgText, fileName),
                                                MakeCommonTableCompany(m_company.orgNo, m_company.companyName));
    if (!ask.empty() && PMessageBoxQuestion(ask, std::string("OK;Avbryt"), 2, 2) != 1)
        return false;
    // If the document cannot be applied, m_modified stays as it was and the rows are not rebuilt.
    if (!m_model.ApplyCommonTable(document))
        return false;
    m_modified = true;
    RebuildRows();
    return true;
}

std::unique_ptr<CPrintHandler> CKopplingDlg::MakePrintJob(bool byAccount, bool byBase, bool fieldCode1,
                                                          bool fieldCode2) const
{
    CKontoPrintSources sources;
    sources.store = &m_store;
    sources.mapping = m_table;
    sources.companyType = m_company.companyType;
    // The name from the setup goes first; the company's own is used when that is empty.
    sources.companyName = m_setup.companyName.empty() ? m_company.companyName : m_setup.companyName;
    sources.appendixItems = m_setup.appendixItems;
    ReadReportTableFont(sources.fontFace, sources.bodySize);
    return MakeKopplingPrintJob(sources, byAccount, byBase, fieldCode1, fieldCode2);
}

void CKopplingDlg::Print()
{
    const auto print = [this](bool byAccount, bool byBase, bool code1, bool code2, bool preview) {
        std::unique_ptr<CPrintHandler> job = MakePrintJob(byAccount, byBase, code1, code2);
        // No job means that there is nothing to print for these choices; the user is told and no
        // preview opens.
        if (!job)
        {
            PMessageBoxInfo("Det fanns inget att skriva ut", std::string("OK"));
            return;
        }
        // The preview is where the pages are printed from.
        (void)preview;
        ShowPrintPreview(this, std::move(job));
    };
    // The print dialog gets the lambda and calls it with its ticks, so it needs to know nothing of
    // the mapping table.
    CBaseDialog::RunModal(this, [&] { return new CKopplingPrintDlg(print); });
}

// ---- the print choice ------------------------------------------------------------

CKopplingPrintDlg::CKopplingPrintDlg(std::function<void(bool, bool, bool, bool, bool)> print)
    : CBaseDialog(kTemplateId), m_print(std::move(print))
{
}

void CKopplingPrintDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    sizer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, W("Skriv ut")), 0);
    for (auto [id, text] : {std::pair{kIdByAccount, "Kopplingstabell (efter konto)"},
                            std::pair{kIdByBase, "Kopplingstabell (efter baskonto)"}, std::pair{kIdCode1, "Fältkod 1"},
                            std::pair{kIdCode2, "Fältkod 2"}})
    {
        auto* box = new wxCheckBox(this, id, W(text));
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateButtons(); });
        sizer->Add(box, 0, wxALL, 6);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdPrint, W("Skriv &ut ...")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdPreview, W("F&örhandsgranska")), 0, wxRIGHT, 6);
    // The template's printer set-up button is not used here.
    auto* setup = new wxButton(this, kIdSetup, W("&Inställning ..."));
    setup->Hide();
    setup->Disable();
    buttons->Add(setup, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdHelp, W("&Hjälp")), 0);
    sizer->Add(buttons, 0, wxALL, 8);
    SetSizer(sizer);
    SetMinSize(sizer->GetMinSize());
    // The dialog's topic through the program's help, which says when it cannot show it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, kIdHelp);
    // Both buttons share one handler body. The id is captured by value, since each handler must
    // remember its own button after the loop has ended.
    for (int id : {static_cast<int>(kIdPrint), static_cast<int>(kIdPreview)})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
            // The ticks are read and the job is run before the dialog ends, while the check boxes
            // still exist.
            if (m_print)
                m_print(Ticked(kIdByAccount), Ticked(kIdByBase), Ticked(kIdCode1), Ticked(kIdCode2),
                        id == kIdPreview);
            EndDialog(wxID_OK);
        }, id);
    // Sets the starting state: with nothing ticked, both print buttons are off.
    UpdateButtons();
}

// A box that is missing or is not a check box counts as not ticked.
bool CKopplingPrintDlg::Ticked(int id) const
{
    const auto* box = dynamic_cast<const wxCheckBox*>(FindWindow(id));
    return box && box->GetValue();
}

void CKopplingPrintDlg::Tick(int id, bool on)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(id)))
        box->SetValue(on);
    // Setting a check box from code sends no event, so the buttons must be updated by hand.
    UpdateButtons();
}

void CKopplingPrintDlg::UpdateButtons()
{
    // One tick of the four is enough, and a field code alone counts.
    const bool any = Ticked(kIdByAccount) || Ticked(kIdByBase) || Ticked(kIdCode1) || Ticked(kIdCode2);
    for (int id : {static_cast<int>(kIdPrint), static_cast<int>(kIdPreview)})
        if (wxWindow* button = FindWindow(id))
            button->Enable(any);
}
