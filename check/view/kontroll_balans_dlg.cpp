/*
 * Builds the control balance sheet page, shows its data in four grids and takes edits straight
 * into the shared data. The constructor sets up the handler and the row models, CreateControls
 * makes the windows, and OnInitDialog attaches the grids through thin adapters. A typed adjustment
 * goes from CBalanceView to the model and on to OnGridStored, which updates the totals and reports
 * the change. The other grids report through a callback, and the text and date fields write to the
 * data from their event handlers. While m_filling is set, those handlers ignore text events, so
 * filling a field does not count as an edit.
 */
#include "check/view/kontroll_balans_dlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/ctrl/date_combo.h"
#include "ui/grid/grid_data.h"
#include "ui/grid/grid_window.h"
#include "ui/text/text_ctrl.h"
#include "util/file/message_box.h"
#include "check/check_dates.h"
#include "util/value/date_bound.h"
#include "util/value/format.h"

namespace
{
constexpr GridColor kLightYellow = 0xC0FFFF;

// The texts here and in the data are UTF-8. wxString's plain constructor would read them in the
// current locale's encoding and could spoil the Swedish letters, so they are converted explicitly.
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// An adjustment that is no amount is refused, with a word when `tell`;
// stored, it would wipe the adjustment the row held. An empty cell clears it.
bool IsRefusedAdjustment(const std::string& text, bool tell)
{
    // Only whether the text parses matters here. The amount is dropped, as the model receives the
    // text itself.
    CNum2 amount;
    if (amount.Parse(text, kNumSepLocale, kNumSepLocale))
        return false;
    // GetLeaveVerdict passes false, because the user has already been told about the text when the
    // commit was refused.
    if (tell)
        PMessageBoxWarning("Felaktigt belopp.", std::string("OK"));
    return true;
}

// The balance-sheet grid as the grid window sees it.
class CBalanceView : public CPGridData
{
public:
    CBalanceView(CKbBalanceGrid& model, CKontrollBalansDlg& owner) : m_model(model), m_owner(owner) {}
    int GetRowCount() override { return m_model.GetRowCount(); }
    int GetColCount() override { return CKbBalanceGrid::kColumns; }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        // The model is asked first whether the cell is read-only, so a locked cell never brings up
        // the message about the amount.
        if (c == CKbBalanceGrid::kColAdjustment && !m_model.IsCellReadOnly(r, c) && IsRefusedAdjustment(text, true))
            return false;
        // The model can report an equity row through this; -1 stands for none.
        int equity = -1;
        if (!m_model.StoreCellText(r, c, text, &equity))
            return false;
        // Only an adjustment passes its equity row on. After an edit in another column -1 goes
        // out, which leaves the totals alone, but the change is still reported and the grid
        // refreshed.
        m_owner.OnGridStored(c == CKbBalanceGrid::kColAdjustment ? equity : -1);
        return true;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = CKbBalanceGrid::ColumnTitle(c); }
    bool AreTitlesBold() override { return true; }
    bool IsCellReadOnly(int r, int c) override { return m_model.IsCellReadOnly(r, c); }
    bool IsCellBold(int r, int c) override { return m_model.IsCellBold(r, c); }
    bool GetCellHorzAlignment(int, int c, int& out) override
    {
        out = c == 0 ? 0 : 2;
        return true;
    }
    // Must give the same values as GetCellHorzAlignment, or the titles would not line up with
    // their columns.
    int GetColumnTitleAlignment(int c) override { return c == 0 ? 0 : 2; }
    int GetColumnPercent(int c) override { return CKbBalanceGrid::ColumnPercent(c); }
    // The amounts and titles fit; the rows' names take the rest.
    bool FitsColumnsToText() override { return true; }
    GridColor GetReadOnlyCellBackColor(int, int) override { return kLightYellow; }

private:
    CKbBalanceGrid& m_model;
    CKontrollBalansDlg& m_owner;
};

