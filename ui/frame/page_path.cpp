#include "ui/frame/page_path.h"

#include <algorithm>
#include <functional>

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

int CNavigateTree::AddNode(int id, const std::string& text, int pageNumber, int parentId, bool selectable)
{
    Node node;
    node.id = id;
    node.text = text;
    node.pageNumber = pageNumber;
    node.selectable = selectable;
    node.parent = parentId == 0 ? -1 : FindById(parentId);
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.push_back(node);
    if (m_nodes.back().parent >= 0)
        m_nodes[static_cast<size_t>(m_nodes.back().parent)].children.push_back(index);
    else
        m_top.push_back(index);
    return index;
}

int CNavigateTree::FindIn(const std::vector<int>& level, int id) const
{
    for (int index : level)
    {
        if (m_nodes[static_cast<size_t>(index)].id == id)
            return index;
        if (const int found = FindIn(m_nodes[static_cast<size_t>(index)].children, id); found >= 0)
            return found;
    }
    return -1;
}

int CNavigateTree::FindById(int id) const
{
    return FindIn(m_top, id);
}

NavigatePagePath CNavigateTree::PathOf(int index) const
{
    std::vector<int> ids;
    for (int i = index; i >= 0; i = m_nodes[static_cast<size_t>(i)].parent)
        ids.push_back(m_nodes[static_cast<size_t>(i)].id);
    std::reverse(ids.begin(), ids.end());
    NavigatePagePath path;
    if (ids.size() >= NavigatePagePath::kMaxIds)
        return path; // deeper than a path can hold
    std::copy(ids.begin(), ids.end(), path.ids.begin());
    return path;
}

NavigatePagePath CNavigateTree::GetPagePath(int pageId) const
{
    const int index = FindById(pageId);
    return index < 0 ? NavigatePagePath() : PathOf(index);
}

int CNavigateTree::FindNode(const NavigatePagePath& path) const
{
    if (path.IsEmpty() || path.ids[NavigatePagePath::kMaxIds - 1] != -1)
        return -1;
    const std::vector<int>* level = &m_top;
    int found = -1;
    for (int i = 0; i < NavigatePagePath::kMaxIds && path.ids[i] != -1; ++i)
    {
        found = -1;
        for (int index : *level)
            if (m_nodes[static_cast<size_t>(index)].id == path.ids[i])
            {
                found = index;
                break;
            }
        if (found < 0)
            return -1;
        level = &m_nodes[static_cast<size_t>(found)].children;
    }
    return found;
}

std::vector<int> CNavigateTree::SelectableInOrder() const
{
    std::vector<int> order;
    std::function<void(const std::vector<int>&)> walk = [&](const std::vector<int>& level) {
        for (int index : level)
        {
            const Node& node = m_nodes[static_cast<size_t>(index)];
            if (node.hidden)
                continue;
            if (node.selectable)
                order.push_back(index);
            walk(node.children);
        }
    };
    walk(m_top);
    return order;
}

bool CPageNavigator::ActivatePagePath(const NavigatePagePath& requested, bool askLeave)
{
    if (m_treeActivation || requested.IsEmpty())
        return true;
    const NavigatePagePath path = requested;
    // A path that names no node changes nothing.
    const int node = m_tree.FindNode(path);
    if (node < 0)
        return false;
    if (askLeave)
    {
        const int pageNumber = m_tree.GetNode(node).pageNumber;
        if (IPathView* view = pageNumber >= 0 && pageNumber <= 99 ? m_host.GetPageViewForPage(pageNumber) : nullptr)
        {
            // The view shows another page of its kind: that page is left first.
            if (!view->GetStoredPath().SameIds(path) && !view->LeavePage())
                return false;
        }
        if (!m_host.SwitchGroup(m_host.GetGroupId(), true, pageNumber))
            return false;
    }

    int target = node;
    const CNavigateTree::Node& n = m_tree.GetNode(node);
    if (!n.selectable && !n.children.empty() && m_tree.GetNode(n.children.front()).selectable)
        target = n.children.front();

    const bool oldNavigating = m_navigating;
    m_navigating = true;
    const bool selected = m_host.SelectNode(target);
    m_host.OnAfterSelect();
    m_navigating = oldNavigating;

    if (selected && askLeave && m_tree.GetNode(target).selectable)
        m_host.OnPageSelected(target, path);
    m_host.OnAfterSwitch();
    return selected;
}

void CPageNavigator::BeforeSelectionChange(int selectedIndex)
{
    if (m_navigating || m_inSelectionHandler)
        return;
    if (selectedIndex >= 0)
        m_previous = m_tree.PathOf(selectedIndex);
    else
        m_previous.reset();
}

bool CPageNavigator::AfterSelectionChange(int selectedIndex)
{
    if (m_navigating)
        return false;
    const bool oldInHandler = m_inSelectionHandler;
    m_inSelectionHandler = true;
    bool result = false;
    if (selectedIndex >= 0 && m_tree.GetNode(selectedIndex).selectable)
    {
        m_treeActivation = true;
        const bool switched = m_host.OnPageSelected(selectedIndex, m_tree.PathOf(selectedIndex));
        m_treeActivation = false;
        if (switched)
        {
            m_previous.reset();
            m_host.OnAfterSwitch();
            result = true;
        }
    }
    if (!result && m_previous)
    {
        // The page that is still active stays selected.
        const int back = m_tree.FindNode(*m_previous);
        if (back >= 0)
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
