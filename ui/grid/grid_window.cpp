#include "ui/grid/grid_window.h"
#include "ui/ctrl/empty_hint.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>
#include <wx/settings.h>

#include "ui/ctrl/menu_shortcut.h"
#include "ui/ctrl/text_context_menu.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/grid/grid_cell_handler.h"
#include "ui/grid/grid_cells.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/extended_dialog.h"

wxDEFINE_EVENT(EVT_GRID_NOTIFY, CGridNotifyEvent);

namespace
{
// A cell control the user types text into (a combo with an edit part too).
bool IsTextControl(int control)
{
    return control == GRIDCTRL_EDIT || control == GRIDCTRL_COMBO || control == GRIDCTRL_DIALOG_COMBO ||
           control == GRIDCTRL_DATE;
}

// The text field of a cell editor's window: the window, or the edit part
// of a drop-down combo made of several windows.
wxTextEntry* TextEntryOf(wxWindow* window)
{
    if (!window)
        return nullptr;
    if (auto* text = dynamic_cast<wxTextEntry*>(window))
        return text;
    for (wxWindow* child : window->GetChildren())
        if (wxTextEntry* text = TextEntryOf(child))
            return text;
    return nullptr;
}

std::string ToUtf8(const wxString& s) { return std::string(s.utf8_str()); }
wxString FromUtf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }

wxColour ToColour(GridColor c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int ToWxHorz(int a) { return a == 1 ? wxALIGN_CENTRE : (a == 2 ? wxALIGN_RIGHT : wxALIGN_LEFT); }
int ToWxVert(int a) { return a == 1 ? wxALIGN_CENTRE : (a == 2 ? wxALIGN_BOTTOM : wxALIGN_TOP); }

bool IsButtonStatic(int control)
{
    return control == GRIDCTRL_BTN_STATIC || control == GRIDCTRL_BTN_STATIC_PLAIN ||
           control == GRIDCTRL_BTN_STATIC2 || control == GRIDCTRL_BTN_STATIC2_HIDE;
}
} // namespace

// The table wxGrid reads: rows, columns, texts, titles and per-cell attributes,
// all asked of the bound data for the cells wxGrid is about to show.
class CGridTable : public wxGridTableBase
{
public:
    explicit CGridTable(CPGrid& grid) : m_grid(grid)
    {
        m_edit = new CPGridEdit(grid);
        m_combo = new CPGridCombo(grid, true);
        m_list = new CPGridCombo(grid, false);
        m_date = new CPGridDateEdit(grid);
        m_check = new CPGridCheckButton(grid);
        m_button = new CPGridBtnStatic(false);
        m_plainButton = new CPGridBtnStatic(true);
    }
    ~CGridTable() override
    {
        m_edit->DecRef();
        m_combo->DecRef();
        m_list->DecRef();
        m_date->DecRef();
        m_check->DecRef();
        m_button->DecRef();
        m_plainButton->DecRef();
    }

    int GetNumberRows() override { return (m_data && m_rows >= 0) ? m_rows : 0; }
    int GetNumberCols() override { return (m_data && m_cols >= 0) ? m_cols : 0; }
    wxString GetValue(int row, int col) override
    {
        if (!m_data || row < 0 || col < 0 || row >= m_rows || col >= m_cols)
            return {};
        std::string text;
        m_data->GetCellText(text, row, col);
        return FromUtf8(text);
    }
    // Stores have happened (or been refused) in the changing event already.
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int col) override
    {
        if (!m_data || col < 0)
            return {};
        return FromUtf8(BuildColumnTitleStyle(*m_data, col, col == m_grid.GetGridCursorCol()).value);
    }
    wxString GetRowLabelValue(int row) override
    {
        if (!m_data || row < 0)
            return {};
        std::string text;
        m_data->GetRowTitle(text, row);
        return FromUtf8(text);
    }
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override;

    // Reads the data's size; answers whether it changed.
    void Resync(int& oldRows, int& oldCols)
    {
        oldRows = m_rows;
        oldCols = m_cols;
        m_rows = m_data ? m_data->GetRowCount() : 0;
        m_cols = m_data ? m_data->GetColCount() : 0;
    }

    CPGridData* m_data = nullptr;
    int m_rows = 0, m_cols = 0;

private:
    CPGrid& m_grid;
    CPGridEdit* m_edit;
    CPGridCombo* m_combo;
    CPGridCombo* m_list;
    CPGridDateEdit* m_date;
    CPGridCheckButton* m_check;
    CPGridBtnStatic* m_button;
    CPGridBtnStatic* m_plainButton;
};

