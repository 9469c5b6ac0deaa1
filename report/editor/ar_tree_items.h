#pragma once

#include <string>
#include <vector>

#include "closing/tree/tree_list.h"
#include "report/editor/ar_doc_tree.h"

class CReportRub;

// One item of the annual report's document list: a heading with its level
// (0 for a document) and its place among the page's document lines. A
// document is a root of the list; sub-headings hang below it.
class CArTreeNode : public CNodeInfo
{
public:
    CArTreeNode(int level, const std::string& title, int line, CReportRub* heading);
    // Every item keeps room for its expand box, so the levels line up.
    bool HasBoxColumn() const override { return true; }

    int m_line = -1;
    CReportRub* m_heading = nullptr;
};

// The lines of the document list over its items.
class CArTreeItemList : public CPTreeList
{
public:
    // The item of list line `line` (null outside the lines).
    CArTreeNode* GetItemAtLine(int line) const;
    // The item of document line `docLine` (whether shown or not).
    CArTreeNode* FindItem(int docLine) const;
    // Selects the item of document line `docLine`, opening the branches
    // above it: false when there is no such item.
    bool SelectDocumentLine(int docLine);
    // The document line of the selected list line, -1 for none.
    int GetSelectedDocumentLine() const;
};

// Appends one item per heading of the document lines, in their order, and
// shows the documents (their branches closed).
class CArTreeVisitor
{
public:
    explicit CArTreeVisitor(CArTreeItemList& list) : m_list(list) {}
    void VisitHeading(CReportRub& heading, int level, const std::string& title);
    // Empties the list and fills it from `lines`.
    void Fill(const std::vector<CArTreeLine>& lines);

private:
    CArTreeItemList& m_list;
    int m_next = 0;
};
