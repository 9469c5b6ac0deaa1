/*
 * Turns tree nodes into id paths and back, and runs page switches in both directions.
 * ActivatePagePath starts from a path and moves the tree selection; the BeforeSelectionChange and
 * AfterSelectionChange pair starts from a changed selection and moves the page. Flags shared by
 * the two keep one direction from setting off the other.
 */
#include "ui/frame/page_path.h"

// The extra values take no part. {3, 7, -1} and {3, 7, 9, -1} differ at the third place, where the
// end mark meets 9.
bool NavigatePagePath::SameIds(const NavigatePagePath& other) const
{
    for (int i = 0; i < kMaxIds; ++i)
    {
        if (ids[i] != other.ids[i])
            return false;
        if (ids[i] == -1)
            return true;
    }
    return false;
}

namespace navpath
{
NavigatePagePath PathOf(const CPTreeRepr& tree, const CPTreeNodeBase* node)
{
    TreeNodePath treePath;
    tree.GetNodePath(node, treePath);
    NavigatePagePath path;
    path.ids = treePath.ids;
    return path;
}

NavigatePagePath GetPagePath(const CPTreeRepr& tree, int pageId)
{
    return PathOf(tree, tree.FindNodeById(nullptr, pageId));
}

CPTreeNodeBase* FindNode(const CPTreeRepr& tree, const NavigatePagePath& path)
{
    TreeNodePath treePath;
    treePath.ids = path.ids;
    return tree.FindNodeByPath(treePath);
}
} // namespace navpath

bool CPageNavigator::ActivatePagePath(const NavigatePagePath& requested, bool askLeave)
{
    // During a tree click OnPageSelected is already switching the page, so a nested call reports
    // success and does nothing.
    if (m_treeActivation || requested.IsEmpty())
        return true;
    const NavigatePagePath path = requested;
    // A path that names no node changes nothing.
    CPTreeNodeBase* node = navpath::FindNode(m_tree, path);
    if (!node)
        return false;
    if (askLeave)
    {
        const int pageNumber = navpath::PageNumberOf(node);
        if (IPathView* view = pageNumber >= 0 && pageNumber <= 99 ? m_host.GetPageViewForPage(pageNumber) : nullptr)
        {
            // The view shows another page of its kind: that page is left first.
            if (!view->GetStoredPath().SameIds(path) && !view->LeavePage())
                return false;
        }
        if (!m_host.SwitchGroup(m_host.GetGroupId(), true, pageNumber))
            return false;
    }

    // A node that cannot be selected hands over to its first child if that one can be; the path
    // passed to OnPageSelected still names the requested node.
    CPTreeNodeBase* target = node;
    if (!node->IsSelectable() && CPTreeNodeBase::IsSelectable(node->GetFirstChild()))
        target = node->GetFirstChild();

    // While the flag is set, both selection handlers return at once, so SelectNode does not count
    // as a click. The old value is put back for nested calls.
    const bool oldNavigating = m_navigating;
    m_navigating = true;
    const bool selected = m_host.SelectNode(target);
    m_host.OnAfterSelect();
    m_navigating = oldNavigating;

    if (selected && askLeave && target->IsSelectable())
        m_host.OnPageSelected(target, path);
    m_host.OnAfterSwitch();
    return selected;
}

void CPageNavigator::BeforeSelectionChange(const CPTreeNodeBase* selected)
{
    if (m_navigating || m_inSelectionHandler)
        return;
    if (selected)
        m_previous = navpath::PathOf(m_tree, selected);
    else
        m_previous.reset();
}

bool CPageNavigator::AfterSelectionChange(CPTreeNodeBase* selected)
{
    if (m_navigating)
        return false;
    const bool oldInHandler = m_inSelectionHandler;
    m_inSelectionHandler = true;
    bool result = false;
    if (selected && selected->IsSelectable())
    {
        m_treeActivation = true;
        const bool switched = m_host.OnPageSelected(selected, navpath::PathOf(m_tree, selected));
        m_treeActivation = false;
        if (switched)
        {
            m_previous.reset();
            m_host.OnAfterSwitch();
            result = true;
        }
    }
    // Also reached when the clicked node is not selectable. Going from {1, 4} to a refused {1, 7}
    // selects {1, 4} again, with m_navigating set so that this is not taken for another click.
    if (!result && m_previous)
    {
        // The page that is still active stays selected.
        CPTreeNodeBase* back = navpath::FindNode(m_tree, *m_previous);
        if (back)
        {
            m_navigating = true;
            m_host.SelectNode(back);
            m_host.OnAfterSelect();
            m_navigating = false;
        }
        m_previous.reset();
    }
    m_inSelectionHandler = oldInHandler;
    return result;
}

int LastId(const NavigatePagePath& path)
{
    int last = 0;
    for (int id : path.ids)
    {
        if (id == -1)
            break;
        last = id;
    }
    return last;
}
