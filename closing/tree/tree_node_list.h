#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "closing/tree/node_info.h"

class CPCacheFile;

// Makes the node object a stream reads into (a list's own node class).
using NodeFactory = std::function<std::unique_ptr<CNodeInfo>()>;

// The owning list of a tree's nodes in tree order: the children of a node
// are the nodes after it with a greater level, up to the next node of equal
// or lower level or of kind SLUT. Its stream (tag "SBT") is the appendix
// tree's section of the record file.
class CTreeNodePtrList
{
public:
    CTreeNodePtrList() = default;
    CTreeNodePtrList(const CTreeNodePtrList&) = delete;
    CTreeNodePtrList& operator=(const CTreeNodePtrList&) = delete;
    virtual ~CTreeNodePtrList() = default;

    int GetCount() const { return static_cast<int>(m_nodes.size()); }
    bool IsEmpty() const { return m_nodes.empty(); }
    // Null outside 0 .. GetCount() - 1.
    CNodeInfo* GetAt(int index) const
    {
        return index < 0 || index >= GetCount() ? nullptr : m_nodes[static_cast<std::size_t>(index)].get();
    }
    int IndexOf(const CNodeInfo* node) const;
    void Append(std::unique_ptr<CNodeInfo> node) { m_nodes.push_back(std::move(node)); }
    // Room for `count` nodes, for a caller that appends many.
    void Reserve(std::size_t count) { m_nodes.reserve(count); }

    virtual int GetNextFreeId() const;
    virtual CNodeInfo* GetFirst() const;
    virtual CNodeInfo* GetLast() const;
    virtual CNodeInfo* GetNext(const CNodeInfo* node) const;
    virtual CNodeInfo* GetNextSibling(const CNodeInfo* node) const;
    virtual CNodeInfo* FindDocument(const CNodeInfo* start, bool stopAtRoot) const;
    virtual CNodeInfo* GetPrev(const CNodeInfo* node) const;
    virtual CNodeInfo* GetParent(const CNodeInfo* node) const;

    CNodeInfo* FindNodeById(int id) const;
    bool HasAncestor(const CNodeInfo* node, const CNodeInfo* candidate) const;
    void DeleteAll() { m_nodes.clear(); }
    // Hands every node over in list order (the list is left empty), for a
    // caller that rebuilds the order in one pass and appends them again.
    std::vector<std::unique_ptr<CNodeInfo>> TakeAll() { return std::exchange(m_nodes, {}); }
    int GetSubtreeSize(const CNodeInfo* node) const;
    CNodeInfo* GetSubtreeEnd(const CNodeInfo* node) const;
    int InsertAfter(std::unique_ptr<CNodeInfo> node, const CNodeInfo* after);
    // After the node's sub-tree, but before its trailing sum rows, rules,
    // empty rows and page breaks.
    int InsertAtSectionEnd(std::unique_ptr<CNodeInfo> node, const CNodeInfo* section);
    // 1 removed, 0 not in the list, -1 the end node. Without `erase` the
    // node is handed to `removed`.
    int RemoveNode(CNodeInfo* node, bool erase, std::unique_ptr<CNodeInfo>* removed = nullptr);
    int RemoveSubtree(CNodeInfo* node, bool erase, std::vector<std::unique_ptr<CNodeInfo>>* removed = nullptr);

    // The stream: u16 3, "SBT" and a NUL, the file's version (32 bits), the
    // count (32 bits), the node records.
    bool Write(CPCacheFile& file) const;
    // Reads a stream into the emptied list; the version goes to the file's
    // version number. A node that fails to read ends the reading (the nodes
    // before it stay); false on a wrong tag, a damaged count or a read error.
    bool Read(CPCacheFile& file, const NodeFactory& factory = nullptr);
    bool ReadFile(const std::string& path, const NodeFactory& factory = nullptr);
    bool WriteFile(const std::string& path, int version) const;

private:
    std::vector<std::unique_ptr<CNodeInfo>> m_nodes;
    // Where IndexOf last found a node; only a starting point for the search.
    mutable std::size_t m_indexHint = 0;
};

bool NodeFileExists(const std::string& path);
