#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/dialog/lib_rect.h"

// The column geometry of a list header without its window: columns with a
// width in percent, the percentage layout and the spreading of width
// changes, the minimum-width fit, hit testing of titles and edges, edge
// dragging, the sort mark, and the layout text "n;sortCol;mark[;w1;...]".

// List style bits shared by list and header.
enum EListStyle : int
{
    LISTSTYLE_KIND_MASK = 0x1F,
    LISTSTYLE_NO_SEARCH = 0x200,
    LISTSTYLE_GRID_LINES = 0x400,
    LISTSTYLE_NO_ELLIPSIS = 0x800,
    LISTSTYLE_SMALL_SORT_TITLE = 0x2000,
    LISTSTYLE_FLAT_HEADER = 0x4000,
};

enum EColumnAlign : int
{
    COLALIGN_LEFT = 0,
    COLALIGN_CENTER = 1,
    COLALIGN_RIGHT = 2,
    COLALIGN_END = -1, // ends a definition array
};

// A column definition as dialogs list them in static arrays.
struct CPColumnDef
{
    int alignment;
    int percent;
    int resizable;
    int sortable;
    int reserved;
    const char* title;
    const char* keyText;
    std::int16_t kind;
};

// Header hit kinds.
enum EHeaderHit : int
{
    HEADERHIT_NONE = 0,
    HEADERHIT_TITLE = 1,
    HEADERHIT_LEFT_EDGE = 10,
    HEADERHIT_RIGHT_EDGE = 11,
};

struct CPColumn
{
    int sortable = 1;
    std::string keyText;
    std::string title;
    std::int16_t kind = 1;
    SRect rect;
    int percent = 0;
    int resizable = 1;
    int sortMark = 0; // 0 none, 1 ascending, -1 descending
    int alignment = COLALIGN_LEFT;
    int savedWidth = -1;

    int LayoutPercent(const SRect& area, int x, int usableWidth);
    void SetPos(int x, int width);
    int HitTest(int x, int y) const;
};

// Who sorts when the user asks for it: the header never sorts itself.
class IListSortTarget
{
public:
    virtual ~IListSortTarget() = default;
    virtual void OnSortRequest(int column, bool descending) = 0;
};

class CListHeaderLayout
{
public:
    static constexpr int kMinColumnWidth = 5;
    static constexpr int kDefaultScrollMargin = 17 + 5;

    CListHeaderLayout() = default;
    virtual ~CListHeaderLayout() = default;

    void SetSortTarget(IListSortTarget* target) { m_sortTarget = target; }

    // Columns.
    bool AddColumns(const CPColumnDef* defs);
    int AddColumn(const std::string& title, int alignment, bool resizable, bool sortable, int percent);
    int AddColumnTitle(const std::string& title);
    bool RemoveColumn(int index);
    void SetTitles(const std::string& tabSeparated);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const CPColumn* GetColumn(int index) const;
    CPColumn* GetColumn(int index);
    SRect GetColumnRect(int index) const;

    // Geometry.
    void SetClientSize(int width, int height);
    int GetClientWidth() const { return m_clientWidth; }
    int GetClientHeight() const { return m_clientHeight; }
    // The header window follows a new size: LayoutColumns, then the width
    // is remembered for the next change.
    void OnSize(int width, int height);
    void SetScrollMargin(int margin) { m_scrollMargin = margin; }
    int GetScrollMargin() const { return m_scrollMargin; }
    SRect GetUsableArea() const;
    // -1: from the percentages.
    void LayoutColumns(int width);
    void FitColumns(const SRect& area);
    int GetColumnsRight() const { return m_columnsRight; }
    bool IsPercentLayout() const { return m_percentLayout; }
    int GetMinColumnWidth() const { return kMinColumnWidth; }

    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }
    bool IsFlat() const { return (m_flags & LISTSTYLE_FLAT_HEADER) != 0; }

    // kind * 65536 + column, -1 on nothing.
    int HitTest(int x, int y) const;

    // Sorting.
    int GetSortColumn() const { return m_sortColumn; }
    void SetSortColumn(int column, bool descending);
    // Asks the target to sort; the answer is the column, -1 when out of range.
    int RequestSort(int column, int mark);
    void Resort(int column);
    // A click on a title: sort by it (ascending first, then flipping); false
    // for an unsortable column (the caller beeps).
    bool ClickTitle(int column);

    // Dragging an edge.
    bool BeginDrag(int hit, int x);
    int DragTo(int x); // the drag line's x within the limits
    void EndDrag(int x);
    bool IsDragging() const { return m_dragColumn != -1; }
    int GetDragMinimum() const { return m_dragMin; }
    int GetDragMaximum() const { return m_dragMax; }
    // Whether a press at that hit would start a drag.
    bool CanDragAt(int hit) const;

    // Back to the percentages (the "reset column widths" command).
    void ResetWidths() { LayoutColumns(-1); }

    std::string GetLayoutText() const;
    void SetLayoutText(const std::string& text);

private:
    void PackColumns(const SRect& area);

    std::vector<CPColumn> m_columns;
    IListSortTarget* m_sortTarget = nullptr;
    int m_scrollMargin = kDefaultScrollMargin;
    int m_flags = 0;
    int m_sortColumn = 0;
    int m_columnsRight = 0;
    bool m_percentLayout = true;
    int m_lastWidth = 0;
    int m_resizableCount = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    int m_dragColumn = -1; // the column left of the dragged edge
    int m_dragMin = 0;
    int m_dragMax = 0;
};
