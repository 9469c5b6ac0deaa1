/*
 * Manages the root's ordered headings and its texts, and finds headings by pointer, name or
 * document id. Lookups answer with an index, or -1 for no match, which the index methods refuse,
 * so the two can be chained without a check between them. Methods that change the list or the
 * texts call SetModified, which records nothing while tracking is off. StartTracking and
 * MarkAsData pass their flag on to the headings and the field table.
 */
#include "report/model/report_doc.h"

#include "report/model/rep_visitor.h"
#include "util/value/char_case.h"

CReportDoc::CReportDoc(const std::string& name) : CReportItem(name) {}

// The base copy leaves tracking off, so the document itself records no changes until tracking is
// switched on, unlike its field table.
CReportDoc::CReportDoc(const CReportDoc& other)
    : CReportItem(other), m_formatVersion(other.m_formatVersion), m_customerNumber(other.m_customerNumber),
      m_closingName(other.m_closingName), m_footerText(other.m_footerText),
      m_pageHeadingText(other.m_pageHeadingText), m_contentsLeft(other.m_contentsLeft),
      m_contentsRight(other.m_contentsRight)
{
    // The pairs come over with their cursor and flags; the copy is data
    // and records its changes from the start.
    m_fields.AppendFrom(other.m_fields);
    m_fields.SetTracking(1);
    m_fields.SetDataFlag(1);
}

CReportDoc::~CReportDoc() = default;

void CReportDoc::SetModified()
{
    CReportElement::SetModified();
}

bool CReportDoc::InsertHeading(int at, std::unique_ptr<CReportRub>&& heading)
{
    // An index equal to the count is valid and appends. On refusal nothing has been moved, so the
    // caller still owns the heading.
    if (at < 0 || at > GetHeadingCount())
        return false;
    m_headings.insert(m_headings.begin() + at, std::move(heading));
    SetModified();
    return true;
}

int CReportDoc::AppendHeading(std::unique_ptr<CReportRub> heading)
{
    SetModified();
    m_headings.push_back(std::move(heading));
    return GetHeadingCount() - 1;
}

bool CReportDoc::RemoveHeading(const CReportRub* heading)
{
    // A heading that is not in the list gives -1, which is refused. On success the heading is
    // destroyed and the caller's pointer must not be used again.
    return RemoveHeadingAt(IndexOfHeading(heading));
}

bool CReportDoc::RemoveHeadingAt(int i)
{
    if (!IsValidHeadingIndex(i))
        return false;
    m_headings.erase(m_headings.begin() + i);
    SetModified();
    return true;
}

std::unique_ptr<CReportRub> CReportDoc::DetachHeadingAt(int i)
{
    if (!IsValidHeadingIndex(i))
        return nullptr;
    // Ownership is taken out before the erase, which then drops an empty slot instead of
    // destroying the heading.
    std::unique_ptr<CReportRub> heading = std::move(m_headings[i]);
    m_headings.erase(m_headings.begin() + i);
    SetModified();
    return heading;
}

int CReportDoc::IndexOfHeading(const CReportRub* heading) const
{
    for (std::size_t i = 0; i < m_headings.size(); ++i)
    {
        if (m_headings[i].get() == heading)
            return static_cast<int>(i);
    }
    return -1;
}

int CReportDoc::IndexOfHeadingByName(const std::string& name) const
{
    for (std::size_t i = 0; i < m_headings.size(); ++i)
    {
        // The first of several equal names wins; an empty search text finds nothing.
        if (m_headings[i]->HasName(name))
            return static_cast<int>(i);
    }
    return -1;
}

CReportRub* CReportDoc::FindHeadingByName(const std::string& name) const
{
    return GetHeading(IndexOfHeadingByName(name));
}

CReportRub* CReportDoc::GetHeading(int i) const
{
    return IsValidHeadingIndex(i) ? m_headings[i].get() : nullptr;
}

CRepRubIter CReportDoc::GetHeadingIterator() const
{
    CRepRubIter iter;
    iter.Attach(&m_headings);
    return iter;
}

