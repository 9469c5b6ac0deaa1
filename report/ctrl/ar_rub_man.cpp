/*
 * Edits one heading through a working copy, so that the document is untouched until ApplyToHeading
 * writes the result to a target. The tree is a flat list in tree order, and parents and subtrees
 * are worked out from the node levels. Reset forgets the current node, so SetCurrentItem has to
 * follow it and come before SetSource, which loads the working heading. The setters then change
 * that copy and set m_changed, while m_new and the target parent decide which names and places are
 * accepted.
 */
#include "report/ctrl/ar_rub_man.h"

#include "report/ctrl/report_ctrl.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
constexpr int kStrAnnualReport = 63037;
constexpr const char* kNewHeading = "Ny Rubrik";

// Any value other than 1 counts as off, so 2 or -1 also gives 0.
int OneOrZero(int value) { return value == 1 ? 1 : 0; }
} // namespace

CArRubMan::CArRubMan() : m_working(std::make_unique<CReportRub>(kNewHeading)) { Reset(); }

// Gives null without a tree or for an index outside it. The other methods rely on this to pass -1
// for "no node".
const CArTreeItem* CArRubMan::Node(int node) const
{
    return m_tree && node >= 0 && node < static_cast<int>(m_tree->size()) ? &(*m_tree)[node] : nullptr;
}

// The parent is the nearest earlier node with a lower level. With levels 0, 1, 2, 2, node 3 skips
// node 2 and gets node 1. The first node has no parent and gives -1.
int CArRubMan::ParentOf(int node) const
{
    const CArTreeItem* item = Node(node);
    if (!item)
        return -1;
    for (int k = node - 1; k >= 0; --k)
    {
        if ((*m_tree)[k].level < item->level)
            return k;
    }
    return -1;
}

// Puts the working heading back to an unnamed start. The tree and the controller stay set, so they
// need not be handed over again.
void CArRubMan::Reset()
{
    m_current = -1;
    m_targetParent = -1;
    m_startingParent = -1;
    m_new = false;
    m_changed = false;
    m_working->SetName(kNewHeading);
    m_working->SetModified();
    m_working->SetBilingualText(std::string());
    m_working->SetModified();
    m_working->m_pageBreak = 0;
    m_working->m_noteFlag = 0;
    if (m_working->SetNoteNames(std::string()))
        m_working->SetModified();
    m_working->m_docId.clear();
}

// Loads the current node into the working heading. Loading does not set m_changed, since it is no
// edit by the user.
void CArRubMan::SetSource(bool newHeading)
{
    m_new = newHeading;
    if (m_current < 0)
        return;
    // A new heading has no place yet. Until SetTargetParent has chosen one, IsNameAvailable
    // refuses every name.
    if (newHeading)
    {
        m_targetParent = -1;
        m_startingParent = -1;
        return;
    }
    // Both start out equal. SetTargetParent changes just the target, so a difference between the
    // two shows that the heading is to be moved.
    m_targetParent = m_startingParent = ParentOf(m_current);
    const CArTreeItem* item = Node(m_current);
    if (!item || !item->heading)
        return;
    const CReportRub& source = *item->heading;
    m_working->SetName(source.GetName());
    m_working->SetSwedishText(source.GetSwedishText());
    m_working->SetEnglishText(source.GetEnglishText());
    m_working->m_pageBreak = OneOrZero(source.m_pageBreak);
    m_working->m_showPageHeader = OneOrZero(source.m_showPageHeader);
    m_working->m_showPageNumber = OneOrZero(source.m_showPageNumber);
    m_working->m_restartPageNumbering = OneOrZero(source.m_restartPageNumbering);
    m_working->m_noteFlag = source.m_noteFlag;
    if (m_working->SetNoteIds(const_cast<CReportRub&>(source).GetNoteDefinition().GetIdsText()))
        m_working->SetModified();
    ApplyDocumentIdRule(*m_working, source.GetDocId());
}

// The name is checked among the headings under the target parent, so the place must be set first.
// A refused name leaves the working heading and m_changed as they were.
bool CArRubMan::SetName(const std::string& text)
{
    const std::string name = TrimWhite(text);
    if (!IsNameAvailable(name))
        return false;
    m_working->SetName(name);
    m_working->SetModified();
    m_changed = true;
    return true;
}

int CArRubMan::SetText(const std::string& text)
{
    m_working->SetBilingualText(TrimWhite(text));
    m_working->SetModified();
    m_changed = true;
    return 1;
}

int CArRubMan::SetDocumentId(const std::string& text)
{
    ApplyDocumentIdRule(*m_working, TrimWhite(text));
    m_changed = true;
    return 1;
}

void CArRubMan::SetNoteFlag(int value)
{
    m_working->m_noteFlag = value;
    m_changed = true;
}

void CArRubMan::SetPageBreak(int value)
{
    m_working->m_pageBreak = value;
    m_changed = true;
}

void CArRubMan::SetShowPageHeader(int value)
{
    m_working->m_showPageHeader = value;
    m_changed = true;
}

void CArRubMan::SetShowPageNumber(int value)
{
    m_working->m_showPageNumber = value;
    m_changed = true;
}

void CArRubMan::SetRestartPageNumbering(int value)
{
    m_working->m_restartPageNumbering = value;
    m_changed = true;
}

// Returns 0 without marking a change if the definition did not take the reference. The owner is
// set before the edit so that the definition belongs to the working heading.
int CArRubMan::AddNoteReference(int rowId)
{
    CRepNotDef& definition = m_working->GetNoteDefinition();
    definition.SetOwner(m_working.get());
    if (!definition.AddReference(rowId))
        return 0;
    m_working->SetModified();
    m_changed = true;
    return 1;
}

