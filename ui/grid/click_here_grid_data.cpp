/*
 * Shifts another data object's rows down to make room for an action row and a separator, and runs
 * the entry of a new row. Most cell questions go through MapRowToWrapped, whose result depends on
 * m_expanded, and are answered by the wrapped data or, for the special rows, by a default. A click
 * on the action row expands and begins an entry, a modified cell sets m_pending, and leaving row 0
 * commits or cancels depending on that flag and collapses again.
 */
#include "ui/grid/click_here_grid_data.h"

#include <algorithm>

// The wrapped data is not deleted here but is still called, so it must outlive this object or be
// detached first with SetWrapped(nullptr).
CPClickHereGridData::~CPClickHereGridData()
{
    if (m_wrapped && m_wrapped->GetRowWrapper() == this)
        m_wrapped->SetRowWrapper(nullptr);
}

void CPClickHereGridData::SetWrapped(CPEntryGridData* wrapped)
{
    // The old back link is cleared only if it still points here; another wrapper may have taken
    // the data over since.
    if (m_wrapped && m_wrapped->GetRowWrapper() == this)
        m_wrapped->SetRowWrapper(nullptr);
    m_wrapped = wrapped;
    if (m_wrapped)
        m_wrapped->SetRowWrapper(this);
}

// Collapsed, rows 0 and 1 are special and row 2 is wrapped row 0. Expanded, row 0 is wrapped row 0
// (the entry), row 1 the separator and row 2 wrapped row 1. Any change of m_expanded therefore
// changes what a row number means.
int CPClickHereGridData::MapRowToWrapped(int r) const
{
    if (m_expanded)
        return r == 1 ? -1 : (r == 0 ? 0 : r - 1);
    return r < 2 ? -1 : r - 2;
}

int CPClickHereGridData::GetRowCount()
{
    return (m_wrapped ? m_wrapped->GetRowCount() : 0) + GetSpecialRowCount();
}

int CPClickHereGridData::GetColCount() { return m_wrapped ? m_wrapped->GetColCount() : 0; }

void CPClickHereGridData::GetCellText(std::string& out, int r, int c)
{
    out.clear();
    const int w = MapRowToWrapped(r);
    // Expanded, row 0 maps to the entry and takes the first branch. The action text shows in
    // column 0 only; the other special cells stay empty.
    if (w >= 0 && m_wrapped)
        m_wrapped->GetCellText(out, w, c);
    else if (r == 0 && c == 0 && !m_expanded)
        GetActionText(out);
}

bool CPClickHereGridData::StoreCellText(int r, int c, const std::string& text)
{
    const int w = MapRowToWrapped(r);
    return w >= 0 && m_wrapped && m_wrapped->StoreCellText(w, c, text);
}

void CPClickHereGridData::GetColumnTitle(std::string& out, int c)
{
    out.clear();
    if (m_wrapped)
        m_wrapped->GetColumnTitle(out, c);
}

bool CPClickHereGridData::IsCellReadOnly(int r, int c)
{
    const int w = MapRowToWrapped(r);
    // The special rows, and every cell while nothing is wrapped, are read-only; StoreCellText
    // refuses the same cells.
    return w < 0 || !m_wrapped || m_wrapped->IsCellReadOnly(w, c);
}

int CPClickHereGridData::GetCellValueKind(int r, int c)
{
    const int w = MapRowToWrapped(r);
    return (w >= 0 && m_wrapped) ? m_wrapped->GetCellValueKind(w, c) : GRIDKIND_TEXT;
}

bool CPClickHereGridData::HasRowTitles() { return m_wrapped && m_wrapped->HasRowTitles(); }

void CPClickHereGridData::GetRowTitle(std::string& out, int r)
{
    out.clear();
    if (m_wrapped)
        m_wrapped->GetRowTitle(out, r);
}

int CPClickHereGridData::GetColumnPercent(int c) { return m_wrapped ? m_wrapped->GetColumnPercent(c) : 0; }
int CPClickHereGridData::GetColumnWidthMode() { return m_wrapped ? m_wrapped->GetColumnWidthMode() : 0; }
int CPClickHereGridData::GetFillColumn() { return m_wrapped ? m_wrapped->GetFillColumn() : -1; }

void CPClickHereGridData::OnColumnResized(int c, int width)
{
    if (m_wrapped)
        m_wrapped->OnColumnResized(c, width);
}