wxGridCellAttr* CGridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind)
{
    if (!m_data || row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return nullptr;
    const bool current = row == m_grid.GetGridCursorRow() && col == m_grid.GetGridCursorCol();
    const CGridCellStyle style = BuildDataCellStyle(*m_data, row, col, current);
    auto* attr = new wxGridCellAttr;
    attr->SetBackgroundColour(ToColour(style.interior));
    attr->SetTextColour(ToColour(style.textColor));
    if (style.bold || style.italic)
    {
        wxFont font = m_grid.GetDefaultCellFont();
        if (style.bold)
            font.MakeBold();
        if (style.italic)
            font.MakeItalic();
        attr->SetFont(font);
    }
    attr->SetAlignment(ToWxHorz(style.horzAlignment), ToWxVert(style.vertAlignment == 0 ? 1 : style.vertAlignment));
    attr->SetOverflow(false);
    switch (style.control)
    {
    case GRIDCTRL_COMBO:
        m_combo->IncRef();
        attr->SetEditor(m_combo);
        break;
    case GRIDCTRL_COMBO_LIST:
        m_list->IncRef();
        attr->SetEditor(m_list);
        break;
    case GRIDCTRL_DATE:
        m_date->IncRef();
        attr->SetEditor(m_date);
        break;
    case GRIDCTRL_CHECK:
        m_check->IncRef();
        attr->SetRenderer(m_check);
        break;
    default:
        if (IsButtonStatic(style.control))
        {
            CPGridBtnStatic* renderer = style.control == GRIDCTRL_BTN_STATIC_PLAIN ? m_plainButton : m_button;
            renderer->IncRef();
            attr->SetRenderer(renderer);
        }
        else
        {
            m_edit->IncRef();
            attr->SetEditor(m_edit);
        }
        break;
    }
    // Check boxes and button cells change through clicks, never a text editor.
    attr->SetReadOnly(style.readOnly || style.control == GRIDCTRL_CHECK || IsButtonStatic(style.control));

    const CGridRange covered = m_data->GetCoveredCells(row + 1, col + 1);
    if (covered.top != covered.bottom || covered.left != covered.right)
    {
        if (covered.top == row + 1 && covered.left == col + 1)
            attr->SetSize(covered.bottom - covered.top + 1, covered.right - covered.left + 1);
        else
            attr->SetSize(covered.top - (row + 1), covered.left - (col + 1));
    }
    m_grid.AdjustCellAttr(*attr, row, col);
    return attr;
}

// ---- construction and binding ------------------------------------------------------------

CPGrid::CPGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxGrid(parent, id, pos, size, wxWANTS_CHARS | wxBORDER_SUNKEN)
{
    m_table = new CGridTable(*this);
    SetTable(m_table, true, wxGridSelectCells);
    DisableDragRowSize();
    SetCellHighlightPenWidth(1);
    Bind(wxEVT_GRID_CELL_CHANGING, &CPGrid::OnCellChanging, this);
    Bind(wxEVT_GRID_EDITOR_SHOWN, &CPGrid::OnEditorShown, this);
    Bind(wxEVT_GRID_SELECT_CELL, &CPGrid::OnSelectCell, this);
    Bind(wxEVT_CHAR_HOOK, &CPGrid::OnCharHook, this);
    Bind(wxEVT_CONTEXT_MENU, &CPGrid::OnEditorContextMenu, this);
    Bind(wxEVT_IDLE, &CPGrid::ReleaseEditorMenuGuard, this);
    Bind(wxEVT_IDLE, &CPGrid::LayoutColumnsWhenEditorClosed, this);
    Bind(wxEVT_KEY_DOWN, &CPGrid::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CPGrid::OnChar, this);
    Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &CPGrid::OnLabelLeftClick, this);
    Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &CPGrid::OnLabelRightClick, this);
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &CPGrid::OnCellLeftClick, this);
    Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CPGrid::OnCellRightClick, this);
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CPGrid::OnCellDoubleClick, this);
    Bind(wxEVT_GRID_COL_SIZE, &CPGrid::OnColSize, this);
    Bind(wxEVT_SIZE, &CPGrid::OnSize, this);
    Bind(wxEVT_MENU, &CPGrid::OnMenuCommand, this);
    // Bound after the menu handler, so called before it.
    Bind(wxEVT_MENU, &CPGrid::OnCellEditCommand, this, EDITCMD_CLEAR, EDITCMD_UNDO);
    GetGridWindow()->Bind(wxEVT_MOTION, &CPGrid::OnGridMotion, this);
    GetGridSettings().windowColor = [] {
        const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        return static_cast<GridColor>(c.Red() | (c.Green() << 8) | (c.Blue() << 16));
    }();
}

CPGrid::~CPGrid()
{
    // wxGrid would otherwise hide an open editor through the default editor,
    // which was never created. Nothing is stored on the way out.
    PutAwayEditor();
    if (m_data)
    {
        m_data->SaveColumnWidths();
        if (m_data->GetGrid() == this)
            m_data->BindGrid(nullptr);
    }
    m_data = nullptr;
    if (m_table)
        m_table->m_data = nullptr;
}

bool CPGrid::AttachData(CPGridData* data, CGridMarkList* marks, int templateId)
{
    if (!data)
        return false;
    SetData(data);
    data->SetMarkList(marks);
    if (templateId != 0)
    {
        data->SetWidthKey(FormatArgs("CWidth%d", templateId * 65536 + GetId()));
        data->LoadColumnWidths();
    }
    LayoutColumns();
    return true;
}

void CPGrid::SetData(CPGridData* data)
{
    // The open cell belongs to the data that goes (a refused text may still
    // be in its editor).
    PutAwayEditor();
    if (m_data && m_data != data && m_data->GetGrid() == this)
        m_data->BindGrid(nullptr);
    m_data = data;
    if (m_data)
        m_data->BindGrid(this);
    m_table->m_data = m_data;
    RefreshFromData();
    if (GetNumberRows() > 0 && GetNumberCols() > 0)
        SetGridCursor(0, 0);
}

void CPGrid::RefreshFromData()
{
    BeginBatch();
    int oldRows = 0, oldCols = 0;
    m_table->Resync(oldRows, oldCols);
    const int rows = m_table->m_rows, cols = m_table->m_cols;
    // An editor over a cell that is no longer there cannot be hidden the way
    // wxGrid hides it, through that cell's look.
    if (IsCellEditControlEnabled() && (GetGridCursorRow() >= rows || GetGridCursorCol() >= cols))
        PutAwayEditor();
    // wxGrid unfreezes only while the frozen rows and columns still exist,
    // and paints frozen ones that are gone: they thaw before they go (and
    // freeze again below when the data still has them).
    if ((GetNumberFrozenRows() > 0 && GetNumberFrozenRows() >= rows) ||
        (GetNumberFrozenCols() > 0 && GetNumberFrozenCols() >= cols))
        FreezeTo(0, 0);
    if (rows < oldRows)
        {
        wxGridTableMessage message(m_table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows, oldRows - rows);
        ProcessTableMessage(message);
    }
    else if (rows > oldRows)
        {
        wxGridTableMessage message(m_table, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - oldRows);
        ProcessTableMessage(message);
    }
    if (cols < oldCols)
        {
        wxGridTableMessage message(m_table, wxGRIDTABLE_NOTIFY_COLS_DELETED, cols, oldCols - cols);
        ProcessTableMessage(message);
    }
    else if (cols > oldCols)
        {
        wxGridTableMessage message(m_table, wxGRIDTABLE_NOTIFY_COLS_APPENDED, cols - oldCols);
        ProcessTableMessage(message);
    }
    ApplyGridSettings();
    EndBatch();
    ForceRefresh();
}

