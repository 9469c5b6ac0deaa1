/*
 * Shows the model's column-definition rows in a grid and carries edits and row commands back to
 * the model. The table adapter answers the grid layer's questions from the model and stores cell
 * texts there, while the grid window picks the cell editors and passes the heading combo's list
 * questions on to the dialog that holds it. A row command asks the owner first, lets the model
 * change its rows, and then moves the cursor and reports the new count through RowsChanged. Init
 * has to run before rows can show, since it attaches the table to the grid.
 */
#include "report/editor/view/ar_def_alt_grid.h"

#include <algorithm>

#include "report/fields/ar_field_man.h"
#include "ui/ctrl/combo_hooks.h"
#include "ui/grid/grid_combo2.h"
#include "util/file/message_box.h"

namespace
{
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

constexpr int kRowHeightExtra = 6;
} // namespace

// The model as the grid layer reads it: the shown rows, no row to append
// to, the four columns and their controls, the row commands of the menu.
class CArDefAltTable : public CArGridModel
{
public:
    CArDefAltTable(CArDefAltGrid& grid) : m_window(grid) { m_zebra = false; }

    int GetArRowCount() override { return m_window.m_model.GetShownCount(); }
    bool HasExtraRow() override { return false; }
    int GetColCount() override { return CArDefAltRows::kColCount; }
    void GetArCellText(std::string& out, int r, int c) override { out = m_window.m_model.Rows().CellText(r, c); }
    // The model decides whether the text is accepted. A refusal comes back as false, with a
    // warning box when the model gave a message; a refusal without one stays silent.
    bool StoreArCell(int r, int c, const std::string& text) override
    {
        std::string message;
        if (m_window.m_model.Store(r, c, text, message))
        {
            // A type or width change may have moved every width.
            if (m_grid)
                m_grid->InvalidateGrid();
            return true;
        }
        if (!message.empty())
            ShowWarningBox(message);
        return false;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = CArDefAltGridModel::ColumnTitle(c); }
    // Has to agree with CArDefAltGrid::AdjustCellAttr, which picks the editor from the same
    // CellControl answer: a new control kind needs a case in both.
    int GetCellControl(int, int c) override
    {
        switch (CArDefAltGridModel::CellControl(c))
        {
        case defalt::kCtrlHeading: return GRIDCTRL_DIALOG_COMBO;
        case defalt::kCtrlPeriod:
        case defalt::kCtrlType: return GRIDCTRL_COMBO;
        default: return GRIDCTRL_EDIT;
        }
    }
    void GetChoiceList(std::string& out, int, int c) override { out = CArDefAltGridModel::ChoiceList(c); }
    bool WrapCellText(int, int) override { return false; }
    bool SortsOnTitleClick() override { return false; }
    bool CanResetColumnWidths() override { return false; }
    int GetRowHeight(int) override { return m_rowHeight; }
    void AddCellMenuItems(CGridMenu& menu, int, int) override
    {
        // The model is told whether the menu already holds entries, and an item without text
        // stands for a separator line.
        for (const CDefAltMenuItem& item : m_window.m_model.MenuItems(menu.HasItems()))
        {
            if (item.text.empty())
                menu.AddSeparator();
            else
                menu.AddItem(item.text, item.command, item.enabled);
        }
    }
    // The grid's own row commands 505 and 506 (its menu) come here.
    void DeleteRow(int r) override { Run(defalt::kCmdDeleteRow, r); }
    void InsertRow(int r, bool) override { Run(defalt::kCmdInsertRow, r); }

    int m_rowHeight = -1;

private:
    // Asks the owner's permission as CArDefAltGrid::RunCommand does, but this path neither commits
    // a pending edit nor reads the grid again. RowsChanged gets the row as it stands after the
    // model's call.
    void Run(int command, int row)
    {
        if (!m_window.MayChangeRows())
            return;
        if (m_window.m_model.RunCommand(command, row))
            m_window.RowsChanged(row);
    }
    CArDefAltGrid& m_window;
};

