#pragma once

#include <string>
#include <vector>

class CBrRrMallNodeInfo;
class CBrRrTreeNodePtrList;
class CNum2;

// The abridged income statement: its first items give way to one gross
// result. The definition row holds the profit and loss labels joined by a
// tab (Swedish and English) and the intervals of the accounts whose headings
// the gross result replaces.

// The defaults of the definition row: "Bruttovinst\tBruttoförlust", the
// English twins, the trading accounts 3000-6999 less the financial ones.
void SetAbridgedDefaults(CBrRrMallNodeInfo& row);
// Under the K2 regime "Bruttoresultat" whatever the sign (English "Gross
// profit" or "Gross loss"); otherwise the profit or loss part of the row's
// text.
std::string GetGrossResultText(const CBrRrMallNodeInfo& definition, bool profit, bool english);
// Profit, a tab, loss; tabs inside either label become blanks.
std::string JoinGrossResultTexts(const std::string& profit, const std::string& loss);
// The headings (and, when asked, their account rows) whose account rows have
// a base account in the intervals; each heading once. Without a list, the
// global balance sheet or income statement. Answers the last index (-1 for
// none).
int CollectAbridgedRows(const std::string& intervals, bool withAccountRows, bool balanceSheet,
                        const CBrRrTreeNodePtrList* list, std::vector<CBrRrMallNodeInfo*>& rows);
// The headings of the definition row's intervals in the income statement.
int CollectAbridgedDefinitionRows(const CBrRrTreeNodePtrList* list, std::vector<CBrRrMallNodeInfo*>& rows);
// Sums of the rows' amounts (empty while every amount is empty) and their
// note numbers, each run of equal numbers once, joined by ", ".
void SumAbridgedRows(const std::vector<CBrRrMallNodeInfo*>& rows, std::string& noteRefs, CNum2& current,
                     CNum2& previous);
bool IsAbridgedRow(const std::vector<CBrRrMallNodeInfo*>& rows, const CBrRrMallNodeInfo& row);
