/*
 * Places the columns of a list header side by side, one pixel apart, and turns hits, drags and
 * saved text into changes of that geometry. Widths come from the percentages until a drag ends or
 * saved widths are loaded; from then on a resize spreads its pixels over the present widths, until
 * LayoutColumns(-1) returns to percentages. HitTest yields a code that BeginDrag takes apart, and
 * DragTo and EndDrag keep to the limits it stored. The client size must be set before a layout,
 * since the usable area is computed from it.
 */
#include "ui/ctrl/list_header_layout.h"

#include <cmath>
#include <cstdlib>

#include "util/value/str_fields.h"

namespace
{
// a * b / c rounded half away from zero; c must not be 0.
int MulDivRounded(int a, int b, int c)
{
    // The product is formed in double, so two large factors do not overflow int. 5 * 1 / 2 gives
    // 2.5 and becomes 3.
    return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

int FieldCount(const std::string& text, char separator)
{
    if (text.empty())
        return 0;
    int count = 1;
    for (char ch : text)
        if (ch == separator)
            ++count;
    return count;
}
} // namespace

int CPColumn::LayoutPercent(const SRect& area, int x, int usableWidth)
{
    // The percentage truncates: 30 percent of 374 is 112. LayoutColumns makes up for the lost
    // pixels in the last column.
    rect = {x, area.top, x + usableWidth * percent / 100, area.bottom};
    savedWidth = -1;
    return rect.Width();
}

void CPColumn::SetPos(int x, int width)
{
    rect.left = x;
    rect.right = x + width;
}

int CPColumn::HitTest(int x, int y) const
{
    // The edges win over the title and ignore y, which the header's own HitTest has checked
    // before. With left 10 and right 15, x 10 and 11 are the left edge, 13 to 15 the right one,
    // leaving only 12 for the title.
    if (x == rect.left || x == rect.left + 1)
        return HEADERHIT_LEFT_EDGE;
    if (x >= rect.right - 2 && x <= rect.right)
        return HEADERHIT_RIGHT_EDGE;
    return rect.Contains(x, y) ? HEADERHIT_TITLE : HEADERHIT_NONE;
}

bool CListHeaderLayout::AddColumns(const CPColumnDef* defs)
{
    m_sortColumn = 0;
    m_resizableCount = 0;
    if (!defs)
        return true;
    for (const CPColumnDef* def = defs; def->alignment != COLALIGN_END; ++def)
    {
        CPColumn column;
        column.sortable = def->sortable;
        column.keyText = def->keyText ? def->keyText : "";
        column.title = def->title ? def->title : "";
        column.kind = def->kind == 0 ? 1 : def->kind;
        column.percent = def->percent;
        column.resizable = def->resizable;
        column.alignment = def->alignment;
        if (def->resizable)
            ++m_resizableCount;
        m_columns.push_back(column);
    }
    return true;
}

int CListHeaderLayout::AddColumn(const std::string& title, int alignment, bool resizable, bool sortable,
                                 int percent)
{
    CPColumn column;
    column.title = title;
    column.alignment = alignment;
    column.resizable = resizable ? 1 : 0;
    column.sortable = sortable ? 1 : 0;
    column.percent = percent;
    if (resizable)
        ++m_resizableCount;
    m_columns.push_back(column);
    return GetColumnCount() - 1;
}

int CListHeaderLayout::AddColumnTitle(const std::string& title)
{
    return AddColumn(title, COLALIGN_LEFT, true, true, 0);
}

bool CListHeaderLayout::RemoveColumn(int index)
{
    if (index < 0 || index >= GetColumnCount())
        return false;
    // The flag has to be read before the erase, and the count must match the flags, because
    // LayoutColumns divides by it.
    if (m_columns[index].resizable)
        --m_resizableCount;
    m_columns.erase(m_columns.begin() + index);
    if (m_sortColumn >= GetColumnCount())
        m_sortColumn = 0;
    return true;
}

void CListHeaderLayout::SetTitles(const std::string& tabSeparated)
{
    for (int i = 0; i < GetColumnCount(); ++i)
        m_columns[i].title = GetDelimitedField(tabSeparated, i, '\t');
}

const CPColumn* CListHeaderLayout::GetColumn(int index) const
{
    return index >= 0 && index < GetColumnCount() ? &m_columns[index] : nullptr;
}

CPColumn* CListHeaderLayout::GetColumn(int index)
{
    return index >= 0 && index < GetColumnCount() ? &m_columns[index] : nullptr;
}

SRect CListHeaderLayout::GetColumnRect(int index) const
{
    const CPColumn* column = GetColumn(index);
    return column ? column->rect : SRect{};
}

void CListHeaderLayout::SetClientSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
}

void CListHeaderLayout::OnSize(int width, int height)
{
    // The order matters: the usable area needs the new client size, while LayoutColumns needs the
    // old m_lastWidth to find the difference, so that is replaced last.
    SetClientSize(width, height);
    LayoutColumns(width);
    m_lastWidth = width;
}

