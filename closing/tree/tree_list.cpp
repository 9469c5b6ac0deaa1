/*
 * Keeps the model behind a tree list box: the node list in tree order, and m_lines, which points
 * to those nodes that have a line at the moment. A node's m_shown flag mirrors its presence in
 * m_lines, and m_selected is an index into m_lines, or -1. Expand and Collapse edit the lines in
 * place, while wider changes set flags or move nodes and then call Refill, which rebuilds the
 * lines and finds the selected node again. m_lines does not own its nodes, so it must be emptied
 * before nodes are deleted. Reading a file builds no lines; FillLines has to follow.
 */
#include "closing/tree/tree_list.h"

#include <algorithm>

#include "util/file/sie_file.h"
#include "util/value/char_case.h"
#include "util/value/utf8.h"

namespace
{
bool IsEnd(const CNodeInfo* node)
{
    // Null and an end node are treated alike, so walks through the list need just this one test.
    return !node || node->m_kind == kNodeEnd;
}
} // namespace

// ---- lines ------------------------------------------------------------------

CNodeInfo* CPTreeList::GetNodeAtLine(int line) const
{
    // A line out of range gives the end node, not null, so callers can read m_kind without a test.
    if (line < 0 || line >= GetLineCount() || line >= m_nodeCount)
        return &GetTreeEndNode();
    return m_lines[static_cast<std::size_t>(line)];
}

int CPTreeList::FindLine(const CNodeInfo* node) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i] == node)
            return static_cast<int>(i);
    return -1;
}

void CPTreeList::ClearLines()
{
    // Goes through the node list rather than m_lines, so the flags are reset even when m_lines was
    // emptied beforehand, as in DeleteNode.
    for (CNodeInfo* n = GetFirstNode(); !IsEnd(n); n = GetNextNode(n))
        n->m_shown = 0;
    m_lines.clear();
    m_selected = -1;
    ++m_repaints;
}

void CPTreeList::InsertLineAt(int line, CNodeInfo* node)
{
    // The m_shown test keeps a node from getting two lines.
    if (line < 0 || node->m_shown)
        return;
    line = std::min(line, GetLineCount());
    m_lines.insert(m_lines.begin() + line, node);
    if (m_selected >= line)
        ++m_selected;
    node->m_shown = 1;
}

// Rebuilds all lines from the m_expanded flags and drops the selection. Only roots are entered
// here and the rest comes through Expand, so a node that lies under no root gets no line.
void CPTreeList::FillLines()
{
    ClearLines();
    m_nodeCount = GetNodeList().GetCount();
    int k = 0;
    for (CNodeInfo* n = GetFirstNode(); !IsEnd(n); n = GetNextNode(n))
    {
        if (n->m_kind != kNodeRoot)
            continue;
        InsertLineAt(k, n);
        if (n->m_expanded)
        {
            // Expand does nothing for a node already marked open, so the flag is cleared first and
            // Expand sets it again.
            n->m_expanded = 0;
            k += Expand(n, k);
        }
        ++k;
    }
}

// ---- navigation -----------------------------------------------------------------

CNodeInfo* CPTreeList::GetFirstNode() const
{
    CNodeInfo* first = GetNodeList().GetFirst();
    return first ? first : &GetTreeEndNode();
}

CNodeInfo* CPTreeList::GetPrevNode(const CNodeInfo* node) const
{
    if (IsEnd(node))
        return &GetTreeEndNode();
    CNodeInfo* prev = GetNodeList().GetPrev(node);
    return prev ? prev : &GetTreeEndNode();
}

CNodeInfo* CPTreeList::GetNextNode(const CNodeInfo* node) const
{
    // A walk stays on an end node once it gets there, so nodes after an end node in the list are
    // not reached.
    if (node && node->m_kind == kNodeEnd)
        return const_cast<CNodeInfo*>(node);
    CNodeInfo* next = node ? GetNodeList().GetNext(node) : nullptr;
    return next ? next : &GetTreeEndNode();
}

