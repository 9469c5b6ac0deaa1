/*
 * Supplies the default answers a grid gets about its cells, titles, colours and keys, which
 * subclasses override where their data differs. Requests that need the window go through the bound
 * grid, and most of them do nothing or answer false without one. The style builders at the end
 * gather these answers into one record per cell or title, and StoreThroughData is the guarded way
 * in for edited text. Three file-wide variables carry state across nested calls and are shared by
 * all data objects.
 */
#include "ui/grid/grid_data.h"

#include <algorithm>

#include "ui/ctrl/date_control_data.h"
#include "ui/grid/click_here_grid_data.h"
#include "util/value/res_string.h"
#include "util/value/collate.h"
#include "util/value/utf8.h"

namespace
{
// True while SetCurCellQuiet runs; IsQuiet reads it.
bool g_quiet = false;
// Set while GetCellTextColor works out an answer, to stop it from calling itself through an
// override or the grid.
bool g_inTextColor = false;
// The grid whose store is running, or null. It is only compared, never dereferenced.
const void* g_storingGrid = nullptr;

// Only the low five bits tell the kind; higher bits are dropped, so 0x26 counts as 6.
int LowKind(int kind) { return kind & 0x1F; }
} // namespace

CGridSettings& GetGridSettings()
{
    // Created at the first call and shared from then on. The reference is to the live object, so a
    // changed colour shows at the next query.
    static CGridSettings settings;
    return settings;
}

bool CPGridData::IsQuiet() { return g_quiet; }

// The zebra setting is copied here, unlike the colours, which are read at each query: a later
// change of the setting does not reach this object by itself.
CPGridData::CPGridData()
    : m_zebra(GetGridSettings().zebraRows), m_dateData(std::make_unique<CPDateControlData>())
{
}

CPGridData::~CPGridData()
{
    // The grid must drop its pointer now. The subclass part is already gone, so virtual calls from
    // here on no longer reach its overrides.
    if (m_grid)
        m_grid->DataDestroyed();
}

// Accepts the text and keeps nothing. With the default IsCellReadOnly, StoreThroughData stops
// before it gets here, so a subclass that makes cells editable needs its own store too.
bool CPGridData::StoreCellText(int, int, const std::string&) { return true; }
void CPGridData::GetColumnTitle(std::string& out, int) { out.clear(); }
bool CPGridData::IsCellReadOnly(int, int) { return true; }
int CPGridData::GetCellValueKind(int, int) { return GRIDKIND_TEXT; }

// The limit follows from the kind alone, and -1 means none: the text editor then sets no limit and
// StyleHook leaves the style's length as it is. Kind 6 gives 10, and so does 0x26.
int CPGridData::GetCellMaxLength(int r, int c)
{
    switch (LowKind(GetCellValueKind(r, c)))
    {
    case 2:
    case 4:
        return 14;
    case 6:
        return 10;
    case 7:
        return 8;
    case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 19:
        return 23;
    case 16:
    case 17:
        return 13;
    default:
        return -1;
    }
}

bool CPGridData::GetCellHorzAlignment(int, int, int&) { return false; }
bool CPGridData::GetCellVertAlignment(int, int, int&) { return false; }
int CPGridData::GetColumnTitleAlignment(int) { return 0; }
void CPGridData::OnTitleActivated(int) {}
void CPGridData::GetRowTitle(std::string& out, int) { out.clear(); }
int CPGridData::GetRowTitleAlignment(int) { return 0; }
bool CPGridData::IsCellBold(int, int) { return false; }
bool CPGridData::IsCellItalic(int, int) { return false; }
bool CPGridData::WrapCellText(int, int) { return true; }
void CPGridData::AddCellMenuItems(CGridMenu&, int, int) {}

bool CPGridData::RunCellMenuCommand(int, int, int) { return false; }

bool CPGridData::CanResetColumnWidths()
{
    const int mode = GetColumnWidthMode();
    return mode != 0 && mode != 1;
}

void CPGridData::AddTitleMenuItems(CGridMenu& menu, int)
{
    if (!m_grid || !m_grid->HasOwner())
        return;
    // A separator is wanted only between groups, not at the top of an empty menu.
    if (menu.HasItems())
        menu.AddSeparator();
    // The last argument is false while there is no reference width, which is the state
    // ResetColumnWidths leaves behind.
    menu.AddItem(LoadResString(604), GRIDCMD_RESET_WIDTHS, m_referenceWidth != 0);
}