void CPGrid::ApplyGridSettings()
{
    if (!m_data)
    {
        // Without data no row or column stays frozen over cells that are gone.
        ApplyFrozenCells();
        return;
    }
    SetRowLabelSize(m_data->HasRowTitles() ? m_data->GetRowTitleWidth() : 0);
    SetLabelBackgroundColour(ToColour(m_data->GetTitleBackColor()));
    SetGridLineColour(ToColour(m_data->GetGridLineColor()));
    EnableGridLines(m_data->ShowVertLines() || m_data->ShowHorzLines());
    wxFont labelFont = GetDefaultCellFont();
    if (m_data->AreTitlesBold())
        labelFont.MakeBold();
    SetLabelFont(labelFont);
    SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    // The title row is as high as the title of most lines needs
    // ("Kontroll-\r\nbalansräkning" takes two).
    if (m_data->HasColumnTitles())
    {
        int lines = 1;
        for (int c = 0; c < m_table->m_cols; ++c)
        {
            const std::string title = BuildColumnTitleStyle(*m_data, c, false).value;
            lines = std::max(lines, 1 + static_cast<int>(std::count(title.begin(), title.end(), '\n')));
        }
        wxClientDC dc(this);
        dc.SetFont(labelFont);
        SetColLabelSize(std::max({GetDefaultRowSize() + 4, 22, lines * dc.GetCharHeight() + 6}));
    }
    else
        SetColLabelSize(0);
    ShowScrollbars(m_data->HideHorzScrollBar() ? wxSHOW_SB_NEVER : wxSHOW_SB_DEFAULT,
                   m_data->HideVertScrollBar() ? wxSHOW_SB_NEVER : wxSHOW_SB_DEFAULT);
    const int percent = m_data->GetDefaultRowHeightPercent();
    SetDefaultRowSize(std::max(GetCharHeight() + 6, 18) * percent / 100, true);
    for (int r = 0; r < m_table->m_rows; ++r)
    {
        const int h = m_data->GetRowHeight(r);
        if (h >= 0)
            SetRowSize(r, h);
    }
    if (m_data->m_sortColumn >= 0 && m_data->m_sortColumn < m_table->m_cols)
        SetSortingColumn(m_data->m_sortColumn, m_data->m_descending == 0);
    else
        UnsetSortingColumn();
    ApplyFrozenCells();
}

void CPGrid::ApplyFrozenCells()
{
    const int frozenRows = m_data ? std::min(m_data->GetFrozenRowCount(), m_table->m_rows) : 0;
    const int frozenCols = m_data ? std::min(m_data->GetFrozenColCount(), m_table->m_cols) : 0;
    // wxGrid refuses frozen areas that do not fit yet; sizing tries again.
    if (frozenRows != GetNumberFrozenRows() || frozenCols != GetNumberFrozenCols())
        FreezeTo(frozenRows, frozenCols);
}

// ---- CPGridLink --------------------------------------------------------------------------

bool CPGrid::GetCurCell(int& row, int& col) const
{
    row = GetGridCursorRow();
    col = GetGridCursorCol();
    return row >= 0 && col >= 0 && row < GetNumberRows() && col < GetNumberCols();
}

bool CPGrid::SetCurCell(int row, int col, unsigned)
{
    if (row < 0 || col < 0 || row >= GetNumberRows() || col >= GetNumberCols())
        return false;
    SetGridCursor(row, col);
    MakeCellVisible(row, col);
    return GetGridCursorRow() == row && GetGridCursorCol() == col;
}

bool CPGrid::SetCurCellQuiet(int row, int col)
{
    return m_data ? m_data->SetCurCellQuiet(row, col) : false;
}

bool CPGrid::ReselectCurCell()
{
    int r, c;
    if (!GetCurCell(r, c))
        return false;
    return SetCurCell(r, c, kCurCellShow);
}

bool CPGrid::HasFocusWithin() const
{
    for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == this)
            return true;
    return false;
}

bool CPGrid::CommitCurrentCell()
{
    if (!IsCellEditControlEnabled())
        return true;
    m_lastStore = EStoreResult::Stored;
    SaveEditControlValue();
    if (m_lastStore != EStoreResult::Stored)
        return false; // the editor stays open with the user's text
    DisableCellEditControl();
    return true;
}

int CPGrid::GetClientWidth() const
{
    // The grid's client area holds the titles and the cell windows; its scroll
    // bars lie outside it.
    return GetClientSize().x;
}

int CPGrid::GetKitColumnWidth(int kitCol) const
{
    if (kitCol == 0)
        return GetRowLabelSize();
    return kitCol - 1 < GetNumberCols() ? GetColSize(kitCol - 1) : 0;
}

void CPGrid::LayoutColumns()
{
    if (!m_data || m_inLayout)
        return;
    // Sizing the columns to their texts closes an open cell's editor and
    // stores its text: a layout asked for after a resize, while the user has
    // begun typing into a cell, would take the typed key away with the
    // editor. It waits until the editor has closed.
    if (IsCellEditControlEnabled())
    {
        m_layoutAfterEdit = true;
        return;
    }
    m_layoutAfterEdit = false;
    m_inLayout = true;
    BeginBatch();
    // The visible data area with the row titles, scroll bars excluded.
    const int width = GetClientWidth();
    const CColumnLayout layout = ComputeColumnLayout(*m_data, std::max(width, 1));
    if (layout.rowTitleWidth >= 0)
        SetRowLabelSize(layout.rowTitleWidth);
    if (m_data->FitsColumnsToText() && GetNumberCols() > 0)
    {
        // The texts are measured once per row count; a resize only shares
        // out the width again.
        if (static_cast<int>(m_textWidths.size()) != GetNumberCols() || m_textWidthRows != GetNumberRows())
        {
            AutoSizeColumns(false);
            m_textWidths.clear();
            for (int c = 0; c < GetNumberCols(); ++c)
                m_textWidths.push_back(GetColSize(c));
            m_textWidthRows = GetNumberRows();
        }
        const int available = width - (layout.rowTitleWidth >= 0 ? GetRowLabelSize() : 0) - 1;
        const std::vector<int> widths =
            FitTextColumnWidths(m_textWidths, available, m_data->GetFillColumn(), m_data->GetSharedFillColumn());
        for (std::size_t c = 0; c < widths.size(); ++c)
            SetColSize(static_cast<int>(c), widths[c]);
    }
    else if (layout.fitToContent)
    {
        AutoSizeColumns(false);
        if (GetNumberCols() > 0)
        {
            int rest = 0;
            for (int c = 1; c < GetNumberCols(); ++c)
                rest += GetColSize(c);
            const int first = width - GetRowLabelSize() - rest - 1;
            if (first > GetColSize(0))
                SetColSize(0, first);
        }
    }
    else
        for (size_t c = 0; c < layout.widths.size() && static_cast<int>(c) < GetNumberCols(); ++c)
            SetColSize(static_cast<int>(c), std::max(layout.widths[c], 0));
    EndBatch();
    m_inLayout = false;
    if (m_data->GetColumnWidthMode() != 0)
        PostToOwner(UM_GRIDCOLUMNSLAIDOUT, 0, 0);
}

void CPGrid::FitRowHeights()
{
    if (!m_data || m_data->IsRowFitSuspended() || !m_data->AutoFitRowHeights())
        return;
    AutoSizeRows(false);
    ForceRefresh();
}

void CPGrid::InvalidateRow(int row)
{
    if (row >= 0 && row < GetNumberRows())
        RefreshBlock(row, 0, row, std::max(GetNumberCols() - 1, 0));
}

