/*
 * Computes where the parts of one tree line go, without drawing anything. The line number is
 * turned into a node, the nodes shown below it decide which vertical lines pass through, and the
 * node's kind then selects the remaining parts. Sums, rules, empty rows and page breaks return
 * early; other kinds get a connector, perhaps a box, and their text.
 */
#include "closing/tree/tree_line_layout.h"

#include "closing/tree/tree_list.h"

CTreeLineLayout LayoutTreeLine(const CPTreeList& list, int line, int left, int top, int right, int bottom,
                               bool forPrinting, bool hasIcon, bool smallIcons, bool selected)
{
    CTreeLineLayout out;
    // Printing skips the line-count test, but GetNodeAtLine answers the end node past the last
    // line, so the result is still empty.
    if (line < 0 || line >= list.GetNodeCount() || (!forPrinting && line >= list.GetLineCount()))
        return out;
    const CNodeInfo* node = list.GetNodeAtLine(line);
    if (!node || node->m_kind == kNodeEnd)
        return out;
    out.empty = false;
    // Print sizes are twelve times the screen sizes: 3 becomes 36 and 4 becomes 48.
    const int s = forPrinting ? 12 : 1;
    const int indent = list.GetIndent() * s;
    const int o = forPrinting ? 36 : 3;
    out.boxHalf = forPrinting ? 48 : 4;
    const int m = (top + bottom) / 2;
    const int n = node->m_level;
    auto shift = [](const CNodeInfo* x) { return x->HasBoxColumn() ? 10 : 0; };
    const int t = shift(node);

    // Every level at which the tree goes on below this line.
    int reached = n;
    // For a line at level 3 followed by folders at levels 4, 3 and 1, the 4 is passed over as
    // deeper, while 3 and 1 each give a full-height line. Level 2 gets none. A root or end node
    // stops the search.
    for (const CNodeInfo* next = list.GetNextShownNode(node); next && next->m_kind != kNodeEnd && next->m_kind != kNodeRoot
                                                               && reached >= 1;
         next = list.GetNextShownNode(next))
    {
        if (next->m_level > reached)
            continue;
        reached = next->m_level;
        if (list.HasConnector(next))
        {
            const int x = left + next->m_level * indent - o + shift(next);
            out.treeLines.push_back({x, top, x, bottom});
        }
    }

    auto iconAdvance = [&]() { return (smallIcons ? 20 : 30) * s; };
    switch (node->m_kind)
    {
    case kNodeSum:
    {
        // Such a sum has no text of its own, yet the lines passing through it must still be drawn,
        // so it is empty only when there are none.
        if (!hasIcon || n <= 0)
        {
            out.empty = out.treeLines.empty();
            return out;
        }
        // A sum stands one level further left than its own level says.
        int x = left + (n - 1) * indent + (smallIcons ? 7 : 0);
        if (!forPrinting)
        {
            out.iconX = x;
            out.iconY = top;
        }
        // The room for the icon is kept in print as well, although iconX stays -1 there.
        x += iconAdvance();
        out.textLeft = x;
        out.textTop = top;
        out.text = ReplaceLineBreaksWithSpaces(node->m_text);
        return out;
    }
    case kNodeRule:
        out.fillHighlight = selected;
        out.treeLines.push_back({left + n * indent + t + o, m, right - o, m});
        return out;
    case kNodeEmptyRow:
        out.fillHighlight = selected;
        return out;
    case kNodePageBreak:
        out.fillHighlight = selected;
        out.treeLines.push_back({left, m, right / 4, m});
        out.pageBreakWord = true;
        out.textLeft = left + right / 4;
        out.textTop = top;
        return out;
    default:
        break;
    }
    if (node->m_kind != kNodeRoot)
    {
        // The upright part reaches only to the middle of the line. Its lower half comes from the
        // loop above when the branch goes on.
        const int x = left + n * indent - o + t;
        out.treeLines.push_back({x, top, x, m});
        out.treeLines.push_back({x, m, left + n * indent + 2 * o + t, m});
    }
    const bool hasChildren = list.HasChildren(node);
    // A root gets a box only when it has a box column.
    if (list.BoxesOn() && (node->m_kind != kNodeRoot || node->HasBoxColumn()) && hasChildren)
    {
        out.box = true;
        out.boxCx = left + n * indent + t - o;
        out.boxCy = m;
        out.boxPlus = !node->m_expanded;
    }
    int x;
    int textTop = top;
    if (forPrinting)
    {
        // Printing does not look at hasIcon here; the text starts 5 * 12 + 50 = 110 units right of
        // its level's column.
        x = left + 5 * s + n * indent + t + 50;
        textTop += 10;
    }
    else if (hasIcon)
    {
        x = left + n * indent + t + (smallIcons ? 7 : 0);
        out.iconX = x;
        out.iconY = top;
        x += iconAdvance();
    }
    else if (node->HasBoxColumn() || (node->m_kind != kNodeRoot && hasChildren) || node->m_kind == kNodeDocument)
    {
        x = left + n * indent + t + 5;
    }
    else
    {
        x = left;
    }
    out.textLeft = x;
    out.textTop = textTop;
    out.text = ReplaceLineBreaksWithSpaces(node->m_text);
    return out;
}