void CPGridData::ResetColumnWidths()
{
    // The stored widths must be gone before LayoutColumns runs, and the owner is told only after
    // the new layout stands.
    m_referenceWidth = 0;
    m_storedWidths.clear();
    if (m_grid)
    {
        m_grid->LayoutColumns();
        m_grid->PostToOwner(UM_GRIDCOLUMNSLAIDOUT, 0, 0);
    }
}

bool CPGridData::OnCellButton(int, int, int) { return false; }
int CPGridData::WantsTitleTip(int, int) { return 1; }

void CPGridData::GetTitleTipText(std::string& out, int r, int c, bool& suppress, bool& force)
{
    suppress = false;
    force = false;
    out.clear();
    if (r < 0 || c < 0 || r >= GetRowCount() || c >= GetColCount())
        return; // never ask a subclass about a cell that does not exist
    GetCellText(out, r, c);
}

int CPGridData::CanResizeColumn(int, int) { return 1; }

void CPGridData::RefreshColumnLayout()
{
    if (!m_grid)
        return;
    // Only mode 2 needs a new layout here; in the other modes a repaint is enough.
    if (GetColumnWidthMode() == 2)
        m_grid->LayoutColumns();
    m_grid->InvalidateGrid();
}

void CPGridData::OnColumnsChanged(int, int, int) {}

bool CPGridData::KeepsOwnWidths()
{
    const int mode = GetColumnWidthMode();
    return mode != 0 && mode != 1;
}

GridColor CPGridData::GetTitleTextColor(int) { return 0; }

bool CPGridData::GetHighlightColors(GridColor&, GridColor&, GridColor&, GridColor&, GridColor&) { return false; }

bool CPGridData::GetMappedCurCell(int& r, int& c) const
{
    // Both stay -1 without a grid. The wrapper translates the row only, so c remains the grid's
    // column, and a current row that maps to a negative one counts as no current cell.
    r = c = -1;
    if (!m_grid)
        return false;
    if (!m_grid->GetCurCell(r, c))
        return false;
    if (m_rowWrapper)
        r = m_rowWrapper->MapRowToWrapped(r);
    return r >= 0;
}

bool CPGridData::IsHighlightedRow(int r)
{
    int cr, cc;
    return GetMappedCurCell(cr, cc) && cr == r;
}

bool CPGridData::IsCellMarked(int r, int c)
{
    if (!m_grid || !m_markList)
        return false;
    // The id in each mark lets one list hold marks of several controls.
    const int id = m_grid->GetControlId();
    // Kind 0 always counts and is looked for first; kind 1 gets its pass only if the list says so.
    for (int pass = 0; pass < 2; ++pass)
    {
        if (pass == 1 && !m_markList->CountsKind1())
            break;
        for (const CGridMark& mark : m_markList->m_marks)
            if (mark.kind == pass && mark.controlId == id && mark.range.Contains(r, c))
                return true;
    }
    return false;
}

GridColor CPGridData::GetEditableCellBackColor(int r, int c)
{
    // The first match wins: a mark, then the focused current cell, the highlighted row, the zebra
    // stripe and last the window colour.
    if (IsCellMarked(r, c))
        return kGridMarked;
    if (m_grid && m_grid->HasFocusWithin())
    {
        int cr, cc;
        if (GetMappedCurCell(cr, cc) && cr == r && cc == c)
            return GetGridSettings().currentCellColor;
    }
    const GridColor window = GetGridSettings().windowColor;
    GridColor t1, eb, rb, t2, b2;
    // The highlight has one colour for a focused grid and another, b2, for an unfocused one.
    if (GetHighlightColors(t1, eb, rb, t2, b2) && IsHighlightedRow(r))
        return (m_grid && m_grid->HasFocusWithin()) ? eb : b2;
    // Stripes fall on odd rows counted from 0, so row 1 is the first, and are left out when the
    // window colour is not white.
    if (m_zebra && (r % 2) == 1 && window == kGridWhite)
        return kGridZebra;
    return window;
}

