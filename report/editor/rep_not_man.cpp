/*
 * Numbers the notes of a report by a recursive walk and later searches the numbered notes for
 * references to an id. Renumber fills the note list and writes the numbers into the headings; the
 * lookups read that list, so it has to run again after notes are added, removed or moved. A
 * separate visitor gathers the notes of two documents for a choice list.
 */
#include "report/editor/rep_not_man.h"

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

void CRepNotMan::Renumber()
{
    m_notes.clear();
    if (m_document)
        VisitDoc(*m_document);
}

namespace
{
NoteLeftOutRule& LeftOutRule()
{
    // One rule serves the whole program; until one is set the function is empty, and IsNoteLeftOut
    // tests for that before calling it.
    static NoteLeftOutRule rule;
    return rule;
}
} // namespace

void SetNoteLeftOutRule(NoteLeftOutRule rule) { LeftOutRule() = std::move(rule); }

bool IsNoteLeftOut(CReportRub& note) { return note.GetNoteFlag() && LeftOutRule() && LeftOutRule()(note); }

bool CRepNotMan::Number(CReportRub& heading)
{
    if (!heading.GetNoteFlag())
        return false;
    // A note left out has no number, and the later notes close up; the
    // notes below it are not printed either.
    const bool leftOut = IsNoteLeftOut(heading);
    if (leftOut || m_leftOutDepth > 0)
    {
        if (heading.m_noteNumber != 0)
        {
            heading.m_noteNumber = 0;
            heading.SetModified();
        }
        // Below a left-out note, a note that is not left out itself gives false, so the caller
        // raises the depth just for notes the rule names.
        return leftOut;
    }
    m_notes.push_back(&heading);
    if (heading.m_noteNumber != m_next)
    {
        heading.m_noteNumber = m_next;
        heading.SetModified();
    }
    ++m_next;
    return false;
}

void CRepNotMan::VisitDoc(CReportDoc& document)
{
    m_next = 1;
    m_leftOutDepth = 0;
    for (int i = 0; i < document.GetHeadingCount(); ++i)
        NumberWithSubHeadings(*document.GetHeading(i));
}

void CRepNotMan::VisitRub(CReportRub& heading)
{
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        NumberWithSubHeadings(*heading.GetSubHeading(i));
}

void CRepNotMan::NumberWithSubHeadings(CReportRub& heading)
{
    const bool leftOut = Number(heading);
    // The depth is raised for the subtree alone and lowered by the same amount afterwards. Notes
    // A, B (left out) with B1 below it, then C get the numbers 1, 0, 0, 2.
    m_leftOutDepth += leftOut ? 1 : 0;
    VisitRub(heading);
    m_leftOutDepth -= leftOut ? 1 : 0;
}

const std::vector<unsigned>& CRepNotMan::CollectNotesForId(int id)
{
    m_numbers.clear();
    for (CReportRub* heading : m_notes)
    {
        CRepNotDef& definition = heading->GetNoteDefinition();
        definition.SetOwner(heading);
        if (definition.HasReference(id))
            m_numbers.push_back(static_cast<unsigned>(heading->m_noteNumber));
    }
    // The numbers ascend because the note list was filled in the order the counter ran.
    return m_numbers;
}

std::string CRepNotMan::NoteNumbersText(int id, const std::string& separator)
{
    std::string text;
    for (unsigned number : CollectNotesForId(id))
    {
        if (!text.empty())
            text += separator;
        text += std::to_string(number);
    }
    return text;
}

namespace
{
class CRepVisitorGetNotID : public CRepVisitorAllData
{
public:
    explicit CRepVisitorGetNotID(std::vector<CNoteChoice>& list) : m_list(list) {}
    void VisitRub(CReportRub& heading) override
    {
        // A heading that fails this test is still searched for notes further down.
        if (!heading.GetDocId().empty() && heading.GetNoteFlag())
            m_list.push_back({heading.GetHeadingText(1), heading.GetDocId()});
        CRepVisitorAllData::VisitRub(heading);
    }

private:
    std::vector<CNoteChoice>& m_list;
};
} // namespace

std::vector<CNoteChoice> BuildNoteChoiceList(CReportDoc* dataDoc, CReportDoc* templateDoc)
{
    std::vector<CNoteChoice> list;
    list.push_back({});
    CRepVisitorGetNotID visitor(list);
    if (dataDoc)
        visitor.VisitDoc(*dataDoc);
    // The separator has an empty value, just like the blank first entry, and is added even when a
    // document is null.
    list.push_back({kNoteListSeparator, std::string()});
    if (templateDoc)
        visitor.VisitDoc(*templateDoc);
    return list;
}
