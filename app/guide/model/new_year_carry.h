#pragma once

#include <functional>
#include <vector>

#include "util/value/num_types.h"

class CBokfData;

// A closing made from the year before: the copy of the earlier closing is
// opened in the new closing's folder and then loses what belonged to the
// earlier year. Works on the parts registered on the closing's hooks; a
// part that is not registered is left out.
namespace newyear
{
// The balances an account of last year starts the new year with, from its
// closing balance (after the closing transactions): last year's column
// holds that balance; the book balance is it for a balance-sheet account
// (main number below 3000) and empty (zero) for every other account.
struct SNewYearBalances
{
    CNum2E book;
    CNum2E previous;
};
SNewYearBalances NewYearBalances(int number, const CNum2& closingBalance);

// Right after the copy was opened: every account takes the balances of
// NewYearBalances, an empty budget and no ready mark; the ledger vouchers
// and the closing transactions of last year go; the action lists carried over (done marks, dates, signatures cleared, the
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