GridColor CPGridData::GetReadOnlyCellBackColor(int r, int c)
{
    // The same order as for editable cells, but without the step for the current cell, and with rb
    // as the focused highlight.
    if (IsCellMarked(r, c))
        return kGridMarked;
    const GridColor window = GetGridSettings().windowColor;
    GridColor t1, eb, rb, t2, b2;
    if (GetHighlightColors(t1, eb, rb, t2, b2) && IsHighlightedRow(r))
        return (m_grid && m_grid->HasFocusWithin()) ? rb : b2;
    if (m_zebra && (r % 2) == 1 && window == kGridWhite)
        return kGridZebra;
    return window;
}

GridColor CPGridData::GetCellTextColor(int r, int c)
{
    // A nested call gets 0 at once instead of recursing. The flag is shared, so this holds across
    // data objects too.
    if (g_inTextColor)
        return 0;
    g_inTextColor = true;
    GridColor answer = 0;
    GridColor textFocused, eb, rb, textUnfocused, b2;
    if (GetHighlightColors(textFocused, eb, rb, textUnfocused, b2) && IsHighlightedRow(r))
    {
        if (!m_grid || !m_grid->HasFocusWithin())
            answer = textUnfocused;
        else
        {
            int cr, cc;
            const bool current = GetMappedCurCell(cr, cc) && cr == r && cc == c;
            // The current cell drops the highlight's text colour while it is being edited.
            answer = (current && m_grid->IsCurrentCellEditing()) ? 0 : textFocused;
        }
    }
    g_inTextColor = false;
    return answer;
}

void CPGridData::OnCurrentRowMoved(int oldR, int oldC, int newR, int)
{
    if (!m_grid)
        return;
    GridColor a, b, c, d, e;
    // A highlight colours whole rows, so both the row left and the row entered need painting;
    // otherwise just the cell that was left is repainted here.
    if (GetHighlightColors(a, b, c, d, e) && oldR != newR)
    {
        m_grid->InvalidateRow(oldR);
        m_grid->InvalidateRow(newR);
    }
    else
        m_grid->InvalidateCell(oldR, oldC);
    if (IsListMode() && oldR != newR)
    {
        // The offset sets these reports apart from those sent under the plain id: control 5
        // reports as 65541.
        const long id = m_grid->GetControlId() + 0x10000;
        m_grid->SendToOwner(UM_CTRLCHANGED, id, 0);
        m_grid->SendToOwner(UM_CTRLSELCHANGED, id, 0);
    }
}

void* CPGridData::QueryCell(int, int) { return nullptr; }

bool CPGridData::CanMoveOnKey(int, int, int, int, int) { return true; }

bool CPGridData::OnGridKey(int key, bool keyDown)
{
    // The cell is committed on key down only, and false is returned whether or not that worked.
    if (keyDown && (key == 13 || key == 9) && m_grid)
        m_grid->CommitCurrentCell();
    return false;
}

int CPGridData::GetRowHeight(int) { return -1; }
void CPGridData::OnReadOnlyInput(int, int) {}
int CPGridData::GetCellControl(int, int) { return GRIDCTRL_EDIT; }
int CPGridData::GetTitleControl(int, int) { return GRIDCTRL_HEADER; }
void CPGridData::GetChoiceList(std::string& out, int, int) { out.clear(); }
int CPGridData::GetCellTag(int, int) { return -1; }
void CPGridData::GetCheckChoiceList(std::string& out, int, int) { out.clear(); }
bool CPGridData::CenterCheckButton(int, int) { return GetGridSettings().centerCheckButtons; }

void CPGridData::GetCheckValues(int, int, std::string& checked, std::string& unchecked, bool& triState)
{
    checked = "1";
    unchecked = "0";
    triState = false;
}

CPDateControlData* CPGridData::GetDateData(int, int) { return m_dateData.get(); }
void CPGridData::OnCellNotify(int, int, CGridRange&) {}
void CPGridData::OnGridFocus(int) {}

void CPGridData::GetControlText(std::string& out, int, int)
{
    out = m_grid ? m_grid->GetActiveControlText() : std::string();
}

void CPGridData::GetCornerText(std::string& out) { out.clear(); }