CNodeInfo* CPTreeList::GetNextSibling(const CNodeInfo* node) const
{
    return node ? GetNodeList().GetNextSibling(node) : nullptr;
}

CNodeInfo* CPTreeList::GetNextShownNode(const CNodeInfo* node) const
{
    CNodeInfo* n = GetNextNode(node);
    while (!IsEnd(n) && !n->m_shown)
        n = GetNextNode(n);
    return n;
}

// Roots, rules, empty rows and page breaks have no connector.
bool CPTreeList::HasConnector(const CNodeInfo* node) const
{
    return node && (node->m_kind == kNodeFolder || node->m_kind == kNodeDocument || node->m_kind == kNodeSum
                    || node->m_kind == kNodeHDocument);
}

bool CPTreeList::CanCollapseLines(const CNodeInfo* node) const
{
    return node && (node->m_kind == kNodeRoot || HasConnector(node));
}

void CPTreeList::ToggleNode(CNodeInfo* node, int line)
{
    if (IsEnd(node))
        return;
    const int kind = node->m_kind;
    if (!node->m_expanded && (kind == kNodeRoot || kind == kNodeFolder || kind == kNodeDocument))
        Expand(node, line);
    else if (node->m_expanded && (kind == kNodeFolder || kind == kNodeDocument))
        Collapse(node, line);
    else if (node->m_expanded && kind == kNodeRoot && MayCollapseRoot(line))
        Collapse(node, line);
}

// ---- opening and closing ----------------------------------------------------

int CPTreeList::Expand(CNodeInfo* node, int line)
{
    // `line` must be the line of `node`; only its range is checked. The result is the number of
    // lines added, which FillLines needs to keep its place.
    if (IsEnd(node) || line < 0 || line >= GetLineCount() || node->m_expanded)
        return 0;
    node->m_expanded = 1;
    const int level = node->m_level;
    CNodeInfo* n = GetNextNode(node);
    int count = 0;
    while (!IsEnd(n) && n->m_level > level && !n->m_shown)
    {
        // A node that is not to be shown gets no line, but the walk still goes on to the nodes
        // below it.
        if (n->IsShownIn(GetNodeList(), 0))
        {
            InsertLineAt(line + 1 + count, n);
            ++count;
            if (!n->m_expanded)
            {
                const int own = n->m_level;
                CNodeInfo* after = GetNextNode(n);
                while (!IsEnd(after) && after->m_level > own)
                    after = GetNextNode(after);
                n = after;
                continue;
            }
        }
        n = GetNextNode(n);
    }
    ++m_repaints;
    return count;
}

// Closes one node. The nodes below keep their own m_expanded flags, so opening it again brings
// back the same picture.
void CPTreeList::Collapse(CNodeInfo* node, int line)
{
    if (IsEnd(node) || !node->m_expanded)
        return;
    node->m_expanded = 0;
    if (!CanCollapseLines(node))
        return;
    int removed = 0;
    // Lines are in tree order, so the branch is the unbroken run of deeper lines after this one.
    for (int i = line + 1; i < GetLineCount() && m_lines[static_cast<std::size_t>(i)]->m_level > node->m_level; ++i)
    {
        m_lines[static_cast<std::size_t>(i)]->m_shown = 0;
        ++removed;
    }
    if (removed > 0)
    {
        m_lines.erase(m_lines.begin() + line + 1, m_lines.begin() + line + 1 + removed);
        if (m_selected > line && m_selected <= line + removed)
            m_selected = line;
        else if (m_selected > line + removed)
            m_selected -= removed;
    }
    ++m_repaints;
}

// Sets flags only, the given node's included; the lines are out of date until the caller refills
// them. Sums keep their flag.
void CPTreeList::SetSubtreeExpanded(CNodeInfo* root, bool expanded)
{
    const int size = GetSubtreeSize(root);
    CNodeInfo* n = root;
    for (int i = 0; i < size && !IsEnd(n); ++i, n = GetNextNode(n))
        if (n->m_kind != kNodeSum)
            n->m_expanded = expanded ? 1 : 0;
}

