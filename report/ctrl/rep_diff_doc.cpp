/*
 * Compares the headings of a template with those of a data document by name and adds the chosen
 * missing ones to the data. Compare builds a tree of items that point to the template's headings
 * and tell whether each was found. Items must then be marked as chosen before AddMissingHeadings
 * walks the tree and copies headings over. The items do not own the headings, so the template has
 * to live as long as they are used. Two flags shared by the whole walk limit how deep sub-headings
 * are added.
 */
#include "report/ctrl/rep_diff_doc.h"

#include "report/model/report_doc.h"

namespace
{
// While this is on, a sub-heading of level 3 or deeper is added only when the walk has passed a
// sub-heading of level 1 or 2.
bool g_deepHeadingRestriction = false;
// Points to a heading that the data document owns, so it must not be used once that heading is
// deleted. Only added sub-headings are recorded, not top-level ones.
CReportRub* g_lastAddedHeading = nullptr;
// Set while the walk is below a sub-heading of level 1 or 2.
bool g_insideShallowHeading = false;

// An alternative of that name and regime marker, whatever the regime filter.
bool HasAlternativeNamed(const CReportRub& heading, const CReportAlt& alt)
{
    for (int i = 0; i < heading.GetAlternativeCount(); ++i)
    {
        const CReportAlt* own = heading.GetAlternative(i);
        if (own->HasName(alt.GetName()) && own->GetRegimeMarker() == alt.GetRegimeMarker())
            return true;
    }
    return false;
}
} // namespace

bool& DeepHeadingRestriction() { return g_deepHeadingRestriction; }
CReportRub*& LastAddedHeading() { return g_lastAddedHeading; }

// Children are held by pointer, so the returned address stays valid when the vector grows.
CRepDiffRub* CRepDiffRub::AddChild()
{
    m_children.push_back(std::make_unique<CRepDiffRub>());
    m_children.back()->m_parent = this;
    return m_children.back().get();
}

// The item itself is not counted: two children, one of which has a child of its own, give 3.
int CRepDiffRub::CountDescendants() const
{
    int n = 0;
    for (const auto& child : m_children)
        n += 1 + child->CountDescendants();
    return n;
}

CRepDiffRub* CRepDiffRub::GetMarkedChild() const { return GetChild(m_index); }

// Includes the item's own heading and stops at the first hit.
bool CRepDiffRub::HasK2AlternativeBelow() const
{
    if (m_heading && m_heading->HasK2Alternative())
        return true;
    for (const auto& child : m_children)
    {
        if (child->HasK2AlternativeBelow())
            return true;
    }
    return false;
}

bool CRepDiffRub::HasK3AlternativeBelow() const
{
    if (m_heading && m_heading->HasK3Alternative())
        return true;
    for (const auto& child : m_children)
    {
        if (child->HasK3AlternativeBelow())
            return true;
    }
    return false;
}

bool CRepDiffRub::HasXbrlAlternativeBelow() const
{
    if (m_heading && m_heading->HasXbrlAlternative())
        return true;
    for (const auto& child : m_children)
    {
        if (child->HasXbrlAlternativeBelow())
            return true;
    }
    return false;
}

// Asks the item's own heading and does not go down to the children. Without a heading the answer
// is false.
bool CRepDiffRub::AllAlternativesExportableBelow() const
{
    return m_heading && m_heading->AllAlternativesExportable();
}

bool CRepDiffRub::AllAlternativesRegimeOnlyBelow() const
{
    return m_heading && m_heading->AllAlternativesRegimeOnly();
}

CRepDiffRub* CRepDiffDoc::AddItem()
{
    m_items.push_back(std::make_unique<CRepDiffRub>());
    return m_items.back().get();
}

int CRepDiffDoc::GetTotalItemCount() const
{
    int n = 0;
    for (const auto& item : m_items)
        n += 1 + item->CountDescendants();
    return n;
}

