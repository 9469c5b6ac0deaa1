/*
 * Edits a closing's allocation keys in a table of its own, so that the closing's key list and its
 * use flag are written only when Confirm succeeds. The grid data reads and stores cells straight
 * in that table, and each stored cell calls back to recalculate the balances and mark the dialog
 * as modified. Adding or changing a key runs a second dialog over a request with copies of the
 * rows, and the table takes the result back only when that dialog ends with wxID_OK. What may be
 * edited hangs on ChangesAllowed, which the grid asks cell by cell and the commands ask before
 * they start.
 */
#include "company/view/ford_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/settings/app_settings.h"
#include "company/company_texts.h"
#include "company/fordelnings_nyckel_edit.h"
#include "company/print_konto.h"
#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "ui/grid/grid_window.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace
{
// The texts are UTF-8, so they are converted explicitly; a conversion by the system's locale could
// garble å, ä and ö. Text that is not valid UTF-8 gives an empty string.
wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The blue part stands in the high byte: 0xC0 is 192, and the two lower bytes are 255 each.
constexpr GridColor kLightYellow = 0xC0FFFF; // RGB 255, 255, 192
constexpr int kSwiss = 0x20;

// Asks the closing's unlock question through the dialog's own input check.
class CDialogGuard : public IKeyChangeGuard
{
public:
    explicit CDialogGuard(CTamrellBaseDialog& dialog) : m_dialog(dialog) {}
    // ConfirmKeyEdit asks through this when an edit needs the closing unlocked; what the dialog's
    // input check answers is the consent.
    bool ConfirmUnlockForChange() override { return m_dialog.OnCtrlMayInput(1000, 0); }

private:
    // Not owned. The guard is a local of OnOK and so never outlives the dialog it points to.
    CTamrellBaseDialog& m_dialog;
};

std::string KeyFileFilter()
{
    return FormatResArgs(kStrKeyFileFilter, "*.mal", "*.mal");
}

std::string KeyFileFolder()
{
    std::string folder = CAppSettings::Get().GetCommonFilesFolder();
    AddTrailingSlash(folder);
    return folder;
}
} // namespace

// ---- the key edit dialog ------------------------------------------------------

CFordelningsNyckelDlg::CFordelningsNyckelDlg(SKeyEditRequest& request)
    : CTamrellBaseDialog(kTemplateId, false), m_request(request)
{
    // The request is held by reference and OnOK writes into it, so the caller must keep it alive
    // until the dialog has ended.
    SetTitle("Fördelningsnycklar");
}