// Notes adapter: it holds no text of its own, so the model must outlive it. The callback runs only
// after the model has accepted a text.
class CNotesView : public CPGridData
{
public:
    CNotesView(CKbNotesGrid& model, std::function<void()> changed) : m_model(model), m_changed(std::move(changed)) {}
    int GetRowCount() override { return m_model.GetRowCount(); }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        const bool stored = m_model.StoreCellText(r, c, text);
        if (stored && m_changed)
            m_changed();
        return stored;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 0 ? "Not" : "Rubrik och text"; }
    bool AreTitlesBold() override { return true; }
    bool IsCellReadOnly(int r, int c) override { return m_model.IsCellReadOnly(r, c); }
    // The even rows are bold in the text column: rows 0, 2 and 4 are, rows 1 and 3 are not. Column
    // 0 is not bold on either.
    bool IsCellBold(int r, int c) override { return c == 1 && r % 2 == 0; }
    bool WrapCellText(int, int c) override { return c == 1; }
    int GetCellMaxLength(int, int) override { return 10000; }
    int GetColumnPercent(int c) override { return c == 0 ? 10 : 90; }
    bool FitsColumnsToText() override { return true; }
    int GetFillColumn() override { return 1; }
    GridColor GetReadOnlyCellBackColor(int, int) override { return kLightYellow; }

private:
    CKbNotesGrid& m_model;
    std::function<void()> m_changed;
};

// Serves both the board's and the auditor's grid, with one instance and one model for each. Both
// columns of a signer can be edited on every row.
class CSignerView : public CPGridData
{
public:
    CSignerView(CKbSignerGrid& model, std::function<void()> changed) : m_model(model), m_changed(std::move(changed)) {}
    int GetRowCount() override { return m_model.GetRowCount(); }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        const bool stored = m_model.StoreCellText(r, c, text);
        if (stored && m_changed)
            m_changed();
        return stored;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 0 ? "Namn" : "Roll"; }
    bool IsCellReadOnly(int, int) override { return false; }
    int GetColumnPercent(int) override { return 50; }
    bool FitsColumnsToText() override { return true; }
    int GetFillColumn() override { return 1; }

private:
    CKbSignerGrid& m_model;
    std::function<void()> m_changed;
};
} // namespace

// The data pointer in the setup must not be null and must outlive the page, as m_data is a
// reference to it and the models and print parts are built on that reference. The initialisers
// read m_setup and not `setup`, which has been moved from by then. Members are built in the order
// the class declares them, so m_setup, m_data and m_handler must stay ahead of what uses them.
CKontrollBalansDlg::CKontrollBalansDlg(CSetup setup)
    : CTamrellBaseDialog(kTemplateId, false), m_setup(std::move(setup)), m_data(*m_setup.data),
      m_handler(m_data), m_balanceModel(m_handler, m_data, m_setup.accounts), m_notesModel(m_data),
      m_boardModel(m_data.m_boardSigners), m_auditorModel(m_data.m_auditorSigners),
      m_balancePart(m_handler, m_data), m_notesPart(m_data), m_boardPart(m_data), m_auditorPart(m_data)
{
    // Nothing to replace: the board comes in without a question.
    if (m_data.m_boardSigners.empty() && m_data.m_auditorSigners.empty() && m_setup.board)
        ImportKontrollBalansSigners(m_data, m_setup.board());
    // No control exists yet, so the returned row index is dropped here. OnInitDialog recalculates
    // again and uses it for the totals.
    m_handler.Recalculate(-1);
}

// The grids are child windows and are destroyed after this class's own members, m_views included.
// Detaching them first keeps a grid from reaching an adapter that is gone. The pointers are null
// when CreateControls never ran.
CKontrollBalansDlg::~CKontrollBalansDlg()
{
    for (CPGrid* grid : {m_balanceGrid, m_notesGrid, m_boardGrid, m_auditorGrid})
        if (grid)
            grid->AttachData(nullptr);
}

