/*
 * Answers which accounts a main appendix documents by following its row links to the template rows
 * and joining their interval texts. Both lookups walk the context's main appendices afresh, so
 * nothing is cached here.
 */
#include "app/guide/model/appendix_intervals.h"

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_context.h"
#include "report/templates/account_intervals.h"

namespace {

std::string LinkedIntervals(IBlk000Context& context, CBlk000& block)
{
    std::string joined;
    const CBlk000RowLinks* links = context.GetRowLinks(block);
    if (!links)
        return joined;
    for (int id : links->ids)
    {
        // Negative ids, unknown rows and rows without intervals add nothing, not even a comma.
        const CBlk000TemplateRow* row = id < 0 ? nullptr : context.FindTemplateRow(id);
        if (!row || row->intervals.empty())
            continue;
        if (!joined.empty())
            joined += ',';
        joined += row->intervals;
    }
    return joined;
}

} // namespace

int CMainAppendixIntervals::FindMainAppendixForAccount(int account) const
{
    // The joined text is normalised before the account is tested, and the first match wins.
    for (CBlk000* block : m_context.GetMainAppendices())
        if (block && IntervalsContainAccount(NormalizeIntervalText(LinkedIntervals(m_context, *block)), account))
            return block->GetId();
    return -1;
}

bool CMainAppendixIntervals::GetAppendixIntervals(int blockId, std::string& intervals) const
{
    for (CBlk000* block : m_context.GetMainAppendices())
        if (block && block->GetId() == blockId)
        {
            // True with an empty text is possible: the appendix exists but its rows hold no
            // intervals.
            intervals = LinkedIntervals(m_context, *block);
            return true;
        }
    return false;
}
