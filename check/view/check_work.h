#pragma once

#include "check/view/check_dekl_dlg.h"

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

// The closing check as one service (the frame's command, the print centre,
// the digital submission): runs the check with the wait cursor; when it
// found nothing, tells so (61163) and answers 1; else shows the findings in
// the check dialog, modal over `parent`, and answers how the user left it:
// wxID_OK, CCheckDeklDlg::kIdCancel, or CCheckDeklDlg::kIdGoTo after going
// on to a finding (its fix is shown at once, as the page does).
// `digitalFilingOnly` runs the digital-filing section alone.
int RunClosingCheck(CBokfData& closing, wxWindow* parent, bool digitalFilingOnly);

// The dialog part of RunClosingCheck over any run of the check: the
// setup's `run` fills the list once for the decision and the dialog shows
// that list (its refresh runs the check again).
int RunClosingCheckDialog(CCheckDeklDlg::CSetup setup, wxWindow* parent);

// Counts the findings of a silent closing check that are not marked ready;
// the result is errors + warnings.
int CountClosingCheckFindings(CBokfData& closing, bool digitalOnly, int& errors, int& warnings);

// The statements' findings an annual report should not be signed with
// (balance, year's result, rows on the wrong side), for the print centre.
struct SStatementFindingTexts;
SStatementFindingTexts ClosingStatementFindings(CBokfData& closing);

class CCheckList;
// The whole closing check without its window, into `list`, with the ready
// marks applied (what the print run prints).
void RunClosingCheckList(CBokfData& closing, CCheckList& list);

// One section of the closing check without its window, into `list`:
// 0 the chart of accounts, 1 the balance-sheet and income-statement
// templates. No ready marks are applied.
void RunClosingCheckSection(CBokfData& closing, int section, CCheckList& list);
