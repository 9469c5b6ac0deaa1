#pragma once

#include <string>
#include <utility>
#include <vector>

class CArRubMan;
class CBrRrTreeNodePtrList;
class CRepNotDef;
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

// The income-statement presentation of the closing by function.
inline constexpr int kIncomeStatementByFunction = 1;

// Every row the link list offers: the balance sheet (first level checkable),
// then by the income-statement presentation either the income statement
// (first level disabled) or, by function, the disabled heading
// "FUNKTIONSINDELAD RESULTATRAPPORT" and the function-divided rows with
// content (`functionRows`: id and text).
std::vector<CNoteLinkRow> NoteLinkRows(const CBrRrTreeNodePtrList& balanceSheet,
                                       const CBrRrTreeNodePtrList& incomeStatement, bool listAll, int incomeForm,
                                       const std::vector<std::pair<int, std::string>>& functionRows);

// The rows a note is linked to as one line: each reference ("@" and a row's
// text, else a row id) as the text of its row in `rows`, without line
// breaks, joined by ", "; references to no listed row are left out.
std::string NoteLinkRowTexts(const CRepNotDef& definition, const std::vector<CNoteLinkRow>& rows);

// Checks the rows the note refers to; answers the first checked index (-1).
int ShowNoteLinks(std::vector<CNoteLinkRow>& rows, CReportRub& note);

// Whether a note may be made numbered: with digital filing its heading must
// begin with "Not " (any case).
bool MayMakeNumberedNote(CReportRub& note, bool digitalFiling);

// Writes the checks back: new references for checked rows, the first
// reference of each unchecked listed row removed. Answers whether anything changed.
bool ApplyNoteLinks(const std::vector<CNoteLinkRow>& rows, CReportRub& note);
// The same on the heading manager's working heading, through the manager,
// which records that the document changed.
bool ApplyNoteLinks(const std::vector<CNoteLinkRow>& rows, CArRubMan& manager);
