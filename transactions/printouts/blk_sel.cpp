/*
 * Flattens the appendix tree into a list of printable items and marks lines of that list for
 * printing. Rebuild must run before the picks, which work on its items; Fill only counts what
 * Rebuild would take and leaves the items alone. The items keep the tree order, which PickBranch
 * relies on.
 */
#include "transactions/printouts/blk_sel.h"

bool CBlkSel::Take(const CAppendixSelNode& node, bool keepEmpty) const
{
    if (!node.IsHeading())
        return node.included;
    // A main appendix with rows is always printable; without rows its keep-when-empty option counts only when asked.
    return (keepEmpty ? node.included : node.includedWithoutKeep) || node.hasContent;
}

int CBlkSel::Fill(bool keepEmpty) const
{
    if (!m_source)
        return 0;
    int count = 0;
    for (const CAppendixSelNode& node : m_source->GetNodes())
        if (Take(node, keepEmpty))
            ++count;
    return count;
}

bool CBlkSel::Rebuild(bool keepEmpty)
{
    m_items.clear();
    // All nodes are kept, not just those taken, because nodeIndex and parentNode are positions in
    // this full list and a parent may itself be left out of the items.
    m_nodes = m_source ? m_source->GetNodes() : std::vector<CAppendixSelNode>();
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (Take(m_nodes[i], keepEmpty))
            m_items.push_back(CItem{m_nodes[i], static_cast<int>(i), false});
    return true;
}

int CBlkSel::GetStatementOf(int index) const
{
    if (index < 0 || index >= GetCount())
        return 0;
    // For an item at node 5 whose parent is node 3, a main appendix of the balance sheet, the walk
    // goes 5, 3 and returns 1.
    int node = m_items[static_cast<size_t>(index)].nodeIndex;
    // The walk up the parent blocks ends at a main appendix, or at a block under none; a cycle in damaged data ends it too.
    for (size_t steps = 0; node >= 0 && node < static_cast<int>(m_nodes.size()) && steps <= m_nodes.size(); ++steps)
    {
        const CAppendixSelNode& current = m_nodes[static_cast<size_t>(node)];
        if (current.IsHeading())
            return current.balanceSheetNode ? 1 : 2;
        node = current.parentNode;
    }
    return 0;
}

void PickAppendices(const CBlkSel& list, EAppendixPick pick, std::vector<bool>& lines)
{
    // Earlier marks are wiped here, unlike in PickBranch, where resize keeps them and the branch
    // is added.
    lines.assign(static_cast<size_t>(list.GetCount()), false);
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CAppendixSelNode& node = list.GetItem(i).node;
        bool on = false;
        switch (pick)
        {
        case EAppendixPick::All:
            on = true;
            break;
        case EAppendixPick::None:
            break;
        case EAppendixPick::Used:
            // Drops the main appendices that are listed without having rows; blocks under them
            // stay marked.
            on = !node.IsHeading() || node.hasContent;
            break;
        case EAppendixPick::Main:
            on = node.level == 1;
            break;
        case EAppendixPick::BalanceSheet:
            on = list.GetStatementOf(i) == 1;
            break;
        case EAppendixPick::IncomeStatement:
            on = list.GetStatementOf(i) == 2;
            break;
        }
        lines[static_cast<size_t>(i)] = on;
    }
}

void PickBranch(const CBlkSel& list, int current, std::vector<bool>& lines)
{
    lines.resize(static_cast<size_t>(list.GetCount()), false);
    if (current < 0 || current >= list.GetCount())
        return;
    const int level = list.GetItem(current).node.level;
    lines[static_cast<size_t>(current)] = true;
    for (int i = current + 1; i < list.GetCount() && list.GetItem(i).node.level > level; ++i)
        lines[static_cast<size_t>(i)] = true;
}

std::string AppendixSelLine(const CBlkSel::CItem& item)
{
    std::string line = item.node.number + "\t";
    for (int i = 0; i < item.node.level; ++i)
        line += "   ";
    return line + item.node.name;
}
