#pragma once

#include <functional>
#include <vector>

class CBokfData;

// A closing made from the year before: the copy of the earlier closing is
// opened in the new closing's folder and then loses what belonged to the
// earlier year. Works on the parts registered on the closing's hooks; a
// part that is not registered is left out.
namespace newyear
{
// Right after the copy was opened: every account's balances (book balance,
// budget, previous year's balance) empty and its ready mark cleared; the
// action lists carried over (done marks, dates, signatures cleared, the
// comments and references moved to last year's); the control balance sheet
// emptied; the locks, stamps, export, signing and submission records
// cleared.
void ResetCopyForNewYear(CBokfData& closing);

// When the new closing is made: the ready marks of the main appendices and
// of the appendices of kinds 2, 3 and 5 cleared, appendices left empty
// removed, the income statement by function's 24 amounts moved one year
// back, the signing and submission records cleared. The number of empty
// appendices removed.
int CarryAppendicesIntoNewYear(CBokfData& closing);

// The two appendix choices of the basic-data step. With the income-statement
// choice `buildIncomeStatement` makes those appendices unless they were made
// before; with the drop choice the appendices of kinds 2, 3 and 5 of the
// earlier year are deleted. The number of appendix nodes deleted.
int ApplyAppendixChoices(CBokfData& closing, const std::function<void()>& buildIncomeStatement);
} // namespace newyear

class CBlkCollection;
class CTreeNodePtrList;
struct CTemplateRow;

namespace newyear
{
// The main appendices' links to the balance-sheet rows of the new year's
// template: when a known row is linked wrongly, the main appendices are
// renamed and relinked by the regime's rules (2 K2, 3 K3), their nodes and
// blocks alike. True when the links needed that (the caller tells the user).
bool UpgradeMainAppendixLinks(CTreeNodePtrList& tree, CBlkCollection& blocks,
                              const std::vector<CTemplateRow>& balanceRows, int regime);
} // namespace newyear
