/*
 * Builds the list of statement rows a numbered note can be linked to, marks those its definition
 * refers to and writes changed marks back. The row vector carries the state from step to step:
 * NoteLinkRows fills it, ShowNoteLinks sets the checks, and ApplyNoteLinks compares the checks
 * with the references and acts on the differences alone. The write goes either straight to a note
 * or through the heading manager, with one shared comparison behind both.
 */
#include "report/editor/note_link.h"

#include "closing/tree/node_info.h"
#include "report/ctrl/ar_rub_man.h"
#include "report/model/rep_not_def.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
// Characters are replaced one by one, so a CR LF pair becomes two spaces and the length stays the
// same.
std::string LineBreaksToSpaces(std::string text)
{
    for (char& c : text)
    {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}
} // namespace

void AddTemplateRows(std::vector<CNoteLinkRow>& rows, const CBrRrTreeNodePtrList& list, bool listAll,
                     bool firstLevelCheckable)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        if (!row)
            continue;
        if (row->m_kind == kNodeEnd)
            break;
        // A sum needs a text to be offered, while root and folder rows are taken even when their
        // text is empty.
        const bool offered = row->m_kind == kNodeRoot || row->m_kind == kNodeFolder ||
                             (row->m_kind == kNodeSum && !row->m_text.empty());
        if (!offered || (!listAll && row->m_noContent))
            continue;
        CNoteLinkRow item;
        item.id = row->m_id;
        item.text = LineBreaksToSpaces(row->m_text);
        // With firstLevelCheckable false a root row still appears, as a disabled heading above its
        // group.
        item.enabled = firstLevelCheckable || row->m_kind != kNodeRoot;
        rows.push_back(item);
    }
}

std::vector<CNoteLinkRow> NoteLinkRows(const CBrRrTreeNodePtrList& balanceSheet,
                                       const CBrRrTreeNodePtrList& incomeStatement, bool listAll, int incomeForm,
                                       const std::vector<std::pair<int, std::string>>& functionRows)
{
    std::vector<CNoteLinkRow> rows;
    AddTemplateRows(rows, balanceSheet, listAll, true);
    if (incomeForm != kIncomeStatementByFunction)
    {
        AddTemplateRows(rows, incomeStatement, listAll, false);
        return rows;
    }
    CNoteLinkRow heading;
    // Id 0 keeps this heading out of the id lookup in NoteLinkRowTexts, which accepts ids above 0
    // only.
    heading.id = 0;
    heading.text = LoadResString(30332);
    heading.enabled = false;
    rows.push_back(heading);
    for (const auto& [id, text] : functionRows)
    {
        CNoteLinkRow row;
        row.id = id;
        row.text = LineBreaksToSpaces(text);
        rows.push_back(row);
    }
    return rows;
}

std::string NoteLinkRowTexts(const CRepNotDef& definition, const std::vector<CNoteLinkRow>& rows)
{
    std::string line;
    for (int i = 0; i < definition.GetReferenceCount(); ++i)
    {
        const CRepNotReference* reference = definition.GetReference(i);
        if (!reference)
            continue;
        const std::string& name = reference->GetName();
        const CNoteLinkRow* found = nullptr;
        if (!name.empty() && name[0] == '@')
        {
            // A row named by its text (its line breaks do not count).
            const std::string text = ReplaceLineBreaksWithSpaces(name.substr(1));
            for (const CNoteLinkRow& row : rows)
            {
                if (TextEqualsNoCase(ReplaceLineBreaksWithSpaces(row.text), text))
                {
                    found = &row;
                    break;
                }
            }
        }
        // The id is the fallback: it is tried for a plain reference and also when an "@" text
        // matched no row. The first row with the id wins.
        for (std::size_t k = 0; !found && k < rows.size(); ++k)
        {
            if (rows[k].id == reference->GetId() && reference->GetId() > 0)
                found = &rows[k];
        }
        if (!found)
            continue;
        if (!line.empty())
            line += ", ";
        line += ReplaceLineBreaksWithSpaces(found->text);
    }
    return line;
}

int ShowNoteLinks(std::vector<CNoteLinkRow>& rows, CReportRub& note)
{
    CRepNotDef& definition = note.GetNoteDefinition();
    int first = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    {
        // Overwrites the check of every row, so marks left from an earlier note do not survive.
        rows[i].checked = definition.HasReference(rows[i].id);
        if (rows[i].checked && first < 0)
            first = i;
    }
    return first;
}

bool MayMakeNumberedNote(CReportRub& note, bool digitalFiling)
{
    if (!digitalFiling)
        return true;
    const std::string text = note.GetHeadingText(0);
    // The space belongs to the four characters compared: "NOT 3" passes, "Noter" does not, and
    // neither does a bare "Not", which is too short.
    return text.size() >= 4 && TextEqualsNoCase(text.substr(0, 4), "Not ");
}

namespace
{
// The checks against the definition's references: `add` or `remove` for
// each listed row whose check differs.
template <class Add, class Remove>
bool ApplyChecks(const std::vector<CNoteLinkRow>& rows, const CRepNotDef& definition, Add add, Remove remove)
{
    bool changed = false;
    for (const CNoteLinkRow& row : rows)
    {
        const bool referred = definition.HasReference(row.id);
        // The call stands before "|| changed" on purpose: the other way round, short-circuiting
        // would skip every add and remove after the first one that succeeded.
        if (row.checked && !referred)
            changed = add(row.id) || changed;
        else if (!row.checked && referred)
            changed = remove(row.id) || changed;
    }
    return changed;
}
} // namespace

bool ApplyNoteLinks(const std::vector<CNoteLinkRow>& rows, CReportRub& note)
{
    CRepNotDef& definition = note.GetNoteDefinition();
    definition.SetOwner(&note);
    const bool changed = ApplyChecks(
        rows, definition, [&](int id) { return definition.AddReference(id); },
        [&](int id) { return definition.RemoveReference(id); });
    // The note is marked only after a real change, so confirming with the same checks leaves its
    // modified state alone.
    if (changed)
        note.SetModified();
    return changed;
}

bool ApplyNoteLinks(const std::vector<CNoteLinkRow>& rows, CArRubMan& manager)
{
    // The working heading's definition is only read here; the manager makes the changes, and a
    // nonzero answer from it counts as one.
    return ApplyChecks(
        rows, manager.GetWorkingHeading().GetNoteDefinition(),
        [&](int id) { return manager.AddNoteReference(id) != 0; },
        [&](int id) { return manager.RemoveNoteReference(id) != 0; });
}