void CPGridData::RefreshCurrentRow(bool activate)
{
    if (!m_grid)
        return;
    int r, c;
    m_grid->GetCurCell(r, c);
    GridColor a, b, cc, d, e;
    // Without a highlight the row looks the same whether current or not, so no repaint is needed.
    if (GetHighlightColors(a, b, cc, d, e) && r >= 0)
        m_grid->InvalidateRow(r);
    if (!activate || m_grid->IsCurrentCellEditing())
        return;
    if (GetCellActivateFlags(r, c) != 4)
        return;
    const int rows = GetRowCount(), cols = GetColCount();
    // This must come before the clamp, whose upper bound would be -1 in an empty grid, below its
    // lower bound.
    if (rows == 0 || cols == 0)
        return;
    // The current cell may lie outside the data: with 5 rows, row 7 becomes 4 and row -1 becomes
    // 0.
    const int nr = std::clamp(r, 0, rows - 1), nc = std::clamp(c, 0, cols - 1);
    // Making the cell current again shows it and lets its control take over.
    m_grid->SetCurCell(nr, nc, kCurCellShow);
}

int CPGridData::AnswerRangeQuery(int, int, int, int, int) { return 0; }

bool CPGridData::ClearPending()
{
    m_pending = false;
    return true;
}

int CPGridData::GetCellNote(int, int, int&, std::string& text)
{
    text.clear();
    return 0;
}

int CPGridData::AnswerCellQuery(int, int) { return 1; }
bool CPGridData::SortByColumn(int, int&) { return true; }

void CPGridData::GetSortMark(std::string& out, int c)
{
    // The check for c >= 0 keeps a mark off column -1 even if m_sortColumn is -1 as well.
    if (c == m_sortColumn && c >= 0)
        out = m_descending ? " (f)" : " (s)";
    else
        out.clear();
}

CGridRange CPGridData::GetCoveredCells(int kitRow, int kitCol) { return {kitRow, kitCol, kitRow, kitCol}; }

// Called last by BuildDataCellStyle, so an override has the final word on every field. One that
// does not call this version loses the length limit and the wrap setting.
void CPGridData::StyleHook(CGridCellStyle& style, int r, int c)
{
    const int max = GetCellMaxLength(r, c);
    if (max != -1)
        style.maxLength = max;
    style.wrap = WrapCellText(r, c);
}

bool CPGridData::OnCellClicked(int, int, int, int) { return false; }
bool CPGridData::OnCellDoubleClicked(int, int) { return false; }
bool CPGridData::OnCellButtonEvent(int, int, int, int) { return false; }
bool CPGridData::AnswerCellEvent(int, int) { return false; }
bool CPGridData::OnCellLeft(int, int, int, int) { return false; }
bool CPGridData::OnCellModified(int, int) { return false; }
void CPGridData::OnGridClick(int, int, int) {}
void CPGridData::DeleteRow(int) {}
void CPGridData::InsertRow(int, bool) {}
bool CPGridData::IsColumnSearchable(int, int) { return false; }

void CPGridData::FindInColumn(std::string& out, const std::string& prefix, int c)
{
    // Cleared first, so an empty result means no match. out and prefix must be different strings,
    // or the prefix would be lost here.
    out.clear();
    if (prefix.empty() || !m_grid)
        return;
    const int rows = GetRowCount();
    if (rows <= 0 || c < 0 || c >= GetColCount())
        return;
    int cr, cc;
    if (!m_grid->GetCurCell(cr, cc) || cr >= rows)
        cr = rows - 1; // no current row: the search starts at row 0
    std::string text;
    for (int step = 1; step <= rows; ++step)
    {
        // The search goes round once and looks at the current row last: with 5 rows and row 3
        // current, the order is 4, 0, 1, 2, 3.
        const int r = (cr + step) % rows;
        GetCellText(text, r, c);
        const size_t first = text.find_first_not_of(' ');
        // Leading blanks do not count. The view points into text and holds only until the next
        // GetCellText.
        const std::string_view trimmed =
            first == std::string::npos ? std::string_view() : std::string_view(text).substr(first);
        // Same sort weights over the prefix's length: case, V/W and accents do not count.
        if (CompareCollated(utf8::LeftChars(trimmed, utf8::CharCount(prefix)), prefix) == 0)
        {
            m_grid->SetCurCell(r, c, kCurCellSearch);
            out = trimmed;
            return;
        }
    }
}

// ---- helpers that go through the bound grid --------------------------------------

bool CPGridData::GetCurCell(int& r, int& c) const
{
    r = c = -1;
    return m_grid && m_grid->GetCurCell(r, c);
}

