#pragma once

// Clicks in a tree list box (the template rows, the report's documents), as
// the user chooses a line: the closed branches above it are opened by a
// click on their boxes, the list is scrolled to the line and the line is
// clicked.
#include <algorithm>
#include <chrono>
#include <vector>

#include <wx/uiaction.h>

#include "closing/tree/node_info.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/tree_list_box.h"

namespace windowtest
{
// The line scrolled into view (as the wheel scrolls it) and its rectangle
// in the box's client coordinates; an empty rectangle when there is no line.
inline wxRect ShowTreeLine(CPTreeListBox& box, int line)
{
    if (line < 0 || line >= static_cast<int>(box.GetItemCount()))
        return wxRect();
    if (!box.IsRowVisible(static_cast<size_t>(line)))
    {
        box.ScrollToRow(static_cast<size_t>(line));
        ProcessEvents(std::chrono::milliseconds(30));
    }
    return box.GetItemRect(static_cast<size_t>(line));
}

// The left mouse button clicked at a client point of the box.
inline void ClickTreeBoxAt(CPTreeListBox& box, const wxPoint& point)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(box.ClientToScreen(point));
    ProcessEvents(std::chrono::milliseconds(20));
    mouse.MouseClick();
    ProcessEvents(std::chrono::milliseconds(80));
}

// The node's line chosen by clicks, as above. False when a branch above it
// would not open or the line was not chosen.
inline bool ClickTreeLine(CPTreeListBox& box, const CNodeInfo* node)
{
    CPTreeList& list = box.GetList();
    if (!node)
        return false;
    std::vector<const CNodeInfo*> above;
    for (const CNodeInfo* up = list.GetParentNode(node); up && up->m_kind != kNodeEnd; up = list.GetParentNode(up))
        above.insert(above.begin(), up);
    for (const CNodeInfo* up : above)
    {
        if (up->m_expanded && list.FindLine(node) >= 0)
            break;
        if (up->m_expanded)
            continue;
        const wxRect rect = ShowTreeLine(box, list.FindLine(up));
        if (rect.IsEmpty())
            return false;
        // The expand box sits at the node's level, left of its text.
        const int left = up->m_level * list.GetIndent() - (up->HasBoxColumn() ? 0 : 10);
        ClickTreeBoxAt(box, wxPoint(rect.x + left + 7, rect.y + rect.height / 2));
        if (!up->m_expanded)
            return false;
    }
    const int line = list.FindLine(node);
    const wxRect rect = ShowTreeLine(box, line);
    if (rect.IsEmpty())
        return false;
    // On the text, right of the expand box.
    const int left = node->m_level * list.GetIndent() + 30;
    ClickTreeBoxAt(box, wxPoint(rect.x + std::min(left, rect.width - 8), rect.y + rect.height / 2));
    return box.GetSelection() == list.FindLine(node) && list.GetSelectedNode() == node;
}
} // namespace windowtest