void CPGrid::InvalidateCell(int row, int col)
{
    if (row >= 0 && col >= 0 && row < GetNumberRows() && col < GetNumberCols())
        RefreshBlock(row, col, row, col);
}

std::string CPGrid::GetActiveControlText() const
{
    if (!IsCellEditControlEnabled())
        return {};
    wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
    const std::string text = editor ? ToUtf8(editor->GetValue()) : std::string();
    if (editor)
        editor->DecRef();
    return text;
}

long CPGrid::SendToOwner(int message, long wparam, long lparam)
{
    wxWindow* owner = GetParent();
    if (!owner)
        return 0;
    CGridNotifyEvent event(EVT_GRID_NOTIFY, GetId());
    event.SetEventObject(this);
    event.message = message;
    event.wparam = wparam;
    event.lparam = lparam;
    owner->GetEventHandler()->ProcessEvent(event);
    return event.answer;
}

void CPGrid::PostToOwner(int message, long wparam, long lparam)
{
    wxWindow* owner = GetParent();
    if (!owner)
        return;
    auto* event = new CGridNotifyEvent(EVT_GRID_NOTIFY, GetId());
    event->SetEventObject(this);
    event->message = message;
    event->wparam = wparam;
    event->lparam = lparam;
    wxQueueEvent(owner->GetEventHandler(), event);
}

void CPGrid::DataDestroyed()
{
    PutAwayEditor();
    m_data = nullptr;
    m_table->m_data = nullptr;
    RefreshFromData();
}

// ---- editing -------------------------------------------------------------------------------

void CPGrid::DropCellEdit()
{
    PutAwayEditor();
}

void CPGrid::PutAwayEditor()
{
    // A refused text waiting to come back into its editor stays away too.
    ++m_putAways;
    if (!IsCellEditControlEnabled())
    {
        ForgetShownEditor();
        return;
    }
    // Cleared first: the editor losing the focus must not store its text.
    m_cellEditCtrlEnabled = false;
    if (m_shownEditor && m_shownEditor->IsCreated())
    {
        wxWindow* control = m_shownEditor->GetWindow();
        wxWindow* focus = wxWindow::FindFocus();
        if (control && focus && control->IsDescendant(focus))
            GetGridWindow()->SetFocus();
        m_shownEditor->Show(false);
    }
    ForgetShownEditor();
}

void CPGrid::ForgetShownEditor()
{
    if (m_shownEditor)
        m_shownEditor->DecRef();
    m_shownEditor = nullptr;
}

bool CPGrid::MayInput()
{
    int r, c;
    if (m_data && GetCurCell(r, c) && m_data->IsCellReadOnly(r, c))
    {
        m_data->OnReadOnlyInput(r, c);
        return false;
    }
    if (SendToOwner(UM_CTRLMAYINPUT, GetId(), 0) == 0)
    {
        SendToOwner(UM_CTRLREFUSED, GetId(), 0);
        return false;
    }
    return true;
}

void CPGrid::OnEditorShown(wxGridEvent& event)
{
    if (!m_data || !m_data->AnswerCellQuery(event.GetRow() + 1, event.GetCol() + 1) || !MayInput())
    {
        event.Veto();
        return;
    }
    ForgetShownEditor();
    m_shownEditor = GetCellEditor(event.GetRow(), event.GetCol());
    event.Skip();
}

void CPGrid::ReportRefusedStore(EStoreResult result, int row, int col, const wxString& text)
{
    m_lastStore = result;
    ++m_refusals;
    wxBell();
    SendToOwner(UM_CTRLREFUSED, GetId(), 0);
    // Reopen the editor with what the user typed, so that the edit is not
    // lost, unless the edit was put away in the meantime.
    CallAfter([this, row, col, text, putAways = m_putAways] { ReopenRefusedEdit(row, col, text, putAways); });
}

void CPGrid::ReopenRefusedEdit(int row, int col, const wxString& text, unsigned putAways)
{
    if (!m_data || putAways != m_putAways || row >= GetNumberRows() || col >= GetNumberCols())
        return;
    // The focus left for another page: an editor opened now would take the
    // focus and pull its page back. It opens with the text once shown again.
    if (!IsShownOnScreen())
    {
        if (!m_reopenWhenShown)
            Bind(wxEVT_IDLE, &CPGrid::OnIdleReopen, this);
        m_reopenWhenShown = [this, row, col, text, putAways] { ReopenRefusedEdit(row, col, text, putAways); };
        return;
    }
    {
        wxGridCellEditor* editor = GetCellEditor(row, col);
        auto* edit = dynamic_cast<wxGridCellTextEditor*>(editor);
        // A text editor still open on the cell keeps the text: moving the
        // cursor onto the cell it is on would close it and store (and ask)
        // once more. A list cell opens afresh on its stored value.
        if (!edit || !IsCellEditControlEnabled() || GetGridCursorRow() != row || GetGridCursorCol() != col)
        {
            SetGridCursor(row, col);
            EnableCellEditControl();
        }
        if (edit)
            if (auto* text_ctrl = dynamic_cast<wxTextCtrl*>(edit->GetWindow()))
                text_ctrl->ChangeValue(text);
        if (editor)
            editor->DecRef();
    }
}

void CPGrid::OnIdleReopen(wxIdleEvent& event)
{
    event.Skip();
    if (!IsShownOnScreen())
        return;
    Unbind(wxEVT_IDLE, &CPGrid::OnIdleReopen, this);
    std::function<void()> reopen;
    reopen.swap(m_reopenWhenShown);
    CallAfter(reopen);
}

void CPGrid::OnCellChanging(wxGridEvent& event)
{

    if (!m_data)
    {
        event.Veto();
        return;
    }
    const int row = event.GetRow(), col = event.GetCol();
    const wxString text = event.GetString();
    const EStoreResult result = StoreThroughData(*m_data, this, row, col, ToUtf8(text));
    // A store that asks the user opens a window, which takes the focus from
    // the editor; the toolkit then closes the editor and stores again from
    // within the first store. The first store decides alone (a refusal puts
    // the text back in the editor), so the user hears of it once.
    if (result == EStoreResult::Busy)
    {
        m_lastStore = result;
        event.Veto();
        return;
    }
    if (result != EStoreResult::Stored)
    {
        event.Veto();
        // The editor took the text as offered; refused, it is a change
        // still to be stored when the editor closes.
        if (auto* edit = dynamic_cast<CPGridEdit*>(m_shownEditor))
            edit->TakeBackOffer(GetCellValue(row, col));
        ReportRefusedStore(result, row, col, text);
        return;
    }
    m_lastStore = EStoreResult::Stored;
    m_data->OnCellModified(row, col);
    const long id = GetId() + 0x3000000L;
    SendToOwner(UM_CTRLCHANGED, id, 0);
    SendToOwner(UM_CTRLSELCHANGED, id, 0);
    CallAfter([this, row] {
        if (!m_data)
            return;
        int oldRows, oldCols;
        m_table->Resync(oldRows, oldCols);
        if (oldRows != m_table->m_rows || oldCols != m_table->m_cols)
        {
            m_table->m_rows = oldRows;
            m_table->m_cols = oldCols;
            RefreshFromData();
        }
        else
            InvalidateRow(row); // a store may fill other cells of its row
        FitRowHeights();
    });
    event.Skip();
}

