/*
 * Shows a report table in a wx grid and carries the user's edits back to CAltGridData.
 * CAltGridTable sits between the two: it shifts rows by one, because the model's row 0 is drawn as
 * the column titles, and converts line breaks. Storing a cell through it also fills the single
 * undo record that UndoLastEdit uses later. Shortcut keys and table menu entries both become
 * command numbers that meet in RunMenuCommand. Code that changes the model directly calls
 * RefreshGrid afterwards, and MayChange puts the owner's question before such a change.
 */
#include "report/editor/view/alt_grid.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "report/print/visitor/equity_table.h"
#include "report/editor/alt_grid_translate.h"
#include "report/editor/editor_keys.h"
#include "report/editor/report_lookups.h"
#include "report/editor/view/translate_dlg.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "ui/ctrl/context_menu.h"
#include "ui/ctrl/menu_shortcut.h"
#include "ui/ctrl/text_context_menu.h"
#include "ui/grid/ar_grid_rules.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"

namespace
{
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// CR LF in the report, LF in the grid's cells.
std::string ToGrid(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR
        // stays in the text.
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    }
    return out;
}

std::string ToModel(const std::string& text)
{
    // Going through ToGrid first keeps existing line ends from being doubled: "a\nb" and "a\r\nb"
    // both come out as "a\r\nb".
    std::string out;
    for (char c : ToGrid(text))
    {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

wxColour ToColour(AltColor c)
{
    // Red sits in the lowest byte, then green, then blue: 0x0000FF gives (255, 0, 0).
    return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The copy item's text names the balance's placeholder after a tab, which
// is no shortcut: it stays in the text.
std::string MenuText(const CAltMenuItem& item)
{
    std::string text = item.text;
    const std::size_t tab = text.find('\t');
    // Other items keep their tab, since there it separates the text from the shortcut.
    if (tab != std::string::npos && item.command == AltGridCommand::kCopyBalance)
        text.replace(tab, 1, "   ");
    return text;
}

bool IsListControl(int control)
{
    return control == AltGridControl::kNoteList || control == AltGridControl::kDeviationList ||
           control == AltGridControl::kChoiceList;
}
} // namespace

// The model seen by the grid layer: the grid's row r is the model's row
// r + 1 (the model's row 0, the column titles, is the grid's title row).
class CAltGridTable : public CPGridData
{
public:
    CAltGridTable(CAltGridData& data, CAltGrid& grid) : m_data(data), m_window(grid) { m_zebra = false; }

    // A model of five rows shows four grid rows; an empty model gives 0 instead of -1.
    int GetRowCount() override { return std::max(0, m_data.GetRowCount() - 1); }
    int GetColCount() override { return m_data.GetColCount(); }
    void GetCellText(std::string& out, int r, int c) override { out = ToGrid(m_data.GetCellText(r + 1, c)); }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        // A digitally filed number column refuses other text: the user is
        // told why, and the text stays in its cell for mending.
        if (const CRepTabell* table = m_data.GetTable(); table && table->IsNumberRefused(c, r, ToModel(text)))
        {
            // Here the column comes first and the row is the grid's own, without the + 1 that the
            // calls to the model add. Returning false before anything is stored leaves the model
            // and the undo record untouched.
            PMessageBoxWarning("Ange ett tal i cellen.", std::string("OK"));
            return false;
        }
        // Both values have to be read before the store, which overwrites the text and may add a
        // row.
        const std::string before = m_data.GetStoredText(r + 1, c);
        const int rowsBefore = m_data.GetRowCount();
        if (!m_data.StoreCellText(r + 1, c, ToModel(text)))
            return false;
        // Kept for Ctrl+Z.
        CAltGrid::CUndo& undo = m_window.m_undo;
        // The record is written only after a successful store, so a refused edit does not wipe out
        // the previous undo. It holds one step, with the row in model numbering.
        undo.valid = true;
        undo.table = m_data.GetTable();
        undo.row = r + 1;
        undo.column = c;
        undo.text = before;
        // Growth of the row count is what reveals an added row: 5 rows before and 6 after sets the
        // flag, and RestoreStoredText receives it on undo.
        undo.appended = m_data.GetRowCount() > rowsBefore;
        return true;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = ToGrid(m_data.GetCellText(0, c)); }
    bool IsCellReadOnly(int r, int c) override { return m_data.IsCellReadOnly(r + 1, c); }
    int GetColumnWidthMode() override { return 3; }
    int GetColumnPercent(int c) override
    {
        const std::vector<int>& widths = m_data.GetColumnWidths();
        // A column without a stored width answers 0 rather than reading past the end of the
        // vector.
        return c >= 0 && c < static_cast<int>(widths.size()) ? widths[c] : 0;
    }
    GridColor GetCellTextColor(int r, int c) override { return m_data.GetCellTextColor(r + 1, c); }
    GridColor GetEditableCellBackColor(int r, int c) override { return m_data.GetEditableCellBackColor(r + 1, c); }
    GridColor GetReadOnlyCellBackColor(int r, int c) override { return m_data.GetReadOnlyCellBackColor(r + 1, c); }
    GridColor GetTitleBackColor() override { return m_data.GetCellLook(0, 0, false).background; }
    int GetCellControl(int r, int c) override
    {
        // The three list kinds get a combo list; every other control kind of the model is edited
        // as plain text.
        return IsListControl(m_data.GetCellControl(r + 1, c)) ? GRIDCTRL_COMBO_LIST : GRIDCTRL_EDIT;
    }
    void GetChoiceList(std::string& out, int r, int c) override { out = m_data.GetListEntries(r + 1, c); }
    void StyleHook(CGridCellStyle& style, int r, int c) override
    {
        // The current cell can look different, so the model is told whether this is the one.
        const CAltCellLook look = m_data.GetCellLook(r + 1, c, IsCurrentCell(r, c));
        style.bold = look.bold;
        style.italic = look.italic;
        style.horzAlignment = look.alignment;
        style.interior = look.background;
        style.textColor = look.text;
    }
    bool WrapCellText(int, int) override { return true; }
    bool AutoFitRowHeights() override { return true; }
    bool SortsOnTitleClick() override { return false; }
    bool CanResetColumnWidths() override { return false; }

    // Both are plain references, so the data and the grid must outlive this table. BindData makes
    // a new table when the data object changes.
    CAltGridData& m_data;
    CAltGrid& m_window;
};

namespace
{
// The cell's text after its indentation, then the format marks and the
// edges of the coloured tables.
class CAltCellRenderer : public wxGridCellAutoWrapStringRenderer
{
public:
    explicit CAltCellRenderer(CAltGrid& grid) : m_grid(grid) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override
    {
        // Painting can happen while no data is bound; the cell is then drawn as ordinary wrapped
        // text.
        CAltGridData* data = m_grid.GetAltData();
        if (!data)
        {
            wxGridCellAutoWrapStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
            return;
        }
        const CAltCellLook look = data->GetCellLook(row + 1, col, false);
        wxRect text = rect;
        // The base class paints only the narrowed rectangle, so the indentation strip must be
        // filled here or old pixels would remain in it. With a width of 100 and an indent of 20
        // the text starts 20 further right and is 80 wide; an indent of 120 fills the whole cell
        // and leaves the text width 0.
        if (look.indent > 0)
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(attr.GetBackgroundColour()));
            dc.DrawRectangle(rect.x, rect.y, std::min(look.indent, rect.width), rect.height);
            text.x += look.indent;
            text.width = std::max(0, text.width - look.indent);
        }
        wxGridCellAutoWrapStringRenderer::Draw(grid, attr, dc, text, row, col, isSelected);
        // Edges are drawn after the text because the base class fills the background and would
        // cover them. A selected cell goes without them.
        if (look.hasBorders && !isSelected)
        {
            auto edge = [&dc](AltColor colour, int x1, int y1, int x2, int y2) {
                dc.SetPen(wxPen(ToColour(colour), 1));
                dc.DrawLine(x1, y1, x2, y2);
            };
            // DrawLine leaves out the end point, so each line runs one pixel past the corner it
            // has to reach.
            edge(look.borderTop, rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetTop());
            edge(look.borderLeft, rect.GetLeft(), rect.GetTop(), rect.GetLeft(), rect.GetBottom() + 1);
            edge(look.borderBottom, rect.GetLeft(), rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
            edge(look.borderRight, rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom() + 1);
        }
        // A row mark belongs to the whole row but is drawn in its first column only.
        if (look.cellMark || (look.rowMark && col == 0))
        {
            dc.SetPen(wxPen(*wxBLUE, 1));
            for (const CMarkLine& line : CornerMarkLines(rect.GetLeft(), rect.GetTop(), rect.GetRight(), look.cellMark,
                                                         look.rowMark, col == 0))
                dc.DrawLine(line.x1, line.y1, line.x2 + (line.x2 >= line.x1 ? 1 : -1), line.y2);
        }
    }
    wxGridCellRenderer* Clone() const override { return new CAltCellRenderer(m_grid); }

private:
    CAltGrid& m_grid;
};
} // namespace

