#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/ctrl/tree_repr.h"

// The address of a work page: the node ids from the navigation tree's top
// down to the page, and two extra values that pick a sub-page. No window
// code: the navigation dialog supplies the tree window and the switching.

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

// Paths over the navigation tree: its nodes carry the page id as their id
// and the page-table slot of their work view as their user data.
namespace navpath
{
// The path of the node (empty for none or a node too deep for a path).
NavigatePagePath PathOf(const CPTreeRepr& tree, const CPTreeNodeBase* node);
// The path of the first node with the id, depth first; empty when none has it.
NavigatePagePath GetPagePath(const CPTreeRepr& tree, int pageId);
// The node the path names; null when none (also for a path without end mark).
CPTreeNodeBase* FindNode(const CPTreeRepr& tree, const NavigatePagePath& path);
inline bool HasPath(const CPTreeRepr& tree, const NavigatePagePath& path)
{
    return !path.IsEmpty() && FindNode(tree, path) != nullptr;
}
// The page-table slot of the node's work view; -1 none.
inline int PageNumberOf(const CPTreeNodeBase* node) { return node ? node->prop.userData : -1; }
} // namespace navpath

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
    virtual bool SelectNode(CPTreeNodeBase* node) = 0;
    virtual void OnAfterSelect() {}
    // Switches the work area to the node's page; false when that is refused.
    virtual bool OnPageSelected(CPTreeNodeBase* node, const NavigatePagePath& path) = 0;
    virtual void OnAfterSwitch() {}
    virtual int GetGroupId() const { return 0; }
};

// The one road of every page switch, and the tree clicks with their way back.
class CPageNavigator
{
public:
    CPageNavigator(const CPTreeRepr& tree, INavigateHost& host) : m_tree(tree), m_host(host) {}

    bool ActivatePagePath(const NavigatePagePath& path, bool askLeave);

    // Before a click changes the selection: remembers the selected node's path.
    void BeforeSelectionChange(const CPTreeNodeBase* selected);
    // After a click changed it: activates the node's page, or selects the
    // previous node again when the switch was refused. True when activated.
    bool AfterSelectionChange(CPTreeNodeBase* selected);

    bool IsNavigating() const { return m_navigating; }

private:
    const CPTreeRepr& m_tree;
    INavigateHost& m_host;
    bool m_navigating = false;
    bool m_treeActivation = false;
    bool m_inSelectionHandler = false;
    std::optional<NavigatePagePath> m_previous;
};