namespace
{
// The heading cell's editor: the drop-down edit combo over the cell. Its
// keys go to the grid through the combo (IGridComboHost), so the toolkit's
// own key handler for editors is not used.
class CHeadingEditor : public wxGridCellEditor
{
public:
    explicit CHeadingEditor(CArDefAltGrid& grid) : m_grid(grid) {}
    // The base's clean-up would pop a key handler this editor never pushed.
    ~CHeadingEditor() override { CHeadingEditor::Destroy(); }

    void Create(wxWindow* parent, wxWindowID, wxEvtHandler* handler) override
    {
        // The toolkit hands this handler over to the editor. As it is not pushed onto the combo,
        // it has to be deleted here or it would leak.
        delete handler;
        m_combo = new CGridDialogComboAr(m_grid);
        // The combo is built as a child of GetGridWindow(). When the toolkit edits in another of
        // the grid's windows, the combo must move there for the cell's rectangle to fit.
        if (m_combo->GetParent() != parent)
            m_combo->Reparent(parent);
        m_grid.SetHeadingCombo(m_combo);
        SetWindow(m_combo);
    }
    // Can run twice, once from the toolkit and once from the destructor. Clearing both pointers
    // makes the second run do nothing, and the grid forgets the combo before the window goes.
    void Destroy() override
    {
        if (m_combo)
        {
            m_grid.SetHeadingCombo(nullptr);
            m_combo->Destroy();
        }
        m_combo = nullptr;
        m_control = nullptr;
    }
    void SetSize(const wxRect& rect) override
    {
        if (m_combo)
            m_combo->PlaceOverCell(rect);
    }
    void Show(bool show, wxGridCellAttr*) override
    {
        if (!m_combo)
            return;
        if (show)
            m_combo->Show();
        else
            m_combo->HideCell();
    }
    void BeginEdit(int row, int col, wxGrid* grid) override
    {
        // The start text is what EndEdit compares with and what Reset puts back.
        m_start = grid->GetTable()->GetValue(row, col).utf8_string();
        m_combo->InitForCell(m_start, -1, nullptr, true);
    }
    bool EndEdit(int, int, const wxGrid*, const wxString&, wxString* newval) override
    {
        const std::string text = m_combo->GetText();
        // An unchanged text reports no edit: a heading opened as "Saldo" and left as "Saldo"
        // returns false, and newval is not touched.
        if (text == m_start)
            return false;
        m_value = text;
        if (newval)
            *newval = Wx(text);
        return true;
    }
    void ApplyEdit(int, int, wxGrid*) override { m_start = m_value; }
    void Reset() override
    {
        if (m_combo)
            m_combo->InitForCell(m_start, -1, nullptr, false);
    }
    // The key that opens the editor replaces the cell's text: typing "A" over "Saldo" leaves "A"
    // with the caret after it. Codes below 32, such as Tab (9) or a key without a character (0),
    // are passed on instead.
    void StartingKey(wxKeyEvent& event) override
    {
        const int ch = event.GetUnicodeKey();
        if (!m_combo || !m_combo->GetEditPart() || ch < 32)
        {
            event.Skip();
            return;
        }
        m_combo->GetEditPart()->SetValue(wxString(wxUniChar(ch)));
        m_combo->GetEditPart()->SetInsertionPointEnd();
    }
    wxString GetValue() const override { return m_combo ? Wx(m_combo->GetText()) : wxString(); }
    wxGridCellEditor* Clone() const override { return new CHeadingEditor(m_grid); }

private:
    CArDefAltGrid& m_grid;
    CGridDialogComboAr* m_combo = nullptr;
    std::string m_start;
    std::string m_value;
};
} // namespace

// The control id lies beyond the toolkit's window ids, so the window takes a
// free one; the grid answers for the cell in its place.
CGridDialogComboAr::CGridDialogComboAr(CArDefAltGrid& grid) : CGridDialogCombo(grid.GetGridWindow(), &grid, wxID_ANY)
{
    if (wxWindow* dialog = grid.GetParent())
        SetFont(dialog->GetFont());
}