bool CPGrid::ToggleCheckCell(int row, int col)
{
    if (!m_data || row < 0 || col < 0 || row >= GetNumberRows() || col >= GetNumberCols())
        return false;
    if (m_data->GetCellControl(row, col) != GRIDCTRL_CHECK || m_data->IsCellReadOnly(row, col))
        return false;
    if (SendToOwner(UM_CTRLMAYINPUT, GetId(), 0) == 0)
        return false;
    std::string value, checked, unchecked;
    bool triState = false;
    m_data->GetCellText(value, row, col);
    m_data->GetCheckValues(row, col, checked, unchecked, triState);
    std::string next = checked;
    if (value == checked)
        next = unchecked;
    else if (triState && value == unchecked)
        next.clear();
    const EStoreResult result = StoreThroughData(*m_data, this, row, col, next);
    if (result != EStoreResult::Stored)
    {
        m_lastStore = result;
        wxBell();
        SendToOwner(UM_CTRLREFUSED, GetId(), 0);
        return false;
    }
    const long id = GetId() + 0x3000000L;
    SendToOwner(UM_CTRLCHANGED, id, 0);
    SendToOwner(UM_CTRLSELCHANGED, id, 0);
    // A tick may fill other cells of its row (a ready action takes today's
    // date and the user's signature): the whole row is drawn again.
    InvalidateRow(row);
    return true;
}

// ---- texts set from outside --------------------------------------------------------------

bool CPGrid::IsCurrentCellReadOnly()
{
    int r, c;
    return GetData() && GetCurCell(r, c) && GetData()->IsCellReadOnly(r, c);
}

bool CPGrid::SetCurrentCellText(const std::string& text)
{
    int r, c;
    CPGridData* data = GetData();
    if (!data || !GetCurCell(r, c))
        return false;
    if (SendToOwner(UM_CTRLMAYINPUT, GetId(), 0) == 0)
        return false;
    if (StoreThroughData(*data, this, r, c, text) != EStoreResult::Stored)
        return false;
    SendToOwner(UM_CTRLSELCHANGED, GetId(), 0);
    SendToOwner(UM_CTRLCHANGED, GetId(), 0);
    RefreshFromData();
    return true;
}

// ---- current cell and keys ----------------------------------------------------------------

void CPGrid::OnSelectCell(wxGridEvent& event)
{
    if (!m_data || m_inSelect)
    {
        event.Skip();
        return;
    }
    const int row = event.GetRow(), col = event.GetCol();
    if (m_data->IsCellReadOnly(row, col) && m_data->IsCellDisabled(row, col))
    {
        event.Veto();
        return;
    }
    const int oldRow = GetGridCursorRow(), oldCol = GetGridCursorCol();
    if (oldRow >= 0)
        m_data->OnCellLeft(oldRow, oldCol, row, col);
    event.Skip();
    m_inSelect = true;
    CallAfter([this, oldRow, oldCol, row, col] {
        m_inSelect = false;
        if (!m_data)
            return;
        m_data->OnCurrentRowMoved(oldRow, oldCol, row, col);
        SendToOwner(UM_CTRLSETFOCUS, (0x923L << 16) + GetId(), 0);
        if (m_data->IsCurrentTitleBold())
            GetGridColLabelWindow()->Refresh();
    });
}

void CPGrid::MoveByKey(int direction, int key)
{
    if (!m_data)
        return;
    int r, c;
    if (!GetCurCell(r, c))
    {
        r = 0;
        c = 0;
    }
    const CGridMove move = ComputeMove(*m_data, r, c, direction, key);
    switch (move.kind)
    {
    case CGridMove::Cell:
        SetCurCell(move.row, move.col, kCurCellShow);
        break;
    case CGridMove::FocusNext:
        Navigate(wxNavigationKeyEvent::IsForward);
        break;
    case CGridMove::FocusPrev:
        Navigate(wxNavigationKeyEvent::IsBackward);
        break;
    case CGridMove::None:
        break;
    }
}

void CPGrid::OnKeyDown(wxKeyEvent& event)
{
    if (!m_data)
    {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    const unsigned refusalsBefore = m_refusals;
    if (m_data->OnGridKey(key == WXK_RETURN || key == WXK_NUMPAD_ENTER ? 13 : key, true) )
        return;
    // The data's key handling stored the open cell and was refused: the user
    // has been told and the text stays in its editor. Moving on or closing
    // the editor, as the toolkit does with Enter and Tab, would store (and
    // ask) once more.
    if (m_refusals != refusalsBefore)
        return;
    if (key == WXK_ESCAPE)
    {
        if (IsCellEditControlEnabled())
        {
            event.Skip();
            return;
        }
        SendToOwner(GRIDMSG_COMMAND, wxID_CANCEL, 0);
        return;
    }
    if (key == WXK_F4 && !event.HasAnyModifiers())
    {
        if (!IsCellEditControlEnabled() && CanEnableCellControl())
            EnableCellEditControl();
        return;
    }
    int direction = 0;
    switch (key)
    {
    case WXK_LEFT: direction = GRIDDIR_LEFT; break;
    case WXK_RIGHT: direction = GRIDDIR_RIGHT; break;
    case WXK_UP: direction = GRIDDIR_UP; break;
    case WXK_DOWN: direction = GRIDDIR_DOWN; break;
    case WXK_TAB: direction = event.ShiftDown() ? GRIDDIR_LEFT : GRIDDIR_RIGHT; break;
    default: break;
    }
    if (direction == 0 || event.ControlDown() || (event.ShiftDown() && key != WXK_TAB))
    {
        event.Skip();
        return;
    }
    if (IsCellEditControlEnabled() && !CommitCurrentCell())
        return;
    MoveByKey(direction, key == WXK_TAB ? 9 : 0);
}

void CPGrid::OnCharHook(wxKeyEvent& event)
{
    // Esc in an open cell gives up that cell's edit and nothing else. The
    // windows around the grid see the key before the editor does and would
    // take it as their own Escape, storing the text once more on the way out
    // (a refused text asked about again, the window closed over the cell).
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxWindow* control = m_shownEditor && m_shownEditor->IsCreated() ? m_shownEditor->GetWindow() : nullptr;
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers() && IsCellEditControlEnabled() && control &&
        source && (source == control || control->IsDescendant(source)))
    {
        PutAwayEditor();
        int r, c;
        if (GetCurCell(r, c))
            InvalidateCell(r, c);
        return;
    }
    event.Skip();
}