GridColor CPClickHereGridData::GetGridLineColor()
{
    // The qualified call reaches the base's default; an unqualified one would call this override
    // again without end.
    return m_wrapped ? m_wrapped->GetGridLineColor() : CPGridData::GetGridLineColor();
}
GridColor CPClickHereGridData::GetTitleBackColor()
{
    return m_wrapped ? m_wrapped->GetTitleBackColor() : CPGridData::GetTitleBackColor();
}
int CPClickHereGridData::SkipReadOnlyCells() { return m_wrapped ? m_wrapped->SkipReadOnlyCells() : 1; }
int CPClickHereGridData::GetDefaultRowHeightPercent()
{
    return m_wrapped ? m_wrapped->GetDefaultRowHeightPercent() : 100;
}

void CPClickHereGridData::AddCellMenuItems(CGridMenu& menu, int r, int c)
{
    const int w = MapRowToWrapped(r);
    if (w >= 0 && m_wrapped)
        m_wrapped->AddCellMenuItems(menu, w, c);
}

int CPClickHereGridData::WantsTitleTip(int r, int c)
{
    const int w = MapRowToWrapped(r);
    return (w >= 0 && m_wrapped) ? m_wrapped->WantsTitleTip(w, c) : 0;
}

void CPClickHereGridData::GetTitleTipText(std::string& out, int r, int c, bool& suppress, bool& force)
{
    const int w = MapRowToWrapped(r);
    if (w >= 0 && m_wrapped)
        m_wrapped->GetTitleTipText(out, w, c, suppress, force);
    else
        CPGridData::GetTitleTipText(out, r, c, suppress, force);
}

void CPClickHereGridData::GetChoiceList(std::string& out, int r, int c)
{
    out.clear();
    const int w = MapRowToWrapped(r);
    if (w >= 0 && m_wrapped)
        m_wrapped->GetChoiceList(out, w, c);
}

GridColor CPClickHereGridData::GetEditableCellBackColor(int r, int c)
{
    const int w = MapRowToWrapped(r);
    return (w >= 0 && m_wrapped) ? m_wrapped->GetEditableCellBackColor(w, c)
                                 : CPGridData::GetEditableCellBackColor(r, c);
}

GridColor CPClickHereGridData::GetReadOnlyCellBackColor(int r, int c)
{
    const int w = MapRowToWrapped(r);
    return (w >= 0 && m_wrapped) ? m_wrapped->GetReadOnlyCellBackColor(w, c)
                                 : CPGridData::GetReadOnlyCellBackColor(r, c);
}

int CPClickHereGridData::GetRowHeight(int r)
{
    // Row 0 has the default height both as action row and as entry row, without asking the wrapped
    // data.
    if (r == 0)
        return m_grid ? m_grid->GetDefaultRowHeight() : -1;
    if (r == 1)
        return 5;
    return m_wrapped ? m_wrapped->GetRowHeight(r) : -1;
}

int CPClickHereGridData::GetRowFitFirstCol() { return (m_expanded && m_wrapped) ? m_wrapped->GetRowFitFirstCol() : 0; }

int CPClickHereGridData::GetCellControl(int r, int c)
{
    const int w = MapRowToWrapped(r);
    return (w >= 0 && m_wrapped) ? m_wrapped->GetCellControl(w, c) : GRIDCTRL_EDIT;
}

void CPClickHereGridData::SetMarkList(CGridMarkList* list)
{
    CPGridData::SetMarkList(list);
    // SetWrapped does not hand the list on, so the data must be wrapped before the list is set.
    if (m_wrapped)
        m_wrapped->SetMarkList(list);
}

int CPClickHereGridData::AnswerRangeQuery(int flag, int newR, int newC, int oldR, int oldC)
{
    if (flag == 0 || !m_wrapped)
        return 0;
    const int w = MapRowToWrapped(newR);
    if (w < 0)
        return 2;
    return m_wrapped->AnswerRangeQuery(flag, w, newC, oldR, oldC);
}

bool CPClickHereGridData::ClearPending()
{
    if (m_expanded && m_wrapped)
        m_wrapped->CancelEntry();
    // With the flag down, leaving the entry row afterwards takes the cancelling branch of
    // OnCellLeft.
    m_pending = false;
    return true;
}

