#pragma once

#include <memory>
#include <vector>

class CReportDoc;
class CReportRub;
class CReportAlt;

// One template heading in the comparison with the data tree.
class CRepDiffRub
{
public:
    virtual ~CRepDiffRub() = default;

    CRepDiffRub* AddChild();
    int CountDescendants() const;
    CRepDiffRub* GetMarkedChild() const;
    CRepDiffRub* GetChild(int i) const
    {
        return i >= 0 && i < GetChildCount() ? m_children[i].get() : nullptr;
    }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    bool HasK2AlternativeBelow() const;
    bool HasK3AlternativeBelow() const;
    bool HasXbrlAlternativeBelow() const;
    bool AllAlternativesExportableBelow() const;
    bool AllAlternativesRegimeOnlyBelow() const;

    CRepDiffRub* m_parent = nullptr;
    CReportRub* m_heading = nullptr;
    int m_found = 0;
    int m_missing = 0;
    int m_chosen = 0;
    int m_index = -1;

private:
    std::vector<std::unique_ptr<CRepDiffRub>> m_children;
};

// The process-wide switches of the heading choice: deep headings (level 3
// and below) are added only while the restriction is off or inside a heading
// of level 1 or 2; the last heading added, for the editor to select.
bool& DeepHeadingRestriction();
CReportRub*& LastAddedHeading();

// The comparison of a data tree with its template, heading by heading.
class CRepDiffDoc
{
public:
    virtual ~CRepDiffDoc() = default;

    void SetDocuments(CReportDoc* templateDoc, CReportDoc* dataDoc)
    {
        m_template = templateDoc;
        m_data = dataDoc;
    }
    void Compare();
    // Compare over a given list of template headings; the data document is
    // looked at only when `withData` is set.
    void CompareHeadingList(const std::vector<CReportRub*>& headings, bool withData);
    void AddMissingHeadings();
    void ClearItems() { m_items.clear(); }
    CRepDiffRub* AddItem();
    CRepDiffRub* GetItem(int i) const { return IsValidItemIndex(i) ? m_items[i].get() : nullptr; }
    bool IsValidItemIndex(int i) const { return i >= 0 && i < static_cast<int>(m_items.size()); }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int GetTotalItemCount() const;

    // Appends to the target the offered alternatives of the source that it
    // lacks; the target's active alternative counts as changed when it no
    // longer equals the source's alternative of its name. An alternative the
    // regime's lookup does not see is still recognised by its name, so that
    // it is not appended again at every run.
    static void MergeAlternatives(CReportRub& source, CReportRub& target);

private:
    void CompareSubHeadings(CReportRub& templateHeading, CReportRub* dataHeading, CRepDiffRub& item);
    void AddMissingSubHeadings(CRepDiffRub& item, CReportRub& dataHeading);

    CReportDoc* m_template = nullptr;
    CReportDoc* m_data = nullptr;
    std::vector<std::unique_ptr<CRepDiffRub>> m_items;
};
