#pragma once

#include "util/value/num_types.h"

class CBlkCollection;

// The unused deficit of the year before is kept alike by three appendices:
// the tax cost appendix "015" (cell 2141), the tax return appendix "060"
// (cell 3510) and "074" (cell 3510, with the sign turned). A change typed
// into one of them is pushed to all; a new tax cost appendix starts from the
// value one of them already holds.

// The calc key a block is recalculated with after the deficit was pushed
// into it: it must not push the value on again.
inline constexpr int kDeficitPushedCalcKey = -99;

struct CDeficitHolder
{
    const char* code;  // block code
    int cell;          // the cell that keeps the deficit
    bool negated;      // the cell holds the deficit with the sign turned
};
inline constexpr CDeficitHolder kDeficitHolders[] = {
    {"015", 2141, false},
    {"060", 3510, false},
    {"074", 3510, true},
};

// Puts `deficit` (as "015" shows it; empty empties the cells) into the
// deficit cell of every block of the three kinds in `blocks`, the sender
// included, and recalculates each with (kDeficitPushedCalcKey, cell). A block
// without the cell (a stand-in class) is left alone. Returns how many blocks
// took the value.
int BroadcastToBlocks(CBlkCollection& blocks, const CNum& deficit);

// The starting deficit of a new "015": the first "015" whose cell holds a
// non-zero value, else the first such "060", else the first such "074"
// (sign turned); empty when none holds one.
CNum0E FetchUnusedDeficit(const CBlkCollection& blocks);