// Rebuilds the lines and selects `keep` again. It takes a node and not a line number, because
// FillLines drops the selection and may shift every line. If `keep` has no line, nothing is
// selected, unless nearestShown allows the closest shown node before it.
void CPTreeList::Refill(const CNodeInfo* keep, bool nearestShown)
{
    FillLines();
    if (!keep)
        return;
    const int line = FindLine(keep);
    if (line >= 0)
    {
        m_selected = line;
        return;
    }
    if (nearestShown)
    {
        for (const CNodeInfo* p = GetPrevNode(keep); !IsEnd(p); p = GetPrevNode(p))
            if (p->m_shown)
            {
                m_selected = FindLine(p);
                return;
            }
    }
}

// Opens every root's branch completely; what was closed there is not remembered.
void CPTreeList::RebuildLines()
{
    const CNodeInfo* keep = GetSelectedNode();
    for (CNodeInfo* n = GetFirstNode(); !IsEnd(n); n = GetNextNode(n))
        if (n->m_kind == kNodeRoot)
            SetSubtreeExpanded(n, true);
    Refill(keep, false);
}

void CPTreeList::ExpandSubtree(CNodeInfo* node)
{
    if (IsEnd(node))
        return;
    const CNodeInfo* keep = GetSelectedNode();
    SetSubtreeExpanded(node, true);
    Refill(keep, false);
}

void CPTreeList::CollapseAll()
{
    bool anyRoot = false;
    for (CNodeInfo* n = GetFirstNode(); !IsEnd(n); n = GetNextNode(n))
    {
        if (n->m_kind != kNodeRoot)
            continue;
        anyRoot = true;
        // This rebuilds the lines but leaves the node list alone, so the walk can go on from n.
        CollapseSubtree(n);
    }
    // With no root nothing has been refilled yet, so it is done here.
    if (!anyRoot)
        RefreshKeepSelection();
}

void CPTreeList::CollapseSubtree(CNodeInfo* node)
{
    if (IsEnd(node))
        return;
    // A selection inside the branch would lose its line, so it first climbs parent by parent until
    // it reaches `node` or leaves the branch.
    for (CNodeInfo* selected = GetSelectedNode(); selected && selected != node && IsDescendantOf(selected, node);
         selected = GetSelectedNode())
    {
        // SelectParent returns the node it was given when there is no parent; without the break
        // the loop would not end.
        if (SelectParent(selected, m_selected) == selected)
            break;
    }
    const CNodeInfo* keep = GetSelectedNode();
    SetSubtreeExpanded(node, false);
    Refill(keep, false);
}

// Leaves the nodes of level 1 visible but closed. Deeper nodes keep their flags, so opening a
// branch later shows it as before. A selection that disappears moves to the nearest shown node
// before it.
void CPTreeList::CollapseToTopLevel()
{
    const CNodeInfo* keep = GetSelectedNode();
    for (CNodeInfo* n = GetFirstNode(); !IsEnd(n); n = GetNextNode(n))
    {
        if (n->m_level == 1)
            n->m_expanded = 0;
        else if (n->m_level <= 0)
            n->m_expanded = 1;
    }
    Refill(keep, true);
}

// A node is opened only if there is a folder somewhere below it, so a folder that holds just
// documents is closed.
void CPTreeList::OpenFolderBranches()
{
    const CNodeInfo* keep = GetSelectedNode();
    for (CNodeInfo* n = GetFirstNode(); !IsEnd(n); n = GetNextNode(n))
        n->m_expanded = HasFolderBelow(n) ? 1 : 0;
    Refill(keep, true);
}

void CPTreeList::RefreshKeepSelection()
{
    // The selected node is fetched before Refill runs, since FillLines sets m_selected to -1.
    Refill(GetSelectedNode(), false);
}

// ---- selection ---------------------------------------------------------------------