CAltGrid::CAltGrid(wxWindow* parent, wxWindowID id) : CPGrid(parent, id)
{
    // Renderers are reference counted. The grid keeps this first reference until its destructor,
    // and AdjustCellAttr adds one for each attribute that takes the renderer.
    m_renderer = new CAltCellRenderer(*this);
    SetRowLabelSize(0);
    DisableDragRowSize();
    DisableDragColMove();
    Bind(wxEVT_CHAR_HOOK, &CAltGrid::OnCharHook, this);
    // Bound after the layer's own handler, so called before it.
    Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CAltGrid::OnRightClick, this);
    // Context menu events travel up from child windows, so this also receives those of the cell
    // editor's field.
    Bind(wxEVT_CONTEXT_MENU, &CAltGrid::OnEditorContextMenu, this);
    // Bound after the layer's menu handler, so called before it.
    Bind(wxEVT_MENU, &CAltGrid::OnTableMenuCommand, this, kTableMenuCommand, kTableMenuCommand + 47);
    Bind(wxEVT_GRID_LABEL_LEFT_DCLICK, &CAltGrid::OnLabelDoubleClick, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // Deferred until the size event has been fully handled, so the columns are laid out
        // against the new size.
        CallAfter([this] { LayoutColumns(); });
    });
    // The handler sits on the parent, limited to this grid's id, so that the grid can answer its
    // own may-input question.
    if (parent)
        parent->Bind(EVT_GRID_NOTIFY, &CAltGrid::OnNotify, this, id);
}