void CPGrid::OnEditorContextMenu(wxContextMenuEvent& event)
{
    // The right-click menu of an open cell's editor leaves the edit open.
    // The menu takes the focus from the editor while it shows, which
    // wxGrid's cell handler would take for leaving the cell: the text would
    // be stored under the menu, and the next Esc would close the window
    // over it instead of giving up the edit.
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxWindow* control = m_shownEditor && m_shownEditor->IsCreated() ? m_shownEditor->GetWindow() : nullptr;
    if (!IsCellEditControlEnabled() || !control || !source || !(source == control || control->IsDescendant(source)))
    {
        event.Skip();
        return;
    }
    wxEvtHandler* handler = control->GetEventHandler();
    if (handler == control)
        handler = nullptr;
    if (handler)
        SetCellHandlerInSetFocus(handler, true);
    wxWeakRef<wxWindow> shown(control);
    const wxPoint screen = event.GetPosition();
    ShowTextContextMenu(source, screen == wxDefaultPosition ? wxPoint(1, 1) : source->ScreenToClient(screen));
    // A closed editor window took its cell handler with it.
    if (!shown || !handler || shown->GetEventHandler() != handler)
        return;
    // The toolkit reports the focus loss only when it is idle again, after
    // the menu: the cell handler keeps letting it pass until the editor has
    // the focus back (ReleaseEditorMenuGuard).
    m_menuEditor = shown;
    m_menuHandler = handler;
    if (IsCellEditControlEnabled())
        shown->SetFocus();
}

void CPGrid::ReleaseEditorMenuGuard(wxIdleEvent& event)
{
    event.Skip();
    if (!m_menuHandler)
        return;
    wxWindow* control = m_menuEditor.get();
    const wxWindow* focus = wxWindow::FindFocus();
    const bool focusBack = control && focus && (focus == control || control->IsDescendant(const_cast<wxWindow*>(focus)));
    // While no window has the focus (the menu's window has just gone) the
    // guard stays; a focus that went elsewhere meanwhile leaves the cell as
    // any focus loss does.
    if (!focusBack && !focus)
        return;
    if (control && control->GetEventHandler() == m_menuHandler)
        SetCellHandlerInSetFocus(m_menuHandler, false);
    m_menuHandler = nullptr;
    m_menuEditor = nullptr;
    if (!focusBack && IsCellEditControlEnabled())
        CommitCurrentCell();
}

void CPGrid::LayoutColumnsWhenEditorClosed(wxIdleEvent& event)
{
    event.Skip();
    if (!m_layoutAfterEdit || IsCellEditControlEnabled())
        return;
    LayoutColumns();
    ApplyFrozenCells();
}

void CPGrid::OnChar(wxKeyEvent& event)
{
    int r, c;
    if (!m_data || IsCellEditControlEnabled() || !GetCurCell(r, c))
    {
        event.Skip();
        return;
    }
    const int ch = event.GetUnicodeKey();
    const int control = m_data->GetCellControl(r, c);
    if (control == GRIDCTRL_CHECK && ch == ' ')
    {
        ToggleCheckCell(r, c);
        return;
    }
    if (OpenColumnSearch(r, c, ch))
        return;
    if (IsButtonStatic(control) && ch >= 32 && ch <= 255)
    {
        m_data->OnCellButton(r, c, ch);
        InvalidateCell(r, c);
        return;
    }
    event.Skip();
}

// ---- column search --------------------------------------------------------------------------

namespace
{
// The small search box over a column: every change of its text looks the
// text up in the column; Enter, Escape or leaving it closes it.
class CColumnSearchBox : public wxPopupTransientWindow
{
public:
    CColumnSearchBox(CPGrid& grid, int col, const wxString& first) : wxPopupTransientWindow(&grid), m_grid(grid), m_col(col)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_edit = new wxTextCtrl(this, wxID_ANY, first, wxDefaultPosition, wxSize(160, -1), wxTE_PROCESS_ENTER);
        sizer->Add(m_edit, 0, wxEXPAND | wxALL, 2);
        SetSizerAndFit(sizer);
        m_edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Search(); });
        m_edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Dismiss(); });
        m_edit->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE)
                Dismiss();
            else
                e.Skip();
        });
    }
    void Start()
    {
        Popup(m_edit);
        m_edit->SetInsertionPointEnd();
        Search();
    }
    wxTextCtrl* Edit() const { return m_edit; }

private:
    void Search()
    {
        if (CPGridData* data = m_grid.GetData())
        {
            std::string found;
            data->FindInColumn(found, ToUtf8(m_edit->GetValue()), m_col);
        }
    }
    void OnDismiss() override { m_grid.SetFocus(); }

    CPGrid& m_grid;
    int m_col;
    wxTextCtrl* m_edit;
};

bool IsSearchLetter(int ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == 0xC4 ||
           ch == 0xC5 || ch == 0xD6 || ch == 0xE4 || ch == 0xE5 || ch == 0xF6;
}
} // namespace

bool CPGrid::OpenColumnSearch(int row, int col, int ch)
{
    if (!m_data || !IsSearchLetter(ch) || !m_data->IsColumnSearchable(row, col))
        return false;
    if (m_searchBox)
        m_searchBox->Destroy();
    auto* box = new CColumnSearchBox(*this, col, wxString(wxUniChar(ch)));
    const wxRect cell = CellToRect(row, col);
    const wxPoint where = GetGridWindow()->ClientToScreen(CalcScrolledPosition(cell.GetBottomLeft()));
    box->Position(where, wxSize(0, 0));
    box->Start();
    m_searchBox = box;
    return true;
}

// ---- mouse -----------------------------------------------------------------------------------

void CPGrid::SortByColumn(int col)
{
    if (!m_data || col < 0 || col >= GetNumberCols())
        return;
    int r, c;
    if (!GetCurCell(r, c))
    {
        r = 0;
        c = 0;
    }
    if (!CommitCurrentCell())
        return;
    if (m_data->SortByColumn(col, r))
    {
        if (r >= 0 && r < GetNumberRows())
            SetCurCell(r, c, kCurCellShow);
        ApplyGridSettings();
        FitRowHeights();
        ForceRefresh();
    }
}