CNodeInfo* CPTreeList::GetSelectedNode() const
{
    return m_selected >= 0 && m_selected < GetLineCount() ? m_lines[static_cast<std::size_t>(m_selected)] : nullptr;
}

// Selects a node even when it lies in closed branches. Each round opens one closed ancestor that
// has a line, which brings the next one into view, and then looks again. When no ancestor is left
// to open the answer is false, and branches opened on the way stay open.
bool CPTreeList::SelectNode(const CNodeInfo* node)
{
    if (!node)
        return false;
    for (int guard = 0; guard <= GetNodeList().GetCount(); ++guard)
    {
        const int line = FindLine(node);
        if (line >= 0)
        {
            m_selected = line;
            return true;
        }
        bool opened = false;
        for (int i = 0; i < GetLineCount(); ++i)
        {
            CNodeInfo* candidate = m_lines[static_cast<std::size_t>(i)];
            if (!candidate->m_expanded && IsDescendantOf(node, candidate))
            {
                Expand(candidate, i);
                opened = true;
                break;
            }
        }
        if (!opened)
            return false;
    }
    return false;
}

// Unlike SelectNode, this opens nothing: a node without a line is not selected.
bool CPTreeList::SelectLineOfNode(const CNodeInfo* node)
{
    const int line = FindLine(node);
    if (!node || line < 0)
        return false;
    m_selected = line;
    return true;
}

// Moves the selection to the parent and returns it, or returns `node` itself when it has none.
// `line` must be the node's own line.
CNodeInfo* CPTreeList::SelectParent(CNodeInfo* node, int line)
{
    if (!node)
        return nullptr;
    int count = 0;
    const CNodeInfo* p = GetPrevNode(node);
    for (; !IsEnd(p) && p->m_level >= node->m_level; p = GetPrevNode(p))
        if (p->m_shown)
            ++count;
    if (IsEnd(p))
    {
        if (node->m_level <= 0 || GetNodeList().GetFirst() == node)
        {
            if (GetLineCount() > 0)
                m_selected = 0;
        }
        return node;
    }
    if (line - count - 1 >= 0)
        m_selected = line - count - 1;
    return const_cast<CNodeInfo*>(p);
}

// 0 goes to the first line, 1 to the next, 2 to the previous and 3 to the last. Returns the new
// line; -1 means the selection has not changed, for example when moving on from the last line.
int CPTreeList::MoveSelection(int how)
{
    if (m_selected < 0)
        return -1;
    int target;
    switch (how)
    {
    case 0: target = 0; break;
    case 1: target = m_selected + 1; break;
    case 2: target = m_selected - 1; break;
    case 3: target = GetLineCount() - 1; break;
    default: return -1;
    }
    if (target < 0 || target >= GetLineCount())
        return -1;
    m_selected = target;
    return target;
}

// Searches only nodes that have a line at present, and the first match wins.
bool CPTreeList::SelectByText(const std::string& text)
{
    if (text.empty())
        return false;
    for (int i = 0; i < GetLineCount(); ++i)
        if (TextEqualsNoCase(m_lines[static_cast<std::size_t>(i)]->m_text, text))
        {
            m_selected = i;
            return true;
        }
    return false;
}

// ---- structure ------------------------------------------------------------------

int CPTreeList::InsertAfter(std::unique_ptr<CNodeInfo> node, const CNodeInfo* after)
{
    // The new node gets no line here; it appears at the next refill or when its closed parent is
    // opened.
    const int ok = GetNodeList().InsertAfter(std::move(node), after);
    if (ok)
    {
        ++m_nodeCount;
        m_modified = true;
    }
    return ok;
}

int CPTreeList::InsertAfterSubtree(std::unique_ptr<CNodeInfo> node, const CNodeInfo* after)
{
    // Inserting directly after the node would put the new one between it and its children. With no
    // `after`, the new node is destroyed and 0 returned.
    return after ? InsertAfter(std::move(node), SkipSubtree(after)) : 0;
}

