#pragma once

#include <string>
#include <vector>

#include "report/editor/ar_doc_tree.h"
#include "report/editor/rep_not_man.h"

class CReportAlt;
class CReportDoc;
class CRepTabell;
class CRepText;

// The editor's structure control over the data document: the document
// nodes, the selected one, its current alternative and the note numbers.
// Reading never changes the report; the current alternative becomes the
// heading's own only when it is about to be changed.
class CArCtrl
{
public:
    void Attach(CReportDoc* dataDoc);
    // Walks the document again (after headings were added, moved or removed).
    void RefreshDocumentNodes();

    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    const CArTreeLine* GetNode(int i) const { return i >= 0 && i < GetNodeCount() ? &m_nodes[i] : nullptr; }
    // False for an index outside the nodes; nothing happens for the selected
    // node unless forced.
    bool SelectNode(int index, bool force = false);
    int GetSelectedNode() const { return m_selected; }
    CReportRub* GetSelectedHeading() const;
    CReportRub* GetTopLevelHeading() const;
    // The alternative shown (the heading's own, else its default one).
    const CReportAlt* GetCurrentAlt() const;
    // The alternative to change: the heading's own, made from the default now.
    CReportAlt* MakeCurrentAltOwn();
    int GetPartCount() const;
    CRepTabell* GetTablePart(int part) const;
    const CRepText* GetTextPart(int part) const;

    // The notes are numbered afresh at every request.
    std::string GetNoteNumbersText(int rowId);

private:
    CReportDoc* m_doc = nullptr;
    std::vector<CArTreeLine> m_nodes;
    int m_selected = -1;
    CRepNotMan m_notes;
};
