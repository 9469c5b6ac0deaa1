/*
 * Lists the appendices that use an account, as pairs of appendix number and heading, by following
 * the account store's links to their blocks. The pairs keep the order of the links and are not
 * merged, so two links to one block give two pairs.
 */
#include "transactions/view/konto_appendix_list.h"

#include <algorithm>

#include "accounts/konto_hanterare.h"
#include "accounts/konto_to_update.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"

namespace
{
// A main appendix uses the account where it lists it in a row of its own
// (a row with several text rows documents the account there, not here).
bool MainAppendixListsKonto(const CBlk000& main, int number)
{
    const auto& rows = main.GetAccountRows();
    return std::any_of(rows.begin(), rows.end(), [number](const auto& row) {
        // Null rows are passed over; a row with no text row or one counts, a row with two does
        // not.
        return row && row->account == number && row->textRows.size() <= 1;
    });
}
} // namespace

std::vector<std::pair<std::string, std::string>> ListAppendicesOfKonto(const CKontoHanterare& store,
                                                                       CBlkCollection& blocks, int number)
{
    std::vector<std::pair<std::string, std::string>> list;
    for (const CDtUnikIdo& link : store.GetLinks().GetItems())
    {
        if (link.m_kind != CDtUnikIdo::kFieldLink || link.m_konto != number)
            continue;
        auto* block = dynamic_cast<CBlkData2*>(blocks.FindBlockById(link.m_blockType, link.m_blockId));
        if (!block)
            continue;
        // For a main appendix the link alone is not enough; its rows must list the account as
        // well.
        if (link.m_blockType == kMainAppendixBlockType)
        {
            const auto* main = dynamic_cast<const CBlk000*>(block);
            if (!main || !MainAppendixListsKonto(*main, number))
                continue;
        }
        const std::string appendix = block->AppendixNumber().GetText();
        // An appendix without a number is left out.
        if (appendix.empty())
            continue;
        std::string name = block->Heading().GetText();
        const int mark = block->Status().GetState();
        // State 1 turns a heading "Kassa" into "Kassa Klar", state 2 into "Kassa Ändrad"; other
        // states add nothing.
        if (mark == 1 || mark == 2)
            name += mark == 1 ? " Klar" : " Ändrad";
        list.emplace_back(appendix, name);
    }
    return list;
}