// OnOK and SetTexts find the two edits by the ids 1487 and 1691 and cast them without a check, so
// an id or a control type changed here must be changed there too.
void CFordelningsNyckelDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 4, 6);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, 8166, W("Beskrivning:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(this, 1487, W(m_request.heading), wxDefaultPosition, wxSize(360, -1)), 1, wxEXPAND);
    grid->Add(new wxStaticText(this, 1488, W("Baskonto:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(this, 1691, W(m_request.intervals), wxDefaultPosition, wxSize(360, -1)), 1, wxEXPAND);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, W("&OK")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}

// Works only once CreateControls has made the edits. ChangeValue sets a text without sending a
// text event.
void CFordelningsNyckelDlg::SetTexts(const std::string& heading, const std::string& intervals)
{
    static_cast<wxTextCtrl*>(FindWindow(1487))->ChangeValue(W(heading));
    static_cast<wxTextCtrl*>(FindWindow(1691))->ChangeValue(W(intervals));
}

// Lets ConfirmKeyEdit judge the texts against the copied rows and ends the dialog by its answer.
// The caller's heading and intervals are written last, just when the edit is accepted.
void CFordelningsNyckelDlg::OnOK()
{
    const std::string heading = static_cast<wxTextCtrl*>(FindWindow(1487))->GetValue().utf8_string();
    std::string intervals = static_cast<wxTextCtrl*>(FindWindow(1691))->GetValue().utf8_string();
    CDialogGuard guard(*this);
    const EKeyEditResult result =
        ConfirmKeyEdit(m_request.rows, m_request.editedId, heading, intervals, m_request.viewOnly, &guard);
    // The interval text goes back into the edit before the result is looked at, so the user sees
    // the text as the check left it even when the dialog stays open.
    static_cast<wxTextCtrl*>(FindWindow(1691))->ChangeValue(W(intervals));
    if (result == EKeyEditResult::Stay)
    {
        FindWindow(1691)->SetFocus();
        return;
    }
    // An edit without changes ends as a cancel, so the caller neither takes rows back nor marks
    // its table as modified.
    if (result == EKeyEditResult::Unchanged)
    {
        CloseDialog(wxID_CANCEL);
        return;
    }
    m_request.heading = heading;
    m_request.intervals = intervals;
    CloseDialog(wxID_OK);
}

// ---- the grid data ------------------------------------------------------------

bool CFordGridData::StoreCellText(int r, int c, const std::string& text)
{
    // The totals row has no key behind it and cannot be stored to: with three keys the grid shows
    // four rows, and r = 3 is refused here. A text the table rejects leaves everything as it was.
    if (r >= m_table.GetRowCount() || !m_table.SetCellText(r, c, text))
        return false;
    if (m_changed)
        m_changed();
    // The whole grid is redrawn, since the recalculation in the callback can alter other cells
    // than the one stored.
    InvalidateGrid();
    return true;
}

void CFordGridData::GetColumnTitle(std::string& out, int c)
{
    // The empty titles at 3, 5, 7 and 9 belong to the percentage columns, each standing just after
    // the amount column it goes with.
    static const char* const titles[CFordData::kColumns] = {"Kostnader", "Saldo", "Kostnad sålda varor", "",
                                                            "Försäljn. kostnader", "", "Administr. kostnader", "",
                                                            "Övriga kostnader", ""};
    out = c >= 0 && c < CFordData::kColumns ? titles[c] : "";
}

int CFordGridData::GetColumnPercent(int c)
{
    // The shares add up to 100: 26 for the heading, 10 each for columns 1, 2, 4, 6 and 8, and 6
    // each for the percentage columns 3, 5, 7 and 9. A new column must take its share from the
    // others.
    if (c == 0)
        return 26;
    return c >= 3 && c % 2 == 1 ? 6 : 10;
}

bool CFordGridData::IsCellReadOnly(int r, int c)
{
    // Leaves columns 3, 5, 7 and 9 of the key rows; the totals row, the headings and the amounts
    // are never typed in.
    if (r >= m_table.GetRowCount() || c < 3 || c % 2 == 0)
        return true;
    // Asked anew each time, so the cells follow the tick box at once. Without a callback the cell
    // is read-only.
    return !(m_editable && m_editable());
}

GridColor CFordGridData::GetReadOnlyCellBackColor(int, int)
{
    return kLightYellow;
}

GridColor CFordGridData::GetEditableCellBackColor(int, int)
{
    return kGridWhite;
}

// Heads the printed key table; Print hands this object to the job both as header and as data. The
// four headings are right-aligned at positions 15 apart, from 55 to 100.
int CFordGridData::OnPageTop(int, int)
{
    SetFont("Arial", kSwiss, 10, true);
    PrintAt(0, "Fördelningsnycklar", 0);
    NewLine(200);
    SetFont("Arial", kSwiss, 7, true);
    const char* const titles[4] = {"Kostnad sålda varor", "Försäljn. kostnader", "Administr. kostnader",
                                   "Övriga kostnader"};
    const int columns[4] = {55, 70, 85, 100};
    for (int i = 0; i < 4; ++i)
        PrintRight(columns[i], titles[i], 0);
    NewLine(100);
    return 1;
}

// ---- the key dialog -----------------------------------------------------------

CFordDlg::CFordDlg(CFordelningsNyckelLista& keys, bool& useKeys, std::vector<CKeyBalance> balances, bool closingOpen)
    : CTamrellBaseDialog(kTemplateId, false), m_keys(keys), m_useKeys(useKeys), m_balances(std::move(balances)),
      m_closingOpen(closingOpen), m_checked(useKeys)
{
    SetTitle("Fördelningsnycklar");
    // The table must be filled and the grid data made here, before CreateControls attaches the
    // data to the grid.
    m_table.SetKeys(keys);
    m_table.Recalculate(m_balances);
    m_gridData = std::make_unique<CFordGridData>(
        m_table, [this] { return ChangesAllowed(); },
        [this] {
            // The balances are worked out before the dialog is marked, as in the commands that
            // add, change or remove a key.
            Recalculate();
            SetModified(true);
        });
}

CFordDlg::~CFordDlg() = default;

void CFordDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_grid = new CPGrid(this, kIdGrid, wxDefaultPosition, wxSize(900, 360));
    m_grid->AttachData(m_gridData.get());
    m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // The event goes on to the grid's own handling first; the columns are laid out afterwards,
        // when the new size is in force.
        event.Skip();
        CallAfter([this] { m_grid->LayoutColumns(); });
    });
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, const char*> tools[] = {{kCmdNew, "Ny"},         {kCmdChange, "Ändra"},
                                                 {kCmdRemove, "Ta bort"}, {kCmdDown, "Flytta ner"},
                                                 {kCmdUp, "Flytta upp"}};
    const char* const tips[] = {"Ny fördelningsnyckel", "Ändra fördelningsnyckel", "Ta bort fördelningsnyckel",
                                "Flytta ner fördelningsnyckel", "Flytta upp fördelningsnyckel"};
    // The captions and tips are paired by position, so a tool added to one array needs its tip at
    // the same place in the other.
    for (size_t i = 0; i < std::size(tools); ++i)
    {
        auto* button = new wxButton(this, tools[i].first, W(tools[i].second));
        button->SetToolTip(W(tips[i]));
        row->Add(button, 0, wxRIGHT, 4);
    }
    m_check = new wxCheckBox(this, kIdUseKeys, W("&Använd fördelningsnycklar"));
    m_check->SetValue(m_checked);
    row->Add(m_check, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 16);
    sizer->Add(row, 0, wxLEFT | wxRIGHT, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kCmdSave, W("S&para som mall ... ")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, kCmdLoad, W("&Hämta som mall ... ")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, kCmdPrint, W("&Skriv ut ...")), 0, wxALL, 4);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, W("&OK")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 6);
    SetSizer(sizer);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        switch (event.GetId())
        {
        case kCmdNew: NewKey(); break;
        case kCmdChange: ChangeKey(); break;
        case kCmdRemove: RemoveKey(); break;
        case kCmdDown: MoveKey(true); break;
        case kCmdUp: MoveKey(false); break;
        case kCmdSave: ChooseAndSave(); break;
        case kCmdLoad: ChooseAndLoad(); break;
        case kCmdPrint: Print(); break;
        // OK and Avbryt are not handled here and must be passed on, or they would do nothing.
        default: event.Skip(); break;
        }
    });
    m_check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetUseKeys(m_check->GetValue()); });
}