SRect CListHeaderLayout::GetUsableArea() const
{
    // One pixel per column is left out for the gaps. With client width 400, margin 22 and three
    // columns the right side is 400 + 1 - 22 - 3 = 376, so 374 pixels are shared out.
    return {2, 2, m_clientWidth + 1 - m_scrollMargin - GetColumnCount(), m_clientHeight - 1};
}

void CListHeaderLayout::PackColumns(const SRect& area)
{
    int x = area.left;
    for (CPColumn& column : m_columns)
    {
        column.SetPos(x, column.rect.Width());
        column.rect.top = area.top;
        column.rect.bottom = area.bottom;
        x = column.rect.right + 1;
    }
}

void CListHeaderLayout::LayoutColumns(int width)
{
    const int n = GetColumnCount();
    if (n == 0)
        return;
    const SRect area = GetUsableArea();
    if (m_percentLayout || width == -1)
    {
        int x = area.left;
        for (CPColumn& column : m_columns)
        {
            column.LayoutPercent(area, x, area.Width());
            x = column.rect.right + 1;
        }
        // The last column ends at the client width less the scroll margin, taking in the truncated
        // pixels: for the three columns above 376 + 3 - 1 = 378 = 400 - 22.
        m_columns.back().rect.right = area.right + n - 1;
        m_columnsRight = m_columns.back().rect.right;
        m_percentLayout = true;
    }
    else
    {
        // Spread the change over the resizable columns (all when none is).
        const int d = width - m_lastWidth;
        const bool anyResizable = m_resizableCount > 0;
        const int count = anyResizable ? m_resizableCount : n;
        // count is not 0 here, as n is not. A change of -10 over three columns gives q 3 and r 1,
        // so the first loses 4 and the others 3 each.
        const int q = std::abs(d) / count;
        int r = std::abs(d) % count;
        const int sign = d < 0 ? -1 : 1;
        for (CPColumn& column : m_columns)
        {
            if (anyResizable && !column.resizable)
                continue;
            int change = q;
            if (r > 0)
            {
                ++change;
                --r;
            }
            column.rect.right += sign * change;
        }
        PackColumns(area);
    }
    FitColumns(area);
}

void CListHeaderLayout::FitColumns(const SRect& area)
{
    int deficit = 0;
    for (CPColumn& column : m_columns)
    {
        if (column.rect.Width() < kMinColumnWidth)
        {
            // What the narrow columns gain is owed by the wider ones. Resizable widths 2, 8 and 20
            // owe 3: the first round takes one pixel from the 8 and one from the 20, the second
            // takes one more from the former 8, leaving 5, 6 and 19.
            deficit += kMinColumnWidth - column.rect.Width();
            column.rect.right = column.rect.left + kMinColumnWidth;
        }
    }
    if (deficit == 0)
        return;
    // Take the pixels back, one per wide column and round: from the
    // resizable columns first, from the others when those gave nothing.
    for (int pass = 0; pass < 2 && deficit > 0; ++pass)
    {
        const bool resizablePass = pass == 0;
        bool gaveAny = false;
        bool gave = true;
        while (deficit > 0 && gave)
        {
            gave = false;
            for (CPColumn& column : m_columns)
            {
                if ((column.resizable != 0) != resizablePass || deficit == 0)
                    continue;
                if (column.rect.Width() > kMinColumnWidth)
                {
                    column.rect.right -= 1;
                    --deficit;
                    gave = true;
                    gaveAny = true;
                }
            }
        }
        if (gaveAny)
            break;
    }
    PackColumns(area);
    if (!m_columns.empty())
        m_columns.back().rect.right = m_clientWidth - m_scrollMargin;
}

int CListHeaderLayout::HitTest(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_clientWidth || y >= m_clientHeight)
        return -1;
    for (int i = 0; i < GetColumnCount(); ++i)
    {
        const int kind = m_columns[i].HitTest(x, y);
        // The first column that claims the point wins. The left edge of column 2 gives 10 * 65536
        // + 2 = 655362, which / and % take apart again.
        if (kind != HEADERHIT_NONE)
            return kind * 65536 + i;
    }
    return -1;
}

void CListHeaderLayout::SetSortColumn(int column, bool descending)
{
    if (CPColumn* old = GetColumn(m_sortColumn))
        old->sortMark = 0;
    m_sortColumn = column;
    if (CPColumn* now = GetColumn(column))
        now->sortMark = descending ? -1 : 1;
}

int CListHeaderLayout::RequestSort(int column, int mark)
{
    if (!GetColumn(column))
        return -1;
    if (m_sortTarget)
        m_sortTarget->OnSortRequest(column, mark == -1);
    // Read after the target has run, so a SetSortColumn call made by the target shows in the
    // answer.
    return m_sortColumn;
}

void CListHeaderLayout::Resort(int column)
{
    if (const CPColumn* c = GetColumn(column))
        RequestSort(column, c->sortMark);
}

