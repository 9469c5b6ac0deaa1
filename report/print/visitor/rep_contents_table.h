#pragma once

#include "report/model/rep_visitor.h"

#include <memory>
#include <string>
#include <vector>

class CReportDoc;
class CReportRub;

// The generated table of contents of a printed annual report: one entry per
// main document (a level-1 heading that shows its page number, "s1900"
// excepted) with the text of its page or page range. The page texts are
// filled while the report is laid out and drawn only when the pages are
// drawn; the recorded pages share them, so they stay valid after the table
// (and its print visitor) is gone.
class CRepContentsTable
{
public:
    CRepContentsTable() = default;
    // Copies the entries and makes a new text for each page text.
    CRepContentsTable(const CRepContentsTable& other);
    CRepContentsTable& operator=(const CRepContentsTable&) = delete;

    static bool QualifiesForContents(const CReportRub& heading);

    void Append(CReportRub* heading);
    // Fills the table from the document (nothing for a null document).
    void Collect(CReportDoc* document);
    // Removes the first entry of the heading; no entry changes nothing.
    void RemoveHeading(const CReportRub* heading);
    // "%d" (digital submission, or first == last) or "%d-%d"; every entry of
    // the heading gets the text. False when the heading is no entry.
    bool SetPageRange(const CReportRub* heading, int first, int last, bool digital);
    // K2: indexes of the entries "Noter till resultaträkning" and "Noter
    // till balansräkning"; true when "Noter" and at least one of them exist.
    bool FindNotesEntries(int regime, int& incomeNotes, int& balanceNotes) const;
    int IndexOfTitle(const std::string& swedishTitle) const;

    int GetCount() const { return static_cast<int>(m_headings.size()); }
    CReportRub* GetHeading(int i) const { return m_headings.at(static_cast<std::size_t>(i)); }
    const std::shared_ptr<std::string>& GetPageText(int i) const { return m_pageTexts.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CReportRub*> m_headings;
    std::vector<std::shared_ptr<std::string>> m_pageTexts;
};

// Collects the entries of a table of contents.
class CRepVisitorCollectTableOfContents : public CRepVisitorAllData
{
public:
    explicit CRepVisitorCollectTableOfContents(CRepContentsTable& table) : m_table(table) {}
    void VisitRub(CReportRub& heading) override;

private:
    CRepContentsTable& m_table;
};

// The heading of a document whose element name (document id) equals the
// name without regard to case; the last match in report order; null when
// none or no document.
CReportRub* FindHeadingByElementName(CReportDoc* document, const std::string& elementName);