int CArRubMan::RemoveNoteReference(int rowId)
{
    CRepNotDef& definition = m_working->GetNoteDefinition();
    definition.SetOwner(m_working.get());
    if (!definition.RemoveReference(rowId))
        return 0;
    m_working->SetModified();
    m_changed = true;
    return 1;
}

// Counts the headings under the target parent that have this name, ignoring case. An existing
// heading "Noter" may find itself once and is accepted, but a new "noter" beside it is refused.
bool CArRubMan::IsNameAvailable(const std::string& text) const
{
    const std::string name = TrimWhite(text);
    if (name.empty())
        return false;
    const CArTreeItem* parent = Node(m_targetParent);
    if (!parent)
        return false;
    int count = 0;
    // Any parent that is not a heading, such as the root, stands for the top level, so the
    // document's own headings are compared.
    if (parent->kind == CArTreeItem::kHeading && parent->heading)
    {
        for (int i = 0; i < parent->heading->GetSubHeadingCount(); ++i)
            count += TextEqualsNoCase(parent->heading->GetSubHeading(i)->GetName(), name) ? 1 : 0;
    }
    else
    {
        CReportDoc* data = m_ctrl ? m_ctrl->GetDataDoc() : nullptr;
        if (!data)
            return false;
        for (int i = 0; i < data->GetHeadingCount(); ++i)
            count += TextEqualsNoCase(data->GetHeading(i)->GetName(), name) ? 1 : 0;
    }
    return count == 0 || (count == 1 && !m_new);
}

// A new heading can go to any node in the tree. An existing one can go neither to itself nor below
// itself, which would cut its branch off from the tree, nor to a node of level 5 or deeper.
bool CArRubMan::CanMoveTo(int node) const
{
    const CArTreeItem* item = Node(node);
    if (!item)
        return false;
    if (m_new)
        return true;
    if (node == m_current)
        return false;
    const CArTreeItem* current = Node(m_current);
    if (current && node > m_current)
    {
        bool inside = true;
        // The branch ends at the first later node whose level is not deeper than the current one.
        // If the current node has level 1 and levels 2, 3, 1 follow, the first two are inside it
        // and the third is a possible target.
        for (int k = m_current + 1; k <= node; ++k)
        {
            if ((*m_tree)[k].level <= current->level)
            {
                inside = false;
                break;
            }
        }
        if (inside)
            return false;
    }
    return item->level < 5;
}

int CArRubMan::SetTargetParent(int node)
{
    if (!CanMoveTo(node))
        return 0;
    m_targetParent = node;
    m_changed = true;
    return 1;
}

// An id that is already there is kept. Without a controller no number can be found and the id
// stays empty.
void CArRubMan::EnsureDocumentId()
{
    if (!HasDocumentId() && m_ctrl)
        ApplyDocumentIdRule(*m_working, "E" + std::to_string(m_ctrl->GetMaxOwnDocumentNumber() + 1));
}

// Writes the working heading into target, which may be a heading of the document or a new one. The
// level follows from the target parent, so that must be chosen before the call.
void CArRubMan::ApplyToHeading(CReportRub& target)
{
    std::string swedish, english;
    SplitBilingualText(m_working->GetBilingualText(), swedish, english);
    target.SetSwedishText(swedish);
    target.SetEnglishText(english);
    target.SetModified();
    target.SetName(m_working->GetName());
    target.SetModified();
    target.m_pageBreak = m_working->m_pageBreak;
    target.m_noteFlag = m_working->m_noteFlag;
    if (target.SetNoteIds(m_working->GetNoteDefinition().GetIdsText()))
        target.SetModified();
    ApplyDocumentIdRule(target, m_working->GetDocId());
    // If the working heading had no id either, it gets a new "E" number first, so both end up with
    // the same id.
    if (target.GetDocId().empty())
    {
        EnsureDocumentId();
        ApplyDocumentIdRule(target, m_working->GetDocId());
    }
    const CArTreeItem* parent = Node(m_targetParent);
    bool copyPrint = true;
    if (parent && parent->kind == CArTreeItem::kHeading && parent->heading)
    {
        target.SetLevel(parent->heading->GetLevel() + 1);
        target.SetModified();
        // The page header and page number settings are copied just when the target ends up at
        // level 1. At deeper levels the target keeps its own.
        copyPrint = parent->heading->GetLevel() == 0;
    }
    else
    {
        target.SetLevel(1);
        target.SetModified();
    }
    if (copyPrint)
    {
        target.m_showPageHeader = OneOrZero(m_working->m_showPageHeader);
        target.m_showPageNumber = OneOrZero(m_working->m_showPageNumber);
        target.m_restartPageNumbering = OneOrZero(m_working->m_restartPageNumbering);
    }
}

// Entries and nodes are numbered apart because other nodes are skipped. With root, other, heading
// and selected 2, the heading becomes entry 1. If the selected node is not listed, selectedEntry
// stays -1.
std::vector<CArPlaceEntry> CArRubMan::FillPlaceCombo(int selected, int& selectedEntry) const
{
    std::vector<CArPlaceEntry> entries;
    selectedEntry = -1;
    if (!m_tree)
        return entries;
    for (int k = 0; k < static_cast<int>(m_tree->size()); ++k)
    {
        const CArTreeItem& item = (*m_tree)[k];
        if (item.kind == CArTreeItem::kEnd)
            break;
        if (item.kind == CArTreeItem::kRoot)
            entries.push_back({LoadResString(kStrAnnualReport), k});
        else if (item.kind == CArTreeItem::kHeading)
        {
            if (!item.heading)
                break;
            entries.push_back({item.heading->GetName(), k});
        }
        else
            continue;
        if (k == selected)
            selectedEntry = static_cast<int>(entries.size()) - 1;
    }
    return entries;
}
