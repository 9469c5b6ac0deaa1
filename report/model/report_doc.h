/*
 * Declares the tree root, which owns its headings and a field table, and the narrow interface
 * through which a walk reaches it. Headings are handed in as owning pointers and looked up as
 * plain ones, which stay valid until the heading is removed. DetachHeadingAt gives the ownership
 * back to the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/model/rep_field_tab.h"
#include "report/model/report_rub.h"

// Root of a template or data tree.
class CReportDoc : public CReportItem
{
public:
    explicit CReportDoc(const std::string& name);
    // Copies the document's own fields and its field table, not its headings.
    CReportDoc(const CReportDoc& other);
    ~CReportDoc() override;

    void SetModified() override;

    // Takes the heading by reference so that a refused index leaves it with the caller.
    bool InsertHeading(int at, std::unique_ptr<CReportRub>&& heading);
    int AppendHeading(std::unique_ptr<CReportRub> heading);
    bool RemoveHeading(const CReportRub* heading);
    bool RemoveHeadingAt(int i);
    std::unique_ptr<CReportRub> DetachHeadingAt(int i);
    int IndexOfHeading(const CReportRub* heading) const;
    int IndexOfHeadingByName(const std::string& name) const;
    CReportRub* FindHeadingByName(const std::string& name) const;
    // Null for an index out of range, so a failed search can be passed straight in.
    CReportRub* GetHeading(int i) const;
    bool IsValidHeadingIndex(int i) const { return i >= 0 && i < GetHeadingCount(); }
    int GetHeadingCount() const { return static_cast<int>(m_headings.size()); }
    CRepRubIter GetHeadingIterator() const;
    bool MoveHeadingDown(const std::string& name, const std::string& target);
    bool MoveHeadingUp(const std::string& name, const std::string& target);
    void SetContentsHeadings(const std::string& left, const std::string& right);
    void SetFooterText(const std::string& text);
    void SetPageHeadingText(const std::string& text);
    const std::string& GetFormatVersion() const { return m_formatVersion; }
    void StartTracking();
    void MarkAsData();
    void CollectFollowingDocIds(CDocIdMap& map, const std::string& docId, bool underNotes) const;
    int FindFirstHeadingInMap(const CDocIdMap& map) const;
    void Accept(CRepVisitorBase& visitor);

    // The table carries its own tracking and data flags, which StartTracking and MarkAsData set
    // along with the document's.
    CRepFieldTab& GetFieldTable() { return m_fields; }
    const CRepFieldTab& GetFieldTable() const { return m_fields; }

    // Assigning these members directly records no change; the setters for the footer, page heading
    // and contents texts do.
    std::string m_formatVersion;
    std::string m_customerNumber;
    std::string m_closingName;
    std::string m_footerText;
    std::string m_pageHeadingText;
    std::string m_contentsLeft;
    std::string m_contentsRight;

private:
    // In report order. No entry may be null, as searches and walks dereference headings without a
    // test.
    std::vector<std::unique_ptr<CReportRub>> m_headings;
    CRepFieldTab m_fields;
};

// The part of the report controller that walks need: its data document.
class CReportCtrlBase
{
public:
    virtual ~CReportCtrlBase() = default;
    // May answer null; CRepVisitorAllData::VisitCtrl then visits nothing.
    virtual CReportDoc* GetDataDoc() = 0;
};