CAltGrid::~CAltGrid()
{
    // The parent can live on after the grid and would otherwise call a handler on a destroyed
    // object.
    if (GetParent())
        GetParent()->Unbind(EVT_GRID_NOTIFY, &CAltGrid::OnNotify, this, GetId());
    // An open title edit is dropped, not stored. The table is then detached while it still exists,
    // since m_table is freed only after this body has run.
    CloseTitleEditor(false);
    SetData(nullptr);
    m_renderer->DecRef();
}

void CAltGrid::BindData(CAltGridData* data)
{
    // Shown again after a change from outside the grid: nothing to undo.
    m_undo = CUndo();
    CloseTitleEditor(false);
    // The edit is hidden and its flag cleared by hand because DisableCellEditControl would save
    // the typed text, here into data that has already changed.
    if (IsCellEditControlEnabled())
    {
        HideCellEditControl();
        m_cellEditCtrlEnabled = false;
    }
    // Remembered because exchanging the table can move the cursor; it is put back below only if
    // the cell still exists.
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    // Binding the same data again keeps the table and merely refreshes the view. A null pointer
    // unbinds.
    if (data != m_alt || !m_table)
    {
        m_alt = data;
        auto table = data ? std::make_unique<CAltGridTable>(*data, *this) : nullptr;
        // The grid gets the new table before the assignment below frees the old one, so it does
        // not point at a deleted object in between.
        SetData(table.get());
        m_table = std::move(table);
    }
    RefreshGrid();
    if (row >= 0 && col >= 0 && row < GetNumberRows() && col < GetNumberCols())
        SetGridCursor(row, col);
}

