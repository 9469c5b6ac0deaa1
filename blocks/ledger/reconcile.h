#pragma once

#include <vector>

#include "blocks/booking_proposal.h"
#include "util/value/num_types.h"

class CBlkData;
class CBlkData2;
class CCheckList;
class IAppendixRuleContext;

// An appendix that specifies the balance of its header account (cell 60):
// the amount it reconciles with the ledger.
class IReconciledAppendix
{
public:
    virtual ~IReconciledAppendix() = default;
    virtual CNum2 GetReconcileAmount() const = 0;
};

// The header account of a block (cell 60); 0 when none is typed.
int GetHeaderAccount(const CBlkData& block);

// The reconcile amounts of every appendix of the block's collection whose
// header account is `account`, the block included (empty ones skipped; an
// invalid one makes the sum invalid).
CNum2 SumReconcileAmounts(const CBlkData& block, int account);

// One proposal that brings the account's balance after closing
// transactions to `amount` (as the appendix shows it: credit balances of
// liabilities, revenue and costs positive): the difference in the ledger's
// sign (by the account's base account, its base account for credit balances
// while its balance is a credit one), debit when it raises the ledger
// balance. None when they agree, the amount or the difference is no value or
// the account does not exist. Answers the number of entries.
int ProposeBalanceAdjustment(CBlkData2& block, int account, const CNum& amount, BookingProposals& out);
// The same, nothing proposed when the difference is zero in whole kronor.
int ProposeWholeKronaAdjustment(CBlkData2& block, int account, const CNum& amount, BookingProposals& out);

// Closing transactions row by row: when the whole-kronor `total` in the
// ledger's sign differs from the account's balance, one entry for the
// account with the difference, then one entry per (counter-account, amount)
// of `rows` whose amount is a value other than 0, on `rowSide`; a row without
// a counter-account keeps account 0 for the user to choose when booking.
// `skipFirst` leaves out the account's entry and the first row (a later
// page's carried row). None at all when they agree, the total is no value or
// the account does not exist. Answers the number added.
struct CRowBooking
{
    int account = 0;
    CNum2 amount;
};
int ProposeRowBookings(int account, const CNum& total, const std::vector<CRowBooking>& rows, int rowSide,
                       bool skipFirst, BookingProposals& out);

// The account check (the header account exists) and, when it passes, the
// difference against the ledger, for the block as the check sees it.
void AddAccountAndBalanceChecks(CBlkData2& block, CCheckList& list, const IAppendixRuleContext& context);
