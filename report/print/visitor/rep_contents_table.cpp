/*
 * Keeps the entries of the contents page as two parallel lists, headings and page texts, where
 * equal indexes belong together. Collect walks the document and appends the headings that qualify;
 * SetPageRange later writes into the existing strings, so whoever shares them sees the result. The
 * headings are borrowed from the document, which must outlive the table. A small visitor for
 * finding a heading by its element name is kept here as well.
 */
#include "report/print/visitor/rep_contents_table.h"

#include "report/model/report_doc.h"
#include "util/value/char_case.h"

#include <algorithm>

CRepContentsTable::CRepContentsTable(const CRepContentsTable& other) : m_headings(other.m_headings)
{
    // Sharing the strings instead would let page ranges set through one table show up in the
    // other.
    for (const auto& text : other.m_pageTexts)
        m_pageTexts.push_back(std::make_shared<std::string>(text ? *text : std::string()));
}

bool CRepContentsTable::QualifiesForContents(const CReportRub& heading)
{
    return heading.GetLevel() == 1 && heading.m_showPageNumber == 1 && !TextEqualsNoCase(heading.GetDocId(), "s1900");
}

void CRepContentsTable::Append(CReportRub* heading)
{
    m_headings.push_back(heading);
    m_pageTexts.push_back(std::make_shared<std::string>());
}

void CRepContentsTable::Collect(CReportDoc* document)
{
    if (!document)
        return;
    CRepVisitorCollectTableOfContents collector(*this);
    collector.VisitDoc(*document);
}

void CRepContentsTable::RemoveHeading(const CReportRub* heading)
{
    if (!heading)
        return;
    const auto it = std::find(m_headings.begin(), m_headings.end(), heading);
    if (it == m_headings.end())
        return;
    // The index is taken before the erase, which makes the iterator unusable. The same position
    // must go from both lists, or each later heading would show its neighbour's pages.
    const auto index = it - m_headings.begin();
    m_headings.erase(it);
    m_pageTexts.erase(m_pageTexts.begin() + index);
}

bool CRepContentsTable::SetPageRange(const CReportRub* heading, int first, int last, bool digital)
{
    if (!heading || !QualifiesForContents(*heading))
        return false;
    // Pages 3 to 5 give "3-5" on paper and "3" in a digital submission.
    std::string text = std::to_string(first);
    if (!digital && first != last)
        text += "-" + std::to_string(last);
    for (std::size_t i = 0; i < m_headings.size(); ++i)
        if (m_headings[i] == heading)
            *m_pageTexts[i] = text;
    // Also reached by a heading that qualifies but was removed from the table. VisitRub relies on
    // this to move its page count on for such headings.
    return true;
}

int CRepContentsTable::IndexOfTitle(const std::string& swedishTitle) const
{
    for (std::size_t i = 0; i < m_headings.size(); ++i)
        if (TextEqualsNoCase(m_headings[i]->GetSwedishText(), swedishTitle))
            return static_cast<int>(i);
    return -1;
}

bool CRepContentsTable::FindNotesEntries(int regime, int& incomeNotes, int& balanceNotes) const
{
    incomeNotes = -1;
    balanceNotes = -1;
    if (regime != 2)
        return false;
    int notes = -1;
    for (std::size_t i = 0; i < m_headings.size(); ++i)
    {
        const std::string& title = m_headings[i]->GetSwedishText();
        if (TextEqualsNoCase(title, "Noter"))
            notes = static_cast<int>(i);
        else if (TextEqualsNoCase(title, "Noter till resultaträkning"))
            incomeNotes = static_cast<int>(i);
        else if (TextEqualsNoCase(title, "Noter till balansräkning"))
            balanceNotes = static_cast<int>(i);
    }
    // Both parts are required: without "Noter" there is no entry that could cover the partial
    // ones. In the other case the indexes are reset, so a caller never sees a half-filled result.
    if (notes >= 0 && (incomeNotes >= 0 || balanceNotes >= 0))
        return true;
    incomeNotes = -1;
    balanceNotes = -1;
    return false;
}

void CRepVisitorCollectTableOfContents::VisitRub(CReportRub& heading)
{
    // Appended before descending, so entries stand in report order.
    if (CRepContentsTable::QualifiesForContents(heading))
        m_table.Append(&heading);
    CRepVisitorAllData::VisitRub(heading);
}

namespace
{
class CRepVisitorReportRub : public CRepVisitorAllData
{
public:
    explicit CRepVisitorReportRub(const std::string& name) : m_name(name) {}
    void VisitRub(CReportRub& heading) override
    {
        // A match ends the descent into that heading but not the walk, so a later match replaces
        // this one; matches nested inside a match are not seen.
        if (TextEqualsNoCase(heading.GetDocId(), m_name))
        {
            m_found = &heading;
            return;
        }
        CRepVisitorAllData::VisitRub(heading);
    }
    CReportRub* m_found = nullptr;

private:
    std::string m_name;
};
} // namespace

CReportRub* FindHeadingByElementName(CReportDoc* document, const std::string& elementName)
{
    if (!document)
        return nullptr;
    CRepVisitorReportRub finder(elementName);
    finder.VisitDoc(*document);
    return finder.m_found;
}
