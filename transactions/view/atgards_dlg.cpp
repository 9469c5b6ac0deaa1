/*
 * Runs the checklist of actions for one main appendix and the picker that adds template actions to
 * it. Both dialogs work on the same session, whose working copy starts from the closing's store;
 * CAtgardsDlg::Accept writes it back, while a cancel leaves the store as it was. The grid data
 * classes hold no rows themselves but read and write through the session, so a change made outside
 * a grid must be followed by RefreshFromData. A printout gets a copy of its own and shows edits
 * not yet accepted.
 */
#include "transactions/view/atgards_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "transactions/printouts/res_atgards_print.h"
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

// Lets the session be built from a reference when the target has no store; the shared empty one is
// const and never written.
const CBilageAtgardHanterare& StoreOrEmpty(const CBilageAtgardHanterare* store)
{
    static const CBilageAtgardHanterare empty;
    return store ? *store : empty;
}

// Exact match with the grid's checked value: "1" is true, while "0", an empty text or "1 " is
// false.
bool IsOne(const std::string& text)
{
    return text == "1";
}

// The printout of the appendix's actions owns the list it prints.
struct CPrintCopyHolder
{
    // Sits in a base class because bases are built before members, in the order they are listed.
    // The list therefore exists when CResAtgardsPrint receives a reference to it, and is destroyed
    // after that base.
    std::unique_ptr<CStandardAtgardHanterare> copy;
};

class CAppendixActionsPrint : private CPrintCopyHolder, public CResAtgardsPrint
{
public:
    // The list must not be null, as it is dereferenced while the bases are built. Keep
    // CPrintCopyHolder first in the base list.
    explicit CAppendixActionsPrint(std::unique_ptr<CStandardAtgardHanterare> list)
        : CPrintCopyHolder{std::move(list)}, CResAtgardsPrint(0, *copy, 2)
    {
    }
};
}

// ---- the grid ----------------------------------------------------------------

void CAtgardsGridData::GetCellText(std::string& out, int r, int c)
{
    out = AppendixActionCellText(m_session.Working(), m_session.GetBlockId(), r, c);
}

// False tells the grid that the text was refused. The edit right is asked for at each store, since
// the closing's state may change while the dialog is open; without a mayEdit function editing is
// allowed.
bool CAtgardsGridData::StoreCellText(int r, int c, const std::string& text)
{
    if (m_target.mayEdit && !m_target.mayEdit())
        return false;
    if (StoreAppendixActionCell(m_session.Working(), m_session.GetBlockId(), r, c, text, m_target.editor))
        return true;
    // Other columns are refused without a message.
    if (c == kColDate)
        ShowWarningBox("Felaktigt datum. Ange datumet som ÅÅÅÅ-MM-DD.");
    return false;
}

void CAtgardsGridData::GetColumnTitle(std::string& out, int c)
{
    static const char* const titles[] = {"Kontroll",   "Klar",       "Datum",           "Sign",
                                         "Kommentar",  "Hänvisning", "Kommentar fg år", "Hänvisning fg år"};
    out = c >= 0 && c < kActionColumnCount ? titles[c] : "";
}

int CAtgardsGridData::GetCellControl(int r, int c)
{
    // The last row is the empty one for a new action and has nothing to tick yet. With three
    // actions GetRowCount is 4, so rows 0 to 2 get a check box and row 3 an edit field.
    return c == kColReady && r < m_session.GetRowCount() - 1 ? GRIDCTRL_CHECK : GRIDCTRL_EDIT;
}

void CAtgardsGridData::GetCheckValues(int, int, std::string& checked, std::string& unchecked, bool& triState)
{
    checked = "1";
    unchecked = "0";
    triState = false;
}

GridColor CAtgardsGridData::GetCellTextColor(int r, int c)
{
    // Null for a row without a post, such as the empty last row, which then keeps the default
    // colour. Grey marks comments and references carried over.
    const CAtgardPost* post = m_session.Working().GetPostForAppendix(m_session.GetBlockId(), r);
    if (post && post->carriedOver && (c == kColComment || c == kColReference))
        return kLightGrey;
    return 0;
}

int CAtgardsGridData::GetColumnPercent(int c)
{
    // Percent of the grid's width in the order of the column titles; the eight add up to 100 (16 +
    // 4 + 9 + 7 + 4 x 16). A new column needs a value here and a title above.
    static const int widths[] = {16, 4, 9, 7, 16, 16, 16, 16};
    return c >= 0 && c < kActionColumnCount ? widths[c] : 10;
}

// ---- the checklist -----------------------------------------------------------