bool CPGridData::SetCurCell(int r, int c) { return m_grid && m_grid->SetCurCell(r, c, kCurCellShow); }

bool CPGridData::SetCurCellQuiet(int r, int c)
{
    if (!m_grid)
        return false;
    // The old value is put back rather than false, so a quiet move nested in another does not end
    // the outer one's quiet.
    const bool was = g_quiet;
    g_quiet = true;
    const bool ok = m_grid->SetCurCell(r, c, kCurCellQuiet);
    g_quiet = was;
    return ok;
}

// Without a grid there is nothing to commit, which counts as success.
bool CPGridData::CommitCurrentCell() { return !m_grid || m_grid->CommitCurrentCell(); }
bool CPGridData::GridHasFocus() const { return m_grid && m_grid->HasFocusWithin(); }

bool CPGridData::IsCurrentCell(int r, int c) const
{
    int cr, cc;
    return GetCurCell(cr, cc) && cr == r && cc == c;
}
bool CPGridData::IsCurrentRow(int r) const
{
    int cr, cc;
    return GetCurCell(cr, cc) && cr == r;
}
bool CPGridData::IsCurrentCol(int c) const
{
    int cr, cc;
    return GetCurCell(cr, cc) && cc == c;
}

void CPGridData::InvalidateGrid()
{
    if (m_grid)
        m_grid->InvalidateGrid();
}

CPGridLink* CPGridData::GetWrapperGrid() const { return m_rowWrapper ? m_rowWrapper->GetGrid() : nullptr; }

int CPGridData::PixelsToPercent(int pixels)
{
    const int width = m_grid ? m_grid->GetClientWidth() : 0;
    // Widened so that the product cannot overflow an int. The result is cut, not rounded: 50 of
    // 200 pixels give 25, and 1 of 300 gives 0. Without a width the answer is 0.
    return width > 0 ? static_cast<int>(static_cast<long long>(pixels) * 100 / width) : 0;
}

namespace
{
bool MoveToRow(CPGridData& data, int r)
{
    int cr, cc;
    if (!data.GetGrid() || data.GetRowCount() <= 0)
        return false;
    // With no current cell the move goes to the first column; otherwise the column is kept.
    if (!data.GetCurCell(cr, cc))
        cc = 0;
    // A row outside the data and the row already current both answer false: from row 4 of 5,
    // GoNextRow asks for row 5 and nothing moves.
    if (r < 0 || r >= data.GetRowCount() || r == cr)
        return false;
    return data.GetGrid()->SetCurCell(r, std::max(cc, 0), kCurCellShow);
}
} // namespace

bool CPGridData::GoFirstRow() { return MoveToRow(*this, 0); }
bool CPGridData::GoLastRow() { return MoveToRow(*this, GetRowCount() - 1); }
bool CPGridData::GoNextRow()
{
    int r, c;
    // Unlike the moves to the first and last row, a step needs a current cell to start from.
    return GetCurCell(r, c) && MoveToRow(*this, r + 1);
}
bool CPGridData::GoPrevRow()
{
    int r, c;
    return GetCurCell(r, c) && MoveToRow(*this, r - 1);
}
bool CPGridData::CanGoFirstRow()
{
    int r, c;
    if (!m_grid)
        return GetRowCount() > 0;
    // With rows but no current cell the first row can still be gone to, so the answer is true.
    return GetRowCount() > 0 && (!GetCurCell(r, c) || r != 0);
}
bool CPGridData::CanGoLastRow()
{
    int r, c;
    if (!m_grid)
        return GetRowCount() > 0;
    return GetRowCount() > 0 && (!GetCurCell(r, c) || r != GetRowCount() - 1);
}
bool CPGridData::CanGoNextRow()
{
    int r, c;
    return m_grid && GetCurCell(r, c) && r + 1 < GetRowCount();
}
bool CPGridData::CanGoPrevRow()
{
    int r, c;
    return m_grid && GetCurCell(r, c) && r > 0;
}

// ---- styles -------------------------------------------------------------------

int DefaultHorzAlignment(int valueKind, int control, bool centerCheck)
{
    // Comes before the value kind, so a centred check box ignores it.
    if (control == GRIDCTRL_CHECK && centerCheck)
        return 1;
    // The kinds listed stand left and all others right: kind 6 gives 0, kind 8 gives 2.
    switch (LowKind(valueKind))
    {
    case 1: case 6: case 7: case 15: case 16: case 17:
        return 0;
    default:
        return 2;
    }
}

