#pragma once

#include "blocks/lists/list_block.h"

// The correction of a filed VAT return (131: reported against to be
// reported, box by box, with the differences) and the breakdown of
// the VAT debt from two periods' returns and their corrections (132, with
// a proposal for the difference to the header account).

inline constexpr int kBlk131Type = 131;
inline constexpr int kBlk132Type = 132;

class CBlkMomsRettelse : public CListBlock
{
public:
    CBlkMomsRettelse();
    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    void Clear() override;
};

class CBlkMomsSpec : public CListBlock
{
public:
    static constexpr int kQuarterlyBox = 1000;
    CBlkMomsSpec();
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void Clear() override;
    // The left period column follows the check box: out of the keyboard
    // order and emptied while it is on.
    void UpdateLeftPeriodColumn();
    bool LeftColumnOff() const;
};
