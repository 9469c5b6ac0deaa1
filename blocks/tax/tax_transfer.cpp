/*
 * Finds cells and blocks by number or code and brings amounts to whole kronor, passing on a
 * missing or invalid amount as a state instead of a plain 0.
 */
#include "blocks/tax/tax_transfer.h"

#include "blocks/blk_registry.h"

CNum* TaxCellOf(CBlkData& block, int cell)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cell);
    // Null also when the cell exists but its value is not a number. The pointer refers to the
    // block's own cell.
    return desc ? dynamic_cast<CNum*>(desc->value) : nullptr;
}

CNum0 TaxWholeKronor(const CNum& amount)
{
    CNum0 whole(0);
    if (!amount.IsValue())
    {
        whole.SetStateWithoutHook(amount.GetState());
        return whole;
    }
    whole.Assign(amount, false, 0);
    return whole;
}

CBlkData2* TaxFirstBlock(const CBlkData2& self, const char* code)
{
    const int type = FindBlockTypeByCode(code);
    // A negative type means that no block type has the code.
    return type >= 0 ? self.GetBlockAt(type, 0) : nullptr;
}

CNum0 TaxReadWhole(CBlkData& source, int cell)
{
    if (const CNum* value = TaxCellOf(source, cell))
        return TaxWholeKronor(*value);
    CNum0 none(0);
    none.SetInvalidWithoutHook();
    return none;
}