void CAltGrid::RefreshGrid()
{
    // The order matters: the widths must be current before the columns are laid out, and the
    // columns must have their final width before the rows are sized, because wrapped text needs
    // more height in a narrow column.
    if (m_alt)
        m_alt->RefreshColumnWidths();
    RefreshFromData();
    ApplyTitleLook();
    LayoutColumns();
    AutoSizeRows(false);
    ForceRefresh();
}

void CAltGrid::ApplyTitleLook()
{
    if (!m_alt || GetNumberCols() == 0)
        return;
    // The look of the first title cell serves for the whole title row.
    const CAltCellLook look = m_alt->GetCellLook(0, 0, false);
    wxFont font = GetDefaultCellFont();
    font.SetWeight(look.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(look.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetUnderlined(look.underline);
    SetLabelFont(font);
    SetLabelBackgroundColour(ToColour(look.background));
    // Titles of several lines get the height they need.
    int lines = 1;
    for (int c = 0; c < GetNumberCols(); ++c)
    {
        const std::string title = ToGrid(m_alt->GetCellText(0, c));
        lines = std::max(lines, 1 + static_cast<int>(std::count(title.begin(), title.end(), '\n')));
    }
    // With a character height of 15, one line gives 1 * 17 + 6 = 23 and two lines give 40; the
    // height does not go below 22.
    SetColLabelSize(std::max(22, lines * (GetCharHeight() + 2) + 6));
    const int align = look.alignment == 1 ? wxALIGN_CENTRE : look.alignment == 2 ? wxALIGN_RIGHT : wxALIGN_LEFT;
    SetColLabelAlignment(align, wxALIGN_CENTRE);
}

std::string CAltGrid::GetTableCellText(int row, int column) const
{
    return m_alt ? m_alt->GetStoredText(row + 1, column) : std::string();
}

std::string CAltGrid::GetCurrentCellElementName() const
{
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    return m_alt && row >= 0 && col >= 0 ? m_alt->GetCellElementName(row, col) : std::string();
}

bool CAltGrid::MayChange()
{
    const int row = GetGridCursorRow();
    // The model's row is passed on, so 0 would mean the titles; -1 says that there is no current
    // row.
    return MayChange(row >= 0 ? row + 1 : -1, GetGridCursorCol());
}

bool CAltGrid::MayChange(int row, int column)
{
    // Recorded before the question is asked, so that the owner can find out which cell it concerns
    // while answering. Without a callback the change is allowed.
    m_askedRow = row;
    m_askedColumn = column;
    return !m_mayInput || m_mayInput();
}

void CAltGrid::AdjustCellAttr(wxGridCellAttr& attr, int row, int col)
{
    if (!m_alt)
        return;
    const CAltCellLook look = m_alt->GetCellLook(row + 1, col, row == GetGridCursorRow() && col == GetGridCursorCol());
    // Underlining is added to whatever font the cell already has, which keeps its bold and italic.
    if (look.underline)
    {
        wxFont font = attr.HasFont() ? attr.GetFont() : GetDefaultCellFont();
        font.SetUnderlined(true);
        attr.SetFont(font);
    }
    if (!attr.HasRenderer())
    {
        // SetRenderer takes over one reference, so one is added first; without it the shared
        // renderer would be deleted along with the first attribute released.
        m_renderer->IncRef();
        attr.SetRenderer(m_renderer);
    }
}

// ---- the title row ----------------------------------------------------------------------

bool CAltGrid::EditColumnTitle(int column)
{
    // A title still being edited is stored first, because there is only one title editor and its
    // members are reused below.
    CloseTitleEditor(true);
    if (!m_alt || column < 0 || column >= GetNumberCols() || !IsEditable())
        return false;
    // A locked title is reported to the owner but not opened, and the answer is false whatever the
    // owner does with the report.
    if (m_alt->IsCellReadOnly(0, column))
    {
        if (m_changeLockedCell)
            m_changeLockedCell(0, column);
        return false;
    }
    if (!MayChange(0, column))
        return false;
    const wxRect cell = CellToRect(0, column);
    // The cell rectangle ignores scrolling while the editor needs a window position: a column
    // starting at 300 in a grid scrolled by 120 puts the editor at 180.
    const int x = CalcScrolledPosition(wxPoint(cell.GetLeft(), 0)).x;
    m_titleColumn = column;
    m_titleEdit = new wxTextCtrl(GetGridColLabelWindow(), wxID_ANY, Wx(ToGrid(m_alt->GetCellText(0, column))),
                                 wxPoint(x, 0), wxSize(GetColSize(column), GetColLabelSize()),
                                 wxTE_MULTILINE | wxTE_PROCESS_ENTER);
    m_titleEdit->SetInsertionPointEnd();
    m_titleEdit->SetFocus();
    // Closing destroys the text control, so it is deferred until the control's own key handler has
    // returned. Shift+Enter is passed on and breaks the line.
    m_titleEdit->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            CallAfter([this] { CloseTitleEditor(false); });
        else if ((event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && !event.ShiftDown())
            CallAfter([this] { CloseTitleEditor(true); });
        else
            event.Skip();
    });
    // Leaving the field keeps the text. Closing by key can also cause a loss of focus, but the
    // deferred call then finds no editor and does nothing.
    m_titleEdit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        CallAfter([this] { CloseTitleEditor(true); });
    });
    return true;
}