int CPTreeList::DeleteNode(CNodeInfo* node)
{
    if (IsEnd(node))
        return 0;
    // When the selected node itself is deleted the selection goes to the first line; if that is
    // the same node, nothing stays selected.
    if (GetSelectedNode() == node)
        m_selected = GetLineCount() > 0 ? 0 : -1;
    const CNodeInfo* keep = GetSelectedNode() == node ? nullptr : GetSelectedNode();
    // The lines of the sub-tree go before its nodes do.
    m_lines.clear();
    m_selected = -1;
    const int removed = GetNodeList().RemoveSubtree(node, true);
    if (removed > 0)
    {
        m_nodeCount -= removed;
        m_modified = true;
    }
    Refill(keep, false);
    return removed;
}

// The lines are dropped first, because they point to nodes that the list is about to delete.
void CPTreeList::DeleteAllNodes()
{
    m_lines.clear();
    m_selected = -1;
    GetNodeList().DeleteAll();
    m_nodeCount = 0;
}

// Returns 1 when moved, -1 for a missing node, -3 for a node moved after itself and -2 for a
// target inside the branch being moved. The list is changed directly, so m_nodeCount stays as it
// is.
int CPTreeList::MoveSubtreeAfter(CNodeInfo* node, CNodeInfo* target, bool keepLevels)
{
    if (!node || !target)
        return -1;
    if (node == target)
        return -3;
    target->m_expanded = 1;
    if (IsDescendantOf(target, node))
        return -2;
    // Without keepLevels the node becomes a child of the target. With a target at level 1 and a
    // node at level 3 the shift is -1: the node goes to 2 and its children from 4 to 3.
    const int shift = keepLevels ? 0 : target->m_level - node->m_level + 1;
    const int level = node->m_level;
    CTreeNodePtrList& list = GetNodeList();
    CNodeInfo* current = node;
    CNodeInfo* after = target;
    for (;;)
    {
        // The next node is fetched before the removal, which would cut the link to it.
        CNodeInfo* next = GetNextNode(current);
        std::unique_ptr<CNodeInfo> owned;
        list.RemoveNode(current, false, &owned);
        if (!owned)
            break;
        owned->m_level += shift;
        list.InsertAfter(std::move(owned), after);
        // `next` still has its old level, so it is compared with the node's level from before the
        // shift.
        if (IsEnd(next) || next->m_level <= level)
            break;
        // Each node is placed after the one moved just before it, which keeps the branch in order.
        after = current;
        current = next;
    }
    m_modified = true;
    // The lines still hold the moved nodes, so the selection finds its node
    // again after the refill.
    RefreshKeepSelection();
    return 1;
}

// Changes places with the next shown node of the same level, taking both branches whole. A null
// node means the selected one. Returns 0 when a higher level or the end comes first, that is, when
// the node is the last under its parent.
int CPTreeList::MoveDown(CNodeInfo* node, bool force)
{
    if (!node)
        node = GetSelectedNode();
    if (IsEnd(node))
        return 0;
    CNodeInfo* n = GetNextNode(node);
    while (!IsEnd(n) && !(n->m_shown && n->m_level <= node->m_level))
        n = GetNextNode(n);
    if (IsEnd(n) || n->m_level != node->m_level)
        return 0;
    CNodeInfo* last = SkipSubtree(n);
    // Unless forced, a node does not move past a sum of its own level.
    if (!force && last->m_kind == kNodeSum && last->m_level == node->m_level)
        return 0;
    return MoveSubtreeAfter(node, last, true) == 1 ? 1 : 0;
}

int CPTreeList::MoveUp(CNodeInfo* node, bool force)
{
    if (!node)
        node = GetSelectedNode();
    if (IsEnd(node))
        return 0;
    CNodeInfo* p = GetPrevNode(node);
    while (!IsEnd(p) && !(p->m_shown && p->m_level <= node->m_level))
        p = GetPrevNode(p);
    if (IsEnd(p) || p->m_level != node->m_level)
        return 0;
    // Moving the previous sibling down gives the same order: with A, then B and its child b1, A is
    // placed after b1. The sum test in MoveDown then applies to `node`, so a sum moves up only
    // when forced.
    return MoveDown(p, force);
}