CGridRange CPClickHereGridData::GetCoveredCells(int kitRow, int kitCol)
{
    // Kit rows count from 1 here, so kit row 1 is data row 0. With four columns a collapsed action
    // row covers kit columns 1 to 4 as one cell, while kit column 0 stays by itself. The max keeps
    // the range valid when there are no columns.
    const int r = kitRow - 1;
    const bool special = (r == 0 && !m_expanded) || r == 1;
    if (special && kitCol >= 1)
        return {kitRow, 1, kitRow, std::max(GetColCount(), 1)};
    return {kitRow, kitCol, kitRow, kitCol};
}

void CPClickHereGridData::StyleHook(CGridCellStyle& style, int r, int c)
{
    // The separator is tested before the mapping because it takes the title colour whether or not
    // the data is expanded.
    if (r == 1)
    {
        style.interior = GetTitleBackColor();
        return;
    }
    const int w = MapRowToWrapped(r);
    if (w >= 0 && m_wrapped)
        m_wrapped->StyleHook(style, w, c);
    else
        CPGridData::StyleHook(style, r, c);
}

void CPClickHereGridData::GetActionText(std::string& out)
{
    out.clear();
    if (m_wrapped)
        m_wrapped->GetActionText(out);
}

bool CPClickHereGridData::SetExpanded(bool on)
{
    // Only a real change to expanded asks the owner, and an answer of 0 refuses it. Collapsing is
    // never refused, which is why Collapse can ignore the result.
    if (on && !m_expanded && m_grid && m_grid->HasOwner())
    {
        const long id = m_grid->GetControlId();
        if (m_grid->SendToOwner(UM_CTRLMAYINPUT, id, 0) == 0)
        {
            m_grid->SendToOwner(UM_CTRLREFUSED, id, 0);
            return false;
        }
    }
    const bool was = m_expanded;
    m_expanded = on;
    // The row numbers shift on collapse, so the grid is redrawn and its heights fitted again.
    // After an expansion OnCellClicked redraws, once the entry has begun.
    if (was && !on && m_grid)
    {
        m_grid->InvalidateGrid();
        m_grid->FitRowHeights();
    }
    return true;
}

void CPClickHereGridData::Collapse() { SetExpanded(false); }

bool CPClickHereGridData::OnCellClicked(int r, int, int, int)
{
    if (r != 0 || m_expanded || !m_wrapped)
        return false;
    // A refusal by the owner still counts as a handled click, unlike a BeginEntry that fails.
    if (!SetExpanded(true))
        return true;
    if (!m_wrapped->BeginEntry())
    {
        Collapse();
        m_wrapped->EndEntry();
        return false;
    }
    // EndEntry also runs straight after a successful BeginEntry, while the entry is still open, so
    // an override cannot take it as a sign that the entry is over.
    m_wrapped->EndEntry();
    if (m_grid)
    {
        m_grid->SendToOwner(UM_CTRLSELCHANGED, m_grid->GetControlId(), 0);
        m_grid->InvalidateGrid();
        m_grid->SetCurCell(0, m_wrapped->GetFirstEntryColumn(), kCurCellShow);
    }
    return true;
}

bool CPClickHereGridData::OnCellLeft(int r, int c, int newR, int newC)
{
    // Leaving the entry row (or the grid) ends the entry.
    if (!m_expanded || !m_wrapped || r != 0 || newR == 0)
        return true;
    (void)c;
    (void)newC;
    // Both branches commit or cancel before Collapse, so that its redraw already meets the wrapped
    // data's new rows.
    if (m_pending)
    {
        const int offset = m_wrapped->CommitEntry();
        Collapse();
        m_wrapped->EndEntry();
        if (m_grid)
        {
            m_wrapped->RefreshEntries();
            m_grid->InvalidateGrid();
            // Collapse has run, so two special rows are added: offset 3 becomes row 5. A nested
            // OnCellLeft would return at once because m_expanded is already false. A negative
            // column becomes 0.
            m_grid->SetCurCell(offset + GetSpecialRowCount(), std::max(c, 0), kCurCellShow);
        }
        m_pending = false;
    }
    else
    {
        m_wrapped->CancelEntry();
        m_wrapped->EndEntry();
        Collapse();
    }
    return true;
}

bool CPClickHereGridData::OnCellModified(int, int)
{
    // Edits in the ordinary rows of a collapsed grid are stored directly and need no commit.
    if (m_expanded)
        m_pending = true;
    return true;
}

bool CPClickHereGridData::OnCellDoubleClicked(int r, int c)
{
    return m_wrapped && m_wrapped->OnCellDoubleClicked(r, c);
}