void CAltGrid::CloseTitleEditor(bool keep)
{
    if (!m_titleEdit)
        return;
    wxTextCtrl* edit = m_titleEdit;
    // Cleared before the control is destroyed and the grid refreshed, so a second close arriving
    // meanwhile returns at once.
    m_titleEdit = nullptr;
    const std::string text = ToModel(edit->GetValue().utf8_string());
    edit->Destroy();
    // The comparison uses the model's line ends, so a title of several lines that was not changed
    // is not stored again.
    if (keep && m_alt && text != m_alt->GetCellText(0, m_titleColumn) && m_alt->StoreCellText(0, m_titleColumn, text))
        RefreshGrid();
    m_titleColumn = -1;
}

void CAltGrid::OnLabelDoubleClick(wxGridEvent& event)
{
    // Row -1 marks a column title.
    if (event.GetRow() == -1 && event.GetCol() >= 0)
        EditColumnTitle(event.GetCol());
}

// ---- keys --------------------------------------------------------------------------------

void CAltGrid::OnCharHook(wxKeyEvent& event)
{
    // An open title editor has its own key handling; the grid's shortcuts must not act on a cell
    // meanwhile.
    if (m_titleEdit)
    {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    // The menu's keys; Ctrl+Enter (the line break) never reaches the kit.
    if (const int command = CommandOfKey(event))
    {
        // The key of a disabled command is swallowed too, so it does not fall through to the grid
        // as ordinary input.
        if (IsCommandEnabled(command))
            RunMenuCommand(command);
        return;
    }
    const bool undo = (key == WXK_BACK && event.AltDown()) || ((key == 'Z' || key == 'z') && event.RawControlDown());
    if (undo)
    {
        // A pending change of the cell is put back to what the cell holds;
        // without one the last stored edit is undone.
        if (IsCellEditControlEnabled())
        {
            // GetCellEditor hands out a counted reference, which has to be released after use.
            if (wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol()))
            {
                editor->Reset();
                editor->DecRef();
            }
        }
        else
            UndoLastEdit();
        return;
    }
    if (key == WXK_ESCAPE)
    {
        // The cell being edited takes the Escape: its edit is dropped. With
        // no cell being edited the key is nobody's.
        if (IsCellEditControlEnabled())
        {
            // Disabling the edit control saves its value, so the editor is reset first; what is
            // saved is then the text from before the edit.
            if (wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol()))
            {
                editor->Reset();
                editor->DecRef();
            }
            DisableCellEditControl();
        }
        return;
    }
    event.Skip();
}