// ---- queries ----------------------------------------------------------------------

CNodeInfo* CPTreeList::GetParentNode(const CNodeInfo* node) const
{
    // Parents are not stored: the parent is the closest earlier node with a lower level. For
    // levels 0, 1, 2, 1 the last node belongs to the first. Without a parent the end node is
    // returned, not null.
    CNodeInfo* p = GetPrevNode(node);
    while (!IsEnd(p) && p->m_level >= node->m_level)
        p = GetPrevNode(p);
    return p;
}

CNodeInfo* CPTreeList::SkipSubtree(const CNodeInfo* node) const
{
    CNodeInfo* end = GetNodeList().GetSubtreeEnd(node);
    // Falls back to the node itself, so that InsertAfterSubtree and MoveDown have a place to
    // insert after.
    return end ? end : const_cast<CNodeInfo*>(node);
}

int CPTreeList::GetSubtreeSize(const CNodeInfo* node) const
{
    return GetNodeList().GetSubtreeSize(node);
}

bool CPTreeList::HasChildren(const CNodeInfo* node) const
{
    if (IsEnd(node))
        return false;
    const CNodeInfo* next = GetNextNode(node);
    // In tree order a first child comes directly after its parent, so one look is enough. Children
    // without a line count too.
    return !IsEnd(next) && next->m_level > node->m_level;
}

bool CPTreeList::HasFolderBelow(const CNodeInfo* node) const
{
    // The rows below the node, not the node itself.
    const int size = GetSubtreeSize(node);
    const CNodeInfo* n = GetNextNode(node);
    for (int i = 1; i < size && !IsEnd(n); ++i, n = GetNextNode(n))
        if (n->m_kind == kNodeFolder)
            return true;
    return false;
}

CNodeInfo* CPTreeList::FindSumChild(const CNodeInfo* node) const
{
    const int size = GetSubtreeSize(node);
    CNodeInfo* n = GetNextNode(node);
    // Starts at 1 because the size includes the node itself. Only sums exactly one level down
    // count; deeper ones belong to inner branches.
    for (int i = 1; i < size && !IsEnd(n); ++i, n = GetNextNode(n))
        if (n->m_kind == kNodeSum && n->m_level == node->m_level + 1)
            return n;
    return nullptr;
}

// Climbs from parent to parent until `ancestor` or a root is met. A node is not its own
// descendant.
bool CPTreeList::IsDescendantOf(const CNodeInfo* node, const CNodeInfo* ancestor) const
{
    const CNodeInfo* p = node;
    while (!IsEnd(p))
    {
        const CNodeInfo* parent = GetParentNode(p);
        if (IsEnd(parent))
            return false;
        if (parent == ancestor)
            return true;
        if (parent->m_kind == kNodeRoot)
            return false;
        p = parent;
    }
    return false;
}

bool CPTreeList::CanShowBox(const CNodeInfo* node) const
{
    return m_boxesOn && node && (node->m_kind == kNodeFolder || node->HasBoxColumn()) && !IsEnd(node)
           && HasChildren(node);
}

bool CPTreeList::ClearMarks()
{
    bool any = false;
    for (CNodeInfo* n = GetFirstNode(); !IsEnd(n); n = GetNextNode(n))
    {
        // The loop does not stop at the first mark, since all of them have to be cleared; the
        // result tells whether there were any.
        any = any || n->m_marked;
        n->m_marked = 0;
    }
    return any;
}

// ---- keys and files ---------------------------------------------------------------

bool CPTreeList::OnArrowKey(bool right)
{
    CNodeInfo* node = GetSelectedNode();
    if (!node)
        return false;
    if (!right)
    {
        // Nodes without children can carry the open flag too, as ReadKeywordText sets it on every
        // row it reads. The test for children lets the left key go to the parent there.
        if (node->m_expanded && HasChildren(node))
            Collapse(node, m_selected);
        else
            SelectParent(node, m_selected);
        return true;
    }
    if (!node->m_expanded && HasChildren(node))
    {
        Expand(node, m_selected);
        return true;
    }
    return false;
}

