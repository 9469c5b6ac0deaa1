/*
 * Flattens the comparison's nodes into a reading-order list for one accounting regime and sets
 * choice marks on them. Build empties the list, then Add walks down from each accepted node. The
 * marks are written to the nodes themselves (m_chosen), so Clear forgets that a choice was made
 * but leaves marks already set. Items hold raw node pointers, so the nodes must stay alive while
 * the list is in use.
 */
#include "report/editor/ar_s_tree.h"

#include "report/ctrl/rep_diff_doc.h"
#include "report/model/report_rub.h"

namespace
{
// Follows the node's own children, not the list, so headings the regime filter left out are marked
// too.
void MarkBelow(CRepDiffRub& node)
{
    node.m_chosen = 1;
    for (int i = 0; i < node.GetChildCount(); ++i)
        MarkBelow(*node.GetChild(i));
}
} // namespace

bool PassesRegimeFilter(const CRepDiffRub& node, int regime)
{
    if (regime == 2)
        return node.HasK2AlternativeBelow();
    if (regime == 3)
        return node.HasK3AlternativeBelow();
    return !node.AllAlternativesExportableBelow() && !node.AllAlternativesRegimeOnlyBelow();
}

void CArSTree::Clear()
{
    m_items.clear();
    m_choiceMade = false;
    m_hasItems = false;
    m_depth = 0;
}

void CArSTree::Build(const CRepDiffDoc& comparison, int regime)
{
    Clear();
    for (int i = 0; i < comparison.GetItemCount(); ++i)
    {
        CRepDiffRub* node = comparison.GetItem(i);
        if (!PassesRegimeFilter(*node, regime))
            continue;
        Add(*node, regime);
        m_hasItems = true;
    }
}

// A parent lands before its children. m_depth rises on entry and falls on exit, so a top heading
// gets level 1, its child 2 and the next top heading 1 again. A child that fails the filter drops
// its whole branch.
void CArSTree::Add(CRepDiffRub& node, int regime)
{
    ++m_depth;
    m_items.push_back({&node, m_depth});
    for (int i = 0; i < node.GetChildCount(); ++i)
    {
        CRepDiffRub* child = node.GetChild(i);
        if (PassesRegimeFilter(*child, regime))
            Add(*child, regime);
    }
    --m_depth;
}

bool CArSTree::CheckItemAndParents(int i)
{
    if (!IsValidIndex(i))
        return false;
    for (CRepDiffRub* node = m_items[i].node; node; node = node->m_parent)
        node->m_chosen = 1;
    m_choiceMade = true;
    return true;
}

bool CArSTree::CheckItemAndSubItems(int i)
{
    if (!IsValidIndex(i))
        return false;
    MarkBelow(*m_items[i].node);
    m_choiceMade = true;
    return true;
}

// Starts at the parent, so the item's own mark stays as it was. A top-level item has no parent to
// mark, yet the choice still counts as made.
bool CArSTree::CheckParents(int i)
{
    if (!IsValidIndex(i))
        return false;
    for (CRepDiffRub* node = m_items[i].node->m_parent; node; node = node->m_parent)
        node->m_chosen = 1;
    m_choiceMade = true;
    return true;
}

bool CArSTree::IsChosen(int i) const
{
    return IsValidIndex(i) && m_items[i].node->m_chosen != 0;
}

bool CArSTree::IsPresentInData(int i) const
{
    return IsValidIndex(i) && m_items[i].node->m_found != 0;
}

int CArSTree::GetLevel(int i) const
{
    return IsValidIndex(i) ? m_items[i].level : 0;
}

namespace
{
// Accepts the null that GetItem gives for a bad index, so the getters below need a single test.
const CReportRub* HeadingOf(const CArSItem* item)
{
    return item && item->node ? item->node->m_heading : nullptr;
}
} // namespace

std::string CArSTree::GetName(int i) const
{
    const CReportRub* heading = HeadingOf(GetItem(i));
    return heading ? heading->GetName() : std::string();
}

std::string CArSTree::GetDocId(int i) const
{
    const CReportRub* heading = HeadingOf(GetItem(i));
    return heading ? heading->GetDocId() : std::string();
}

int CArSTree::GetAlternativeCount(int i) const
{
    const CReportRub* heading = HeadingOf(GetItem(i));
    return heading ? heading->GetAlternativeCount() : 0;
}

