/*
 * Builds the annual report's document tree and translates between list lines and document lines.
 * Fill numbers the headings in input order and each item keeps its number in m_line. A list line
 * can differ from that number while branches are closed.
 */
#include "report/editor/ar_tree_items.h"

#include <memory>

CArTreeNode::CArTreeNode(int level, const std::string& title, int line, CReportRub* heading)
    : CNodeInfo(level, title, level == 0 ? kNodeRoot : kNodeDocument, false, line + 2), m_line(line),
      m_heading(heading)
{
}

CArTreeNode* CArTreeItemList::GetItemAtLine(int line) const
{
    return dynamic_cast<CArTreeNode*>(GetNodeAtLine(line));
}

// Searches the nodes rather than the lines, because a heading under a closed branch has no list
// line.
CArTreeNode* CArTreeItemList::FindItem(int docLine) const
{
    const CTreeNodePtrList& nodes = GetNodeList();
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        auto* item = dynamic_cast<CArTreeNode*>(nodes.GetAt(i));
        if (item && item->m_line == docLine)
            return item;
    }
    return nullptr;
}

bool CArTreeItemList::SelectDocumentLine(int docLine)
{
    const CArTreeNode* item = FindItem(docLine);
    return item && SelectNode(item);
}

int CArTreeItemList::GetSelectedDocumentLine() const
{
    const CArTreeNode* item = GetItemAtLine(GetSelectedLine());
    return item ? item->m_line : -1;
}

void CArTreeVisitor::VisitHeading(CReportRub& heading, int level, const std::string& title)
{
    m_list.GetNodeList().Append(std::make_unique<CArTreeNode>(level, title, m_next, &heading));
    ++m_next;
}

void CArTreeVisitor::Fill(const std::vector<CArTreeLine>& lines)
{
    m_list.ClearLines();
    m_list.DeleteAllNodes();
    // Numbering restarts with each fill, so m_line equals the index in `lines`: three headings get
    // 0, 1 and 2.
    m_next = 0;
    for (const CArTreeLine& line : lines)
        VisitHeading(*line.heading, line.depth, line.title);
    m_list.FillLines();
    m_list.SetModified(false);
}