bool CAltGrid::UndoLastEdit()
{
    // The record counts only for the table it was made in. The owner is asked last, after the
    // cheaper reasons to refuse.
    if (!m_undo.valid || !m_alt || m_undo.table != m_alt->GetTable() || !IsEditable() || !MayChange())
        return false;
    // Copied and cleared before the restore, so a step is tried once even if the restore fails.
    const CUndo undo = m_undo;
    m_undo = CUndo();
    if (!m_alt->RestoreStoredText(undo.row, undo.column, undo.text, undo.appended))
        return false;
    RefreshGrid();
    // Undoing an edit that added a row can remove that row, so the cursor moves only to a cell
    // that still exists. Model row 3 is grid row 2.
    if (undo.row - 1 < GetNumberRows() && undo.column < GetNumberCols())
        SetGridCursor(undo.row - 1, undo.column);
    return true;
}

int CAltGrid::CommandOfKey(const wxKeyEvent& event) const
{
    const int key = event.GetKeyCode();
    // Ctrl and Alt exclude each other here, so AltGr, which arrives on Windows as both together,
    // does not trigger a shortcut.
    const bool ctrl = event.RawControlDown() && !event.AltDown();
    const bool alt = event.AltDown() && !event.RawControlDown();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && ctrl)
        return AltGridCommand::kLineBreak;
    // The others only while no cell is being edited (the edit keeps its keys).
    if (IsCellEditControlEnabled())
        return 0;
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && alt)
        return event.ShiftDown() ? AltGridCommand::kRowProperties : AltGridCommand::kCellProperties;
    if (!ctrl || event.ShiftDown())
        return 0;
    switch (key)
    {
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
        return AltGridCommand::kInsertRow;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return AltGridCommand::kDeleteRow;
    case 'O':
        return AltGridCommand::kLinkReferences;
    case 'M':
        return AltGridCommand::kTraceAccount;
    case 'F':
        return AltGridCommand::kBold;
    case 'E':
        return AltGridCommand::kItalic;
    case 'U':
        return AltGridCommand::kUnderline;
    default:
        // Ctrl+Ö by the letter the key gives on the user's layout.
        return editor_keys::CommandForKey(static_cast<int>(event.GetUnicodeKey()), true, false, false) ==
                       AltGridCommand::kTranslate
                   ? AltGridCommand::kTranslate
                   : 0;
    }
}

bool CAltGrid::IsCommandEnabled(int command)
{
    if (!m_alt)
        return false;
    // The shortcut asks the same menu the user would see, so key and menu agree on what is
    // enabled. The current row stands in for the clicked one, and the text offered for copying is
    // discarded. A command that the menu lacks counts as disabled.
    CAltMenuRequest request;
    int r = -1, c = -1;
    if (GetCurCell(r, c))
    {
        request.clickedRow = request.currentRow = r + 1;
        request.currentColumn = c;
    }
    request.englishTranslation = m_englishTranslation;
    request.showCreateJson = m_showCreateJson;
    std::string unused;
    for (const CAltMenuItem& item : m_alt->BuildContextMenu(request, unused))
    {
        if (!item.separator && item.command == command)
            return item.enabled;
    }
    return false;
}

void CAltGrid::OnNotify(CGridNotifyEvent& event)
{
    // The parent receives notifications from other controls as well; those go on to their own
    // handlers.
    if (event.GetEventObject() != this)
    {
        event.Skip();
        return;
    }
    if (event.message == UM_CTRLMAYINPUT)
        event.answer = MayChange() ? 1 : 0;
    else
        event.Skip();
}

// ---- context menu ------------------------------------------------------------------------