CArDefAltGrid::CArDefAltGrid(wxWindow* dialog, CArDefAltGridModel& model, wxWindowID id)
    : CArGrid(dialog, id), m_model(model), m_table(std::make_unique<CArDefAltTable>(*this))
{
    // The grid holds one reference of its own to each of the two editors until its destructor; the
    // cells that use them share the same objects.
    m_headingEditor = new CHeadingEditor(*this);
    m_comboEditor = new CPGridCombo2(*this, true);
    SetRowLabelSize(0);
    SetColumnResize(false);
}

CArDefAltGrid::~CArDefAltGrid()
{
    // An open editor is hidden without storing its text, and the flag is cleared by hand so that
    // the rest of the teardown does not take the cell as still being edited.
    if (IsCellEditControlEnabled())
    {
        HideCellEditControl();
        m_cellEditCtrlEnabled = false;
    }
    m_headingEditor->DecRef();
    m_comboEditor->DecRef();
    // m_table is destroyed before the base grid is, so the base must have let go of it by then.
    SetData(nullptr);
}

void CArDefAltGrid::Init(const CArFieldMan* fields)
{
    if (fields)
        m_model.SetFieldPlaceholders(CArDefAltGridModel::FieldPlaceholders(*fields));
    AttachToDialog(*m_table);
    // The table's height is -1 until this point. Redraw comes after it so that the rows are read
    // with the raised height, for example 20 + 6 = 26.
    m_table->m_rowHeight = GetDefaultRowSize() + kRowHeightExtra;
    Redraw();
}

void CArDefAltGrid::Redraw()
{
    RefreshFromData();
    LayoutColumns();
}

void CArDefAltGrid::LayoutColumns()
{
    if (!GetData() || GetNumberCols() < CArDefAltRows::kColCount)
        return;
    BeginBatch();
    SetColSize(CArDefAltRows::kColPeriod, FromDIP(100));
    SetColSize(CArDefAltRows::kColType, FromDIP(120));
    SetColSize(CArDefAltRows::kColWidth, FromDIP(70));
    // 291 covers the three fixed columns (100 + 120 + 70 = 290) and one pixel more. At 96 DPI a
    // client width of 600 leaves 309 for the heading; a width of 300 would leave 9, so the minimum
    // of 40 applies.
    SetColSize(CArDefAltRows::kColHeading, std::max(FromDIP(40), GetClientSize().x - FromDIP(291)));
    EndBatch();
}

void CArDefAltGrid::AdjustCellAttr(wxGridCellAttr& attr, int row, int col)
{
    CArGrid::AdjustCellAttr(attr, row, col);
    const int control = CArDefAltGridModel::CellControl(col);
    wxGridCellEditor* editor = nullptr;
    if (control == defalt::kCtrlHeading)
        editor = m_headingEditor;
    else if (control == defalt::kCtrlPeriod || control == defalt::kCtrlType)
        editor = m_comboEditor;
    if (editor)
    {
        // SetEditor takes over a reference. Without this extra one the attribute would use up the
        // grid's own, and the shared editor would be deleted too early.
        editor->IncRef();
        attr.SetEditor(editor);
    }
}

int CArDefAltGrid::SetColumnCount(int count)
{
    // The pending edit belongs to a row that the new count may remove, so it is stored before the
    // model changes.
    if (IsCellEditControlEnabled())
        CommitCurrentCell();
    int row = GetGridCursorRow();
    const int shown = m_model.SetColumnCount(count, row);
    RowsChanged(row);
    RefreshFromData();
    LayoutColumns();
    return shown;
}

bool CArDefAltGrid::MayChangeRows()
{
    // The dialog answers with its change permission.
    return SendToOwner(UM_CTRLMAYINPUT, GetId(), 0) != 0;
}

bool CArDefAltGrid::RunCommand(int command)
{
    // An edit that cannot be stored stops the command before the owner is asked or a row is
    // touched.
    if (IsCellEditControlEnabled() && !CommitCurrentCell())
        return false;
    if (GetGridCursorRow() < 0 || !MayChangeRows())
        return false;
    int row = GetGridCursorRow();
    if (!m_model.RunCommand(command, row))
        return false;
    RowsChanged(row);
    RefreshFromData();
    LayoutColumns();
    return true;
}

