#pragma once

// Registers the closing-check page (14002) with its command (33046) and the
// control balance sheet page (14500) with the main frame's work registry;
// the program calls it once at start-up.
void RegisterCheckWork();

class CBokfData;
class wxWindow;

// The template check: the balance-sheet and income-statement section of the
// closing check for the template under test, in dialog 188. Answers
// whether the user closed it with OK.
bool RunTemplateCheck(CBokfData& closing, wxWindow* parent, bool balanceSheet, bool incomeStatement);

// Counts the findings of a silent closing check that are not marked ready;
// the result is errors + warnings.
int CountClosingCheckFindings(CBokfData& closing, bool digitalOnly, int& errors, int& warnings);

class CCheckList;
// The whole closing check without its window, into `list`, with the ready
// marks applied (what the print run prints).
void RunClosingCheckList(CBokfData& closing, CCheckList& list);

// One section of the closing check without its window, into `list`:
// 0 the chart of accounts, 1 the balance-sheet and income-statement
// templates. No ready marks are applied.
void RunClosingCheckSection(CBokfData& closing, int section, CCheckList& list);
