#pragma once

#include <string>
#include <vector>

class CBrRrTreeNodePtrList;
class CReportRub;

// One statement row a numbered note may belong to.
struct CNoteLinkRow
{
    int id = 0;
    std::string text;
    bool enabled = true;
    bool checked = false;
};

// Appends the offered rows of a balance-sheet or income-statement template:
// headings and sums with a text, up to the end row; rows without content
// only when every row is listed. First-level headings are disabled unless
// checkable.
void AddTemplateRows(std::vector<CNoteLinkRow>& rows, const CBrRrTreeNodePtrList& list, bool listAll,
                     bool firstLevelCheckable);

// Checks the rows the note refers to; answers the first checked index (-1).
int ShowNoteLinks(std::vector<CNoteLinkRow>& rows, CReportRub& note);

// Whether a note may be made numbered: with digital filing its heading must
// begin with "Not " (any case).
bool MayMakeNumberedNote(CReportRub& note, bool digitalFiling);

// Writes the checks back: new references for checked rows, the first
// reference of each unchecked listed row removed. Answers whether anything changed.
bool ApplyNoteLinks(const std::vector<CNoteLinkRow>& rows, CReportRub& note);