// Selects the next shown node whose text begins with the typed character, starting after the
// selection and going round once. The start node itself is not tested, so repeated typing steps
// through the matches.
bool CPTreeList::OnChar(char32_t c)
{
    if (GetLineCount() == 0)
        return false;
    const int start = m_selected >= 0 ? m_selected : 0;
    CNodeInfo* startNode = m_lines[static_cast<std::size_t>(start)];
    int line = start;
    CNodeInfo* n = GetNextNode(startNode);
    for (int guard = 0; guard <= GetNodeList().GetCount() + 1; ++guard)
    {
        if (IsEnd(n))
        {
            n = GetNodeList().GetFirst();
            if (!n)
                return false;
            line = -1;
        }
        if (n == startNode)
            return false;
        if (n->m_shown)
        {
            // Only shown nodes are counted, which keeps `line` equal to the node's index in
            // m_lines.
            ++line;
            if (!n->m_text.empty())
            {
                const char32_t first = utf8::DecodeAt(n->m_text, 0);
                // Setting bit 0x20 makes letter pairs equal: 'M' (0x4D) and 'm' (0x6D) both give
                // 0x6D, and U+00C5 matches U+00E5 in the same way.
                if ((first | 0x20) == (c | 0x20))
                {
                    m_selected = line;
                    return true;
                }
            }
        }
        n = GetNextNode(n);
    }
    return false;
}

bool CPTreeList::ReadKeywordText(const std::string& path, const NodeFactory& factory)
{
    CSieFile file(true);
    if (!file.OpenRead(path))
        return false;
    // The position of a keyword is used as the node kind, so the order must follow ENodeKind.
    // Lines with other keywords are skipped.
    static const char kKeywords[] = "ROT\tMAP\tDOK\tSUM\tLINJE\tTOMRAD\tSLUT\tHDOK\tSIDBRYT";
    CTreeNodePtrList& list = GetNodeList();
    bool endSeen = false;
    std::string line;
    while (file.ReadLine(line))
    {
        int kind = CSieFile::GetItemIndex(line, kKeywords);
        if (kind < 0)
            continue;
        if (kind == kNodeHDocument)
            kind = kNodeDocument;
        std::unique_ptr<CNodeInfo> node = factory ? factory() : std::make_unique<CNodeInfo>();
        node->m_kind = kind;
        node->m_level = CSieFile::GetLongField(line, 1).GetValue();
        node->m_text = CSieFile::GetField(line, 2);
        node->m_shown = 0;
        // Rows start open, so the first FillLines shows the whole tree.
        node->m_expanded = 1;
        node->m_id = list.GetNextFreeId();
        endSeen = endSeen || kind == kNodeEnd;
        list.Append(std::move(node));
        ++m_nodeCount;
    }
    m_modified = true;
    // Nodes are appended to what the list already holds, and an end node is added when the text
    // brought none. It counts in m_nodeCount like other nodes.
    if (!endSeen)
    {
        std::unique_ptr<CNodeInfo> end = factory ? factory() : std::make_unique<CNodeInfo>();
        end->m_kind = kNodeEnd;
        end->m_level = -1;
        end->m_shown = 0;
        end->m_expanded = 0;
        end->m_id = list.GetNextFreeId();
        list.Append(std::move(end));
        ++m_nodeCount;
    }
    return true;
}

bool CPTreeList::ReadNodes(const std::string& path, const NodeFactory& factory)
{
    // The old lines go before the list is read, so none of them can point to a node that the
    // reading replaces.
    m_lines.clear();
    m_selected = -1;
    const bool ok = GetNodeList().ReadFile(path, factory);
    // Taken from the list even after a failure, so the count matches whatever was read.
    m_nodeCount = GetNodeList().GetCount();
    return ok;
}