// Lays the page out from top to bottom and binds the events last. The grids are created empty
// here; their data is attached in OnInitDialog, once the rows have been built.
void CKontrollBalansDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, Wx("Kontrollbalansräkning"));
    title->SetFont(title->GetFont().Bold().Scaled(1.4f));
    top->Add(title, 0, wxALL, 6);
    // The info text names its section; it is filled when the page opens.
    auto* info = new CPText;
    info->CreateFromTemplate(this, kIdInfo, "#INFO[KontrollBalansDlg]", wxSize(700, 40));
    top->Add(info, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);

    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    dateRow->Add(new wxStaticText(this, wxID_ANY, Wx("Upprättad per:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* date = new CPDateCombo(this, kIdDate, CPDate(EDateInit::Unset), wxDefaultPosition, wxSize(120, -1),
                                 wxTE_PROCESS_ENTER);
    // ChangeValue sends no text event, unlike SetValue, so showing the stored date does not look
    // like an edit.
    date->ChangeValue(Wx(IsoDateText(m_data.m_date)));
    dateRow->Add(date, 0, wxRIGHT, 16);
    // wxRB_GROUP starts a new group, and the next radio button joins it by having no such flag.
    // They must be created in this order, with no other radio button between them.
    m_all = new wxRadioButton(this, kIdAll, Wx("A&lla"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_used = new wxRadioButton(this, kIdUsed, Wx("&Endast använda"));
    dateRow->Add(new wxStaticText(this, wxID_ANY, Wx("Urval:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    dateRow->Add(m_all, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    dateRow->Add(m_used, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 16);
    dateRow->AddStretchSpacer();
    dateRow->Add(new wxButton(this, kCmdCheck, Wx("Kontrollera ... ")), 0, wxRIGHT, 6);
    dateRow->Add(new wxButton(this, kCmdPreview, Wx("Förhandsgranska ... ")), 0);
    top->Add(dateRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    m_balanceGrid = new CPGrid(this, kIdBalanceGrid, wxDefaultPosition, wxSize(700, 300));
    // The proportions share out the spare height: 3 for this grid, 1 for the notes and 1 for the
    // signing row. Of 500 spare pixels this grid gets 300 and the others 100 each.
    top->Add(m_balanceGrid, 3, wxEXPAND | wxALL, 6);

    auto* totals = new wxBoxSizer(wxHORIZONTAL);
    totals->Add(new wxStaticText(this, wxID_ANY, Wx("Summa eget kapital, justering:")), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_adjustmentTotal = new wxTextCtrl(this, kIdAdjustmentTotal, "", wxDefaultPosition, wxSize(110, -1),
                                       wxTE_READONLY | wxTE_RIGHT);
    totals->Add(m_adjustmentTotal, 0, wxRIGHT, 12);
    totals->Add(new wxStaticText(this, wxID_ANY, Wx("enligt kontrollbalansräkningen:")), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_controlTotal = new wxTextCtrl(this, kIdControlTotal, "", wxDefaultPosition, wxSize(110, -1),
                                    wxTE_READONLY | wxTE_RIGHT);
    totals->Add(m_controlTotal, 0);
    top->Add(totals, 0, wxLEFT | wxRIGHT, 6);
    m_unbookedNotice = new wxStaticText(this, kIdUnbookedNotice, "");
    m_unbookedNotice->SetForegroundColour(wxColour(192, 0, 0));
    top->Add(m_unbookedNotice, 0, wxLEFT | wxRIGHT | wxTOP, 6);

    top->Add(new wxStaticText(this, wxID_ANY, Wx("Noter")), 0, wxLEFT | wxTOP, 6);
    m_notesGrid = new CPGrid(this, kIdNotesGrid, wxDefaultPosition, wxSize(700, 120));
    top->Add(m_notesGrid, 1, wxEXPAND | wxALL, 6);

    auto* signing = new wxBoxSizer(wxHORIZONTAL);
    auto* boardSide = new wxBoxSizer(wxVERTICAL);
    auto* placeRow = new wxBoxSizer(wxHORIZONTAL);
    placeRow->Add(new wxStaticText(this, wxID_ANY, Wx("Ort:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* place = new wxTextCtrl(this, kIdPlace, Wx(m_data.m_signaturePlace), wxDefaultPosition, wxSize(140, -1));
    placeRow->Add(place, 0, wxRIGHT, 8);
    placeRow->Add(new wxStaticText(this, wxID_ANY, Wx("Datum:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* signatureDate = new CPDateCombo(this, kIdSignatureDate, CPDate(EDateInit::Unset), wxDefaultPosition,
                                          wxSize(120, -1), wxTE_PROCESS_ENTER);
    signatureDate->ChangeValue(Wx(IsoDateText(m_data.m_signatureDate)));
    placeRow->Add(signatureDate, 0);
    boardSide->Add(placeRow, 0, wxBOTTOM, 4);
    boardSide->Add(new wxButton(this, kCmdImportSigners, Wx("Hämta styrelse och revisor ... ")), 0, wxBOTTOM, 4);
    m_boardGrid = new CPGrid(this, kIdBoardGrid, wxDefaultPosition, wxSize(340, 110));
    boardSide->Add(m_boardGrid, 1, wxEXPAND);
    signing->Add(boardSide, 1, wxEXPAND | wxRIGHT, 8);

    auto* auditorSide = new wxBoxSizer(wxVERTICAL);
    auditorSide->Add(new wxStaticText(this, wxID_ANY, Wx("Yttrande:")), 0);
    auto* statement = new wxTextCtrl(this, kIdStatement, Wx(m_data.m_statement), wxDefaultPosition,
                                     wxSize(340, 60), wxTE_MULTILINE);
    statement->SetBackgroundColour(wxColour(255, 255, 192));
    auditorSide->Add(statement, 1, wxEXPAND | wxBOTTOM, 4);
    auto* firmRow = new wxBoxSizer(wxHORIZONTAL);
    firmRow->Add(new wxStaticText(this, wxID_ANY, Wx("Byråns namn(anges vid byråval):")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* firm = new wxTextCtrl(this, kIdFirm, Wx(m_data.m_firmName));
    firmRow->Add(firm, 1);
    auditorSide->Add(firmRow, 0, wxEXPAND | wxBOTTOM, 4);
    m_auditorGrid = new CPGrid(this, kIdAuditorGrid, wxDefaultPosition, wxSize(340, 80));
    auditorSide->Add(m_auditorGrid, 1, wxEXPAND);
    signing->Add(auditorSide, 1, wxEXPAND);
    top->Add(signing, 1, wxEXPAND | wxALL, 6);
    SetSizer(top);

    // The bound edits write straight into the data.
    const auto bindText = [this](wxTextCtrl* edit, std::function<void(const std::string&)> take) {
        // The handler runs long after CreateControls has returned, so it holds copies of the edit
        // pointer and of `take`, not references to locals.
        edit->Bind(wxEVT_TEXT, [this, edit, take](wxCommandEvent&) {
            if (m_filling)
                return;
            take(edit->GetValue().utf8_string());
            Changed();
        });
    };
    BindDate(date, m_data.m_date);
    BindDate(signatureDate, m_data.m_signatureDate);
    bindText(place, [this](const std::string& text) { m_data.m_signaturePlace = text; });
    bindText(firm, [this](const std::string& text) { m_data.m_firmName = text; });
    bindText(statement, [this](const std::string& text) {
        // The edit's line ends are LF; the data keeps CR LF.
        std::string value;
        // "a", LF, "b" is stored as four characters: "a", CR, LF, "b". Going byte by byte does no
        // harm to UTF-8, as no byte of a multi-byte character equals LF.
        for (char c : text)
            value += c == '\n' ? std::string("\r\n") : std::string(1, c);
        m_data.m_statement = value;
    });
    m_all->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShowAll(true); });
    m_used->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShowAll(false); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCheck(); }, kCmdCheck);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrintPreview(); }, kCmdPreview);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ImportSigners(); }, kCmdImportSigners);
}

// Fills the page in a fixed order: the row choice, the rows, the adapters, then the totals.
// m_filling is set from before the base class runs until all of it is done.
bool CKontrollBalansDlg::OnInitDialog()
{
    m_filling = true;
    CTamrellBaseDialog::OnInitDialog();
    // Without a place to keep the choice the page starts with the used rows only.
    const bool showAll = m_setup.showAll && *m_setup.showAll;
    m_all->SetValue(showAll);
    m_used->SetValue(!showAll);
    // The rows must exist before AttachData, as the grid takes its row count from the model.
    m_balanceModel.RebuildRows(showAll);
    const auto changed = [this] { Changed(); };
    // The order of these four must match the indexes in the AttachData calls below. Both signer
    // adapters have the same type, so swapping them would compile and show the signers in the
    // wrong grids.
    m_views.push_back(std::make_unique<CBalanceView>(m_balanceModel, *this));
    m_views.push_back(std::make_unique<CNotesView>(m_notesModel, changed));
    m_views.push_back(std::make_unique<CSignerView>(m_boardModel, changed));
    m_views.push_back(std::make_unique<CSignerView>(m_auditorModel, changed));
    m_balanceGrid->AttachData(m_views[0].get());
    m_notesGrid->AttachData(m_views[1].get());
    m_boardGrid->AttachData(m_views[2].get());
    m_auditorGrid->AttachData(m_views[3].get());
    // Recalculate answers with the row index that UpdateTotals looks up; a negative one leaves the
    // total fields empty.
    UpdateTotals(m_handler.Recalculate(-1));
    CInfoTextSupport::Attach(this, false);
    m_filling = false;
    return true;
}

void CKontrollBalansDlg::Changed()
{
    if (m_setup.changed)
        m_setup.changed();
}

void CKontrollBalansDlg::RefreshGrids()
{
    for (CPGrid* grid : {m_balanceGrid, m_notesGrid, m_boardGrid, m_auditorGrid})
        if (grid)
            grid->RefreshFromData();
}

// Called by the balance grid's adapter after each accepted text. A negative index means that the
// totals are not affected.
void CKontrollBalansDlg::OnGridStored(int equityIndex)
{
    if (equityIndex >= 0)
        UpdateTotals(equityIndex);
    Changed();
    // The grid is still in the middle of storing the cell when this runs, so the refresh waits for
    // the event loop. It is queued on the grid itself and is dropped with it if the page closes
    // first.
    if (m_balanceGrid)
        m_balanceGrid->CallAfter([this] { m_balanceGrid->RefreshFromData(); });
}

// Shows the equity sum from two parallel lists, the adjustments and the control values, with the
// same index in both. If either has no such row, both fields and the notice stay as they were.
void CKontrollBalansDlg::UpdateTotals(int rowIndex)
{
    if (rowIndex < 0 || !m_adjustmentTotal)
        return;
    const CBrRrMallNodeInfo* adjustment =
        rowIndex < m_handler.Adjustments().GetCount() ? m_handler.Adjustments().Row(rowIndex) : nullptr;
    const CBrRrMallNodeInfo* control =
        rowIndex < m_handler.Controls().GetCount() ? m_handler.Controls().Row(rowIndex) : nullptr;
    if (!adjustment || !control)
        return;
    // The amount comes in by value, so rounding changes only the copy: a row holding 1234.60 is
    // shown as 1235 and keeps its 1234.60.
    const auto whole = [](CNum2 amount) {
        amount.Round(0);
        return Wx(FormatArgs("%hE", amount));
    };
    m_adjustmentTotal->ChangeValue(whole(adjustment->m_current));
    m_controlTotal->ChangeValue(whole(control->m_current));
    if (m_unbookedNotice)
    {
        const std::string notice = UnbookedResultNotice(m_handler);
        m_unbookedNotice->SetLabel(Wx(notice));
        // A hidden text takes no room in the sizer, so the page must be laid out again whenever
        // the notice may have come or gone.
        m_unbookedNotice->Show(!notice.empty());
        Layout();
    }
}

namespace
{
// The date a date field's text gives: empty for no text; false when the
// text is no date.
bool ReadDate(const std::string& text, CPDateEx& date)
{
    if (text.empty())
    {
        date = CPDateEx();
        return true;
    }
    // Parsed into a separate date, so that a refused text leaves the caller's date untouched. A
    // text that parses without giving a value is refused too; only an empty text gives the empty
    // date.
    CPDateEx parsed;
    if (!parsed.Parse(text, kDateRangeFull) || !parsed.HasValue())
        return false;
    date = parsed;
    return true;
}
} // namespace

// Ties a date field to its date in the data. The handlers and m_dates keep a reference to
// `target`, so it must be a member that outlives the page, never a local.
void CKontrollBalansDlg::BindDate(CPDateCombo* edit, CPDateEx& target)
{
    m_dates.push_back({edit, &target});
    // A date is stored as it is typed; a text that is no date waits until
    // the field is left, where it is refused.
    edit->Bind(wxEVT_TEXT, [this, edit, &target](wxCommandEvent& event) {
        // Lets the combo do its own handling of the text as well.
        event.Skip();
        if (m_filling)
            return;
        CPDateEx date;
        // Dates are compared by their ISO text, so typing the stored date in another form does not
        // mark the closing changed.
        if (ReadDate(edit->GetValue().utf8_string(), date) && IsoDateText(date) != IsoDateText(target))
        {
            target = date;
            Changed();
        }
    });
    const auto done = [this, edit, &target] { TakeDate(*edit, target); };
    // The focus is in the combo's inner text control, and focus events do not travel up to the
    // parent, so the binding must be made there. The check is put off with CallAfter because it
    // may open a message box, which takes the focus itself and must not do so while the focus is
    // still moving.
    edit->GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, [this, done](wxFocusEvent& event) {
        event.Skip();
        CallAfter(done);
    });
    edit->Bind(wxEVT_TEXT_ENTER, [done](wxCommandEvent&) { done(); });
    edit->Bind(wxEVT_COMBOBOX, [done](wxCommandEvent&) { done(); });
}

// Takes the finished text of a date field. With 2024-12-31 stored, typing "abc" brings the
// warning, leaves the stored date and puts 2024-12-31 back in the field. An empty text clears the
// date.
void CKontrollBalansDlg::TakeDate(CPDateCombo& edit, CPDateEx& target)
{
    const std::string text = edit.GetValue().utf8_string();
    CPDateEx date;
    if (!ReadDate(text, date))
        ShowWarningBox(CDDate().GetInvalidValueMessage());
    else if (IsoDateText(date) != IsoDateText(target))
    {
        target = date;
        Changed();
    }
    // The field shows the date as it is stored.
    const wxString shown = Wx(IsoDateText(target));
    if (edit.GetValue() != shown)
    {
        // The flag ends as false whatever it was before, so this must not be called while
        // OnInitDialog is filling the page.
        m_filling = true;
        edit.ChangeValue(shown);
        m_filling = false;
    }
}

// Finishes what is being typed before the page is left. The dates come first, as the check queued
// when a field lost the focus may not have run yet. A refused date does not hold the user here,
// since TakeDate has put the stored one back.
int CKontrollBalansDlg::GetLeaveVerdict()
{
    for (const SDateField& field : m_dates)
        TakeDate(*field.edit, *field.target);
    // The view keeps the page while another is shown: an editor left open
    // would hold a refused adjustment, stale, when the page comes back. The
    // refused text, which the user was told of, is put away unstored; it is
    // not committed again, as a refused commit reopens the editor.
    if (m_balanceGrid && m_balanceGrid->IsCellEditControlEnabled() &&
        m_balanceGrid->GetGridCursorCol() == CKbBalanceGrid::kColAdjustment &&
        IsRefusedAdjustment(m_balanceGrid->GetActiveControlText(), false))
        m_balanceGrid->SetData(m_balanceGrid->GetData()); // binding the data again puts the editor away
    // Stops at the first grid that refuses its text; the grids after it are then not committed.
    // The base class is asked only when all have agreed.
    for (CPGrid* grid : {m_balanceGrid, m_notesGrid, m_boardGrid, m_auditorGrid})
        if (grid && !grid->CommitCurrentCell())
            return 3;
    return CTamrellBaseDialog::GetLeaveVerdict();
}

// Any id other than the adjustment total's gives the control total. Before CreateControls has run
// the answer is empty.
std::string CKontrollBalansDlg::GetTotalText(int id) const
{
    const wxTextCtrl* edit = id == kIdAdjustmentTotal ? m_adjustmentTotal : m_controlTotal;
    return edit ? edit->GetValue().utf8_string() : std::string();
}

// The choice is written to the setup's flag because Reload reads it from there. Without a flag the
// rows still follow the click, but the next Reload goes back to the used ones.
void CKontrollBalansDlg::SetShowAll(bool showAll)
{
    if (m_setup.showAll)
        *m_setup.showAll = showAll;
    m_balanceModel.RebuildRows(showAll);
    if (m_balanceGrid)
        m_balanceGrid->RefreshFromData();
}

// Checks the data as stored; a text still open in a cell editor is not part of it.
void CKontrollBalansDlg::OnCheck()
{
    const std::vector<std::string> lines = CheckKontrollBalans(m_data);
    if (lines.empty())
        ShowInfoBox("Inga fel hittades.");
    else
        ShowWarningBox(FormatArgs("Följande hittades:\r\n\r\n%s", JoinLines(lines)));
}

// The document is a local object built on this page's print parts, so the preview callback must be
// done with it before it returns.
void CKontrollBalansDlg::OnPrintPreview()
{
    CPrintKBR document(m_balancePart, m_notesPart, m_boardPart, m_auditorPart, m_data, m_setup.companyName,
                       m_setup.organisationNumber);
    if (m_setup.preview)
        m_setup.preview(document);
}

void CKontrollBalansDlg::ImportSigners()
{
    // Asked before anything else, so that a refusal leaves the signers as they are and the user is
    // spared the question below.
    if (m_setup.mayChange && !m_setup.mayChange())
        return;
    if (!m_data.m_boardSigners.empty() || !m_data.m_auditorSigners.empty())
    {
        const int answer = PMessageBox("Personerna som redan är inlagda kommer att tas bort vid import.\r\n\r\n"
                                       "Vill du fortsätta importen?",
                                       "&Ja;&Nej", MB_ICONWARNING);
        // 1 is the first button, "&Ja"; any other answer keeps the present signers.
        if (answer != 1)
            return;
    }
    ImportKontrollBalansSigners(m_data, m_setup.board ? m_setup.board() : std::vector<SBoardMemberForSigning>());
    // The import changes the data behind the grids' backs, so no adapter reports the change or
    // redraws the rows; both are done here.
    Changed();
    RefreshGrids();
}

// The order matters: the balances are loaded first, then the rows are chosen, then the sums are
// computed, and the grids are redrawn last so that they show the result. The closing is not marked
// changed.
void CKontrollBalansDlg::Reload()
{
    m_handler.Load();
    m_balanceModel.RebuildRows(m_setup.showAll && *m_setup.showAll);
    UpdateTotals(m_handler.Recalculate(-1));
    RefreshGrids();
}
