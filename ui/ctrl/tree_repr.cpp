/*
 * Keeps a tree of nodes under a hidden root and works out which rows are shown, where they lie and
 * what a click does to them. GetNextVisible and GetPrevVisible define the display order;
 * LayoutRows turns it into rows, and the extent, node rectangles and hit testing are computed from
 * those rows. Selecting and expanding first call the owner, then change the state, then notify the
 * owner and have the view repaint. The current, hover and tip nodes are plain pointers into the
 * tree, so a delete has to clear them before the nodes go.
 */
#include "ui/ctrl/tree_repr.h"

#include <algorithm>

#include "ui/dialog/color_provider.h"


CPTreeRepr::CPTreeRepr()
    : backgroundColor(GetSysColor(SYSCOLOR_WINDOW)), m_root(std::make_unique<CPTreeNode>())
{
}

CPTreeRepr::~CPTreeRepr() = default;

// AddNode copies the properties it is given, so a later change of imageList or backgroundBitmap
// leaves the existing nodes as they are.
CNodeProp CPTreeRepr::InitNodeProp() const
{
    CNodeProp prop;
    prop.imageList = imageList;
    prop.dimImageList = dimImageList;
    prop.hasBackgroundBitmap = !backgroundBitmap.empty();
    return prop;
}

CNodeProp CPTreeRepr::GetNodeProp(const CPTreeNodeBase* node) const
{
    return node ? node->prop : InitNodeProp();
}

// A local pointer owns the new node until AddChild takes it, so a refused depth or an unknown
// parent frees it on return. A parent at depth 99 is refused, because its child would reach
// kMaxDepth.
CPTreeNodeBase* CPTreeRepr::AddNode(CPTreeNodeBase* parent, const std::string& text, int id,
                                    const CNodeProp& prop, int userData)
{
    auto node = std::make_unique<CPTreeNode>();
    node->SetText(text);
    node->SetId(id);
    node->prop = prop;
    node->prop.userData = userData;
    if (!expansionEnabled)
        node->prop.expandable = false;
    if (parent)
        node->SetDepth(parent->GetDepth() + 1);
    if (node->GetDepth() >= kMaxDepth)
        return nullptr;
    if (!parent)
        return m_root->AddChild(std::move(node));
    // The parent must be a node of this tree (the hidden root is not one:
    // top-level nodes are added without a parent).
    for (CPTreeNodeBase* n = m_root->GetFirstChild(); n; n = GetNextVisible(n, true))
        if (n == parent)
            return parent->AddChild(std::move(node));
    return nullptr;
}

// Resets the check as well: a node with a check box becomes unchecked (0), one without gets 2,
// which the search for state 1 passes over. A ticked node loses its tick even when the new
// properties equal the old ones. No repaint is requested here.
void CPTreeRepr::SetNodeProp(CPTreeNodeBase* node, const CNodeProp& prop)
{
    if (!node)
        return;
    node->prop = prop;
    node->checkState = prop.checkBox ? 0 : 2;
}

bool CPTreeRepr::SetNodeText(CPTreeNodeBase* node, const std::string& text)
{
    if (!node)
        return false;
    node->SetText(text);
    if (m_view)
    {
        m_view->InvalidateNode(node);
        // The new text can change the width of the content.
        m_view->UpdateScrollBars();
    }
    return true;
}

// Must run while the subtree still exists. The view comes first, while m_tipNode is still set: the
// tree window checks that pointer against the subtree to decide whether to hide its tip.
void CPTreeRepr::ForgetSubtree(const CPTreeNodeBase* node)
{
    if (m_view)
        m_view->OnSubtreeDeleting(node);
    if (node->IsInSubtree(m_current))
        m_current = nullptr;
    if (node->IsInSubtree(m_hover))
        m_hover = nullptr;
    if (node->IsInSubtree(m_tipNode))
        m_tipNode = nullptr;
}

