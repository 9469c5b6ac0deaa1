#pragma once

#include "util/value/num_types.h"

class CBlkCollection;
class CBlkData2;

// A block that stands for an amount of its header account (cell 60): the
// closing check and the booking proposal compare the sum of these amounts of
// every block on one account with that account's balance.
class IReconciledBlock
{
public:
    virtual ~IReconciledBlock() = default;
    virtual CNum2 GetReconcileAmount() const = 0;
};

// The sum of the reconcile amounts of every block of the collection whose
// header account is `account`; zero and invalid answers are skipped, and
// account 0 gives zero.
CNum2 SumReconcileAmountsForAccount(const CBlkCollection& collection, int account);

// The one block that proposes the combined difference of an account: the
// first reconciled block on the account in collection order, so that two
// lists on one account never propose the same booking twice.
bool IsProposingBlockOfAccount(CBlkData2& block);
