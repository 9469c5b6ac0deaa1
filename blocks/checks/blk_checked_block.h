#pragma once

#include <string>
#include <vector>

#include "check/appendix_rules.h"

class CBlkData2;

// One appendix block as the closing check's appendix rules read it: its
// identity, header cells and cell values, and the closing transactions it
// proposes. `name` is the block's line in the appendix tree.
class CBlkCheckedBlock : public ICheckedBlock
{
public:
    CBlkCheckedBlock(CBlkData2& block, std::string name);

    int GetBlockType() const override;
    int GetBlockIndex() const override;
    std::string GetAppendixNumber() const override;
    std::string GetHeading() const override;
    std::string GetName() const override { return m_name; }
    // Numbers are rounded to two decimals; whole-number cells keep their
    // state; a text cell or an unknown cell is empty.
    CNum2 GetCellAmount(int cellId) const override;
    // Empty or 0 for numbers, no text for text cells, true for unknown cells.
    bool IsCellEmpty(int cellId) const override;
    // A check box answered "J", or a whole-number cell other than 0.
    bool IsCellSet(int cellId) const override;
    std::vector<CNum2> CollectBookingProposals() const override;

    CBlkData2& Block() const { return m_block; }

private:
    CBlkData2& m_block;
    std::string m_name;
};