std::vector<CAltMenuItem> CAltGrid::MenuItems(int row)
{
    if (!m_alt)
        return {};
    CAltMenuRequest request;
    // The clicked row and the current row are passed separately, since the menu may be made for a
    // row other than the cursor's.
    request.clickedRow = row + 1;
    int r = -1, c = -1;
    if (GetCurCell(r, c))
    {
        request.currentRow = r + 1;
        request.currentColumn = c;
    }
    request.englishTranslation = m_englishTranslation;
    request.showCreateJson = m_showCreateJson;
    request.evaluate = m_evaluate;
    // "#Balanseras i ny räkning#" evaluates to what the statement of changes
    // in equity carries forward, while this table's menu is made.
    struct CCarriedForward
    {
        // Tied to scope so that the context is cleared on every way out, even if building the menu
        // throws.
        ~CCarriedForward() { equity::ResetTableContext(); }
    } carriedForward;
    if (CRepTabell* table = m_alt->GetTable(); table && m_evaluate)
    {
        ArTemplateVersion& version = GetReportClosing().TemplateVersion();
        bool digital = version.IsDigital(); // the closing's flag stays as it is
        const std::vector<equity::SEquityCell> lastColumn = equity::LastColumnCells(*table);
        const std::string& docId = m_alt->GetHeadingDocId();
        // The table's own document id is used when it is a statement of changes in equity;
        // otherwise the fixed id stands in. The context must be set before BuildContextMenu runs,
        // because the placeholder is evaluated there.
        equity::SetTableContext(docId, equity::IsEquityChangeDocId(docId) ? docId : std::string("ForandringEgetKapital"),
                                version.GetRegime(), digital, version.GetStoredVersion(), lastColumn, m_evaluate);
    }
    std::string copied;
    std::vector<CAltMenuItem> items = m_alt->BuildContextMenu(request, copied);
    // When the menu offers no balance, the text kept from an earlier menu stays.
    if (!copied.empty())
        BalanceClipboardText() = copied;
    return items;
}

void CAltGrid::OnRightClick(wxGridEvent& event)
{
    if (!m_alt)
    {
        event.Skip();
        return;
    }
    // A pending edit is stored before the menu opens. If the cell refuses its text, as with words
    // in a number column, no menu appears and the edit stays open.
    if (IsCellEditControlEnabled() && !CommitCurrentCell())
        return;
    // The commands act on the current cell, so the clicked cell has to become current first.
    SetGridCursor(event.GetRow(), event.GetCol());
    // The program's edit entries on the cell's text first, then the table's.
    CRButtonMenu& menu = BeginContextMenu(this, event.GetPosition().x, event.GetPosition().y);
    const int row = event.GetRow(), col = event.GetCol();
    AddCellEditEntries(menu, row, col, IsEditable() && !m_alt->IsCellReadOnly(row + 1, col));
    menu.AddSeparator();
    AddTableMenuItems(menu, row);
    menu.TrackMenu();
}

void CAltGrid::OnEditorContextMenu(wxContextMenuEvent& event)
{
    auto* field = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxWindow* editor = nullptr;
    if (m_alt && IsCellEditControlShown())
        if (wxGridCellEditor* shown = GetCellEditor(GetGridCursorRow(), GetGridCursorCol()))
        {
            editor = shown->GetWindow();
            shown->DecRef();
        }
    // Only the active cell editor's own field gets the combined menu; an event from elsewhere goes
    // on unhandled.
    if (!field || field != editor)
    {
        event.Skip();
        return;
    }
    const wxPoint screen = event.GetPosition();
    const int row = GetGridCursorRow();
    // A menu opened from the keyboard has no mouse position, so it is placed just inside the
    // field.
    ShowTextContextMenu(field, screen == wxDefaultPosition ? wxPoint(1, 1) : field->ScreenToClient(screen),
                        [this, row](CRButtonMenu& menu) { AddTableMenuItems(menu, row); });
}

