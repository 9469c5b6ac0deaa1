/*
 * Keeps one selection flag per top-level heading of the data document. CollectDocuments sends a
 * visitor through the document, which appends straight to the entry list, so a refill drops
 * earlier selections.
 */
#include "report/editor/ar_sel.h"

#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"

namespace
{
// Records the top-level headings only: sub-headings and alternatives are not walked.
class CRepVisitorSelArDoc : public CRepVisitorAllData
{
public:
    explicit CRepVisitorSelArDoc(std::vector<CARSelEntry>& entries) : m_entries(entries) {}
    void VisitRub(CReportRub& heading) override { m_entries.push_back({&heading, 0}); }

private:
    std::vector<CARSelEntry>& m_entries;
};
} // namespace

bool CARSel::CollectDocuments(CReportDoc* dataDoc)
{
    m_entries.clear();
    if (dataDoc)
    {
        CRepVisitorSelArDoc visitor(m_entries);
        visitor.VisitDoc(*dataDoc);
    }
    return true;
}

// Compares heading pointers, not names: a heading that was not collected from this document reads
// as unselected.
bool CARSel::IsSelected(const CReportRub* heading) const
{
    for (const CARSelEntry& entry : m_entries)
    {
        if (entry.heading == heading)
            return entry.selected != 0;
    }
    return false;
}

void CARSel::SelectAll(bool on)
{
    for (CARSelEntry& entry : m_entries)
        entry.selected = on ? 1 : 0;
}
