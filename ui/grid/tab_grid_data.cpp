/*
 * Answers the grid's questions about columns from a table of descriptors. A grid column number
 * first passes through an optional map to a descriptor index, and GetDescriptor does that step for
 * the title, width, kind and control lookups alike. List mode, asked through IsListMode, changes
 * colours, key moves, cell activation and double clicks. Calls that need m_grid report failure
 * when it is null.
 */
#include "ui/grid/tab_grid_data.h"

#include "util/value/res_string.h"

int CPTabGridData::GetColCount()
{
    return m_mapInUse ? static_cast<int>(m_map.size()) : static_cast<int>(m_columns.size());
}

const CTabColumn* CPTabGridData::GetDescriptor(int c)
{
    if (c < 0 || c >= GetColCount())
        return nullptr;
    const int d = MapColumn(c);
    // AddMappedColumn does not check its argument, so a mapped index is tested again before it is
    // used.
    return (d >= 0 && d < static_cast<int>(m_columns.size())) ? &m_columns[d] : nullptr;
}

void CPTabGridData::GetColumnTitle(std::string& out, int c)
{
    const CTabColumn* d = GetDescriptor(c);
    if (!d)
        out = "?";
    else
        out = d->titleId != 0 ? LoadResString(d->titleId) : d->title;
}

bool CPTabGridData::IsCellReadOnly(int, int c)
{
    const CTabColumn* d = GetDescriptor(c);
    // A column without a descriptor counts as read-only.
    return d ? d->readOnly : true;
}

int CPTabGridData::GetCellValueKind(int, int c)
{
    const CTabColumn* d = GetDescriptor(c);
    return d ? d->valueKind : GRIDKIND_TEXT;
}

int CPTabGridData::GetCellMaxLength(int r, int c)
{
    const CTabColumn* d = GetDescriptor(c);
    if (!d)
        return 0;
    return d->maxLength != 0 ? d->maxLength : CPGridData::GetCellMaxLength(r, c);
}

int CPTabGridData::GetColumnTitleAlignment(int c)
{
    const CTabColumn* d = GetDescriptor(c);
    return d ? d->titleAlignment : 0;
}

int CPTabGridData::GetColumnPercent(int c)
{
    const CTabColumn* d = GetDescriptor(c);
    return d ? d->width : 1;
}

int CPTabGridData::GetFillColumn()
{
    if (m_columns.empty())
        return 0;
    const int n = std::min(GetColCount(), static_cast<int>(m_columns.size()));
    for (int d = 0; d < n; ++d)
        if (m_columns[d].width == 0)
            return FindMappedColumn(d);
    return -1;
}

GridColor CPTabGridData::GetTitleBackColor() { return m_hasTitleBack ? m_titleBack : kGridSilver; }

bool CPTabGridData::GetHighlightColors(GridColor& textFocused, GridColor& editableBackFocused,
                                       GridColor& readOnlyBackFocused, GridColor& textUnfocused,
                                       GridColor& backUnfocused)
{
    if (!IsListMode())
        return false;
    textFocused = 0xFFFFFF;
    // Colours hold red in the low byte, so 0x800000 is a dark blue.
    editableBackFocused = readOnlyBackFocused = 0x800000;
    textUnfocused = 0;
    backUnfocused = 0xC0C0C0;
    return true;
}

bool CPTabGridData::CanMoveOnKey(int key, int, int, int toR, int toC)
{
    if (IsListMode() && (key == 9 || key == 13))
        return !IsCellReadOnly(toR, toC);
    return true;
}

int CPTabGridData::GetCellActivateFlags(int r, int c)
{
    if (!IsListMode())
        return GetActivateFlags();
    // In list mode only an editable cell in an existing row gets 4, in place of the list's general
    // 8.
    if (r < 0 || r >= GetRowCount() || IsCellReadOnly(r, c))
        return 8;
    return 4;
}

int CPTabGridData::GetCellControl(int, int c)
{
    const CTabColumn* d = GetDescriptor(c);
    if (!d)
        return 0;
    // Control numbers outside this set fall back to the plain edit control.
    switch (d->control)
    {
    case 608: case 609: case 610: case 611: case 612: case 634:
        return d->control;
    default:
        return GRIDCTRL_EDIT;
    }
}

bool CPTabGridData::OnCellDoubleClicked(int r, int)
{
    if (!IsListMode() || r < 0 || r >= GetRowCount() || !m_grid)
        return false;
    // The open edit is committed before the owner hears of the command.
    m_grid->CommitCurrentCell();
    // A double click on a list row works as the dialog's command of the grid.
    m_grid->SendToOwner(GRIDMSG_COMMAND, (2L << 16) | (m_grid->GetControlId() & 0xFFFF), 0);
    return true;
}

void CPTabGridData::ClearColumnMap()
{
    m_mapInUse = false;
    m_map.clear();
}

int CPTabGridData::AddMappedColumn(int descriptor)
{
    // The first entry switches the grid from all columns to the mapped ones. After adding 3 and
    // then 1 to an empty map, GetColCount is 2, MapColumn(0) is 3 and FindMappedColumn(1) is 1.
    m_map.push_back(static_cast<unsigned>(descriptor));
    m_mapInUse = true;
    return static_cast<int>(m_map.size()) - 1;
}

int CPTabGridData::MapColumn(int c)
{
    if (!m_mapInUse)
        return c;
    // Zero is a fallback here, not a sign of failure; GetDescriptor checks the range before it
    // calls.
    if (m_map.empty() || c < 0 || c >= GetColCount())
        return 0;
    return static_cast<int>(m_map[c]);
}

int CPTabGridData::FindMappedColumn(int descriptor)
{
    if (!m_mapInUse)
        return descriptor;
    for (size_t i = 0; i < m_map.size(); ++i)
        if (static_cast<int>(m_map[i]) == descriptor)
            return static_cast<int>(i);
    return -1;
}

bool CPTabGridData::SetColumns(const std::vector<CTabColumn>& columns)
{
    m_columns = columns;
    m_defaultRowHeight = 100;
    // Control lookups go through the map, so while one is in use only mapped columns can raise the
    // row height.
    for (int c = 0; c < GetColCount(); ++c)
    {
        const int control = GetCellControl(0, c);
        if (control == 609 || control == 610 || control == 611 || control == 612 || control == 634)
            m_defaultRowHeight = 125;
    }
    return true;
}

bool CPTabGridData::SetCurrentRow(int r)
{
    if (r < 0 || r >= GetRowCount() || !m_grid)
        return false;
    int cr, cc;
    // Keeps the current column, or takes the first when no cell is current.
    if (!m_grid->GetCurCell(cr, cc) || cc < 0)
        cc = 0;
    return m_grid->SetCurCell(r, cc, kCurCellShow);
}

int CPTabGridData::GetCurrentRow()
{
    int r, c;
    // A current row past the end counts as none.
    if (!m_grid || !m_grid->GetCurCell(r, c) || r >= GetRowCount())
        return -1;
    return r;
}
