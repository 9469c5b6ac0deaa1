/*
 * Answers the grid's calls from an older data object held by reference, translating wherever the
 * two interfaces differ: control ids, choice separators, return types and sort state. Where the
 * base class also has work to do, it runs first and the older data second, so the data has the
 * last word on a cell's style.
 */
#include "ui/grid/grid_data2_view.h"

bool CGridData2View::StoreCellText(int r, int c, const std::string& text)
{
    if (!m_data2.StoreCellText(r, c, text))
        return false;
    if (m_setModified)
        m_setModified(true);
    return true;
}

int CGridData2View::GetCellNote(int r, int c, int& value, std::string& text)
{
    text.clear();
    return m_data2.GetCellNote(r, c, value, text) ? 1 : 0;
}

void CGridData2View::OnColumnResized(int c, int width)
{
    CPGridData::OnColumnResized(c, width);
    m_data2.OnSizeChanged();
}

int CGridData2View::GetCellControl(int r, int c)
{
    switch (m_data2.GetCellControl(r, c))
    {
    case GRID2CTRL_COMBO:
        return GRIDCTRL_COMBO;
    case GRID2CTRL_COMBO_LIST:
        return GRIDCTRL_COMBO_LIST;
    case GRID2CTRL_CHECK:
        return GRIDCTRL_CHECK;
    default:
        return GRIDCTRL_EDIT;
    }
}

void CGridData2View::StyleHook(CGridCellStyle& style, int r, int c)
{
    CPGridData::StyleHook(style, r, c);
    m_data2.StyleHook(style, r, c);
}

bool CGridData2View::SortByColumn(int c, int& currentRow)
{
    const bool sorted = m_data2.SortByColumn(c, currentRow);
    // Copied even when the sort was refused, so the view's own sort fields keep mirroring the
    // data's.
    m_sortColumn = m_data2.m_sortColumn;
    m_descending = m_data2.m_descending;
    return sorted;
}

void CGridData2View::GetChoiceList(std::string& out, int r, int c)
{
    std::string list;
    m_data2.GetChoiceList(list, r, c);
    out.clear();
    for (const std::string& choice : SplitChoiceText(list))
    {
        // SplitChoiceText drops empty parts, so out is empty only before the first choice: "A\tB"
        // becomes "A\nB".
        if (!out.empty())
            out += '\n';
        out += choice;
    }
}