CAtgardsDlg::CAtgardsDlg(CAppendixActionTarget target)
    : CTamrellBaseDialog(kTemplateId, false), m_target(std::move(target)),
      m_session(StoreOrEmpty(m_target.store), m_target.blockId, m_target.templatePath),
      m_data(m_session, m_target)
{
    SetSizable(true);
    // Ties the base accounts to the appendix in the session before the picker can ask which
    // template entries belong to it.
    for (int base : m_target.baseAccounts)
        m_session.AssignAccount(base);
}

// The target is moved into the dialog when the container makes its page, so it must not be read
// here afterwards. The container is held in a local to live until the inner Run returns.
int CAtgardsDlg::Run(wxWindow* parent, CAppendixActionTarget target)
{
    CAtgardsDlg* dialog = nullptr;
    const auto container =
        CreatePageInModalContainer(parent, [&target] { return new CAtgardsDlg(std::move(target)); }, dialog);
    return container ? dialog->Run() : wxID_CANCEL;
}

void CAtgardsDlg::CreateControls()
{
    SetTitle("Åtgärder balans- och resultatkonton");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_grid = new CPGrid(this, kIdGrid);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, kIdNoteLabel, U("&Notering till hela balans-/resultatposten")), 0,
               wxLEFT | wxRIGHT, 8);
    m_note = new wxTextCtrl(this, kIdNote, U(m_target.note), wxDefaultPosition, wxSize(-1, 70), wxTE_MULTILINE);
    m_note->SetEditable(MayEdit());
    sizer->Add(m_note, 0, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdMore, U("&Fler ...")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdRemove, U("&Ta bort")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdPrint, U("Skriv ut ...")), 0);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, U("&OK")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("Avbryt")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_HELP, U("&Hjälp")), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    SetInitialSize(wxSize(980, 600));
    // The grid gets a pointer to a member of this dialog, which the destructor has to take back.
    m_grid->AttachData(&m_data);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PickMore(); }, kIdMore);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveCurrent(); }, kIdRemove);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RemoveCurrent(); }, 40803);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPrintPreview(this, MakePrintJob()); }, kIdPrint);
    // The grid asks before a cell opens for typing: a locked closing takes
    // none (the list would refuse the text after the user typed it).
    Bind(EVT_GRID_NOTIFY, [this](CGridNotifyEvent& event) {
        // Notifications other than this question from this grid are skipped, so that other
        // handlers still see them.
        if (event.GetId() == kIdGrid && event.message == UM_CTRLMAYINPUT)
            event.answer = MayEdit() ? 1 : 0;
        else
            event.Skip();
    });
    // Ctrl+R sends menu command 40803, bound above to the same removal as the button; the two
    // numbers must agree.
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'R', 40803}};
    SetAcceleratorTable(wxAcceleratorTable(1, keys));
}

// Members are destroyed before the base window destroys its child controls, so the grid would
// outlive m_data. Detaching first keeps it from reading destroyed data. The grid is null if
// CreateControls never ran.
CAtgardsDlg::~CAtgardsDlg()
{
    if (m_grid)
        m_grid->SetData(nullptr);
}

int CAtgardsDlg::Run()
{
    // The first opening for an appendix goes straight to the picker.
    if (m_session.HasNoActions() && !PickMore())
        return wxID_CANCEL;
    return ShowModal();
}

// Returns true when the picker ended with OK, even if nothing was ticked. With no accounts to pick
// for it shows a message and returns false, which makes the first opening in Run end as cancelled.
bool CAtgardsDlg::PickMore()
{
    if (!m_session.CanPick())
    {
        PMessageBoxInfo(kNoAppendixActionsText, std::string("OK"));
        return false;
    }
    // Stays the answer if no container could be made for the picker.
    int answer = wxID_CANCEL;
    if (m_runPicker)
    {
        CStandardAtgardsDlg* picker = nullptr;
        const auto container = CreatePageInModalContainer(
            GetDialogWindow(), [this] { return new CStandardAtgardsDlg(m_session); }, picker);
        if (container)
            answer = m_runPicker(*picker);
    }
    else
        answer = CBaseDialog::RunModal(GetDialogWindow(), [this] { return new CStandardAtgardsDlg(m_session); });
    // The picker changed the working copy behind the grid's back, so the rows are read again.
    m_grid->RefreshFromData();
    return answer == wxID_OK;
}

bool CAtgardsDlg::RemoveCurrent()
{
    if (!MayEdit())
        return false;
    // The answer is the button's position counted from 1: "OK" is 1, "Avbryt" is 2.
    if (PMessageBox("Ska åtgärden tas bort?", "OK;Avbryt", MB_ICONQUESTION) != 1)
        return false;
    int row = -1, col = -1;
    // The row is valid only when GetCurCell succeeds, so that test must come first; without a
    // current cell nothing is removed.
    const bool removed = m_grid->GetCurCell(row, col) && m_session.RemoveRow(row);
    m_grid->RefreshFromData();
    return removed;
}

