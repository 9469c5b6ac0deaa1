#pragma once

#include <memory>
#include <string>
#include <vector>

#include "closing/tree/tree_node_list.h"

// The lines of a tree list box: one line per shown node of a node list, in
// tree order, with opening and closing of branches, moves of sub-trees, the
// selection kept on its node across refills, type-ahead and the arrow keys.
// This is the list box without its window: the window layer draws the
// lines and forwards keys and clicks; lines are node pointers and a node's
// shown flag is set exactly while it has a line.
class CPTreeList
{
public:
    CPTreeList() = default;
    CPTreeList(const CPTreeList&) = delete;
    CPTreeList& operator=(const CPTreeList&) = delete;
    virtual ~CPTreeList() = default;

    // ---- lines --------------------------------------------------------------
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    virtual void FillLines();
    virtual CNodeInfo* GetNodeAtLine(int line) const;
    int FindLine(const CNodeInfo* node) const;
    void ClearLines();
    int GetSelectedLine() const { return m_selected; }
    void SetSelectedLine(int line) { m_selected = line >= 0 && line < GetLineCount() ? line : -1; }
    // Lines changed since the window last drew them.
    int TakeRepaintCount()
    {
        const int n = m_repaints;
        m_repaints = 0;
        return n;
    }

    // ---- navigation -----------------------------------------------------------
    virtual CNodeInfo* GetFirstNode() const;
    virtual CNodeInfo* GetPrevNode(const CNodeInfo* node) const;
    virtual CNodeInfo* GetNextNode(const CNodeInfo* node) const;
    virtual CNodeInfo* GetNextSibling(const CNodeInfo* node) const;
    virtual CNodeInfo* GetNextShownNode(const CNodeInfo* node) const;
    virtual int GetNodeCount() const { return m_nodeCount; }
    virtual bool HasConnector(const CNodeInfo* node) const;
    virtual bool CanCollapseLines(const CNodeInfo* node) const;
    virtual void ToggleNode(CNodeInfo* node, int line);
    virtual CTreeNodePtrList& GetNodeList() { return m_nodes; }
    const CTreeNodePtrList& GetNodeList() const { return const_cast<CPTreeList*>(this)->GetNodeList(); }
    virtual bool MayCollapseRoot(int /*line*/) { return true; }

    // ---- opening and closing ------------------------------------------------
    int Expand(CNodeInfo* node, int line);
    void ExpandLine(int line) { Expand(GetNodeAtLine(line), line); }
    void Collapse(CNodeInfo* node, int line);
    void CollapseLine(int line) { Collapse(GetNodeAtLine(line), line); }
    void RebuildLines();
    void ExpandSubtree(CNodeInfo* node);
    void CollapseAll();
    void CollapseSubtree(CNodeInfo* node);
    void CollapseToTopLevel();
    // Opens exactly the nodes with a folder below them; the selection stays
    // on its node, or else on the nearest shown node before it.
    void OpenFolderBranches();
    void RefreshKeepSelection();

    // ---- selection ------------------------------------------------------------
    CNodeInfo* GetSelectedNode() const;
    bool SelectNode(const CNodeInfo* node);
    bool SelectLineOfNode(const CNodeInfo* node);
    CNodeInfo* SelectParent(CNodeInfo* node, int line);
    // 0 first, 1 next, 2 previous, 3 last: the new line or -1.
    int MoveSelection(int how);
    bool SelectByText(const std::string& text);

    // ---- structure ------------------------------------------------------------
    int InsertAfter(std::unique_ptr<CNodeInfo> node, const CNodeInfo* after);
    int InsertAfterSubtree(std::unique_ptr<CNodeInfo> node, const CNodeInfo* after);
    int DeleteNode(CNodeInfo* node);
    void DeleteAllNodes();
    int MoveUp(CNodeInfo* node, bool force);
    int MoveDown(CNodeInfo* node, bool force);
    // 1 moved; -1 a node missing, -3 the node is the target, -2 the target
    // lies inside the node's sub-tree.
    int MoveSubtreeAfter(CNodeInfo* node, CNodeInfo* target, bool keepLevels);
    void AssignNewId(CNodeInfo& node) { node.m_id = GetNodeList().GetNextFreeId(); }
    bool IsModified() const { return m_modified; }
    void SetModified(bool on) { m_modified = on; }

    // ---- queries ----------------------------------------------------------------
    CNodeInfo* GetParentNode(const CNodeInfo* node) const;
    CNodeInfo* SkipSubtree(const CNodeInfo* node) const;
    int GetSubtreeSize(const CNodeInfo* node) const;
    bool HasChildren(const CNodeInfo* node) const;
    bool HasFolderBelow(const CNodeInfo* node) const;
    CNodeInfo* FindSumChild(const CNodeInfo* node) const;
    bool IsDescendantOf(const CNodeInfo* node, const CNodeInfo* ancestor) const;
    bool CanShowBox(const CNodeInfo* node) const;
    bool ClearMarks();
    bool BoxesOn() const { return m_boxesOn; }
    int GetIndent() const { return m_indent; }

    // ---- keys and files ----------------------------------------------------------
    // Left and right arrows: true when handled.
    bool OnArrowKey(bool right);
    // Type-ahead: true when a line was selected.
    bool OnChar(char32_t c);
    // The keyword text file ("#ROT 0 \"text\"" ...); false when unreadable.
    bool ReadKeywordText(const std::string& path, const NodeFactory& factory = nullptr);
    bool ReadNodes(const std::string& path, const NodeFactory& factory = nullptr);

private:
    void InsertLineAt(int line, CNodeInfo* node);
    void SetSubtreeExpanded(CNodeInfo* root, bool expanded);
    void Refill(const CNodeInfo* keep, bool nearestShown);

    CTreeNodePtrList m_nodes;
    std::vector<CNodeInfo*> m_lines;
    int m_selected = -1;
    int m_nodeCount = 0;
    bool m_modified = false;
    bool m_boxesOn = true;
    int m_indent = 19;
    int m_repaints = 0;
};
