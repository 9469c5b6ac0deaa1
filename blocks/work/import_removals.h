#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blocks/blk_data2.h"

class CBlkCollection;
class CTreeNodePtrList;

// The appendices that an import from the fixed-asset register or a ledger
// import from the accounting program will replace, listed for the user to
// accept before the import runs.

// Block types of the customer and the supplier ledger.
constexpr int kCustomerLedgerType = 7;
constexpr int kSupplierLedgerType = 40;

// "<appendix number> <appendix name>" of every block appendix of the tree
// that the blocks report filled by an import from the source; for ledgers
// only the customer (type 7) and supplier (type 40) ledgers asked for.
std::vector<std::string> ImportRemovalLines(const CTreeNodePtrList& tree, const CBlkCollection& blocks,
                                            CBlkData2::EImportSource source, bool customer = true,
                                            bool supplier = true);

// Lists the lines under the heading and asks; true when there are none or
// the user accepts. `ask` shows the list (title "Larnex Tamrell") and
// answers whether it ended with OK.
bool ConfirmImportRemovals(const std::vector<std::string>& lines, const std::string& heading,
                           const std::function<bool(const std::string& title, const std::string& heading,
                                                    const std::vector<std::string>& lines)>& ask);
// The program's list: the log list in a message box with "OK" and
// "Avbryt"; true for "OK".
bool AskImportRemovals(const std::string& title, const std::string& heading, const std::vector<std::string>& lines);

// Before an import from the fixed-asset register, and before a ledger
// import (customer and supplier ledgers as chosen): the list of what goes,
// and the user's answer; true when nothing goes.
bool ConfirmAssetImportRemovals(const CTreeNodePtrList& tree, const CBlkCollection& blocks);
bool ConfirmLedgerImportRemovals(const CTreeNodePtrList& tree, const CBlkCollection& blocks, bool customer,
                                 bool supplier);

// The headings of the two lists.
std::string AssetImportRemovalHeading();
std::string LedgerImportRemovalHeading();