// The order matters: first the open cell goes into the working copy, then the note and the actions
// are written to the closing, and last afterAccept refreshes pages that read them. A refused cell
// stops it before anything is written.
void CAtgardsDlg::Accept()
{
    // A text the grid refused stays in its cell for the user to mend; it is
    // neither accepted nor dropped.
    if (m_grid && !m_grid->CommitCurrentCell())
        return;
    if (m_target.setNote)
        m_target.setNote(m_note->GetValue().utf8_string());
    if (m_target.store)
        m_session.Accept(*m_target.store);
    if (m_target.afterAccept)
        m_target.afterAccept();
    // EndModal is valid only in a modal loop; the test lets Accept run on a dialog that was not
    // shown modally.
    if (IsModal())
        EndModal(wxID_OK);
}

std::unique_ptr<CPrintHandler> CAtgardsDlg::MakePrintJob() const
{
    // Working() has no const form, hence the cast; the list is used here just to make the print
    // copy. Later edits in the dialog do not reach the printout.
    auto print = std::make_unique<CAppendixActionsPrint>(
        AppendixPrintCopy(const_cast<CAppendixActionSession&>(m_session).Working(), m_session.GetBlockId()));
    print->SetNote(m_note->GetValue().utf8_string());
    auto job = std::make_unique<CPrintHandler>();
    // The hook takes the raw pointer, so it must be set before the next line moves the print into
    // the job. The job then owns it.
    job->AddHeaderHookA(print.get(), 0);
    job->AddOwnedPrintData(std::move(print), 0);
    return job;
}

// ---- the picker --------------------------------------------------------------

class CStandardAtgardsDlg::CPickerData : public CPGridData
{
public:
    explicit CPickerData(CAppendixActionSession& session) : m_session(session) {}
    int GetRowCount() override { return m_session.Working().CountTemplatesForAppendix(m_session.GetBlockId()); }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override
    {
        // Choice 0 shows an empty box; 1 and 2 both show a ticked one.
        const CAllaBilageAtgardPost* entry = Entry(r);
        if (!entry)
            out.clear();
        else
            out = c == 0 ? (entry->choice != 0 ? "1" : "0") : entry->text;
    }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        CAllaBilageAtgardPost* entry = Entry(r);
        // Only the tick column can be stored, and an entry with choice 2 is fixed: it is shown
        // ticked and grey and cannot be unticked here.
        if (!entry || c != 0 || entry->choice == 2)
            return false;
        entry->choice = IsOne(text) ? 1 : 0;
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
    // Null outside the current rows, so callers must test it. The count is asked for each time, as
    // it comes from the working copy and not from a stored value.
    CAllaBilageAtgardPost* Entry(int r)
    {
        return r >= 0 && r < GetRowCount() ? m_session.Working().GetTemplateForAppendix(m_session.GetBlockId(), r)
                                           : nullptr;
    }
    CAppendixActionSession& m_session;
};

CStandardAtgardsDlg::CStandardAtgardsDlg(CAppendixActionSession& session)
    : CTamrellBaseDialog(kTemplateId, false), m_session(session), m_data(std::make_unique<CPickerData>(session))
{
    SetSizable(true);
}

void CStandardAtgardsDlg::CreateControls()
{
    SetTitle("Standardåtgärder balans- och resultatkonton");
    // Sets the marks before the grid is attached, so that its first drawing already shows them.
    m_session.Working().MarkChosenTemplates();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* intro = new wxStaticText(this, wxID_ANY,
                                   U("Välj ut de åtgärder som du vill kopiera in i listan för åtgärder för balans- "
                                     "och resultatkonton i detta tamrell genom att markera respektive ruta."));
    intro->Wrap(720);
    sizer->Add(intro, 0, wxALL, 8);
    m_grid = new CPGrid(this, 1164);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_HELP, U("&Hjälp")), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    SetInitialSize(wxSize(760, 520));
    m_grid->AttachData(m_data.get());
}

CStandardAtgardsDlg::~CStandardAtgardsDlg()
{
    if (m_grid)
        m_grid->SetData(nullptr);
}

// Goes the same way as a click in the grid, so fixed entries are refused here too. Needs the
// controls to have been created.
bool CStandardAtgardsDlg::Tick(int row, const std::string& text)
{
    const bool stored = m_data->StoreCellText(row, 0, text);
    m_grid->RefreshFromData();
    return stored;
}

void CStandardAtgardsDlg::OnOK()
{
    // The ticks become actions before the modal loop ends, because PickMore refreshes the
    // checklist as soon as the loop returns.
    TakeChosen();
    EndModal(wxID_OK);
}

void CStandardAtgardsDlg::TakeChosen()
{
    m_session.Working().AddChosenTemplates();
}
