#pragma once

#include <string>

class CBrRrMallNodeInfo;
class CBrRrTreeNodePtrList;

// Template rows found by account, and the moves of whole sections between
// lists. Without a list the two global lists are searched.

// The first heading with intervals that hold the account; null for 0.
CBrRrMallNodeInfo* FindRowForAccount(const CBrRrTreeNodePtrList& list, int account);
// The text and intervals of that heading: in the list, or in the balance
// sheet and then the income statement; both emptied when none holds it.
bool FindRowTextAndIntervals(int account, std::string& text, std::string& intervals,
                             const CBrRrTreeNodePtrList* list = nullptr);
bool FindRowTextAndIntervalsForText(const std::string& accountText, std::string& text, std::string& intervals,
                                    const CBrRrTreeNodePtrList* list = nullptr);
// The account row of the account: in the balance sheet for main accounts
// below 3000, else in the income statement; the credit-only row (sign
// condition 2) unless `notCreditOnly`.
CBrRrMallNodeInfo* FindAccountRow(int account, bool notCreditOnly);
CBrRrMallNodeInfo* FindAccountRowParent(int account, bool notCreditOnly);
// Clears the account's placed mark, refreshes the appendix links of its
// balance-sheet heading or rebuilds the account rows, and marks the closing
// changed. False for no row.
bool ForgetAccountRow(CBrRrMallNodeInfo* row);
// Both rows of the account named by the text's leading number.
void ForgetAccount(const std::string& accountText);
// Clears the included mark of the old text's account and sets it on the new
// text's account when the texts differ.
void UpdateAccountIncludedMarks(const std::string& oldText, const std::string& newText);
// Moves the row and the rows after it up to the next top heading or end row
// to the end of the target list.
void MoveSectionToList(CBrRrTreeNodePtrList& target, CBrRrTreeNodePtrList& source, CBrRrMallNodeInfo* row);
// The top heading "Resultaträkning" of the source, renamed "RESULTAT", with
// its section.
bool MoveIncomeStatementSection(CBrRrTreeNodePtrList& source, CBrRrTreeNodePtrList& target);
