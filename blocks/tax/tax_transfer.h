#pragma once

#include "blocks/blk_data2.h"

// What the tax calculation (074) and the older tax computation (065) share
// with the blocks that hand them amounts: finding a cell of another block
// and the whole-kronor value an amount arrives as.

// The number cell `cell` of `block`; null when the block has no such cell.
CNum* TaxCellOf(CBlkData& block, int cell);

// The amount rounded half away from zero to whole kronor; an empty or
// invalid amount gives 0 with its state.
CNum0 TaxWholeKronor(const CNum& amount);

// The first block with the code in the closing of `self`, or null.
CBlkData2* TaxFirstBlock(const CBlkData2& self, const char* code);

// The amount a source block holds in `cell`, invalid when the block lacks
// the cell (a stand-in class): nothing is taken on a guess.
CNum0 TaxReadWhole(CBlkData& source, int cell);