// Clearing first means that without a template the result is empty rather than that of the last
// comparison.
void CRepDiffDoc::Compare()
{
    ClearItems();
    if (!m_template)
        return;
    std::vector<CReportRub*> headings;
    headings.reserve(static_cast<std::size_t>(m_template->GetHeadingCount()));
    CRepRubIter iter = m_template->GetHeadingIterator();
    for (CReportRub* t = iter.First(); t; t = iter.Next())
        headings.push_back(t);
    CompareHeadingList(headings, true);
}

// With withData false, or without a data document, every item counts as missing. Null entries are
// left out.
void CRepDiffDoc::CompareHeadingList(const std::vector<CReportRub*>& headings, bool withData)
{
    ClearItems();
    for (CReportRub* t : headings)
    {
        if (!t)
            continue;
        CReportRub* d = withData && m_data ? m_data->FindHeadingByName(t->GetName()) : nullptr;
        CRepDiffRub* item = AddItem();
        item->m_heading = t;
        item->m_found = d ? 1 : 0;
        item->m_missing = d ? 0 : 1;
        CompareSubHeadings(*t, d, *item);
    }
}

// When the heading itself is missing in the data, dataHeading is null and everything below it
// becomes missing too, so the whole branch can be offered.
void CRepDiffDoc::CompareSubHeadings(CReportRub& templateHeading, CReportRub* dataHeading, CRepDiffRub& item)
{
    CRepRubIter iter = templateHeading.GetSubHeadingIterator();
    for (CReportRub* t = iter.First(); t; t = iter.Next())
    {
        CReportRub* d = dataHeading ? dataHeading->FindSubHeadingByName(t->GetName()) : nullptr;
        CRepDiffRub* child = item.AddChild();
        child->m_heading = t;
        child->m_found = d ? 1 : 0;
        child->m_missing = d ? 0 : 1;
        CompareSubHeadings(*t, d, *child);
    }
}

// Gives target copies of the alternatives it lacks and leaves those it has. The active alternative
// keeps its content.
void CRepDiffDoc::MergeAlternatives(CReportRub& source, CReportRub& target)
{
    for (int i = 0; i < source.GetAlternativeCount(); ++i)
    {
        const CReportAlt* alt = source.GetAlternative(i);
        // The second test also finds alternatives that the regime filter hides from the search by
        // name. Without it such an alternative would be added again at each merge.
        if (!target.FindAlternativeByName(alt->GetName()) && !HasAlternativeNamed(target, *alt))
            target.AddAlternative(std::make_unique<CReportAlt>(*alt));
    }
    if (!target.HasActiveAlt())
        return;
    CReportAlt* active = target.GetActiveAlt();
    const CReportAlt* offered = source.FindAlternativeByName(active->GetName());
    // The offered alternative has come to differ from the active one, so the saved one is dropped
    // and the active one marked as modified.
    if (offered && !active->IsEqualContent(*offered))
    {
        target.DropSavedAlt();
        active->MarkModified();
    }
}