// Call it before RefreshFromData, while the window still has its old rows. With three rows shown,
// a currentRow of 3 is not there yet and the cursor stays; a currentRow of 1 moves it. The
// listener is told the count in both cases, also when the change came through SetColumnCount.
void CArDefAltGrid::RowsChanged(int currentRow)
{
    // The cursor moves while the row it goes to still exists in the window.
    const int col = std::max(0, GetGridCursorCol());
    if (currentRow >= 0 && currentRow < GetNumberRows() && currentRow != GetGridCursorRow())
        SetGridCursor(currentRow, col);
    if (m_countChanged)
        m_countChanged(m_model.GetShownCount());
}

// Null when the parent does not implement the hooks, so callers need a fallback. They ask with the
// grid's own id, not the combo's.
IComboHooks* CArDefAltGrid::DialogHooks() const
{
    return dynamic_cast<IComboHooks*>(GetParent());
}

SGridComboCell CArDefAltGrid::GetComboCell() const
{
    return {GetId(), GetGridCursorRow(), GetGridCursorCol()};
}

// Answers true even without hooks, and the column is then 0. The text answers below likewise
// become empty, and the list is left as it is.
bool CArDefAltGrid::GetCellComboTextColumn(const SGridComboCell&, int& column)
{
    IComboHooks* hooks = DialogHooks();
    column = hooks ? hooks->GetComboTextColumn(GetId()) : 0;
    return true;
}

bool CArDefAltGrid::FormatCellComboItemText(const SGridComboCell&, const std::string& item, std::string& out)
{
    IComboHooks* hooks = DialogHooks();
    out = hooks ? hooks->FormatComboItemText(GetId(), item) : std::string();
    return true;
}

bool CArDefAltGrid::FillCellComboList(const SGridComboCell&, CPComboDialogList* list, const std::string& filter,
                                      bool notTyping)
{
    if (IComboHooks* hooks = DialogHooks())
        hooks->FillComboList(GetId(), list, filter, notTyping);
    return true;
}

bool CArDefAltGrid::GetCellComboColumnTitles(const SGridComboCell&, std::string& titles)
{
    IComboHooks* hooks = DialogHooks();
    titles = hooks ? hooks->GetComboColumnTitles(GetId()) : std::string();
    return true;
}

const CPColumnDef* CArDefAltGrid::GetCellComboColumns(const SGridComboCell&)
{
    IComboHooks* hooks = DialogHooks();
    return hooks ? hooks->GetComboColumns(GetId()) : nullptr;
}

bool CArDefAltGrid::ProcessComboKey(int key, bool shift)
{
    if (!IsCellEditControlEnabled())
        return false;
    if (key == WXK_ESCAPE)
    {
        // Closing the editor also saves it. Resetting first makes the text equal the start text,
        // so EndEdit reports no change and the typed text is dropped.
        if (wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol()))
        {
            editor->Reset();
            // GetCellEditor returns the editor with a reference added for the caller.
            editor->DecRef();
        }
        DisableCellEditControl();
        SetFocus();
        return true;
    }
    // A failed commit still counts the key as handled, so the cursor does not leave the cell whose
    // text was refused.
    if (!CommitCurrentCell())
        return true;
    SetFocus();
    // A key outside these cases commits the cell and returns the focus to the grid without asking
    // for a move.
    switch (key)
    {
    case WXK_TAB: MoveByKey(shift ? GRIDDIR_LEFT : GRIDDIR_RIGHT, 9); break;
    case WXK_LEFT: MoveByKey(GRIDDIR_LEFT, 0); break;
    case WXK_RIGHT: MoveByKey(GRIDDIR_RIGHT, 0); break;
    case WXK_UP: MoveByKey(GRIDDIR_UP, 0); break;
    default: break;
    }
    return true;
}

// Stores the text while the editor stays open, unlike ProcessComboKey, which hands the focus back
// to the grid.
void CArDefAltGrid::StoreComboCell()
{
    if (IsCellEditControlEnabled())
        SaveEditControlValue();
}