bool CListHeaderLayout::ClickTitle(int column)
{
    const CPColumn* c = GetColumn(column);
    if (!c || !c->sortable)
        return false;
    // No mark sorts ascending; the sort column flips.
    RequestSort(column, c->sortMark == 0 ? 1 : -c->sortMark);
    return true;
}

bool CListHeaderLayout::CanDragAt(int hit) const
{
    if (hit < 0 || IsFlat())
        return false;
    const int kind = hit / 65536;
    const int column = hit % 65536;
    if (kind == HEADERHIT_LEFT_EDGE)
        return column > 0;
    if (kind == HEADERHIT_RIGHT_EDGE)
        return column < GetColumnCount() - 1;
    return false;
}

bool CListHeaderLayout::BeginDrag(int hit, int /*x*/)
{
    if (!CanDragAt(hit))
        return false;
    const int kind = hit / 65536;
    const int column = hit % 65536;
    // The left edge of column 2 and the right edge of column 1 are the same boundary, so both
    // store 1. For neighbours at 2 to 102 and 103 to 153 the limits are 7 and 147; at 147 the
    // right one keeps 148 to 153, the minimum of 5.
    m_dragColumn = kind == HEADERHIT_LEFT_EDGE ? column - 1 : column;
    m_dragMin = m_columns[m_dragColumn].rect.left + kMinColumnWidth;
    // The right column starts one pixel after the edge: keep it at the minimum too.
    m_dragMax = m_columns[m_dragColumn + 1].rect.right - kMinColumnWidth - 1;
    return true;
}

int CListHeaderLayout::DragTo(int x)
{
    return std::min(std::max(x, m_dragMin), m_dragMax);
}

void CListHeaderLayout::EndDrag(int x)
{
    if (m_dragColumn == -1)
        return;
    x = DragTo(x);
    m_columns[m_dragColumn].rect.right = x;
    m_columns[m_dragColumn + 1].rect.left = x + 1;
    m_dragColumn = -1;
    m_percentLayout = false;
    // All widths are recorded, not just the two changed ones, because GetLayoutText writes them
    // all; a later resize leaves savedWidth alone.
    for (CPColumn& column : m_columns)
        column.savedWidth = column.rect.Width();
}

std::string CListHeaderLayout::GetLayoutText() const
{
    const CPColumn* sort = GetColumn(m_sortColumn);
    // A percentage layout writes three fields, such as "3;1;-1"; with widths it becomes
    // "3;1;-1;100;100;60". SetLayoutText tells them apart by the number of fields.
    std::string text = std::to_string(GetColumnCount()) + ";" + std::to_string(m_sortColumn) + ";" +
                       std::to_string(sort ? sort->sortMark : 0);
    if (!m_percentLayout)
        for (const CPColumn& column : m_columns)
            text += ";" + std::to_string(column.savedWidth != -1 ? column.savedWidth : column.rect.Width());
    return text;
}

void CListHeaderLayout::SetLayoutText(const std::string& text)
{
    if (text.empty())
        return;
    const int n = std::atoi(GetDelimitedField(text, 0, ';').c_str());
    const int sortColumn = std::atoi(GetDelimitedField(text, 1, ';').c_str());
    const int mark = std::atoi(GetDelimitedField(text, 2, ';').c_str());
    // atoi gives 0 for text without a number, so a broken text, or one for another column count,
    // changes neither widths nor sorting.
    if (n == 0 || n != GetColumnCount())
        return;

    bool fixedWidths = FieldCount(text, ';') > 3;
    const SRect area = GetUsableArea();
    if (fixedWidths)
    {
        int fixedSum = 0;
        int totalSum = 0;
        for (int i = 0; i < n; ++i)
        {
            const int width = std::atoi(GetDelimitedField(text, i + 3, ';').c_str());
            m_columns[i].savedWidth = width;
            totalSum += width;
            if (!m_columns[i].resizable)
                fixedSum += width;
        }
        // Stored widths come from the settings file: when the resizable
        // ones give nothing to scale by, keep the percentages.
        fixedWidths = totalSum - fixedSum > 0;
        if (fixedWidths)
        {
            // Fixed columns keep their stored width and the resizable ones share the rest in
            // proportion. With 374 usable pixels and stored widths 100, 100 and a fixed 60, each
            // 100 becomes 314 * 100 / 200 = 157.
            m_percentLayout = false;
            int x = area.left;
            for (CPColumn& column : m_columns)
            {
                const int width = column.resizable
                                      ? MulDivRounded(area.Width() - fixedSum, column.savedWidth, totalSum - fixedSum)
                                      : column.savedWidth;
                column.rect = {x, area.top, x + width, area.bottom};
                x = column.rect.right + 1;
            }
            FitColumns(area);
        }
    }
    if (!fixedWidths)
    {
        // The loop above may already have stored widths; LayoutPercent sets them back to -1.
        m_percentLayout = true;
        LayoutColumns(-1);
    }
    RequestSort(sortColumn, mark);
}