// Keeps the template's order by remembering the index just after the last heading handled. With A,
// B, C in the template and A, C in the data, A is found at 0, B goes in at 1, and C is then found
// at 2. A missing heading that is not chosen is passed over with all that lies below it.
void CRepDiffDoc::AddMissingHeadings()
{
    if (!m_data)
        return;
    int position = -1;
    const int startCount = m_data->GetHeadingCount();
    for (const auto& item : m_items)
    {
        CReportRub* t = item->m_heading;
        if (item->m_chosen && !item->m_found)
        {
            auto copy = std::make_unique<CReportRub>(*t, false);
            copy->MarkAsData();
            copy->StartTracking();
            // Taken before the move, which leaves copy empty. The document owns the heading from
            // then on.
            CReportRub* added = copy.get();
            if (position == -1 && startCount == 0)
            {
                m_data->AppendHeading(std::move(copy));
                position = m_data->GetHeadingCount();
            }
            else if (position == -1)
            {
                // No heading before this one has been handled, so it goes to the front of the
                // existing ones.
                m_data->InsertHeading(0, std::move(copy));
                position = 1;
            }
            else if (position < m_data->GetHeadingCount())
            {
                m_data->InsertHeading(position, std::move(copy));
                ++position;
            }
            else
            {
                m_data->AppendHeading(std::move(copy));
                position = m_data->GetHeadingCount();
            }
            m_data->SetModified();
            MergeAlternatives(*added, *t);
            AddMissingSubHeadings(*item, *added);
        }
        else if (item->m_found)
        {
            // Looked up again because headings inserted earlier in this loop have shifted the
            // indexes.
            position = m_data->IndexOfHeadingByName(t->GetName());
            CReportRub* d = m_data->GetHeading(position);
            if (!d)
                continue;
            MergeAlternatives(*t, *d);
            // The template's help text just fills a gap and never replaces one that the data has.
            if (d->GetHelpText().empty() && !t->GetHelpText().empty())
                d->SetHelpText(t->GetHelpText());
            AddMissingSubHeadings(*item, *d);
            if (position != -1)
                ++position;
        }
    }
}

// Works like AddMissingHeadings one level down and calls itself for each child that was found or
// added, so chosen headings are reached at any depth below those.
void CRepDiffDoc::AddMissingSubHeadings(CRepDiffRub& item, CReportRub& dataHeading)
{
    int position = -1;
    const int startCount = dataHeading.GetSubHeadingCount();
    for (int i = 0; i < item.GetChildCount(); ++i)
    {
        CRepDiffRub* child = item.GetChild(i);
        CReportRub* t = child->m_heading;
        if (child->m_chosen && !child->m_found)
        {
            // Skipping a child here also skips everything chosen below it.
            if (g_deepHeadingRestriction && t->GetLevel() >= 3 && !g_insideShallowHeading)
                continue;
            auto copy = std::make_unique<CReportRub>(*t, false);
            copy->MarkAsData();
            CReportRub* added = copy.get();
            // A heading that began without sub-headings gets them appended, which already gives
            // the template's order, so position is not needed.
            if (startCount == 0)
                dataHeading.AddSubHeading(std::move(copy));
            else if (position == -1)
            {
                dataHeading.InsertSubHeading(0, std::move(copy));
                position = 1;
            }
            else if (position < dataHeading.GetSubHeadingCount())
            {
                dataHeading.InsertSubHeading(position, std::move(copy));
                ++position;
            }
            else
            {
                dataHeading.AddSubHeading(std::move(copy));
                position = dataHeading.GetSubHeadingCount();
            }
            dataHeading.SetModified();
            // Set before the walk goes deeper, so after the run it points to the sub-heading that
            // was added last, which may lie below this one.
            g_lastAddedHeading = added;
            MergeAlternatives(*added, *t);
            // The flag is restored after the branch, so it holds for what lies below this child
            // and does not reach its siblings.
            const bool previous = g_insideShallowHeading;
            if (t->GetLevel() == 1 || t->GetLevel() == 2)
                g_insideShallowHeading = true;
            AddMissingSubHeadings(*child, *added);
            g_insideShallowHeading = previous;
        }
        else if (child->m_found)
        {
            position = dataHeading.IndexOfSubHeadingByName(t->GetName());
            CReportRub* d = dataHeading.GetSubHeading(position);
            if (!d)
                continue;
            MergeAlternatives(*t, *d);
            if (d->GetHelpText().empty() && !t->GetHelpText().empty())
                d->SetHelpText(t->GetHelpText());
            // A found heading opens the way for deeper ones just as an added one does, so a level
            // 3 heading can be added below an existing level 2 heading.
            const bool previous = g_insideShallowHeading;
            if (t->GetLevel() == 1 || t->GetLevel() == 2)
                g_insideShallowHeading = true;
            AddMissingSubHeadings(*child, *d);
            g_insideShallowHeading = previous;
            if (position != -1)
                ++position;
        }
    }
}
