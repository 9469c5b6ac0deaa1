/*
 * Prepares a copied appendix tree for the new year by clearing ready marks and deleting whole
 * kinds of appendices. Both functions walk the node list by position and pick nodes with the same
 * test, but they treat an empty list of kinds differently. Nodes only name their blocks by type
 * and id, so deletion has to take the block out of the collection as well as the node out of the
 * tree.
 */
#include "blocks/tree/appendix_new_year.h"

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"

#include <algorithm>

namespace
{
bool IsOfKinds(const CBilageNodeInfo& node, const std::vector<int>& kinds)
{
    // Without kinds the block type decides; otherwise only the appendix kind counts.
    if (kinds.empty())
        return node.m_blockType == kMainAppendixType;
    return std::find(kinds.begin(), kinds.end(), node.m_appendixKind) != kinds.end();
}
} // namespace

int ClearAppendixReadyMarks(const CTreeNodePtrList& tree, CBlkCollection& blocks, const std::vector<int>& kinds)
{
    int cleared = 0;
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        const CBilageNodeInfo* node = AsAppendixNode(tree.GetAt(i));
        if (!node || !IsOfKinds(*node, kinds))
            continue;
        auto* block = dynamic_cast<CBlkData2*>(node->GetBlock(&blocks));
        // State 0 means that there is no mark, so such a block is neither reset nor counted.
        if (!block || block->Status().GetState() == 0)
            continue;
        block->Status().Reset();
        ++cleared;
    }
    return cleared;
}

int DeleteAppendicesOfKinds(CTreeNodePtrList& tree, CBlkCollection& blocks, const std::vector<int>& kinds)
{
    // This must come first: IsOfKinds takes an empty list to mean the main appendices, which would
    // then be deleted.
    if (kinds.empty())
        return 0;
    // The nodes to go: each node of the kinds with its subtree.
    std::vector<bool> drop(static_cast<size_t>(tree.GetCount()), false);
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        const CBilageNodeInfo* node = AsAppendixNode(tree.GetAt(i));
        if (drop[static_cast<size_t>(i)] || !node || !IsOfKinds(*node, kinds))
            continue;
        const int size = tree.GetSubtreeSize(node);
        // A subtree lies in consecutive positions from its top node: a node at 4 with a size of 3
        // marks 4, 5 and 6.
        for (int j = i; j < i + size && j < tree.GetCount(); ++j)
            drop[static_cast<size_t>(j)] = true;
    }
    // Their blocks leave the collection, the last node first so that
    // children go before their parents.
    for (int i = tree.GetCount() - 1; i >= 0; --i)
    {
        if (!drop[static_cast<size_t>(i)])
            continue;
        const CBilageNodeInfo* node = AsAppendixNode(tree.GetAt(i));
        if (!node || node->m_blockType <= 0)
            continue;
        // Looked up afresh for each node, since an earlier removal can shift the indexes.
        const int index = blocks.FindBlockIndex(node->m_blockType, node->m_blockId);
        if (index >= 0)
            blocks.RemoveBlock(node->m_blockType, index);
    }
    // The blocks are gone by now, as their types and ids had to be read from the nodes. The kept
    // nodes go back in their old order; the dropped ones are destroyed with the vector.
    std::vector<std::unique_ptr<CNodeInfo>> nodes = tree.TakeAll();
    int deleted = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        if (drop[i])
            ++deleted;
        else
            tree.Append(std::move(nodes[i]));
    }
    return deleted;
}