bool CFordDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    // With the box unticked, ChangesAllowed refuses every change, so the user is told to tick it
    // first. The message is put off until the pending events are handled, so it does not hold up
    // the start of the dialog.
    if (!m_checked)
        CallAfter([] { ShowInfoBoxRes(kStrKeysTickToChange); });
    return true;
}

bool CFordDlg::ChangesAllowed() const
{
    // Goes by the tick as it stands in the dialog, not by the closing's stored flag, which is
    // first written in Confirm.
    return m_checked && m_closingOpen && IsChangeAllowed();
}

// Turning the keys on needs the input check alone; turning them off also needs OK, answer 1, to
// the warning.
void CFordDlg::SetUseKeys(bool on)
{
    if (on != m_checked)
    {
        const bool allowed = OnCtrlMayInput(kIdUseKeys, 0) &&
                             (on || PMessageBoxWarning(LoadResString(kStrKeysClearWarning), "OK;Avbryt") == 1);
        if (allowed)
            m_checked = on;
    }
    // Done after a refusal too: the click has already moved the tick, and this puts it back to the
    // state that counts. SetValue sends no check box event, so the handler is not called again.
    if (m_check)
        m_check->SetValue(m_checked);
    // Which cells are editable follows the tick, so the grid has to be shown anew.
    if (m_grid)
        m_grid->RefreshFromData();
}

