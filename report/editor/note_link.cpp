#include "report/editor/note_link.h"

#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/char_case.h"

namespace
{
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
        const bool offered = row->m_kind == kNodeRoot || row->m_kind == kNodeFolder ||
                             (row->m_kind == kNodeSum && !row->m_text.empty());
        if (!offered || (!listAll && row->m_noContent))
            continue;
        CNoteLinkRow item;
        item.id = row->m_id;
        item.text = LineBreaksToSpaces(row->m_text);
        item.enabled = firstLevelCheckable || row->m_kind != kNodeRoot;
        rows.push_back(item);
    }
}

int ShowNoteLinks(std::vector<CNoteLinkRow>& rows, CReportRub& note)
{
    CRepNotDef& definition = note.GetNoteDefinition();
    int first = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    {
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
    return text.size() >= 4 && TextEqualsNoCase(text.substr(0, 4), "Not ");
}

bool ApplyNoteLinks(const std::vector<CNoteLinkRow>& rows, CReportRub& note)
{
    CRepNotDef& definition = note.GetNoteDefinition();
    definition.SetOwner(&note);
    bool changed = false;
    for (const CNoteLinkRow& row : rows)
    {
        const bool referred = definition.HasReference(row.id);
        if (row.checked && !referred)
            changed = definition.AddReference(row.id) || changed;
        else if (!row.checked && referred)
            changed = definition.RemoveReference(row.id) || changed;
    }
    if (changed)
        note.SetModified();
    return changed;
}
