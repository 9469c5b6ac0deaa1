/*
 * Keeps one deficit figure alike in the blocks listed in kDeficitHolders, whose order also ranks
 * them as sources. BroadcastToBlocks writes the figure to each holder cell it finds, and
 * FetchUnusedDeficit reads the first usable one back; both turn the sign where the holder is
 * negated.
 */
#include "blocks/ledger/shared_deficit.h"

#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "blocks/blk_registry.h"

namespace
{
// Null when the block lacks the cell or the cell holds something other than a number.
CNum* DeficitCell(CBlkData& block, int cell)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cell);
    return desc ? dynamic_cast<CNum*>(desc->value) : nullptr;
}
} // namespace

int BroadcastToBlocks(CBlkCollection& blocks, const CNum& deficit)
{
    int reached = 0;
    for (const CDeficitHolder& holder : kDeficitHolders)
    {
        const int type = FindBlockTypeByCode(holder.code);
        if (type < 0)
            continue;
        for (int i = 0; i < blocks.GetBlockCount(type); ++i)
        {
            CBlkData* block = blocks.GetBlockData(type, i);
            CNum* cell = block ? DeficitCell(*block, holder.cell) : nullptr;
            if (!cell)
                continue;
            // A deficit of 500 is stored as -500 in "074" and as 500 in the other two.
            if (holder.negated)
                CNum::NegateKeepEmpty(deficit, *cell);
            else
                cell->Assign(deficit, false, cell->GetDecimals());
            cell->OnValueChanged();
            block->SetModified();
            // The value is in place before this runs, and the special key tells the block not to
            // broadcast again, which would otherwise loop.
            block->Recalculate(kDeficitPushedCalcKey, holder.cell);
            ++reached;
        }
    }
    return reached;
}

CNum0E FetchUnusedDeficit(const CBlkCollection& blocks)
{
    CNum0E result;
    for (const CDeficitHolder& holder : kDeficitHolders)
    {
        const int type = FindBlockTypeByCode(holder.code);
        if (type < 0)
            continue;
        for (int i = 0; i < blocks.GetBlockCount(type); ++i)
        {
            CBlkData* block = blocks.GetBlockData(type, i);
            CNum* cell = block ? DeficitCell(*block, holder.cell) : nullptr;
            // A zero does not end the search, so a later holder with a real amount can still
            // supply it.
            if (!cell || !cell->IsValue() || cell->GetRaw() == 0)
                continue;
            if (holder.negated)
                CNum::Negate(*cell, result);
            else
                result = *cell;
            return result;
        }
    }
    return result;
}
