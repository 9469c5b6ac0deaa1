/*
 * Turns the form nodes of the appendix tree into a plain list of type, number and heading, and
 * lets two rules write their message lines from it.
 */
#include "blocks/checks/appendix_layout_notices.h"

#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "check/layout_notices.h"
#include "closing/bokf_data.h"

std::vector<std::string> CollectAppendixLayoutNotices(CAppendixWork& work)
{
    std::vector<std::string> messages;
    const int version = work.Tree().GetReadVersion();
    if (version <= 0)
        return messages;
    std::vector<SNoticeAppendix> appendices;
    const CTreeNodePtrList& tree = work.Tree().Nodes();
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        auto* node = dynamic_cast<const CBilageNodeInfo*>(tree.GetAt(i));
        if (!node || node->m_appendixKind != kAppendixKindBlock)
            continue;
        SNoticeAppendix appendix;
        appendix.blockType = node->m_blockType;
        // A node whose block is not found still goes into the list, with its type but without
        // number or heading.
        if (auto* block = dynamic_cast<CBlkData2*>(work.FindBlock(node->m_blockType, node->m_blockId)))
        {
            appendix.blockExists = true;
            appendix.appendixNumber = block->AppendixNumber().GetText();
            appendix.heading = block->Heading().GetText();
        }
        appendices.push_back(std::move(appendix));
    }
    // Both calls add to the same vector, so their order is the order of the groups on screen.
    ListAppendicesWithNewLayout(messages, appendices, version);
    ListAppendicesWithMinorChanges(messages, appendices, version, work.Closing().m_yearEnd[0]);
    return messages;
}