// Moves a heading one step down, or to just before a target further down. In A, B, C, D, moving A
// with target C gives B, A, C, D. An unknown name or target changes nothing and answers false.
bool CReportDoc::MoveHeadingDown(const std::string& name, const std::string& target)
{
    const int from = IndexOfHeadingByName(name);
    if (from < 0)
        return false;
    int to = from + 1;
    if (!target.empty())
    {
        to = IndexOfHeadingByName(target);
        if (to < 0)
            return false;
        // Taking the heading out shifts the later ones down by one, so the target index follows: C
        // goes from 2 to 1. A target directly below is not adjusted, since the heading would then
        // land where it started; it goes after that target instead.
        if (to > from + 1)
            --to;
    }
    // A heading that is already last stays in place, and the call still answers true.
    if (from != GetHeadingCount() - 1)
    {
        std::unique_ptr<CReportRub> moved = std::move(m_headings[from]);
        m_headings.erase(m_headings.begin() + from);
        to = std::min(std::max(to, 0), GetHeadingCount());
        m_headings.insert(m_headings.begin() + to, std::move(moved));
    }
    SetModified();
    return true;
}

// Mirror of MoveHeadingDown: one step up, or to just after a target further up. In A, B, C, D,
// moving D with target A gives A, D, B, C.
bool CReportDoc::MoveHeadingUp(const std::string& name, const std::string& target)
{
    const int from = IndexOfHeadingByName(name);
    if (from < 0)
        return false;
    int to = from - 1;
    if (!target.empty())
    {
        to = IndexOfHeadingByName(target);
        if (to < 0)
            return false;
        // Places above the heading do not shift when it is taken out, so adding one means "after
        // the target". A target directly above keeps its index, and the heading goes in front of
        // it.
        if (to < from - 1)
            ++to;
    }
    if (from != 0)
    {
        std::unique_ptr<CReportRub> moved = std::move(m_headings[from]);
        m_headings.erase(m_headings.begin() + from);
        to = std::min(std::max(to, 0), GetHeadingCount());
        m_headings.insert(m_headings.begin() + to, std::move(moved));
    }
    SetModified();
    return true;
}

void CReportDoc::SetContentsHeadings(const std::string& left, const std::string& right)
{
    m_contentsLeft = left;
    m_contentsRight = right;
    SetModified();
}

void CReportDoc::SetFooterText(const std::string& text)
{
    m_footerText = text;
    SetModified();
}

void CReportDoc::SetPageHeadingText(const std::string& text)
{
    m_pageHeadingText = text;
    SetModified();
}

void CReportDoc::StartTracking()
{
    m_tracking = 1;
    // Reaches only the headings present now; one inserted later keeps the flags it came with.
    for (const auto& heading : m_headings)
        heading->StartTracking();
    m_fields.SetTracking(1);
}

void CReportDoc::MarkAsData()
{
    m_data = 1;
    for (const auto& heading : m_headings)
        heading->MarkAsData();
    m_fields.SetDataFlag(1);
}

// Adds to the map the ids that come after docId, not docId itself; earlier entries of the map are
// kept. With top-level ids S1, S2, an empty one and S4, searching for s2 adds only S4. With
// underNotes the search runs among the sub-headings of S1000 instead.
void CReportDoc::CollectFollowingDocIds(CDocIdMap& map, const std::string& docId, bool underNotes) const
{
    bool found = false;
    for (const auto& heading : m_headings)
    {
        if (found)
        {
            if (!heading->m_docId.empty())
                map[heading->m_docId] = "1";
            continue;
        }
        if (!underNotes)
        {
            if (TextEqualsNoCase(heading->m_docId, docId))
                found = true;
            continue;
        }
        if (!TextEqualsNoCase(heading->m_docId, "S1000"))
            continue;
        for (int i = 0; i < heading->GetSubHeadingCount(); ++i)
        {
            const CReportRub* sub = heading->GetSubHeading(i);
            if (found)
                map[sub->m_docId] = "1";
            else if (TextEqualsNoCase(sub->m_docId, docId))
                found = true;
        }
        // Only the first S1000 heading is searched, whether or not docId was found in it.
        break;
    }
}

int CReportDoc::FindFirstHeadingInMap(const CDocIdMap& map) const
{
    // Headings form the outer loop, so the answer is the earliest heading in the report, whatever
    // the order of the map.
    for (std::size_t i = 0; i < m_headings.size(); ++i)
    {
        for (const auto& entry : map)
        {
            if (TextEqualsNoCase(entry.first, m_headings[i]->m_docId))
                return static_cast<int>(i);
        }
    }
    return -1;
}

void CReportDoc::Accept(CRepVisitorBase& visitor)
{
    visitor.VisitDoc(*this);
}
