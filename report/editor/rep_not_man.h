#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/model/rep_visitor.h"

class CReportDoc;
class CReportRub;

// Numbers the note headings of a report document in report order (depth
// first, a note before its sub-headings, one counter 1..n) and answers which
// notes refer to a row or table id.
class CRepNotMan : public CRepVisitorBase
{
public:
    void SetDocument(CReportDoc* document) { m_document = document; }
    CReportDoc* GetDocument() const { return m_document; }

    // Empties the note list and numbers the document afresh when one is set.
    void Renumber();
    void VisitDoc(CReportDoc& document) override;
    void VisitRub(CReportRub& heading) override;

    // Note numbers of the notes that refer to the id, ascending; the array
    // is reused by the next call.
    const std::vector<unsigned>& CollectNotesForId(int id);
    // The numbers joined for printing ("3, 5"); empty when none.
    std::string NoteNumbersText(int id, const std::string& separator = ", ");

    const std::vector<CReportRub*>& GetNoteHeadings() const { return m_notes; }

private:
    // Numbers one heading when it is a printed note; true when it is a note
    // left out.
    bool Number(CReportRub& heading);
    void NumberWithSubHeadings(CReportRub& heading);

    std::vector<CReportRub*> m_notes;
    std::vector<unsigned> m_numbers;
    int m_next = 0;
    int m_leftOutDepth = 0; // left-out notes above the heading being numbered
    CReportDoc* m_document = nullptr;
};

// Whether a note is left out of the numbering and of the printout. None is
// unless the program installs a rule; it leaves out a note on statement rows
// none of which has an amount in either year (an equipment note without
// equipment), so no note prints an empty table.
using NoteLeftOutRule = std::function<bool(CReportRub& note)>;
void SetNoteLeftOutRule(NoteLeftOutRule rule);
bool IsNoteLeftOut(CReportRub& note);

// One entry of a note choice list: shown text and value (the document id).
struct CNoteChoice
{
    std::string text;
    std::string value;
    bool operator==(const CNoteChoice&) const = default;
};

// The separator between the data document's notes and the template's.
inline constexpr const char* kNoteListSeparator = "-----------------";

// The note-reference choice list: an empty entry, the data document's
// notes (numbered titles), the separator, the template's notes.
std::vector<CNoteChoice> BuildNoteChoiceList(CReportDoc* dataDoc, CReportDoc* templateDoc);
