/*
 * Reads a block's cells for the appendix rules by looking up the cell's field and finding out its
 * class with dynamic_cast. Decimal and whole-number fields are brought to one amount type, CNum2,
 * with their empty or invalid state kept. The block is held by reference and read at each call, so
 * the adapter must not outlive it.
 */
#include "blocks/checks/blk_checked_block.h"

#include <utility>

#include "blocks/blk000/blk000.h"
#include "blocks/blk_cell_map.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_field.h"

namespace
{
CNum2 EmptyAmount()
{
    CNum2 empty;
    empty.SetEmpty();
    return empty;
}

const CBlkField* FieldOf(const CBlkData2& block, int cellId)
{
    // Null both for an unknown cell and for a cell without a field. A dynamic_cast of null is null
    // again, so callers can go straight to their casts.
    const CBlkCellDesc* desc = block.Cells().Lookup(cellId);
    return desc ? desc->value : nullptr;
}

template <typename Whole>
CNum2 WholeAmount(const Whole& value)
{
    if (value.GetState() == VALUESTATE_EMPTY)
        return EmptyAmount();
    // An invalid cell keeps its number but is marked, so that it is taken neither for empty nor
    // for a good value.
    CNum2 amount(value.GetValue());
    if (value.GetState() == VALUESTATE_INVALID)
        amount.SetInvalid();
    return amount;
}
} // namespace

CBlkCheckedBlock::CBlkCheckedBlock(CBlkData2& block, std::string name) : m_block(block), m_name(std::move(name)) {}

int CBlkCheckedBlock::GetBlockType() const
{
    return m_block.GetType();
}

int CBlkCheckedBlock::GetBlockIndex() const
{
    return m_block.GetIndex();
}

std::string CBlkCheckedBlock::GetAppendixNumber() const
{
    return m_block.AppendixNumber().GetText();
}

std::string CBlkCheckedBlock::GetHeading() const
{
    return m_block.Heading().GetText();
}

CNum2 CBlkCheckedBlock::GetCellAmount(int cellId) const
{
    const CBlkField* field = FieldOf(m_block, cellId);
    if (const auto* number = dynamic_cast<const CNum*>(field))
        return CNum2(*number);
    if (const auto* whole = dynamic_cast<const CLong*>(field))
        return WholeAmount(*whole);
    if (const auto* whole = dynamic_cast<const CInt*>(field))
        return WholeAmount(*whole);
    return EmptyAmount();
}

bool CBlkCheckedBlock::IsCellEmpty(int cellId) const
{
    const CBlkField* field = FieldOf(m_block, cellId);
    if (!field)
        return true;
    // Text has to be handled before the amount: GetCellAmount gives an empty amount for a text
    // cell, which would make a filled-in text look empty.
    if (const auto* text = dynamic_cast<const CBlkString*>(field))
        return text->IsEmpty();
    const CNum2 amount = GetCellAmount(cellId);
    return amount.IsEmpty() || (amount.IsValue() && amount.GetRaw() == 0);
}

bool CBlkCheckedBlock::IsCellSet(int cellId) const
{
    const CBlkField* field = FieldOf(m_block, cellId);
    // The match is exact: "J" counts as set, while "j" or "Ja" does not.
    if (const auto* text = dynamic_cast<const CBlkString*>(field))
        return text->GetText() == "J";
    if (const auto* whole = dynamic_cast<const CLong*>(field))
        return whole->GetState() == VALUESTATE_VALUE && whole->GetValue() != 0;
    if (const auto* whole = dynamic_cast<const CInt*>(field))
        return whole->GetState() == VALUESTATE_VALUE && whole->GetValue() != 0;
    return false;
}

std::vector<CNum2> CBlkCheckedBlock::CollectBookingProposals() const
{
    std::vector<CNum2> amounts;
    // A main appendix read with its closing lists its rows when first asked.
    if (auto* main = dynamic_cast<CBlk000*>(&m_block); main && !main->HasAccountRows())
        return amounts;
    // Every block may propose closing transactions; most propose none.
    BookingProposals proposals;
    m_block.CollectBookingProposals(proposals);
    // Account and side are dropped here; the amount keeps the sign the block gave it.
    for (const BookingProposalEntry& entry : proposals)
        amounts.push_back(entry.amount);
    return amounts;
}