CGridCellStyle BuildDataCellStyle(CPGridData& data, int r, int c, bool isCurrentCell)
{
    CGridCellStyle style;
    // Read-only state and control are read first because the choice list, the enabled flag and the
    // background below depend on them.
    style.readOnly = data.IsCellReadOnly(r, c);
    data.GetCellText(style.value, r, c);
    style.control = data.GetCellControl(r, c);
    int align = 0;
    // align counts only when the data answers true; otherwise the value kind and the control
    // decide.
    style.horzAlignment = data.GetCellHorzAlignment(r, c, align)
                              ? align
                              : DefaultHorzAlignment(data.GetCellValueKind(r, c), style.control,
                                                     data.CenterCheckButton(r, c));
    style.vertAlignment = data.GetCellVertAlignment(r, c, align) ? align : 0;
    style.bold = data.IsCellBold(r, c);
    style.italic = data.IsCellItalic(r, c);
    // A combo's choices are asked for only on the current cell, which spares the query for the
    // others. Its list is set even when empty, while a check box leaves an empty one unset.
    if ((style.control == GRIDCTRL_COMBO || style.control == GRIDCTRL_COMBO_LIST) && isCurrentCell)
    {
        std::string list;
        data.GetChoiceList(list, r, c);
        style.choiceList = list;
    }
    else if (style.control == GRIDCTRL_CHECK)
    {
        std::string list;
        data.GetCheckChoiceList(list, r, c);
        if (!list.empty())
            style.choiceList = list;
    }
    // Only a read-only cell can be disabled; for an editable one IsCellDisabled is not asked.
    if (style.readOnly && data.IsCellDisabled(r, c))
        style.enabled = false;
    style.interior = style.readOnly ? data.GetReadOnlyCellBackColor(r, c) : data.GetEditableCellBackColor(r, c);
    style.textColor = data.GetCellTextColor(r, c);
    data.StyleHook(style, r, c);
    return style;
}

CGridCellStyle BuildColumnTitleStyle(CPGridData& data, int c, bool isCurrentCol)
{
    CGridCellStyle style;
    data.GetColumnTitle(style.value, c);
    style.horzAlignment = data.GetColumnTitleAlignment(c);
    style.bold = data.AreTitlesBold() || (isCurrentCol && data.IsCurrentTitleBold());
    // Row -1 stands for the column titles, as column -1 does for the row titles below.
    style.control = data.GetTitleControl(-1, c);
    style.interior = data.GetColumnTitleBackColor(c);
    style.textColor = data.GetTitleTextColor(c);
    style.wrap = data.WrapTitles();
    style.readOnly = true;
    return style;
}

CGridCellStyle BuildRowTitleStyle(CPGridData& data, int r, bool isCurrentRow)
{
    CGridCellStyle style;
    // Text colour and wrap are not asked for here and keep the defaults of the style, 0 and true.
    data.GetRowTitle(style.value, r);
    style.horzAlignment = data.GetRowTitleAlignment(r);
    style.bold = data.AreTitlesBold() || (isCurrentRow && data.IsCurrentTitleBold());
    style.control = data.GetTitleControl(r, -1);
    style.interior = data.GetRowTitleBackColor(r);
    style.readOnly = true;
    return style;
}

EStoreResult StoreThroughData(CPGridData& data, const void* grid, int r, int c, const std::string& text)
{
    // The range is tested first, so the data is never asked about a cell it does not have. Such a
    // cell answers ReadOnly too.
    if (r < 0 || c < 0 || r >= data.GetRowCount() || c >= data.GetColCount() || data.IsCellReadOnly(r, c))
        return EStoreResult::ReadOnly;
    // A store that leads back into another store for the same grid is turned away, while one for a
    // different grid may nest. grid must not be null, since null equals the idle value and would
    // answer Busy.
    if (g_storingGrid == grid)
        return EStoreResult::Busy;
    const void* previous = g_storingGrid;
    g_storingGrid = grid;
    const bool ok = data.StoreCellText(r, c, text);
    // Putting back the previous grid, not null, keeps the outer store guarded after a nested one.
    g_storingGrid = previous;
    return ok ? EStoreResult::Stored : EStoreResult::Refused;
}