void CPGrid::OnLabelLeftClick(wxGridEvent& event)
{
    if (!m_data)
        return;
    if (event.GetRow() == -1 && event.GetCol() >= 0)
    {
        m_data->OnTitleActivated(event.GetCol());
        if (m_data->SortsOnTitleClick())
        {
            SortByColumn(event.GetCol());
            return;
        }
    }
    if (event.GetCol() != -1 || event.GetRow() != -1)
        m_data->OnGridClick(0, event.GetPosition().x, event.GetPosition().y);
}

void CPGrid::OnLabelRightClick(wxGridEvent& event)
{
    if (!m_data || event.GetRow() != -1 || !m_data->CanResetColumnWidths())
        return; // no menu over titles in the modes that keep no widths
    CGridMenu menu;
    m_data->AddTitleMenuItems(menu, event.GetCol());
    m_menuRow = m_menuCol = -1;
    ShowMenu(menu, event.GetPosition());
}

void CPGrid::OnCellLeftClick(wxGridEvent& event)
{
    if (!m_data)
    {
        event.Skip();
        return;
    }
    const int r = event.GetRow(), c = event.GetCol();
    const wxPoint p = event.GetPosition();
    if (m_data->OnCellClicked(r, c, p.x, p.y))
        return;
    const int control = m_data->GetCellControl(r, c);
    if (control == GRIDCTRL_CHECK)
    {
        SetGridCursor(r, c);
        ToggleCheckCell(r, c);
        return;
    }
    if (IsButtonStatic(control))
    {
        SetGridCursor(r, c);
        m_data->OnCellButton(r, c, -1);
        InvalidateCell(r, c);
        return;
    }
    event.Skip();
}

void CPGrid::OnCellRightClick(wxGridEvent& event)
{
    if (!m_data)
        return;
    const int r = event.GetRow(), c = event.GetCol();
    if (m_data->OnCellButtonEvent(r, c, event.GetPosition().x, event.GetPosition().y))
        return;
    CGridMenu menu;
    m_data->AddCellMenuItems(menu, r, c);
    m_menuRow = r;
    m_menuCol = c;
    ShowMenu(menu, event.GetPosition(), r, c);
}

void CPGrid::OnCellDoubleClick(wxGridEvent& event)
{
    if (!m_data)
        return;
    if (!m_data->OnCellDoubleClicked(event.GetRow(), event.GetCol()))
    {
        PostToOwner(UM_GRIDCELLDBLCLK, GetId(), 0);
        event.Skip();
    }
}

void CPGrid::OnColSize(wxGridSizeEvent& event)
{
    if (!m_data || m_inLayout)
        return;
    const int c = event.GetRowOrCol();
    if (!m_data->CanResizeColumn(c + 1, GetColSize(c)))
        return;
    if (static_cast<std::size_t>(c) < m_textWidths.size())
        m_textWidths[static_cast<std::size_t>(c)] = GetColSize(c);
    m_data->OnColumnResized(c, GetColSize(c));
    m_data->OnColumnsChanged(c + 1, GetColSize(c), 0);
    m_data->RefreshColumnLayout();
}

void CPGrid::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_data && m_data->IsWidthModeNot3())
        CallAfter([this] {
            LayoutColumns();
            ApplyFrozenCells();
        });
    else if (m_data)
        CallAfter([this] { ApplyFrozenCells(); });
}

std::string CPGrid::TitleTipFor(int row, int col)
{
    if (!m_data || row < 0 || col < 0 || row >= GetNumberRows() || col >= GetNumberCols())
        return {};
    if (m_data->GetCellControl(row, col) == GRIDCTRL_CHECK || !m_data->WantsTitleTip(row, col))
        return {};
    if (row == GetGridCursorRow() && col == GetGridCursorCol() && !m_data->IsCellReadOnly(row, col))
        return {};
    std::string text;
    bool suppress = false, force = false;
    m_data->GetTitleTipText(text, row, col, suppress, force);
    if (suppress || text.empty())
        return {};
    wxClientDC dc(GetGridWindow());
    dc.SetFont(GetDefaultCellFont());
    if (!force && dc.GetTextExtent(FromUtf8(text)).x + 4 <= GetColSize(col))
        return {}; // not clipped
    return text;
}

void CPGrid::OnGridMotion(wxMouseEvent& event)
{
    event.Skip();
    if (event.ButtonIsDown(wxMOUSE_BTN_ANY) || event.HasAnyModifiers())
        return;
    const wxPoint logical = CalcUnscrolledPosition(event.GetPosition());
    const int row = YToRow(logical.y), col = XToCol(logical.x);
    const std::string tip = TitleTipFor(row, col);
    if (tip != m_tipText)
    {
        m_tipText = tip;
        if (tip.empty())
            GetGridWindow()->UnsetToolTip();
        else
            GetGridWindow()->SetToolTip(FromUtf8(tip));
    }
}

// ---- menus and row commands --------------------------------------------------------------------

void CPGrid::ShowMenu(const CGridMenu& gridMenu, const wxPoint& where, int row, int col)
{
    // A text cell's menu works on the clicked cell, made current first.
    const bool textCell = m_data && row >= 0 && col >= 0 && IsTextControl(m_data->GetCellControl(row, col));
    if (textCell && (row != GetGridCursorRow() || col != GetGridCursorCol()))
        SetGridCursor(row, col);
    const bool editEntries = textCell && row == GetGridCursorRow() && col == GetGridCursorCol();
    if (!editEntries && !gridMenu.HasItems())
        return;
    CRButtonMenu& menu = BeginContextMenu(this, where.x, where.y);
    if (editEntries)
    {
        AddCellEditEntries(menu, row, col, IsEditable() && !m_data->IsCellReadOnly(row, col));
        if (gridMenu.HasItems())
            menu.AddSeparator();
    }
    AddGridMenuEntries(menu, gridMenu);
    menu.TrackMenu();
    m_menuRow = m_menuCol = -1;
}

void CPGrid::AddGridMenuEntries(CRButtonMenu& menu, const CGridMenu& gridMenu)
{
    for (const CGridMenuItem& item : gridMenu.Items())
    {
        if (item.separator)
            menu.AddSeparator();
        else
            menu.AddItem(item.text, item.command, item.enabled, this);
    }
}

bool CPGrid::AddOwnMenuEntries(CRButtonMenu& menu, wxWindow* field)
{
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    if (!m_data || !field || !IsCellEditControlShown() || row < 0 || col < 0 || !IsDescendant(field))
        return false;
    CGridMenu gridMenu;
    m_data->AddCellMenuItems(gridMenu, row, col);
    if (!gridMenu.HasItems())
        return false;
    // The entries run on the cell being edited.
    m_menuRow = row;
    m_menuCol = col;
    menu.AddSeparator();
    AddGridMenuEntries(menu, gridMenu);
    return true;
}

