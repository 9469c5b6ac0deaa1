#include "closing/tree/tree_node_list.h"

#include <algorithm>
#include <cstdint>

#include "util/file/cache_file.h"
#include "util/file/file_ops.h"

int CTreeNodePtrList::IndexOf(const CNodeInfo* node) const
{
    if (!node)
        return -1;
    // Callers walk the list and look up nodes near the last one found:
    // search outwards from there first.
    const std::size_t n = m_nodes.size();
    const std::size_t hint = m_indexHint < n ? m_indexHint : 0;
    for (std::size_t d = 0; d < n; ++d)
    {
        const bool up = hint + d < n;
        const bool down = d != 0 && d <= hint;
        if (!up && !down)
            break;
        if (up && m_nodes[hint + d].get() == node)
            return static_cast<int>(m_indexHint = hint + d);
        if (down && m_nodes[hint - d].get() == node)
            return static_cast<int>(m_indexHint = hint - d);
    }
    return -1;
}

int CTreeNodePtrList::GetNextFreeId() const
{
    if (m_nodes.empty())
        return 2;
    std::uint32_t largest = 2;
    for (const auto& node : m_nodes)
        if (node->m_id != -1)
            largest = std::max(largest, static_cast<std::uint32_t>(node->m_id));
    return static_cast<int>(largest + 1);
}

CNodeInfo* CTreeNodePtrList::GetFirst() const
{
    return GetAt(0);
}

CNodeInfo* CTreeNodePtrList::GetLast() const
{
    return GetAt(GetCount() - 1);
}

CNodeInfo* CTreeNodePtrList::GetNext(const CNodeInfo* node) const
{
    const int i = IndexOf(node);
    return i < 0 ? nullptr : GetAt(i + 1);
}

CNodeInfo* CTreeNodePtrList::GetPrev(const CNodeInfo* node) const
{
    const int i = IndexOf(node);
    return i <= 0 ? nullptr : GetAt(i - 1);
}

CNodeInfo* CTreeNodePtrList::GetNextSibling(const CNodeInfo* node) const
{
    const int i = IndexOf(node);
    if (i < 0)
        return nullptr;
    for (int j = i + 1; j < GetCount(); ++j)
    {
        CNodeInfo* next = GetAt(j);
        if (next->m_level == node->m_level)
            return next;
        if (next->m_level < node->m_level)
            return nullptr;
    }
    return nullptr;
}

CNodeInfo* CTreeNodePtrList::FindDocument(const CNodeInfo* start, bool stopAtRoot) const
{
    int from = 0;
    int to = GetCount();
    if (start)
    {
        const int i = IndexOf(start);
        if (i < 0)
            return nullptr;
        from = i + 1;
        to = GetCount() - 1; // the last node is never looked at from a start
    }
    for (int j = from; j < to; ++j)
    {
        CNodeInfo* node = GetAt(j);
        if (stopAtRoot && node->m_kind == kNodeRoot)
            return nullptr;
        if (node->m_kind == kNodeDocument)
            return node;
    }
    return nullptr;
}

CNodeInfo* CTreeNodePtrList::GetParent(const CNodeInfo* node) const
{
    const int i = IndexOf(node);
    if (i <= 0)
        return nullptr;
    for (int j = i - 1; j >= 0; --j)
        if (GetAt(j)->m_level < node->m_level)
            return GetAt(j);
    return GetFirst();
}

CNodeInfo* CTreeNodePtrList::FindNodeById(int id) const
{
    if (id == 0)
        return nullptr;
    for (const auto& node : m_nodes)
        if (node->m_kind != kNodeEnd && node->HasId(id))
            return node.get();
    return nullptr;
}

bool CTreeNodePtrList::HasAncestor(const CNodeInfo* node, const CNodeInfo* candidate) const
{
    const CNodeInfo* p = node;
    while (p)
    {
        if (p == candidate)
            return true;
        if (p->m_kind == kNodeRoot || p->m_kind == kNodeEnd)
            return false;
        const CNodeInfo* parent = GetParent(p);
        if (parent == p)
            return false;
        p = parent;
    }
    return false;
}

