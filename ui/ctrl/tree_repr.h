#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ctrl/tree_node.h"
#include "ui/dialog/lib_rect.h"

// The owner-drawn tree without its window: the nodes, the current and the
// hover node, display order and layout, hit testing, selection and
// expansion with the owner's consent, and node paths. The tree window
// (tree_wnd.h) paints from it and feeds it clicks and keys.

// What the tree tells the dialog that owns it.
class ITreeOwner
{
public:
    virtual ~ITreeOwner() = default;
    virtual void OnTreeSelChanging(const TreeNotifyInfo& /*info*/) {}
    virtual void OnTreeSelChanged(const TreeNotifyInfo& /*info*/) {}
    // The selection command (code 1) that follows every selection change.
    virtual void OnTreeSelCommand() {}
    // 0 refuses the expansion or collapse.
    virtual int OnTreeExpanding(const TreeNotifyInfo& /*info*/) { return 1; }
    // Nonzero: a collapse that hid the current node makes the collapsed node current.
    virtual int OnTreeExpanded(const TreeNotifyInfo& /*info*/) { return 0; }
    virtual void OnTreeCheckChanged(CPTreeNodeBase* /*node*/) {}
};

// What the tree asks of its window.
class ITreeView
{
public:
    virtual ~ITreeView() = default;
    virtual void InvalidateAll() {}
    virtual void InvalidateNode(const CPTreeNodeBase* /*node*/) {}
    virtual void UpdateScrollBars() {}
    virtual void EnsureCurrentVisible() {}
    // The node is being deleted with its subtree; the window drops any
    // reference into it (its title tip).
    virtual void OnSubtreeDeleting(const CPTreeNodeBase* /*node*/) {}
};

// One shown row, in content coordinates (y 0 at the content top).
struct STreeRow
{
    CPTreeNodeBase* node = nullptr;
    int top = 0;
    int bottom = 0;
};

class CPTreeRepr
{
public:
    static constexpr int kMaxDepth = 100;

    CPTreeRepr();
    CPTreeRepr(const CPTreeRepr&) = delete;
    CPTreeRepr& operator=(const CPTreeRepr&) = delete;
    virtual ~CPTreeRepr();

    void SetOwner(ITreeOwner* owner) { m_owner = owner; }
    void SetView(ITreeView* view) { m_view = view; }
    void SetMeasure(const ITreeMeasure* measure) { m_measure = measure; }
    const ITreeMeasure* GetMeasure() const { return m_measure; }
    // Whether the input being handled came from the mouse or a key.
    void SetInputFlags(bool byMouse, bool byKey)
    {
        m_byMouse = byMouse;
        m_byKey = byKey;
    }
    bool IsByKey() const { return m_byKey; }
    bool IsByMouse() const { return m_byMouse; }

    // Building.
    CNodeProp InitNodeProp() const;
    CNodeProp GetNodeProp(const CPTreeNodeBase* node) const;
    // Null at depth 100 or more and when the parent is not in the tree.
    CPTreeNodeBase* AddNode(CPTreeNodeBase* parent, const std::string& text, int id, const CNodeProp& prop,
                            int userData = -1);
    void SetNodeProp(CPTreeNodeBase* node, const CNodeProp& prop);
    bool SetNodeText(CPTreeNodeBase* node, const std::string& text);
    // Deleting clears the current, hover and tip references into the subtree.
    bool DeleteNode(CPTreeNodeBase* node);
    void DeleteChildren(CPTreeNodeBase* node);
    bool SetPaintSuspended(bool suspended);
    bool IsPaintSuspended() const { return m_paintSuspended; }