void CPGrid::AddCellEditEntries(CRButtonMenu& menu, int row, int col, bool editable)
{
    menu.AddEditCommands(this, editable, !GetCellValue(row, col).empty(), CanUndoCellEdit() ? 1 : 0);
}

void CPGrid::OnCellEditCommand(wxCommandEvent& event)
{
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    if (row < 0 || col < 0)
        return;
    if (event.GetId() == EDITCMD_UNDO)
    {
        UndoCellEdit();
        return;
    }
    if (event.GetId() == EDITCMD_COPY)
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->SetData(new wxTextDataObject(GetCellValue(row, col)));
            wxTheClipboard->Close();
        }
        return;
    }
    // The cell's editor opens (asking as typing does) and takes the edit on its whole text.
    if (!IsCellEditControlEnabled())
        EnableCellEditControl();
    if (!IsCellEditControlShown())
        return;
    wxGridCellEditor* editor = GetCellEditor(row, col);
    wxTextEntry* text = editor ? TextEntryOf(editor->GetWindow()) : nullptr;
    if (editor)
        editor->DecRef();
    if (!text)
        return;
    text->SelectAll();
    switch (event.GetId())
    {
    case EDITCMD_CUT: text->Cut(); break;
    case EDITCMD_PASTE: text->Paste(); break;
    case EDITCMD_CLEAR: text->Remove(0, text->GetLastPosition()); break;
    default: break;
    }
}

void CPGrid::RunRowCommand(int command)
{
    if (!m_data)
        return;
    const int row = GetGridCursorRow();
    if (row < 0)
        return;
    if (command == GRIDCMD_DELETE_ROW)
        m_data->DeleteRow(row);
    else
        m_data->InsertRow(row, command == GRIDCMD_INSERT_AFTER);
    RefreshFromData();
}

void CPGrid::OnMenuCommand(wxCommandEvent& event)
{
    if (!m_data)
        return;
    // A command above the toolkit's ids came as its window id.
    int command = event.GetId();
    for (int shown : m_menuCommands)
        if (WxCommandId(shown) == command)
            command = shown;
    if (m_menuRow >= 0 && m_data->RunCellMenuCommand(command, m_menuRow, m_menuCol))
    {
        RefreshFromData();
        return;
    }
    switch (command)
    {
    case GRIDCMD_RESET_WIDTHS:
        m_data->ResetColumnWidths();
        break;
    case GRIDCMD_DELETE_ROW:
    case GRIDCMD_INSERT_BEFORE:
    case GRIDCMD_INSERT_AFTER:
        RunRowCommand(command);
        break;
    default:
        SendToOwner(GRIDMSG_COMMAND, command, 0);
        break;
    }
}

int CPGrid::GetColumnWidthPercent(int col)
{
    const int width = GetClientSize().x;
    if (width <= 0 || col < 0 || col >= GetNumberCols())
        return 0;
    return (GetColSize(col) * 100 + width / 2) / width;
}

void CPGrid::SetEmptyText(const std::string& text, std::function<bool()> isEmpty)
{
    m_emptyText = text;
    m_isEmpty = std::move(isEmpty);
    if (!m_emptyHint)
    {
        // A window of its own inside the rows' window, so the rows above it
        // are drawn and used as ever.
        m_emptyHint = new wxWindow(GetGridWindow(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        m_emptyHint->SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_emptyHint->Hide();
        m_emptyHint->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(m_emptyHint);
            DrawEmptyHint(dc, wxRect(m_emptyHint->GetClientSize()), m_emptyText, *GetGridWindow());
        });
        // Rows come and go through many calls; the hint follows once they are done.
        Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
            UpdateEmptyHint();
            event.Skip();
        });
    }
    UpdateEmptyHint();
    m_emptyHint->Refresh();
}

bool CPGrid::IsEmptyHintShown() const
{
    return m_emptyHint && m_emptyHint->IsShown();
}

void CPGrid::UpdateEmptyHint()
{
    if (!m_emptyHint)
        return;
    const int rows = GetNumberRows();
    const bool show = !m_emptyText.empty() && (m_isEmpty ? m_isEmpty() : rows == 0);
    if (show)
    {
        int top = 0;
        if (rows > 0)
        {
            int x = 0;
            CalcScrolledPosition(0, GetRowBottom(rows - 1), &x, &top);
        }
        wxClientDC measure(GetGridWindow());
        measure.SetFont(GetGridWindow()->GetFont());
        const int height = measure.GetMultiLineTextExtent(wxString::FromUTF8(m_emptyText)).y + FromDIP(80);
        const wxRect place(0, std::max(0, top), GetGridWindow()->GetClientSize().x, height);
        if (m_emptyHint->GetRect() != place)
        {
            m_emptyHint->SetSize(place);
            m_emptyHint->Refresh();
        }
    }
    if (m_emptyHint->IsShown() != show)
        m_emptyHint->Show(show);
}

wxSize CPGrid::DoGetBestSize() const
{
    // A list scrolls: a long one asks for at most half the screen's height,
    // so that the window holding it fits the screen with its buttons and
    // the list takes the height that is left. A short or empty one (rows
    // still to be typed) asks for room for some rows all the same: the
    // window that holds it opens at a size that shows the work.
    wxSize best = wxGrid::DoGetBestSize();
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(static_cast<unsigned>(display == wxNOT_FOUND ? 0 : display)).GetClientArea();
    constexpr int kRowsShownAtLeast = 12;
    const int roomForRows = GetColLabelSize() + kRowsShownAtLeast * GetDefaultRowSize() + 2;
    best.y = std::max(best.y, roomForRows);
    if (area.height > 0)
        best.y = std::min(best.y, area.height / 2);
    // On a work page whose content scrolls once it is larger than its view,
    // the columns share out the width the page gives the grid. The width
    // they were last stretched to is no width the grid needs: asked for, it
    // would keep the page as wide as it once was (scrolled sideways behind a
    // bar) after the view got narrower. The grid asks for its row titles and
    // its columns' least widths.
    if (LiesOnScrollingPage())
    {
        int least = GetRowLabelSize() + 2;
        for (int c = 0; m_data && c < GetNumberCols(); ++c)
            least += std::max(m_data->GetColumnMinWidth(c), 0);
        best.x = least;
    }
    return best;
}

bool CPGrid::LiesOnScrollingPage() const
{
    for (const wxWindow* window = GetParent(); window; window = window->GetParent())
        if (const auto* dialog = dynamic_cast<const CPDialog2*>(window))
            return dialog->ScrollsWhenLarger();
    return false;
}