int CTreeNodePtrList::GetSubtreeSize(const CNodeInfo* node) const
{
    const int i = IndexOf(node);
    if (i < 0)
        return 0;
    int n = 1;
    for (int j = i + 1; j < GetCount(); ++j)
    {
        const CNodeInfo* next = GetAt(j);
        if (next->m_level <= node->m_level || next->m_kind == kNodeEnd)
            break;
        ++n;
    }
    return n;
}

CNodeInfo* CTreeNodePtrList::GetSubtreeEnd(const CNodeInfo* node) const
{
    const int i = IndexOf(node);
    return i < 0 ? nullptr : GetAt(i + GetSubtreeSize(node) - 1);
}

int CTreeNodePtrList::InsertAfter(std::unique_ptr<CNodeInfo> node, const CNodeInfo* after)
{
    const int i = IndexOf(after);
    if (i < 0 || !node)
        return 0;
    m_nodes.insert(m_nodes.begin() + i + 1, std::move(node));
    return 1;
}

int CTreeNodePtrList::InsertAtSectionEnd(std::unique_ptr<CNodeInfo> node, const CNodeInfo* section)
{
    if (!section)
        return 0;
    CNodeInfo* q = GetSubtreeEnd(section);
    if (!q)
        return 0;
    while (q->m_kind == kNodeSum || q->m_kind == kNodeRule || q->m_kind == kNodeEmptyRow
           || q->m_kind == kNodePageBreak)
    {
        CNodeInfo* prev = GetPrev(q);
        if (!prev)
            break;
        q = prev;
    }
    return InsertAfter(std::move(node), q);
}

int CTreeNodePtrList::RemoveNode(CNodeInfo* node, bool erase, std::unique_ptr<CNodeInfo>* removed)
{
    if (node == &GetTreeEndNode())
        return -1;
    const int i = IndexOf(node);
    if (i < 0)
        return 0;
    std::unique_ptr<CNodeInfo> owned = std::move(m_nodes[static_cast<std::size_t>(i)]);
    m_nodes.erase(m_nodes.begin() + i);
    if (!erase && removed)
        *removed = std::move(owned);
    else if (!erase)
        owned.release(); // the caller holds the node
    return 1;
}

int CTreeNodePtrList::RemoveSubtree(CNodeInfo* node, bool erase, std::vector<std::unique_ptr<CNodeInfo>>* removed)
{
    if (node == &GetTreeEndNode())
        return -1;
    const int i = IndexOf(node);
    if (i < 0)
        return 0;
    const int n = GetSubtreeSize(node);
    for (int k = 0; k < n; ++k)
    {
        std::unique_ptr<CNodeInfo> owned = std::move(m_nodes[static_cast<std::size_t>(i)]);
        m_nodes.erase(m_nodes.begin() + i);
        if (!erase && removed)
            removed->push_back(std::move(owned));
        else if (!erase)
            owned.release();
    }
    return n;
}

bool CTreeNodePtrList::Write(CPCacheFile& file) const
{
    file.WriteString("SBT");
    file.WriteInt(file.GetVersion());
    file.WriteInt(GetCount());
    for (const auto& node : m_nodes)
        if (!node->Write(file))
            return false;
    return file.IsOk();
}

bool CTreeNodePtrList::Read(CPCacheFile& file, const NodeFactory& factory)
{
    DeleteAll();
    if (file.ReadString() != "SBT" || !file.IsOk())
        return false;
    file.SetVersion(file.ReadInt());
    const int count = file.ReadInt();
    if (!file.IsOk() || count < 0)
        return false;
    for (int i = 0; i < count; ++i)
    {
        std::unique_ptr<CNodeInfo> node = factory ? factory() : std::make_unique<CNodeInfo>();
        if (!node || !node->Read(file))
            break;
        m_nodes.push_back(std::move(node));
    }
    return file.IsOk();
}

bool CTreeNodePtrList::ReadFile(const std::string& path, const NodeFactory& factory)
{
    CPCacheFile file;
    if (!file.Open(path, CPCacheFile::modeRead))
        return false;
    const bool ok = Read(file, factory);
    file.Close();
    return ok;
}

bool CTreeNodePtrList::WriteFile(const std::string& path, int version) const
{
    CPCacheFile file;
    if (!file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite))
        return false;
    file.SetVersion(version);
    const bool ok = Write(file);
    return file.Close() && ok;
}

bool NodeFileExists(const std::string& path)
{
    return FileExists(path);
}
