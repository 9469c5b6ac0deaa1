// The closing object as the collection of the appendix blocks: deletion with
// its notifications, the activation history and its link to the appendix
// list, and the services other parts ask of it.

#include "closing/appendix_delete.h"
#include "closing/appendix_hooks.h"
#include "closing/bokf_data.h"
#include "closing/closing_rules.h"

namespace
{
// Every block of every type.
template <typename Action>
void ForEveryBlock(const IBlockCollection& blocks, Action action)
{
    for (int type = kFirstBlockType; type <= kLastBlockType; ++type)
    {
        const int count = blocks.GetBlockCount(type);
        for (int index = 0; index < count; ++index)
        {
            if (IAppendixBlock* block = blocks.GetBlock(type, index))
                action(*block);
        }
    }
}

// Sets a parent's deletion-in-progress flag for the life of a deletion.
class CDeletionInProgress
{
public:
    explicit CDeletionInProgress(IAppendixBlock* parent) : m_parent(parent)
    {
        if (m_parent)
            m_previous = m_parent->SetDeletionInProgress(true);
    }
    ~CDeletionInProgress()
    {
        if (m_parent)
            m_parent->SetDeletionInProgress(m_previous);
    }
    CDeletionInProgress(const CDeletionInProgress&) = delete;
    CDeletionInProgress& operator=(const CDeletionInProgress&) = delete;

private:
    IAppendixBlock* m_parent;
    bool m_previous = false;
};
} // namespace

int CBokfData::CreateAndOpenBlock(int blockType)
{
    IBlockCollection* blocks = m_hooks.blockCollection;
    return blocks ? blocks->NewBlock(blockType) : -1;
}

int CBokfData::DeleteBlock(int blockType, int blockIndex)
{
    IBlockCollection* blocks = m_hooks.blockCollection;
    if (!blocks)
        return 0;
    int result = 0;
    IAppendixBlock* block = IsBlockTypeInRange(blockType) ? blocks->GetBlock(blockType, blockIndex) : nullptr;
    if (block)
    {
        IAppendixBlock* parent = block->GetParentBlock();
        if (parent)
            parent->OnChildRemoving(blockType, blockIndex, block->GetBlockId());
        CDeletionInProgress deleting(parent);
        result = blocks->RemoveBlock(blockType, blockIndex);
    }
    // Also after a refusal or an address out of range: the history forgets
    // the pair and every block hears of it.
    RemoveIdPair(blockType, blockIndex);
    ForEveryBlock(*blocks, [&](IAppendixBlock& other) { other.OnBlockDeleted(blockType, blockIndex); });
    return result;
}

void CBokfData::OnBlockActivated(int blockType, int blockIndex)
{
    AddToActivationHistory(blockType, blockIndex);
    IBlockCollection* blocks = m_hooks.blockCollection;
    if (!blocks || !m_hooks.appendixList || !IsBlockTypeInRange(blockType))
        return;
    const IAppendixBlock* block = blocks->GetBlock(blockType, blockIndex);
    IAppendixList* list = m_hooks.appendixList->GetAppendixList(false);
    if (!block || !list)
        return;
    const int selected = list->GetSelectedLine();
    if (selected < 0)
        return;
    const CAppendixEntry entry = list->GetEntry(selected);
    if (entry.blockType != blockType || entry.blockId != block->GetBlockId())
        list->SelectBlockNode(blockType, block->GetBlockId());
}

bool CBokfData::GetActiveBlock(int& blockType, int& blockIndex) const
{
    blockType = -1;
    blockIndex = -1;
    return false;
}

IAppendixBlock* CBokfData::GetFirstBlockOfType(int blockType) const
{
    if (!m_hooks.blockCollection || !IsBlockTypeInRange(blockType))
        return nullptr;
    return m_hooks.blockCollection->GetBlock(blockType, 0);
}

bool CBokfData::OpenFirstBlockOfType(int blockType)
{
    if (!GetFirstBlockOfType(blockType))
        return false;
    return m_hooks.blockCollection->OpenBlock(blockType, 0);
}

void CBokfData::RefreshBlockBalances()
{
    if (m_hooks.blockCollection)
        ForEveryBlock(*m_hooks.blockCollection, [](IAppendixBlock& block) { block.RefreshBalanceHeader(); });
}

void CBokfData::RefreshBlockHeaders()
{
    SelectAccountTablesForClosingDate(*this);
    if (m_hooks.blockCollection)
        m_hooks.blockCollection->RefreshAllHeaders();
}

void CBokfData::ConfirmFiscalYearDates()
{
    m_confirmedYearStart.SetDate(m_yearStart[0].GetDate());
    m_confirmedYearEnd.SetDate(m_yearEnd[0].GetDate());
}

bool CBokfData::FiscalYearDatesChanged() const
{
    // Empty confirmed dates (after a reset or a read, before the basic-data
    // page confirmed them) never count as a change.
    if (!m_confirmedYearStart.HasValue() || !m_confirmedYearEnd.HasValue())
        return false;
    return !(m_yearStart[0] == m_confirmedYearStart) || !(m_yearEnd[0] == m_confirmedYearEnd);
}

int CBokfData::RemoveEmptyAppendices()
{
    IBlockCollection* blocks = m_hooks.blockCollection;
    if (!blocks || !m_hooks.appendixList)
        return 0;
    // The deletion works through the appendix list, so the appendix page is
    // opened when it is not.
    IAppendixList* list = m_hooks.appendixList->GetAppendixList(true);
    if (!list)
        return 0;
    int removed = 0;
    int line = 0;
    while (line < list->GetEntryCount())
    {
        const CAppendixEntry entry = list->GetEntry(line);
        bool deleted = false;
        if (entry.appendixKind == kOrdinaryAppendix && entry.blockType > 0 && entry.documentNode)
        {
            const int index = blocks->FindBlockIndex(entry.blockType, entry.blockId);
            const IAppendixBlock* block = index >= 0 ? blocks->GetBlock(entry.blockType, index) : nullptr;
            if (block && block->HasNothingToKeep())
                deleted = DeleteAppendixEntry(*this, *list, line) > 0;
        }
        if (deleted)
        {
            // Go on from the line before: a heading left without appendices
            // may have gone with it.
            ++removed;
            line = line > 0 ? line - 1 : 0;
        }
        else
        {
            ++line;
        }
    }
    return removed;
}