// Gives -1 when there is no grid, no current cell or the cursor stands on the totals row, so a row
// of 0 or more has a key behind it.
int CFordDlg::CurrentRow() const
{
    int row = -1, col = -1;
    if (!m_grid || !m_grid->GetCurCell(row, col) || row < 0 || row >= m_table.GetRowCount())
        return -1;
    return row;
}

void CFordDlg::Recalculate()
{
    m_table.Recalculate(m_balances);
    if (m_grid)
        m_grid->RefreshFromData();
}

int CFordDlg::RunEdit(SKeyEditRequest& request)
{
    if (m_runEdit)
        return m_runEdit(request);
    return CBaseDialog::RunModal(this, [&request] { return new CFordelningsNyckelDlg(request); });
}

void CFordDlg::NewKey()
{
    if (!ChangesAllowed())
        return;
    SKeyEditRequest request;
    // The dialog works on copies. The new key joins them as a blank row under its own id, while
    // the table knows nothing of it until OK; a cancel leaves the table untouched.
    request.rows = m_table.CopyRows();
    request.editedId = m_table.NextId();
    request.rows.emplace_back(std::string(), std::string(), request.editedId);
    if (RunEdit(request) != wxID_OK)
        return;
    // The user may have agreed to take accounts from other keys; those intervals are brought in
    // first, and the new key is then appended with the texts from the request.
    m_table.TakeIntervals(request.rows);
    m_table.AppendRow(CFordRad(request.heading, request.intervals, request.editedId));
    SetModified(true);
    Recalculate();
}

void CFordDlg::ChangeKey()
{
    const int row = CurrentRow();
    if (row < 0)
    {
        ShowInfoBoxRes(kStrKeysPlaceOnRowChange);
        return;
    }
    // Points into the table and is used again after the dialog, so no row may be added or removed
    // in between.
    CFordRad* key = m_table.GetRow(row);
    SKeyEditRequest request;
    request.rows = m_table.CopyRows();
    request.editedId = key->GetId();
    // A key can be opened even when changes are not allowed, just to look at it.
    request.viewOnly = !ChangesAllowed();
    request.heading = key->GetHeading();
    request.intervals = key->GetIntervall();
    // A request that is view-only on return is dropped, even if the dialog ended with OK.
    if (RunEdit(request) != wxID_OK || request.viewOnly)
        return;
    m_table.TakeIntervals(request.rows);
    // Set after TakeIntervals, so the edited key ends up with the request's texts whatever its row
    // among the copies held.
    key->SetHeading(request.heading);
    key->SetIntervall(request.intervals);
    SetModified(true);
    Recalculate();
}

void CFordDlg::RemoveKey()
{
    if (!ChangesAllowed())
        return;
    const int row = CurrentRow();
    if (row < 0)
    {
        ShowInfoBoxRes(kStrKeysPlaceOnRowRemove);
        return;
    }
    if (PMessageBoxQuestion(FormatResArgs(kStrKeysRemoveQuestion, m_table.GetRow(row)->GetHeading()), "OK;Avbryt") != 1)
        return;
    m_table.RemoveRow(row);
    SetModified(true);
    Recalculate();
}

void CFordDlg::MoveKey(bool down)
{
    if (!ChangesAllowed())
        return;
    const int row = CurrentRow();
    if (row < 0)
    {
        ShowInfoBoxRes(kStrKeysPlaceOnRowMove);
        return;
    }
    const int moved = m_table.MoveRow(row, down);
    // A negative answer means that the key was not moved, so nothing is marked as modified.
    if (moved < 0)
        return;
    int r = 0, c = 0;
    m_grid->GetCurCell(r, c);
    Recalculate();
    // The cursor follows the key and keeps its column, so repeated clicks go on moving the same
    // key.
    m_grid->SetCurCell(moved, c, 0);
    SetModified(true);
}