bool CPTreeRepr::DeleteNode(CPTreeNodeBase* node)
{
    if (!node || node == m_root.get())
        return false;
    ForgetSubtree(node);
    return node->Delete();
}

// Null empties the whole tree. The children are forgotten one by one, not through the node, so the
// node itself can stay current or hovered.
void CPTreeRepr::DeleteChildren(CPTreeNodeBase* node)
{
    if (!node)
        node = m_root.get();
    for (CPTreeNodeBase* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        ForgetSubtree(child);
    node->DeleteChildren();
}

// Returns the former state so that a nested caller can restore it instead of resuming painting too
// early.
bool CPTreeRepr::SetPaintSuspended(bool suspended)
{
    const bool old = m_paintSuspended;
    m_paintSuspended = suspended;
    return old;
}

CPTreeNodeBase* CPTreeRepr::GetNextSiblingOf(const CPTreeNodeBase* node) const
{
    return (node ? node : m_root.get())->GetNextSibling();
}

// Display order: first child, else next sibling, else the next sibling of the nearest ancestor
// that has one. With A expanded over B and followed by C, the step after B climbs to A and gives
// C. With intoChildren collapsed nodes are entered too, which makes it a walk over the whole tree.
CPTreeNodeBase* CPTreeRepr::GetNextVisible(const CPTreeNodeBase* node, bool intoChildren) const
{
    if (!node)
        return m_root.get();
    if (node->HasChildren() && (node->IsExpanded() || intoChildren))
        return node->GetFirstChild();
    for (const CPTreeNodeBase* n = node; n && n != m_root.get(); n = n->GetParent())
        if (n->GetNextSibling())
            return n->GetNextSibling();
    return nullptr;
}

CPTreeNodeBase* CPTreeRepr::LastVisibleDescendant(CPTreeNodeBase* node) const
{
    while (node && node->IsExpanded() && node->HasChildren())
        node = node->GetLastChild();
    return node;
}

// The mirror of GetNextVisible: the row above is the deepest last row of the previous sibling, or
// the parent. Before the first top-level node comes the hidden root, so a caller has to stop on
// it.
CPTreeNodeBase* CPTreeRepr::GetPrevVisible(const CPTreeNodeBase* node) const
{
    if (!node || node == m_root.get())
        return nullptr;
    if (node->GetPrevSibling())
        return LastVisibleDescendant(node->GetPrevSibling());
    return node->GetParent();
}

// Null means the current node. With no current node the search starts at the first top-level node,
// which may itself be the answer; otherwise the start node is not returned.
CPTreeNodeBase* CPTreeRepr::NextSelectable(CPTreeNodeBase* node) const
{
    if (!node)
        node = m_current;
    if (!node)
    {
        node = m_root->GetFirstChild();
        if (!node || node->IsSelectable())
            return node;
    }
    for (node = GetNextVisible(node); node; node = GetNextVisible(node))
        if (node->IsSelectable() && !node->prop.mouseOnlySelect)
            return node;
    return nullptr;
}

CPTreeNodeBase* CPTreeRepr::PrevSelectable(CPTreeNodeBase* node) const
{
    if (!node)
        node = m_current;
    if (!node)
        return NextSelectable(nullptr);
    for (node = GetPrevVisible(node); node && node != m_root.get(); node = GetPrevVisible(node))
        if (node->IsSelectable() && !node->prop.mouseOnlySelect)
            return node;
    return nullptr;
}

CPTreeNodeBase* CPTreeRepr::FindChildById(const CPTreeNodeBase* node, int id) const
{
    for (CPTreeNodeBase* c = (node ? node : m_root.get())->GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetId() == id)
            return c;
    return nullptr;
}

// Searches depth first through collapsed nodes too. With duplicate ids the first one in tree order
// wins.
CPTreeNodeBase* CPTreeRepr::FindNodeById(const CPTreeNodeBase* node, int id) const
{
    for (CPTreeNodeBase* c = (node ? node : m_root.get())->GetFirstChild(); c; c = c->GetNextSibling())
    {
        if (c->GetId() == id)
            return c;
        if (CPTreeNodeBase* found = FindNodeById(c, id))
            return found;
    }
    return nullptr;
}

// Follows one id per level until -1 ends the path: 3, 7, -1 gives child 7 of top-level node 3. A
// node whose own id is -1 therefore cannot be reached by a path.
CPTreeNodeBase* CPTreeRepr::FindNodeByPath(const TreeNodePath& path) const
{
    if (path.IsEmpty())
        return nullptr;
    const CPTreeNodeBase* node = m_root.get();
    for (int id : path.ids)
    {
        if (id == -1)
            return const_cast<CPTreeNodeBase*>(node);
        node = FindChildById(node, id);
        if (!node)
            return nullptr;
    }
    return nullptr; // no end marker in the 11 slots
}

// Climbs to the root collecting ids, then reverses them so that the path reads from the top level
// down. A return of 1 with a cleared path also covers null, the hidden root and a node too deep
// for the slots, so the caller must look at the path itself.
int CPTreeRepr::GetNodePath(const CPTreeNodeBase* node, TreeNodePath& path) const
{
    path.Clear();
    if (!node || node == m_root.get())
        return 1;
    std::vector<int> ids;
    for (const CPTreeNodeBase* n = node; n && n != m_root.get(); n = n->GetParent())
        ids.push_back(n->GetId());
    // One slot must stay free for the end marker: 11 slots hold at most 10 ids.
    if (static_cast<int>(ids.size()) >= TreeNodePath::kSlots)
        return 1;
    std::reverse(ids.begin(), ids.end());
    std::copy(ids.begin(), ids.end(), path.ids.begin());
    return node->GetDepth();
}

TreeNodePath CPTreeRepr::GetNodePathById(int id) const
{
    TreeNodePath path;
    if (const CPTreeNodeBase* node = FindNodeById(nullptr, id))
        GetNodePath(node, path);
    return path;
}

// Looks at the node and the siblings after it with their subtrees, not at the one node alone.
bool CPTreeRepr::ContainsCurrent(const CPTreeNodeBase* node) const
{
    for (; node; node = node->GetNextSibling())
        if (node->IsInSubtree(m_current))
            return true;
    return false;
}

bool CPTreeRepr::IsCurrentBelow(const CPTreeNodeBase* node) const
{
    return node && m_current && m_current != node && node->IsInSubtree(m_current);
}

namespace
{
void CollectCheckedChain(std::vector<CPTreeNodeBase*>& nodes, CPTreeNodeBase* node)
{
    for (; node; node = node->GetNextSibling())
    {
        if (node->checkState == 1)
            nodes.push_back(node);
        CollectCheckedChain(nodes, node->GetFirstChild());
    }
}
} // namespace

// Collects from the node, its later siblings and everything beneath them, in tree order; null
// starts at the first top-level node. The vector is appended to, not cleared.
void CPTreeRepr::CollectChecked(std::vector<CPTreeNodeBase*>& nodes, CPTreeNodeBase* node) const
{
    CollectCheckedChain(nodes, node ? node : m_root->GetFirstChild());
}

bool CPTreeRepr::HasCheckedBelow(const CPTreeNodeBase* node) const
{
    // The test for children is needed: a null passed to CollectChecked would search the whole
    // tree.
    if (!node || !node->GetFirstChild())
        return false;
    std::vector<CPTreeNodeBase*> checked;
    CollectChecked(checked, node->GetFirstChild());
    return !checked.empty();
}

// Shown means that every ancestor is expanded; a row scrolled out of the window still counts.
bool CPTreeRepr::IsShown(const CPTreeNodeBase* node) const
{
    if (!node || node == m_root.get())
        return false;
    for (const CPTreeNodeBase* p = node->GetParent(); p && p != m_root.get(); p = p->GetParent())
        if (!p->IsExpanded())
            return false;
    // Rejects a node that belongs to another tree.
    return m_root->IsInSubtree(node);
}

// An explicit indentLevel overrides the depth. Otherwise, with indentWidth 20, a node at depth 2
// starts at 40 when it leaves room for an expander and at 20 when it does not, before xOffset and
// leftMargin are added.
int CPTreeRepr::GetContentX(const CPTreeNodeBase* node) const
{
    if (!node)
        return 0;
    int x;
    if (node->prop.indentLevel != -1)
        x = node->prop.indentLevel * indentWidth;
    else if (expansionEnabled && node->prop.indentForExpander)
        x = node->GetDepth() * indentWidth;
    else
        x = (node->GetDepth() - 1) * indentWidth;
    return x + node->prop.xOffset + leftMargin;
}

// Stacks the rows from y 0. In a client 300 high, a pinned row of height 20 that would start at
// 100 moves to 280, and the rows after it go on from 300. With the default clientHeight of 0
// nothing is moved, so GetExtent measures the plain stacked height.
std::vector<STreeRow> CPTreeRepr::LayoutRows(int clientHeight, int scrollY) const
{
    std::vector<STreeRow> rows;
    int y = 0;
    for (CPTreeNodeBase* n = m_root->GetFirstChild(); n; n = GetNextVisible(n))
    {
        if (n->GetDepth() >= kMaxDepth)
            break;
        const int height = n->GetRowHeight();
        // Content coordinates: the client bottom is at clientHeight + scrollY.
        if (n->prop.pinToBottom && scrollY == 0 && y + height < clientHeight)
            y = clientHeight - height;
        rows.push_back({n, y, y + height});
        y += height;
    }
    return rows;
}

void CPTreeRepr::GetExtent(int& width, int& height) const
{
    width = 0;
    height = 0;
    for (const STreeRow& row : LayoutRows())
    {
        const CPTreeNodeBase* n = row.node;
        const int right = GetContentX(n) + n->GetImageWidth(m_measure, true, true, IsCurrentBelow(n)) +
                          n->GetTextWidth(m_measure, false, false);
        width = std::max(width, right);
        height += row.bottom - row.top;
    }
}

// Lays out the rows again on each call, so the height and scroll position must match those used
// for painting, or a pinned row is reported in the wrong place.
SRect CPTreeRepr::GetNodeRect(const CPTreeNodeBase* node, int clientHeight, int scrollY) const
{
    for (const STreeRow& row : LayoutRows(clientHeight, scrollY))
    {
        if (row.node != node)
            continue;
        const bool hot = node == m_hover;
        const int left = GetContentX(node) + node->GetImageWidth(m_measure, true, false, IsCurrentBelow(node));
        return {left, row.top, left + node->GetTextWidth(m_measure, hot, false), row.bottom};
    }
    return {};
}

// With contentX 40, indentWidth 20 and a row from 0 to 20 the box is 25 to 33 across and 6 to 14
// down. The enlarged form, used for clicks, is 20 to 38 by 2 to 18; it is clamped to the row and
// to the indent column so that it does not reach into the node's content.
SRect CPTreeRepr::GetExpanderRect(int contentX, int rowTop, int rowBottom, bool enlarged) const
{
    const int middle = (rowTop + rowBottom) / 2;
    SRect box{contentX - indentWidth / 2 - 5, middle - 4, contentX - indentWidth / 2 + 3, middle + 4};
    if (enlarged)
    {
        box.left = std::max(box.left - 5, contentX - indentWidth);
        box.top = std::max(box.top - 4, rowTop);
        box.right = std::min(box.right + 5, contentX);
        box.bottom = std::min(box.bottom + 4, rowBottom);
    }
    return box;
}

// Returns the node for a hit on its content or on its expander; onExpander tells the two apart.
// Without a measure no widths are known, so nothing is hit.
CPTreeNodeBase* CPTreeRepr::HitTest(int x, int y, bool* onExpander, int clientHeight, int scrollY,
                                    bool fullWidths) const
{
    if (onExpander)
        *onExpander = false;
    if (y == -1 || !m_measure)
        return nullptr;
    for (const STreeRow& row : LayoutRows(clientHeight, scrollY))
    {
        CPTreeNodeBase* n = row.node;
        const int left = GetContentX(n);
        const int right = left + n->GetImageWidth(m_measure, true, true, IsCurrentBelow(n)) +
                          n->GetTextWidth(m_measure, n == m_hover, fullWidths);
        if (SRect{left, row.top, right, row.bottom}.Contains(x, y))
            return n;
        if (expansionEnabled && showExpanderBoxes && n->HasChildren() &&
            GetExpanderRect(left, row.top, row.bottom, true).Contains(x, y) && n->IsExpandable())
        {
            if (onExpander)
                *onExpander = true;
            return n;
        }
    }
    return nullptr;
}

void CPTreeRepr::UpdateHotNode(int x, int y, int clientHeight, int scrollY)
{
    bool onExpander = false;
    CPTreeNodeBase* hit = HitTest(x, y, &onExpander, clientHeight, scrollY, false);
    m_hover = onExpander ? nullptr : hit;
}

// False means that the node is not selectable. True does not prove a change: null, the hidden
// root, the node already current and a mouse-only node reached without the mouse also return true.
bool CPTreeRepr::SelectNode(CPTreeNodeBase* node)
{
    if (!node)
        return true;
    if (!node->IsSelectable())
        return false;
    if (node == m_root.get())
        return true;
    if (node == m_current && !node->prop.reselectNotify)
        return true;
    if (node->prop.mouseOnlySelect && !m_byMouse)
        return true;
    m_info = TreeNotifyInfo();
    m_info.byMouse = m_byMouse ? 1 : 0;
    m_info.byKey = m_byKey ? 1 : 0;
    if (m_owner)
        m_owner->OnTreeSelChanging(m_info);
    CPTreeNodeBase* old = m_current;
    m_current = node;
    // Needs m_current already set, as it opens the ancestors of that node. It precedes the repaint
    // requests so that the new row has a place in the layout.
    EnsureCurrentExpanded();
    if (m_view)
    {
        if (old)
            m_view->InvalidateNode(old);
        m_view->InvalidateNode(node);
    }
    if (m_owner)
    {
        m_owner->OnTreeSelChanged(m_info);
        m_owner->OnTreeSelCommand();
    }
    if (m_view)
        m_view->EnsureCurrentVisible();
    return true;
}

void CPTreeRepr::ClearCurrent()
{
    CPTreeNodeBase* old = m_current;
    m_current = nullptr;
    if (old && m_view)
        m_view->InvalidateNode(old);
}

// A path that leads nowhere counts as success and leaves the selection alone.
bool CPTreeRepr::SelectByPath(const TreeNodePath& path)
{
    CPTreeNodeBase* node = FindNodeByPath(path);
    return node ? SelectNode(node) : true;
}

bool CPTreeRepr::SelectNext(CPTreeNodeBase* node)
{
    CPTreeNodeBase* next = NextSelectable(node);
    return next && next != node && SelectNode(next);
}

bool CPTreeRepr::SelectPrev()
{
    CPTreeNodeBase* prev = PrevSelectable(m_current);
    return prev && SelectNode(prev);
}

// Without an owner the question before the change is answered with yes and the one after it with
// 0, so a collapse goes ahead but does not move the current node.
bool CPTreeRepr::NotifyExpand(CPTreeNodeBase* node, int state, bool after, int* answer)
{
    m_info = TreeNotifyInfo();
    m_info.newExpanded = state ? 1 : 0;
    GetNodePath(node, m_info.path);
    int result = 1;
    if (m_owner)
        result = after ? m_owner->OnTreeExpanded(m_info) : m_owner->OnTreeExpanding(m_info);
    else if (after)
        result = 0;
    if (answer)
        *answer = result;
    return result != 0;
}

// Returns false when nothing changed: expansion is disabled, the node cannot expand or already has
// that state, or the owner refused.
bool CPTreeRepr::Expand(CPTreeNodeBase* node, int state)
{
    if (!node)
        node = m_current;
    if (!expansionEnabled || !node || !node->IsExpandable() || node->IsExpanded() == (state != 0))
        return false;
    if (!NotifyExpand(node, state, false, nullptr))
        return false;
    node->SetExpanded(state);
    const bool answered = NotifyExpand(node, state, true, nullptr);
    // After a collapse that hid the current node, the collapsed node takes over if the owner
    // answered nonzero. If it is not selectable the next selectable one is tried, and failing that
    // no node is current.
    if (answered && !node->IsExpanded() && node->HasChildren() && IsCurrentBelow(node))
    {
        if (!SelectNode(node) && !SelectNext(node))
            m_current = nullptr;
    }
    if (m_view)
    {
        m_view->UpdateScrollBars();
        m_view->InvalidateAll();
    }
    return true;
}

// Opens the collapsed ancestors from the inside out, asking the owner about each. The result tells
// that an ancestor was collapsed, even if it could not be opened.
bool CPTreeRepr::EnsureCurrentExpanded()
{
    bool anyCollapsed = false;
    if (!m_current)
        return false;
    for (CPTreeNodeBase* p = m_current->GetParent(); p && p != m_root.get(); p = p->GetParent())
    {
        if (p->IsExpanded())
            continue;
        anyCollapsed = true;
        if (!expansionEnabled || !p->IsExpandable())
            continue;
        if (NotifyExpand(p, 1, false, nullptr))
        {
            p->SetExpanded(1);
            NotifyExpand(p, 1, true, nullptr);
            if (m_view)
            {
                m_view->UpdateScrollBars();
                m_view->InvalidateAll();
            }
        }
    }
    return anyCollapsed;
}

bool CPTreeRepr::ToggleCurrentCheck()
{
    if (!m_current || !m_current->HasCheckBox())
        return false;
    m_current->ToggleCheck();
    if (m_owner)
        m_owner->OnTreeCheckChanged(m_current);
    return true;
}

// Runs up to three steps, expand, check and select, where an earlier step can switch off the later
// ones. An inert node ignores the click completely, double clicks included.
bool CPTreeRepr::OnClick(int x, int y, bool doubleClick, int clientHeight, int scrollY)
{
    bool onExpander = false;
    CPTreeNodeBase* node = HitTest(x, y, &onExpander, clientHeight, scrollY, true);
    if (!node || node->prop.inert)
        return false;
    bool changed = false;
    bool selectStep = true;
    bool checkStep = true;
    if (expansionEnabled)
    {
        if (onExpander || (doubleClick && node->IsExpandable() && node->HasChildren()))
        {
            changed = Expand(node, node->IsExpanded() ? 0 : 1);
            selectStep = checkStep = false;
        }
        else if (node->prop.expandOnClick && node->IsExpandable() && node->HasChildren())
        {
            // A click opens such a node but does not close it again, and the node is still
            // selected below.
            if (!node->IsExpanded())
                Expand(node, 1);
            checkStep = false;
        }
    }
    // A click toggles the box of a leaf; a node with children is just selected. The node becomes
    // current before the owner hears of the check.
    if (checkStep && !node->HasChildren() && node->HasCheckBox())
    {
        SelectNode(node);
        node->ToggleCheck();
        if (m_owner)
            m_owner->OnTreeCheckChanged(node);
        changed = true;
        selectStep = false;
    }
    // A node that cannot be selected passes the click on to the next selectable one, so a click on
    // a heading can land on its first entry.
    if (selectStep && !SelectNode(node))
        SelectNext(node);
    if (doubleClick)
        OnDoubleClick();
    return changed;
}
