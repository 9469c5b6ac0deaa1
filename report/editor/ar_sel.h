#pragma once

#include <vector>

class CReportDoc;
class CReportRub;

// One document of the annual report (a top-level heading) and whether it
// takes part in a printout or a signing.
struct CARSelEntry
{
    CReportRub* heading = nullptr; // not owned
    int selected = 0;
};

// The document selection: one entry per top-level heading of the data document.
class CARSel
{
public:
    // Refills the entries from the document (none: empty); every entry
    // starts unselected. Always true.
    bool CollectDocuments(CReportDoc* dataDoc);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    CARSelEntry* GetEntry(int i) { return i >= 0 && i < GetCount() ? &m_entries[i] : nullptr; }
    bool IsSelected(const CReportRub* heading) const;
    void SelectAll(bool on);

private:
    std::vector<CARSelEntry> m_entries;
};