bool CFordDlg::SaveAsFile(const std::string& path)
{
    // Exports the table as it stands in the dialog, including changes not yet confirmed with OK.
    CFordelningsNyckelLista list;
    m_table.GetKeys(list);
    const bool ok = list.SaveKeyFile(path);
    ShowInfoBoxRes(ok ? kStrKeyExportDone : kStrKeyExportFailed);
    return ok;
}

bool CFordDlg::LoadFromFile(const std::string& path)
{
    if (!ChangesAllowed())
        return false;
    // The file is read into a list of its own, so an unreadable file leaves the table as it was. A
    // file that can be read replaces the whole table, but reaches the closing only through
    // Confirm.
    CFordelningsNyckelLista list;
    std::string error;
    if (!list.LoadKeyFile(path, &error))
    {
        ShowInfoBox(LoadResString(kStrKeyImportFailed) + (error.empty() ? std::string() : "\n\n" + error));
        return false;
    }
    m_table.SetKeys(list);
    Recalculate();
    SetModified(true);
    ShowInfoBoxRes(kStrKeyImportDone);
    return true;
}

void CFordDlg::ChooseAndSave()
{
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (!presenter)
        return;
    CFileDialogRequest request = MakeFileDialogRequest(false, "*.mal", std::string("Fordelningsnycklar.mal"),
                                                       KeyFileFilter(), KeyFileFolder());
    request.caption = LoadResString(kStrKeyExportCaption);
    if (presenter->ChooseFile(request))
        SaveAsFile(request.path);
}

void CFordDlg::ChooseAndLoad()
{
    // Asked before the file is chosen, so the user does not pick one in vain; LoadFromFile asks
    // again for callers that come with a path.
    if (!ChangesAllowed())
        return;
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (!presenter)
        return;
    CFileDialogRequest request =
        MakeFileDialogRequest(true, "*.mal", std::string("*.mal"), KeyFileFilter(), KeyFileFolder());
    request.caption = LoadResString(kStrKeyImportCaption);
    if (presenter->ChooseFile(request))
        LoadFromFile(request.path);
}

void CFordDlg::Print()
{
    auto job = std::make_unique<CPrintHandler>();
    std::vector<CFordRad> rows;
    for (int i = 0; i < m_table.GetRowCount(); ++i)
        rows.push_back(*m_table.GetRow(i));
    // The job gets plain pointers to this object and to the grid data. This one lives until the
    // method returns, so it must not be moved into a narrower scope than the preview call.
    auto accounts = std::make_unique<CPrintKonto>(rows);
    job->AddHeader("Fördelningsnycklar", std::string(), std::string(), true, true, m_gridData.get());
    job->AddPrintData(m_gridData.get(), 0);
    job->AddHeader("Fördelningsnycklar", std::string(), std::string(), true, true, accounts.get());
    job->AddPrintData(accounts.get(), 0);
    ShowPrintPreview(this, std::move(job));
}

bool CFordDlg::Confirm()
{
    // The percentages are checked only when the keys are to be used. A bad sum is a question, not
    // a stop: OK, answer 1, accepts it. The row is shown counted from one, so index 0 is named as
    // row 1.
    if (m_checked)
    {
        CNum2E sum;
        const int row = m_table.FindBadPercentSum(sum);
        if (row >= 0)
        {
            const std::string text = FormatProcent(sum, kNumSepLocale) + "%";
            if (PMessageBoxQuestion(FormatResArgs(kStrKeysBadSum, row + 1, text), "OK;Avbryt") != 1)
                return false;
        }
    }
    // The one place that writes to the closing. The keys are stored even when the box is unticked,
    // so they remain for later use.
    m_table.GetKeys(m_keys);
    m_useKeys = m_checked;
    return true;
}

void CFordDlg::OnOK()
{
    if (Confirm())
        CloseDialog(wxID_OK);
}
