#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The address of a work page: the node ids from the navigation tree's top
// down to the page, and two extra values that pick a sub-page. No window
// code: the navigation dialog supplies the tree and the switching.

struct NavigatePagePath
{
    static constexpr int kMaxIds = 11; // at most 10 ids and the end mark
    std::array<int, kMaxIds> ids;
    std::optional<int> extra1;
    std::optional<int> extra2;

    NavigatePagePath() { ids.fill(-1); }
    bool IsEmpty() const { return ids[0] == -1; }
    // Equal ids up to the end mark; a path without end mark equals nothing.
    bool SameIds(const NavigatePagePath& other) const;
};

// The page a path names: its last id before the end mark; 0 for an empty path.
int LastId(const NavigatePagePath& path);

// The navigation tree's nodes and their properties.
class CNavigateTree
{
public:
    struct Node
    {
        int id = 0;
        int pageNumber = -1; // page-table slot, -1 none
        bool selectable = true;
        bool hidden = false;
        std::string text;
        int parent = -1; // index, -1 for a top-level node
        std::vector<int> children;
    };

    void Clear() { m_nodes.clear(); m_top.clear(); }
    // Adds a node under the node with parentId (0 or unknown: at the top); its index.
    int AddNode(int id, const std::string& text, int pageNumber, int parentId = 0, bool selectable = true);
    const Node& GetNode(int index) const { return m_nodes[static_cast<size_t>(index)]; }
    Node& GetNode(int index) { return m_nodes[static_cast<size_t>(index)]; }
    int GetCount() const { return static_cast<int>(m_nodes.size()); }

    // Depth first, children before later siblings; -1 when none has the id.
    int FindById(int id) const;
    // The path of the first node with the id; empty when there is none.
    NavigatePagePath GetPagePath(int pageId) const;
    // The node the path names; -1 when none.
    int FindNode(const NavigatePagePath& path) const;
    bool HasPath(const NavigatePagePath& path) const { return !path.IsEmpty() && FindNode(path) >= 0; }
    NavigatePagePath PathOf(int index) const;
    // Selectable, visible nodes in display order.
    std::vector<int> SelectableInOrder() const;

private:
    int FindIn(const std::vector<int>& level, int id) const;
    std::vector<Node> m_nodes;
    std::vector<int> m_top;
};

// A work view as the path activation sees it.
class IPathView
{
public:
    virtual ~IPathView() = default;
    virtual NavigatePagePath GetStoredPath() const = 0;
    // Leaves the page it shows (its leave check first); false when it refuses.
    virtual bool LeavePage() = 0;
};

// The navigation dialog's side of a page switch.
class INavigateHost
{
public:
    virtual ~INavigateHost() = default;
    virtual IPathView* GetPageViewForPage(int pageNumber) = 0;
    // The container's group switch: asks the current view, then activates the slot.
    virtual bool SwitchGroup(int groupId, bool activate, int pageNumber) = 0;
    virtual bool SelectNode(int index) = 0;
    virtual void OnAfterSelect() {}
    // Switches the work area to the node's page; false when that is refused.
    virtual bool OnPageSelected(int index, const NavigatePagePath& path) = 0;
    virtual void OnAfterSwitch() {}
    virtual int GetGroupId() const { return 0; }
};

// The one road of every page switch, and the tree clicks with their way back.
class CPageNavigator
{
public:
    CPageNavigator(const CNavigateTree& tree, INavigateHost& host) : m_tree(tree), m_host(host) {}

    bool ActivatePagePath(const NavigatePagePath& path, bool askLeave);

    // Before a click changes the selection: remembers the selected node's path.
    void BeforeSelectionChange(int selectedIndex);
    // After a click changed it: activates the node's page, or selects the
    // previous node again when the switch was refused. True when activated.
    bool AfterSelectionChange(int selectedIndex);

    bool IsNavigating() const { return m_navigating; }

private:
    const CNavigateTree& m_tree;
    INavigateHost& m_host;
    bool m_navigating = false;
    bool m_treeActivation = false;
    bool m_inSelectionHandler = false;
    std::optional<NavigatePagePath> m_previous;
};
