#pragma once

#include "blocks/lists/list_block.h"

// "Underlag till årsmoms": the boxes of a yearly VAT return, box 49 from
// the output and input VAT, and a closing transaction for the difference
// between box 49 and the header account's balance.

inline constexpr int kBlk128Type = 128;

// One proposal on `account` for the difference between `amount` (in the
// ledger's sign) and its balance, unless that is less than half a krona.
int ProposeWholeKronaDifference(int account, const CNum& amount, BookingProposals& out);

class CBlkMomsArsvis : public CListBlock
{
public:
    CBlkMomsArsvis();
    void Recalculate(int calcKey, int cellId) override;
    void Clear() override;
    int CollectBookingProposals(BookingProposals& out) override;
    // The entry cells of the amount column.
    static const std::vector<int>& EntryCells();
};