void CAltGrid::AddTableMenuItems(CRButtonMenu& menu, int row)
{
    // Kept because the menu event brings back only an id. Separators take up an index as well:
    // with a separator at index 1, the entry after it gets kTableMenuCommand + 2 and is found
    // again at index 2.
    m_shownMenu = MenuItems(row);
    for (std::size_t i = 0; i < m_shownMenu.size(); ++i)
    {
        if (m_shownMenu[i].separator)
            menu.AddSeparator();
        else
            menu.AddItem(MenuText(m_shownMenu[i]), kTableMenuCommand + static_cast<int>(i), m_shownMenu[i].enabled,
                         this);
    }
}

void CAltGrid::OnTableMenuCommand(wxCommandEvent& event)
{
    const int index = event.GetId() - kTableMenuCommand;
    if (index < 0 || index >= static_cast<int>(m_shownMenu.size()))
        return;
    const int command = m_shownMenu[static_cast<std::size_t>(index)].command;
    // A cell being edited is stored first; the line break goes in at its caret.
    if (command != AltGridCommand::kLineBreak && IsCellEditControlEnabled() && !CommitCurrentCell())
        return;
    RunMenuCommand(command);
}

bool CAltGrid::CanUndoCellEdit() const
{
    // Says only whether a record for this table exists; UndoLastEdit still checks editability and
    // the owner's answer.
    return m_alt && m_undo.valid && m_undo.table == m_alt->GetTable();
}

bool CAltGrid::RunMenuCommand(int command)
{
    int r = -1, c = -1;
    // Each command handled here needs a current cell and refuses without one.
    const bool current = GetCurCell(r, c);
    switch (command)
    {
    case AltGridCommand::kBold:
    case AltGridCommand::kItalic:
    case AltGridCommand::kUnderline:
        // The toggle stands last in the chain, so nothing changes unless all the checks before it
        // pass.
        if (!m_alt || !current || !IsEditable() || !MayChange() || !m_alt->ToggleCellStyle(r + 1, c, command))
            return false;
        RefreshGrid();
        return true;
    case AltGridCommand::kLineBreak:
    {
        if (!m_alt || !current || !IsEditable() || m_alt->IsCellReadOnly(r + 1, c))
            return false;
        // With the cell being edited the break goes in at the caret: the edit's
        // text up to the caret, as stored once the edit is committed.
        std::string typed;
        // This value means that no caret is known, and the break then goes at the end.
        std::size_t caret = std::string::npos;
        if (IsCellEditControlShown())
            if (wxGridCellEditor* editor = GetCellEditor(r, c))
            {
                if (auto* edit = dynamic_cast<wxTextEntry*>(editor->GetControl()))
                {
                    const wxString value = edit->GetValue();
                    typed = value.utf8_string();
                    // The caret counts characters but the stored text is indexed in UTF-8 bytes:
                    // after "Å" the caret is 1 and the byte position 2.
                    caret = value.Left(static_cast<std::size_t>(edit->GetInsertionPoint())).utf8_string().size();
                }
                editor->DecRef();
            }
        // Commit comes first, so that the text read below includes what was just typed.
        if (!CommitCurrentCell() || !MayChange())
            return false;
        std::string text = m_alt->GetStoredText(r + 1, c);
        // A text the cell stores differently from how it was typed takes the break at its end.
        if (caret == std::string::npos || text != typed)
            caret = text.size();
        text.insert(caret, "\r\n");
        if (!m_alt->StoreCellText(r + 1, c, text))
            return false;
        RefreshGrid();
        return true;
    }
    case AltGridCommand::kTranslate:
    {
        if (!m_alt || !current || !CommitCurrentCell())
            return false;
        CAltGridTranslateItem item(*m_alt, r + 1, c);
        if (!item.CanTranslate())
            return false;
        // A callback, when set, takes the place of the dialog. Only the value 1 counts as the
        // English report being on.
        const bool changed = m_translate ? m_translate(item) : RunTranslateDialog(&item, this, m_englishTranslation == 1);
        // Refreshed whatever the answer, so the grid shows what the model holds now.
        RefreshGrid();
        return changed;
    }
    default:
        // Commands not handled here go to the owner; without a callback the answer is false.
        return m_runCommand && m_runCommand(command);
    }
}
