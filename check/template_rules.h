#pragma once

#include <string>
#include <vector>

class CBrRrTreeNodePtrList;
class CCheckList;
class IAccountCheckFacts;

// Accounts mapped to a base account on the other statement.
int CheckBaseAccountSides(CCheckList& list, IAccountCheckFacts& facts);
// Partnerships and sole traders: equity accounts whose SRU codes depend on
// the company form. Answers 1.
int CheckPartnershipEquitySru(CCheckList& list, IAccountCheckFacts& facts);
// Headings that hold both account rows and sub-headings directly.
bool CheckRowsWithAccountsAndSubrows(bool balanceSheet, CCheckList& list);
// Headings whose account-interval text is not valid.
bool CheckHeadingIntervals(bool balanceSheet, CCheckList& list);
// An account-interval text: four-digit accounts and "nnnn..nnnn" ranges
// separated by commas. False with the message set when it is not valid.
bool ValidateAccountInterval(bool shortMessages, const std::string& text, std::string& message);

// Base accounts that the interval definitions of more than one template
// row name. With row id -1 every overlap among the rows is reported; with
// the id of a row only those between `definition` (that row's new text)
// and the other rows. Answers 1.
int CheckRowDefinitionOverlaps(const std::string& definition, bool balanceSheet, bool incomeStatement,
                               CCheckList& list, int rowId);
void CheckBaseAccountOverlaps(CCheckList& list, bool balanceSheet, bool incomeStatement);
// The findings as message lines (the first finding's reference first when
// `withHeading`).
void AppendFindingsToMessages(std::vector<std::string>& messages, const CCheckList& list, bool withHeading);