    // Queries.
    CPTreeNodeBase* GetRoot() const { return m_root.get(); }
    CPTreeNodeBase* GetCurrent() const { return m_current; }
    CPTreeNodeBase* GetHover() const { return m_hover; }
    CPTreeNodeBase* GetTipNode() const { return m_tipNode; }
    void SetTipNode(CPTreeNodeBase* node) { m_tipNode = node; }
    void SetHover(CPTreeNodeBase* node) { m_hover = node; }
    CPTreeNodeBase* GetNextSiblingOf(const CPTreeNodeBase* node) const;
    CPTreeNodeBase* GetNextVisible(const CPTreeNodeBase* node, bool intoChildren = false) const;
    CPTreeNodeBase* GetPrevVisible(const CPTreeNodeBase* node) const;
    CPTreeNodeBase* LastVisibleDescendant(CPTreeNodeBase* node) const;
    CPTreeNodeBase* NextSelectable(CPTreeNodeBase* node) const;
    CPTreeNodeBase* PrevSelectable(CPTreeNodeBase* node) const;
    CPTreeNodeBase* FindChildById(const CPTreeNodeBase* node, int id) const;
    CPTreeNodeBase* FindNodeById(const CPTreeNodeBase* node, int id) const;
    CPTreeNodeBase* FindNodeByPath(const TreeNodePath& path) const;
    int GetNodePath(const CPTreeNodeBase* node, TreeNodePath& path) const;
    TreeNodePath GetNodePathById(int id) const;
    bool ContainsCurrent(const CPTreeNodeBase* node) const;
    bool IsCurrentBelow(const CPTreeNodeBase* node) const;
    void CollectChecked(std::vector<CPTreeNodeBase*>& nodes, CPTreeNodeBase* node) const;
    bool HasCheckedBelow(const CPTreeNodeBase* node) const;
    bool IsShown(const CPTreeNodeBase* node) const;

    // Layout.
    int GetContentX(const CPTreeNodeBase* node) const;
    // The shown rows; rows pinned to the bottom sit against the client
    // bottom while the content is not scrolled vertically.
    std::vector<STreeRow> LayoutRows(int clientHeight = 0, int scrollY = 0) const;
    // Width (largest right edge of the content areas) and height of the rows.
    void GetExtent(int& width, int& height) const;
    // The node's text area in content coordinates; empty when not shown.
    SRect GetNodeRect(const CPTreeNodeBase* node, int clientHeight = 0, int scrollY = 0) const;
    SRect GetExpanderRect(int contentX, int rowTop, int rowBottom, bool enlarged) const;
    CPTreeNodeBase* HitTest(int x, int y, bool* onExpander, int clientHeight = 0, int scrollY = 0,
                            bool fullWidths = false) const;
    // The hover node becomes the node at the point (none on an expander).
    void UpdateHotNode(int x, int y, int clientHeight = 0, int scrollY = 0);

    // Actions.
    bool SelectNode(CPTreeNodeBase* node);
    // No node is current any more; no notification.
    void ClearCurrent();
    bool SelectByPath(const TreeNodePath& path);
    bool SelectNext(CPTreeNodeBase* node);
    bool SelectPrev();
    bool Expand(CPTreeNodeBase* node, int state);
    bool EnsureCurrentExpanded();
    bool ToggleCurrentCheck();
    // A click at a point in content coordinates; true when something changed
    // that needs a repaint (a check toggled, an expansion changed).
    bool OnClick(int x, int y, bool doubleClick, int clientHeight = 0, int scrollY = 0);
    virtual void OnDoubleClick() {}

    // Settings the owner sets directly.
    bool showExpanderBoxes = true;
    bool expansionEnabled = true;
    ColorRef backgroundColor;
    int indentWidth = 20;
    int leftMargin = 0;
    std::string backgroundBitmap;
    const ITreeImageList* imageList = nullptr;    // default images of new nodes, not owned
    const ITreeImageList* dimImageList = nullptr;

private:
    // Clears every reference into the subtree of the node.
    void ForgetSubtree(const CPTreeNodeBase* node);
    bool NotifyExpand(CPTreeNodeBase* node, int state, bool after, int* answer);

    std::unique_ptr<CPTreeNodeBase> m_root;
    CPTreeNodeBase* m_current = nullptr;
    CPTreeNodeBase* m_hover = nullptr;
    CPTreeNodeBase* m_tipNode = nullptr;
    ITreeOwner* m_owner = nullptr;
    ITreeView* m_view = nullptr;
    const ITreeMeasure* m_measure = nullptr;
    TreeNotifyInfo m_info;
    bool m_paintSuspended = false;
    bool m_byMouse = false;
    bool m_byKey = false;
};
