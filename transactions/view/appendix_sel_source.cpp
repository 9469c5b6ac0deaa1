/*
 * Turns the appendix tree of the current appendix work into a flat list of nodes for the print
 * selection, and finds the main appendix of the selected list line. GetNodes makes two passes: the
 * first collects the nodes and remembers each block's parent, the second turns those parents into
 * positions in the list. The work is asked for anew on each call, so the source itself keeps no
 * nodes between calls.
 */
#include "transactions/view/appendix_sel_source.h"

#include <map>
#include <utility>

#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"

// An empty function falls back to GetAppendixWork, so m_work can be called without a test; its
// answer may still be null.
CAppendixWorkSelSource::CAppendixWorkSelSource(std::function<CAppendixWork*()> work)
    : m_work(work ? std::move(work) : std::function<CAppendixWork*()>(GetAppendixWork))
{
}

std::vector<CAppendixSelNode> CAppendixWorkSelSource::GetNodes() const
{
    std::vector<CAppendixSelNode> nodes;
    CAppendixWork* work = m_work();
    if (!work)
        return nodes;
    // An empty tree is filled here, so the list does not depend on the appendix page having been
    // opened first.
    if (work->Tree().Nodes().IsEmpty())
        work->Fill();
    const CTreeNodePtrList& tree = work->Tree().Nodes();
    const CAppendixTreeHost& host = work->Host();
    // The nodes by their block (type and index within the type), and each
    // block's parent, for the second pass.
    std::map<std::pair<int, int>, int> nodeOfBlock;
    // Runs parallel to nodes: parents[i] belongs to nodes[i], so both must grow together and
    // skipped tree nodes must add to neither.
    std::vector<std::pair<int, int>> parents;
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        auto* appendix = dynamic_cast<CBilageNodeInfo*>(tree.GetAt(i));
        if (!appendix || appendix->m_blockType <= 0)
            continue;
        CBlkData* block = work->Blocks().FindBlockById(appendix->m_blockType, appendix->m_blockId);
        if (!block)
            continue;
        CAppendixSelNode node;
        node.blockType = appendix->m_blockType;
        // The block was found by its id, but parents are given by index, so the map below is keyed
        // by type and index.
        node.blockIndex = block->GetIndex();
        node.blockId = block->GetId();
        node.level = appendix->m_level;
        node.name = appendix->m_text;
        if (auto* numbered = dynamic_cast<CBlkData2*>(block))
            node.number = numbered->AppendixNumber().GetText();
        node.included = appendix->IsShown(tree, true, host);
        node.includedWithoutKeep = node.included;
        if (auto* main = dynamic_cast<CBlk000*>(block); main && node.IsHeading())
        {
            // The test once more with the option off, which is put back.
            const int keep = main->GetKeepWhenEmpty();
            // The option is changed on the live block, as IsShown reads it from there; the old
            // value must go back before the block is used for anything else.
            main->SetKeepWhenEmpty(0);
            node.includedWithoutKeep = appendix->IsShown(tree, true, host);
            main->SetKeepWhenEmpty(keep);
            node.hasContent = main->HasAccountRows();
            node.balanceSheetNode = host.isBalanceSheetNode && host.isBalanceSheetNode(*appendix);
        }
        // If a block has two nodes, the later one replaces the earlier here and becomes the parent
        // of the block's children.
        nodeOfBlock[{node.blockType, node.blockIndex}] = static_cast<int>(nodes.size());
        parents.emplace_back(block->GetParentType(), block->GetParentIndex());
        nodes.push_back(std::move(node));
    }
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        const auto& [type, index] = parents[i];
        if (type <= 0 || index < 0)
            continue;
        const auto found = nodeOfBlock.find({type, index});
        // A block that names itself as parent gets no parent node, which keeps a walk up the
        // parents from circling on it.
        if (found != nodeOfBlock.end() && found->second != static_cast<int>(i))
            nodes[i].parentNode = found->second;
    }
    return nodes;
}

CBlk000* GetSelectedMainAppendix(CAppendixWork* work)
{
    if (!work)
        return nullptr;
    const CAppendixEntry entry = work->GetEntry(work->GetSelectedLine());
    if (entry.entryKind != kAppendixEntryBlock || entry.blockType != kMainAppendixType)
        return nullptr;
    return dynamic_cast<CBlk000*>(work->FindBlock(entry.blockType, entry.blockId));
}

const IAppendixSelSource& GetProgramAppendixSelSource()
{
    // Built at the first call and kept for the run, so the returned reference stays valid when
    // another closing is opened.
    static const CAppendixWorkSelSource source;
    return source;
}
